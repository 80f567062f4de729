#include "support/feedback/FeedbackImagePreparation.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {
namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

QByteArray segment(unsigned char marker, const QByteArray& payload) {
    QByteArray out;
    out += char(0xff);
    out += char(marker);
    const int length = int(payload.size()) + 2;
    out += char(length >> 8);
    out += char(length & 0xff);
    return out + payload;
}

// The markers of a JPEG's segments up to its start of scan.
std::vector<int> markersOf(const QByteArray& jpeg) {
    std::vector<int> markers;
    qsizetype p = 2;
    while (p + 4 <= jpeg.size() && uchar(jpeg[p]) == 0xff) {
        const int marker = uchar(jpeg[p + 1]);
        markers.push_back(marker);
        if (marker == 0xda)
            break;
        p += 2 + ((qsizetype(uchar(jpeg[p + 2])) << 8) | uchar(jpeg[p + 3]));
    }
    return markers;
}

bool holdsMetadata(const QByteArray& jpeg) {
    for (int marker : markersOf(jpeg))
        if ((marker >= 0xe1 && marker <= 0xef) || marker == 0xfe)
            return true;
    return false;
}

QImage decoded(const QByteArray& jpeg) {
    QImage image;
    image.loadFromData(jpeg, "jpeg");
    return image;
}

FeedbackImageFailure failureOf(const std::function<void()>& body) {
    try {
        body();
    } catch (FeedbackImageFailure failure) {
        return failure;
    }
    ADD_FAILURE() << "no failure";
    return FeedbackImageFailure::notAnImage;
}

quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value) {
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const QByteArray& typeAndData) {
    return bigEndian(quint32(typeAndData.size() - 4)) + typeAndData + bigEndian(crc32(typeAndData));
}

// A PNG that announces a size and holds a few bytes of pixels: only its header can be read.
QByteArray pngHeaderOnly(quint32 width, quint32 height) {
    return QByteArray("\x89PNG\r\n\x1a\n") +
           pngChunk("IHDR" + bigEndian(width) + bigEndian(height) +
                    QByteArray("\x08\x06\x00\x00\x00", 5)) +
           pngChunk(QByteArray("IDAT\x78\x9c\x03\x00", 8)) + pngChunk("IEND");
}

TEST(FeedbackImageTest, StrippingKeepsTheCodingSegmentsAndDropsMetadata) {
    const QByteArray dqt = segment(0xdb, QByteArray(65, '\x01'));
    const QByteArray app0 = segment(0xe0, "JFIF\0");
    const QByteArray scan("\xff\xda\x00\x08scandata\xff\xd9", 14);
    const QByteArray soi("\xff\xd8", 2);
    struct Case {
        const char* name;
        QByteArray in;
        std::optional<QByteArray> out;
    };
    const std::vector<Case> cases{
        {"four bytes", QByteArray("\xff\xd8\xff\xda", 4), std::nullopt},
        {"no start of image", QByteArray("\x89PNG\r\n\x1a\n"), std::nullopt},
        {"length past the end", soi + QByteArray("\xff\xe1\x40\x00Exif", 8), std::nullopt},
        {"no start of scan", soi + app0 + dqt, std::nullopt},
        {"garbage between segments", soi + app0 + "x" + dqt + scan, std::nullopt},
        {"metadata",
         soi + app0 + segment(0xe1, "Exif\0\0GPS") + dqt + segment(0xed, "Photoshop 3.0") +
             segment(0xe2, "ICC_PROFILE") + segment(0xfe, "secret comment") + scan,
         soi + app0 + dqt + scan},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stripJpegMetadata(c.in), c.out) << c.name;
}

