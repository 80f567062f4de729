/*
 * Checks both directions between saved profiles and a configuration archive. savedProfile builds a
 * profile whose fields all differ from what an import should yield, makeConfigurationArchive turns
 * such profiles into an archive, and importedProfiles turns that back into profiles. The tests
 * compare the two ends: which schema version is chosen, when a profile's own combined-transfer
 * choice is written, which identities are renewed and which local details are dropped. Dates are
 * passed in fixed, so nothing here depends on the clock.
 */
#include "archives/ArchiveConversion.h"

#include "archives/ArchiveTestSupport.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::thrownCase;

// An empty combined means that the profile makes no choice of its own. The bookmark, the pinned
// fingerprint, the source path and rememberPassword = false are there to be lost: a field left
// empty here could not show that the import clears it.
SyncProfile savedProfile(RemoteProtocol protocol, std::optional<bool> combined) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Boutique"));
    profile.connectionProtocol = protocol;
    profile.host = QStringLiteral("shop.example.org");
    profile.username = QStringLiteral("deploy");
    profile.remoteRoot = QStringLiteral("/srv/shop");
    profile.sourcePath = QStringLiteral("/home/me/shop");
    profile.sourceBookmark = QByteArray("bookmark");
    profile.pinnedHostKeyFingerprint = QStringLiteral("SHA256:abc");
    profile.rememberPassword = false;
    profile.combinedTransferEnabled = combined;
    ProtectionRule custom;
    custom.id = QStringLiteral("custom.one");
    custom.name = QStringLiteral("Envois");
    custom.category = ProtectionCategory::clientData;
    custom.kind = ProtectionRuleKind::directoryName;
    custom.pattern = QStringLiteral("uploads");
    custom.isEnabled = false;
    profile.protectionRules = normalizedProtectionRules({custom});
    profile.exclusionRules = allSuggestedExclusionRules();
    ExclusionRule own{QStringLiteral("custom.mine"), ProtectionRuleKind::fileName,
                      QStringLiteral("notes.txt"), false};
    // The custom rule must stay last and the switched-off preset first, because the import test
    // reaches them through back() and front(). Both are inactive, so the import has something to
    // turn on.
    profile.exclusionRules.push_back(own);
    profile.exclusionRules.front().isEnabled = false;
    return profile;
}

ArchiveSettings settings(bool combined) {
    ArchiveSettings result;
    result.combinedTransferEnabled = combined;
    return result;
}

TEST(ArchiveConversionTest, TheSchemaAndTheCombinedChoiceFollowTheProfiles) {
    const Date now = Date::fromSecondsSince1970(1'740'000'000);
    // The profile's choice equals the archive's setting, so it is left out and version 1 is
    // enough.
    const auto sftp = makeConfigurationArchive({savedProfile(RemoteProtocol::sftp, true)},
                                               settings(true), {}, now);
    EXPECT_EQ(sftp.schemaVersion, 1);
    EXPECT_EQ(sftp.profiles.front().combinedTransferEnabled, std::nullopt);
    EXPECT_EQ(sftp.ruleTemplates, std::nullopt);
    // One local profile raises the whole archive to version 2. The first profile says false
    // against a setting of true, so its choice has to be written.
    const auto local = makeConfigurationArchive(
        {savedProfile(RemoteProtocol::sftp, false), savedProfile(RemoteProtocol::local, {})},
        settings(true), {}, now);
    EXPECT_EQ(local.schemaVersion, 2);
    EXPECT_EQ(local.profiles.front().combinedTransferEnabled, false);

    // A missing choice is filled from the archive's settings on import: nothing plus true gives
    // true, while a written false wins over the same true.
    EXPECT_EQ(importedProfiles(sftp).front().combinedTransferEnabled, true);
    EXPECT_EQ(importedProfiles(local).front().combinedTransferEnabled, false);
}

TEST(ArchiveConversionTest, ImportedProfilesAreNewAndEveryRuleActive) {
    const SyncProfile original = savedProfile(RemoteProtocol::ftp, {});
    const auto archive = makeConfigurationArchive({original}, settings(false), {},
                                                  Date::fromSecondsSince1970(1'740'000'000));
    // The archive is imported twice so that the ids can be compared with the original and also
    // between two imports.
    const SyncProfile first = importedProfiles(archive).front();
    const SyncProfile second = importedProfiles(archive).front();
    EXPECT_NE(first.id, original.id);
    EXPECT_TRUE(first.sourcePath.isEmpty());
    EXPECT_EQ(first.sourceBookmark, std::nullopt);
    EXPECT_EQ(first.pinnedHostKeyFingerprint, std::nullopt);
    EXPECT_TRUE(first.rememberPassword);
    EXPECT_EQ(first.host, original.host);
    EXPECT_EQ(first.remoteRoot, original.remoteRoot);
    ASSERT_EQ(first.protectionRules.size(), original.protectionRules.size());
    for (std::size_t i = 0; i < first.protectionRules.size(); ++i) {
        EXPECT_TRUE(first.protectionRules[i].isEnabled);
        const bool builtIn = isBuiltInProtectionRuleID(original.protectionRules[i].id);
        // The id must match exactly when the rule is built in. A custom rule that kept its id
        // fails here just as a built-in rule that lost it.
        EXPECT_EQ(first.protectionRules[i].id == original.protectionRules[i].id, builtIn);
        EXPECT_EQ(first.protectionRules[i].id == second.protectionRules[i].id, builtIn);
    }
    ASSERT_EQ(first.exclusionRules.size(), original.exclusionRules.size());
    EXPECT_EQ(first.exclusionRules.front().id, original.exclusionRules.front().id)
        << "a preset keeps its id";
    EXPECT_TRUE(first.exclusionRules.back().id.startsWith(QStringLiteral("custom.")));
    EXPECT_NE(first.exclusionRules.back().id, original.exclusionRules.back().id);
    EXPECT_TRUE(std::all_of(first.exclusionRules.begin(), first.exclusionRules.end(),
                            [](const ExclusionRule& rule) { return rule.isEnabled; }));
}

TEST(ArchiveConversionTest, OneInvalidProfileGivesItsErrorAndNoProfile) {
    auto archive = makeConfigurationArchive(
        {savedProfile(RemoteProtocol::sftp, {}), savedProfile(RemoteProtocol::sftp, {})},
        settings(true), {}, Date::fromSecondsSince1970(1'740'000'000));
    // Only the second profile is bad. The first one is valid, yet must not come out either: the
    // exception leaves before the assignment, so result stays empty.
    archive.profiles.back().remoteRoot = QStringLiteral("relative");
    std::vector<SyncProfile> result;
    EXPECT_EQ(thrownCase([&] { result = importedProfiles(archive); }),
              QStringLiteral("invalidProfile"));
    EXPECT_TRUE(result.empty());
}

} // namespace
} // namespace vistrel
