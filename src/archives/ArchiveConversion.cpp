/*
 * Turns saved profiles into a portable archive, and an archive back into new profiles. Both ways
 * copy the shared fields through copyPortableProfileFields and then adjust the rest. The way out
 * drops a combined-transfer choice equal to the settings' one, and the way in fills a missing
 * choice from the archive's settings, so the second step undoes the first.
 */
#include "archives/ArchiveConversion.h"

#include "core/Uuid.h"
#include "model/ProfileFields.h"

#include <algorithm>

namespace vistrel {

ArchiveProfile archiveProfile(const SyncProfile& profile) {
    ArchiveProfile archived;
    copyPortableProfileFields(archived, profile);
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
    // One local profile raises the whole archive to 2; an empty profile list gives 1, since any_of
    // over nothing is false.
    archive.schemaVersion = usesLocal ? 2 : 1;
    archive.createdAt = createdAt;
    for (const SyncProfile& profile : profiles) {
        ArchiveProfile archived = archiveProfile(profile);
        // With the settings' value true, a profile's true is dropped and its false kept; on import
        // value_or(true) restores the first and leaves the second.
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
    // A new profile: a new id, no local folders, bookmarks or host key.
    SyncProfile profile(QUuid::createUuid(), archived.name);
    copyPortableProfileFields(profile, archived);
    profile.combinedTransferEnabled =
        archived.combinedTransferEnabled.value_or(defaultCombinedTransferEnabled);

    std::vector<ProtectionRule> rules;
    for (const ArchiveProtectionRule& archivedRule : archived.protectionRules) {
        ProtectionRule rule = archivedRule.protectionRule();
        // A built-in rule is recognised by its id and must keep it. Another rule gets a fresh id,
        // so importing one archive twice gives no shared custom ids.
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
    return profile;
}

std::vector<SyncProfile> importedProfiles(const ConfigurationArchive& archive) {
    archive.validate();
    std::vector<SyncProfile> profiles;
    // An error thrown here discards the local vector, so the caller gets no partial list.
    for (const ArchiveProfile& archived : archive.profiles)
        profiles.push_back(importedProfile(archived, archive.settings.combinedTransferEnabled));
    return profiles;
}

} // namespace vistrel
