/*
 * Gives the shell the state its window and commands need, and forwards those commands to the
 * application model and the models it holds. Titles and enabled flags are projected from the model
 * and renewed by watched signals. A second part serves quitting: questions about running work,
 * edited copies and unsaved changes, then coroutines that wait for the work to end. Those
 * coroutines hold a guarded pointer, since the model may be destroyed while they are suspended.
 */
#include "app/viewmodels/ShellViewModel.h"

#include "app/AppModel.h"
#include "app/FeedbackModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/SettingsStore.h"
#include "app/UpdatesModel.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "engine/DeploymentState.h"

namespace vistrel {

// m_guard points to the same model as m_model but turns null when the model is destroyed. The
// quitting coroutines use it because a reference cannot tell that.
ShellViewModel::ShellViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_guard(&model)
    , m_binding(*this, [&model] { return project(model); }) {
    // The transfer title, its enablement and the save command are derived from several properties
    // at once, so their signals are listed together. One left out would let a command show an old
    // title or stay wrongly enabled.
    m_binding.watch(
        &model, &AppModel::appLanguageChanged, &AppModel::appTextSizeChanged,
        &AppModel::selectedSectionChanged, &AppModel::isTerminatingChanged,
        &AppModel::isResettingConfigurationChanged, &AppModel::isPreparingAppFilesChanged,
        &AppModel::keepRunningWhenWindowClosedChanged, &AppModel::phaseChanged,
        &AppModel::profilesChanged, &AppModel::selectedProfileIDChanged, &AppModel::profileChanged,
        &AppModel::connectionStateChanged, &AppModel::isClearingHistoryChanged,
        &AppModel::changesChanged, &AppModel::configurationNeedsSavingChanged,
        &AppModel::settingsNeedSavingChanged, &AppModel::isSavingChangesChanged,
        &AppModel::combinedTransferEnabledChanged, &AppModel::shortcutConfigurationChanged);
    // The password drafts that make a change unsaved move with the typed password, and a
    // draft stored by a save that a later one follows goes with the stored password alone.
    m_binding.watch(&model, &AppModel::passwordInputChanged, &AppModel::rememberPasswordChanged,
                    &AppModel::lastStoredPasswordChanged);
    m_binding.watch(&model.updates(), &UpdatesModel::availableUpdateChanged,
                    &UpdatesModel::isCheckingForUpdatesChanged);
}

ShellViewModel::~ShellViewModel() = default;

ShellViewModel::State ShellViewModel::project(const AppModel& model) {
    State state;
    state.language = model.appLanguage();
    state.textSize = model.appTextSize();
    state.selectedSection = model.selectedSection();
    // One of the three is enough to lock the shell.
    state.isInteractionLocked =
        model.isTerminating() || model.isResettingConfiguration() || model.isPreparingAppFiles();
    state.newerAvailableUpdate = model.updates().newerAvailableUpdate();
    state.keepRunningWhenWindowClosed = model.keepRunningWhenWindowClosed();
    state.hasCloudSync = model.cloudSync().cloudTransport() != nullptr;
    state.isCheckingForUpdates = model.updates().isCheckingForUpdates();
    state.isBusy = model.phase().isBusy();
    state.canAnalyze = model.canAnalyze();
    state.connectionTestTitle = model.connectionTestTitle();
    state.transferCommandTitle = transferCommandTitle(model);
    state.transferCommandEnabled = transferCommandEnabled(model);
    // Unsaved changes may still be counted while a save is writing them, so a running save is
    // tested separately to keep the command from being offered twice.
    state.canSaveChanges =
        model.hasUnsavedChanges() && !model.phase().isBusy() && !model.isSavingChanges();
    state.shortcut = model.shortcutConfiguration();
    return state;
}

// Conflicts are tested before canTransfer, so a pending transfer with conflicts asks for their
// examination whether or not files could be sent. Without a pending transfer neither is looked at.
QString ShellViewModel::transferCommandTitle(const AppModel& model) {
    if (!hasPendingTransfer(model.phase()))
        return Fr::text("Analyser et transférer");
    if (model.hasConflictingChanges())
        return Fr::text("Modifications à examiner");
    return model.canTransfer() ? Fr::text("Lancer le transfert")
                               : Fr::text("Aucun fichier à transférer");
}

// Within what canAnalyze allows, the one case turned off is the one titled "Aucun fichier à
// transférer": a transfer pending, no conflict, nothing to send. With conflicts the command stays
// on, so that they can be opened. Keep these tests in step with transferCommandTitle.
bool ShellViewModel::transferCommandEnabled(const AppModel& model) {
    if (!model.canAnalyze())
        return false;
    return !(hasPendingTransfer(model.phase()) && !model.hasConflictingChanges() &&
             !model.canTransfer());
}

std::shared_ptr<SettingsStore> ShellViewModel::preferences() const {
    return m_model.preferences();
}

const MakerSite& ShellViewModel::makerSite() const {
    return m_model.updates().makerSite();
}

void ShellViewModel::selectSection(AppSection section) {
    m_model.selectSection(section);
}

void ShellViewModel::checkForUpdates() {
    m_model.updates().checkForUpdates(true);
}

void ShellViewModel::testConnection() {
    m_model.testConnection(true);
}

void ShellViewModel::startAnalysis() {
    m_model.startAnalysis(false);
}

// The two conditions are read after the command because it may change them. True means that there
// are conflicts or a transfer confirmation to show.
bool ShellViewModel::analyzeOrTransfer() {
    m_model.analyzeOrTransfer();
    return m_model.hasConflictingChanges() || m_model.showTransferConfirmation();
}

void ShellViewModel::saveChanges() {
    m_model.saveChanges();
}

void ShellViewModel::presentFeedback() {
    m_model.feedback().presentFeedback();
}

void ShellViewModel::announceAvailableUpdate() {
    m_model.updates().announceAvailableUpdate();
}

void ShellViewModel::openMakerPage(const QUrl& page) const {
    m_model.updates().openMakerPage(page);
}

void ShellViewModel::openHelpLink(const QUrl& link) const {
    m_model.updates().openHelpLink(link);
}

// Without a preferences store nothing is written and the call does nothing.
void ShellViewModel::markWelcomeSeen() {
    if (const auto& preferences = m_model.preferences())
        preferences->setValue(QStringLiteral("hasSeenWelcome"), true);
}

bool ShellViewModel::quitStopsWork() const {
    return m_model.isBusy();
}

int ShellViewModel::unsentEditedCopies() const {
    return m_model.manualDeployment().unsentEditingSessions();
}

RemoteEditingQuitDigests ShellViewModel::editingDigestsAtQuitPrompt() const {
    return m_model.manualDeployment().editingDigestsAtQuitPrompt();
}

// An automatic save already running spares the question. Unsaved changes with automatic saving on
// but no save running still ask, and so does a save running while automatic saving is off.
bool ShellViewModel::quitAsksToSave() const {
    return m_model.hasUnsavedChanges() &&
           !(m_model.automaticSavingEnabled() && m_model.isSavingChanges());
}

void ShellViewModel::showManualDeployment() {
    m_model.selectSection(AppSection::manualDeployment);
}

// Asked again here, since the work may have ended while the quit prompt was open.
void ShellViewModel::stopWork() {
    if (m_model.isBusy())
        m_model.stopOperation();
}

void ShellViewModel::beginQuitting() {
    m_model.beginQuitting();
}

void ShellViewModel::cancelQuitting() {
    m_model.cancelQuitting();
}

// The guarded pointer is copied into the coroutine, so no member is touched after the first wait
// and the view model may go before the end. The model may go during any wait, hence the test after
// each one; a lost model gives false.
QCoro::Task<bool> ShellViewModel::finishWorkBeforeQuitting(bool saveFirst,
                                                           bool discardUnsavedChanges) {
    const QPointer<AppModel> model = m_guard;
    if (!model)
        co_return false;
    co_await model->waitForRunningOperations();
    if (!model)
        co_return false;
    co_await waitFor(model->feedback().feedbackSendTask());
    if (!model)
        co_return false;
    co_await model->waitForHistoryClearing();
    if (!model)
        co_return false;
    // Saving waits for the operations, the feedback and the history clearing to end, so that it
    // takes in what they changed. It must come before the wait for configuration saves, which then
    // covers the save started here.
    if (saveFirst)
        model->saveChanges();
    co_await model->waitForConfigurationSaves();
    if (!model)
        co_return false;
    co_await waitFor(model->archives().backupTask());
    if (!model)
        co_return false;
    co_await model->waitForConfigurationReset();
    if (!model)
        co_return false;
    // The model is asked again instead of trusting the save: with saveFirst true,
    // discardUnsavedChanges false and changes still unsaved, the answer is false. Discarding gives
    // true whatever remains.
    co_return discardUnsavedChanges || !model->hasUnsavedChanges();
}

// The digests are taken by value so that the coroutine owns them across its wait, then moved on.
// They are of the type editingDigestsAtQuitPrompt returns. With the model gone the task ends at
// once.
QCoro::Task<void> ShellViewModel::endEditingSessionsForQuit(RemoteEditingQuitDigests digests) {
    const QPointer<AppModel> model = m_guard;
    if (model)
        co_await model->manualDeployment().endEditingSessionsForQuit(std::move(digests));
}

// The last wait on the model; it too ends at once when the model is already gone.
QCoro::Task<void> ShellViewModel::closeModelForExit() {
    const QPointer<AppModel> model = m_guard;
    if (model)
        co_await model->finishBeforeExit();
}

} // namespace vistrel
