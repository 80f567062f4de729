/*
 * Scans a remote tree over SFTP and returns its snapshots keyed by NFC path, with SHA-256 digests
 * for the files that need them. scanDestination first tries a result read ahead; without one it
 * opens a session whose body resolves the root, walks the tree, then hashes. The walk has to be
 * complete before verifyFiles starts, which takes sizes from the collected results and writes
 * digests back into them. One shared WalkState carries the results, filters, findings and progress
 * handler through both stages.
 */
#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "model/RemoteMutationGuard.h"
#include "model/VerificationReporting.h"
#include "transport/common/RemoteNameError.h"
#include "transport/common/TemporaryUploadName.h"
#include "transport/sftp/RemoteEntries.h"
#include "transport/sftp/SFTPRemoteRoot.h"
#include "transport/sftp/SFTPService.h"
#include "transport/sftp/SFTPWalkState.h"

namespace vistrel {

namespace {

// A progress event of the walk for every this many snapshots.
constexpr qsizetype inventoryStep = 32;

// A root made only of slashes counts as empty, so no double slash appears: "" and "/" with "a"
// both give "/a", while "/srv" gives "/srv/a".
QString childRemotePath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || folder.count(u'/') == folder.size())
        return u'/' + name;
    return folder + u'/' + name;
}

} // namespace

// Depth first, awaiting one subfolder at a time, so a single branch of the walk touches the shared
// results at any moment. The remote folder is what the server is asked for; the relative one
// builds the keys and the paths given to the filters. `sftp` is held by reference and must outlive
// the walk.
QCoro::Task<void> SFTPService::walkDirectory(SFTPClient& sftp, QString remoteFolder,
                                             QString relativeFolder,
                                             std::shared_ptr<WalkState> walk,
                                             std::stop_token stop) {
    // At the root the relative path is empty, so errors name the remote folder instead.
    const QString label = relativeFolder.isEmpty() ? remoteFolder : relativeFolder;
    const std::vector<RemoteEntry> entries = co_await listRemoteEntries(sftp, remoteFolder, label);
    for (const RemoteEntry& entry : entries) {
        throwIfStopRequested(stop);
        // The listing already left out "." and ".." and refused "/", NUL and empty names; a
        // server on another system may read a backslash as a separator.
        const QString& name = entry.name;
        if (name.contains(u'\\'))
            throw RemoteNameError::refused(label, shownEntryName(name), EntryRefusal::backslash);
        if (unicode::containsControlCharacters(name))
            throw RemoteNameError::refused(label, shownEntryName(name),
                                           EntryRefusal::controlCharacter);
        const QString path = relativeFolder.isEmpty() ? name : relativeFolder + u'/' + name;
        const RemoteEntryKind kind = remoteEntryKind(entry.attributes, entry.longName);
        // The kind is provisional: links and folders that are not entered get their own below.
        const FileSnapshot listed =
            remoteEntrySnapshot(relativeFolder, entry, SnapshotKind::regularFile);
        // Before the filters below, so an interrupted upload is recorded even when its path is
        // then skipped.
        if (kind == RemoteEntryKind::regularFile && isTemporaryUploadName(name) && walk->findings)
            walk->findings->recordInterrupted({path, false, listed.size, listed.modifiedAt});
        if (isInternalItem(path))
            continue;
        // An excluded folder is recorded once and never entered, so nothing below it is listed.
        if (walk->exclusion.excludes(path)) {
            if (walk->excludedItems)
                walk->excludedItems->record(path, kind == RemoteEntryKind::directory);
            continue;
        }
        // Keys are normalized, so the server's own spelling would otherwise go unnoticed. Only the
        // entry's own name is tested: a decomposed folder is recorded once, not again for each
        // item inside it.
        if (kind != RemoteEntryKind::symbolicLink && walk->findings && unicode::nfc(name) != name)
            walk->findings->recordDecomposed(
                {path, kind == RemoteEntryKind::directory, listed.size, listed.modifiedAt});
        // An entered folder gets no snapshot of its own, only its contents do. One that protection
        // closes is kept as a directory of size 0 and its contents stay unread.
        if (kind == RemoteEntryKind::directory) {
            if (walk->protection.allowsTransportChange(path)) {
                auto walking =
                    walkDirectory(sftp, childRemotePath(remoteFolder, name), path, walk, stop);
                co_await walking;
                // The count may not have moved since the last event: with 64 results, coming back
                // up from a/b and then from a reports 64 each time.
                if (walk->results.size() % inventoryStep == 0 && walk->progress) {
                    auto reporting =
                        walk->progress(AnalysisEvent::remoteInventory(walk->results.size(), path));
                    co_await reporting;
                }
            } else {
                FileSnapshot closed = listed;
                closed.size = 0;
                closed.kind = SnapshotKind::directory;
                walk->results.insert(unicode::nfc(path), std::move(closed));
            }
            continue;
        }
        FileSnapshot snapshot = listed;
        snapshot.kind = kind == RemoteEntryKind::symbolicLink ? SnapshotKind::symbolicLink
                                                              : SnapshotKind::regularFile;
        const QString key = unicode::nfc(path);
        // The snapshot alone cannot tell a size the server left out, so the key is remembered for
        // verifyFiles.
        if (!entry.attributes.size)
            walk->unsized.insert(key);
        walk->results.insert(key, std::move(snapshot));
        if (walk->results.size() % inventoryStep == 0 && walk->progress) {
            auto reporting =
                walk->progress(AnalysisEvent::remoteInventory(walk->results.size(), path));
            co_await reporting;
        }
    }
}

