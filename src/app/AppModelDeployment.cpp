// The commands of a deployment: starting, chaining and stopping the analysis and the transfer,
// and the choices that settle the remote conflicts of a plan.
#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentState.h"

namespace vistrel {

namespace {

// Applying the choice for one conflict never changes what was chosen for another, so the
// totals are those a transfer started now would count.
void setPlanTotals(TransferProgress& progress, const IndexedPlan& plan) {
    progress.totalFiles = int(plan.selectedPendingCount());
    progress.totalBytes = plan.selectedUploadBytes();
}

// `keep` sends the local version; otherwise the destination's version stays.
void settleConflict(IndexedPlan& plan, std::size_t position, bool keep) {
    plan.edit(position, [keep](SyncChange& change) {
        change.remoteConflict.reset();
        change.isSelected = keep && isMutation(change.action);
    });
}

} // namespace

void AppModel::analyzeAndTransfer() {
    if (!canAnalyze())
        return;
    if (hasPendingTransfer(m_phase) && !hasConflictingChanges() && !canTransfer())
        return;
    if (m_showTransferConfirmation)
        return;
    analyzeOrTransfer();
    if (m_phase.isBusy() || m_showTransferConfirmation)
        m_badges->recordQuickLaunch();
}

void AppModel::analyzeOrTransfer() {
    if (!canAnalyze())
        return;
    const bool pending = hasPendingTransfer(m_phase);
    if (pending && !hasConflictingChanges() && !canTransfer())
        return;
    if (!pending) {
        // Right after the notice that the profile changed elsewhere, the user sees the plan
        // before anything is sent.
        const bool noticeShown = m_cloudSync->consumeProfileReviewNotice();
        startAnalysis(!noticeShown);
        return;
    }
    if (hasConflictingChanges()) {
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
        m_badges->recordQuickLaunch();
}

void AppModel::startAnalysis(bool transferAfter) {
    if (!canAnalyze())
        return;
    m_rules->dismissRuleChange();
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
        setStatusDetail(WordedText::key(Fr::text("Analyse du dossier local source…")));
    else
        setStatusDetail(WordedText::key(Fr::text("Analyse du dossier local…")));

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
        setStatusDetail(WordedText::key(Fr::text("Arrêt de l’analyse…")));
    else
        setStatusDetail(WordedText::key(Fr::text("Arrêt et nettoyage du fichier temporaire…")));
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
    const std::optional<std::size_t> position = m_plan.position(relativePath);
    if (!position || !m_plan[*position].remoteConflict)
        return;
    settleConflict(m_plan, *position, keep);
    TransferProgress progress = m_progress;
    setPlanTotals(progress, m_plan);
    announceUpdatedChanges({qsizetype(*position)});
    setProgress(std::move(progress));
    m_badges->recordConflictHandled();
}

void AppModel::setAllChangesSelected(bool replaceWithLocal) {
    if (m_phase.isBusy() || m_isTerminating)
        return;
    // Settled in plan order, each as its own choice, but published once: a list of a plan
    // with a thousand conflicts redraws its rows once, not a thousand times.
    const std::vector<std::uint32_t> conflicts = m_plan.conflictPositions();
    if (conflicts.empty())
        return;
    std::vector<qsizetype> settled;
    settled.reserve(conflicts.size());
    for (const std::uint32_t position : conflicts) {
        settleConflict(m_plan, position, replaceWithLocal);
        settled.push_back(qsizetype(position));
    }
    TransferProgress progress = m_progress;
    setPlanTotals(progress, m_plan);
    announceUpdatedChanges(settled);
    setProgress(std::move(progress));
    for (std::size_t i = 0; i < settled.size(); ++i)
        m_badges->recordConflictHandled();
}

void AppModel::toggleChangeSelection(const QString& relativePath) {
    if (m_phase.isBusy())
        return;
    const std::optional<std::size_t> position = m_plan.position(relativePath);
    if (!position)
        return;
    const SyncChange& found = m_plan[*position];
    if (!isMutation(found.action) || found.remoteConflict)
        return;
    const bool deselected = found.isSelected;
    m_plan.edit(*position, [](SyncChange& change) { change.isSelected = !change.isSelected; });
    announceUpdatedChanges({qsizetype(*position)});
    if (deselected)
        m_badges->recordPlanReviewed();
}

void AppModel::clearAutoDeploymentReportList() {
    if (!hasAutoDeploymentReport())
        return;
    AutoDeploymentReport emptied = *m_autoDeploymentReport;
    emptied.rows.clear();
    emptied.rowIndices.clear();
    setAutoDeploymentReport(std::move(emptied));
}

} // namespace vistrel
