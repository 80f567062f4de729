#pragma once

#include "model/FileSnapshot.h"
#include "model/ManifestEntry.h"
#include "model/SyncChange.h"
#include "rules/ProtectedArea.h"
#include "rules/ProtectionPolicy.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <set>
#include <vector>

namespace vistrel {

// For every destination folder stored with decomposed accents: its NFC path → its path exactly
// as the destination spells it.
using ServerFolderSpellings = QHash<QString, QString>;

// Destination containers reported without their contents, by container key (see
// `containerKey`): true when only a symbolic link or another mounted volume can have stopped
// the scan there, false when the scan skipped it for protection.
using UnscannedContainers = QHash<QString, bool>;

// On a destination whose file system takes names differing only in letter case for one item,
// its containers match whatever the letter case; elsewhere (servers, and local targets on
// ext4, XFS, Btrfs…) case tells them apart. `nfcPath` is already in NFC form.
QString containerKey(const QString& nfcPath, bool namesIgnoreCase);

// Where a new local file is uploaded: every parent folder that already exists on the
// destination in decomposed form keeps that spelling, so no second, precomposed folder is
// created beside it; the other components, the file's own name included, are NFC.
QString resolveServerPath(const QString& path, const ServerFolderSpellings& serverFolderSpellings);

// Decides, from both sides of an analysis and the last verified manifest, what to deploy.
// Holds nothing and cannot fail; every map is keyed by the NFC form of its paths.
class SyncPlanner {
public:
    // One change per path found on either side, in code-point order of the NFC paths.
    // `namesIgnoreCase`: the destination's case rule, as its scan recorded it.
    std::vector<SyncChange> plan(const SnapshotsByPath& local, const SnapshotsByPath& remote,
                                 const ManifestEntriesByPath& manifest,
                                 const ProtectionPolicy& policy,
                                 const ServerFolderSpellings& serverFolderSpellings,
                                 bool isLocalTarget, bool namesIgnoreCase) const;

    // The same plan, taking both scans: each map goes as soon as its snapshots lie, in plan
    // order, in a list of their own, with texts made on the calling thread, and the memory the
    // maps and the scanning threads' texts held is given back before the changes are made.
    // At many thousand files the two maps and the plan beside them were the analysis's
    // largest moment. The manifest's entries that shared a scan's texts take the plan's.
    std::vector<SyncChange> planTaking(SnapshotsByPath local, SnapshotsByPath remote,
                                       ManifestEntriesByPath& manifest,
                                       const ProtectionPolicy& policy,
                                       const ServerFolderSpellings& serverFolderSpellings,
                                       bool isLocalTarget, bool namesIgnoreCase) const;

    // The decision for one path. `path` is the NFC key under which `local` and `remote` (at
    // least one of them) were found; the change is spelled as the local side spells it.
    SyncChange planChange(const QString& path, const FileSnapshot* local,
                          const FileSnapshot* remote, const ProtectionPolicy& policy,
                          bool isLocalTarget, bool namesIgnoreCase,
                          const UnscannedContainers& unscannedContainers,
                          const ManifestEntriesByPath& manifest,
                          const ServerFolderSpellings& serverFolderSpellings) const;

    static UnscannedContainers unscannedContainers(const SnapshotsByPath& remote,
                                                   const ProtectionPolicy& policy,
                                                   bool isLocalTarget, bool namesIgnoreCase);

    // In the order of the set; the caller sorts them.
    static QStringList legacyAreaNames(const std::set<ProtectedArea>& areas);
};

} // namespace vistrel
