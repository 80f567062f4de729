#pragma once

#include "model/DestinationSession.h"
#include "model/FolderListing.h"
#include "model/SyncProfile.h"
#include "transport/ftp/FTPConnection.h"
#include "transport/ftp/FTPConnectionPool.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <stop_token>

namespace vistrel {

// The folder for the destination browser, reached from the root through real folders only
// (`RemoteMutationError::cannotVerify` with the whole path otherwise): links and the
// program's items left out, a name with a backslash named in `skipped`.
QCoro::Task<FolderListing> browseReachedFolder(FTPConnection& connection, SyncProfile profile,
                                               QString relativePath, std::stop_token stop);

// A browsing session on an FTP server: a pool whose first connection has logged in (the TLS
// certificate verified for FTPS) when the session opens, and which keeps its connections until
// the session closes. A connection the server dropped while it sat idle is logged in again by
// the connection itself on its next listing; a failure that says the server cannot be reached
// any more leaves the session unusable, and its owner opens another.
class FTPSession final : public DestinationSession {
public:
    // Logs in with the pool's first connection; closes the pool when that fails.
    static QCoro::Task<std::shared_ptr<DestinationSession>>
    open(std::unique_ptr<FTPConnectionPool> pool, SyncProfile profile, std::stop_token stop);

    FTPSession(std::unique_ptr<FTPConnectionPool> pool, SyncProfile profile);

    QCoro::Task<FolderListing> list(QString relativePath, std::stop_token stop) override;
    QCoro::Task<void> runWithManualAccess(ManualAccessBody body, std::stop_token stop) override;
    bool isUsable() const override;
    QCoro::Task<void> close() override;

private:
    // Notes a failure that says the connection is gone before passing it on.
    void noteFailure(const std::exception_ptr& failure);

    std::unique_ptr<FTPConnectionPool> m_pool;
    const SyncProfile m_profile;
    bool m_lost = false;
    bool m_closed = false;
};

} // namespace vistrel
