#pragma once

#include "behaviour/window.h"

#include <QColor>
#include <QObject>
#include <QProxyStyle>
#include <vector>

class QAbstractButton;
class QAction;
class QMenuBar;
class QWidget;

namespace quilovanta {

class Announcer;
class FixedTextColours;

// The colour a design colour is drawn in, where the design fixes one. The desktop colour
// (system colour 1), which this platform does not name, has a fixed stand-in.
QColor colourOf(behaviour::Colour colour);

// Gives `widget` a fixed background colour in every colour group, Disabled included,
// so that a disabled box shows it too, and black text in every group, so that what the
// box holds reads on that background whatever the colour scheme (a dark scheme's light
// text would all but vanish on the white or the green).
void setBoxBackground(QWidget* widget, const QColor& colour);

// Masks password boxes with "*" instead of the platform's bullet.
class PasswordStarStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Draws a window's behaviour with widgets: makes a widget for every control of the
// window's design, in its place and state, passes what the player does with them on to
// the behaviour, and shows each change the behaviour makes, the moment it makes it.
class FormView final : public QObject, public behaviour::View {
public:
    // Makes the controls as children of `client` (a frame's controls in the frame), the
    // menus in `menuBar` when there is one, and chains the focus order. Fixed text colours
    // go through `textColours`. The behaviour must outlive the view.
    FormView(QWidget* window, QWidget* client, behaviour::Window& behaviour,
             FixedTextColours& textColours, QMenuBar* menuBar = nullptr);
    ~FormView() override;

    // What tells a screen reader the behaviour's news; without one the news goes unsaid.
    void setAnnouncer(Announcer* announcer) { announcer_ = announcer; }

    QWidget* widget(int control) const { return widgets_[control]; }
    QAction* menuAction(int menu) const { return menus_[menu]; }
    // The button that Esc clicks, or null when the window has none.
    QAbstractButton* cancelButton() const;
    // The control a widget stands for, or -1.
    int controlOf(const QWidget* widget) const;

    // behaviour::View
    void captionChanged() override;
    void controlChanged(int control, behaviour::Property property) override;
    void menuChanged(int menu) override;
    void focusMoved(int control) override;
    void announce(const behaviour::Text& news) override;
    void silence() override;

private:
    QWidget* makeControl(int control, QWidget* parent);
    void buildMenus(QMenuBar* bar);
    void connectInput();
    void chainFocusOrder();

    QWidget* const window_;
    behaviour::Window& behaviour_;
    FixedTextColours& textColours_;
    Announcer* announcer_ = nullptr;
    PasswordStarStyle* passwordStyle_ = nullptr;
    bool applyingText_ = false; // a box takes a text the behaviour set
    std::vector<QWidget*> widgets_;
    std::vector<QAction*> menus_; // an item's action, or a menu's own menuAction()
};

} // namespace quilovanta
