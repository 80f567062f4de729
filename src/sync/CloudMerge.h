#pragma once

#include "sync/SyncedPayloads.h"

#include <QList>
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

// The profile ids a sync's result speaks of: those it brought back, in its order, then those
// only the run's starting point had (the run deleted them).
QList<QUuid> syncedProfileIDs(const std::vector<SyncedProfile>& incoming,
                              const std::vector<SyncedProfile>& start);

// What one profile becomes when a sync's result lands while the user may have edited it here.
// `base`: the profile the run started from; `live`: what this computer holds now (none once it
// was deleted here, or when it never held it); `target`: what the run brought back (none: the
// run deleted it). Untouched here since the start, the profile takes the run's version; edited
// here, it keeps the edit where the run deleted it, comes back as the run brought it where it
// was deleted here, and is merged three ways where both changed it. None: the profile goes.
std::optional<SyncedProfile> profileAfterSync(const std::optional<SyncedProfile>& base,
                                              const std::optional<SyncedProfile>& live,
                                              const std::optional<SyncedProfile>& target);

} // namespace vistrel
