/*
 * Clears the server path of an upload in two phases: first everything is checked, then everything
 * is removed. The deletions tied to the upload come from `m_byUpload`. Each one still pending is
 * compared with its snapshot through the service, and a folder in the way is walked for files the
 * plan does not delete. `m_removed` carries finished work from one upload to the next, and the
 * turn taken from `m_turns` keeps two calls from interleaving at their awaits.
 */
#include "transport/sftp/SFTPReplacedItems.h"

#include "core/Cancellation.h"
#include "core/Unicode.h"
#include "model/RemoteMutationGuard.h"
#include "transport/common/DestinationPath.h"
#include "transport/sftp/RemoteEntries.h"
#include "transport/sftp/SFTPService.h"

namespace vistrel {

namespace {

// What a folder about to be replaced holds: its folders (server paths, each after the
// folders inside it) and its files (relative paths in their precomposed form).
struct FolderContent {
    QStringList folders;
    QSet<QString> files;
};

// Walks depth first and appends a folder only after its children, so old/a/b gives the order
// old/a/b, old/a, old. The server path and the relative path grow together, one for requests and
// one for comparison with the plan.
QCoro::Task<void> collectFolder(SFTPClient& sftp, QString serverFolder, QString relativeFolder,
                                FolderContent& content, std::stop_token stop) {
    const std::vector<RemoteEntry> entries =
        co_await listRemoteEntries(sftp, serverFolder, relativeFolder);
    for (const RemoteEntry& entry : entries) {
        throwIfStopRequested(stop);
        const QString relative = relativeFolder + u'/' + entry.name;
        // A link is never entered: it counts as a file, which keeps the folder.
        if (remoteEntryKind(entry.attributes, entry.longName) == RemoteEntryKind::directory) {
            auto collecting =
                collectFolder(sftp, serverFolder + u'/' + entry.name, relative, content, stop);
            co_await collecting;
        } else {
            // Stored in NFC because `leavingFolder` is too: a name the server keeps decomposed
            // still matches the planned deletion.
            content.files.insert(unicode::nfc(relative));
        }
    }
    content.folders.append(serverFolder);
}

} // namespace

QCoro::Task<void> SFTPReplacedItems::clearPathOf(SFTPService& service, SFTPClient& sftp,
                                                 SyncProfile served, SyncChange upload,
                                                 std::stop_token stop) {
    const auto found = m_byUpload.constFind(upload.relativePath);
    if (found == m_byUpload.cend())
        co_return;
    // The turn is held until the coroutine ends. `m_removed` must be read only after it is
    // granted, so that an upload that waited sees what the previous one removed.
    auto waiting = m_turns.turn();
    const OperationQueue::Turn turn = co_await waiting;
    const KindReplacement& replacement = *found;

    // Everything is checked before anything is removed: a replacement that cannot be made
    // whole leaves the old items as they were.
    std::vector<const SyncChange*> pending;
    // The first `ancestorFiles` deletions are not part of the folder's content: with 1 of them
    // among 3 deletions, only indexes 1 and 2 go in here. Deletions already done are left out too,
    // so a file that has come back at such a path counts as unexpected.
    QSet<QString> leavingFolder;
    for (std::size_t i = 0; i < replacement.deletions.size(); ++i) {
        const SyncChange& deletion = replacement.deletions[i];
        if (m_removed.contains(deletion.relativePath))
            continue;
        pending.push_back(&deletion);
        if (qsizetype(i) >= replacement.ancestorFiles)
            leavingFolder.insert(unicode::nfc(destinationPath(deletion)));
    }
    for (const SyncChange* deletion : pending) {
        auto checking = service.remoteSnapshot(sftp, served.remotePath(destinationPath(*deletion)),
                                               deletion->remote, deletion->relativePath, stop);
        co_await checking;
    }
    FolderContent folder;
    // When all deletions are ancestor files, no folder is walked, `folder.folders` stays empty and
    // the last loop does nothing.
    if (qsizetype(replacement.deletions.size()) > replacement.ancestorFiles) {
        const QString target = destinationPath(upload);
        auto collecting = collectFolder(sftp, served.remotePath(target), target, folder, stop);
        co_await collecting;
        for (const QString& file : std::as_const(folder.files))
            if (!leavingFolder.contains(file))
                throw RemoteMutationError(RemoteMutationError::Case::changedAfterAnalysis,
                                          upload.relativePath);
    }

    for (const SyncChange* deletion : pending) {
        throwIfStopRequested(stop);
        co_await sftp.remove(served.remotePath(destinationPath(*deletion)));
        // Recorded after each removal and not once at the end, so a stop or an error halfway
        // leaves the set in step with the server.
        m_removed.insert(deletion->relativePath);
    }
    // Children come before their parents in this list, as SFTP removes only empty folders; the
    // upload's own path goes last.
    for (const QString& emptied : std::as_const(folder.folders)) {
        throwIfStopRequested(stop);
        co_await sftp.removeDirectory(emptied);
    }
}

} // namespace vistrel