TEST(FeedbackImageTest, AScreenshotBecomesAJpegOfTwoThousandPixelsOnWhite) {
    QImage screenshot(2880, 1800, QImage::Format_ARGB32);
    screenshot.fill(Qt::transparent);
    QPainter painter(&screenshot);
    painter.fillRect(QRect(0, 0, 1440, 1800), QColor(20, 60, 200));
    painter.end();

    const FeedbackImage image = prepareFeedbackImage(encoded(screenshot, "png"), false);
    EXPECT_EQ(QSize(image.width, image.height), QSize(2000, 1250));
    EXPECT_LE(image.jpeg.size(), maximumFeedbackJpegBytes);
    const QImage sent = decoded(image.jpeg);
    EXPECT_EQ(sent.size(), QSize(2000, 1250));
    // The transparent half is white, the painted half keeps its colour.
    EXPECT_GE(qGray(sent.pixel(1800, 600)), 250);
    EXPECT_LT(qBlue(sent.pixel(200, 600)) - 180, 30);
    const QImage thumbnail = decoded(image.thumbnail);
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), feedbackThumbnailSide);
    EXPECT_FALSE(holdsMetadata(image.jpeg));
    EXPECT_FALSE(holdsMetadata(image.thumbnail));
}

TEST(FeedbackImageTest, APhotoIsTurnedUprightAndLosesEveryMetadataSegment) {
    // Stored 40 × 20 with its left half red; orientation 6 turns it a quarter clockwise.
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::white);
    QPainter painter(&stored);
    painter.fillRect(QRect(0, 0, 20, 20), Qt::red);
    painter.end();
    const QByteArray plain = encoded(stored, "jpeg");
    // An EXIF block in little-endian TIFF form with one entry: orientation = 6.
    const QByteArray exif = QByteArray("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0"
                                       "\0\0\0\0\0\0",
                                       32);
    const QByteArray photo = plain.left(2) + segment(0xe1, exif) +
                             segment(0xed, "Photoshop 3.0\0secret-iptc") +
                             segment(0xfe, "secret comment") + plain.mid(2);
    ASSERT_EQ(markersOf(photo).at(0), 0xe1);

    const FeedbackImage image = prepareFeedbackImage(photo, false);
    EXPECT_EQ(QSize(image.width, image.height), QSize(20, 40));
    const QImage upright = decoded(image.jpeg);
    EXPECT_GT(qRed(upright.pixel(10, 5)), 200);
    EXPECT_LT(qGreen(upright.pixel(10, 5)), 80) << "red on top after the turn";
    EXPECT_GT(qGreen(upright.pixel(10, 35)), 200) << "white below";
    EXPECT_FALSE(holdsMetadata(image.jpeg));
    EXPECT_FALSE(holdsMetadata(image.thumbnail));
    for (const QByteArray& bytes : {image.jpeg, image.thumbnail}) {
        EXPECT_FALSE(bytes.contains("secret"));
        EXPECT_FALSE(bytes.contains("Exif"));
    }
}

TEST(FeedbackImageTest, OnlyPngJpegAndTiffDataAreTaken) {
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::green);
    const QByteArray tiff = encoded(small, "tiff");
    EXPECT_EQ(failureOf([&] { prepareFeedbackImage(tiff, false); }),
              FeedbackImageFailure::notAnImage);
    EXPECT_EQ(prepareFeedbackImage(tiff, true).width, 8);

    QTemporaryDir folder;
    const QString tiffFile = folder.filePath(QStringLiteral("shot.tiff"));
    QFile file(tiffFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tiff);
    file.close();
    EXPECT_EQ(failureOf([&] { prepareFeedbackImageSource(FeedbackImageFileSource{tiffFile}); }),
              FeedbackImageFailure::notAnImage)
        << "TIFF is taken as data only";
    EXPECT_EQ(prepareFeedbackImageSource(FeedbackImageDataSource{tiff}).height, 8);

    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("GIF89a\x01\x00\x01\x00"), QByteArray("%PDF-1.7"),
          QByteArray("hello"), encoded(small, "bmp")})
        EXPECT_EQ(failureOf([&] { prepareFeedbackImage(bytes, true); }),
                  FeedbackImageFailure::notAnImage);
    EXPECT_EQ(failureOf([] { prepareFeedbackImageSource(FeedbackImageUnreadable{}); }),
              FeedbackImageFailure::notAnImage);
}

