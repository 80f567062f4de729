#include "support/feedback/FeedbackImagePreparation.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <libheif/heif.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr int sideLimits[] = {2000, 1500, 1125, 843, 632};
constexpr int qualities[] = {85, 75, 65, 55};
constexpr int thumbnailQuality = 80;

// An ISO media file whose type box names an HEVC-coded image brand. "mif1" alone does not
// count: AVIF files carry it too, and their AV1 decoder is not taken in.
bool announcesHeic(const QByteArray& bytes) {
    if (bytes.size() < 16 || bytes.mid(4, 4) != "ftyp")
        return false;
    const auto word = [&bytes](qsizetype at) {
        return (quint32(uchar(bytes[at])) << 24) | (quint32(uchar(bytes[at + 1])) << 16) |
               (quint32(uchar(bytes[at + 2])) << 8) | quint32(uchar(bytes[at + 3]));
    };
    const qsizetype boxEnd = std::min<qsizetype>(word(0), bytes.size());
    const auto isHevcBrand = [&bytes](qsizetype at) {
        const QByteArray brand = bytes.mid(at, 4);
        return brand == "heic" || brand == "heix" || brand == "hevc" || brand == "hevx";
    };
    if (isHevcBrand(8))
        return true;
    // Compatible brands follow the major brand and its minor version.
    for (qsizetype at = 16; at + 4 <= boxEnd; at += 4)
        if (isHevcBrand(at))
            return true;
    return false;
}

// The reader for the format the bytes announce, or nothing: no other decoder ever sees them.
QByteArray announcedFormat(const QByteArray& bytes, bool allowsTIFF) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (announcesHeic(bytes))
        return "heic";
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

// Decodes a PNG, JPEG or TIFF with its orientation applied, its longer side at most
// `longerSide`, through the reader of `format` alone. The size is read from the header and
// checked before any pixel is decoded. A JPEG is scaled while it is decoded; other formats
// are decoded whole, then scaled. Throws FeedbackImageFailure.
QImage decodeWithReader(const QByteArray& bytes, const QByteArray& format, int longerSide) {
    allowLargestDecode();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize storedSize = reader.size();
    if (!storedSize.isValid() || storedSize.width() <= 0 || storedSize.height() <= 0)
        throw FeedbackImageFailure::notAnImage;
    const qint64 pixels = qint64(storedSize.width()) * storedSize.height();
    if (pixels > maximumFeedbackSourcePixels)
        throw FeedbackImageFailure::tooLarge;
    // A 16-bit PNG decodes to 8 bytes a pixel: its pixel count alone does not bound memory.
    const QImage::Format decodedFormat = reader.imageFormat();
    const qint64 bytesPerPixel =
        decodedFormat == QImage::Format_Invalid
            ? 4
            : std::max(1, QImage::toPixelFormat(decodedFormat).bitsPerPixel() / 8);
    if (pixels * bytesPerPixel > maximumFeedbackSourcePixels * 4)
        throw FeedbackImageFailure::tooLarge;
    reader.setAutoTransform(true);
    const QSize target = fittingSize(storedSize, longerSide);
    if (format == "jpeg")
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        throw FeedbackImageFailure::notAnImage;
    // Rotation may have swapped the sides; the longer one is the same.
    const QSize wanted = fittingSize(image.size(), longerSide);
    if (image.size() == wanted)
        return image;
    // Smooth scaling works on premultiplied pixels and would make a full-size premultiplied
    // copy first; converting in place keeps a 100-megapixel PNG to one full-size image.
    switch (image.format()) {
    case QImage::Format_ARGB32:
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        break;
    case QImage::Format_RGBA8888:
        image.convertTo(QImage::Format_RGBA8888_Premultiplied);
        break;
    case QImage::Format_RGBA64:
        image.convertTo(QImage::Format_RGBA64_Premultiplied);
        break;
    default:
        break;
    }
    // The size is ours, computed once: scaling "keeping the aspect ratio" would compute it
    // again through floating point and may lose a pixel.
    return image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct HeifDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
    void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
    void operator()(const heif_image* image) const { heif_image_release(image); }
};
template <typename T>
using HeifPointer = std::unique_ptr<T, HeifDeleter>;

