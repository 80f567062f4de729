#include "model/LoggedDestinationTransport.h"

#include "model/DestinationLabel.h"
#include "model/FailureLog.h"

namespace vistrel {

LoggedDestinationTransport::LoggedDestinationTransport(std::unique_ptr<DestinationTransport> inner,
                                                       const QLoggingCategory& log)
    : m_inner(std::move(inner))
    , m_log(log) {}

QString LoggedDestinationTransport::started(const char* name, const SyncProfile& profile) const {
    QString operation =
        QString::fromLatin1(name) + QStringLiteral(" on ") + destinationLabel(profile);
    qCDebug(m_log).noquote() << operation;
    return operation;
}

QCoro::Task<ConnectionTestResult> LoggedDestinationTransport::testConnection(SyncProfile profile,
                                                                             QString password,
                                                                             std::stop_token stop) {
    QString operation = started("connection test", profile);
    return withFailureLogged(
        m_log, std::move(operation),
        m_inner->testConnection(std::move(profile), std::move(password), std::move(stop)));
}

QCoro::Task<SnapshotsByPath> LoggedDestinationTransport::scanDestination(
    SyncProfile profile, QString password, SnapshotsByPath localSnapshots,
    ManifestEntriesByPath manifest, ProtectionPolicy protection, ExclusionPolicy exclusion,
    std::shared_ptr<ExcludedItemsRecorder> excludedItems,
    std::shared_ptr<RemoteFindingsRecorder> findings, ScanStatusHandler status,
    AnalysisEventHandler progress, std::stop_token stop) {
    QString operation = started("scan", profile);
    return withFailureLogged(
        m_log, std::move(operation),
        m_inner->scanDestination(std::move(profile), std::move(password), std::move(localSnapshots),
                                 std::move(manifest), std::move(protection), std::move(exclusion),
                                 std::move(excludedItems), std::move(findings), std::move(status),
                                 std::move(progress), std::move(stop)));
}

std::shared_ptr<TaskHandle> LoggedDestinationTransport::readAhead(
    const SyncProfile& profile, const QString& password, const QString& sourceFolder,
    const ProtectionPolicy& protection, const ExclusionPolicy& exclusion,
    std::shared_ptr<ExcludedItemsRecorder> excludedItems,
    std::shared_ptr<RemoteFindingsRecorder> findings, std::stop_token stop) {
    // What the reading meets is met again, and logged, by the scan that takes it up.
    return m_inner->readAhead(profile, password, sourceFolder, protection, exclusion,
                              std::move(excludedItems), std::move(findings), std::move(stop));
}

QCoro::Task<FolderListing> LoggedDestinationTransport::listDirectory(SyncProfile profile,
                                                                     QString password,
                                                                     QString relativePath,
                                                                     std::stop_token stop) {
    QString operation = started("folder listing", profile);
    return withFailureLogged(m_log, std::move(operation),
                             m_inner->listDirectory(std::move(profile), std::move(password),
                                                    std::move(relativePath), std::move(stop)));
}

QCoro::Task<TransferOutcome>
LoggedDestinationTransport::applyChanges(ChangeSelection changes, QString localSourceFolder,
                                         SyncProfile profile, QString password,
                                         ProtectionPolicy protection, AppLanguage language,
                                         TransferEventHandler report, std::stop_token stop) {
    QString operation = started("transfer", profile);
    return withFailureLogged(m_log, std::move(operation),
                             m_inner->applyChanges(std::move(changes), std::move(localSourceFolder),
                                                   std::move(profile), std::move(password),
                                                   std::move(protection), language,
                                                   std::move(report), std::move(stop)));
}

QCoro::Task<HousekeepingOutcome>
LoggedDestinationTransport::normalizeNames(std::vector<RemoteFinding> findings, SyncProfile profile,
                                           QString password, AppLanguage language,
                                           std::stop_token stop) {
    QString operation = started("name normalisation", profile);
    return withFailureLogged(m_log, std::move(operation),
                             m_inner->normalizeNames(std::move(findings), std::move(profile),
                                                     std::move(password), language,
                                                     std::move(stop)));
}

QCoro::Task<HousekeepingOutcome>
LoggedDestinationTransport::removeInterruptedUploads(std::vector<RemoteFinding> findings,
                                                     SyncProfile profile, QString password,
                                                     AppLanguage language, std::stop_token stop) {
    QString operation = started("removal of interrupted uploads", profile);
    return withFailureLogged(
        m_log, std::move(operation),
        m_inner->removeInterruptedUploads(std::move(findings), std::move(profile),
                                          std::move(password), language, std::move(stop)));
}

QCoro::Task<void> LoggedDestinationTransport::runWithManualAccess(SyncProfile profile,
                                                                  QString password,
                                                                  ManualAccessBody body,
                                                                  std::stop_token stop) {
    QString operation = started("manual access", profile);
    return withFailureLogged(m_log, std::move(operation),
                             m_inner->runWithManualAccess(std::move(profile), std::move(password),
                                                          std::move(body), std::move(stop)));
}

} // namespace vistrel
