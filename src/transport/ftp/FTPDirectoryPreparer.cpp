#include "transport/ftp/FTPDirectoryPreparer.h"

#include "transport/ftp/FTPRemoteCommands.h"

namespace vistrel {

FTPDirectoryPreparer::FTPDirectoryPreparer(CreateFolder createFolder)
    : m_createFolder(std::move(createFolder)) {
    if (!m_createFolder)
        m_createFolder = [](FTPConnection& connection, QString remoteFolder, std::stop_token stop) {
            return ftpCommands::createDirectories(connection, std::move(remoteFolder),
                                                  std::move(stop));
        };
}

QCoro::Task<void> FTPDirectoryPreparer::ensureDirectory(QString remoteFile,
                                                        FTPConnection& connection,
                                                        std::stop_token stop) {
    const QString folder = ftpCommands::remoteParent(remoteFile);
    if (folder == u"/")
        co_return;
    std::shared_ptr<Creation> creation;
    if (const auto found = m_prepared.find(folder); found != m_prepared.end()) {
        creation = found->second;
        auto joining = creation->task->wait();
        co_await joining;
        if (*creation->error)
            std::rethrow_exception(*creation->error);
        co_return;
    }
    creation = std::make_shared<Creation>();
    m_prepared[folder] = creation;
    // The creation runs on the connection of the upload that started it, which awaits it
    // below and so keeps the connection meanwhile; the others only await the outcome.
    TaskHandle::Body create = [error = creation->error, createFolder = m_createFolder, folder,
                               &connection, stop](std::stop_token) -> QCoro::Task<void> {
        try {
            auto creating = createFolder(connection, folder, stop);
            co_await creating;
        } catch (...) {
            *error = std::current_exception();
        }
    };
    creation->task = TaskHandle::start(std::move(create));
    auto waiting = creation->task->wait();
    co_await waiting;
    if (*creation->error) {
        const auto found = m_prepared.find(folder);
        if (found != m_prepared.end() && found->second == creation)
            m_prepared.erase(found);
        std::rethrow_exception(*creation->error);
    }
}

void FTPDirectoryPreparer::forgetDirectories(const QString& remotePath) {
    for (auto entry = m_prepared.begin(); entry != m_prepared.end();) {
        if (remotePath.startsWith(entry->first + u'/'))
            entry = m_prepared.erase(entry);
        else
            ++entry;
    }
}

} // namespace vistrel
