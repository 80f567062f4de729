/*
 * Checks how CloudSyncState and BadgeProgress are written to JSON and read back. Filled fixtures
 * go through compact text and must compare equal afterwards, while other tests look at the written
 * keys or decode hand-written documents. Reading is lenient about what is missing and strict about
 * what is present: an absent or null top-level key takes its default and an unknown one is
 * ignored, but a value of the wrong form throws JsonDecodingError for the whole document. The
 * payload constants are shared, so a change to one reaches the round trips, the field checks and
 * the damage cases together.
 */
#include "core/Uuid.h"
#include "model/BadgeProgress.h"
#include "sync/CloudSync.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vistrel {
namespace {

// Fixed IDs, so that expected JSON can be spelled out. They are in upper case without braces, the
// form the codecs write. The optional is dereferenced at start-up, so the literal has to stay a
// valid UUID.
const QUuid profileA = *parseUuid(QStringLiteral("6F1C3A52-8B0E-4D7A-9C21-0A4E5B6C7D8E"));
const QUuid profileB = *parseUuid(QStringLiteral("0B9D8C7E-6A5F-4E3D-8C2B-1A0F9E8D7C6B"));

// Round trips go through the text, as the stored value does.
template <class T>
T throughText(const T& value) {
    // The compact text makes numbers and strings pass through a real write and parse; handing the
    // QJsonObject straight back would not show a loss there.
    const QByteArray json = QJsonDocument(value.toJson()).toJson(QJsonDocument::Compact);
    return T::fromJson(JsonReader::parseObject(json, QStringLiteral("stored")));
}

// T appears in the return type alone, so callers name it, as in decode<BadgeProgress>. Errors of
// the parser and of the codec both come out of this one call.
template <class T>
T decode(const QByteArray& json) {
    return T::fromJson(JsonReader::parseObject(json, QStringLiteral("stored")));
}

QJsonObject objectOf(const QByteArray& json) {
    // Text that does not parse gives an empty object here, not an error. A typing slip in a
    // payload therefore shows up later, when a required key is found missing.
    return QJsonDocument::fromJson(json).object();
}

// Reads a payload with the production decoder, so expected values in the tests are built by the
// same code as the nested ones. What this shows is that the nesting works; the payload's own
// fields are compared through toJson elsewhere.
SyncedProfile profileOf(const QJsonObject& json) {
    return SyncedProfile::fromJson(JsonReader(json));
}
SyncedSettings settingsOf(const QJsonObject& json) {
    return SyncedSettings::fromJson(JsonReader(json));
}

// A profile payload as another computer uploads it.
const QByteArray profilePayload = R"({
    "id": "6F1C3A52-8B0E-4D7A-9C21-0A4E5B6C7D8E", "name": "Café du port",
    "connectionProtocol": "sftp", "host": "example.org", "port": 2222,
    "username": "deploy", "remoteRoot": "/var/www", "requireLocalAuthentication": false,
    "persistProtectionChoices": true,
    "protectionRules": [{"id": "custom.1", "name": "Config", "category": "security",
                         "kind": "fileName", "pattern": "config.php", "isEnabled": true}],
    "autoRemoteConflictPolicy": "ask", "confirmManualUpload": true,
    "confirmManualDownload": false,
    "exclusionRules": [{"id": "x1", "kind": "directoryName", "pattern": "node_modules",
                        "isEnabled": true}],
    "showsExcludedItems": false, "confirmAutoTransfer": true,
    "showsRemoteExcludedItems": false, "excludesRemoteItems": true,
    "modifiedAt": 787654321.25})";

// The profile's counterpart for the shared settings, with one rule template whose two rule lists
// are empty. Its times mix a whole number and a fraction, and both forms must be readable.
const QByteArray settingsPayload = R"({
    "languageRawValue": "french", "appearanceRawValue": "system",
    "textSizeRawValue": "standard", "notificationsEnabled": true,
    "manualTransferSettings": {"parallelTransfers": 4},
    "ruleTemplates": [{"id": "0B9D8C7E-6A5F-4E3D-8C2B-1A0F9E8D7C6B", "name": "WordPress",
                       "protectionRules": [], "exclusionRules": [], "modifiedAt": 700000000}],
    "modifiedAt": 787654000.5})";

