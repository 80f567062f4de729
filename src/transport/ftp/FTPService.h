#pragma once

#include "core/Clock.h"
#include "model/DestinationTransport.h"
#include "model/DestinationTransportFactory.h"
#include "transport/ftp/FTPConnection.h"

#include <QString>
#include <qcoro/qcorotask.h>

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
    };

    explicit FTPService(Configuration configuration);

    QCoro::Task<ConnectionTestResult> testConnection(SyncProfile profile, QString password,
                                                     std::stop_token stop) override;
    QCoro::Task<SnapshotsByPath>
    scanDestination(SyncProfile profile, QString password, SnapshotsByPath localSnapshots,
                    ManifestEntriesByPath manifest, ProtectionPolicy protection,
                    ExclusionPolicy exclusion, std::shared_ptr<ExcludedItemsRecorder> excludedItems,
                    std::shared_ptr<RemoteFindingsRecorder> findings, ScanStatusHandler status,
                    AnalysisEventHandler progress, std::stop_token stop) override;
    // The folder is reached from the root through real folders only: a missing level, a file
    // or a link on the way gives `RemoteMutationError::cannotVerify` with the whole path.
    QCoro::Task<FolderListing> listDirectory(SyncProfile profile, QString password,
                                             QString relativePath, std::stop_token stop) override;
    QCoro::Task<TransferOutcome> applyChanges(ChangeSelection changes, QString localSourceFolder,
                                              SyncProfile profile, QString password,
                                              ProtectionPolicy protection, AppLanguage language,
                                              TransferEventHandler report,
                                              std::stop_token stop) override;
    // One connection; each finding is checked against a fresh listing of its folder first.
    QCoro::Task<HousekeepingOutcome> normalizeNames(std::vector<RemoteFinding> findings,
                                                    SyncProfile profile, QString password,
                                                    AppLanguage language,
                                                    std::stop_token stop) override;
    QCoro::Task<HousekeepingOutcome> removeInterruptedUploads(std::vector<RemoteFinding> findings,
                                                              SyncProfile profile, QString password,
                                                              AppLanguage language,
                                                              std::stop_token stop) override;
    QCoro::Task<void> runWithManualAccess(SyncProfile profile, QString password,
                                          ManualAccessBody body, std::stop_token stop) override;

private:
    std::unique_ptr<FTPConnectionPool> makePool(const SyncProfile& profile, const QString& password,
                                                int limit) const;

    Configuration m_configuration;
};

// A fresh service for each operation, with `settings` and what `base` says beside them.
std::unique_ptr<DestinationTransport> makeFTPService(const TransportSettings& settings,
                                                     FTPService::Configuration base);

} // namespace vistrel
