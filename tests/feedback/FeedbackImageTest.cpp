/*
 * Builds picture bytes, prepares them as feedback images and checks the JPEG and thumbnail that
 * come out, or the failure that is thrown. The helpers write JPEG segments, PNG chunks and HEIC
 * files by hand or through libheif, so a test can plant metadata, false sizes or damage at a known
 * place. Results are then read back by three routes: decoded pixels, a walk over the JPEG
 * segments, and the exiftool program. The tests therefore need exiftool on the path and a libheif
 * that can encode HEVC.
 */
#include "support/feedback/FeedbackImagePreparation.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <libheif/heif.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {
namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A non-fatal check, since gtest's ASSERT macros can only be used in functions that return
    // void.
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

// Builds one JPEG segment. The big-endian length counts its own two bytes but not the marker: a
// payload of 65 bytes is written with length 67, or 00 43.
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
    // Skips the two-byte start of image, so the input must begin with one.
    qsizetype p = 2;
    while (p + 4 <= jpeg.size() && uchar(jpeg[p]) == 0xff) {
        const int marker = uchar(jpeg[p + 1]);
        markers.push_back(marker);
        // Compressed data follows the start of scan and has no segment lengths to step over, so
        // the walk ends here.
        if (marker == 0xda)
            break;
        // The stored length includes its own two bytes, so only the marker's two are added to
        // reach the next segment.
        p += 2 + ((qsizetype(uchar(jpeg[p + 2])) << 8) | uchar(jpeg[p + 3]));
    }
    return markers;
}

// Counts APP1 to APP15 and comments as metadata. APP0 is left out because it holds the JFIF
// header, which a prepared image may keep.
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

// Runs the body and turns the failure it throws into a value that can be compared. If nothing is
// thrown, the test is marked as failed before the fallback is returned, so a caller that expects
// notAnImage cannot pass by accident.
FeedbackImageFailure failureOf(const std::function<void()>& body) {
    try {
        body();
    } catch (FeedbackImageFailure failure) {
        return failure;
    }
    ADD_FAILURE() << "no failure";
    return FeedbackImageFailure::notAnImage;
}

// The CRC that PNG uses, worked out bit by bit without a table. Subtracting the lowest bit from
// zero gives a mask of all ones or all zeros, so the polynomial is applied only when that bit is
// set.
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

// Takes the four-letter type and the data as one array. The length field leaves the type out,
// hence the minus 4, while the CRC covers both.
QByteArray pngChunk(const QByteArray& typeAndData) {
    return bigEndian(quint32(typeAndData.size() - 4)) + typeAndData + bigEndian(crc32(typeAndData));
}

// A PNG that announces a size and holds a few bytes of pixels: only its header can be read.
// RGBA at 8 bits a sample unless told.
QByteArray pngHeaderOnly(quint32 width, quint32 height, char bitDepth = 8) {
    return QByteArray("\x89PNG\r\n\x1a\n") +
           pngChunk("IHDR" + bigEndian(width) + bigEndian(height) + bitDepth +
                    QByteArray("\x06\x00\x00\x00", 4)) +
           pngChunk(QByteArray("IDAT\x78\x9c\x03\x00", 8)) + pngChunk("IEND");
}

// An HEIC coded by libheif's HEVC encoder: `stored` as its pixels, an irot/imir for
// `orientation`, and an EXIF block when given. Empty when this libheif cannot encode HEVC.
QByteArray heicOf(const QImage& stored, heif_orientation orientation, const QByteArray& exif = {}) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    QByteArray out;
    // The output stays empty when no HEVC encoder is found or the encoding fails; callers check
    // for that with isEmpty().
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code ==
        heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, 90);
        const QImage rgb = stored.convertToFormat(QImage::Format_RGB888);
        heif_image* image = nullptr;
        heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB,
                          heif_chroma_interleaved_RGB, &image);
        heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        // Copied row by row because libheif chooses its own stride, which may be wider than the
        // three bytes a pixel of the row.
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y),
                        std::size_t(rgb.width()) * 3);
        heif_encoding_options* options = heif_encoding_options_alloc();
        // Asks for the turn to be recorded in the file; the pixels handed over stay as stored.
        options->image_orientation = orientation;
        heif_image_handle* handle = nullptr;
        if (heif_context_encode_image(context, image, encoder, options, &handle).code ==
            heif_error_Ok) {
            if (!exif.isEmpty())
                heif_context_add_exif_metadata(context, handle, exif.constData(), int(exif.size()));
            // libheif hands the finished file to this callback, with the pointer given to
            // heif_context_write as the target. The lambda captures nothing, as it must to convert
            // to a C function pointer.
            heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* target) {
                                   static_cast<QByteArray*>(target)->append(
                                       static_cast<const char*>(data), qsizetype(size));
                                   return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                               }};
            heif_context_write(context, &writer, &out);
            heif_image_handle_release(handle);
        }
        heif_encoding_options_free(options);
        heif_image_release(image);
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    return out;
}

