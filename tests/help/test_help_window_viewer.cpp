#include "ui/help/help_window.h"
#include "ui/help/help_window_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using quilovanta::HelpWindow;
using quilovanta::HelpWindowViewer;

namespace {

const QString kCompiledIn = QStringLiteral(":/quilovanta/help");

void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QList<HelpWindow*> helpWindows() {
    QList<HelpWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* const help = qobject_cast<HelpWindow*>(widget))
            found.append(help);
    return found;
}

HelpWindow* theHelpWindow() {
    const QList<HelpWindow*> windows = helpWindows();
    return windows.size() == 1 ? windows.first() : nullptr;
}

QTextBrowser* browserOf(const HelpWindow* window) {
    return window ? window->findChild<QTextBrowser*>() : nullptr;
}

QString shownText() {
    const QTextBrowser* const browser = browserOf(theHelpWindow());
    return browser ? browser->toPlainText() : QString();
}

// Goes back to where it was on leaving the scope.
class WorkingDirectoryGuard {
public:
    WorkingDirectoryGuard() : saved_(QDir::currentPath()) {}
    ~WorkingDirectoryGuard() { QDir::setCurrent(saved_); }
    WorkingDirectoryGuard(const WorkingDirectoryGuard&) = delete;
    WorkingDirectoryGuard& operator=(const WorkingDirectoryGuard&) = delete;

private:
    QString saved_;
};

} // namespace

