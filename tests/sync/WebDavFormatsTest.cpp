/*
 * Checks the formats that sync reads from and writes to a WebDAV folder: the XML listing, entity
 * tags, sealed records and the zone marker. Listings are assembled as text by two helpers and
 * parsed against one collection address, giving either a whole list or nothing. Records and
 * markers are produced by the real sealing code, then edited as JSON to see whether they are still
 * accepted. No server is involved.
 */
#include "core/AesGcm.h"
#include "sync/CloudSyncSealing.h"
#include "sync/WebDavClient.h"
#include "sync/WebDavListing.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The hrefs below are judged against this scheme, host, port and folder. No port is given, so
// HTTPS implies 443 and an explicit 8443 is another origin.
const QUrl collection(QStringLiteral("https://dav.example.org/remote/Vistrel/"));

// Values go in unescaped, so a test can pass an entity reference as the href or a whole element as
// the extra part.
QByteArray response(const QByteArray& href, const QByteArray& etag = "\"1\"",
                    const QByteArray& extra = {}) {
    return "<d:response><d:href>" + href + "</d:href>" + extra + "<d:propstat><d:prop><d:getetag>" +
           etag +
           "</d:getetag><d:resourcetype/></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
           "</d:propstat></d:response>";
}

// Puts the collection's own entry first, as a server does when asked for a folder and its members,
// so the parser has to leave it out. The prologue sits before the root element, where XML allows a
// DOCTYPE.
QByteArray multistatus(const QByteArray& responses, const QByteArray& prologue = {}) {
    return "<?xml version=\"1.0\"?>" + prologue + "<d:multistatus xmlns:d=\"DAV:\">" +
           response("/remote/Vistrel/", "\"0\"") + responses + "</d:multistatus>";
}

TEST(WebDavFormatsTest, AListingGivesTheDirectMembersWithTheirStrongTags) {
    // Covers an absolute path, a full URL with an escaped letter (%61 is a), a subfolder, a file
    // inside it, and a member with no tag.
    const QByteArray xml = multistatus(
        response("/remote/Vistrel/settings", "\"abc\"") +
        response("https://dav.example.org/remote/Vistrel/profile.%61bc", "W/\"weak\"") +
        response("/remote/Vistrel/sub/", "\"2\"") + response("/remote/Vistrel/sub/deep", "\"3\"") +
        // Another prefix for the same namespace is the same element.
        "<x:response xmlns:x=\"DAV:\"><x:href>/remote/Vistrel/zone</x:href></x:response>");
    const auto entries = parseWebDavListing(xml, collection);
    ASSERT_TRUE(entries);
    // Six responses go in. The collection itself, sub/ and sub/deep are not direct file members,
    // which leaves three, in document order.
    ASSERT_EQ(entries->size(), 3);
    EXPECT_EQ(entries->at(0).name, QStringLiteral("settings"));
    EXPECT_EQ(entries->at(0).entityTag, QByteArray("\"abc\""));
    EXPECT_EQ(entries->at(1).name, QStringLiteral("profile.abc"));
    // A weak tag does not drop the member; it is listed without a version.
    EXPECT_FALSE(entries->at(1).entityTag);
    EXPECT_EQ(entries->at(2).name, QStringLiteral("zone"));
}

TEST(WebDavFormatsTest, AListingThatCannotBeTrustedIsRefusedAsAWhole) {
    // Some of these could be read leniently and are refused all the same: the dot segments resolve
    // to a valid member, and the 507 listing still names one. A root called multistatus outside
    // the DAV: namespace is a different element.
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"DTD", multistatus(response("/remote/Vistrel/settings"), "<!DOCTYPE d:multistatus>")},
        {"entity bomb",
         multistatus(response("/remote/Vistrel/&a;"),
                     "<!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>")},
        {"foreign host", multistatus(response("https://evil.example/remote/Vistrel/settings"))},
        {"other port", multistatus(response("https://dav.example.org:8443/remote/Vistrel/a"))},
        {"dot segments", multistatus(response("/remote/Vistrel/../Vistrel/settings"))},
        {"outside", multistatus(response("/remote/other/settings"))},
        {"repeated name",
         multistatus(response("/remote/Vistrel/settings") + response("/remote/Vistrel/settings"))},
        {"cut listing",
         multistatus(response("/remote/Vistrel/settings", "\"1\"",
                              "<d:status>HTTP/1.1 507 Insufficient Storage</d:status>"))},
        {"not well-formed", multistatus("<d:response><d:href>/remote/Vistrel/a</d:href>")},
        {"other root", "<?xml version=\"1.0\"?><multistatus/>"},
        {"empty", ""},
    };
    // A refused listing has no value, which is distinct from a valid listing with no members.
    for (const auto& [what, xml] : cases)
        EXPECT_FALSE(parseWebDavListing(xml, collection)) << what;
}