// Gives the fields non-default values, so a field that the codec forgets to write or read makes
// the round trip unequal. Both optional bases and times are present here; the default state covers
// their absence.
CloudSyncState fullSyncState() {
    CloudSyncState state;
    state.isEnabled = true;
    state.profileBases.insert(profileA, profileOf(objectOf(profilePayload)));
    state.settingsBase = settingsOf(objectOf(settingsPayload));
    // The fractions used for dates, such as .125, .5 and .75, are exact in binary, so comparing
    // with plain equality is sound after the trip through text. The UUID in this key is in lower
    // case and is part of an ordinary string key, unlike the keys of profileBases, which are
    // parsed as UUIDs.
    state.localModifiedAt.insert(QStringLiteral("profile.6f1c3a52-8b0e-4d7a-9c21-0a4e5b6c7d8e"),
                                 Date{787654400.125});
    // A negative number is a time before the reference date and has to survive like any other.
    state.localModifiedAt.insert(QStringLiteral("settings"), Date{-3.5});
    state.lastSuccessAt = Date{787650000.75};
    // The two sets overlap on purpose in profileB and differ in profileA, so mixing up their keys
    // in the codec would be noticed.
    state.profilesToFinish = {profileA, profileB};
    state.profilesToReview = {profileB};
    state.restoredAt = Date{787000000};
    // A nested object with contents of its own, which the codec has to hand back unchanged; the
    // write test compares it whole.
    state.transportPosition =
        QJsonObject{{QStringLiteral("position"), 12},
                    {QStringLiteral("known"), QJsonObject{{QStringLiteral("settings"), 3}}}};
    return state;
}

// Fills the progress in the same spirit as fullSyncState. The counters all differ from one
// another, so two swapped keys cannot cancel out in the field values.
BadgeProgress fullBadgeProgress() {
    BadgeProgress progress;
    progress.unlocked.insert(QStringLiteral("premier-deploiement"), Date{700000000.5});
    progress.unlocked.insert(QStringLiteral("ancien-badge"), Date{600000000});
    // Far above the 32-bit limit of about 2.1 billion, so a codec that narrowed the counter to int
    // would fail. It is still well below 2^53, up to which a double holds whole numbers exactly.
    progress.successfulDeployments = 4'000'000'000'000;
    progress.consecutiveSuccesses = 3;
    progress.encryptedDeployments = 2;
    progress.firstDeploymentAt = Date{699999999.875};
    progress.hasManualTransfer = true;
    progress.hasCustomProtection = true;
    progress.hasAppliedRules = true;
    progress.deployedProfiles = {profileA, profileB};
    progress.localDeployments = 7;
    progress.quickLaunches = 11;
    progress.hasReviewedPlan = true;
    progress.hasHandledConflict = true;
    progress.hasSafetyNet = true;
    return progress;
}

// The default state matters as much as the full one: its absent optionals must come back absent,
// and its empty sets and maps empty.
TEST(CloudSyncStateCodecTest, RoundTripsEveryFieldAndTheDefaultState) {
    EXPECT_EQ(throughText(fullSyncState()), fullSyncState());
    EXPECT_EQ(throughText(CloudSyncState{}), CloudSyncState{});
}

TEST(CloudSyncStateCodecTest, WritesDatesAsReferenceSecondsAndLeavesOutAbsentOptionals) {
    const QJsonObject json = fullSyncState().toJson();
    // Dates are bare numbers of seconds, fraction kept, and not ISO text. The damage cases below
    // refuse the ISO form when reading.
    EXPECT_EQ(json.value(QStringLiteral("lastSuccessAt")), QJsonValue(787650000.75));
    EXPECT_EQ(json.value(QStringLiteral("restoredAt")), QJsonValue(787000000.0));
    EXPECT_EQ(
        json.value(QStringLiteral("localModifiedAt")).toObject().value(QStringLiteral("settings")),
        QJsonValue(-3.5));
    // The key is the UUID in upper case without braces. Comparing the whole base with its payload
    // also shows that writing adds nothing: an optional key that was not in the payload does not
    // appear with a default.
    EXPECT_EQ(json.value(QStringLiteral("profileBases"))
                  .toObject()
                  .value(QStringLiteral("6F1C3A52-8B0E-4D7A-9C21-0A4E5B6C7D8E")),
              QJsonValue(objectOf(profilePayload)));
    EXPECT_EQ(json.value(QStringLiteral("transportPosition")),
              QJsonValue(*fullSyncState().transportPosition));
    // The set with a single member is the one compared as an array, because a QSet has no fixed
    // order and two members could be written either way round.
    EXPECT_EQ(json.value(QStringLiteral("profilesToReview")),
              QJsonValue(QJsonArray{QStringLiteral("0B9D8C7E-6A5F-4E3D-8C2B-1A0F9E8D7C6B")}));

    // Five keys are written even for the default state, while settingsBase, lastSuccessAt,
    // restoredAt and transportPosition are left out when they hold nothing. They are not written
    // as null.
    const QJsonObject empty = CloudSyncState{}.toJson();
    const QStringList keys = empty.keys();
    // Compared as sets so that the order of the keys plays no part; a key too many fails as well
    // as one too few.
    EXPECT_EQ(QSet<QString>(keys.cbegin(), keys.cend()),
              (QSet<QString>{QStringLiteral("isEnabled"), QStringLiteral("profileBases"),
                             QStringLiteral("localModifiedAt"), QStringLiteral("profilesToFinish"),
                             QStringLiteral("profilesToReview")}));
    EXPECT_EQ(empty.value(QStringLiteral("isEnabled")), QJsonValue(false));
}

