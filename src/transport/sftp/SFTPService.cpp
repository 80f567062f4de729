/*
 * Runs the SFTP side of testing, browsing, checking, housekeeping and opening sessions. Most
 * operations pass a coroutine body to `withSession`, which calls it with a connected client; the
 * body then settles the effective root once and builds its server paths from the served profile.
 * The checks before a change meet in `verifyCurrent`, reached either through a listing of the
 * parent folder or through a reply about the name itself. A check that passes simply returns, and
 * a mismatch is thrown.
 */
#include "transport/sftp/SFTPService.h"

#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "model/FileSnapshot.h"
#include "model/LoggedDestinationTransport.h"
#include "model/RemoteMutationGuard.h"
#include "transport/sftp/RemoteEntries.h"
#include "transport/sftp/RemoteFile.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPHousekeeping.h"
#include "transport/sftp/SFTPLog.h"
#include "transport/sftp/SFTPManualAccess.h"
#include "transport/sftp/SFTPRemoteRoot.h"
#include "transport/sftp/SFTPSession.h"
#include "transport/sftp/SFTPTransfers.h"

namespace vistrel {

namespace {

// The entry named `name` in a listing: the same bytes first, else the first canonically
// equal name.
const RemoteEntry* findEntry(const std::vector<RemoteEntry>& entries, const QString& name) {
    // Two full passes, so that an exact match late in the listing wins over an equivalent spelling
    // before it, for example when a folder holds both the composed and the decomposed form of "é".
    // The result points into `entries` and is valid only as long as that vector.
    for (const RemoteEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    for (const RemoteEntry& entry : entries)
        if (unicode::canonicallyEqual(entry.name, name))
            return &entry;
    return nullptr;
}

// A kind that no case returns for falls through to a regular file.
SnapshotKind snapshotKindOf(RemoteEntryKind kind) {
    switch (kind) {
    case RemoteEntryKind::directory:
        return SnapshotKind::directory;
    case RemoteEntryKind::symbolicLink:
        return SnapshotKind::symbolicLink;
    case RemoteEntryKind::regularFile:
        break;
    }
    return SnapshotKind::regularFile;
}

} // namespace

SFTPService::SFTPService(std::shared_ptr<WorkerPool> workers, std::shared_ptr<Clock> clock,
                         SFTPSessionLimits limits)
    : m_workers(std::move(workers))
    , m_clock(std::move(clock))
    , m_limits(limits) {}

// Without a pinned host key the credential source is not asked at all, so no password is read
// before the server's key has been approved.
QCoro::Task<QString> SFTPService::passwordFor(SyncProfile profile,
                                              std::shared_ptr<CredentialSource> credentials) {
    if (!profile.hostKeyPin())
        co_return QString();
    co_return co_await passwordOf(std::move(credentials));
}

// Tries the path the server resolves the root to, then the root as the profile gives it. The
// result names the folder that was really listed, together with the fingerprint.
QCoro::Task<ConnectionTestResult> SFTPService::testConnection(ConnectionTestRequest request) {
    const SyncProfile profile = request.profile;
    const std::stop_token stop = request.stop;
    // Without a pin the session only probes the key and asks for its approval.
    auto body = [](SFTPClient& sftp, QString fingerprint,
                   SyncProfile profile) -> QCoro::Task<ConnectionTestResult> {
        // This lambda captures nothing and takes the profile by value: parameters are copied into
        // the coroutine's frame, while captures would stay in the lambda object.
        const QString root = profile.normalizedRemoteRoot();
        try {
            const QString resolved = co_await sftp.realPath(root);
            co_await readRemoteFolder(sftp, resolved);
            co_return ConnectionTestResult{resolved, fingerprint};
        } catch (const CancellationError&) {
            // Must come before the catch-all, or a cancelled test would carry on with the second
            // attempt.
            throw;
        } catch (...) {
            // The folder may still be readable under the path the profile gives.
        }
        const QString opened = co_await effectiveRemoteRoot(sftp, profile);
        // `effectiveRemoteRoot` returns any root other than "/" without contacting the server, so
        // "/site" still has to be read here. For "/" it has already listed the folder it returns.
        if (opened == root && root != u"/")
            co_await readRemoteFolder(sftp, root);
        co_return ConnectionTestResult{opened, fingerprint};
    };
    auto bound = [body, profile](SFTPClient& sftp, QString fingerprint) {
        return body(sftp, std::move(fingerprint), profile);
    };
    auto testing = withSession(profile, request.credentials, std::move(bound), stop);
    co_return co_await testing;
}

// Goes down one component at a time and lists each level, so the kind of every folder on the way
// is known before it is entered. For "a/b" it lists the root, then a, then a/b. An empty path
// skips the loop and lists the root itself.
QCoro::Task<FolderListing> SFTPService::browseFolder(SFTPClient& sftp, SyncProfile served,
                                                     QString relativePath, std::stop_token stop) {
    QString walked;
    QString folder = served.normalizedRemoteRoot();
    for (const QString& component : relativePath.split(u'/', Qt::SkipEmptyParts)) {
        throwIfStopRequested(stop);
        const std::vector<RemoteEntry> entries = co_await listRemoteEntries(sftp, folder);
        const RemoteEntry* entry = findEntry(entries, component);
        // A link could lead out of the destination: only real folders are entered.
        if (!entry ||
            remoteEntryKind(entry->attributes, entry->longName) != RemoteEntryKind::directory)
            throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, relativePath);
        walked = walked.isEmpty() ? component : walked + u'/' + component;
        folder = served.remotePath(walked);
    }
    throwIfStopRequested(stop);
    const std::vector<RemoteEntry> entries = co_await listRemoteEntries(sftp, folder);
    FolderListing listing;
    std::vector<FileSnapshot>& snapshots = listing.entries;
    for (const RemoteEntry& entry : entries) {
        // The listing already left out "." and ".." and refused "/", NUL and empty names.
        const QString& name = entry.name;
        // The backslash is tested first, so a name with both problems is reported as a backslash.
        // Refused names are reported in `skipped`, whereas internal items and links below are left
        // out without a trace.
        const std::optional<EntryRefusal> refusal =
            name.contains(u'\\') ? std::optional(EntryRefusal::backslash)
            : unicode::containsControlCharacters(name)
                ? std::optional(EntryRefusal::controlCharacter)
                : std::nullopt;
        if (refusal) {
            listing.skipped.push_back({shownEntryName(name), *refusal});
            continue;
        }
        // `isInternalItem` gets the path from the root, not the bare name, so the place of an item
        // can count as well.
        const QString path = walked.isEmpty() ? name : walked + u'/' + name;
        if (isInternalItem(path))
            continue;
        const RemoteEntryKind kind = remoteEntryKind(entry.attributes, entry.longName);
        if (kind == RemoteEntryKind::symbolicLink)
            continue;
        snapshots.push_back(remoteEntrySnapshot(walked, entry,
                                                kind == RemoteEntryKind::directory
                                                    ? SnapshotKind::directory
                                                    : SnapshotKind::regularFile));
    }
    sortForPeople(snapshots);
    co_return listing;
}

// The path is validated before the session is requested, so a bad one fails without a connection.
QCoro::Task<FolderListing> SFTPService::listDirectory(ListingRequest request) {
    validateRemoteMutationPath(request.relativePath);
    auto body = [](SFTPClient& sftp, SyncProfile profile, QString relativePath,
                   std::stop_token stop) -> QCoro::Task<FolderListing> {
        const QString root = co_await effectiveRemoteRoot(sftp, profile);
        auto browsing = browseFolder(sftp, servedProfile(profile, root), relativePath, stop);
        co_return co_await browsing;
    };
    auto bound = [body, profile = request.profile, relativePath = request.relativePath,
                  stop = request.stop](SFTPClient& sftp, QString) {
        return body(sftp, profile, relativePath, stop);
    };
    auto listing =
        withSession(request.profile, request.credentials, std::move(bound), request.stop);
    co_return co_await listing;
}

// The open request is issued while the arguments are built; `digestOfOpening` then awaits its
// reply.
QCoro::Task<QString> SFTPService::digestOf(SFTPClient& sftp, QString serverPath,
                                           std::optional<std::int64_t> expectedSize,
                                           QString relativePath, std::stop_token stop) {
    auto digesting = digestOfOpening(sftp, sftp.open(serverPath, sftpwire::openFlag::read),
                                     expectedSize, std::move(relativePath), std::move(stop));
    co_return co_await digesting;
}

// Takes a reply instead of a path, so a caller can send the open request ahead and do other work
// before the digest is needed.
QCoro::Task<QString> SFTPService::digestOfOpening(SFTPClient& sftp, SFTPReply<QByteArray> opening,
                                                  std::optional<std::int64_t> expectedSize,
                                                  QString relativePath, std::stop_token stop) {
    // Awaited outside the try block: when the open fails there is no handle to close, and the
    // error goes straight to the caller.
    const QByteArray handle = co_await opening;
    std::exception_ptr failure;
    QString digest;
    try {
        SFTPRemoteFile file(sftp, handle);
        auto hashing =
            sftpstream::remoteFileDigest(*m_workers, file, expectedSize, relativePath, stop);
        digest = co_await hashing;
    } catch (...) {
        // Kept and not rethrown here, so that the handle is closed after a failed read as well as
        // after a complete one.
        failure = std::current_exception();
    }
    closeAfterReading(sftp, handle, failure);
    co_return digest;
}

// Looks the item up in a listing of its parent folder, which shows the exact spelling the server
// stores. `openedParent` lets a caller hand in a directory open it has already sent; otherwise one
// is sent here.
QCoro::Task<void> SFTPService::remoteSnapshot(SFTPClient& sftp, QString serverPath,
                                              std::optional<FileSnapshot> expected,
                                              QString relativePath, std::stop_token stop,
                                              std::optional<SFTPReply<QByteArray>> openedParent) {
    // Trailing slashes would leave the name empty: "/srv/a//" becomes "/srv/a", whose name is "a".
    // The size test keeps "/" itself intact.
    QString trimmed = serverPath;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    const QString parent = remoteParentFolder(trimmed);
    const QString name = trimmed.mid(trimmed.lastIndexOf(u'/') + 1);

    // Named before it is awaited: with the conditional's temporary inside the co_await
    // expression, this build corrupted the heap.
    SFTPReply<QByteArray> opening = openedParent ? *openedParent : sftp.openDirectory(parent);
    auto listing = listOpenedRemoteEntries(sftp, std::move(opening), parent);
    const std::vector<RemoteEntry> entries = co_await listing;
    const RemoteEntry* entry = findEntry(entries, name);
    std::optional<FileSnapshot> current;
    if (entry) {
        // `findEntry` also accepts a canonically equal name, but here that means the item is
        // stored under other bytes than the path about to be used, so it counts as changed. A name
        // not found at all leaves `current` empty, and absence is then compared like any other
        // state.
        if (entry->name != name)
            throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis,
                                      relativePath);
        current = remoteEntrySnapshot(
            QString(), *entry, snapshotKindOf(remoteEntryKind(entry->attributes, entry->longName)));
    }
    auto verifying = verifyCurrent(sftp, trimmed, std::move(current),
                                   entry ? entry->attributes.size : std::nullopt, expected,
                                   relativePath, std::move(stop));
    co_await verifying;
}

