#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentState.h"

#include <QPointer>
#include <qcoro/qcorosignal.h>

#include <algorithm>

namespace vistrel {

QCoro::Task<void> AppModel::recordDeployment(DeploymentRecord::Outcome outcome,
                                             SyncProfile deployed) {
    QPointer<AppModel> self(this);
    // Closed in place, as the transfer's events change it: a copy would hold the report twice.
    if (m_autoDeploymentReport) {
        m_autoDeploymentReport->finishUnconfirmed();
        Q_EMIT autoDeploymentReportChanged();
    }
    if (outcome == DeploymentRecord::Outcome::partial) {
        const auto firstFailure = std::find_if(
            m_transferFileResults.begin(), m_transferFileResults.end(), [](const auto& result) {
                return result.status == DeploymentRecord::FileResult::Status::failed &&
                       result.message && !result.message->isEmpty();
            });
        if (firstFailure != m_transferFileResults.end())
            setErrorMessage(firstFailure->message);
    }

    const bool isLocal = deployed.connectionProtocol == RemoteProtocol::local;
    const Date now = m_services.clock->now();
    // What the notification says is taken now: the history call below lets the model move on.
    const AppLanguage language = m_appLanguage;
    const int successful = m_progress.successfulFiles;
    const int total = m_progress.totalFiles;
    const int failures =
        m_progress.failedFiles + (outcome == DeploymentRecord::Outcome::failed ? 1 : 0);

    DeploymentRecord record;
    record.id = QUuid::createUuid();
    record.date = now;
    record.duration = m_transferStartedAt ? now.secondsSince(*m_transferStartedAt) : 0;
    record.totalFiles = m_progress.totalFiles;
    record.successfulFiles = m_progress.successfulFiles;
    record.failedFiles = m_progress.failedFiles;
    record.transferredBytes = m_progress.transferredBytes;
    record.status = DeploymentRecord::statusText(outcome);
    record.outcome = outcome;
    record.profileName = deployed.name;
    record.sourcePath = deployed.sourcePath;
    record.targetPath = isLocal ? deployed.targetPath : deployed.normalizedRemoteRoot();
    record.fileResults = m_transferFileResults;
    record.analysisDuration = operationDurations(m_analysisProgress);
    if (isLocal)
        record.isLocalDestination = true;

    if (const std::shared_ptr<HistoryStore> store = m_services.historyStore) {
        // Moved along: the record holds a row per file.
        auto append =
            [store,
             record = std::move(record)]() mutable -> std::optional<std::vector<DeploymentRecord>> {
            try {
                return store->append(std::move(record));
            } catch (const std::exception&) {
                // The history shown stays as it was; a deployment is not failed by its record.
                return std::nullopt;
            }
        };
        std::optional<std::vector<DeploymentRecord>> stored =
            co_await m_services.workers->run(std::move(append));
        if (!self)
            co_return;
        if (stored)
            setHistory(std::move(*stored));
    }

    recordDeploymentOutcome(outcome, deployed);
    if (m_transferNotificationsEnabled) {
        auto posting = postTransferNotification(language, successful, failures, total,
                                                outcome == DeploymentRecord::Outcome::stopped);
        co_await posting;
    }
}

QCoro::Task<void> AppModel::postTransferNotification(AppLanguage language, int successful,
                                                     int failed, int total, bool stopped) {
    auto posting = postNotification(TransferNotificationContent::transferFinished(
        language, successful, failed, total, stopped));
    co_await posting;
}

QCoro::Task<void> AppModel::postNotification(std::optional<TransferNotificationContent> content) {
    // The copy keeps the service alive until the desktop has answered, whatever the model does.
    const std::shared_ptr<TransferNotificationService> service = m_services.notificationService;
    if (!service || !content)
        co_return;
    const bool posted = co_await service->post(std::move(content));
    Q_UNUSED(posted) // a notification that was not shown changes nothing in the model
}

bool AppModel::canClearHistory() const {
    return !m_history.empty() && !m_phase.isBusy() && !m_isTerminating && !m_isClearingHistory;
}

QCoro::Task<void> AppModel::clearHistory(bool confirmed) {
    if (!confirmed || !canClearHistory())
        co_return;
    QPointer<AppModel> self(this);
    setIsClearingHistory(true);
    setHistoryClearError(std::nullopt);
    auto store = m_services.historyStore;
    auto empty = [store]() -> bool {
        try {
            store->write({});
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const bool cleared = co_await m_services.workers->run(std::move(empty));
    if (!self)
        co_return;
    if (cleared) {
        setHistory({});
    } else {
        setHistoryClearError(localizedText(
            Fr::text("L’historique n’a pas pu être effacé. Aucune opération n’a été retirée de "
                     "l’affichage. Vérifiez l’accès au stockage, puis réessayez."),
            m_appLanguage));
    }
    setIsClearingHistory(false);
}

QCoro::Task<void> AppModel::waitForHistoryClearing() {
    // The change is awaited, not polled. The flag is read again after each change, and the
    // connection is made before this coroutine yields, so no change is missed in between.
    while (m_isClearingHistory) {
        auto changed = qCoro(this, &AppModel::isClearingHistoryChanged);
        co_await std::move(changed);
    }
}

} // namespace vistrel