TEST(FeedbackImageTest, HugeOrDamagedSourcesAreRefusedWithoutDecoding) {
    EXPECT_EQ(failureOf([] { prepareFeedbackImage(pngHeaderOnly(10001, 10000), false); }),
              FeedbackImageFailure::tooLarge);
    EXPECT_EQ(failureOf([] { prepareFeedbackImage(pngHeaderOnly(30000, 30000), false); }),
              FeedbackImageFailure::tooLarge);
    EXPECT_EQ(failureOf([] {
                  prepareFeedbackImage(QByteArray(maximumFeedbackSourceBytes + 1, '\0'), true);
              }),
              FeedbackImageFailure::tooLarge);

    QImage picture(300, 200, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30, 128));
    for (const char* format : {"png", "jpeg"}) {
        const QByteArray whole = encoded(picture, format);
        for (int part = 1; part <= 10; ++part) {
            const QByteArray cut = whole.left(whole.size() * part / 11);
            try {
                prepareFeedbackImage(cut, false);
            } catch (FeedbackImageFailure) {
            }
        }
    }
}

TEST(FeedbackImageTest, FilesAreReadOnlyWhenRegularAndOnlyUpToTheCap) {
    QTemporaryDir folder;
    const QString sparse = folder.filePath(QStringLiteral("sparse.png"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(60 * 1000 * 1000));
    }
    const std::optional<QByteArray> read = readFeedbackImageFile(sparse);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), maximumFeedbackSourceBytes + 1);
    EXPECT_EQ(failureOf([&] { prepareFeedbackImageSource(FeedbackImageFileSource{sparse}); }),
              FeedbackImageFailure::tooLarge);

    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString empty = folder.filePath(QStringLiteral("empty.png"));
    QFile(empty).open(QIODevice::WriteOnly);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), folder.path(),
                                folder.filePath(QStringLiteral("missing"))})
        EXPECT_FALSE(readFeedbackImageFile(path)) << path.toStdString();
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), folder.path(), empty})
        EXPECT_EQ(failureOf([&] { prepareFeedbackImageSource(FeedbackImageFileSource{path}); }),
                  FeedbackImageFailure::notAnImage)
            << path.toStdString();
}

TEST(FeedbackImageTest, TheLadderTriesFiveSizesAtFourQualitiesThenGivesUp) {
    QImage screenshot(2880, 1800, QImage::Format_RGB32);
    screenshot.fill(Qt::gray);
    std::vector<std::pair<int, int>> calls;
    const FeedbackJpegEncoder tooBig = [&](const QImage& image, int quality) {
        calls.emplace_back(std::max(image.width(), image.height()), quality);
        return std::optional<QByteArray>(encodeFeedbackJpeg(image, quality).value() +
                                         QByteArray(maximumFeedbackJpegBytes, '\0'));
    };
    EXPECT_EQ(failureOf([&] { prepareFeedbackImage(encoded(screenshot, "png"), false, tooBig); }),
              FeedbackImageFailure::tooLarge);
    std::vector<std::pair<int, int>> expected;
    for (int side : {2000, 1500, 1125, 843, 632})
        for (int quality : {85, 75, 65, 55})
            expected.emplace_back(side, quality);
    EXPECT_EQ(calls, expected);

    // Accepted at the third size once the encoder's output fits.
    calls.clear();
    const FeedbackJpegEncoder fitsAtThirdSize = [&](const QImage& image, int quality) {
        calls.emplace_back(std::max(image.width(), image.height()), quality);
        const bool fits = std::max(image.width(), image.height()) <= 1125;
        return std::optional<QByteArray>(
            encodeFeedbackJpeg(image, quality).value() +
            (fits ? QByteArray() : QByteArray(maximumFeedbackJpegBytes, '\0')));
    };
    const FeedbackImage image =
        prepareFeedbackImage(encoded(screenshot, "png"), false, fitsAtThirdSize);
    EXPECT_EQ(QSize(image.width, image.height), QSize(1125, 703));
    EXPECT_EQ(calls.size(), 9u);
}

} // namespace
} // namespace vistrel
