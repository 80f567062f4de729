/*
 * Checks both sides of the naming scheme for unfinished uploads: recognising such a name, and
 * building one that fits in 255 bytes of UTF-8. Built names are passed back to the recogniser, so
 * the two functions must change together.
 */
#include "transport/common/TemporaryUploadName.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The last marker in the name decides. "a.vistrel-temp-x" followed by a full marker and UUID
// matches, while a full one followed by ".vistrel-temp-1" does not. Something must stand before
// the marker, and the UUID must end the name: one character more, or 35 instead of 36, is refused.
// Letter case is free in the UUID but not in the marker.
TEST(TemporaryUploadNameTest, RecognisesOnlyTheMarkerFollowedByAWholeUuid) {
    const QString uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    const struct {
        QString name;
        bool expected;
    } cases[] = {
        {QStringLiteral("index.html.vistrel-temp-") + uuid, true},
        {QStringLiteral("index.html.vistrel-temp-") + uuid.toUpper(), true},
        {QStringLiteral(".vistrel-temp-") + uuid, false},
        {QStringLiteral("a.vistrel-temp-") + uuid + u'x', false},
        {QStringLiteral("a.vistrel-temp-") + uuid.left(35), false},
        {QStringLiteral("a.vistrel-temp-x.vistrel-temp-") + uuid, true},
        {QStringLiteral("a.vistrel-temp-") + uuid + QStringLiteral(".vistrel-temp-1"), false},
        {QStringLiteral("a.VISTREL-TEMP-") + uuid, false},
        {QStringLiteral("index.html"), false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(isTemporaryUploadName(entry.name), entry.expected) << entry.name.toStdString();
}

TEST(TemporaryUploadNameTest, LongNamesAreShortenedOnACharacterBoundaryToFit255Bytes) {
    const QUuid id = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    // The marker takes 14 bytes and the UUID 36, which leaves 255 - 50 = 205 bytes for the start
    // of the final name.
    const QString suffix = QStringLiteral(".vistrel-temp-0f8fad5b-d9cb-469f-a165-70867728950e");
    // The limit counts UTF-8 bytes, not QString units. 205 letters "a" are kept whole and 206 lose
    // one.
    const struct {
        QString finalName;
        QString kept;
    } cases[] = {
        {QStringLiteral("index.html"), QStringLiteral("index.html")},
        {QString(205, u'a'), QString(205, u'a')},
        {QString(206, u'a'), QString(205, u'a')},
        {QString(255, u'a'), QString(205, u'a')},
        // Two-byte characters: 102 of them (204 bytes) fit, the 103rd would not.
        {QString(120, u'\u00e9'), QString(102, u'\u00e9')},
        // Three-byte characters after one byte: 1 + 3 × 68 = 205.
        {u'x' + QString(80, u'\u20ac'), u'x' + QString(68, u'\u20ac')},
        // A four-byte character (a surrogate pair) is never split: 51 × 4 = 204.
        {QString::fromUcs4(std::u32string(60, U'\U0001F600').c_str(), 60),
         QString::fromUcs4(std::u32string(51, U'\U0001F600').c_str(), 51)},
    };
    for (const auto& entry : cases) {
        const QString name = temporaryUploadName(entry.finalName, id);
        EXPECT_EQ(name, entry.kept + suffix) << entry.finalName.toStdString();
        // Measured after conversion to UTF-8, because QString::size counts UTF-16 units and would
        // let accented names through.
        EXPECT_LE(name.toUtf8().size(), 255);
        EXPECT_TRUE(isTemporaryUploadName(name));
    }
    // Without an explicit id each call must draw a new one, so two uploads of the same file do not
    // share a temporary name.
    EXPECT_NE(temporaryUploadName(QStringLiteral("a")), temporaryUploadName(QStringLiteral("a")));
}

} // namespace
} // namespace vistrel
