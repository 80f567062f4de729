// The commands of a deployment: starting, chaining and stopping the analysis and the transfer,
// and the choices that settle the remote conflicts of a plan.
#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentState.h"

#include <algorithm>

namespace vistrel {

namespace {

// Applying the choice for one conflict never changes what was chosen for another, so the
// totals are those a transfer started now would count.
void setPlanTotals(TransferProgress& progress, const std::vector<SyncChange>& changes) {
    progress.totalFiles = int(countSelectedPendingChanges(changes));
    progress.totalBytes = selectedUploadBytes(changes);
}

} // namespace

void AppModel::analyzeAndTransfer() {
    if (!canAnalyze())
        return;
    if (hasPendingTransfer(m_phase) && conflictingChanges().empty() && !canTransfer())
        return;
    if (m_showTransferConfirmation)
        return;
    analyzeOrTransfer();
    if (m_phase.isBusy() || m_showTransferConfirmation)
        recordQuickLaunch();
}

void AppModel::analyzeOrTransfer() {
    if (!canAnalyze())
        return;
    const bool pending = hasPendingTransfer(m_phase);
    if (pending && conflictingChanges().empty() && !canTransfer())
        return;
    if (!pending) {
        // Right after the notice that the profile changed elsewhere, the user sees the plan
        // before anything is sent.
        const bool noticeShown = consumeProfileReviewNotice();
        startAnalysis(!noticeShown);
        return;
    }
    if (!conflictingChanges().empty()) {
        selectSection(Section::deployment);
        return;
    }
    if (isCombinedTransferEnabled())
        startTransfer();
    else
        requestTransfer();
}

void AppModel::requestTransfer() {
    if (!canTransfer())
        return;
    if (transfersWithoutConfirmation())
        startTransfer();
    else
        setShowTransferConfirmation(true);
}

void AppModel::confirmTransfer() {
    if (!canTransfer() || m_showTransferConfirmation)
        return;
    requestTransfer();
    if (m_phase.isBusy() || m_showTransferConfirmation)
        recordQuickLaunch();
}

void AppModel::startAnalysis(bool transferAfter) {
    if (!canAnalyze())
        return;
    setRuleChange(std::nullopt);
    setUnseenRulePages({});
    if (m_operationTask)
        m_operationTask->cancel();
    setPhase(AppPhase::Kind::analyzing);
    setAutoDeploymentReport(std::nullopt);
    setProgress(TransferProgress{});
    AnalysisProgress started;
    started.startedAt = m_services.clock->now();
    setAnalysisProgress(std::move(started));
    setShowsAnalysisProgress(true);
    setChanges({});
    setExcludedItems({});
    setRemoteFindings(RemoteFindingsProposal{});
    if (m_profile.connectionProtocol == RemoteProtocol::local)
        setStatusDetail(localizedText(Fr::text("Analyse du dossier local source…"), m_appLanguage));
    else
        setStatusDetail(localizedText(Fr::text("Analyse du dossier local…"), m_appLanguage));

    auto excluded = std::make_shared<ExcludedItemsRecorder>();
    auto findings = std::make_shared<RemoteFindingsRecorder>();
    // Taken here, once: the profile may be edited while the run waits on the disk or the
    // destination, and the run must scan and record the destination it started with.
    // The protections are taken with it, so that the whole plan is made under one policy.
    DeploymentRun run(m_profile);
    ProtectionPolicy protection = protectionPolicy();
    auto body = [this, run = std::move(run), protection = std::move(protection), excluded, findings,
                 transferAfter](std::stop_token stop) {
        return runAnalysis(run, protection, excluded, findings, transferAfter, std::move(stop));
    };
    m_operationTask = TaskHandle::start(std::move(body));
}

void AppModel::stopOperation() {
    if (hasManualDeployment() && m_manualDeployment->isBusy()) {
        m_manualDeployment->stop();
        return;
    }
    if (!m_phase.isBusy())
        return;
    const bool wasAnalyzing = m_phase.kind() == AppPhase::Kind::analyzing;
    setPhase(AppPhase::Kind::stopping);
    if (wasAnalyzing)
        setStatusDetail(localizedText(Fr::text("Arrêt de l’analyse…"), m_appLanguage));
    else
        setStatusDetail(
            localizedText(Fr::text("Arrêt et nettoyage du fichier temporaire…"), m_appLanguage));
    if (m_operationTask)
        m_operationTask->cancel();
}

bool AppModel::isBusy() const {
    if (m_phase.isBusy())
        return true;
    return hasManualDeployment() && m_manualDeployment->isBusy();
}

QCoro::Task<void> AppModel::waitForRunningOperations() {
    // The handle is copied first: the run may replace the model's handle while it is awaited.
    const std::shared_ptr<TaskHandle> running = m_operationTask;
    co_await waitFor(running);
    if (m_manualDeployment) {
        auto manual = m_manualDeployment->waitForOperation();
        co_await manual;
    }
}

void AppModel::setChangeSelected(const QString& relativePath, bool keep) {
    if (m_phase.isBusy())
        return;
    auto changes = *m_changes;
    const auto found = std::find_if(changes.begin(), changes.end(), [&](const SyncChange& change) {
        return change.relativePath == relativePath;
    });
    if (found == changes.end() || !found->remoteConflict)
        return;
    found->remoteConflict.reset();
    found->isSelected = keep && isMutation(found->action);
    TransferProgress progress = m_progress;
    setPlanTotals(progress, changes);
    setChanges(std::move(changes));
    setProgress(std::move(progress));
    recordConflictHandled();
}

void AppModel::toggleChangeSelection(const QString& relativePath) {
    if (m_phase.isBusy())
        return;
    auto changes = *m_changes;
    const auto found = std::find_if(changes.begin(), changes.end(), [&](const SyncChange& change) {
        return change.relativePath == relativePath;
    });
    if (found == changes.end() || !isMutation(found->action) || found->remoteConflict)
        return;
    found->isSelected = !found->isSelected;
    const bool deselected = !found->isSelected;
    setChanges(std::move(changes));
    if (deselected)
        recordPlanReviewed();
}

} // namespace vistrel
