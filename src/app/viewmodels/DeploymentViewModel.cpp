/*
 * Builds the deployment screen's state from the model and passes the screen's commands on to it. A
 * change on a watched signal leads to a fresh projection, after which paceAfter prepares the waits
 * for the next one. Progress signals take another path: progressMoved asks for a projection at
 * once or after a delay, and stops listening until paceAfter connects it again. The commands store
 * nothing here, so their effect reaches the screen through the model's signals.
 */
#include "app/viewmodels/DeploymentViewModel.h"

#include "app/AppModel.h"
#include "app/DeploymentHistoryModel.h"
#include "app/SettingsFeatureModel.h"
#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/RemoteConflictsModel.h"

namespace vistrel {

namespace {

using Kind = AppPhase::Kind;

// The texts of the error list, as it is built from its sources: the application's error, the
// application folder's, and the connection's while the connection is the failure shown.
QStringList shownErrorMessages(const AppModel& model) {
    // Trimming comes before the duplicate check, so "Refused" and "Refused\n" from two sources
    // give one entry, at the place of the first. Absent and blank texts add nothing.
    QStringList messages;
    const auto add = [&](const std::optional<QString>& text) {
        if (!text)
            return;
        const QString trimmed = text->trimmed();
        if (!trimmed.isEmpty() && !messages.contains(trimmed))
            messages << trimmed;
    };
    add(model.errorMessage());
    add(model.appFilesError());
    // The connection's message counts only in the failed state; a text still held in another state
    // stays out of the list.
    if (model.connectionState().kind() == ConnectionState::Kind::failed)
        add(model.connectionErrorMessage());
    return messages;
}

qsizetype pendingChangeCount(const AppModel& model, Kind phase) {
    // Only the phases that show a plan count it.
    if (phase != Kind::awaitingConfirmation && phase != Kind::transferring &&
        phase != Kind::stopping)
        return 0;
    return model.plan().mutationCount();
}

} // namespace

// m_lastProjection is initialised from m_clock, so the clock must stay declared before it in the
// class.
DeploymentViewModel::DeploymentViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_clock(model.clock())
    , m_lastProjection(m_clock->now())
    , m_binding(*this, [this] { return project(m_model); })
    , m_plan(new DeploymentPlanViewModel(model, this))
    , m_conflicts(new RemoteConflictsModel(model, this)) {
    m_binding.watch(&model, &AppModel::appLanguageChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::profileChanged,
                    &AppModel::phaseChanged, &AppModel::connectionStateChanged,
                    &AppModel::showsAnalysisProgressChanged, &AppModel::statusDetailChanged,
                    &AppModel::showTransferConfirmationChanged, &AppModel::changesChanged,
                    &AppModel::isPreparingAppFilesChanged, &AppModel::isTerminatingChanged,
                    &AppModel::manualDeploymentBusyChanged, &AppModel::errorMessageChanged,
                    &AppModel::appFilesErrorChanged, &AppModel::connectionErrorMessageChanged);
    m_binding.watch(&model.settings(), &SettingsFeatureModel::combinedTransferEnabledChanged);
    m_binding.watch(&model.deploymentHistory(), &DeploymentHistoryModel::isClearingHistoryChanged);
    // The values that move with every file are paced instead.
    m_binding.follows(&model, &AppModel::progressChanged, &AppModel::analysisProgressChanged);
    // The elapsed times.
    m_binding.readsClock(m_clock);
    m_binding.afterEachProjection([this](const State& state) { paceAfter(state); });
    // Applies the pacing to the state already held: it connects the progress signals and, if a
    // time is running, arms the elapsed tick without waiting for another projection.
    paceAfter(m_binding.state());
}

// Both connections are made and dropped together, so the first one tells whether progress is
// followed. Repeated calls with the same value do nothing, which prevents double connections.
void DeploymentViewModel::followProgress(bool follows) {
    if (follows == bool(m_progressConnections[0]))
        return;
    if (!follows) {
        for (QMetaObject::Connection& connection : m_progressConnections)
            disconnect(connection);
        m_progressConnections = {};
        return;
    }
    m_progressConnections = {
        connect(&m_model, &AppModel::progressChanged, this, &DeploymentViewModel::progressMoved),
        connect(&m_model, &AppModel::analysisProgressChanged, this,
                &DeploymentViewModel::progressMoved),
    };
}

DeploymentViewModel::~DeploymentViewModel() = default;

// Reads everything from the model in one pass, and later fields build on earlier ones: the summary
// needs the phase and status detail, and showsSummary needs both the summary and the error list.
// Keep that order when adding fields.
DeploymentViewModel::State DeploymentViewModel::project(const AppModel& model) {
    State state;
    state.language = model.appLanguage();
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.isLocalTarget = model.profile().connectionProtocol == RemoteProtocol::local;
    state.phase = model.phase();
    state.connectionState = model.connectionState();
    state.showsAnalysisProgress = model.showsAnalysisProgress();
    state.analysisProgress = model.analysisProgress();
    state.progress = model.progress();
    state.statusDetail = model.statusDetail();
    state.combinedTransfer = model.isCombinedTransferEnabled();
    state.showsTransferConfirmation = model.showTransferConfirmation();
    state.hasConflicts = model.hasConflictingChanges();
    state.canAnalyze = model.canAnalyze();
    state.canTransfer = model.canTransfer();
    state.isBusy = model.isBusy();
    state.isTerminating = model.isTerminating();
    // Asks the phase rather than state.isBusy, which also covers the manual deployment.
    state.canSettleAllConflicts = !state.phase.isBusy() && !state.isTerminating;

    const Kind phase = state.phase.kind();
    state.summary = analysisSummary(state.phase, state.statusDetail,
                                    pendingChangeCount(model, phase), state.isLocalTarget);
    state.errorMessages = shownErrorMessages(model);
    // Both texts are in the interface language here, as the error list shows them.
    state.showsSummary =
        !containsMessage(state.errorMessages, state.summary.text.in(state.language));
    state.fraction =
        state.showsAnalysisProgress ? state.analysisProgress.fraction : state.progress.fraction();
    if (state.showsAnalysisProgress)
        state.analysisCounts =
            analysisCountsText(state.analysisProgress.localFiles,
                               state.analysisProgress.remoteFiles, state.isLocalTarget);
    state.stateBadgeTitle = stateBadgeTitle(phase);
    // A stop can end either kind of work, so the phase alone cannot tell which badge this is; the
    // progress on show decides.
    state.stateBadgeIsAnalysis = state.stateBadgeTitle && state.showsAnalysisProgress;
    state.showsAnalyzeButton = state.combinedTransfer;
    state.analyzeHelp = analyzeHelp(state.isLocalTarget);
    state.filesToTransfer = QString::number(state.progress.totalFiles);
    state.successfulFiles = QString::number(state.progress.successfulFiles);
    state.failedFiles = QString::number(state.progress.failedFiles);
    const ElapsedTimes elapsed = model.elapsedTimes();
    state.analysisSeconds = elapsed.analysis;
    state.transferSeconds = elapsed.transfer;
    // A time runs once it has a start and no finish. Setting finishedAt makes this false, and
    // paceAfter then drops the tick.
    state.elapsedAdvances =
        state.showsAnalysisProgress
            ? state.analysisProgress.startedAt && !state.analysisProgress.finishedAt
            : state.progress.startedAt && !state.progress.finishedAt;
    state.finishedTransfer =
        finishedTransfer(state.phase, state.showsAnalysisProgress, state.progress);
    ActionBarInputs bar;
    bar.phase = phase;
    bar.combinedTransfer = state.combinedTransfer;
    bar.canAnalyze = state.canAnalyze;
    bar.canTransfer = state.canTransfer;
    bar.hasConflicts = state.hasConflicts;
    bar.transfersWithoutConfirmation = model.transfersWithoutConfirmation();
    state.actionBar = actionBar(bar);
    return state;
}

// Runs after each projection and resets both waits. The pending pace timer goes, the interval is
// measured again from now, and progress signals are heard again.
void DeploymentViewModel::paceAfter(const State& projected) {
    // A projection took the latest values, so a wait for the pace is over; timers that have
    // rung are dropped here, outside their own wake-up.
    m_progressPace.reset();
    m_lastProjection = m_clock->now();
    followProgress(true);
    // Replacing the timer restarts the full second, so the tick rings after a second without any
    // projection; while progress redraws the screen more often, it keeps being pushed back.
    if (!projected.elapsedAdvances)
        m_elapsedTick.reset();
    else
        m_elapsedTick = m_clock->schedule(elapsedTickInterval, [this] { m_binding.markStale(); });
}

void DeploymentViewModel::progressMoved() {
    // Until the next projection, which reads the latest values, further moves say nothing
    // new: a transfer's tens of thousands of events a second then cost no call at all.
    followProgress(false);
    // A projection is already due in both cases and will read the latest values, so a second
    // request would add nothing.
    if (m_binding.isStale() || m_progressPace)
        return;
    const double since = m_clock->now().secondsSince(m_lastProjection);
    // A negative value means the clock went back. Waiting would then last longer than the
    // interval: at -5 s the delay would be 5.1 s, so the state is projected without delay instead.
    if (since < 0 || since >= progressRedrawInterval) {
        m_binding.markStale();
        return;
    }
    // Waits for the rest of the interval: with the last projection 0.03 s ago, the timer rings in
    // 0.07 s. A projection for another reason in the meantime cancels it through paceAfter.
    m_progressPace =
        m_clock->schedule(progressRedrawInterval - since, [this] { m_binding.markStale(); });
}

void DeploymentViewModel::analyzeOrTransfer() {
    m_model.analyzeOrTransfer();
}

void DeploymentViewModel::stop() {
    if (m_model.isBusy())
        m_model.stopOperation();
}

void DeploymentViewModel::confirmTransfer() {
    m_model.startTransfer();
}

void DeploymentViewModel::cancelTransfer() {
    m_model.closeTransferConfirmation();
}

// Checks canAnalyze again when called, since the model may have moved on after the button was
// drawn. The false argument keeps this an analysis without a transfer.
void DeploymentViewModel::analyze() {
    if (m_model.canAnalyze())
        m_model.startAnalysis(false);
}

// Uses the same running test as the action bar, but on the model's current phase rather than the
// projected one. A connection test is not a running deployment, so it takes the analyzeOrTransfer
// path and not the stop.
void DeploymentViewModel::performPrimaryAction() {
    const Kind phase = m_model.phase().kind();
    if (!isDeploymentRunning(phase)) {
        m_model.analyzeOrTransfer();
        return;
    }
    // A stop already under way is not asked again.
    if (phase != Kind::stopping)
        m_model.stopOperation();
}

void DeploymentViewModel::requestTransfer() {
    if (m_model.canTransfer())
        m_model.requestTransfer();
}

void DeploymentViewModel::testConnection() {
    m_model.testConnection(true);
}

// The choice is stored as the change's selection: true selects it for sending, false leaves it out
// of the transfer.
void DeploymentViewModel::settleConflict(const QString& relativePath, bool replaceWithLocal) {
    m_model.setChangeSelected(relativePath, replaceWithLocal);
}

void DeploymentViewModel::settleAllConflicts(bool replaceWithLocal) {
    m_model.setAllChangesSelected(replaceWithLocal);
}

void DeploymentViewModel::createProfileInProfiles() {
    m_model.selectSection(AppSection::profiles);
    m_model.createProfile();
}

} // namespace vistrel