// Stored 128 × 64 with its left half red: turned a quarter clockwise it stands 64 × 128 with
// red on top.
QImage halfRed() {
    QImage stored(128, 64, QImage::Format_RGB32);
    stored.fill(Qt::white);
    QPainter painter(&stored);
    // Covers the left half: x from 0 to 63 over the full height of 64.
    painter.fillRect(QRect(0, 0, 64, 64), Qt::red);
    painter.end();
    return stored;
}

// An EXIF block in little-endian TIFF form with one entry, the orientation, and a marker a
// leak would show.
QByteArray exifWithOrientation(int orientation) {
    // The explicit length is needed because the block holds zero bytes, at which a plain C string
    // would end. These 24 bytes run up to the value of the one entry.
    QByteArray exif("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    exif += char(orientation);
    // Three zeros fill up the entry's four-byte value, and four more say that no further directory
    // follows.
    exif += QByteArray("\0\0\0\0\0\0\0", 7);
    return exif + "secret-exif";
}

// The metadata groups exiftool finds in a JPEG file (EXIF, XMP, ICC, comments, IPTC…):
// every group but the file's own description, JFIF and what exiftool works out itself.
QStringList metadataGroupsOf(const QByteArray& jpeg) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("sent.jpg")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();
    QProcess exiftool;
    // The options ask for JSON, keep duplicate tags and put the specific group before each tag, as
    // in "IFD0:Orientation". The part before the colon is what gets collected.
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-a"),
                                                QStringLiteral("-G1"), file.fileName()});
    EXPECT_TRUE(exiftool.waitForFinished(60000));
    const QJsonArray entries = QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array();
    // Also fails when exiftool could not be run, since its output is then empty and parses to no
    // entries. An empty list of groups alone would look like a clean result.
    EXPECT_EQ(entries.size(), 1);
    QStringList groups;
    const QStringList own{QStringLiteral("ExifTool"), QStringLiteral("System"),
                          QStringLiteral("File"), QStringLiteral("JFIF"),
                          QStringLiteral("Composite")};
    for (const QString& key : entries.at(0).toObject().keys()) {
        const QString group = key.section(u':', 0, 0);
        if (key == u"SourceFile" || (own.contains(group) && key != u"File:Comment"))
            continue;
        // A JPEG comment is listed under the File group, which is otherwise ignored, so it is kept
        // under its full key.
        if (!groups.contains(group))
            groups << (key == u"File:Comment" ? key : group);
    }
    return groups;
}

// A picture stored lying with its left half red, prepared: it stands at `size`, red on top
// and white below.
void expectStandingRedOnTop(const FeedbackImage& image, QSize size) {
    EXPECT_EQ(QSize(image.width, image.height), size);
    const QImage upright = decoded(image.jpeg);
    // Samples the middle column at one eighth and seven eighths of the height, well away from the
    // edge between the colours. For 64 × 128 that is (32, 16) and (32, 112). The limits leave room
    // for JPEG's losses.
    const int x = size.width() / 2;
    EXPECT_GT(qRed(upright.pixel(x, size.height() / 8)), 200);
    EXPECT_LT(qGreen(upright.pixel(x, size.height() / 8)), 80) << "red on top after the turn";
    EXPECT_GT(qGreen(upright.pixel(x, size.height() * 7 / 8)), 200) << "white below";
}

