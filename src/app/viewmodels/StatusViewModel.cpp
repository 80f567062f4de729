/*
 * Turns the application model into one comparable value for the tray icon, its menu and its panel.
 * The constructor tells the binding which model signals can change that value, and the binding
 * rebuilds it whole through project(), with a timer standing in for signals while only the clock
 * moves. The commands at the end act on the model and leave the projected state alone, so their
 * effect comes back through the watched signals. Two of them also tell the caller whether the user
 * is now awaited in the main window.
 */
#include "app/viewmodels/StatusViewModel.h"

#include "app/AppModel.h"
#include "app/DeploymentHistoryModel.h"
#include "app/SettingsFeatureModel.h"
#include "app/viewmodels/ShellViewModel.h"
#include "core/LocalizedText.h"
#include "engine/DeploymentState.h"
#include "engine/DeploymentTexts.h"

namespace vistrel {

namespace {

using Kind = AppPhase::Kind;

// The elapsed time of the analysis moves with the clock only while it runs.
bool statusElapsedAdvances(const StatusViewModel::State& state) {
    // All three conditions are needed: a finished analysis whose progress still shows gets no
    // timer, and neither does one without a start time.
    return state.showsAnalysisProgress && state.analysisProgress.startedAt &&
           !state.analysisProgress.finishedAt;
}

} // namespace

// The binding is the last member declared in the class, so the model reference and the clock are
// already set when it receives a projection that uses them.
StatusViewModel::StatusViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_clock(model.clock())
    , m_binding(*this, [this] { return project(m_model); }) {
    // The lists must keep pace with project(): a value read there whose signal is not watched here
    // would stay old on screen until some other signal came.
    m_binding.watch(&model, &AppModel::appLanguageChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::profileChanged,
                    &AppModel::connectionStateChanged, &AppModel::phaseChanged,
                    &AppModel::showsAnalysisProgressChanged, &AppModel::analysisProgressChanged,
                    &AppModel::progressChanged, &AppModel::changesChanged,
                    &AppModel::isPreparingAppFilesChanged, &AppModel::isTerminatingChanged);
    m_binding.watch(&model.settings(), &SettingsFeatureModel::appTextSizeChanged,
                    &SettingsFeatureModel::combinedTransferEnabledChanged,
                    &SettingsFeatureModel::keepRunningWhenWindowClosedChanged);
    m_binding.watch(&model.deploymentHistory(), &DeploymentHistoryModel::isClearingHistoryChanged);
    // The elapsed time of a running analysis.
    m_binding.readsClock(m_clock);
    // Each projection decides whether another tick is due, so the ticking carries itself on: tick,
    // stale state, new projection, next tick.
    m_binding.afterEachProjection([this](const State& state) { tickAfter(state); });
    // The binding already holds a state here, and it may be that of a running analysis. Without
    // this call its time would stand still until the next projection.
    tickAfter(m_binding.state());
}

StatusViewModel::~StatusViewModel() = default;

// The default takes in the remaining phases, so as long as the progress shows they all read as an
// analysis in progress.
QString StatusViewModel::analysisStateTitle(const AppPhase& phase) {
    switch (phase.kind()) {
    case Kind::awaitingConfirmation:
        return Fr::text("Analyse terminée");
    case Kind::cancelled:
        return Fr::text("Analyse arrêtée.");
    case Kind::failed:
        return Fr::text("Échec de l’analyse");
    default:
        return Fr::text("Analyse en cours");
    }
}

QString StatusViewModel::statusTitle(const AppPhase& phase, bool showsAnalysisProgress,
                                     bool hasConflicts) {
    // A waiting choice comes before everything, even an analysis on show, since the transfer
    // cannot go on without it.
    if (hasConflicts)
        return Fr::text("Choix nécessaire avant le transfert");
    if (showsAnalysisProgress)
        return analysisStateTitle(phase);
    // There is no default, so a compiler that warns about switches can point at a kind added
    // later. The return after the switch covers a value outside the enumeration.
    switch (phase.kind()) {
    case Kind::ready:
    case Kind::testingConnection:
    case Kind::stopping:
    case Kind::cancelled:
        return Fr::text("Aucun transfert en cours");
    case Kind::analyzing:
        return Fr::text("Analyse en cours");
    case Kind::awaitingConfirmation:
        return Fr::text("Prêt à transférer");
    case Kind::transferring:
        return Fr::text("Transfert en cours");
    case Kind::completed:
        return Fr::text("Transfert terminé");
    case Kind::partialFailure:
    case Kind::failed:
        return Fr::text("Transfert avec erreur");
    }
    return Fr::text("Aucun transfert en cours");
}

// Fills the plain copies first, because the title, the progress block and the button below are
// worked out from those fields.
StatusViewModel::State StatusViewModel::project(const AppModel& model) {
    State state;
    state.language = model.appLanguage();
    state.textSize = model.settings().appTextSize();
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.profileName = model.profile().name;
    state.protocol = model.profile().connectionProtocol;
    state.isLocalTarget = state.protocol == RemoteProtocol::local;
    state.connectionState = model.connectionState();
    state.phase = model.phase();
    state.showsAnalysisProgress = model.showsAnalysisProgress();
    state.analysisProgress = model.analysisProgress();
    state.progress = model.progress();
    state.combinedTransfer = model.isCombinedTransferEnabled();
    state.canTransfer = model.canTransfer();
    state.transferCommandTitle = ShellViewModel::transferCommandTitle(model);
    state.transferCommandEnabled = ShellViewModel::transferCommandEnabled(model);
    state.keepRunningWhenWindowClosed = model.settings().keepRunningWhenWindowClosed();
    state.hasConflicts = model.hasConflictingChanges();

    state.statusTitle = statusTitle(state.phase, state.showsAnalysisProgress, state.hasConflicts);
    if (state.showsAnalysisProgress) {
        const AnalysisProgress& analysis = state.analysisProgress;
        state.fraction = analysis.fraction;
        // Both sides are added: 9 local and 6 remote files give "15".
        state.countsText = QString::number(analysis.localFiles + analysis.remoteFiles);
        // Reading the clock here makes the result depend on the moment of the call, which is why a
        // running analysis needs the tick.
        const ElapsedTimes elapsed =
            updateElapsedTimes(true, analysis, state.progress, model.clock()->now());
        state.timeValue = formatElapsedTime(elapsed.analysis.value_or(0));
        state.timeIsElapsed = true;
    } else {
        const TransferProgress& transfer = state.progress;
        state.fraction = transfer.fraction();
        state.countsText =
            QString::number(transfer.completedFiles) + u'/' + QString::number(transfer.totalFiles);
        // Without an estimate the value is "-", and timeIsElapsed stays false, so a screen does
        // not word it as elapsed time.
        const std::optional<double> remaining = transfer.estimatedTimeRemaining();
        state.timeValue = remaining ? formatElapsedTime(*remaining) : QStringLiteral("-");
    }

    // Running work comes first whatever the combined setting says, and stop is enabled without
    // further condition.
    if (state.phase.isBusy()) {
        state.action = PanelAction::stop;
        state.actionTitle = Fr::text("Arrêter");
        state.actionEnabled = true;
    } else if (state.combinedTransfer) {
        state.action = PanelAction::analyzeAndTransfer;
        state.actionTitle = state.transferCommandTitle;
        state.actionEnabled = state.transferCommandEnabled;
    } else {
        state.action = PanelAction::transfer;
        state.actionTitle = Fr::text("Lancer un transfert");
        state.actionEnabled = state.canTransfer;
        state.actionHelp = Fr::text("Une analyse terminée est nécessaire avant le transfert.");
    }
    return state;
}

// Assigning the new timer drops the one held before, so at most one is kept. A signal half a
// second after a projection therefore puts the tick off to a full second after the new one.
void StatusViewModel::tickAfter(const State& projected) {
    if (statusElapsedAdvances(projected))
        m_elapsedTick = m_clock->schedule(elapsedTickInterval, [this] { m_binding.markStale(); });
    else
        m_elapsedTick.reset();
}

// Asks the model itself, because the projected state may not yet reflect a command that has just
// run.
bool StatusViewModel::waitsInMainWindow() const {
    return m_model.hasConflictingChanges() || m_model.showTransferConfirmation();
}

// The answer holds for the moment the model's call returns. A choice that was already waiting
// counts too, while one that arises later shows through hasConflicts.
bool StatusViewModel::analyzeAndTransfer() {
    m_model.analyzeAndTransfer();
    return waitsInMainWindow();
}

bool StatusViewModel::confirmTransfer() {
    m_model.confirmTransfer();
    return waitsInMainWindow();
}

// The button may have been drawn from an older state, so a click that comes after the work has
// ended does nothing.
void StatusViewModel::stop() {
    if (m_model.phase().isBusy())
        m_model.stopOperation();
}

void StatusViewModel::showDeployment() {
    m_model.selectSection(AppSection::deployment);
}

} // namespace vistrel
