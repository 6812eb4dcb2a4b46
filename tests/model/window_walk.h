#pragma once

// The player's side of the randomized walk: actions a player can take on the game window,
// a seeded picker of actions, the window under test with its model, and the replay and
// shrinking of a failing list of actions.

#include "tests/model/window_model.h"
#include "tests/support/fake_services.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class FrmJoc;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace modeltest {

struct Action {
    enum class Kind {
        key,
        tab,
        backtab,
        enter,
        end,
        backspace,
        del,
        selectAll,
        compose,
        paste,
        click,
        clickInto,
        choose
    };
    Kind kind = Kind::key;
    QString text;        // key: the text of the one key press; compose: the text committed
    int target = 0;      // click, clickInto: a control; choose: a menu item
    int pasteLength = 0; // paste: how many UTF-16 units
    std::uint32_t pasteSeed = 0;
    QString code; // the code that a game started by this action draws, leftmost digit first
};

// The action as a line a developer can read, and the text a paste action pastes.
QString describe(const Action& action);
QString pasteText(const Action& action);

// Chooses each next action at random among those the window offers in its state.
class ActionPicker {
public:
    explicit ActionPicker(std::uint64_t seed) : rng_(seed) {}
    Action next(const WindowModel& model);

private:
    Action any(const WindowModel& model);
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }
    QString someCharacter(const WindowModel& model);
    QString someCode();
    std::mt19937_64 rng_;
};

// Whether the player can take this action now: the control is there to click, the item
// can be chosen.
bool applicable(const Action& action, const WindowModel& model);

// Takes the model from one state to the next by the action.
void tellModel(WindowModel& model, const Action& action);

// A game window the walk drives, with its model beside it.
class UnderTest {
public:
    virtual ~UnderTest() = default;
    virtual bool opened() const = 0;
    virtual void perform(const Action& action) = 0;
    // Empty when the window shows what the model says; otherwise the first difference.
    virtual QString difference() const = 0;
    // The program has ended or the window has closed: the walk goes on in a new window.
    bool finished() const { return model().calls.programEnded || model().calls.windowClosed; }
    virtual const WindowModel& model() const = 0;
};

// Opens a new game window to walk.
using Opener = std::function<std::unique_ptr<UnderTest>()>;

// A game window opened with fake services, its model beside it, and the widgets the
// walk reads and drives, found once.
class WindowUnderTest final : public UnderTest {
public:
    WindowUnderTest();
    ~WindowUnderTest() override;
    WindowUnderTest(const WindowUnderTest&) = delete;
    WindowUnderTest& operator=(const WindowUnderTest&) = delete;

    bool opened() const override { return opened_; }
    void perform(const Action& action) override;
    QString difference() const override;
    const WindowModel& model() const override { return model_; }

private:
    QString windowDifference() const;
    void checkReachable(int control);
    QWidget* focusTarget() const;

    quilovanta::testing::FakeServices fakes_;
    QPointer<FrmJoc> window_;
    WindowModel model_;
    bool opened_ = false;
    QString unreachable_;
    QColor originalBase_;
    std::array<QWidget*, control::count> chain_{};
    std::array<QLineEdit*, control::count> lineEdit_{};
    std::array<QAction*, item::count> items_{};
    std::array<QMenu*, 3> settingsMenus_{};
    std::array<QMenu*, 3> topMenus_{};
    std::array<QLabel*, 10> rowNumber_{};
    std::array<QLabel*, 10> morts_{};
    std::array<QLabel*, 10> ferits_{};
    QWidget* frmqualificacio_ = nullptr;
    QWidget* frmpartides_ = nullptr;
    QLabel* lblqualificacio_ = nullptr;
    QLabel* lblrecordatori_ = nullptr;
};

struct Failure {
    std::size_t action = 0; // index of the action after which the window differed
    QString difference;
};

// Replays `actions` from a newly opened window, opening a new one whenever the program
// ends or the window closes, and skipping actions that cannot be taken at that point.
// `performed` lists the actions actually taken.
std::optional<Failure> replay(const Opener& open, const std::vector<Action>& actions,
                              std::vector<std::size_t>* performed = nullptr);

// The shortest sub-list of `actions` it can find that still fails, by delta debugging,
// within `maxReplays` replays and `maxMilliseconds`.
std::vector<Action> shrink(const Opener& open, std::vector<Action> actions, int maxReplays,
                           qint64 maxMilliseconds);

// Walks `QUILOVANTA_MODEL_ACTIONS` actions (or `defaultActions`) picked at random from a
// seed (`QUILOVANTA_MODEL_SEED`, or a new one), checking after every action that the
// window shows what its model says; a failure is shrunk and reported with its seed.
// Reports the walk's speed.
void walkAgainstTheModel(const Opener& open, qint64 defaultActions);

} // namespace modeltest