// Damaged input gives no result rather than a partly stripped file. In the metadata case APP1,
// APP2, APP13 and the comment go, while APP0, the quantisation table and everything from the scan
// on stay byte for byte.
TEST(FeedbackImageTest, StrippingKeepsTheCodingSegmentsAndDropsMetadata) {
    // One byte for precision and table number, then the 64 table entries.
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

// The longer side is brought down to 2000, so 2880 × 1800 becomes 2000 × 1250. JPEG has no
// transparency, so the clear half has to be laid on white.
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
    // The painted blue is 200, which gives about 20 here; white would give 75.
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
    const QByteArray exif = exifWithOrientation(6);
    // The segments go in straight after the two-byte start of image, before the encoder's own.
    const QByteArray photo = plain.left(2) + segment(0xe1, exif) +
                             segment(0xed, "Photoshop 3.0\0secret-iptc") +
                             segment(0xfe, "secret comment") + plain.mid(2);
    ASSERT_EQ(markersOf(photo).at(0), 0xe1);

    const FeedbackImage image = prepareFeedbackImage(photo, false);
    expectStandingRedOnTop(image, QSize(20, 40));
    EXPECT_FALSE(holdsMetadata(image.jpeg));
    EXPECT_FALSE(holdsMetadata(image.thumbnail));
    // The raw bytes are searched as well because the segment walk stops at the scan and would miss
    // anything after it.
    for (const QByteArray& bytes : {image.jpeg, image.thumbnail}) {
        EXPECT_FALSE(bytes.contains("secret"));
        EXPECT_FALSE(bytes.contains("Exif"));
    }
    // Proves that the tool finds planted metadata, so that the empty lists expected below mean
    // something.
    EXPECT_TRUE(metadataGroupsOf(photo).contains(QStringLiteral("IFD0")))
        << "exiftool sees what a leak would look like";
    EXPECT_TRUE(metadataGroupsOf(photo).contains(QStringLiteral("File:Comment")));
    EXPECT_EQ(metadataGroupsOf(image.jpeg), QStringList());
    EXPECT_EQ(metadataGroupsOf(image.thumbnail), QStringList());

    // An orientation outside 1–8 leaves the picture as stored.
    const QByteArray unknownTurn =
        plain.left(2) + segment(0xe1, exifWithOrientation(9)) + plain.mid(2);
    const FeedbackImage asStored = prepareFeedbackImage(unknownTurn, false);
    EXPECT_EQ(QSize(asStored.width, asStored.height), QSize(40, 20));
}

// libheif's brands as they stand: the major one at 8, the compatible ones from 16 to the end
// of the type box. Rewritten in place, since the file's item locations count from its start.
QByteArray withBrands(QByteArray heic, const QByteArray& major, const QByteArray& compatible) {
    // The box size is a four-byte big-endian number; its low two bytes are enough for a box this
    // short.
    const qsizetype boxSize = uchar(heic[3]) | (uchar(heic[2]) << 8);
    heic.replace(8, 4, major);
    // The first compatible slot becomes "mif1" in each variant, and the remaining slots get the
    // brand under test. Thus major "mif1" with compatible "heic" is told apart by the later slots
    // alone.
    for (qsizetype at = 16, slot = 0; at + 4 <= boxSize; at += 4, ++slot)
        heic.replace(at, 4, slot == 0 ? QByteArray("mif1") : compatible);
    return heic;
}

