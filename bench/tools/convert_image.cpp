// Writes an image in another format (by the output file's suffix), so that the
// start-up profile can compare the game's picture and icon with built-in formats.
//   quilovanta_convert_image INPUT OUTPUT [INDEX]   (INDEX: which image of an .ico)

#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT [INDEX]\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    if (argc > 3)
        reader.jumpToImage(std::atoi(argv[3]));
    const QImage image = reader.read();
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "%s: cannot convert %s to %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}