TEST(CloudSyncStateCodecTest, DecodesAStoredDocumentFieldByField) {
    // The payloads are spliced into the text between raw string pieces. UUIDs are in lower case
    // here and must match the upper-case constants, so reading ignores case although writing does
    // not vary it. The unknown "futureKey" must be skipped, which lets a document with additional
    // keys still be read.
    const QByteArray json = R"({
        "isEnabled": true,
        "profileBases": {"6f1c3a52-8b0e-4d7a-9c21-0a4e5b6c7d8e": )" +
                            profilePayload + R"(},
        "settingsBase": )" + settingsPayload +
                            R"(,
        "localModifiedAt": {"settings": 787654400.5},
        "lastSuccessAt": 787650000,
        "profilesToFinish": ["0b9d8c7e-6a5f-4e3d-8c2b-1a0f9e8d7c6b"],
        "profilesToReview": [],
        "futureKey": {"anything": [1, 2]}})";
    const auto state = decode<CloudSyncState>(json);
    EXPECT_TRUE(state.isEnabled);
    // The size is checked first, since value() below returns a default profile for a missing key
    // and would blur the cause of a failure.
    ASSERT_EQ(state.profileBases.size(), 1);
    EXPECT_EQ(state.profileBases.value(profileA), profileOf(objectOf(profilePayload)));
    EXPECT_EQ(state.settingsBase, settingsOf(objectOf(settingsPayload)));
    EXPECT_EQ(state.localModifiedAt,
              (QHash<QString, Date>{{QStringLiteral("settings"), Date{787654400.5}}}));
    EXPECT_EQ(state.lastSuccessAt, Date{787650000});
    EXPECT_EQ(state.profilesToFinish, QSet<QUuid>{profileB});
    EXPECT_TRUE(state.profilesToReview.isEmpty());
    // The document has no such key, which must read as no time at all and not as the reference
    // date, 0 seconds.
    EXPECT_EQ(state.restoredAt, std::nullopt);
}

// Every key may be missing (or null) and takes the default state's field.
TEST(CloudSyncStateCodecTest, MissingKeysTakeTheDefaults) {
    EXPECT_EQ(decode<CloudSyncState>("{}"), CloudSyncState{});
    // Null is tried on both sorts of key: for a set it gives the empty set, for an optional it
    // gives nullopt. The valid isEnabled beside them must still be taken.
    const auto state = decode<CloudSyncState>(
        R"({"isEnabled": true, "profilesToReview": null, "lastSuccessAt": null})");
    CloudSyncState expected;
    expected.isEnabled = true;
    EXPECT_EQ(state, expected);
}

// A payload missing an optional key is still a readable base.
TEST(CloudSyncStateCodecTest, KeepsAProfileBaseWithoutItsOptionalKeys) {
    QJsonObject payload = objectOf(profilePayload);
    for (const char* key : {"combinedTransferEnabled", "confirmAutoTransfer",
                            "showsRemoteExcludedItems", "excludesRemoteItems"})
        payload.remove(QLatin1String(key));
    // Takes the optional template list out of the settings, as the loop above does with the
    // profile's optional keys.
    QJsonObject settings = objectOf(settingsPayload);
    settings.remove(QStringLiteral("ruleTemplates"));
    const QJsonObject stored{
        {QStringLiteral("profileBases"), QJsonObject{{uuidText(profileA), payload}}},
        {QStringLiteral("settingsBase"), settings}};
    const auto state = CloudSyncState::fromJson(JsonReader(stored));
    // The base is compared in written form, so a default filled in while reading would appear as
    // an extra key and fail. A missing choice thus stays distinct from one stored as false.
    EXPECT_EQ(state.profileBases.value(profileA).toJson(), payload);
    // Absent and empty are different states: a settings payload without the key gives nullopt,
    // while an empty array would be a list with no templates.
    EXPECT_EQ(state.settingsBase->ruleTemplates, std::nullopt);
}