// The EXIF block says upright while the irot box asks for a quarter turn. The result must stand at
// 64 × 128, so the turn comes from the box.
TEST(FeedbackImageTest, AnHeicIsDecodedByLibheifTurnedAndStripped) {
    const QByteArray heic =
        heicOf(halfRed(), heif_orientation_rotate_90_cw, exifWithOrientation(1));
    ASSERT_FALSE(heic.isEmpty()) << "this libheif cannot encode HEVC";
    ASSERT_TRUE(heic.contains("irot"));
    ASSERT_TRUE(heic.contains("secret-exif"));

    const FeedbackImage image = prepareFeedbackImage(heic, false);
    expectStandingRedOnTop(image, QSize(64, 128));
    for (const QByteArray& bytes : {image.jpeg, image.thumbnail}) {
        EXPECT_FALSE(holdsMetadata(bytes));
        EXPECT_FALSE(bytes.contains("secret"));
        EXPECT_EQ(metadataGroupsOf(bytes), QStringList());
    }

    // Which brands make an HEIC: the four of HEVC-coded images, major or compatible; "mif1"
    // alone is shared with AVIF and refused.
    struct Case {
        QByteArray major;
        QByteArray compatible;
        bool taken;
    };
    for (const Case& c : std::vector<Case>{{"heic", "heic", true},
                                           {"heix", "heix", true},
                                           {"hevc", "hevc", true},
                                           {"hevx", "hevx", true},
                                           {"mif1", "heic", true},
                                           {"mif1", "mif1", false},
                                           {"avif", "avif", false},
                                           {"msf1", "mif1", false}}) {
        // The coded pixels are the same in each case, so only the brands can decide whether the
        // file is taken.
        const QByteArray branded = withBrands(heic, c.major, c.compatible);
        if (c.taken)
            EXPECT_EQ(prepareFeedbackImage(branded, false).width, 64) << c.major.constData();
        else
            EXPECT_EQ(failureOf([&] { prepareFeedbackImage(branded, false); }),
                      FeedbackImageFailure::notAnImage)
                << c.major.constData() << " " << c.compatible.constData();
    }
}

TEST(FeedbackImageTest, HeicFilesAreTakenAndTheirSizeIsCheckedFirst) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("IMG_0001.HEIC")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(heicOf(halfRed(), heif_orientation_normal));
    file.close();
    EXPECT_EQ(prepareFeedbackImageSource(FeedbackImageFileSource{file.fileName()}).width, 128);

    // A picture of 10,001 × 10,000 by its properties is refused before a pixel is decoded:
    // the announced size is written into the file's image spatial extent property.
    QByteArray huge = heicOf(halfRed(), heif_orientation_normal);
    const qsizetype ispe = huge.indexOf("ispe");
    ASSERT_GT(ispe, 0);
    const QByteArray size = bigEndian(10001) + bigEndian(10000);
    // The search finds the box's type; four bytes of type and four of version and flags come
    // before the width and height. The replacement has the same length, so offsets elsewhere in
    // the file still hold.
    huge.replace(ispe + 8, 8, size);
    EXPECT_EQ(failureOf([&] { prepareFeedbackImage(huge, false); }),
              FeedbackImageFailure::tooLarge);
}

// The flag passed to prepareFeedbackImage decides whether TIFF is accepted. Through
// prepareFeedbackImageSource, the same bytes are refused from a file and taken as data.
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

    // TIFF is allowed here, so these refusals come from the formats themselves and not from the
    // flag.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("GIF89a\x01\x00\x01\x00"), QByteArray("%PDF-1.7"),
          QByteArray("hello"), encoded(small, "bmp")})
        EXPECT_EQ(failureOf([&] { prepareFeedbackImage(bytes, true); }),
                  FeedbackImageFailure::notAnImage);
    EXPECT_EQ(failureOf([] { prepareFeedbackImageSource(FeedbackImageUnreadable{}); }),
              FeedbackImageFailure::notAnImage);
}

