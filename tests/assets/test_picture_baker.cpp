#include "tests/support/asset_files.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes `contents` to `name` in `folder` and gives the file's path.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& contents) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return {};
    return path;
}

struct Baking {
    int exitCode = -1;
    QString errors;
};

// Runs the build's picture baker as the build runs it.
Baking bake(const QStringList& arguments) {
    QProcess baker;
    baker.start(QStringLiteral(QUILOVANTA_BAKE_PICTURES), arguments);
    if (!baker.waitForFinished(60000) || baker.exitStatus() != QProcess::NormalExit)
        return {};
    return {baker.exitCode(), QString::fromLocal8Bit(baker.readAllStandardError())};
}

} // namespace

class TestPictureBaker : public QObject {
    Q_OBJECT
private slots:
    void aPictureFileThatCannotBeReadStopsTheBuildAndWritesNothing_data();
    void aPictureFileThatCannotBeReadStopsTheBuildAndWritesNothing();
    void theBakerWritesThePicturesItCanRead();
};

// The pictures are decoded into the program while it is built. A missing, empty, foreign
// or damaged picture file stops the build with a message naming it, and leaves the
// program's pictures as they were: a program never ships with a picture it cannot show.
void TestPictureBaker::aPictureFileThatCannotBeReadStopsTheBuildAndWritesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("empty file") << QStringLiteral("empty");
    QTest::newRow("text, not a picture") << QStringLiteral("text");
    QTest::newRow("damaged JPEG: the first 200 bytes") << QStringLiteral("truncated");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestPictureBaker::aPictureFileThatCannotBeReadStopsTheBuildAndWritesNothing() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path;
    if (kind == QLatin1String("missing"))
        path = folder.filePath(QStringLiteral("inici.jpg"));
    else if (kind == QLatin1String("empty"))
        path = writeFile(folder, QStringLiteral("inici.jpg"), QByteArray());
    else if (kind == QLatin1String("text"))
        path = writeFile(folder, QStringLiteral("inici.jpg"), "not a picture\n");
    else if (kind == QLatin1String("truncated"))
        path = writeFile(folder, QStringLiteral("inici.jpg"),
                         fileBytes(assetFile(QStringLiteral("inici.jpg"))).left(200));
    else
        path = folder.path();
    QVERIFY(!path.isEmpty());
    const QByteArray before = "// the pictures of the last good build\n";
    const QString output = writeFile(folder, QStringLiteral("baked.cpp"), before);
    QVERIFY(!output.isEmpty());

    // The good icon comes first: one bad file among good ones is enough to stop.
    const Baking baking =
        bake({output, QStringLiteral("programIcon=") + assetFile(QStringLiteral("quilovanta.ico")),
              QStringLiteral("startPicture=") + path});

    QCOMPARE(baking.exitCode, 1);
    QVERIFY2(baking.errors.contains(path), qPrintable(baking.errors));
    QCOMPARE(fileBytes(output), before);
}

// The counter-check: the program's own files bake, every name into its own function.
void TestPictureBaker::theBakerWritesThePicturesItCanRead() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("baked.cpp"));
    const Baking baking =
        bake({output, QStringLiteral("startPicture=") + assetFile(QStringLiteral("inici.jpg")),
              QStringLiteral("programIcon=") + assetFile(QStringLiteral("quilovanta.ico"))});
    QCOMPARE(baking.exitCode, 0);
    QVERIFY2(baking.errors.isEmpty(), qPrintable(baking.errors));
    const QByteArray written = fileBytes(output);
    QVERIFY(written.contains("std::span<const BakedImage> startPicture()"));
    QVERIFY(written.contains("std::span<const BakedImage> programIcon()"));
    QVERIFY(written.contains("// programIcon, image 2: 32 x 32"));
}

QTEST_MAIN(TestPictureBaker)
#include "test_picture_baker.moc"