// A damaged document fails as a whole; the application then starts from the default state.
TEST(CloudSyncStateCodecTest, RefusesAnyValueOfTheWrongForm) {
    // Copies the readable payload, applies one damage and wraps the result as the base of
    // profileA. Since the undamaged payload decodes in the tests above, the damage is what makes
    // the case throw.
    const auto withBase = [](const std::function<void(QJsonObject&)>& damage) {
        QJsonObject payload = objectOf(profilePayload);
        damage(payload);
        return QJsonObject{
            {QStringLiteral("profileBases"), QJsonObject{{uuidText(profileA), payload}}}};
    };
    // Does the same for the settings, which sit directly under their key and not in a map by UUID.
    const auto withSettings = [](const std::function<void(QJsonObject&)>& damage) {
        QJsonObject payload = objectOf(settingsPayload);
        damage(payload);
        return QJsonObject{{QStringLiteral("settingsBase"), payload}};
    };
    // Returns the damage as a function instead of applying it, so that a case reads as one
    // expression. The key is kept as a pointer, which is fine for the string literals passed here.
    const auto remove = [](const char* key) {
        return [key](QJsonObject& o) { o.remove(QLatin1String(key)); };
    };
    // The value is captured by copy, since the returned function runs after this call has ended.
    // Inserting under a key that exists replaces its value.
    const auto set = [](const char* key, QJsonValue value) {
        return [key, value](QJsonObject& o) { o.insert(QLatin1String(key), value); };
    };
    // Each case breaks one thing, at the top level, inside a map or set, or deep in a base.
    // Nothing is converted: "true" is not a Boolean, true is not a date, 22.5 is not a port. A
    // UUID in braces is refused too, although QUuid itself can read that form. Unknown enumeration
    // names such as "webdav" fail instead of falling back to a default.
    const std::vector<std::pair<std::string, QJsonObject>> cases{
        {"isEnabled as text", {{QStringLiteral("isEnabled"), QStringLiteral("true")}}},
        {"date as ISO text",
         {{QStringLiteral("lastSuccessAt"), QStringLiteral("2026-01-01T00:00:00Z")}}},
        {"restoredAt as Boolean", {{QStringLiteral("restoredAt"), true}}},
        {"pending time as text",
         {{QStringLiteral("localModifiedAt"),
           QJsonObject{{QStringLiteral("settings"), QStringLiteral("soon")}}}}},
        {"pending times as array", {{QStringLiteral("localModifiedAt"), QJsonArray{}}}},
        {"set of numbers", {{QStringLiteral("profilesToFinish"), QJsonArray{1}}}},
        {"set with a braced UUID",
         {{QStringLiteral("profilesToReview"),
           QJsonArray{QStringLiteral("{6F1C3A52-8B0E-4D7A-9C21-0A4E5B6C7D8E}")}}}},
        {"bases as array", {{QStringLiteral("profileBases"), QJsonArray{}}}},
        {"base key not a UUID",
         {{QStringLiteral("profileBases"),
           QJsonObject{{QStringLiteral("profile-1"), objectOf(profilePayload)}}}}},
        {"base without modifiedAt", withBase(remove("modifiedAt"))},
        {"base without name", withBase(remove("name"))},
        {"base with unknown protocol",
         withBase(set("connectionProtocol", QStringLiteral("webdav")))},
        {"base with unknown conflict policy",
         withBase(set("autoRemoteConflictPolicy", QStringLiteral("never")))},
        {"base with fractional port", withBase(set("port", 22.5))},
        {"base with text flag", withBase(set("confirmAutoTransfer", QStringLiteral("yes")))},
        {"base with damaged rule", withBase(set("exclusionRules", QJsonArray{QJsonObject{}}))},
        {"base with ISO date", withBase(set("modifiedAt", QStringLiteral("2026-01-01T00:00:00Z")))},
        {"settings without modifiedAt", withSettings(remove("modifiedAt"))},
        {"settings without manual settings", withSettings(remove("manualTransferSettings"))},
        {"settings with damaged template",
         withSettings(set("ruleTemplates",
                          QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("x")}}}))},
        {"settings as text", {{QStringLiteral("settingsBase"), QStringLiteral("{}")}}},
        {"transport position as text",
         {{QStringLiteral("transportPosition"), QStringLiteral("12")}}},
        {"transport position as array", {{QStringLiteral("transportPosition"), QJsonArray{12}}}},
    };
    // One damaged entry must refuse the entire state, so no partly read result can reach the
    // caller.
    for (const auto& [name, json] : cases)
        EXPECT_THROW(CloudSyncState::fromJson(JsonReader(json)), JsonDecodingError) << name;
    // Text that is no JSON and JSON that is no object raise the same exception type as a bad
    // field, so a caller needs a single handler.
    EXPECT_THROW(decode<CloudSyncState>("not json"), JsonDecodingError);
    EXPECT_THROW(decode<CloudSyncState>("[]"), JsonDecodingError);
}

