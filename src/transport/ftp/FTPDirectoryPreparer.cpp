/*
 * Shares one folder creation among the uploads of a run that need it, through a map from folder
 * path to a `Creation`. The first caller of `ensureDirectory` for a folder starts a task and
 * stores it there; that caller and later ones await the task and read its result through shared
 * pointers. Failed creations leave the map when a waiter sees the error, and `forgetDirectories`
 * drops entries by path.
 */
#include "transport/ftp/FTPDirectoryPreparer.h"

#include "transport/ftp/FTPRemoteCommands.h"

namespace vistrel {

FTPDirectoryPreparer::FTPDirectoryPreparer(CreateFolder createFolder)
    : m_createFolder(std::move(createFolder)) {
    if (!m_createFolder)
        m_createFolder = [](FTPConnection& connection, QString remoteFolder,
                            QString existingAncestor, std::stop_token stop) {
            return ftpCommands::createDirectories(connection, std::move(remoteFolder),
                                                  std::move(existingAncestor), std::move(stop));
        };
}

QString FTPDirectoryPreparer::madeAncestor(const QString& folder) const {
    for (QString ancestor = ftpCommands::remoteParent(folder); ancestor != u"/";
         ancestor = ftpCommands::remoteParent(ancestor)) {
        const auto found = m_prepared.find(ancestor);
        // The task's end is tested first because the error stays null while a creation still runs.
        // With `/a/b` made, a request for `/a/b/c/d` passes over `/a/b/c` and returns `/a/b`.
        if (found != m_prepared.end() && found->second->task->isFinished() &&
            !*found->second->error)
            return ancestor;
    }
    return {};
}

QCoro::Task<bool> FTPDirectoryPreparer::ensureDirectory(QString remoteFile,
                                                        FTPConnection& connection,
                                                        std::stop_token stop) {
    const QString folder = ftpCommands::remoteParent(remoteFile);
    if (folder == u"/")
        co_return false;
    // A new entry starts out null and is filled below without a suspension in between, so no other
    // caller on this thread meets it empty.
    std::shared_ptr<Creation>& prepared = m_prepared[folder];
    if (!prepared) {
        prepared = std::make_shared<Creation>();
        // The creation runs on the connection of the upload that started it, which awaits it
        // below and so keeps the connection meanwhile; the others only await the outcome.
        TaskHandle::Body create = [error = prepared->error, created = prepared->created,
                                   createFolder = m_createFolder, folder,
                                   ancestor = madeAncestor(folder), &connection,
                                   stop](std::stop_token) -> QCoro::Task<void> {
            // The exception is stored rather than left to the task, so that each waiter can
            // rethrow it and `madeAncestor` can tell a failed creation from a good one.
            try {
                auto creating = createFolder(connection, folder, ancestor, stop);
                *created = co_await creating;
            } catch (...) {
                *error = std::current_exception();
            }
        };
        prepared->task = TaskHandle::start(std::move(create));
    }
    // A copy: the entry may be gone by the time the creation ends.
    const std::shared_ptr<Creation> creation = prepared;
    auto waiting = creation->task->wait();
    co_await waiting;
    if (*creation->error) {
        // Forgotten, unless another creation of the folder has started since.
        const auto found = m_prepared.find(folder);
        if (found != m_prepared.end() && found->second == creation)
            m_prepared.erase(found);
        std::rethrow_exception(*creation->error);
    }
    co_return *creation->created;
}

void FTPDirectoryPreparer::forgetDirectories(const QString& remotePath) {
    for (auto entry = m_prepared.begin(); entry != m_prepared.end();) {
        // The added slash keeps the match to whole path parts: `/a/b/f.txt` drops `/a` and `/a/b`
        // but keeps `/a/b2`. Dropping an entry whose creation still runs is harmless to its
        // waiters, which hold their own copy.
        if (remotePath.startsWith(entry->first + u'/'))
            entry = m_prepared.erase(entry);
        else
            ++entry;
    }
}

} // namespace vistrel
