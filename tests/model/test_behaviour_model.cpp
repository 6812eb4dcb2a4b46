#include "tests/model/behaviour_walk.h"

#include <QtTest>

class TestBehaviourModel : public QObject {
    Q_OBJECT
private slots:
    void theBehaviourAgreesWithTheModelAfterEveryActionWithNothingDrawn();
};

// The walk of the window's test, against the behaviour alone: no widget, no display.
void TestBehaviourModel::theBehaviourAgreesWithTheModelAfterEveryActionWithNothingDrawn() {
    modeltest::walkAgainstTheModel([] { return std::make_unique<modeltest::BehaviourUnderTest>(); },
                                   QUILOVANTA_MODEL_DEFAULT_ACTIONS);
}

QTEST_GUILESS_MAIN(TestBehaviourModel)
#include "test_behaviour_model.moc"
