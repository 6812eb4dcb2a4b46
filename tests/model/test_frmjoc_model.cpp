#include "tests/model/window_walk.h"

#include <QtTest>

namespace {

QtMessageHandler previousHandler = nullptr;

// A key that a button does not take is passed up and dropped, which Qt Test reports on
// every such key press, and the offscreen platform remarks on every window it opens; the
// walk types into buttons and opens windows on purpose, so those lines are noise.
void dropWalkNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message == QLatin1String("Keyboard event not accepted by receiving widget") ||
         message == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    previousHandler(type, context, message);
}

} // namespace

class TestFrmJocModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(dropWalkNoise); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void theWindowAgreesWithItsModelAfterEveryAction();
};

// After every action a player takes, the window shows what the rules say it should.
void TestFrmJocModel::theWindowAgreesWithItsModelAfterEveryAction() {
    modeltest::walkAgainstTheModel([] { return std::make_unique<modeltest::WindowUnderTest>(); },
                                   QUILOVANTA_MODEL_DEFAULT_ACTIONS);
}

QTEST_MAIN(TestFrmJocModel)
#include "test_frmjoc_model.moc"
