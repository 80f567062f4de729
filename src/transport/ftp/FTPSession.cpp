/*
 * Serves a remote folder browser over a pool of FTP connections. Opening a session first proves
 * that a connection can be had, then hands the pool to the session, which borrows from it for each
 * listing or manual access. Listings pass through a filter that turns raw entries into sorted
 * snapshots with paths relative to the profile's folder. Failures of either operation go through
 * one check that marks the session lost on transport errors, and a lost or closed session reports
 * itself unusable.
 */
#include "transport/ftp/FTPSession.h"

#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "model/ErrorChain.h"
#include "model/RemoteMutationGuard.h"
#include "transport/ftp/FTPManualAccess.h"
#include "transport/ftp/FTPRemoteCommands.h"

namespace vistrel {

namespace {

FolderListing visibleSnapshots(const std::vector<FTPEntry>& entries, const QString& relativePath) {
    FolderListing listing;
    std::vector<FileSnapshot>& snapshots = listing.entries;
    // The listing's reader has refused every name that is empty, ".", "..", holds "/" or a
    // control character; links are left out here, and a name with a backslash is reported.
    for (const FTPEntry& entry : entries) {
        // Links are dropped before the backslash test, so a link whose name holds a backslash is
        // not reported as skipped either.
        if (entry.kind == FTPEntryKind::symbolicLink)
            continue;
        const QString& name = entry.name;
        if (name.contains(u'\\')) {
            listing.skipped.push_back({shownEntryName(name), EntryRefusal::backslash});
            continue;
        }
        // At the root the path is the bare name: "" and "b" give "b", not "/b", while "a" and "b"
        // give "a/b".
        const QString path = relativePath.isEmpty() ? name : QString(relativePath + u'/' + name);
        if (isInternalItem(path))
            continue;
        const bool isFolder = entry.kind == FTPEntryKind::directory;
        snapshots.push_back(
            FileSnapshot{path, entry.size, entry.modifiedAt, std::nullopt,
                         isFolder ? SnapshotKind::directory : SnapshotKind::regularFile});
    }
    sortForPeople(snapshots);
    return listing;
}

} // namespace

QCoro::Task<FolderListing> browseReachedFolder(FTPConnection& connection, SyncProfile profile,
                                               QString relativePath, std::stop_token stop) {
    auto reaching = ftpCommands::listReachedFolder(connection, profile, relativePath, stop);
    const std::optional<std::vector<FTPEntry>> entries = co_await reaching;
    // No value is a failure, unlike an empty vector, which yields an empty listing.
    if (!entries)
        throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, relativePath);
    co_return visibleSnapshots(*entries, relativePath);
}

QCoro::Task<std::shared_ptr<DestinationSession>>
FTPSession::open(std::unique_ptr<FTPConnectionPool> pool, SyncProfile profile,
                 std::stop_token stop) {
    std::exception_ptr failure;
    try {
        // The connection goes straight back: taking it only makes a connection failure surface
        // here, before a session exists.
        auto checking = pool->checkOut(stop);
        const FTPConnectionPool::Connection connection = co_await checking;
        pool->checkIn(connection);
    } catch (...) {
        failure = std::current_exception();
    }
    // A catch block cannot contain co_await, so the failure is kept until the pool has closed,
    // then rethrown.
    if (failure) {
        auto closing = pool->close();
        co_await closing;
        std::rethrow_exception(failure);
    }
    co_return std::make_shared<FTPSession>(std::move(pool), std::move(profile));
}

FTPSession::FTPSession(std::unique_ptr<FTPConnectionPool> pool, SyncProfile profile)
    : m_pool(std::move(pool))
    , m_profile(std::move(profile)) {}

// A cancellation leaves the session usable, since a stopped request says nothing about the
// connection. Nothing here resets the mark once set.
void FTPSession::noteFailure(const std::exception_ptr& failure) {
    if (!isCancellation(failure) && classifyTransportError(failure))
        m_lost = true;
}

QCoro::Task<FolderListing> FTPSession::list(QString relativePath, std::stop_token stop) {
    if (m_closed)
        throw CancellationError();
    validateRemoteMutationPath(relativePath);
    std::function<QCoro::Task<FolderListing>(FTPConnection&)> browse =
        [profile = m_profile, relativePath,
         stop](FTPConnection& connection) -> QCoro::Task<FolderListing> {
        // The profile, path and stop token are passed by value, so the returned task owns its
        // copies and does not depend on this lambda's captures.
        return browseReachedFolder(connection, profile, relativePath, stop);
    };
    std::exception_ptr failure;
    std::optional<FolderListing> listing;
    try {
        auto browsing = withPooledConnection(*m_pool, stop, std::move(browse));
        listing.emplace(co_await browsing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        noteFailure(failure);
        std::rethrow_exception(failure);
    }
    co_return std::move(*listing);
}

QCoro::Task<void> FTPSession::runWithManualAccess(ManualAccessBody body, std::stop_token stop) {
    if (m_closed)
        throw CancellationError();
    std::exception_ptr failure;
    try {
        auto lending = lendFTPManualAccess(*m_pool, m_profile, std::move(body), std::move(stop));
        co_await lending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        noteFailure(failure);
        std::rethrow_exception(failure);
    }
}

bool FTPSession::isUsable() const {
    return !m_closed && !m_lost;
}

QCoro::Task<void> FTPSession::close() {
    if (m_closed)
        co_return;
    // Set before the wait, so requests arriving while the pool closes are refused and a second
    // close returns at once, without waiting for the first.
    m_closed = true;
    auto closing = m_pool->close();
    co_await closing;
}

} // namespace vistrel
