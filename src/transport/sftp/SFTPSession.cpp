/*
 * Logs in to the server, resolves the profile's effective root once, and keeps the client and the
 * resolved profile together for later calls. Listings and manual access both borrow that one
 * client. Closing sets a flag first, after which either call ends as a cancellation before it
 * touches the client.
 */
#include "transport/sftp/SFTPSession.h"

#include "core/Cancellation.h"
#include "model/RemoteMutationGuard.h"
#include "transport/sftp/SFTPManualAccess.h"
#include "transport/sftp/SFTPRemoteRoot.h"
#include "transport/sftp/SFTPService.h"

namespace vistrel {

QCoro::Task<std::shared_ptr<DestinationSession>>
SFTPSession::open(SFTPService& service, WorkerPool& workers, SyncProfile profile, QString password,
                  std::stop_token stop, SFTPSessionLimits limits) {
    auto opening = openSFTPSession(profile, std::move(password), stop, limits);
    std::unique_ptr<SFTPClient> client = co_await opening;
    std::exception_ptr failure;
    QString root;
    {
        auto closeClient = [session = client.get()] { session->close(); };
        // Closing the client is how a stop interrupts the root's reading. The callback lives only
        // in this block, so a later stop of the opening's token no longer closes the session.
        const std::stop_callback onStop(stop, closeClient);
        try {
            auto resolving = effectiveRemoteRoot(*client, profile);
            root = co_await resolving;
            // A stop may land just as the root arrives; without this check a session with a closed
            // client would be returned.
            throwIfStopRequested(stop);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        client->close();
        std::rethrow_exception(failure);
    }
    co_return std::make_shared<SFTPSession>(service, workers, std::move(client),
                                            servedProfile(std::move(profile), root));
}

SFTPSession::SFTPSession(SFTPService& service, WorkerPool& workers,
                         std::unique_ptr<SFTPClient> client, SyncProfile served)
    : m_service(service)
    , m_workers(workers)
    , m_client(std::move(client))
    , m_served(std::move(served)) {}

SFTPSession::~SFTPSession() {
    // Also runs after close(), so the client's close must bear a second call.
    m_client->close();
}

QCoro::Task<FolderListing> SFTPSession::list(QString relativePath, std::stop_token stop) {
    if (m_closed)
        throw CancellationError();
    validateRemoteMutationPath(relativePath);
    auto browsing =
        SFTPService::browseFolder(*m_client, m_served, std::move(relativePath), std::move(stop));
    co_return co_await browsing;
}

QCoro::Task<void> SFTPSession::runWithManualAccess(ManualAccessBody body, std::stop_token stop) {
    if (m_closed)
        throw CancellationError();
    auto lending =
        runSFTPManualAccess(m_service, m_workers, *m_client, m_served, std::move(body), stop);
    co_await lending;
}

bool SFTPSession::isUsable() const {
    // Covers both ends: closed here, or ended underneath by the connection.
    return !m_closed && !m_client->hasEnded();
}

QCoro::Task<void> SFTPSession::close() {
    m_closed = true;
    m_client->close();
    co_return;
}

} // namespace vistrel
