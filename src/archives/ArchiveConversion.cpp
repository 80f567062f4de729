#include "archives/ArchiveConversion.h"

#include "core/Uuid.h"

#include <algorithm>

namespace vistrel {

ArchiveProfile archiveProfile(const SyncProfile& profile) {
    ArchiveProfile archived;
    archived.name = profile.name;
    archived.connectionProtocol = profile.connectionProtocol;
    archived.host = profile.host;
    archived.port = profile.port;
    archived.username = profile.username;
    archived.remoteRoot = profile.remoteRoot;
    archived.requireLocalAuthentication = profile.requireLocalAuthentication;
    for (const ProtectionRule& rule : profile.protectionRules)
        archived.protectionRules.push_back(ArchiveProtectionRule::fromProtectionRule(rule));
    archived.autoRemoteConflictPolicy = profile.autoRemoteConflictPolicy;
    archived.confirmManualUpload = profile.confirmManualUpload;
    archived.confirmManualDownload = profile.confirmManualDownload;
    archived.exclusionRules = profile.exclusionRules;
    archived.showsExcludedItems = profile.showsExcludedItems;
    archived.combinedTransferEnabled = profile.combinedTransferEnabled;
    archived.confirmAutoTransfer = profile.confirmAutoTransfer;
    archived.showsRemoteExcludedItems = profile.showsRemoteExcludedItems;
    return archived;
}

ConfigurationArchive makeConfigurationArchive(const std::vector<SyncProfile>& profiles,
                                              const ArchiveSettings& settings,
                                              const std::vector<RuleTemplate>& ruleTemplates,
                                              Date createdAt) {
    ConfigurationArchive archive;
    const bool usesLocal =
        std::any_of(profiles.begin(), profiles.end(), [](const SyncProfile& profile) {
            return profile.connectionProtocol == RemoteProtocol::local;
        });
    archive.schemaVersion = usesLocal ? 2 : 1;
    archive.createdAt = createdAt;
    for (const SyncProfile& profile : profiles) {
        ArchiveProfile archived = archiveProfile(profile);
        if (archived.combinedTransferEnabled == settings.combinedTransferEnabled)
            archived.combinedTransferEnabled.reset();
        archive.profiles.push_back(std::move(archived));
    }
    archive.settings = settings;
    if (!ruleTemplates.empty())
        archive.ruleTemplates = ruleTemplates;
    return archive;
}

SyncProfile importedProfile(const ArchiveProfile& archived, bool defaultCombinedTransferEnabled) {
    archived.validate();
    SyncProfile profile(QUuid::createUuid(), archived.name);
    profile.connectionProtocol = archived.connectionProtocol;
    profile.host = archived.host;
    profile.port = archived.port;
    profile.username = archived.username;
    profile.remoteRoot = archived.remoteRoot;
    profile.sourcePath.clear();
    profile.sourceBookmark.reset();
    profile.pinnedHostKeyFingerprint.reset();
    profile.requireLocalAuthentication = archived.requireLocalAuthentication;
    profile.rememberPassword = true;
    profile.persistProtectionChoices = true;
    profile.persistentUnlockedAreas.clear();
    profile.autoRemoteConflictPolicy = archived.autoRemoteConflictPolicy;
    profile.confirmManualUpload = archived.confirmManualUpload;
    profile.confirmManualDownload = archived.confirmManualDownload;
    profile.confirmAutoTransfer = archived.confirmAutoTransfer;
    profile.combinedTransferEnabled =
        archived.combinedTransferEnabled.value_or(defaultCombinedTransferEnabled);

    std::vector<ProtectionRule> rules;
    for (const ArchiveProtectionRule& archivedRule : archived.protectionRules) {
        ProtectionRule rule = archivedRule.protectionRule();
        if (!isBuiltInProtectionRuleID(rule.id))
            rule.id = newUuidText();
        rule.isEnabled = true;
        rule.legacyArea.reset();
        rules.push_back(std::move(rule));
    }
    profile.protectionRules = normalizedProtectionRules(rules);

    std::vector<ExclusionRule> exclusions;
    for (ExclusionRule rule : archived.exclusionRules) {
        if (!suggestionForRuleID(rule.id))
            rule.id = QStringLiteral("custom.") + newUuidText();
        rule.isEnabled = true;
        exclusions.push_back(std::move(rule));
    }
    profile.exclusionRules = normalizedExclusionRules(exclusions);
    profile.showsExcludedItems = archived.showsExcludedItems;
    profile.showsRemoteExcludedItems = archived.showsRemoteExcludedItems;
    return profile;
}

std::vector<SyncProfile> importedProfiles(const ConfigurationArchive& archive) {
    archive.validate();
    std::vector<SyncProfile> profiles;
    for (const ArchiveProfile& archived : archive.profiles)
        profiles.push_back(importedProfile(archived, archive.settings.combinedTransferEnabled));
    return profiles;
}

} // namespace vistrel