class TestHelpWindowViewer : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(helpWindows().isEmpty()); }

    // The old help name opens the document compiled into the program, at its contents page.
    void theOldHelpNameOpensTheCompiledInDocument() {
        HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QTextBrowser* const browser = browserOf(theHelpWindow());
        QVERIFY(browser);
        QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/quilovanta/help/ajuda.html")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Ajuda de Quilovanta"));
        QVERIFY(theHelpWindow()->isVisible());
    }

    // The first location that holds the document is the one shown.
    void aDocumentInAnEarlierLocationIsShownFirst() {
        QTemporaryDir data;
        writeFile(data.filePath(QStringLiteral("ajuda.html")), "<p>Ajuda instal·lada</p>");
        HelpWindowViewer viewer({data.path(), kCompiledIn});
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QCOMPARE(shownText(), QStringLiteral("Ajuda instal·lada"));
    }

    // The working directory is never searched, not even through a relative location.
    void aDocumentInTheWorkingDirectoryIsNeverShown() {
        QTemporaryDir decoy;
        writeFile(decoy.filePath(QStringLiteral("ajuda.html")), "<p>Impostor</p>");
        writeFile(decoy.filePath(QStringLiteral("ajuda.hlp")), "<p>Impostor</p>");
        QTemporaryDir empty;
        const WorkingDirectoryGuard guard;
        QVERIFY(QDir::setCurrent(decoy.path()));

        HelpWindowViewer viewer({empty.path(), QStringLiteral("."), QString()});
        QVERIFY(!viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QVERIFY(!shownText().contains(QStringLiteral("Impostor")));
    }

    void aNameThatIsAPathIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("subfolder") << QStringLiteral("help/ajuda.html");
        QTest::newRow("parent") << QStringLiteral("../ajuda.html");
        QTest::newRow("backslash") << QStringLiteral("help\\ajuda.html");
        QTest::newRow("dot-dot") << QStringLiteral("..");
        QTest::newRow("resource") << QStringLiteral(":/quilovanta/help/ajuda.html");
        QTest::newRow("drive") << QStringLiteral("C:ajuda.hlp");
        QTest::newRow("empty") << QString();
    }
    // A name with any directory part is refused, even when a file lies at that path.
    void aNameThatIsAPathIsRefused() {
        QFETCH(const QString, name);
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(QStringLiteral("help")));
        writeFile(data.filePath(QStringLiteral("ajuda.html")), "<p>Ajuda</p>");
        writeFile(data.filePath(QStringLiteral("help/ajuda.html")), "<p>Ajuda</p>");
        const QString inner = data.filePath(QStringLiteral("help"));

        HelpWindowViewer viewer({inner, kCompiledIn});
        QVERIFY(!viewer.showContents(nullptr, name));
        QCOMPARE(shownText(), QStringLiteral("No s'ha trobat el fitxer d'ajuda «%1».").arg(name));
    }

    // An absolute path is refused, even to the document itself.
    void anAbsolutePathIsRefused() {
        QTemporaryDir data;
        const QString path = data.filePath(QStringLiteral("ajuda.html"));
        writeFile(path, "<p>Ajuda</p>");
        HelpWindowViewer viewer({data.path()});
        QVERIFY(!viewer.showContents(nullptr, path));
    }

    // A missing document opens the window with a plain message, and the answer is false.
    void aMissingDocumentIsReportedPlainly() {
        QTemporaryDir empty;
        HelpWindowViewer viewer({empty.path()});
        QVERIFY(!viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QVERIFY(theHelpWindow() && theHelpWindow()->isVisible());
        QCOMPARE(shownText(), QStringLiteral("No s'ha trobat el fitxer d'ajuda «ajuda.hlp»."));
    }

    // Once the document is there, the next request shows it instead of the message.
    void aDocumentFoundLaterReplacesTheMessage() {
        QTemporaryDir data;
        HelpWindowViewer viewer({data.path()});
        QVERIFY(!viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        writeFile(data.filePath(QStringLiteral("ajuda.html")), "<p>Ajuda</p>");
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QCOMPARE(shownText(), QStringLiteral("Ajuda"));
    }

    // Asking again brings the one help window forward instead of opening another.
    void askingAgainReusesTheOneWindow() {
        HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        HelpWindow* const first = theHelpWindow();
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(theHelpWindow(), first);
        QVERIFY(first->isVisible());
    }

    // Asking again returns to the contents page, wherever the reader had gone.
    void askingAgainReturnsToTheContentsPage() {
        QTemporaryDir data;
        writeFile(data.filePath(QStringLiteral("ajuda.html")),
                  "<p>Contingut</p><p><a href=\"altra.html\">altra</a></p>");
        writeFile(data.filePath(QStringLiteral("altra.html")), "<p>Una altra pàgina</p>");
        HelpWindowViewer viewer({data.path()});
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QTextBrowser* const browser = browserOf(theHelpWindow());
        const QUrl contents = browser->source();

        emit browser->anchorClicked(contents.resolved(QUrl(QStringLiteral("altra.html"))));
        QCOMPARE(browser->toPlainText(), QStringLiteral("Una altra pàgina"));

        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QCOMPARE(browser->source(), contents);
        QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Contingut")));
        QVERIFY(!browser->isBackwardAvailable());
    }

    // Asking again leaves the section the reader had opened for the top of the contents.
    void askingAgainReturnsFromASectionToTheTop() {
        HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QTextBrowser* const browser = browserOf(theHelpWindow());
        const QUrl contents = browser->source();

        emit browser->anchorClicked(contents.resolved(QUrl(QStringLiteral("#menus"))));
        QCOMPARE(browser->source().fragment(), QStringLiteral("menus"));
        QVERIFY(browser->verticalScrollBar()->value() > 0);

        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QCOMPARE(browser->source(), contents);
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
    }

    // After a name was refused, the next proper request shows the document again.
    void theDocumentReturnsAfterARefusedName() {
        HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QTextBrowser* const browser = browserOf(theHelpWindow());
        emit browser->anchorClicked(browser->source().resolved(QUrl(QStringLiteral("#menus"))));

        QVERIFY(!viewer.showContents(nullptr, QStringLiteral("../ajuda.hlp")));
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Morts")));
        QVERIFY(!browser->toPlainText().contains(QStringLiteral("No s'ha trobat")));
    }

    // Links that lead out of the help are not followed.
    void aLinkOutOfTheHelpIsNotFollowed() {
        HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QTextBrowser* const browser = browserOf(theHelpWindow());
        const QUrl contents = browser->source();
        emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
        emit browser->anchorClicked(QUrl::fromLocalFile(QStringLiteral("/etc/hostname")));
        QCOMPARE(browser->source(), contents);
    }

    // The help window has no owner and does not keep the program running.
    void theWindowHasNoOwnerAndDoesNotKeepTheProgramAlive() {
        QWidget game;
        HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
        QVERIFY(viewer.showContents(&game, QStringLiteral("ajuda.hlp")));
        HelpWindow* const help = theHelpWindow();
        QVERIFY(help);
        QVERIFY(help->isWindow());
        QCOMPARE(help->parentWidget(), nullptr);
        QVERIFY(!help->testAttribute(Qt::WA_QuitOnClose));
    }

    // After the reader closes the window, asking again shows it again.
    void aClosedWindowOpensAgain() {
        HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QVERIFY(theHelpWindow()->close());
        QVERIFY(!theHelpWindow()->isVisible());
        QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        QVERIFY(theHelpWindow()->isVisible());
    }

    // The window goes with the viewer that owns it.
    void theWindowGoesWithTheViewer() {
        {
            HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
            QVERIFY(viewer.showContents(nullptr, QStringLiteral("ajuda.hlp")));
        }
        QVERIFY(helpWindows().isEmpty());
    }
};

QTEST_MAIN(TestHelpWindowViewer)
#include "test_help_window_viewer.moc"
