#pragma once

#include "manual/ManualTransferServing.h"

#include <functional>

namespace vistrel {

class DestinationTransportFactory;
class HeldTemporaryFile;
class LocalFolderCache;
class WorkerPool;

// Resolves destination paths on the local side, in one blocking stretch: each level of a path
// is its existing item (under its own spelling when only another Unicode form of the name
// exists) until the first free name, below which the rest is kept as given. A folder level is
// looked up once for all the paths below it, so a tree of n items costs n lookups, not one
// walk from the root per item.
class LocalTargetResolver {
public:
    explicit LocalTargetResolver(QString root)
        : m_root(std::move(root)) {}

    // The spelling to write `targetPath` at; an existing last level must be of `kind`, every
    // other existing level a folder (`unsupportedEntry` otherwise).
    QString resolve(const QString& targetPath, SnapshotKind kind);

private:
    // The existing folder reached by `piece` below `spelling`, none when the name is free;
    // `wantedFolder` is the path as asked, the key of the memo.
    std::optional<QString> folderStep(const QString& spelling, const QString& piece,
                                      const QString& wantedFolder);

    QString m_root;
    QHash<QString, std::optional<QString>> m_folders;
};

// The only implementation of `ManualTransferServing`. It has no state: its coroutines run on
// the caller's thread and every blocking stretch (walks, digests, copies) is awaited on the
// worker pool, so it needs no executor of its own and two calls interleave only at their
// waits. The pool and the factory are borrowed and must outlive the service.
class ManualTransferService final : public ManualTransferServing {
public:
    ManualTransferService(WorkerPool& pool, const DestinationTransportFactory& transports);

    QCoro::Task<void> createFolder(ManualPaneSide side, QString path, QString localRoot,
                                   SyncProfile profile, QString password,
                                   ProtectionPolicy protection, std::stop_token stop) override;
    QCoro::Task<void> rename(ManualPaneSide side, QString path, QString newName, QString localRoot,
                             SyncProfile profile, QString password, ProtectionPolicy protection,
                             std::stop_token stop) override;
    QCoro::Task<void> transfer(ManualTransferArguments arguments, std::stop_token stop) override;
    QCoro::Task<ManualDeletionPlan> inspectDeletion(ManualPaneSide side, QStringList paths,
                                                    QString sourceRoot, ProtectionPolicy protection,
                                                    ManualRemoteAccess* access,
                                                    ExclusionPolicy exclusions,
                                                    std::stop_token stop) override;
    QCoro::Task<void> deleteItems(ManualDeletionArguments arguments, std::stop_token stop) override;
    QCoro::Task<TransferItemCollection>
    collectTransferItems(ManualPaneSide sourceSide, QString path, QString localRoot,
                         ProtectionPolicy protection, ManualRemoteAccess* access,
                         bool includesInternalItems, bool skipsProtectedItems,
                         ExclusionPolicy exclusions, std::stop_token stop) override;
    QCoro::Task<QString> resolveTargetPath(ManualPaneSide sourceSide, QString targetPath,
                                           SnapshotKind kind, QString localRoot,
                                           ManualRemoteAccess* access, ManualListingCache& cache,
                                           std::stop_token stop) override;

    // The model's transfer entry, inside the body of `withManualAccess`. A download that names
    // a `destinationName` is an export: the item is downloaded into a private folder, then
    // delivered verified into the folder the user picked (`localRoot`) and only then reported
    // `succeeded`. When the export delivered nothing and reported no failure (the item was
    // skipped), it throws `ManualDeploymentError::operationFailed` after the run's events.
    // Every other request goes to `transfer` unchanged. The profile gives the protocol.
    QCoro::Task<void> submitTransfer(ManualRemoteAccess& access, ManualTransferArguments arguments,
                                     SyncProfile profile, std::stop_token stop);

    // The destination entries, run inside the body of `withManualAccess` with the lent access;
    // the exclusions are the profile's destination exclusions.
    QCoro::Task<ManualDeletionPlan>
    inspectRemoteDeletion(ManualRemoteAccess& access, ManualPaneSide side, QStringList paths,
                          QString sourceRoot, ProtectionPolicy protection, SyncProfile profile,
                          std::stop_token stop);
    QCoro::Task<void> deleteRemoteItems(ManualRemoteAccess& access, ManualDeletionPlan plan,
                                        ManualDeletionMode mode, QString sourceRoot,
                                        ProtectionPolicy protection, SyncProfile profile,
                                        AppLanguage language, ManualTransferEventHandler report,
                                        std::stop_token stop);

    // Creates the missing folders of a destination path one level at a time, reusing an
    // existing level whose name differs only in its Unicode form under its own spelling.
    // `madeSure`, a leading part of `path` spelled as the destination spells it, is a folder
    // the caller has just made sure of: the levels below it are the only ones looked at. A
    // level whose folder `listings` holds is looked up there rather than listed, and every
    // folder made is recorded in it.
    static QCoro::Task<void> ensureRemoteDirectories(QString path, ProtectionPolicy protection,
                                                     ManualRemoteAccess& access,
                                                     std::stop_token stop,
                                                     QString madeSure = QString(),
                                                     ManualListingCache* listings = nullptr);

