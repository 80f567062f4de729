#pragma once

#include "model/FileSnapshot.h"
#include "model/SyncProfile.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionPolicy.h"

#include <QString>

#include <vector>

// Path arithmetic and policy choices the manual operations share.
namespace vistrel::manualpaths {

// The path without its last "/"-separated piece, empty pieces dropped; "" for a top item.
QString parentOf(const QString& path);
QString childOf(const QString& parent, const QString& name);
QString lastComponentOf(const QString& path);
// The entry's parent equals `folder` under canonical equivalence.
bool liesDirectlyIn(const QString& entry, const QString& folder);
// The first entry canonically equal to `path`.
const FileSnapshot* findEntry(const std::vector<FileSnapshot>& entries, const QString& path);
// The first entry with exactly the same UTF-8 bytes, else the first canonically equal one.
const FileSnapshot* findEntryPreferringExact(const std::vector<FileSnapshot>& entries,
                                             const QString& path);
// `path` without as many user-perceived characters at its front as `prefix` has, so a
// listing that spells the prefix in another Unicode form still gives the right rest.
QString dropLeadingCharacters(const QString& path, const QString& prefix);
// The destination pane's exclusions: none when the profile shows excluded items.
ExclusionPolicy destinationExclusions(const SyncProfile& profile);
// Every area unlocked and no rule: refuses only invalid paths and the program's own items.
ProtectionPolicy unrestrictedProtection();
// An item freed for the session lies inside `folder`.
bool holdsUnlockedItem(const ProtectionPolicy& protection, const QString& folder);

} // namespace vistrel::manualpaths
