/*
 * Scans the destination in two phases over one pool: a walk that lists the folders one by one and
 * fills `results`, then SHA-256 digests of the paths that `remotePathsToVerify` picks from those
 * results. The walk must end first, since the choice needs the whole inventory and each digest is
 * limited by the size the walk recorded. Both phases work on one `ScanState`, which also carries
 * the stop, the filters, the recorders and the handlers. A digest is written back into the
 * snapshot it belongs to, and the results are handed out once the pool is finished with.
 */
#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/OperationQueue.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "model/RemoteMutationGuard.h"
#include "model/VerificationReporting.h"
#include "transport/common/RemoteNameError.h"
#include "transport/common/TemporaryUploadName.h"
#include "transport/ftp/FTPConnectionPool.h"
#include "transport/ftp/FTPRemoteCommands.h"
#include "transport/ftp/FTPService.h"

namespace vistrel {

namespace {

// At most this many listings and digests at once: what servers allow one client.
constexpr int scanConnections = 3;

// What the walk and the verification of one scan share; touched on the scan's thread only.
struct ScanState {
    SyncProfile profile;
    ProtectionPolicy protection;
    ExclusionPolicy exclusion;
    // Either recorder may be null, in which case the walk records nothing for it.
    std::shared_ptr<ExcludedItemsRecorder> excludedItems;
    std::shared_ptr<RemoteFindingsRecorder> findings;
    ScanStatusHandler status;
    AnalysisEventHandler progress;
    std::stop_token stop;
    // Keyed by the path in NFC, while each snapshot keeps the path as the server spells it, since
    // that spelling is what later requests have to send.
    SnapshotsByPath results;
};

// Waits for the handler to finish, so a slow one holds back the step that reports; an empty
// handler is skipped.
QCoro::Task<void> report(const ScanState& scan, AnalysisEvent event) {
    if (scan.progress) {
        auto reporting = scan.progress(std::move(event));
        co_await reporting;
    }
}

QCoro::Task<void> show(const ScanState& scan, LocalizableText text) {
    if (scan.status) {
        auto showing = scan.status(std::move(text));
        co_await showing;
    }
}

// Meant for files and links only: a directory would come out as a regular file, so the caller
// deals with folders first.
SnapshotKind kindOf(FTPEntryKind kind) {
    return kind == FTPEntryKind::symbolicLink ? SnapshotKind::symbolicLink
                                              : SnapshotKind::regularFile;
}

// Depth first, one listing at a time; the connection goes back before the entries are looked
// at, so the walk never holds more than one.
QCoro::Task<void> walkDirectory(ScanState& scan, FTPConnectionPool& pool, QString remoteFolder,
                                QString relativeFolder) {
    // The root has an empty relative path, so errors there name the remote folder instead.
    const QString label = relativeFolder.isEmpty() ? remoteFolder : relativeFolder;
    const std::stop_token stop = scan.stop;
    std::function<QCoro::Task<std::vector<FTPEntry>>(FTPConnection&)> list =
        [remoteFolder, label, stop](FTPConnection& connection) {
            return ftpCommands::listEntries(connection, remoteFolder, label, stop);
        };
    auto listing = withPooledConnection(pool, stop, std::move(list));
    const std::vector<FTPEntry> entries = co_await listing;

    // The listing's reader has refused every name that could leave its folder; a backslash
    // stops the scan too, since a server on another system may read it as a separator.
    for (const FTPEntry& entry : entries) {
        // Going through entries may send no request for a long while, so the stop is checked here
        // as well.
        throwIfStopRequested(stop);
        const QString& name = entry.name;
        if (name.contains(u'\\'))
            throw RemoteNameError::refused(label, shownEntryName(name), EntryRefusal::backslash);
        // Paths carry no leading slash: `b.txt` in the root stays `b.txt`, and in folder `a` it
        // becomes `a/b.txt`.
        const QString path =
            relativeFolder.isEmpty() ? name : QString(relativeFolder + u'/' + name);
        // Comes before the two skips below, so an interrupted upload is reported even when its
        // path is internal or excluded.
        if (entry.kind == FTPEntryKind::file && scan.findings && isTemporaryUploadName(name))
            scan.findings->recordInterrupted({path, false, entry.size, entry.modifiedAt});
        if (isInternalItem(path))
            continue;
        const bool isFolder = entry.kind == FTPEntryKind::directory;
        // An excluded folder is not entered either, so only the folder itself is recorded and
        // nothing below it is seen.
        if (scan.exclusion.excludes(path)) {
            if (scan.excludedItems)
                scan.excludedItems->record(path, isFolder);
            continue;
        }
        // Tests the entry's own name, not the whole path: a folder whose é is stored as e plus a
        // combining accent is recorded once, and a plain `b.txt` inside it is not.
        if (entry.kind != FTPEntryKind::symbolicLink && scan.findings && unicode::nfc(name) != name)
            scan.findings->recordDecomposed({path, isFolder, entry.size, entry.modifiedAt});

        // A folder that protection closes to changes is not entered; it falls through and is kept
        // as a single entry.
        if (isFolder && scan.protection.allowsTransportChange(path)) {
            auto walking = walkDirectory(scan, pool, scan.profile.remotePath(path), path);
            co_await walking;
            continue;
        }
        // Files, links and protected folders get here. A folder that was walked has no snapshot of
        // its own, so an empty one leaves no trace in the results.
        const FileSnapshot snapshot = isFolder ? FileSnapshot{path, 0, entry.modifiedAt,
                                                              std::nullopt, SnapshotKind::directory}
                                               : FileSnapshot{path, entry.size, entry.modifiedAt,
                                                              std::nullopt, kindOf(entry.kind)};
        scan.results.insert(unicode::nfc(path), snapshot);
        co_await report(scan, AnalysisEvent::remoteInventory(scan.results.size(), path));
    }
}

// Digests 3 at a time; each result is folded in whole (count, snapshot, status, event)
// before the next one, in the order the digests end.
QCoro::Task<void> verify(ScanState& scan, FTPConnectionPool& pool, QStringList paths) {
    // `scan` and `pool` are captured by reference, which holds because this coroutine awaits the
    // whole run and its caller keeps both until then.
    const qint64 total = paths.size();
    auto completed = std::make_shared<qint64>(0);
    OperationQueue folding;
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> digest =
        [&scan, &pool, paths, total, completed,
         folding](std::size_t index, std::stop_token stop) -> QCoro::Task<void> {
        const QString& path = paths[qsizetype(index)];
        const QString key = unicode::nfc(path);
        // A path without a snapshot is left out before any connection is taken, and it does not
        // add to the count.
        if (!scan.results.contains(key))
            co_return;
        const QString remote = scan.profile.remotePath(path);
        // The size dates from the walk: a file listed at 500 bytes that now sends 800 fails its
        // digest instead of giving a hash of other content.
        const FTPReadLimit limit = ftpCommands::listedSizeLimit(scan.results[key].size, path);
        std::function<QCoro::Task<QString>(FTPConnection&)> hash =
            [remote, stop, limit](FTPConnection& connection) {
                return connection.hash(remote, {}, stop, limit);
            };
        auto hashing = withPooledConnection(pool, stop, std::move(hash));
        const QString sha256 = co_await hashing;

        // The connection is already back in the pool here, so waiting for a turn does not hold up
        // another digest. The turn stays in a local through both reports; without it, a digest
        // ending during one of those awaits could report 2 of 5 before 1 of 5 was done.
        auto waiting = folding.turn();
        const OperationQueue::Turn turn = co_await waiting;
        const qint64 count = ++*completed;
        scan.results[key].sha256 = sha256;
        co_await show(scan, verificationStatus(count, total, path));
        co_await report(scan, AnalysisEvent::verification(count, total, path));
    };
    auto running =
        forEachBounded(scanConnections, std::size_t(paths.size()), std::move(digest), scan.stop);
    co_await running;
}

} // namespace

QCoro::Task<SnapshotsByPath> FTPService::scanDestination(ScanRequest request) {
    const std::stop_token stop = request.stop;
    throwIfStopRequested(stop);
    // Shared between this coroutine and the body, because the results are still needed after the
    // body has run.
    auto scan = std::make_shared<ScanState>(ScanState{request.profile,
                                                      request.protection,
                                                      request.exclusion,
                                                      std::move(request.excludedItems),
                                                      std::move(request.findings),
                                                      std::move(request.status),
                                                      std::move(request.progress),
                                                      stop,
                                                      {}});
    // Shown before the password is awaited, so the status is already up while that takes place.
    co_await show(*scan, LocalizableText{Fr::text("Lecture du dossier distant…"), {}});
    auto reading = passwordOf(request.credentials);
    const QString password = co_await reading;
    auto pool = makePool(request.profile, password, scanConnections);
    std::function<QCoro::Task<bool>(FTPConnectionPool&)> body =
        [scan, localSnapshots = std::move(request.localSnapshots),
         manifest = std::move(request.manifest)](FTPConnectionPool& pool) -> QCoro::Task<bool> {
        auto walking = walkDirectory(*scan, pool, scan->profile.normalizedRemoteRoot(), {});
        co_await walking;
        const QStringList paths =
            remotePathsToVerify(scan->results, localSnapshots, manifest, scan->protection);
        // Closes the inventory with its final count and no path, then announces the total: with
        // two paths to digest, the events go 0, 1 and 2 of 2.
        co_await report(*scan, AnalysisEvent::remoteInventory(scan->results.size(), {}));
        co_await report(*scan, AnalysisEvent::verification(0, paths.size(), {}));
        auto verifying = verify(*scan, pool, paths);
        co_await verifying;
        co_return true;
    };
    auto scanning = withFTPConnectionPool(std::move(pool), std::move(body));
    co_await scanning;
    // Moved out only after the scan has been awaited, when neither the walk nor a digest uses the
    // state any more.
    co_return std::move(scan->results);
}

} // namespace vistrel