    using FolderLister = std::function<QCoro::Task<std::vector<FileSnapshot>>(QString)>;
    // Examines everything inside a folder to be renamed under its present path and the path it
    // will have; throws at the first entry that may not move.
    static QCoro::Task<void> checkRenameSubtree(FileSnapshot item, QString targetPath,
                                                ProtectionPolicy protection,
                                                ExclusionPolicy exclusions, FolderLister list,
                                                std::stop_token stop);
    static QCoro::Task<void> renameRemoteItem(ManualRemoteAccess& access, QString path,
                                              QString targetPath, ProtectionPolicy protection,
                                              SyncProfile profile, QString newName,
                                              std::stop_token stop);

private:
    QCoro::Task<void> exportItem(ManualTransferArguments arguments, std::stop_token stop);
    // Opens the profile's destination for one body, after the root check of every destination
    // operation.
    QCoro::Task<void> withDestination(SyncProfile profile, QString password,
                                      std::function<QCoro::Task<void>(ManualRemoteAccess&)> body,
                                      std::stop_token stop);
    // Server folder listings by relative path, each as `ManualRemoteAccess::list` gave it.
    using KeptListings = QHash<QString, std::vector<FileSnapshot>>;

    // How an item takes part in a run that keeps several one-file items under way. An item of
    // one file leaves the move of its file in `deferred` (its checks, its folder and the start
    // of its copy's preparation done), for the run to finish while it prepares the next items;
    // any other item awaits `othersEnded` before its files move, so they keep to the run's width.
    struct ItemOverlap {
        std::function<QCoro::Task<void>()> othersEnded;
        std::function<QCoro::Task<void>(std::stop_token)> deferred;
        // The upload's target, recorded in the run's listings as being placed; empty otherwise.
        QString placing;
    };

    // `selectedFolders` keeps, for a download, the listings its selected items were found in.
    // Every event of the item goes to `report`. Without `overlap`, the item is done when this
    // returns.
    QCoro::Task<void> transferItem(const ManualTransferArguments& arguments, QString selected,
                                   const ProtectionPolicy& protection,
                                   QSet<QString>& usedDestinations,
                                   ManualListingCache& listingsOfRun, KeptListings& selectedFolders,
                                   bool& announced, const ManualTransferEventHandler& report,
                                   ItemOverlap* overlap, std::stop_token stop);
    // `collectTransferItems`, the selected item found in `kept` when its folder's listing is
    // there, else listed and kept there (`kept` may be null: nothing kept).
    QCoro::Task<TransferItemCollection>
    collectItems(ManualPaneSide sourceSide, QString path, QString localRoot,
                 ProtectionPolicy protection, ManualRemoteAccess* access,
                 bool includesInternalItems, bool skipsProtectedItems, ExclusionPolicy exclusions,
                 KeptListings* kept, std::stop_token stop);
    // `localFolders` reaches the local side's folders for every file of the item; the file
    // placed is recorded in `listings`.
    QCoro::Task<void> uploadOneFile(FileSnapshot item, QString target,
                                    std::shared_ptr<LocalFolderCache> localFolders,
                                    ManualListingCache* listings, ManualRemoteAccess* access,
                                    std::shared_ptr<ManualRowProgress> progress,
                                    std::stop_token stop);
    // The local file an upload sends and its digest, once it is found as it was collected.
    QCoro::Task<std::pair<QString, QString>>
    examineUploadSource(FileSnapshot item, std::shared_ptr<LocalFolderCache> localFolders,
                        std::stop_token stop);
    // Sends the examined `source`; the file placed is recorded in `listings` when given.
    QCoro::Task<void> sendUpload(FileSnapshot item, QString target, QString source, QString digest,
                                 ManualListingCache* listings, ManualRemoteAccess* access,
                                 std::shared_ptr<ManualRowProgress> progress, std::stop_token stop);
    // `localFolders` reaches the local side's folders for every file of the item.
    QCoro::Task<void> downloadOneFile(FileSnapshot item, QString target,
                                      std::shared_ptr<LocalFolderCache> localFolders,
                                      ManualRemoteAccess* access,
                                      std::shared_ptr<ManualRowProgress> progress,
                                      std::stop_token stop);
    // The download's part after its temporary file is made: the copy, the checks, the rename.
    QCoro::Task<void> receiveDownload(FileSnapshot item, QString target,
                                      std::shared_ptr<HeldTemporaryFile> temporary,
                                      ManualRemoteAccess* access,
                                      std::shared_ptr<ManualRowProgress> progress,
                                      std::stop_token stop);
    // A selected item as its pane shows it now: a local snapshot, or its entry in its parent's
    // destination listing (`changed` when it is gone).
    QCoro::Task<FileSnapshot> selectedItem(ManualPaneSide side, QString path, QString localRoot,
                                           ManualRemoteAccess* access, bool withDigest,
                                           std::stop_token stop, KeptListings* kept = nullptr);
    QCoro::Task<std::vector<FileSnapshot>> listSide(ManualPaneSide side, QString path,
                                                    QString localRoot, ManualRemoteAccess* access,
                                                    bool skipsInternalItems);

    WorkerPool& m_pool;
    const DestinationTransportFactory& m_transports;
};

} // namespace vistrel