TEST(FeedbackImageTest, HugeOrDamagedSourcesAreRefusedWithoutDecoding) {
    // 10001 × 10000 is 10,000 pixels above 100 million. The data holds no real picture, so
    // tooLarge also shows that the announced size is judged before decoding.
    EXPECT_EQ(failureOf([] { prepareFeedbackImage(pngHeaderOnly(10001, 10000), false); }),
              FeedbackImageFailure::tooLarge);
    EXPECT_EQ(failureOf([] { prepareFeedbackImage(pngHeaderOnly(30000, 30000), false); }),
              FeedbackImageFailure::tooLarge);
    // One byte over the source limit. Zeros are no image either, so the answer tooLarge shows that
    // the length is checked before the format.
    EXPECT_EQ(failureOf([] {
                  prepareFeedbackImage(QByteArray(maximumFeedbackSourceBytes + 1, '\0'), true);
              }),
              FeedbackImageFailure::tooLarge);

    // 81 megapixels, but 16-bit samples decode to 8 bytes a pixel: past 400 MB.
    EXPECT_EQ(failureOf([] { prepareFeedbackImage(pngHeaderOnly(9000, 9000, 16), false); }),
              FeedbackImageFailure::tooLarge);

    // Cut anywhere: refused as no image, or what could be read is taken; never a crash, a
    // hang or a read past the end (the sanitised build checks that last).
    QImage picture(300, 200, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30, 128));
    const QByteArray heic = heicOf(picture, heif_orientation_normal);
    ASSERT_FALSE(heic.isEmpty());
    for (const QByteArray& whole : {encoded(picture, "png"), encoded(picture, "jpeg"), heic}) {
        for (int part = 1; part <= 10; ++part) {
            // Takes from 1/11 to 10/11 of the file, so the cut is never the whole of it.
            const QByteArray cut = whole.left(whole.size() * part / 11);
            try {
                const FeedbackImage image = prepareFeedbackImage(cut, false);
                // A partly read picture must still have the full announced size.
                EXPECT_EQ(QSize(image.width, image.height), QSize(300, 200));
            } catch (FeedbackImageFailure failure) {
                EXPECT_EQ(failure, FeedbackImageFailure::notAnImage) << part;
            }
        }
    }

    // A colour profile chunk of 1 MiB that does not inflate is passed over.
    const QByteArray png = encoded(picture, "png");
    // The signature's 8 bytes, then the header chunk: 4 of length, 4 of type, 13 of data and 4 of
    // CRC. The profile goes in right there because PNG wants it ahead of the pixel data.
    const qsizetype afterHeader = 8 + 25;
    QByteArray garbage(1024 * 1024, Qt::Uninitialized);
    // A fixed pattern, so each run tests the same bytes.
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) >> 3);
    // The 12 bytes are the type, the profile name "broken", its closing zero and the compression
    // method; the garbage stands where the compressed profile should be.
    const QByteArray badProfile = png.left(afterHeader) +
                                  pngChunk(QByteArray("iCCPbroken\0\0", 12) + garbage) +
                                  png.mid(afterHeader);
    const FeedbackImage withBadProfile = prepareFeedbackImage(badProfile, false);
    EXPECT_EQ(QSize(withBadProfile.width, withBadProfile.height), QSize(300, 200));
}