// Does the same check as `remoteSnapshot` from a reply about the one name, without listing the
// parent. It therefore cannot notice a different spelling in the folder.
QCoro::Task<void> SFTPService::remoteSnapshotByName(SFTPClient& sftp,
                                                    SFTPReply<sftpwire::Attributes> statting,
                                                    QString serverPath,
                                                    std::optional<FileSnapshot> expected,
                                                    QString relativePath, std::stop_token stop) {
    // SSH_FX_NO_SUCH_FILE: the name is absent; any other refusal ends the check.
    constexpr int noSuchFile = 2;
    std::optional<sftpwire::Attributes> attributes;
    try {
        attributes = co_await statting;
    } catch (const SFTPError& error) {
        // Only this status proves absence. A refused permission or a lost connection says nothing
        // about the item, and treating it as absent could let a change go ahead over an existing
        // file.
        if (error.errorCase() != SFTPError::Case::status || error.code() != noSuchFile)
            throw;
    }
    std::optional<FileSnapshot> current;
    if (attributes) {
        // There is no listing line here, so the names stay empty and the kind has to come from the
        // attributes alone. `verifyCurrent` fills in the relative path.
        RemoteEntry entry{QString(), QString(), *attributes};
        current = remoteEntrySnapshot(
            QString(), entry, snapshotKindOf(remoteEntryKind(entry.attributes, entry.longName)));
    }
    QString trimmed = serverPath;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    auto verifying =
        verifyCurrent(sftp, trimmed, std::move(current),
                      attributes ? attributes->size : std::nullopt, expected, relativePath, stop);
    co_await verifying;
}