// Decodes the primary image of an HEIC file with its rotation and mirroring applied, its
// longer side at most `longerSide`. Its size is read from the file's properties and checked
// before any pixel is decoded. Throws FeedbackImageFailure.
QImage decodeHeic(const QByteArray& bytes, int longerSide) {
    static std::once_flag once;
    std::call_once(once, [] { heif_init(nullptr); });
    HeifPointer<heif_context> context(heif_context_alloc());
    if (!context)
        throw FeedbackImageFailure::notAnImage;
    // The bytes outlive the context.
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                   std::size_t(bytes.size()), nullptr)
            .code != heif_error_Ok)
        throw FeedbackImageFailure::notAnImage;
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        throw FeedbackImageFailure::notAnImage;
    const HeifPointer<const heif_image_handle> handle(rawHandle);
    const qint64 width = heif_image_handle_get_width(handle.get());
    const qint64 height = heif_image_handle_get_height(handle.get());
    if (width <= 0 || height <= 0)
        throw FeedbackImageFailure::notAnImage;
    if (width * height > maximumFeedbackSourcePixels)
        throw FeedbackImageFailure::tooLarge;

    std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options*)> options(
        heif_decoding_options_alloc(), heif_decoding_options_free);
    if (!options)
        throw FeedbackImageFailure::notAnImage;
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 1;
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                          heif_chroma_interleaved_RGBA, options.get())
            .code != heif_error_Ok)
        throw FeedbackImageFailure::notAnImage;
    const HeifPointer<const heif_image> decoded(rawImage);
    int stride = 0;
    const uint8_t* pixels =
        heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    const int decodedWidth = heif_image_get_width(decoded.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(decoded.get(), heif_channel_interleaved);
    if (!pixels || decodedWidth <= 0 || decodedHeight <= 0 || stride < decodedWidth * 4)
        throw FeedbackImageFailure::notAnImage;
    // A view of libheif's pixels: only the scaled copy below outlives the decoded image. An
    // opaque picture or premultiplied pixels are scaled as they are; straight alpha needs a
    // premultiplied copy first.
    const QImage::Format pixelFormat = !heif_image_handle_has_alpha_channel(handle.get())
                                           ? QImage::Format_RGBX8888
                                       : heif_image_handle_is_premultiplied_alpha(handle.get())
                                           ? QImage::Format_RGBA8888_Premultiplied
                                           : QImage::Format_RGBA8888;
    QImage view(pixels, decodedWidth, decodedHeight, stride, pixelFormat);
    const size_t profileSize = heif_image_handle_get_raw_color_profile_size(handle.get());
    if (profileSize > 0 && profileSize <= std::size_t(maximumFeedbackSourceBytes)) {
        QByteArray profile(qsizetype(profileSize), Qt::Uninitialized);
        if (heif_image_handle_get_raw_color_profile(handle.get(), profile.data()).code ==
            heif_error_Ok)
            view.setColorSpace(QColorSpace::fromIccProfile(profile));
    }
    const QSize wanted = fittingSize(view.size(), longerSide);
    QImage image = view.size() == wanted
                       ? view.copy()
                       : view.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        throw FeedbackImageFailure::notAnImage;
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
    // The first decode serves every size: each smaller one is at most three quarters of it.
    const QImage decoded = format == "heic" ? decodeHeic(bytes, sideLimits[0])
                                            : decodeWithReader(bytes, format, sideLimits[0]);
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

namespace {

// The local files among the URLs, in their order; remote ones have no bytes to read here.
std::vector<FeedbackImageSource> localFileSources(const QMimeData& data) {
    std::vector<FeedbackImageSource> sources;
    if (!data.hasUrls())
        return sources;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            sources.push_back(FeedbackImageFileSource{url.toLocalFile()});
    return sources;
}

// The data of the first type offered among `types`, as one source; nothing when none is.
std::optional<FeedbackImageSource> firstDataSource(const QMimeData& data,
                                                   std::initializer_list<const char*> types) {
    for (const char* type : types) {
        const QString name = QString::fromLatin1(type);
        if (!data.hasFormat(name))
            continue;
        QByteArray bytes = data.data(name);
        // A type announced without bytes is as good as absent.
        if (bytes.isEmpty())
            continue;
        return FeedbackImageSource{FeedbackImageDataSource{std::move(bytes)}};
    }
    return std::nullopt;
}

} // namespace

std::vector<FeedbackImageSource> droppedFeedbackImageSources(const QMimeData& dropped) {
    std::vector<FeedbackImageSource> sources = localFileSources(dropped);
    if (!sources.empty())
        return sources;
    if (std::optional<FeedbackImageSource> data = firstDataSource(
            dropped, {"image/png", "image/jpeg", "image/heic", "image/heif", "image/tiff"}))
        return {std::move(*data)};
    return {FeedbackImageUnreadable{}};
}

std::vector<FeedbackImageSource> pastedFeedbackImageSources(const QMimeData& clipboard) {
    std::vector<FeedbackImageSource> sources = localFileSources(clipboard);
    if (!sources.empty())
        return sources;
    if (std::optional<FeedbackImageSource> data =
            firstDataSource(clipboard, {"image/png", "image/tiff"}))
        return {std::move(*data)};
    return {};
}

} // namespace vistrel
