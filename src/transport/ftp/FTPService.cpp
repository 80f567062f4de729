/*
 * Runs each FTP operation in the same order: await the password, build a pool with it, then hand
 * that pool to the code doing the work. The connection test and the folder listing wrap their
 * request in a body for `withFTPConnectionPool`, which borrows a connection for it; housekeeping
 * and manual access give the pool to functions of their own. Opening a session passes the pool on
 * to the session. The request's stop goes down with the work, and operations have only the
 * configuration in common.
 */
#include "transport/ftp/FTPService.h"

#include "core/Cancellation.h"
#include "core/RelativePath.h"
#include "model/RemoteMutationGuard.h"
#include "transport/ftp/FTPConnectionPool.h"
#include "transport/ftp/FTPHousekeeping.h"
#include "transport/ftp/FTPManualAccess.h"
#include "transport/ftp/FTPRemoteCommands.h"
#include "transport/ftp/FTPSession.h"

namespace vistrel {

FTPService::FTPService(Configuration configuration)
    : m_configuration(std::move(configuration)) {
    // Whatever the caller passed, `m_configuration.clock` is set once the constructor ends.
    if (!m_configuration.clock)
        m_configuration.clock = std::make_shared<SystemClock>();
}

// Each call makes a new pool, so operations share no connection. `limit` is chosen by the calling
// operation and does not come from the settings.
std::unique_ptr<FTPConnectionPool> FTPService::makePool(const SyncProfile& profile,
                                                        const QString& password, int limit) const {
    return std::make_unique<FTPConnectionPool>(profile, password, limit,
                                               m_configuration.connection);
}

QCoro::Task<ConnectionTestResult> FTPService::testConnection(ConnectionTestRequest request) {
    const std::stop_token stop = request.stop;
    const QString root = request.profile.normalizedRemoteRoot();
    // The listing proves the login, the root and a usable MLSD; its entries are not used.
    std::function<QCoro::Task<bool>(FTPConnection&)> list =
        [root, stop](FTPConnection& connection) -> QCoro::Task<bool> {
        // Without a label, a refused name or a listing past its deadline is reported under `root`
        // itself.
        auto listing = ftpCommands::listEntries(connection, root, std::nullopt, stop);
        co_await listing;
        // The value carries no information: a failed login or listing leaves as an exception, so
        // getting here is the success.
        co_return true;
    };
    std::function<QCoro::Task<bool>(FTPConnectionPool&)> body =
        [list, stop](FTPConnectionPool& pool) { return withPooledConnection(pool, stop, list); };
    auto reading = passwordOf(request.credentials);
    const QString password = co_await reading;
    auto testing = withFTPConnectionPool(makePool(request.profile, password, 1), std::move(body));
    co_await testing;
    co_return ConnectionTestResult{root, std::nullopt};
}

QCoro::Task<FolderListing> FTPService::listDirectory(ListingRequest request) {
    const QString relativePath = request.relativePath;
    const std::stop_token stop = request.stop;
    // Checked before the password is read and the pool made, so a refused path costs no
    // connection.
    validateRemoteMutationPath(relativePath);
    auto reading = passwordOf(request.credentials);
    const QString password = co_await reading;
    auto pool = makePool(request.profile, password, 1);
    using Listing = FolderListing;
    std::function<QCoro::Task<Listing>(FTPConnection&)> list =
        [profile = request.profile, relativePath,
         stop](FTPConnection& connection) -> QCoro::Task<Listing> {
        return browseReachedFolder(connection, profile, relativePath, stop);
    };
    std::function<QCoro::Task<Listing>(FTPConnectionPool&)> body =
        [list, stop](FTPConnectionPool& pool) { return withPooledConnection(pool, stop, list); };
    auto listing = withFTPConnectionPool(std::move(pool), std::move(body));
    co_return co_await listing;
}

QCoro::Task<HousekeepingOutcome> FTPService::normalizeNames(HousekeepingRequest request) {
    auto reading = passwordOf(request.credentials);
    const QString password = co_await reading;
    // Built in its own statement because the next one moves `request.profile` away. With a limit
    // of 1, the operation's requests follow one another.
    auto pool = makePool(request.profile, password, 1);
    auto running = ftpHousekeeping::normalizeNames(std::move(pool), std::move(request.profile),
                                                   std::move(request.findings), request.language,
                                                   request.stop);
    co_return co_await running;
}

QCoro::Task<HousekeepingOutcome> FTPService::removeInterruptedUploads(HousekeepingRequest request) {
    auto reading = passwordOf(request.credentials);
    const QString password = co_await reading;
    auto pool = makePool(request.profile, password, 1);
    auto running = ftpHousekeeping::removeInterruptedUploads(
        std::move(pool), std::move(request.profile), std::move(request.findings), request.language,
        request.stop);
    co_return co_await running;
}

QCoro::Task<void> FTPService::runWithManualAccess(ManualAccessRequest request) {
    auto reading = passwordOf(request.credentials);
    const QString password = co_await reading;
    // Three operations at once, each on a connection of its own.
    auto pool = makePool(request.profile, password, manualConnections);
    auto running = runFTPManualAccess(std::move(pool), std::move(request.profile),
                                      std::move(request.body), request.stop);
    co_await running;
}

QCoro::Task<std::shared_ptr<DestinationSession>> FTPService::openSession(SessionRequest request) {
    // A stop that has already been requested ends the opening before the password is even read.
    throwIfStopRequested(request.stop);
    auto reading = passwordOf(request.credentials);
    const QString password = co_await reading;
    // Made before the profile is handed on: arguments are evaluated in no set order.
    std::unique_ptr<FTPConnectionPool> pool =
        makePool(request.profile, password, manualConnections);
    // The pool changes owner here: it has to outlive this call, so it is not wrapped in
    // `withFTPConnectionPool` as a listing's is.
    auto opening = FTPSession::open(std::move(pool), std::move(request.profile), request.stop);
    co_return co_await opening;
}

std::unique_ptr<DestinationTransport> makeFTPService(const TransportSettings& settings,
                                                     FTPService::Configuration base) {
    // Overwrites any settings `base` came with; its clock, connection options and `uploadStored`
    // go on to the service as they are.
    base.settings = settings;
    return std::make_unique<FTPService>(std::move(base));
}

} // namespace vistrel
