#include "ui/access/announcer.h"

#include <QAccessible>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using quilovanta::Announcer;

namespace {

// What the accessibility layer was handed about one object, in order.
struct Heard {
    QAccessible::Event type;
    QString value; // the text of a value change or of an announcement
    bool assertive = false;
};

QObject* watched = nullptr;
QList<Heard> heard;

void record(QAccessibleEvent* event) {
    if (event->object() != watched)
        return;
    Heard h{event->type(), QString()};
    if (event->type() == QAccessible::ValueChanged)
        h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        h.value = announcement->message();
        h.assertive = announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
    }
#endif
    heard.append(h);
}

// Makes the platform's accessibility bridge active, as it becomes when a screen reader
// first asks a window for its accessible objects. Returns whether it is active.
bool activateBridge(QWidget& window) {
#ifdef Q_OS_WIN
    // A UI Automation client's first question: WM_GETOBJECT for the root object
    // (UiaRootObjectId).
    constexpr LPARAM uiaRootObjectId = -25;
    SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_GETOBJECT, 0, uiaRootObjectId);
#else
    Q_UNUSED(window);
#endif
    return QAccessible::isActive();
}

} // namespace

class TestAnnouncer : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void newsReachesTheBridgeInAFormItPassesOn();
};

void TestAnnouncer::cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    watched = nullptr;
    heard.clear();
}

// Qt 6.8 and later take news as an announcement, which both bridges pass on as such (an
// AT-SPI announcement, a UI Automation notification). Before 6.8, Linux's AT-SPI bridge
// passes on the notification being shown, and Orca speaks it; Qt's UI
// Automation bridge on Windows passes on no showing, name or description change, but
// raises a text value change as a UI Automation notification: there the news also goes
// out as the notification's value, once it is shown.
void TestAnnouncer::newsReachesTheBridgeInAFormItPassesOn() {
    QWidget window;
    window.resize(200, 100);
    Announcer announcer(&window, QStringLiteral("Avisos"), QStringLiteral("Notícies del joc"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The case runs only on platforms that have a bridge: without one, nothing is heard.
    QVERIFY2(activateBridge(window), "the platform's accessibility bridge is not active");

    watched = &announcer;
    QAccessible::installUpdateHandler(record);
    const QString news = QStringLiteral("El mejor. Jugada 1: 4 morts, cap ferit.");
    announcer.announce(news);

    const auto of = [](QAccessible::Event type) {
        return std::find_if(heard.cbegin(), heard.cend(),
                            [type](const Heard& h) { return h.type == type; });
    };
    const auto shown = of(QAccessible::ObjectShow);
    const auto valueChange = of(QAccessible::ValueChanged);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Announced, and not shown as well, which a screen reader would say a second time.
    const auto announcement = of(QAccessible::Announcement);
    QVERIFY(announcement != heard.cend());
    QCOMPARE(announcement->value, news);
    QVERIFY2(announcement->assertive, "the end of a game waits for nothing else to be said");
    QVERIFY(shown == heard.cend());
    QVERIFY(valueChange == heard.cend());
    QCOMPARE(announcer.accessibleName(), news);
#else
    QVERIFY(shown != heard.cend());
#ifdef Q_OS_WIN
    QVERIFY(valueChange != heard.cend());
    QCOMPARE(valueChange->value, news);
    QVERIFY(valueChange > shown);
#else
    QVERIFY(valueChange == heard.cend());
#endif
#endif
}

QTEST_MAIN(TestAnnouncer)
#include "test_announcer.moc"