// The common end of both checks: completes the current snapshot, reads the content only if it can
// decide the matter, and leaves the verdict to `verifyRemoteUnchanged`.
QCoro::Task<void> SFTPService::verifyCurrent(SFTPClient& sftp, QString serverPath,
                                             std::optional<FileSnapshot> current,
                                             std::optional<std::int64_t> listedSize,
                                             std::optional<FileSnapshot> expected,
                                             QString relativePath, std::stop_token stop) {
    if (current) {
        // Both callers build the snapshot without the item's folder, so its path is replaced by
        // the one the operation uses.
        current->relativePath = relativePath;
        // Only a file the caller knows by its digest is read: any other difference is
        // settled by the comparison without the content.
        const bool comparable = expected && expected->kind == SnapshotKind::regularFile &&
                                expected->sha256 && current->kind == SnapshotKind::regularFile;
        // Different sizes already prove a change: if 10 bytes were expected and 12 are there, the
        // file is refused without being read.
        if (comparable && expected->size != current->size)
            throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis,
                                      relativePath);
        if (comparable) {
            auto hashing = digestOf(sftp, serverPath, listedSize, relativePath, std::move(stop));
            current->sha256 = co_await hashing;
        }
    }
    // Also reached when nothing is on the server, so that an expected item that has vanished, or
    // an expected absence that still holds, is judged by the same rule.
    verifyRemoteUnchanged(expected, current, relativePath);
}

