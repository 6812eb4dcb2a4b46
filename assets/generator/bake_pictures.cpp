// Decodes the program's picture files when the program is built and writes their pixels
// as C++ arrays, ready to draw:
//
//   quilovanta_bake_pictures <output.cpp> <name>=<picture-file>...
//
// For every name the output defines `std::span<const BakedImage> baked::<name>()`, the
// file's images in the file's order (a JPEG or a bitmap has one, an icon one per size
// and depth). Each image keeps the format and colour table Qt's reader gives it, so what
// the program draws is what reading the file would have given, pixel for pixel, and the
// program loads no image-format plugin and decodes nothing while it starts.
//
// A file that cannot be read, or that holds no image, stops the build with a message,
// and the output is left as it was. The same files always give the same output.

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace {

struct Picture {
    QString name;
    QString path;
    QList<QImage> images;
};

// Every image of the file, in order; none if any of them cannot be read.
QList<QImage> readImages(const QString& path, QString& error) {
    QImageReader reader(path);
    reader.setAutoTransform(false); // the pixels as stored
    QList<QImage> images;
    const int count = qMax(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (image.isNull()) {
            error =
                QStringLiteral("cannot read the picture %1 (%2)").arg(path, reader.errorString());
            return {};
        }
        images.append(image);
    }
    return images;
}

void writeBytes(QTextStream& out, const uchar* bytes, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        out << (i % 20 == 0 ? "\n    " : " ") << bytes[i] << ',';
    }
    out << '\n';
}

void writePicture(QTextStream& out, const Picture& picture) {
    QStringList entries;
    for (qsizetype i = 0; i < picture.images.size(); ++i) {
        const QImage& image = picture.images[i];
        const QString stem = QStringLiteral("%1_%2").arg(picture.name).arg(i);
        out << "// " << picture.name << ", image " << i << ": " << image.width() << " x "
            << image.height() << ", format " << int(image.format()) << "\n";
        out << "alignas(16) const uchar " << stem << "_pixels[] = {";
        writeBytes(out, image.constBits(), image.sizeInBytes());
        out << "};\n";
        QString colours = QStringLiteral("{}");
        if (!image.colorTable().isEmpty()) {
            out << "const QRgb " << stem << "_colours[] = {";
            const QList<QRgb> table = image.colorTable();
            for (qsizetype c = 0; c < table.size(); ++c)
                out << (c % 6 == 0 ? "\n    " : " ") << "0x" << Qt::hex << table[c] << Qt::dec
                    << "u,";
            out << "\n};\n";
            colours = stem + QStringLiteral("_colours");
        }
        entries << QStringLiteral(
                       "    {%1, %2, %3, static_cast<QImage::Format>(%4), %5, %6_pixels},")
                       .arg(image.width())
                       .arg(image.height())
                       .arg(image.bytesPerLine())
                       .arg(int(image.format()))
                       .arg(colours, stem);
    }
    out << "const BakedImage " << picture.name << "_images[] = {\n"
        << entries.join(u'\n') << "\n};\n\n";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        err << "usage: " << args.value(0) << " <output.cpp> <name>=<picture-file>...\n";
        return 2;
    }

    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QList<Picture> pictures;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const qsizetype eq = args[i].indexOf(u'=');
        Picture picture{args[i].left(eq), args[i].mid(eq + 1), {}};
        if (eq < 0 || !identifier.match(picture.name).hasMatch() || picture.path.isEmpty()) {
            err << "not <name>=<picture-file>: " << args[i] << '\n';
            return 2;
        }
        QString error;
        picture.images = readImages(picture.path, error);
        if (picture.images.isEmpty()) {
            err << error << '\n';
            return 1;
        }
        pictures.append(picture);
    }

    QSaveFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        err << "cannot write " << args[1] << '\n';
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by quilovanta_bake_pictures from the program's picture files; not to be "
           "edited.\n\n#include \"assets/baked_pictures.h\"\n\n"
           "namespace quilovanta::assets::baked {\n\nnamespace {\n\n";
    for (const Picture& picture : pictures)
        writePicture(out, picture);
    out << "} // namespace\n\n";
    for (const Picture& picture : pictures)
        out << "std::span<const BakedImage> " << picture.name << "() { return " << picture.name
            << "_images; }\n";
    out << "\n} // namespace quilovanta::assets::baked\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        err << "cannot write " << args[1] << '\n';
        return 1;
    }
    return 0;
}
