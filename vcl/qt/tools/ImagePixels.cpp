// Build step: reads an image file and writes it as a PixelImage, the form
// in which the Qt backend keeps images among the program's resources.
// Usage: ImagePixels IMAGE OUTPUT
#include <QFile>
#include <QImage>
#include <cstdio>

#include "../PixelImage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE OUTPUT\n", argv[0]);
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read the image %s\n", argv[0], argv[1]);
        return 1;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const vcl::qt::PixelImageHeader header{static_cast<std::uint32_t>(image.width()),
                                           static_cast<std::uint32_t>(image.height())};
    QFile output(QString::fromLocal8Bit(argv[2]));
    bool written = output.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   output.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header;
    const qint64 rowBytes = qint64(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y) {
        written = output.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    }
    if (!written || !output.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        output.remove();
        return 1;
    }
    return 0;
}
