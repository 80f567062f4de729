#include "support/feedback/FeedbackImagePreparation.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr int sideLimits[] = {2000, 1500, 1125, 843, 632};
constexpr int qualities[] = {85, 75, 65, 55};
constexpr int thumbnailQuality = 80;

// The reader for the format the bytes announce, or nothing: no other decoder ever sees them.
QByteArray announcedFormat(const QByteArray& bytes, bool allowsTIFF) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (allowsTIFF &&
        (bytes.startsWith(QByteArray("II*\0", 4)) || bytes.startsWith(QByteArray("MM\0*", 4))))
        return "tiff";
    return {};
}

void allowLargestDecode() {
    // Qt refuses decodes above 256 MiB by default; 100 megapixels of 32-bit pixels is the
    // largest source taken, and larger ones are refused from their header before decoding.
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(400); });
}

QSize fittingSize(QSize size, int longerSide) {
    if (std::max(size.width(), size.height()) <= longerSide)
        return size;
    return size.scaled(longerSide, longerSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Decodes the image with its orientation applied, its longer side at most `longerSide`. A
// JPEG is scaled while it is decoded; other formats are decoded whole, then scaled.
QImage decodeScaled(const QByteArray& bytes, const QByteArray& format, QSize storedSize,
                    int longerSide) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize target = fittingSize(storedSize, longerSide);
    if (format == "jpeg")
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Rotation may have swapped the sides; the longer one is the same.
    const QSize wanted = fittingSize(image.size(), longerSide);
    // The size is ours, computed once: scaling "keeping the aspect ratio" would compute it
    // again through floating point and may lose a pixel.
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

std::optional<QByteArray> thumbnailOf(const QByteArray& jpeg) {
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    reader.setScaledSize(fittingSize(size, feedbackThumbnailSide));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    if (std::max(image.width(), image.height()) > feedbackThumbnailSide)
        image = image.scaled(fittingSize(image.size(), feedbackThumbnailSide),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::optional<QImage> flat = flattenOnWhite(image);
    if (!flat)
        return std::nullopt;
    return encodeFeedbackJpeg(*flat, thumbnailQuality);
}

} // namespace

std::optional<QByteArray> stripJpegMetadata(const QByteArray& jpeg) {
    const auto byte = [&jpeg](qsizetype at) { return static_cast<unsigned char>(jpeg[at]); };
    if (jpeg.size() < 5 || byte(0) != 0xff || byte(1) != 0xd8)
        return std::nullopt;
    QByteArray out("\xff\xd8", 2);
    qsizetype p = 2;
    while (jpeg.size() >= p + 4) {
        if (byte(p) != 0xff)
            return std::nullopt;
        const unsigned char marker = byte(p + 1);
        if (marker == 0xda) {
            out += jpeg.mid(p);
            return out;
        }
        const qsizetype length = (qsizetype(byte(p + 2)) << 8) | byte(p + 3);
        const qsizetype end = p + 2 + length;
        if (end > jpeg.size())
            return std::nullopt;
        const bool metadata = (marker >= 0xe1 && marker <= 0xef) || marker == 0xfe;
        if (!metadata)
            out += jpeg.mid(p, end - p);
        p = end;
    }
    return std::nullopt;
}

std::optional<QImage> flattenOnWhite(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    QImage source = image;
    if (source.colorSpace().isValid() && source.colorSpace() != QColorSpace::SRgb)
        source.convertToColorSpace(QColorSpace::SRgb);
    QImage flat(source.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return std::nullopt;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(QPoint(0, 0), source);
    painter.end();
    flat.setColorSpace(QColorSpace::SRgb);
    return flat;
}

std::optional<QByteArray> encodeFeedbackJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return std::nullopt;
    return stripJpegMetadata(bytes);
}

FeedbackImage prepareFeedbackImage(const QByteArray& bytes, bool allowsTIFF,
                                   const FeedbackJpegEncoder& encoder) {
    if (bytes.size() > maximumFeedbackSourceBytes)
        throw FeedbackImageFailure::tooLarge;
    const QByteArray format = announcedFormat(bytes, allowsTIFF);
    if (format.isEmpty())
        throw FeedbackImageFailure::notAnImage;
    allowLargestDecode();
    QSize storedSize;
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        storedSize = reader.size();
    }
    if (!storedSize.isValid() || storedSize.width() <= 0 || storedSize.height() <= 0)
        throw FeedbackImageFailure::notAnImage;
    if (qint64(storedSize.width()) * storedSize.height() > maximumFeedbackSourcePixels)
        throw FeedbackImageFailure::tooLarge;

    // The first decode serves every size: each smaller one is at most three quarters of it.
    const QImage decoded = decodeScaled(bytes, format, storedSize, sideLimits[0]);
    if (decoded.isNull())
        throw FeedbackImageFailure::notAnImage;
    for (int limit : sideLimits) {
        const QSize size = fittingSize(decoded.size(), limit);
        const QImage scaled = size == decoded.size() ? decoded
                                                     : decoded.scaled(size, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
        const std::optional<QImage> flat = flattenOnWhite(scaled);
        if (!flat)
            throw FeedbackImageFailure::notAnImage;
        for (int quality : qualities) {
            const std::optional<QByteArray> encoded = encoder(*flat, quality);
            if (!encoded)
                continue;
            const std::optional<QByteArray> jpeg = stripJpegMetadata(*encoded);
            if (!jpeg || jpeg->size() > maximumFeedbackJpegBytes)
                continue;
            std::optional<QByteArray> thumbnail = thumbnailOf(*jpeg);
            if (!thumbnail)
                continue;
            FeedbackImage image;
            image.jpeg = *jpeg;
            image.width = flat->width();
            image.height = flat->height();
            image.thumbnail = std::move(*thumbnail);
            return image;
        }
    }
    throw FeedbackImageFailure::tooLarge;
}

std::optional<QByteArray> readFeedbackImageFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> result;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        constexpr qsizetype cap = maximumFeedbackSourceBytes + 1;
        QByteArray bytes(std::min<qsizetype>(cap, std::max<qsizetype>(status.st_size, 0) + 1),
                         Qt::Uninitialized);
        qsizetype filled = 0;
        bool failed = false;
        while (filled < cap) {
            if (filled == bytes.size())
                bytes.resize(std::min(cap, bytes.size() * 2));
            const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (count < 0) {
                failed = errno != EINTR;
                if (failed)
                    break;
                continue;
            }
            if (count == 0)
                break;
            filled += count;
        }
        if (!failed) {
            bytes.truncate(filled);
            result = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

FeedbackImage prepareFeedbackImageSource(const FeedbackImageSource& source) {
    if (const auto* file = std::get_if<FeedbackImageFileSource>(&source)) {
        const std::optional<QByteArray> bytes = readFeedbackImageFile(file->path);
        if (!bytes || bytes->isEmpty())
            throw FeedbackImageFailure::notAnImage;
        return prepareFeedbackImage(*bytes, false);
    }
    if (const auto* data = std::get_if<FeedbackImageDataSource>(&source))
        return prepareFeedbackImage(data->bytes, true);
    throw FeedbackImageFailure::notAnImage;
}

} // namespace vistrel