// Hashes the paths with at most `scanDigests` jobs at once. Counting starts from
// `alreadyVerified`: with 10 already done of 50, the first file to finish reports 11 of 50.
QCoro::Task<void> SFTPService::verifyFiles(SFTPClient& sftp, SyncProfile served,
                                           std::shared_ptr<WalkState> walk, QStringList paths,
                                           ScanStatusHandler status, qint64 alreadyVerified,
                                           qint64 total, std::stop_token stop) {
    auto completed = std::make_shared<qint64>(alreadyVerified);
    auto gate = std::make_shared<ReportGate>();
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job =
        [this, &sftp, served, walk, paths, status, completed, gate,
         total](std::size_t index, std::stop_token jobStop) -> QCoro::Task<void> {
        const QString path = paths.at(qsizetype(index));
        const QString key = unicode::nfc(path);
        const FileSnapshot snapshot = walk->results.value(key);
        // Left empty when the listing gave no size, so digestOf is not handed a number the server
        // never sent.
        std::optional<std::int64_t> size;
        if (!walk->unsized.contains(key))
            size = snapshot.size;
        // Outside the gate, so transfers overlap and only the reporting takes turns. A failure
        // here leaves the job before it has entered the gate.
        auto hashing = digestOf(sftp, served.remotePath(path), size, path, jobStop);
        const QString digest = co_await hashing;
        // Held across the awaits below, so that counts reach the handlers in increasing order even
        // when one of them suspends.
        co_await gate->enter();
        std::exception_ptr failure;
        try {
            const qint64 count = ++*completed;
            const auto found = walk->results.find(key);
            if (found != walk->results.end())
                found->sha256 = digest;
            if (status) {
                auto showing = status(verificationStatus(count, total, path));
                co_await showing;
            }
            if (walk->progress) {
                auto reporting = walk->progress(AnalysisEvent::verification(count, total, path));
                co_await reporting;
            }
        } catch (...) {
            // Kept rather than rethrown at once: the gate must be left on this path too, or the
            // jobs waiting to enter would stay there.
            failure = std::current_exception();
        }
        gate->leave();
        if (failure)
            std::rethrow_exception(failure);
    };
    auto verifying = forEachBounded(scanDigests, std::size_t(paths.size()), std::move(job), stop);
    co_await verifying;
}

QCoro::Task<SnapshotsByPath> SFTPService::scanDestination(ScanRequest request) {
    auto takingUp = scanReadAhead(request);
    if (std::optional<SnapshotsByPath> readAhead = co_await takingUp)
        co_return std::move(*readAhead);
    const SyncProfile& profile = request.profile;
    const SnapshotsByPath& localSnapshots = request.localSnapshots;
    const ManifestEntriesByPath& manifest = request.manifest;
    const ScanStatusHandler& status = request.status;
    const std::stop_token stop = request.stop;
    // The exclusion, excluded items and findings are moved out of the request, so from here they
    // are reached through the walk only.
    auto walk = std::make_shared<WalkState>(request.protection, std::move(request.exclusion),
                                            std::move(request.excludedItems),
                                            std::move(request.findings), request.progress);

    // A coroutine lambda's captures live in the lambda object, not in the coroutine frame. This
    // one captures nothing and takes its values as parameters, which the frame keeps across every
    // suspension.
    auto body = [](SFTPService* service, SFTPClient& sftp, SyncProfile profile,
                   std::shared_ptr<WalkState> walk, SnapshotsByPath localSnapshots,
                   ManifestEntriesByPath manifest, ScanStatusHandler status,
                   std::stop_token stop) -> QCoro::Task<SnapshotsByPath> {
        throwIfStopRequested(stop);
        if (status) {
            auto showing = status(Fr::text("Lecture du dossier distant…"));
            co_await showing;
        }
        const AnalysisEventHandler& progress = walk->progress;
        if (progress) {
            auto reporting = progress(AnalysisEvent::remoteInventory(0, QString()));
            co_await reporting;
        }
        const QString root = co_await effectiveRemoteRoot(sftp, profile);
        // Both stages use this profile, so the files hashed are resolved against the same root as
        // the files listed.
        const SyncProfile served = servedProfile(profile, root);
        auto walking =
            service->walkDirectory(sftp, served.normalizedRemoteRoot(), QString(), walk, stop);
        co_await walking;

        const QStringList paths =
            remotePathsToVerify(walk->results, localSnapshots, manifest, walk->protection);
        const qint64 total = paths.size();
        // The walk reports at multiples of 32 only, so 70 snapshots would end on 64; this event
        // gives the exact count. The 0 of `total` then opens the verification before any digest is
        // ready.
        if (progress) {
            auto inventory =
                progress(AnalysisEvent::remoteInventory(walk->results.size(), QString()));
            co_await inventory;
            auto verification = progress(AnalysisEvent::verification(0, total, QString()));
            co_await verification;
        }
        auto verifying = service->verifyFiles(sftp, served, walk, paths, status, 0, total, stop);
        co_await verifying;
        co_return std::move(walk->results);
    };
    // Not a coroutine itself: it copies its captures into the body's parameters and returns the
    // task, which then no longer depends on this lambda.
    auto bound = [this, body, profile, walk, localSnapshots, manifest, status,
                  stop](SFTPClient& sftp, QString) {
        return body(this, sftp, profile, walk, localSnapshots, manifest, status, stop);
    };
    auto scanning = withSession(profile, request.credentials, std::move(bound), stop);
    co_return co_await scanning;
}

} // namespace vistrel
