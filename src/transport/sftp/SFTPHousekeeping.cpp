/*
 * Supplies the SFTP side of two housekeeping runs, name normalization and removal of leftover
 * uploads. Each public function narrows or orders its findings, then hands the shared runner a
 * folder lister and an action, and awaits the outcome. Actions signal failure by throwing. The
 * session is held by reference throughout, so it must outlive the returned tasks, whereas the
 * profile is copied into each closure.
 */
#include "transport/sftp/SFTPHousekeeping.h"

#include "core/Unicode.h"
#include "transport/common/ManualItemChecks.h"
#include "transport/common/RemoteHousekeeping.h"
#include "transport/sftp/RemoteEntries.h"

#include <algorithm>

namespace vistrel::sftpHousekeeping {

namespace {

using housekeeping::ListedEntry;

// The returned lambda is a coroutine whose captures live in the closure, so the lister must stay
// alive until the task it gave has ended.
housekeeping::ListFolder folderLister(SFTPClient& sftp, const SyncProfile& served) {
    return [&sftp, served](QString relativeFolder) -> QCoro::Task<std::vector<ListedEntry>> {
        const QString folder = relativeFolder.isEmpty() ? served.normalizedRemoteRoot()
                                                        : served.remotePath(relativeFolder);
        const std::vector<RemoteEntry> entries = co_await listRemoteEntries(sftp, folder);
        std::vector<ListedEntry> listed;
        listed.reserve(entries.size());
        for (const RemoteEntry& entry : entries) {
            const RemoteEntryKind kind = remoteEntryKind(entry.attributes, entry.longName);
            // Only size and date are taken from this snapshot, hence the empty folder and default
            // kind; the real kind is computed above.
            const FileSnapshot snapshot = remoteEntrySnapshot(QString(), entry, SnapshotKind{});
            listed.push_back({entry.name, kind == RemoteEntryKind::directory,
                              kind == RemoteEntryKind::symbolicLink, snapshot.size,
                              snapshot.modifiedAt});
        }
        co_return listed;
    };
}

// After a refused plain rename: only while the decomposed name is still there and exactly one
// entry stands for the precomposed one (as the plain rename may have left it), the extension is
// asked, and its work is read back.
QCoro::Task<void> renameThroughExtension(SFTPClient& sftp, housekeeping::ListFolder list,
                                         RemoteFinding finding, QString from, QString to,
                                         std::exception_ptr refusal) {
    const QString folder = manualItems::parentPath(finding.relativePath);
    const QString name = finding.name();
    const QString precomposed = unicode::nfc(name);
    auto listing = list(folder);
    const std::vector<ListedEntry> entries = co_await listing;
    const auto standsForPrecomposed = [&](const ListedEntry& entry) {
        return unicode::canonicallyEqual(entry.name, precomposed);
    };
    // The count covers both spellings: a folder with only the decomposed "é" gives 1 and goes on,
    // one that also holds the precomposed "é" gives 2 and stops. This matters because posix-rename
    // replaces an existing target.
    if (std::count_if(entries.begin(), entries.end(), standsForPrecomposed) != 1 ||
        !housekeeping::entryNamed(entries, name) ||
        !sftp.hasExtension(QByteArrayLiteral("posix-rename@openssh.com"), QByteArrayLiteral("1")))
        std::rethrow_exception(refusal);
    // An error from this call reaches the caller in place of the first refusal.
    co_await sftp.posixRename(from, to);
    auto relisting = list(folder);
    if (!housekeeping::entryNamed(co_await relisting, precomposed))
        std::rethrow_exception(refusal);
}

} // namespace

QCoro::Task<HousekeepingOutcome> normalizeNames(SFTPClient& sftp, SyncProfile served,
                                                std::vector<RemoteFinding> findings,
                                                AppLanguage language, std::stop_token stop) {
    const housekeeping::ListFolder list = folderLister(sftp, served);
    housekeeping::Action rename =
        [&sftp, served, list](const RemoteFinding& finding,
                              const std::vector<ListedEntry>& listing) -> QCoro::Task<void> {
        // Outside the try below, so a throw here ends the action without any rename or fallback.
        housekeeping::ensurePrecomposedNameFree(finding, listing);
        const QString from = served.remotePath(finding.relativePath);
        const QString to = served.remotePath(finding.precomposedPath());
        // C++ forbids co_await inside a catch handler, so the error is kept here and the fallback
        // awaited after the block.
        std::exception_ptr refusal;
        try {
            co_await sftp.rename(from, to);
            co_return;
        } catch (...) {
            refusal = std::current_exception();
        }
        auto fallback = renameThroughExtension(sftp, list, finding, from, to, refusal);
        co_await fallback;
    };
    // Order matters: renaming a folder before the items inside it would leave their recorded paths
    // pointing at a name that is gone.
    auto running = housekeeping::runHousekeeping(housekeeping::inRenameOrder(std::move(findings)),
                                                 RemoteProtocol::sftp, language, list,
                                                 std::move(rename), stop);
    co_return co_await running;
}

QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(SFTPClient& sftp, SyncProfile served,
                                                          std::vector<RemoteFinding> findings,
                                                          AppLanguage language,
                                                          std::stop_token stop) {
    // The listing goes unused here: leftoverUploads and the runner decide which findings get this
    // far.
    housekeeping::Action remove = [&sftp,
                                   served](const RemoteFinding& finding,
                                           const std::vector<ListedEntry>&) -> QCoro::Task<void> {
        co_await sftp.remove(served.remotePath(finding.relativePath));
    };
    auto running = housekeeping::runHousekeeping(
        housekeeping::leftoverUploads(std::move(findings)), RemoteProtocol::sftp, language,
        folderLister(sftp, served), std::move(remove), stop);
    co_return co_await running;
}

} // namespace vistrel::sftpHousekeeping
