#pragma once

#include "core/AppLanguage.h"
#include "manual/ManualListingCache.h"
#include "model/FileSnapshot.h"
#include "model/ManualRemoteAccess.h"
#include "model/ManualRowProgress.h"
#include "model/ManualTransferRecords.h"
#include "model/RemoteProtocol.h"
#include "model/SyncProfile.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionPolicy.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

// What one transfer run is given. The caller has already turned a request's external sources,
// local copies and source-root override into these values.
struct ManualTransferArguments {
    // `local`: an upload; `remote`: a download (also a copy from another local folder, through
    // an access that reads that folder).
    ManualPaneSide from = ManualPaneSide::local;
    QStringList paths;
    // The folder of the other pane that receives the items; empty: its root.
    QString destinationDirectory;
    // Each item keeps its own relative path; `destinationDirectory` is then not used.
    bool preserveRelativePaths = false;
    // The name the single selected item takes.
    std::optional<QString> destinationName;
    // The local folder the items of an upload come from, or those of a download go to.
    QString localRoot;
    // The destination's protections; a download applies none but the program's own items.
    ProtectionPolicy protection{std::nullopt};
    // Lent for the run's duration; never kept.
    ManualRemoteAccess* remoteAccess = nullptr;
    AppLanguage language = AppLanguage::french;
    RemoteProtocol destinationProtocol = RemoteProtocol::local;
    // Files of one selected item in flight at once; below 1 counts as 1.
    int fileConcurrency = 1;
    // Applied while the selected items are expanded at their origin.
    ExclusionPolicy collectionExclusions;
    // Applied to the destination path of every collected item.
    ExclusionPolicy destinationExclusions;
    // Awaited for every event before the run goes on.
    ManualTransferEventHandler report;
};

// What a confirmed deletion is given.
struct ManualDeletionArguments {
    // The plan the user confirmed; a fresh inspection must still equal it.
    ManualDeletionPlan plan;
    ManualDeletionMode mode = ManualDeletionMode::keepProtected;
    // The local source folder.
    QString sourceRoot;
    ProtectionPolicy protection{std::nullopt};
    // Lent for the run's duration on the destination side; unused on the local one.
    ManualRemoteAccess* access = nullptr;
    // The destination's exclusions, for its inspection.
    ExclusionPolicy exclusions;
    AppLanguage language = AppLanguage::french;
    RemoteProtocol protocol = RemoteProtocol::local;
    // Awaited for every event before the deletion goes on.
    ManualTransferEventHandler report;
};

// What a confirmed deletion keeps: the items of the plan that stay (the mandatory and
// excluded ones, the protected ones too unless they are included) and the folders above them,
// which cannot go while something stays inside.
struct ManualDeletionKeeping {
    // The items that stay, counted as kept; NFC.
    QSet<QString> kept;
    // `kept` and every folder above an item of it; NFC.
    QSet<QString> untouched;
    // The protected items of the plan, removed in `includeProtected` without their check; NFC.
    QSet<QString> protectedPaths;

    static ManualDeletionKeeping of(const ManualDeletionPlan& plan, ManualDeletionMode mode);
};

// One selected item of a confirmed deletion: its entries that go, in the plan's order (the
// removals take them from the end, deepest first), and how many of its entries stay.
struct ManualDeletionItem {
    bool isDirectory = false;
    std::vector<FileSnapshot> removable;
    int keptCount = 0;

    static ManualDeletionItem of(const ManualDeletionPlan& plan,
                                 const ManualDeletionKeeping& keeping, const QString& selected);
};

// A selected item expanded into what a transfer copies.
struct TransferItemCollection {
    // The selected item first when it is copied at all, then each copied folder's contents,
    // level by level.
    std::vector<FileSnapshot> items;
    // Left out for an exclusion or a protection (internal items dropped from listings are not
    // counted).
    int skippedCount = 0;
    bool isDirectory = false;
};

// One selected item of a transfer, worked out before anything is read or written: which of its
// collected items go, and where.
struct ManualTransferItemPlan {
    struct Placed {
        FileSnapshot item;
        // Where the item goes, before target resolution.
        QString destination;
        // Where it is really written; the destination until target resolution says otherwise.
        QString target;
    };
    // In the collection's order.
    std::vector<Placed> kept;
    // Left out by the collection, the destination's exclusions or its protections.
    int skipped = 0;

    // Where the selected item goes on the other side. Throws `ManualTransferError`
    // `protectedPath` for one of the program's own items, or a place the protections forbid
    // even to the transport, and `invalidPath` for a place that is not a relative path.
    static QString destinationOf(const ManualTransferArguments& arguments, const QString& selected,
                                 const ProtectionPolicy& protection);
    // The items of `collection` that go under `destination`, each at its place there; one
    // excluded by the destination or protected there is left out and counted.
    static ManualTransferItemPlan of(const TransferItemCollection& collection,
                                     const QString& selected, const QString& destination,
                                     const ExclusionPolicy& destinationExclusions,
                                     const ProtectionPolicy& protection);
};

// The single operations of the two-pane manual deployment, as its model holds them. Every
// operation keeps nothing after it returns; the destination side is reached only through an
// access lent for one body. Failures are `ManualTransferError`, `ManualDeploymentError`, the
// transport's own errors, POSIX errors, or `CancellationError` once `stop` is requested.
class ManualTransferServing {
public:
    virtual ~ManualTransferServing() = default;

    // Creates the folder and any missing level above it; an existing folder is success.
    virtual QCoro::Task<void> createFolder(ManualPaneSide side, QString path, QString localRoot,
                                           SyncProfile profile, QString password,
                                           ProtectionPolicy protection, std::stop_token stop) = 0;
    // Gives the item `newName` (as typed) in its folder.
    virtual QCoro::Task<void> rename(ManualPaneSide side, QString path, QString newName,
                                     QString localRoot, SyncProfile profile, QString password,
                                     ProtectionPolicy protection, std::stop_token stop) = 0;
    // Places the selected items in the other pane and reports each through `report`.
    virtual QCoro::Task<void> transfer(ManualTransferArguments arguments, std::stop_token stop) = 0;
    // Changes nothing; the plan a confirmed deletion must still find. `access` is required on
    // the destination side and unused on the local one.
    virtual QCoro::Task<ManualDeletionPlan>
    inspectDeletion(ManualPaneSide side, QStringList paths, QString sourceRoot,
                    ProtectionPolicy protection, ManualRemoteAccess* access,
                    ExclusionPolicy exclusions, std::stop_token stop) = 0;
    // Inspects again, goes on only while the fresh plan equals `plan`, then removes the
    // deepest items first. Throws `ManualTransferError` `failures` when some selected items
    // failed (each was reported `failed`).
    virtual QCoro::Task<void> deleteItems(ManualDeletionArguments arguments,
                                          std::stop_token stop) = 0;
    virtual QCoro::Task<TransferItemCollection>
    collectTransferItems(ManualPaneSide sourceSide, QString path, QString localRoot,
                         ProtectionPolicy protection, ManualRemoteAccess* access,
                         bool includesInternalItems, bool skipsProtectedItems,
                         ExclusionPolicy exclusions, std::stop_token stop) = 0;
    // The path an item is written to on the side opposite `sourceSide`: existing levels keep
    // the spelling they have there. `cache` must outlive the call.
    virtual QCoro::Task<QString> resolveTargetPath(ManualPaneSide sourceSide, QString targetPath,
                                                   SnapshotKind kind, QString localRoot,
                                                   ManualRemoteAccess* access,
                                                   ManualListingCache& cache,
                                                   std::stop_token stop) = 0;
};

} // namespace vistrel
