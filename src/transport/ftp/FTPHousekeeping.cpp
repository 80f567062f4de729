/*
 * Carries out renames and deletions on an FTP server for a list of findings, using a single
 * borrowed connection. The two public functions order or filter the findings and pick the action,
 * then `onPool` takes ownership of the pool and has it closed at the end. Inside it, `run` borrows
 * the connection and wraps it in two callbacks, one that lists a folder and one that acts on a
 * finding. The shared `housekeeping::runHousekeeping` drives both callbacks and produces the
 * outcome.
 */
#include "transport/ftp/FTPHousekeeping.h"

#include "transport/common/RemoteHousekeeping.h"
#include "transport/ftp/FTPRemoteCommands.h"

namespace vistrel::ftpHousekeeping {

namespace {

using housekeeping::ListedEntry;

// What the action does with the finding on the one connection of the run.
using FTPAction =
    std::function<QCoro::Task<void>(FTPConnection&, const SyncProfile&, const RemoteFinding&,
                                    const std::vector<ListedEntry>&, std::stop_token)>;

QCoro::Task<HousekeepingOutcome> run(FTPConnectionPool& pool, SyncProfile profile,
                                     std::vector<RemoteFinding> findings, AppLanguage language,
                                     FTPAction act, std::stop_token stop) {
    auto checking = pool.checkOut(stop);
    const FTPConnectionPool::Connection connection = co_await checking;
    // This lambda is a coroutine, so its captures live in the closure and not in the coroutine's
    // frame: the closure must outlive each listing it starts.
    housekeeping::ListFolder list =
        [connection, profile,
         stop](QString relativeFolder) -> QCoro::Task<std::vector<ListedEntry>> {
        // The root is listed as its path and "/", as the scan lists it.
        auto listing = ftpCommands::listEntries(*connection, profile.remotePath(relativeFolder),
                                                std::nullopt, stop);
        const std::vector<FTPEntry> entries = co_await listing;
        std::vector<ListedEntry> listed;
        listed.reserve(entries.size());
        // The kind becomes two flags, directory and link: a folder gives true and false, a
        // symbolic link false and true, a plain file false for both.
        for (const FTPEntry& entry : entries)
            listed.push_back({entry.name, entry.kind == FTPEntryKind::directory,
                              entry.kind == FTPEntryKind::symbolicLink, entry.size,
                              entry.modifiedAt});
        co_return listed;
    };
    // Not a coroutine itself: it passes on the task of `act`, which takes references. The
    // closure's `profile` and the caller's `finding` and `listing` must therefore stay alive until
    // that task has ended.
    housekeeping::Action action = [connection, profile, act,
                                   stop](const RemoteFinding& finding,
                                         const std::vector<ListedEntry>& listing) {
        return act(*connection, profile, finding, listing, stop);
    };
    // Held back until the connection is checked in, so a failed run returns it to the pool just as
    // a successful one does.
    std::exception_ptr failure;
    HousekeepingOutcome outcome;
    try {
        auto running =
            housekeeping::runHousekeeping(std::move(findings), profile.connectionProtocol, language,
                                          std::move(list), std::move(action), stop);
        outcome = co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    pool.checkIn(connection);
    if (failure)
        std::rethrow_exception(failure);
    co_return outcome;
}

QCoro::Task<HousekeepingOutcome> onPool(std::unique_ptr<FTPConnectionPool> pool,
                                        SyncProfile profile, std::vector<RemoteFinding> findings,
                                        AppLanguage language, FTPAction act, std::stop_token stop) {
    // `run` takes its arguments by value except the pool, so its task does not depend on this
    // closure. The pool reference stays valid because `withFTPConnectionPool` owns the pool and
    // closes it only after the body has ended.
    std::function<QCoro::Task<HousekeepingOutcome>(FTPConnectionPool&)> body =
        [profile, findings, language, act, stop](FTPConnectionPool& pool) {
            return run(pool, profile, findings, language, act, stop);
        };
    auto running = withFTPConnectionPool(std::move(pool), std::move(body));
    co_return co_await running;
}

QCoro::Task<void> renameToPrecomposedName(FTPConnection& connection, const SyncProfile& profile,
                                          const RemoteFinding& finding,
                                          const std::vector<ListedEntry>& listing,
                                          std::stop_token stop) {
    // Comes before the rename is even created, so an exception thrown here leaves the item on the
    // server untouched.
    housekeeping::ensurePrecomposedNameFree(finding, listing);
    auto renaming = ftpCommands::renameItem(connection, profile.remotePath(finding.relativePath),
                                            profile.remotePath(finding.precomposedPath()), stop);
    co_await renaming;
}

// The listing parameter is unnamed because a deletion looks at no neighbouring names; it is there
// to fit `FTPAction`.
QCoro::Task<void> removeLeftoverUpload(FTPConnection& connection, const SyncProfile& profile,
                                       const RemoteFinding& finding,
                                       const std::vector<ListedEntry>&, std::stop_token stop) {
    auto deleting =
        ftpCommands::deleteFile(connection, profile.remotePath(finding.relativePath), stop);
    co_await deleting;
}

} // namespace

QCoro::Task<HousekeepingOutcome> normalizeNames(std::unique_ptr<FTPConnectionPool> pool,
                                                SyncProfile profile,
                                                std::vector<RemoteFinding> findings,
                                                AppLanguage language, std::stop_token stop) {
    // The order matters because findings carry full relative paths: if folder `a` were renamed
    // before `a/b`, the recorded path `a/b` would no longer lead to the item.
    auto running = onPool(std::move(pool), std::move(profile),
                          housekeeping::inRenameOrder(std::move(findings)), language,
                          renameToPrecomposedName, stop);
    co_return co_await running;
}

QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(std::unique_ptr<FTPConnectionPool> pool,
                                                          SyncProfile profile,
                                                          std::vector<RemoteFinding> findings,
                                                          AppLanguage language,
                                                          std::stop_token stop) {
    // The findings are narrowed by `leftoverUploads` before they reach the deleting action, which
    // itself does not look at what kind of finding it gets and deletes the path it is given.
    auto running = onPool(std::move(pool), std::move(profile),
                          housekeeping::leftoverUploads(std::move(findings)), language,
                          removeLeftoverUpload, stop);
    co_return co_await running;
}

} // namespace vistrel::ftpHousekeeping