// Local files win over image data, and remote addresses are left out. When nothing usable is
// found, a drop yields one unreadable source, while a paste yields an empty list. A drop also
// takes JPEG and HEIC data; a paste passes them by, so with TIFF and JPEG on offer it picks the
// TIFF.
TEST(FeedbackImageTest, DropsAndTheClipboardGiveTheirFilesElseTheirImageData) {
    // Writes the sources as one line of text, so that their kind, content and order are compared
    // together.
    const auto described = [](const std::vector<FeedbackImageSource>& sources) {
        QStringList out;
        for (const FeedbackImageSource& source : sources) {
            if (const auto* file = std::get_if<FeedbackImageFileSource>(&source))
                out << QStringLiteral("file ") + file->path;
            else if (const auto* data = std::get_if<FeedbackImageDataSource>(&source))
                out << QStringLiteral("data ") + QString::fromLatin1(data->bytes);
            else
                out << QStringLiteral("unreadable");
        }
        return out.join(u", ");
    };
    const QUrl remote(QStringLiteral("https://example.org/shot.png"));
    struct Case {
        const char* name;
        QList<QUrl> urls;
        std::vector<const char*> types;
        QString dropped;
        QString pasted;
    };
    const std::vector<Case> cases{
        {"files, remote ones left out",
         {QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")), remote,
          QUrl::fromLocalFile(QStringLiteral("/tmp/b.heic"))},
         {"image/png"},
         QStringLiteral("file /tmp/a.png, file /tmp/b.heic"),
         QStringLiteral("file /tmp/a.png, file /tmp/b.heic")},
        {"a remote address and PNG data",
         {remote},
         {"image/png"},
         QStringLiteral("data image/png"),
         QStringLiteral("data image/png")},
        {"PNG before TIFF",
         {},
         {"image/tiff", "image/png"},
         QStringLiteral("data image/png"),
         QStringLiteral("data image/png")},
        {"JPEG, a drop's only",
         {},
         {"image/tiff", "image/jpeg"},
         QStringLiteral("data image/jpeg"),
         QStringLiteral("data image/tiff")},
        {"HEIC, a drop's only",
         {},
         {"image/heic"},
         QStringLiteral("data image/heic"),
         QStringLiteral("")},
        {"TIFF",
         {},
         {"image/tiff"},
         QStringLiteral("data image/tiff"),
         QStringLiteral("data image/tiff")},
        {"GIF", {}, {"image/gif"}, QStringLiteral("unreadable"), QStringLiteral("")},
        {"a remote address alone", {remote}, {}, QStringLiteral("unreadable"), QStringLiteral("")},
        {"nothing", {}, {}, QStringLiteral("unreadable"), QStringLiteral("")},
    };
    for (const Case& c : cases) {
        QMimeData data;
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        // Each type's bytes name it, so the chosen one shows.
        for (const char* type : c.types)
            data.setData(QString::fromLatin1(type), QByteArray(type));
        EXPECT_EQ(described(droppedFeedbackImageSources(data)), c.dropped) << c.name;
        EXPECT_EQ(described(pastedFeedbackImageSources(data)), c.pasted) << c.name;
    }
}

// The reader stops one byte past the limit. That is enough for the later length check to answer
// tooLarge without loading the whole 60 MB file.
TEST(FeedbackImageTest, FilesAreReadOnlyWhenRegularAndOnlyUpToTheCap) {
    QTemporaryDir folder;
    const QString sparse = folder.filePath(QStringLiteral("sparse.png"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the length without writing data; the block then closes the file before it is read.
        ASSERT_TRUE(file.resize(60 * 1000 * 1000));
    }
    const std::optional<QByteArray> read = readFeedbackImageFile(sparse);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), maximumFeedbackSourceBytes + 1);
    EXPECT_EQ(failureOf([&] { prepareFeedbackImageSource(FeedbackImageFileSource{sparse}); }),
              FeedbackImageFailure::tooLarge);

    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
    // that did not check the file type first would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString empty = folder.filePath(QStringLiteral("empty.png"));
    QFile(empty).open(QIODevice::WriteOnly);
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), folder.path(),
                                folder.filePath(QStringLiteral("missing"))})
        EXPECT_FALSE(readFeedbackImageFile(path)) << path.toStdString();
    // The empty file appears only in this list: it is a regular file, and it is its content that
    // is refused as no image.
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), folder.path(), empty})
        EXPECT_EQ(failureOf([&] { prepareFeedbackImageSource(FeedbackImageFileSource{path}); }),
                  FeedbackImageFailure::notAnImage)
            << path.toStdString();
}

// Each size is tried at all four qualities before the next smaller one. Sizes shrink by a quarter
// and are rounded down: 2000, 1500, 1125, 843, 632.
TEST(FeedbackImageTest, TheLadderTriesFiveSizesAtFourQualitiesThenGivesUp) {
    QImage screenshot(2880, 1800, QImage::Format_RGB32);
    screenshot.fill(Qt::gray);
    std::vector<std::pair<int, int>> calls;
    const FeedbackJpegEncoder tooBig = [&](const QImage& image, int quality) {
        calls.emplace_back(std::max(image.width(), image.height()), quality);
        // Adding as many zeros as the limit allows puts any real JPEG over it, so no attempt can
        // fit.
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
    // 1125 × 1800 / 2880 is 703.125, which gives a height of 703.
    EXPECT_EQ(QSize(image.width, image.height), QSize(1125, 703));
    // Four calls at 2000, four at 1500, then the first one at 1125 is accepted.
    EXPECT_EQ(calls.size(), 9u);
}

} // namespace
} // namespace vistrel
