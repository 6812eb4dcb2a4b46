/*
 * Checks the help document compiled in as a Qt resource. One test renders it to plain text and
 * looks for each term the player meets on screen. The other scans the raw HTML for in-page links
 * and requires a matching name anchor for each. Both read the resource through documentSource,
 * which gives an empty string when it cannot be opened, so every check then fails.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

namespace {

QString documentSource() {
    QFile file(QStringLiteral(":/quilovanta/help/ajuda.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString documentText() {
    QTextDocument document;
    // Rendering strips tags and resolves entities, so each term is matched as the reader sees it.
    document.setHtml(documentSource());
    return document.toPlainText();
}

} // namespace

class TestHelpDocument : public QObject {
    Q_OBJECT
private slots:
    void theDocumentNamesWhatThePlayerSees_data() {
        QTest::addColumn<QString>("term");
        // The terms are decoded with fromUtf8 because some, such as "Solució" and "Nº de jugades",
        // are not ASCII.
        for (const char* term : {"Morts",
                                 "Ferits",
                                 "INICI JOC",
                                 "Solució",
                                 "Facil",
                                 "Dificil",
                                 "Nº de jugades",
                                 "Generar nombre",
                                 "El mejor",
                                 "Otra vez sera...",
                                 "Si",
                                 "No",
                                 "Guanyades",
                                 "Perdudes",
                                 "End",
                                 "Instruccions",
                                 "Referent a...",
                                 "1 2 3 4",
                                 "4 3 2 1",
                                 "1 2 4 3",
                                 "1 1 1 1"})
            QTest::newRow(term) << QString::fromUtf8(term);
    }
    // The shipped help explains the game in the words the player meets on screen.
    void theDocumentNamesWhatThePlayerSees() {
        QFETCH(const QString, term);
        QVERIFY2(documentText().contains(term), qPrintable(term));
    }

    // Every link of the contents leads to a section of the document.
    void everyLinkLeadsToASection() {
        const QString source = documentSource();
        // Captures the fragment after '#', so only links within the document are checked.
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        int links = 0;
        for (const QRegularExpressionMatch& match : link.globalMatch(source)) {
            ++links;
            // For href="#menus" this looks for name="menus" as a plain substring, so an anchor
            // written only as id= would not count.
            const QString anchor = QStringLiteral("name=\"%1\"").arg(match.captured(1));
            QVERIFY2(source.contains(anchor), qPrintable(match.captured(1)));
        }
        // Requires at least one link, so an empty or unreadable document cannot pass with nothing
        // checked.
        QVERIFY(links > 0);
    }
};

QTEST_MAIN(TestHelpDocument)
#include "test_help_document.moc"
