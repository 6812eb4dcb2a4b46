// Renders the program's icon for the hicolor theme from its .ico file:
//
//   quilovanta_render_icons <icon.ico> <theme-folder> <icon-name> <size>...
//
// writes <theme-folder>/<size>x<size>/apps/<icon-name>.png for every size. Of each size
// the .ico holds, the image with the most colours counts (the 16-colour one rather than
// the monochrome one). A size the .ico holds is written as drawn; every other size is the
// largest image (32x32) scaled to it pixel by pixel, nearest neighbour, which keeps the
// pixel art crisp. The same .ico always gives the same PNG bytes.
//
//   quilovanta_render_icons --picture <picture> <output.png>
//
// writes any picture Qt reads (the About window's bitmap, for the web page) as a PNG of
// the same pixels, again the same bytes every time.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTextStream>
#include <map>

namespace {

int colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// The images of the .ico by side, keeping for each side the one with the most colours.
std::map<int, QImage> readImages(const QString& path, QString& error) {
    QImageReader reader(path, "ico");
    std::map<int, QImage> bySide;
    std::map<int, int> colours;
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height())
            continue;
        const int side = image.width();
        const int n = colourCount(image);
        if (!bySide.contains(side) || n > colours[side]) {
            bySide[side] = image;
            colours[side] = n;
        }
    }
    if (bySide.empty())
        error = QStringLiteral("no square image could be read from %1 (%2)")
                    .arg(path, reader.errorString());
    return bySide;
}

QImage render(const std::map<int, QImage>& images, int size) {
    if (const auto drawn = images.find(size); drawn != images.end())
        return drawn->second;
    return images.rbegin()->second.scaled(size, size, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation);
}

// The --picture form: one picture as PNG.
int convertPicture(const QString& input, const QString& output, QTextStream& err) {
    QImageReader reader(input);
    reader.setAutoTransform(false); // the pixels as stored, as the program draws them
    const QImage image = reader.read();
    if (image.isNull()) {
        err << "cannot read the picture " << input << " (" << reader.errorString() << ")\n";
        return 1;
    }
    if (!image.save(output, "PNG")) {
        err << "cannot write " << output << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.value(1) == QStringLiteral("--picture")) {
        if (args.size() != 4) {
            err << "usage: " << args.value(0) << " --picture <picture> <output.png>\n";
            return 2;
        }
        return convertPicture(args[2], args[3], err);
    }
    if (args.size() < 5) {
        err << "usage: " << args.value(0) << " <icon.ico> <theme-folder> <icon-name> <size>...\n";
        return 2;
    }

    QString error;
    const std::map<int, QImage> images = readImages(args[1], error);
    if (images.empty()) {
        err << error << '\n';
        return 1;
    }

    const QDir theme(args[2]);
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0) {
            err << "not a size: " << args[i] << '\n';
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = theme.filePath(folder + u'/' + args[3] + QStringLiteral(".png"));
        if (!theme.mkpath(folder) || !render(images, size).save(file, "PNG")) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
