#pragma once

#include "model/Feedback.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QMimeData;

namespace vistrel {

// Why a screenshot was refused.
enum class FeedbackImageFailure { notAnImage, tooLarge };

// Where a screenshot comes from: a file the user chose, dropped or pasted, image data from the
// clipboard or a drop, or an item that gave nothing usable.
struct FeedbackImageFileSource {
    QString path;
};
struct FeedbackImageDataSource {
    QByteArray bytes;
};
struct FeedbackImageUnreadable {};
using FeedbackImageSource =
    std::variant<FeedbackImageFileSource, FeedbackImageDataSource, FeedbackImageUnreadable>;

// A source's bytes past this are refused as too large; a file is read one byte further, so
// a longer one is known without being read whole.
inline constexpr qsizetype maximumFeedbackSourceBytes = 52428800;
inline constexpr qint64 maximumFeedbackSourcePixels = 100000000;
inline constexpr qsizetype maximumFeedbackJpegBytes = 1048576;
inline constexpr int feedbackThumbnailSide = 192;

// Encodes `image` as a JPEG at `quality` (0–100); nothing on failure. Injectable so tests can
// watch the ladder of sizes and qualities.
using FeedbackJpegEncoder = std::function<std::optional<QByteArray>(const QImage&, int quality)>;
std::optional<QByteArray> encodeFeedbackJpeg(const QImage& image, int quality);

// The JPEG without its APP1–APP15 and comment segments (EXIF, XMP, ICC, maker data); APP0
// and the coding segments stay. Nothing when the bytes are not a well-formed JPEG up to the
// start of scan.
std::optional<QByteArray> stripJpegMetadata(const QByteArray& jpeg);

// An opaque sRGB copy drawn over white, so transparent areas come out white.
std::optional<QImage> flattenOnWhite(const QImage& image);

// Turns a PNG, JPEG or HEIC (and, for data, TIFF) into a FeedbackImage: only the format the
// bytes announce is decoded (HEIC by libheif), the pixel count is checked from the header
// before any decoding, the orientation (EXIF, or HEIC's rotation and mirroring) is applied, and the
// longer side is brought to 2,000 pixels, then smaller, with qualities 85 to 55, until the JPEG
// fits in 1 MiB. Throws FeedbackImageFailure. Runs on any thread.
FeedbackImage prepareFeedbackImage(const QByteArray& bytes, bool allowsTIFF,
                                   const FeedbackJpegEncoder& encoder = encodeFeedbackJpeg);

// A regular file's first 52,428,801 bytes, opened without blocking and never following a
// FIFO or a device; nothing when it cannot be read.
std::optional<QByteArray> readFeedbackImageFile(const QString& path);

// Prepares one source: a file without TIFF, data with it. Throws FeedbackImageFailure.
FeedbackImage prepareFeedbackImageSource(const FeedbackImageSource& source);

// What a drop onto the form brings: each local file it names, else its PNG, JPEG, HEIC or TIFF
// data (the first offered in that order), else one unreadable source, so that the user learns
// nothing usable came.
std::vector<FeedbackImageSource> droppedFeedbackImageSources(const QMimeData& dropped);

// What pasting takes from the clipboard: each local file it names, else its PNG data, else its
// TIFF data; nothing when it holds no image.
std::vector<FeedbackImageSource> pastedFeedbackImageSources(const QMimeData& clipboard);

} // namespace vistrel
