/*
 * Takes profiles and settings to their cloud form and back, and checks what survives, what stays
 * on the computer and what is refused. A SyncProfile becomes a dated SyncedProfile, is written as
 * JSON, read again, and then compared, validated or applied over a local profile or over none.
 * Settings go through CloudRecord in both directions, so the record wrapper is covered too. The
 * profile tests build on one fixture profile and alter copies of it, so none depends on another
 * having run.
 */
#include "sync/SyncedPayloads.h"

#include "archives/ConfigurationArchiveError.h"
#include "core/Uuid.h"
#include "sync/CloudRecord.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QUuid payloadsProfileID = *parseUuid(QStringLiteral("6F1C3A52-8B0E-4C1D-9A77-2E5B9D3F4A10"));

// Fills the fields bound to this computer (paths, bookmarks, pinned fingerprint) beside the
// portable ones. The tests that look for leaked or cleared fields need them filled: an empty field
// would pass unnoticed.
SyncProfile localProfile() {
    SyncProfile profile(payloadsProfileID, QStringLiteral("Site vitrine"));
    profile.host = QStringLiteral("Example.org");
    profile.port = 2222;
    profile.username = QStringLiteral("deploy");
    profile.remoteRoot = QStringLiteral("/var/www");
    profile.sourcePath = QStringLiteral("/home/me/site");
    profile.sourceBookmark = QByteArrayLiteral("source");
    profile.targetPath = QStringLiteral("/mnt/target");
    profile.targetBookmark = QByteArrayLiteral("target");
    profile.pinnedHostKeyFingerprint = QStringLiteral("SHA256:abc");
    profile.rememberPassword = false;
    profile.showsRemoteExcludedItems = true;
    // Needs a new profile to start with at least one protection rule, since front() on an empty
    // list is undefined.
    profile.protectionRules.front().legacyArea = ProtectedArea::secretKey;
    return profile;
}

// Goes through the encoded bytes instead of using toJson() directly, so the tests see what a
// reader on another computer would parse.
QJsonObject payloadJson(const SyncedProfile& payload) {
    return QJsonDocument::fromJson(encodedPayload(payload.toJson())).object();
}

SyncedProfile decoded(const QJsonObject& json) {
    return SyncedProfile::fromJson(JsonReader(json));
}

TEST(SyncedPayloadsTest, APayloadCarriesThePortableFieldsAndBothRemoteItemsKeys) {
    const SyncedProfile payload(localProfile(), Date{12.5});
    const QJsonObject json = payloadJson(payload);
    EXPECT_EQ(json.value(QStringLiteral("id")).toString(), uuidText(payloadsProfileID));
    EXPECT_EQ(json.value(QStringLiteral("showsRemoteExcludedItems")), QJsonValue(true));
    EXPECT_EQ(json.value(QStringLiteral("excludesRemoteItems")), QJsonValue(false));
    // The fixture leaves this optional unset. It must be absent and not written as null, because
    // contains() is true for a null value.
    EXPECT_FALSE(json.contains(QStringLiteral("combinedTransferEnabled")));
    // Searches the serialised text and not the top-level keys, so legacyArea nested inside a
    // protection rule would be found as well.
    for (const char* local :
         {"sourcePath", "sourceBookmark", "targetPath", "targetBookmark",
          "pinnedHostKeyFingerprint", "rememberPassword", "persistentUnlockedAreas", "legacyArea"})
        EXPECT_FALSE(QJsonDocument(json).toJson().contains(local)) << local;
    EXPECT_EQ(decoded(json), payload);
    EXPECT_EQ(CloudRecord(payload).recordName(),
              QStringLiteral("profile.6f1c3a52-8b0e-4c1d-9a77-2e5b9d3f4a10"));
}

TEST(SyncedPayloadsTest, DatesRoundTripBitForBit) {
    // Covers a large negative value, zero, a fraction with no finite binary form, many significant
    // digits, a tiny negative number and a whole number just below 2^53, where doubles begin to
    // skip integers.
    for (double seconds : {distantPast.secondsSinceReferenceDate, 0.0, 1.0 / 3.0,
                           787'654'321.123456789, -1e-300, 9.0071992547409e15}) {
        SyncedSettings settings;
        settings.modifiedAt = Date{seconds};
        const auto record = CloudRecord::fromPayload(QStringLiteral("Settings"),
                                                     CloudRecord(settings).payloadJson());
        ASSERT_TRUE(record);
        // Compares bits because == is too lenient here: it takes -0.0 and 0.0 as equal.
        EXPECT_EQ(std::bit_cast<quint64>(record->settings()->modifiedAt.secondsSinceReferenceDate),
                  std::bit_cast<quint64>(seconds));
    }
    EXPECT_EQ(distantPast.secondsSinceReferenceDate, -63114076800.0);
}

