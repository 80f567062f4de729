#pragma once

#include "sync/SyncedPayloads.h"

#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

// Rule lists merged by id: edits on one side win over the untouched other side, a rule
// removed on one side and untouched on the other goes, and a rule edited on both sides takes
// the remote version, enabled when either side had it enabled. Local rules keep their order,
// remote-only ones follow.
std::vector<ArchiveProtectionRule>
mergedRules(const std::optional<std::vector<ArchiveProtectionRule>>& base,
            const std::vector<ArchiveProtectionRule>& local,
            const std::vector<ArchiveProtectionRule>& remote);
std::vector<ExclusionRule> mergedRules(const std::optional<std::vector<ExclusionRule>>& base,
                                       const std::vector<ExclusionRule>& local,
                                       const std::vector<ExclusionRule>& remote);

// Equal once both carry the same id and date (see SyncedProfile::hasSameContent).
bool sameContentUnderAnyID(const SyncedProfile& a, const SyncedProfile& b);

// For each profile of `first` whose id `second` lacks, the first profile of `second` with the
// same content: (id in first, id in second).
std::vector<std::pair<QUuid, QUuid>> matchingProfilePairs(const std::vector<SyncedProfile>& first,
                                                          const std::vector<SyncedProfile>& second);
// The profiles of `first` that `second` has neither by id nor by content.
std::vector<SyncedProfile> unmatchedProfiles(const std::vector<SyncedProfile>& first,
                                             const std::vector<SyncedProfile>& second);

} // namespace vistrel