// The request's values are captured by copy, and the coroutine reads them from the lambda object,
// which therefore has to live until the body has finished. The root is settled inside the session
// because doing so may need the server.
QCoro::Task<HousekeepingOutcome> SFTPService::normalizeNames(HousekeepingRequest request) {
    auto body =
        [findings = request.findings, profile = request.profile, language = request.language,
         stop = request.stop](SFTPClient& sftp, QString) -> QCoro::Task<HousekeepingOutcome> {
        const QString root = co_await effectiveRemoteRoot(sftp, profile);
        co_return co_await sftpHousekeeping::normalizeNames(sftp, servedProfile(profile, root),
                                                            findings, language, stop);
    };
    auto running = withSession(request.profile, request.credentials, std::move(body), request.stop);
    co_return co_await running;
}

// Follows the same course as `normalizeNames`: one session, one root for the whole run, and the
// findings handed to the housekeeping code with the served profile.
QCoro::Task<HousekeepingOutcome>
SFTPService::removeInterruptedUploads(HousekeepingRequest request) {
    auto body =
        [findings = request.findings, profile = request.profile, language = request.language,
         stop = request.stop](SFTPClient& sftp, QString) -> QCoro::Task<HousekeepingOutcome> {
        const QString root = co_await effectiveRemoteRoot(sftp, profile);
        co_return co_await sftpHousekeeping::removeInterruptedUploads(
            sftp, servedProfile(profile, root), findings, language, stop);
    };
    auto running = withSession(request.profile, request.credentials, std::move(body), request.stop);
    co_return co_await running;
}

// Lends the session to the caller's body for the length of this call. The body is given this
// service and its worker pool by reference, so the service must outlive the run.
QCoro::Task<void> SFTPService::runWithManualAccess(ManualAccessRequest request) {
    auto lend = [this, profile = request.profile, body = request.body,
                 stop = request.stop](SFTPClient& sftp, QString) -> QCoro::Task<void> {
        const QString root = co_await effectiveRemoteRoot(sftp, profile);
        co_await runSFTPManualAccess(*this, *m_workers, sftp, servedProfile(profile, root), body,
                                     stop);
    };
    auto running = withSession(request.profile, request.credentials, std::move(lend), request.stop);
    co_await running;
}

QCoro::Task<std::shared_ptr<DestinationSession>> SFTPService::openSession(SessionRequest request) {
    // The password is read first because the profile is moved out of the request in the next step.
    // With no pin it is empty, as in `passwordFor`.
    auto reading = passwordFor(request.profile, request.credentials);
    const QString password = co_await reading;
    // Unlike the operations above, this does not go through `withSession`: the session is returned
    // and outlasts the call. It is opened with references to this service and its pool, so both
    // must remain while it opens.
    auto opening = SFTPSession::open(*this, *m_workers, std::move(request.profile), password,
                                     request.stop, m_limits);
    co_return co_await opening;
}

DestinationTransportFactory::Maker sftpTransportMaker(std::shared_ptr<WorkerPool> workers,
                                                      std::shared_ptr<Clock> clock) {
    // The pointers are captured by value, so every transport made here shares one pool and one
    // clock and keeps them alive. The settings are not used, and the session limits stay at the
    // constructor's default. The logging wrapper owns the service it wraps.
    return [workers, clock](const TransportSettings&) -> std::unique_ptr<DestinationTransport> {
        return std::make_unique<LoggedDestinationTransport>(
            std::make_unique<SFTPService>(workers, clock), sftpLog());
    };
}

} // namespace vistrel