TEST(SyncedPayloadsTest, RequiredKeysFailTheWholePayloadAndOptionalOnesMayBeMissing) {
    // Starts from a payload that decodes, so the one key removed in each pass is the only possible
    // cause of the exception.
    const QJsonObject full = payloadJson(SyncedProfile(localProfile(), Date{1}));
    for (const char* key : {"id", "name", "connectionProtocol", "port", "modifiedAt",
                            "protectionRules", "exclusionRules", "showsExcludedItems"}) {
        QJsonObject json = full;
        json.remove(QString::fromLatin1(key));
        EXPECT_THROW(decoded(json), JsonDecodingError) << key;
    }
    QJsonObject unknownProtocol = full;
    // A protocol name the decoder does not know fails the whole payload; no default protocol is
    // put in its place.
    unknownProtocol.insert(QStringLiteral("connectionProtocol"), QStringLiteral("webdav"));
    EXPECT_THROW(decoded(unknownProtocol), JsonDecodingError);

    QJsonObject older = full;
    for (const char* key :
         {"combinedTransferEnabled", "confirmAutoTransfer", "showsRemoteExcludedItems"})
        older.remove(QString::fromLatin1(key));
    older.insert(QStringLiteral("excludesRemoteItems"), false);
    // A key the decoder has never heard of must be ignored, or a payload with additional fields
    // could not be read.
    older.insert(QStringLiteral("laterKey"), 3);
    const SyncedProfile payload = decoded(older);
    EXPECT_EQ(payload.build72ExcludesRemoteItems, false);
    // The field is an optional, so this checks that it holds no value at all, not that it holds
    // false.
    EXPECT_FALSE(payload.showsRemoteExcludedItems);

    // The local choices are all false, so a missing key that was filled with true, or read from
    // excludesRemoteItems, would show in the applied profile.
    SyncProfile here = localProfile();
    here.combinedTransferEnabled = false;
    here.confirmAutoTransfer = false;
    here.showsRemoteExcludedItems = false;
    const SyncProfile applied = payload.applied(here);
    EXPECT_EQ(applied.combinedTransferEnabled, false);
    EXPECT_FALSE(applied.confirmAutoTransfer);
    EXPECT_FALSE(applied.showsRemoteExcludedItems); // the old key has no effect

    // Validation reads a missing confirmation as true, which an invalid one would not hide.
    SyncedProfile invalid = payload;
    // Port 0 is the only change from a payload that validates, as the last check confirms.
    invalid.port = 0;
    EXPECT_THROW(invalid.validate(), ConfigurationArchiveError);
    EXPECT_NO_THROW(payload.validate());
}

TEST(SyncedPayloadsTest, ApplyingKeepsOrClearsTheLocalTargetByDestination) {
    // The pinned fingerprint, target path and target bookmark belong to one server account. They
    // stay while protocol, host, port and user still name the same destination and are dropped
    // together otherwise.
    const SyncProfile here = localProfile();
    struct Case {
        const char* what;
        std::function<void(SyncedProfile&)> change;
        bool keepsTarget;
    };
    // Host names compare without regard to case, so "EXAMPLE.ORG" still matches "Example.org",
    // while user names do not: "Deploy" is another user than "deploy". A new remote root stays on
    // the same server and keeps the target.
    const std::vector<Case> cases{
        {"host in another case", [](SyncedProfile& p) { p.host = QStringLiteral("EXAMPLE.ORG"); },
         true},
        {"remote root", [](SyncedProfile& p) { p.remoteRoot = QStringLiteral("/srv"); }, true},
        {"port", [](SyncedProfile& p) { p.port = 22; }, false},
        {"user", [](SyncedProfile& p) { p.username = QStringLiteral("Deploy"); }, false},
        {"protocol", [](SyncedProfile& p) { p.connectionProtocol = RemoteProtocol::ftp; }, false},
    };
    for (const Case& c : cases) {
        // The payload is made from the local profile itself, so the case's change is the only
        // difference between them.
        SyncedProfile incoming(here, Date{5});
        c.change(incoming);
        const SyncProfile applied = incoming.applied(here);
        EXPECT_EQ(applied.pinnedHostKeyFingerprint.has_value(), c.keepsTarget) << c.what;
        EXPECT_EQ(applied.targetBookmark.has_value(), c.keepsTarget) << c.what;
        EXPECT_EQ(applied.targetPath.isEmpty(), !c.keepsTarget) << c.what;
        // The source side and the password choice come from the local profile whatever happens to
        // the destination.
        EXPECT_EQ(applied.sourcePath, here.sourcePath) << c.what;
        EXPECT_FALSE(applied.rememberPassword) << c.what;
    }
}

