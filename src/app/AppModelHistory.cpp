#include "app/AppModel.h"
#include "app/DeploymentHistoryModel.h"
#include "engine/DeploymentState.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

void AppModel::closeAutoDeploymentReport() {
    // Closed in place, as the transfer's events change it: a copy would hold the report twice.
    if (!m_autoDeploymentReport)
        return;
    // They join the rows of the turn's last events, so the lists take both at once.
    for (const qsizetype row : m_autoDeploymentReport->finishUnconfirmed())
        noteAutoDeploymentReportRow(row);
}

QCoro::Task<void> AppModel::recordDeployment(DeploymentRecord::Outcome outcome,
                                             SyncProfile deployed) {
    QPointer<AppModel> self(this);
    closeAutoDeploymentReport();
    if (outcome == DeploymentRecord::Outcome::partial) {
        const auto firstFailure = std::find_if(
            m_transferFileResults.begin(), m_transferFileResults.end(), [](const auto& result) {
                return result.status == DeploymentRecord::FileResult::Status::failed &&
                       result.message && !result.message->isEmpty();
            });
        if (firstFailure != m_transferFileResults.end()) {
            const auto words = m_transferFailureWords.constFind(*firstFailure->message);
            if (words != m_transferFailureWords.cend())
                setErrorMessage(*words);
            else
                setErrorMessage(firstFailure->message);
        }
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
    // Moved: the record is their last reader, and at 100,000 files a copy of them came on top
    // of the history's encoding.
    record.fileResults = std::move(m_transferFileResults);
    m_transferFileResults.clear();
    record.analysisDuration = operationDurations(m_analysisProgress);
    if (isLocal)
        record.isLocalDestination = true;

    auto recording = m_deploymentHistory->recordRun(std::move(record));
    co_await recording;
    if (!self)
        co_return;

    recordDeploymentOutcome(outcome, deployed);
    if (m_settings->transferNotificationsEnabled()) {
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

} // namespace vistrel
