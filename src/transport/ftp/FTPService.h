#pragma once

#include "core/Clock.h"
#include "model/DestinationTransport.h"
#include "model/DestinationTransportFactory.h"
#include "transport/ftp/FTPConnection.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <stop_token>

namespace vistrel {

class FTPConnectionPool;

// The destination on an FTP server: plain FTP, explicit or implicit FTPS, chosen by each
// operation's profile. The service holds configuration only; every operation opens a pool of
// its own, runs its coroutines on the calling thread (only the requests run on the
// connections' threads) and closes and awaits the pool before it returns, also on failure and
// on a stop.
class FTPService final : public DestinationTransport {
public:
    struct Configuration {
        // FTP reads neither: scans and transfers keep 3 at once, which servers allow a client.
        TransportSettings settings;
        FTPConnection::Options connection;
        // Dates what an upload put on the server and times the pauses between its attempts.
        std::shared_ptr<Clock> clock;
        // Called on a connection's thread with the temporary name of each upload of a
        // deployment once it is stored, before it is read back: where tests hold a transfer.
        std::function<void(const QString&)> uploadStored;
    };

    explicit FTPService(Configuration configuration);

    // Each operation as the contract says. A listing reaches its folder from the root through
    // real folders only: a missing level, a file or a link on the way gives
    // `RemoteMutationError::cannotVerify` with the whole path. Housekeeping uses one
    // connection and checks each finding against a fresh listing of its folder first.
    VISTREL_DESTINATION_TRANSPORT_OPERATIONS;
    // A pool of three, as the manual access has, logged in once (the certificate checked) and
    // kept until the session is closed (`FTPSession`).
    QCoro::Task<std::shared_ptr<DestinationSession>> openSession(SessionRequest request) override;

private:
    // The manual access and a session: three operations at once, each on a connection of its
    // own.
    static constexpr int manualConnections = 3;

    std::unique_ptr<FTPConnectionPool> makePool(const SyncProfile& profile, const QString& password,
                                                int limit) const;

    Configuration m_configuration;
};

// A fresh service for each operation, with `settings` and what `base` says beside them.
std::unique_ptr<DestinationTransport> makeFTPService(const TransportSettings& settings,
                                                     FTPService::Configuration base);

} // namespace vistrel
