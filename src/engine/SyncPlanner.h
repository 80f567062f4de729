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

// What the destination itself brings to a plan, as its scan recorded it.
struct PlanDestination {
    // A local target: its scan enters every folder it may change, so a folder or link left
    // unentered is a link or a mount, and its files are copied rather than published.
    bool isLocalTarget = false;
    // Names differing only in letter case name one item there.
    bool namesIgnoreCase = false;
};

// Everything one plan is made from; the planner keeps none of it.
struct PlanInputs {
    const SnapshotsByPath& local;
    const SnapshotsByPath& remote;
    const ManifestEntriesByPath& manifest;
    const ProtectionPolicy& policy;
    const ServerFolderSpellings& serverFolderSpellings;
    PlanDestination destination;
};

// What `SyncPlanner::planTaking` is made from: the same as `PlanInputs`, but both scans are
// handed over, and the manifest's entries that shared a scan's texts take the plan's.
struct PlanTakingInputs {
    SnapshotsByPath local;
    SnapshotsByPath remote;
    ManifestEntriesByPath& manifest;
    const ProtectionPolicy& policy;
    const ServerFolderSpellings& serverFolderSpellings;
    PlanDestination destination;
};

// What every path's decision reads besides the path's own two sides.
struct PlanChangeContext {
    const ProtectionPolicy& policy;
    PlanDestination destination;
    const UnscannedContainers& unscannedContainers;
    const ManifestEntriesByPath& manifest;
    const ServerFolderSpellings& serverFolderSpellings;
};

// Decides, from both sides of an analysis and the last verified manifest, what to deploy.
// Holds nothing and cannot fail; every map is keyed by the NFC form of its paths.
class SyncPlanner {
public:
    // One change per path found on either side, in code-point order of the NFC paths.
    std::vector<SyncChange> plan(const PlanInputs& inputs) const;

    // The same plan, taking both scans: each map goes as soon as its snapshots lie, in plan
    // order, in a list of their own, with texts made on the calling thread, and the memory the
    // maps and the scanning threads' texts held is given back before the changes are made.
    // At many thousand files the two maps and the plan beside them were the analysis's
    // largest moment.
    std::vector<SyncChange> planTaking(PlanTakingInputs inputs) const;

    // The decision for one path. `path` is the NFC key under which `local` and `remote` (at
    // least one of them) were found; the change is spelled as the local side spells it.
    SyncChange planChange(const QString& path, const FileSnapshot* local,
                          const FileSnapshot* remote, const PlanChangeContext& context) const;

    static UnscannedContainers unscannedContainers(const SnapshotsByPath& remote,
                                                   const ProtectionPolicy& policy,
                                                   PlanDestination destination);

    // In the order of the set; the caller sorts them.
    static QStringList legacyAreaNames(const std::set<ProtectedArea>& areas);
};

} // namespace vistrel
