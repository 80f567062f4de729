#include "model/LoggedDestinationTransport.h"

#include "model/DestinationLabel.h"
#include "model/FailureLog.h"

namespace vistrel {

LoggedDestinationTransport::LoggedDestinationTransport(std::unique_ptr<DestinationTransport> inner,
                                                       const QLoggingCategory& log)
    : m_inner(std::move(inner))
    , m_log(log) {}

QString LoggedDestinationTransport::started(const char* name, const SyncProfile& profile) const {
    QString destination = destinationLabel(profile);
    qCDebug(m_log).noquote() << name << "on" << destination;
    return destination;
}

template <class T>
QCoro::Task<T> LoggedDestinationTransport::logged(QCoro::Task<T> operation, const char* name,
                                                  QString destination) {
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await operation;
            co_return;
        } else {
            co_return co_await operation;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(m_log, QString::fromLatin1(name) + QStringLiteral(" on ") + destination, failure);
    std::rethrow_exception(failure);
}

QCoro::Task<ConnectionTestResult> LoggedDestinationTransport::testConnection(SyncProfile profile,
                                                                             QString password,
                                                                             std::stop_token stop) {
    constexpr const char* name = "connection test";
    QString destination = started(name, profile);
    return logged(m_inner->testConnection(std::move(profile), std::move(password), std::move(stop)),
                  name, std::move(destination));
}

QCoro::Task<SnapshotsByPath> LoggedDestinationTransport::scanDestination(
    SyncProfile profile, QString password, SnapshotsByPath localSnapshots,
    ManifestEntriesByPath manifest, ProtectionPolicy protection, ExclusionPolicy exclusion,
    std::shared_ptr<ExcludedItemsRecorder> excludedItems,
    std::shared_ptr<RemoteFindingsRecorder> findings, ScanStatusHandler status,
    AnalysisEventHandler progress, std::stop_token stop) {
    constexpr const char* name = "scan";
    QString destination = started(name, profile);
    return logged(m_inner->scanDestination(std::move(profile), std::move(password),
                                           std::move(localSnapshots), std::move(manifest),
                                           std::move(protection), std::move(exclusion),
                                           std::move(excludedItems), std::move(findings),
                                           std::move(status), std::move(progress), std::move(stop)),
                  name, std::move(destination));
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

QCoro::Task<std::vector<FileSnapshot>>
LoggedDestinationTransport::listDirectory(SyncProfile profile, QString password,
                                          QString relativePath, std::stop_token stop) {
    constexpr const char* name = "folder listing";
    QString destination = started(name, profile);
    return logged(m_inner->listDirectory(std::move(profile), std::move(password),
                                         std::move(relativePath), std::move(stop)),
                  name, std::move(destination));
}

QCoro::Task<TransferOutcome>
LoggedDestinationTransport::applyChanges(ChangeSelection changes, QString localSourceFolder,
                                         SyncProfile profile, QString password,
                                         ProtectionPolicy protection, AppLanguage language,
                                         TransferEventHandler report, std::stop_token stop) {
    constexpr const char* name = "transfer";
    QString destination = started(name, profile);
    return logged(m_inner->applyChanges(std::move(changes), std::move(localSourceFolder),
                                        std::move(profile), std::move(password),
                                        std::move(protection), language, std::move(report),
                                        std::move(stop)),
                  name, std::move(destination));
}

QCoro::Task<HousekeepingOutcome>
LoggedDestinationTransport::normalizeNames(std::vector<RemoteFinding> findings, SyncProfile profile,
                                           QString password, AppLanguage language,
                                           std::stop_token stop) {
    constexpr const char* name = "name normalisation";
    QString destination = started(name, profile);
    return logged(m_inner->normalizeNames(std::move(findings), std::move(profile),
                                          std::move(password), language, std::move(stop)),
                  name, std::move(destination));
}

QCoro::Task<HousekeepingOutcome>
LoggedDestinationTransport::removeInterruptedUploads(std::vector<RemoteFinding> findings,
                                                     SyncProfile profile, QString password,
                                                     AppLanguage language, std::stop_token stop) {
    constexpr const char* name = "removal of interrupted uploads";
    QString destination = started(name, profile);
    return logged(m_inner->removeInterruptedUploads(std::move(findings), std::move(profile),
                                                    std::move(password), language, std::move(stop)),
                  name, std::move(destination));
}

QCoro::Task<void> LoggedDestinationTransport::runWithManualAccess(SyncProfile profile,
                                                                  QString password,
                                                                  ManualAccessBody body,
                                                                  std::stop_token stop) {
    constexpr const char* name = "manual access";
    QString destination = started(name, profile);
    return logged(m_inner->runWithManualAccess(std::move(profile), std::move(password),
                                               std::move(body), std::move(stop)),
                  name, std::move(destination));
}

} // namespace vistrel