TEST(BadgeProgressCodecTest, RoundTripsEveryFieldAndTheEmptyProgress) {
    // The fixture is built afresh on both sides, so equality has to come from the field values.
    EXPECT_EQ(throughText(fullBadgeProgress()), fullBadgeProgress());
    EXPECT_EQ(throughText(BadgeProgress{}), BadgeProgress{});
}

TEST(BadgeProgressCodecTest, WritesEveryKeyButAnAbsentFirstDeployment) {
    const QJsonObject empty = BadgeProgress{}.toJson();
    // The thirteen keys are the fields other than firstDeploymentAt, and the filled progress below
    // has fourteen. A new stored field changes both numbers.
    EXPECT_EQ(empty.size(), 13);
    EXPECT_FALSE(empty.contains(QStringLiteral("firstDeploymentAt")));
    // Empty containers, zeros and false are written out in full; absence is kept for the one
    // optional date.
    EXPECT_EQ(empty.value(QStringLiteral("unlocked")), QJsonValue(QJsonObject{}));
    EXPECT_EQ(empty.value(QStringLiteral("deployedProfiles")), QJsonValue(QJsonArray{}));
    EXPECT_EQ(empty.value(QStringLiteral("quickLaunches")), QJsonValue(0));
    EXPECT_EQ(empty.value(QStringLiteral("hasSafetyNet")), QJsonValue(false));

    const QJsonObject full = fullBadgeProgress().toJson();
    EXPECT_EQ(full.size(), 14);
    EXPECT_EQ(full.value(QStringLiteral("firstDeploymentAt")), QJsonValue(699999999.875));
    // Read with toInteger, which returns 64 bits. toInt would give its default for a number of
    // this size.
    EXPECT_EQ(full.value(QStringLiteral("successfulDeployments")).toInteger(), 4'000'000'000'000);
    EXPECT_EQ(
        full.value(QStringLiteral("unlocked")).toObject().value(QStringLiteral("ancien-badge")),
        QJsonValue(600000000.0));
    // The two profiles come from a set in no fixed order, so the size and a membership test stand
    // in for comparing arrays.
    const QJsonArray profiles = full.value(QStringLiteral("deployedProfiles")).toArray();
    EXPECT_EQ(profiles.size(), 2);
    EXPECT_TRUE(profiles.contains(QStringLiteral("6F1C3A52-8B0E-4D7A-9C21-0A4E5B6C7D8E")));
}

TEST(BadgeProgressCodecTest, DecodesAStoredDocumentFieldByField) {
    // The same UUID is listed twice, once in each case, and must collapse into one profile.
    // "badge-disparu" must be kept with its time like the other slug, and "someLaterField" must be
    // ignored.
    const auto progress = decode<BadgeProgress>(R"({
        "unlocked": {"ultime": 790000000.5, "badge-disparu": 1},
        "successfulDeployments": 120, "consecutiveSuccesses": 0, "encryptedDeployments": 51,
        "firstDeploymentAt": 700000000, "hasManualTransfer": true, "hasCustomProtection": false,
        "hasAppliedRules": true,
        "deployedProfiles": ["6f1c3a52-8b0e-4d7a-9c21-0a4e5b6c7d8e",
                             "6F1C3A52-8B0E-4D7A-9C21-0A4E5B6C7D8E"],
        "localDeployments": 100, "quickLaunches": 9, "hasReviewedPlan": false,
        "hasHandledConflict": true, "hasSafetyNet": true, "someLaterField": 3})");
    EXPECT_EQ(progress.unlocked,
              (QHash<QString, Date>{{QStringLiteral("ultime"), Date{790000000.5}},
                                    {QStringLiteral("badge-disparu"), Date{1}}}));
    EXPECT_EQ(progress.successfulDeployments, 120);
    EXPECT_EQ(progress.consecutiveSuccesses, 0);
    EXPECT_EQ(progress.encryptedDeployments, 51);
    EXPECT_EQ(progress.firstDeploymentAt, Date{700000000});
    EXPECT_TRUE(progress.hasManualTransfer);
    EXPECT_FALSE(progress.hasCustomProtection);
    EXPECT_TRUE(progress.hasAppliedRules);
    // Two entries in the document, one in the set, because the UUIDs are compared as values and
    // not as text.
    EXPECT_EQ(progress.deployedProfiles, QSet<QUuid>{profileA});
    EXPECT_EQ(progress.localDeployments, 100);
    EXPECT_EQ(progress.quickLaunches, 9);
    EXPECT_FALSE(progress.hasReviewedPlan);
    EXPECT_TRUE(progress.hasHandledConflict);
    EXPECT_TRUE(progress.hasSafetyNet);
}