TEST(SyncedPayloadsTest, ANewProfileAndUnkeptChoicesComeOutAsTheInitialiserMakesThem) {
    SyncedProfile incoming(localProfile(), Date{5});
    // With this off, the enabled states in the payload are not to be taken over, which the
    // disabled custom rule below puts to the test.
    incoming.persistProtectionChoices = false;
    ArchiveProtectionRule custom;
    custom.id = QStringLiteral("custom.journal");
    custom.name = QStringLiteral("Journal");
    custom.pattern = QStringLiteral("debug.log");
    custom.isEnabled = false;
    incoming.protectionRules.push_back(custom);
    // Passing nullopt means there is no local profile with this ID, so nothing can supply the
    // computer-bound fields.
    const SyncProfile created = incoming.applied(std::nullopt);
    const SyncProfile defaults(payloadsProfileID, incoming.name);
    EXPECT_TRUE(created.sourcePath.isEmpty());
    EXPECT_FALSE(created.sourceBookmark || created.targetBookmark ||
                 created.pinnedHostKeyFingerprint);
    EXPECT_EQ(created.rememberPassword, defaults.rememberPassword);
    EXPECT_TRUE(created.persistProtectionChoices);
    for (const ProtectionRule& rule : created.protectionRules)
        EXPECT_TRUE(rule.isEnabled) << rule.id.toStdString();
}

TEST(SyncedPayloadsTest, ContentIgnoresTheDateAndTheCompatibilityKey) {
    const SyncedProfile base(localProfile(), Date{1});
    SyncedProfile later = base;
    later.modifiedAt = Date{2};
    // Resets the compatibility key as well as changing the date: hasSameContent ignores both,
    // while plain equality still sees them.
    later.build72ExcludesRemoteItems.reset();
    EXPECT_TRUE(base.hasSameContent(later));
    EXPECT_NE(base, later);

    // An absent choice counts as false, so a payload lacking the key does not differ from one that
    // spells out the false.
    SyncedProfile absent = base, falseValue = base, trueValue = base;
    absent.showsRemoteExcludedItems.reset();
    falseValue.showsRemoteExcludedItems = false;
    trueValue.showsRemoteExcludedItems = true;
    EXPECT_TRUE(absent.hasSameContent(falseValue));
    EXPECT_FALSE(absent.hasSameContent(trueValue));

    SyncedProfile decomposed = base;
    // An e followed by a combining accent is five code units against four for the composed form. A
    // plain string comparison would report a change where the reader sees the same name.
    decomposed.name = QStringLiteral("Cafe\u0301");
    SyncedProfile composed = base;
    composed.name = QStringLiteral("Caf\u00e9");
    EXPECT_TRUE(decomposed.hasSameContent(composed));
}

TEST(SyncedPayloadsTest, TemplatesTravelUpTo400000BytesOfJson) {
    // One template whose name is padded until the list's compact JSON has the wanted size.
    const auto templatesOfSize = [](qsizetype size) {
        // The one-letter name gives the size of everything around it. If that JSON takes 150
        // bytes, a wanted 400,000 needs 399,851 letters: 149 bytes of frame plus the name. This
        // works because x takes one byte and needs no escape.
        RuleTemplate ruleTemplate =
            RuleTemplate::make(QUuid::createUuid(), QStringLiteral("x"), {}, {}, Date{0});
        const qsizetype base = compactRuleTemplatesJson({ruleTemplate}).size();
        ruleTemplate.name = QString(size - base + 1, u'x');
        const std::vector<RuleTemplate> list{ruleTemplate};
        EXPECT_EQ(compactRuleTemplatesJson(list).size(), size);
        return list;
    };
    // The limit is inclusive: 400,000 bytes still travel, and one more gives no value.
    EXPECT_TRUE(syncableRuleTemplates(templatesOfSize(400'000)));
    EXPECT_FALSE(syncableRuleTemplates(templatesOfSize(400'001)));

    SyncedSettings settings;
    settings.ruleTemplates = syncableRuleTemplates(templatesOfSize(400'000));
    const auto record =
        CloudRecord::fromPayload(QStringLiteral("Settings"), CloudRecord(settings).payloadJson());
    ASSERT_TRUE(record);
    EXPECT_EQ(*record->settings(), settings);
    EXPECT_EQ(CloudRecord(settings).recordName(), QStringLiteral("settings"));
}

} // namespace
} // namespace vistrel
