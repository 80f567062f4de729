// Every field of a profile, through every path a profile travels: the library's codec, an
// archive export and import, and a sync from one computer to another. A field a path forgets
// fails here by name; a field added to SyncProfile stops this file compiling until it has a
// row saying what each path does with it.
#include "model/ProfileFields.h"

#include "archives/ArchiveConversion.h"
#include "archives/ArchiveDocument.h"
#include "archives/ArchiveEncryption.h"
#include "core/AesGcm.h"
#include "core/Uuid.h"
#include "sync/CloudRecord.h"
#include "sync/CloudSyncSealing.h"
#include "sync/SyncedPayloads.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace vistrel {
namespace {

const QUuid fieldsProfileID = *parseUuid(QStringLiteral("0C8E2F4A-61B3-4D5E-9F70-A1B2C3D4E5F6"));

// What a path does with a field: carries it, or leaves it behind for the reason given.
struct Travel {
    const char* leftOutBecause = nullptr;
};
constexpr Travel carried{};
constexpr Travel leftOut(const char* reason) {
    return Travel{reason};
}

// Where the code says what stays on a computer: ArchiveProfile ("nothing tied to this
// computer: ids, local folders, authorizations, host keys, and never a password"),
// importedProfile ("a new id, no local folders, bookmarks or host key, every imported rule
// enabled") and SyncedProfile ("local folders, bookmarks, the pinned host key, the password
// choice and unlocked areas stay here").
constexpr Travel localFolder = leftOut("a local folder of this computer");
constexpr Travel bookmark = leftOut("a bookmark of this computer");
constexpr Travel hostKey = leftOut("the host key pinned on this computer");
constexpr Travel authorization = leftOut("an authorization given on this computer");
constexpr Travel passwordChoice = leftOut("the password choice stays on this computer");
constexpr Travel unlockedAreas = leftOut("areas unlocked on this computer");
constexpr Travel ruleChoices =
    leftOut("choices not kept leave every rule enabled on the receiving side");

struct FieldCase {
    const char* name;
    // Gives the field a value no new profile has.
    void (*fill)(SyncProfile&);
    Travel archive;
    Travel sync;
};

// In SyncProfile's order. Rules stay enabled, since an import enables every rule.
constexpr FieldCase fieldCases[] = {
    {"id", [](SyncProfile& p) { p.id = fieldsProfileID; }, leftOut("an import makes a new id"),
     carried},
    {"name", [](SyncProfile& p) { p.name = QStringLiteral("Boutique · production"); }, carried,
     carried},
    {"connectionProtocol", [](SyncProfile& p) { p.connectionProtocol = RemoteProtocol::ftp; },
     carried, carried},
    {"host", [](SyncProfile& p) { p.host = QStringLiteral("ftp.example.org"); }, carried, carried},
    {"port", [](SyncProfile& p) { p.port = 2121; }, carried, carried},
    {"username", [](SyncProfile& p) { p.username = QStringLiteral("déploiement"); }, carried,
     carried},
    {"remoteRoot", [](SyncProfile& p) { p.remoteRoot = QStringLiteral("/www/boutique"); }, carried,
     carried},
    {"sourcePath", [](SyncProfile& p) { p.sourcePath = QStringLiteral("/home/me/boutique"); },
     localFolder, localFolder},
    {"sourceBookmark", [](SyncProfile& p) { p.sourceBookmark = QByteArrayLiteral("source"); },
     bookmark, bookmark},
    {"sourceAllowsWriting", [](SyncProfile& p) { p.sourceAllowsWriting = true; }, authorization,
     authorization},
    {"pinnedHostKeyFingerprint",
     [](SyncProfile& p) { p.pinnedHostKeyFingerprint = QStringLiteral("SHA256:q1w2e3"); }, hostKey,
     hostKey},
    {"targetPath", [](SyncProfile& p) { p.targetPath = QStringLiteral("/mnt/copie"); }, localFolder,
     localFolder},
    {"targetBookmark", [](SyncProfile& p) { p.targetBookmark = QByteArrayLiteral("target"); },
     bookmark, bookmark},
    {"targetVolume",
     [](SyncProfile& p) {
         p.targetVolume =
             LocalVolumeIdentity{QStringLiteral("3f2a-77c1"), QStringLiteral("ext4"), true};
     },
     localFolder, localFolder},
    {"requireLocalAuthentication", [](SyncProfile& p) { p.requireLocalAuthentication = true; },
     carried, carried},
    {"rememberPassword", [](SyncProfile& p) { p.rememberPassword = false; }, passwordChoice,
     passwordChoice},
    {"persistProtectionChoices", [](SyncProfile& p) { p.persistProtectionChoices = false; },
     ruleChoices, ruleChoices},
    {"persistentUnlockedAreas",
     [](SyncProfile& p) { p.persistentUnlockedAreas = {ProtectedArea::backups}; }, unlockedAreas,
     unlockedAreas},
    {"protectionRules",
     [](SyncProfile& p) {
         p.protectionRules.push_back({QStringLiteral("custom.9A1F"), QStringLiteral("Envois"),
                                      ProtectionCategory::clientData,
                                      ProtectionRuleKind::directoryPath,
                                      QStringLiteral("wp-content/uploads")});
     },
     carried, carried},
    {"autoRemoteConflictPolicy",
     [](SyncProfile& p) { p.autoRemoteConflictPolicy = AutoRemoteConflictPolicy::ask; }, carried,
     carried},
    {"combinedTransferEnabled", [](SyncProfile& p) { p.combinedTransferEnabled = false; }, carried,
     carried},
    {"confirmAutoTransfer", [](SyncProfile& p) { p.confirmAutoTransfer = false; }, carried,
     carried},
    {"confirmManualUpload", [](SyncProfile& p) { p.confirmManualUpload = false; }, carried,
     carried},
    {"confirmManualDownload", [](SyncProfile& p) { p.confirmManualDownload = false; }, carried,
     carried},
    {"exclusionRules",
     [](SyncProfile& p) {
         p.exclusionRules.push_back({QStringLiteral("custom.5B2E"),
                                     ProtectionRuleKind::fileExtension, QStringLiteral("bak")});
     },
     carried, carried},
    {"showsExcludedItems", [](SyncProfile& p) { p.showsExcludedItems = true; }, carried, carried},
    {"showsRemoteExcludedItems", [](SyncProfile& p) { p.showsRemoteExcludedItems = true; }, carried,
     carried},
};

// Every member of SyncProfile, in its order. A member added to SyncProfile stops this from
// compiling ("only 27 names provided for structured binding") until it is named here and has
// a row in fieldCases.
auto members(const SyncProfile& profile) {
    const auto& [id, name, connectionProtocol, host, port, username, remoteRoot, sourcePath,
                 sourceBookmark, sourceAllowsWriting, pinnedHostKeyFingerprint, targetPath,
                 targetBookmark, targetVolume, requireLocalAuthentication, rememberPassword,
                 persistProtectionChoices, persistentUnlockedAreas, protectionRules,
                 autoRemoteConflictPolicy, combinedTransferEnabled, confirmAutoTransfer,
                 confirmManualUpload, confirmManualDownload, exclusionRules, showsExcludedItems,
                 showsRemoteExcludedItems] = profile;
    return std::tie(id, name, connectionProtocol, host, port, username, remoteRoot, sourcePath,
                    sourceBookmark, sourceAllowsWriting, pinnedHostKeyFingerprint, targetPath,
                    targetBookmark, targetVolume, requireLocalAuthentication, rememberPassword,
                    persistProtectionChoices, persistentUnlockedAreas, protectionRules,
                    autoRemoteConflictPolicy, combinedTransferEnabled, confirmAutoTransfer,
                    confirmManualUpload, confirmManualDownload, exclusionRules, showsExcludedItems,
                    showsRemoteExcludedItems);
}

constexpr std::size_t memberCount =
    std::tuple_size_v<decltype(members(std::declval<const SyncProfile&>()))>;
static_assert(memberCount == std::size(fieldCases), "one row of fieldCases per member");

// The names of the members whose values differ, compared member by member (exactly, not
// through SyncProfile's own equality, which could forget a member too).
std::set<std::string> differingFields(const SyncProfile& a, const SyncProfile& b) {
    const auto left = members(a);
    const auto right = members(b);
    std::set<std::string> names;
    [&]<std::size_t... index>(std::index_sequence<index...>) {
        ((std::get<index>(left) == std::get<index>(right)
              ? void()
              : void(names.insert(fieldCases[index].name))),
         ...);
    }
    (std::make_index_sequence<memberCount>{});
    return names;
}

SyncProfile freshProfile() {
    return SyncProfile(QUuid(), QString());
}

SyncProfile filledProfile() {
    SyncProfile profile = freshProfile();
    for (const FieldCase& field : fieldCases)
        field.fill(profile);
    return profile;
}

// Fails for each field the path lost, and for each field it carried although it leaves it
// behind on purpose.
void expectTravelled(const char* path, Travel FieldCase::*column, const SyncProfile& sent,
                     const SyncProfile& received) {
    const std::set<std::string> changed = differingFields(sent, received);
    for (const FieldCase& field : fieldCases) {
        const Travel travel = field.*column;
        const bool arrived = !changed.contains(field.name);
        if (!travel.leftOutBecause && !arrived)
            ADD_FAILURE() << path << " loses the profile's " << field.name;
        if (travel.leftOutBecause && arrived)
            ADD_FAILURE() << path << " carries the profile's " << field.name
                          << ", which it leaves out on purpose (" << travel.leftOutBecause << ")";
    }
}

// An import gives each custom rule an id of its own; everything else about the rules travels.
SyncProfile customRulesRenumbered(SyncProfile profile) {
    int number = 0;
    for (ProtectionRule& rule : profile.protectionRules) {
        if (!isBuiltInProtectionRuleID(rule.id))
            rule.id = QStringLiteral("custom.%1").arg(++number);
    }
    for (ExclusionRule& rule : profile.exclusionRules) {
        if (!suggestionForRuleID(rule.id))
            rule.id = QStringLiteral("custom.%1").arg(++number);
    }
    return profile;
}

TEST(ProfileFieldsTest, EachRowFillsItsOwnFieldWithAValueNoNewProfileHas) {
    for (const FieldCase& field : fieldCases) {
        SyncProfile profile = freshProfile();
        field.fill(profile);
        EXPECT_EQ(differingFields(freshProfile(), profile), std::set<std::string>{field.name});
    }
}

TEST(ProfileFieldsTest, TheLibraryKeepsEveryField) {
    const SyncProfile filled = filledProfile();
    const QByteArray stored = QJsonDocument(filled.toJson()).toJson();
    const SyncProfile read =
        SyncProfile::fromJson(JsonReader::parseObject(stored, QStringLiteral("library")));
    EXPECT_EQ(differingFields(filled, read), std::set<std::string>{});
}

TEST(ProfileFieldsTest, AnEncryptedArchiveCarriesEveryPortableField) {
    const SyncProfile filled = filledProfile();
    const QString password = QStringLiteral("un mot de passe assez long");
    const QByteArray container = archiveEncryption::encrypt(
        encodeArchiveDocument(makeConfigurationArchive({filled}, ArchiveSettings{}, {}, Date{10})),
        password);
    const std::vector<SyncProfile> imported =
        importedProfiles(decodeArchiveDocument(archiveEncryption::decrypt(container, password)));
    ASSERT_EQ(imported.size(), 1U);
    expectTravelled("an archive", &FieldCase::archive, customRulesRenumbered(filled),
                    customRulesRenumbered(imported.front()));
}

TEST(ProfileFieldsTest, ASyncCarriesEveryPortableFieldToTheOtherComputer) {
    const SyncProfile filled = filledProfile();
    const QByteArray key(aesGcmKeyLength, '\x5a');
    const QString zone = QStringLiteral("6a0e1c9d-zone");

    // This computer seals its profile for the server.
    const CloudRecord sent(SyncedProfile(filled, Date{300}));
    const std::optional<QByteArray> stored = sealRecord(sent, key, zone);
    ASSERT_TRUE(stored);

    // The other computer knew the profile as a new one and renamed it since, earlier: the
    // merge goes field by field rather than taking one side whole, and the later name wins.
    SyncProfile elsewhere(filled.id, QStringLiteral("Profil"));
    const SyncedProfile agreed(elsewhere, Date{100});
    elsewhere.name = QStringLiteral("Nommé ailleurs");
    const SyncedProfile edited(elsewhere, Date{200});
    const std::optional<CloudRecord> opened =
        openRecord(*stored, profileRecordName(filled.id), key, zone);
    ASSERT_TRUE(opened && opened->profile());
    const SyncedProfile merged = SyncedProfile::merged(agreed, edited, *opened->profile());
    expectTravelled("a sync", &FieldCase::sync, filled, merged.applied(elsewhere));
}

// The table the codecs and the copies walk names exactly the fields both paths carry, and each
// form writes every one of them under its key: a field the table lacks, or a form that skips
// one, fails here by name.
TEST(ProfileFieldsTest, TheFieldTableNamesWhatBothPathsCarryAndEveryFormWritesIt) {
    std::set<std::string> tableKeys;
    forEachPortableProfileField(
        [&](const ProfileField& field) { EXPECT_TRUE(tableKeys.insert(field.key).second); });
    std::set<std::string> carriedByBoth;
    for (const FieldCase& field : fieldCases) {
        if (!field.archive.leftOutBecause && !field.sync.leftOutBecause)
            carriedByBoth.insert(field.name);
    }
    EXPECT_EQ(tableKeys, carriedByBoth);

    const SyncProfile filled = filledProfile();
    const QJsonObject archived =
        QJsonDocument::fromJson(encodeArchiveDocument(makeConfigurationArchive(
                                    {filled}, ArchiveSettings{}, {}, Date{10})))
            .object()
            .value(QStringLiteral("profiles"))
            .toArray()
            .first()
            .toObject();
    const struct {
        const char* form;
        QJsonObject object;
    } forms[] = {
        {"the library", filled.toJson()},
        {"an archive", archived},
        {"a sync payload", SyncedProfile(filled, Date{300}).toJson()},
    };
    for (const auto& form : forms) {
        for (const std::string& key : tableKeys) {
            EXPECT_TRUE(form.object.contains(QString::fromStdString(key)))
                << form.form << " leaves out " << key;
        }
    }
}

} // namespace
} // namespace vistrel
