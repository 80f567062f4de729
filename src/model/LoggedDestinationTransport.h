#pragma once

#include "model/DestinationTransport.h"

#include <QLoggingCategory>

#include <memory>

namespace vistrel {

// A transport that writes each failed operation to its destination's log category: a warning
// naming the operation and the destination (`destinationLabel`) with the failure's error chain;
// a stop only at debug level, like the start of each operation. Everything else is the wrapped
// transport's. The composition root wraps each maker's transports in one, with the category of
// that kind of destination.
class LoggedDestinationTransport final : public DestinationTransport {
public:
    LoggedDestinationTransport(std::unique_ptr<DestinationTransport> inner,
                               const QLoggingCategory& log);

    QCoro::Task<ConnectionTestResult> testConnection(SyncProfile profile, QString password,
                                                     std::stop_token stop) override;
    QCoro::Task<SnapshotsByPath>
    scanDestination(SyncProfile profile, QString password, SnapshotsByPath localSnapshots,
                    ManifestEntriesByPath manifest, ProtectionPolicy protection,
                    ExclusionPolicy exclusion, std::shared_ptr<ExcludedItemsRecorder> excludedItems,
                    std::shared_ptr<RemoteFindingsRecorder> findings, ScanStatusHandler status,
                    AnalysisEventHandler progress, std::stop_token stop) override;
    std::shared_ptr<TaskHandle>
    readAhead(const SyncProfile& profile, const QString& password, const QString& sourceFolder,
              const ProtectionPolicy& protection, const ExclusionPolicy& exclusion,
              std::shared_ptr<ExcludedItemsRecorder> excludedItems,
              std::shared_ptr<RemoteFindingsRecorder> findings, std::stop_token stop) override;
    QCoro::Task<FolderListing> listDirectory(SyncProfile profile, QString password,
                                             QString relativePath, std::stop_token stop) override;
    QCoro::Task<TransferOutcome> applyChanges(ChangeSelection changes, QString localSourceFolder,
                                              SyncProfile profile, QString password,
                                              ProtectionPolicy protection, AppLanguage language,
                                              TransferEventHandler report,
                                              std::stop_token stop) override;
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
    // Logs the start of the operation `name` at debug level; returns "<name> on <destination>".
    QString started(const char* name, const SyncProfile& profile) const;

    std::unique_ptr<DestinationTransport> m_inner;
    const QLoggingCategory& m_log;
};

} // namespace vistrel
