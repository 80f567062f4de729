#pragma once

#include "archives/ConfigurationArchive.h"
#include "model/SyncProfile.h"

#include <vector>

namespace vistrel {

// Between the application's profiles and the portable archive. Pure functions.

// The profile's portable part, its own combined-transfer choice unchanged.
ArchiveProfile archiveProfile(const SyncProfile& profile);

// The archive of the saved configuration; not validated (the writer validates). A profile's
// combined-transfer choice is kept only where it differs from the settings' one, and the
// schema is 2 exactly when a profile uses the local-folder destination.
ConfigurationArchive makeConfigurationArchive(const std::vector<SyncProfile>& profiles,
                                              const ArchiveSettings& settings,
                                              const std::vector<RuleTemplate>& ruleTemplates,
                                              Date createdAt);

// A new profile of this computer: a new id, no local folders, bookmarks or host key, every
// imported rule enabled and each custom rule under a new id. Throws the profile's
// ConfigurationArchiveError or a rule error.
SyncProfile importedProfile(const ArchiveProfile& archived, bool defaultCombinedTransferEnabled);

// The new profiles of a whole archive, in its order, or the first error and none.
std::vector<SyncProfile> importedProfiles(const ConfigurationArchive& archive);

} // namespace vistrel