TEST(WebDavFormatsTest, OnlyAStrongQuotedTagOfVisibleAsciiIsAVersion) {
    // The longest accepted tag is 200 bytes, quotes included: 198 letters plus 2. The list below
    // has 199 letters, 201 bytes, and is refused.
    for (const QByteArray& tag : {QByteArray("\"abc-123\""), QByteArray("\"\""),
                                  QByteArray("\"" + QByteArray(198, 'x') + "\"")})
        EXPECT_EQ(strongEntityTag(tag), tag) << tag.constData();
    for (const QByteArray& tag :
         {QByteArray("W/\"abc\""), QByteArray("abc"), QByteArray("\"a\r\nb\""),
          QByteArray("\"a b\""), QByteArray("\"a\"b\""), QByteArray("\"\xc3\xa9\""), QByteArray(),
          QByteArray("\"" + QByteArray(199, 'x') + "\"")})
        EXPECT_FALSE(strongEntityTag(tag)) << tag.constData();
}

TEST(WebDavFormatsTest, ARecordOpensOnlyUnderItsOwnNameZoneAndKey) {
    // Thirty-two bytes is the length of an AES-256 key.
    const QByteArray key(32, '\x07');
    SyncProfile local(QUuid::createUuid(), QStringLiteral("Premier"));
    const CloudRecord first(SyncedProfile(local, Date{1}));
    const CloudRecord second(
        SyncedProfile(SyncProfile(QUuid::createUuid(), QStringLiteral("B")), Date{1}));
    // One sealed record serves all the checks below, each of which gets one thing wrong.
    const QByteArray sealed = *sealRecord(first, key, QStringLiteral("zone-1"));
    EXPECT_FALSE(sealed.contains("Premier"));
    // Opening with everything right must work first, or the refusals that follow would prove
    // nothing.
    EXPECT_EQ(openRecord(sealed, first.recordName(), key, QStringLiteral("zone-1")), first);

    EXPECT_FALSE(openRecord(sealed, second.recordName(), key, QStringLiteral("zone-1")));
    EXPECT_FALSE(openRecord(sealed, first.recordName(), key, QStringLiteral("zone-2")));
    EXPECT_FALSE(
        openRecord(sealed, first.recordName(), QByteArray(32, '\x08'), QStringLiteral("zone-1")));
    // The name inside the envelope changed to match: the authenticated data still differs.
    QJsonObject moved = QJsonDocument::fromJson(sealed).object();
    moved.insert(QStringLiteral("name"), second.recordName());
    EXPECT_FALSE(openRecord(QJsonDocument(moved).toJson(), second.recordName(), key,
                            QStringLiteral("zone-1")));
    // Here name, zone and key are all right and only the type is rewritten, so the type cannot be
    // swapped either.
    QJsonObject retyped = QJsonDocument::fromJson(sealed).object();
    retyped.insert(QStringLiteral("type"), QStringLiteral("Settings"));
    EXPECT_FALSE(openRecord(QJsonDocument(retyped).toJson(), first.recordName(), key,
                            QStringLiteral("zone-1")));
    EXPECT_FALSE(openRecord("not json", first.recordName(), key, QStringLiteral("zone-1")));
}

TEST(WebDavFormatsTest, AMarkerWithIterationsOutOfRangeIsNoMarker) {
    const QByteArray key(32, '\x01');
    const ZoneMarker marker = *ZoneMarker::make(key, QByteArray(16, 's'), 600'000);
    // Decoding needs no key; opensWith() then tells whether a key is the zone's own.
    EXPECT_TRUE(ZoneMarker::decode(marker.encoded())->opensWith(key));
    EXPECT_FALSE(ZoneMarker::decode(marker.encoded())->opensWith(QByteArray(32, '\x02')));
    // One below the lower bound, one above the upper bound, a fraction and a negative number. JSON
    // numbers are doubles, so a fraction can reach the decoder.
    for (double iterations : {99'999.0, 10'000'001.0, 600'000.5, -1.0}) {
        QJsonObject json = QJsonDocument::fromJson(marker.encoded()).object();
        json.insert(QStringLiteral("iterations"), iterations);
        EXPECT_FALSE(ZoneMarker::decode(QJsonDocument(json).toJson())) << iterations;
    }
    // Both bounds belong to the range. Only decoding is checked here, not whether the edited
    // marker still opens.
    for (double iterations : {100'000.0, 10'000'000.0}) {
        QJsonObject json = QJsonDocument::fromJson(marker.encoded()).object();
        json.insert(QStringLiteral("iterations"), iterations);
        EXPECT_TRUE(ZoneMarker::decode(QJsonDocument(json).toJson())) << iterations;
    }
}

} // namespace
} // namespace vistrel
