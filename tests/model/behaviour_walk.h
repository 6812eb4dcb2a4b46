#pragma once

// The game window's behaviour alone, walked against the model with nothing drawn: a
// stand-in for the line edits of a front end turns each key, paste or input method's
// text into the box's new text, and the behaviour hears it as the player's edit.

#include "behaviour/frmjoc.h"
#include "tests/behaviour/recording.h"
#include "tests/model/window_walk.h"

namespace modeltest {

class BehaviourUnderTest final : public UnderTest {
public:
    BehaviourUnderTest();

    bool opened() const override { return true; }
    void perform(const Action& action) override;
    QString difference() const override;
    const WindowModel& model() const override { return model_; }

private:
    // What a line edit does with the focused box's text.
    void insert(const QString& text);
    void edit(const QString& text);
    void moveFocus(int control, bool byTab);
    QString text(int control) const;
    QString controlsDifference() const;
    QString servicesDifference() const;

    behaviourtest::Recording recording_;
    quilovanta::behaviour::FrmJoc window_;
    WindowModel model_;
    int selected_ = -1; // the box whose whole text is selected, if any
};

} // namespace modeltest