TEST(BadgeProgressCodecTest, MissingKeysTakeTheEmptyProgress) {
    EXPECT_EQ(decode<BadgeProgress>("{}"), BadgeProgress{});
    // A null date counts as missing, and the two keys that are given must still be read beside it.
    const auto progress = decode<BadgeProgress>(R"({"successfulDeployments": 5,
        "firstDeploymentAt": null, "hasSafetyNet": true})");
    BadgeProgress expected;
    expected.successfulDeployments = 5;
    expected.hasSafetyNet = true;
    EXPECT_EQ(progress, expected);
}

// A damaged stored progress counts as absent, so nothing of it may survive decoding.
TEST(BadgeProgressCodecTest, RefusesAnyValueOfTheWrongType) {
    // As with the sync state, no type is converted: "3" is not a counter, 2.5 is not one either,
    // and 1 is not a flag. Null is forgiven for a top-level key but not inside the map: an unlock
    // date of null is refused, since an entry there has to have its time.
    const std::vector<std::pair<std::string, QByteArray>> cases{
        {"counter as text", R"({"successfulDeployments": "3"})"},
        {"fractional counter", R"({"quickLaunches": 2.5})"},
        {"flag as number", R"({"hasSafetyNet": 1})"},
        {"date as ISO text", R"({"firstDeploymentAt": "2026-01-01T00:00:00Z"})"},
        {"unlock date as text", R"({"unlocked": {"ultime": "hier"}})"},
        {"unlock date null", R"({"unlocked": {"ultime": null}})"},
        {"unlocked as array", R"({"unlocked": ["ultime"]})"},
        {"profile not a UUID", R"({"deployedProfiles": ["profile-1"]})"},
        {"profiles as object", R"({"deployedProfiles": {}})"},
        {"not an object", "[1]"},
        {"not JSON", "badge"},
    };
    // The cases hold raw text and go through decode, so syntax errors and type errors can share
    // one table.
    for (const auto& [name, json] : cases)
        EXPECT_THROW(decode<BadgeProgress>(json), JsonDecodingError) << name;
}

// The map may hold slugs that are not in the catalogue, and they stay there; the count is where
// they are left out.
TEST(BadgeProgressCodecTest, UnlockedCountCountsOnlyCatalogueSlugs) {
    BadgeProgress progress;
    EXPECT_EQ(progress.unlockedCount(), 0);
    progress.unlocked.insert(QStringLiteral("ultime"), Date{1});
    progress.unlocked.insert(QStringLiteral("badge-inconnu"), Date{2});
    // Slugs are matched with their case: "Ultime" is a third entry in the map but not a catalogue
    // slug, so three entries count as 1.
    progress.unlocked.insert(QStringLiteral("Ultime"), Date{3});
    EXPECT_EQ(progress.unlockedCount(), 1);

    // Adds the slug of each value from 0 up to and including keysToTheCastle. Inserting a slug
    // that is already present replaces its date and does not add an entry, so nothing is counted
    // twice.
    for (int i = 0; i <= static_cast<int>(Badge::keysToTheCastle); ++i)
        progress.unlocked.insert(rawValue(static_cast<Badge>(i)), Date{4});
    // The two unknown slugs are still in the map and still add nothing. A badge added to the
    // catalogue may change this number, and one placed after keysToTheCastle needs a new loop
    // bound as well.
    EXPECT_EQ(progress.unlockedCount(), 19);
}

} // namespace
} // namespace vistrel
