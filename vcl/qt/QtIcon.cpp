// The window icon: an icon engine over PixelImage resources. It makes each
// image only when the toolkit asks for it and keeps none, so the icon costs
// no memory between the times a window is given it.
#include "QtIcon.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "PixelImage.h"

namespace vcl::qt {
namespace {

// No icon image is larger; a header that says so is not one of ours.
constexpr std::uint32_t kLargestSide = 1024;

// The image a PixelImage resource holds; a null image if it holds none.
QImage LoadPixelImage(const QString& path) {
    const QByteArray bytes = QResource(path).uncompressedData();
    PixelImageHeader header{};
    if (static_cast<std::size_t>(bytes.size()) < sizeof header) return {};
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (header.width == 0 || header.height == 0 || header.width > kLargestSide || header.height > kLargestSide ||
        static_cast<std::size_t>(bytes.size()) != sizeof header + std::size_t{header.width} * header.height * 4) {
        return {};
    }
    QImage image(int(header.width), int(header.height), QImage::Format_ARGB32_Premultiplied);
    const std::size_t rowBytes = std::size_t{header.width} * 4;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(image.scanLine(y), bytes.constData() + sizeof header + y * rowBytes, rowBytes);
    }
    return image;
}

class PixelIconEngine final : public QIconEngine {
public:
    explicit PixelIconEngine(const QString& folder) {
        QDirIterator entries(folder, QDir::Files);
        while (entries.hasNext()) {
            QString path = entries.next();
            if (const QImage image = LoadPixelImage(path); !image.isNull()) {
                images_.push_back({image.size(), std::move(path)});
            }
        }
        std::sort(images_.begin(), images_.end(),
                  [](const Image& a, const Image& b) { return a.size.width() < b.size.width(); });
    }

    QIconEngine* clone() const override { return new PixelIconEngine(*this); }
    bool isNull() override { return images_.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Image& image : images_) sizes.push_back(image.size);
        return sizes;
    }

    // The smallest image at least as wide as asked, scaled down to the size
    // asked; or else the largest as it is. The toolkit asks for its sizes
    // times the display's scale, which can be any: scaled up, a window's
    // icon at a scale of 40 took 1.9 GB, and its images grew past what the
    // X server takes in one request.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (images_.empty() || size.isEmpty()) return {};
        const auto fits = std::find_if(images_.begin(), images_.end(),
                                       [&](const Image& image) { return image.size.width() >= size.width(); });
        if (fits == images_.end()) return QPixmap::fromImage(LoadPixelImage(images_.back().path));
        QPixmap pixmap = QPixmap::fromImage(LoadPixelImage(fits->path));
        if (pixmap.size() != size) pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    struct Image {
        QSize size;
        QString path;
    };
    std::vector<Image> images_;
};

QString pendingIcon;  // the icon's folder, until a form has painted

}  // namespace

void SetIconAfterFirstPaint(const QString& folder) {
    pendingIcon = folder;
}

void FormPainted() {
    if (QString folder = std::exchange(pendingIcon, {}); !folder.isEmpty()) {
        QTimer::singleShot(0, [folder] {
            const QIcon icon(new PixelIconEngine(":/" + folder));
            if (!icon.isNull()) QApplication::setWindowIcon(icon);
        });
    }
}

}  // namespace vcl::qt
