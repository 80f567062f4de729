#pragma once

#include "core/WorkerPool.h"
#include "model/DestinationSession.h"
#include "model/SyncProfile.h"
#include "transport/sftp/SFTPClient.h"
#include "transport/sftp/WithSFTPSession.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <stop_token>

namespace vistrel {

class SFTPService;

// A browsing session on an SFTP server: one SSH connection and SFTP session, opened as every
// operation opens one (the host key checked against the pin before the password is sent),
// with the effective root read once, and kept until the session closes. The session ends for
// good when the server closes the connection (an idle limit of its own, a restart) or a
// request finds it gone; it is then unusable and its owner opens another.
class SFTPSession final : public DestinationSession {
public:
    // `service` and `workers` must outlive the session: the transport that opened it is kept
    // beside it.
    static QCoro::Task<std::shared_ptr<DestinationSession>>
    open(SFTPService& service, WorkerPool& workers, SyncProfile profile, QString password,
         std::stop_token stop, SFTPSessionLimits limits);

    SFTPSession(SFTPService& service, WorkerPool& workers, std::unique_ptr<SFTPClient> client,
                SyncProfile served);
    ~SFTPSession() override;

    QCoro::Task<FolderListing> list(QString relativePath, std::stop_token stop) override;
    QCoro::Task<void> runWithManualAccess(ManualAccessBody body, std::stop_token stop) override;
    bool isUsable() const override;
    QCoro::Task<void> close() override;

private:
    SFTPService& m_service;
    WorkerPool& m_workers;
    // Released with the session, never before: an operation may still hold the client when the
    // session closes, and sends nothing more once it has.
    std::unique_ptr<SFTPClient> m_client;
    const SyncProfile m_served;
    bool m_closed = false;
};

} // namespace vistrel
