/*
 * Keeps one State for the data page and its sheets, and turns the page's actions into calls on
 * AppModel and its feature models. Data flows one way: a watched signal, or the refresh() in
 * setBackupEnabled and backUpNow, leads to project(), which rebuilds the whole State from the
 * model. The actions do not decide from that State; they ask the model again. A coroutine may
 * resume after this object or the model is gone, so one that still needs either after a wait
 * checks a QPointer first. The reset and the recovery run in tasks that capture the guarded model
 * and not this object.
 */
#include "app/viewmodels/ArchivesViewModel.h"

#include "app/AppModel.h"
#include "app/AppSettings.h"
#include "app/BadgesModel.h"
#include "app/DeploymentHistoryModel.h"
#include "app/SettingsFeatureModel.h"
#include "archives/BackupVersionNames.h"
#include "archives/ConfigurationArchiveEncryptionError.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"

#include <QUrl>

#include <algorithm>

namespace vistrel {

using archiveScreen::ExportFirstOutcome;

// m_model serves the calls made while the model is known to live, m_guard those made after a wait
// or from inside a task. The projection captures the model and not this object, so it depends on
// no member declared after the binding.
ArchivesViewModel::ArchivesViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_guard(&model)
    , m_binding(*this, [&model] { return project(model); }) {
    // project() runs again when a watched signal or refresh() asks for it. A value newly read
    // there needs its signal in these lists, or the page keeps the old value until something else
    // changes.
    m_binding.watch(&model.archives(), &ArchivesFeatureModel::archiveEncryptionEnabledChanged,
                    &ArchivesFeatureModel::archiveEncryptionErrorChanged,
                    &ArchivesFeatureModel::backupEnabledChanged,
                    &ArchivesFeatureModel::backupInProgressChanged,
                    &ArchivesFeatureModel::lastBackupDateChanged,
                    &ArchivesFeatureModel::archiveOperationInProgressChanged,
                    &ArchivesFeatureModel::archiveImportErrorChanged,
                    &ArchivesFeatureModel::archiveImportRequestChanged);
    m_binding.watch(&model, &AppModel::configurationResetIDChanged, &AppModel::phaseChanged,
                    &AppModel::isSavingChangesChanged, &AppModel::isTerminatingChanged,
                    &AppModel::isResettingConfigurationChanged,
                    &AppModel::manualDeploymentBusyChanged);
    // historyChanged feeds recordCount. isClearingHistoryChanged matches nothing that project()
    // reads directly, but the model's composed answers, such as canResetConfiguration, can rest on
    // state that State does not show, so a signal is not superfluous merely for lacking a field.
    m_binding.watch(&model.deploymentHistory(), &DeploymentHistoryModel::isClearingHistoryChanged,
                    &DeploymentHistoryModel::historyChanged);
    m_binding.watch(
        &model, &AppModel::appFilesRootPathChanged, &AppModel::appFilesAuthorizedChanged,
        &AppModel::appFilesNeedAuthorizationChanged, &AppModel::isPreparingAppFilesChanged,
        &AppModel::vanishedLibraryPromptChanged, &AppModel::isLoadingConfigurationChanged);
    // What the reset sheet counts, and what makes a change unsaved.
    m_binding.watch(&model.rules(), &RulesFeatureModel::ruleTemplatesChanged);
    m_binding.watch(&model.cloudSync(), &CloudSyncModel::cloudSyncStateChanged);
    m_binding.watch(&model, &AppModel::profilesChanged, &AppModel::profileChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::configurationNeedsSavingChanged,
                    &AppModel::passwordInputChanged, &AppModel::rememberPasswordChanged,
                    &AppModel::lastStoredPasswordChanged);
    m_binding.watch(&model.settings(), &SettingsFeatureModel::settingsNeedSavingChanged);
    m_binding.watch(&model.badges(), &BadgesModel::badgeProgressChanged);
}

ArchivesViewModel::~ArchivesViewModel() = default;

// Works from the model alone and keeps nothing between calls. The conditions used by several
// controls are read once at the top, so every control in one State is judged on the same values.
ArchivesViewModel::State ArchivesViewModel::project(const AppModel& model) {
    State state;
    const bool busy = model.phase().isBusy();
    const bool unsaved = model.hasUnsavedChanges();
    const ArchivesFeatureModel& archives = model.archives();
    const bool operation = archives.archiveOperationInProgress();
    const bool preparing = model.isPreparingAppFiles();

    state.encryptionEnabled = archives.archiveEncryptionEnabled();
    state.canConfigureBackups = archives.canConfigureBackups();
    state.encryptionError = archives.archiveEncryptionError();

    state.backupEnabled = archives.backupEnabled();
    state.backupInProgress = archives.backupInProgress();
    // Off, versions need an authorized folder and a password; on, they may always go off but
    // while one is written. The model refuses the switch while the folder moves or the
    // application quits, so the switch says so too.
    state.backupSwitchEnabled =
        (state.backupEnabled || (model.appFilesAuthorized() && state.encryptionEnabled)) &&
        !state.backupInProgress && !busy && !preparing && !model.isTerminating();
    state.lastBackupDate = archives.lastBackupDate();
    // Narrower than the switch above: a backup needs the versions already on. With a password set
    // but the versions off, the switch may be enabled while this stays false.
    state.canBackUpNow = archives.canUseArchives() && state.encryptionEnabled &&
                         state.backupEnabled && !state.backupInProgress;

    state.canExport = archives.canUseArchives();
    state.canImport = !busy && !operation && !model.isSavingChanges() && !unsaved &&
                      !model.isTerminating() && !preparing;
    state.archiveOperationInProgress = operation;
    state.hasUnsavedChanges = unsaved;
    // The same conditions as canImport plus a configuration that loaded. After a failed load an
    // archive can thus still be opened and previewed, while importing its copies stays disabled.
    state.canImportCopies = !busy && !operation && !model.isSavingChanges() && !unsaved &&
                            !preparing && !model.configurationLoadFailed() &&
                            !model.isTerminating();
    state.importError = archives.archiveImportError();
    state.importRequest = archives.archiveImportRequest();
    state.configurationResetID = model.configurationResetID();

    state.appFilesRootPath = model.appFilesRootPath();
    state.appFilesAuthorized = model.appFilesAuthorized();
    state.appFilesNeedAuthorization = model.appFilesNeedAuthorization();
    state.isPreparingAppFiles = preparing;
    state.canChangeAppFilesLocation = model.canChangeAppFilesLocation();
    const std::vector<SyncProfile>& profiles = model.profiles();
    // One local profile among many is enough, and no profile at all gives false. appFilesNoteKey
    // mentions the replaced versions only when this is true.
    state.hasLocalProfile =
        std::any_of(profiles.begin(), profiles.end(), [](const SyncProfile& profile) {
            return profile.connectionProtocol == RemoteProtocol::local;
        });

    // The sizes become int, the type that erasedLines takes for its counts.
    state.profileCount = int(profiles.size());
    state.recordCount = int(model.deploymentHistory().history().size());
    state.templateCount = int(model.rules().ruleTemplates().size());
    state.cloudSyncEnabled = model.cloudSync().isCloudSyncEnabled();
    state.unlockedBadgeCount = model.badges().badgeProgress().unlockedCount();
    state.canResetConfiguration = model.canResetConfiguration();

    state.vanishedLibraryPrompt = model.vanishedLibraryPrompt();
    return state;
}

// The French wording is itself the key, so editing a sentence here changes the key that
// translations are found by.
QString ArchivesViewModel::encryptionButtonKey(bool encryptionEnabled) {
    return archiveEncryptionFrenchText(encryptionEnabled
                                           ? ArchiveEncryptionTextKey::changePassword
                                           : ArchiveEncryptionTextKey::choosePassword);
}

QString ArchivesViewModel::encryptionNoticeKey(bool encryptionEnabled) {
    return archiveEncryptionFrenchText(encryptionEnabled
                                           ? ArchiveEncryptionTextKey::encryptionEnabledNotice
                                           : ArchiveEncryptionTextKey::encryptionRequiredNotice);
}

QString ArchivesViewModel::appFilesNoteKey(bool hasLocalProfile) {
    return hasLocalProfile ? Fr::text("Les configurations, les profils, l’espace de travail et "
                                      "les versions remplacées sont réunis dans ce dossier.")
                           : Fr::text("Les configurations, les profils et l’espace de travail "
                                      "sont réunis dans ce dossier.");
}

// A folder that is authorized but needs authorization again still gets the authorizing text.
// Changing the folder is offered only when the first flag is true and the second false.
QString ArchivesViewModel::appFilesButtonKey(bool authorized, bool needsAuthorization) {
    return !authorized || needsAuthorization ? Fr::text("Autoriser Documents/Vistrel…")
                                             : Fr::text("Changer de dossier…");
}

void ArchivesViewModel::setBackupEnabled(bool on) {
    m_model.archives().setBackupEnabled(on);
    // The page reads the outcome at once, so a refused change puts its switch back.
    m_binding.refresh();
}

// The refresh puts whatever the model changed during the call into state() before this returns,
// without waiting for a signal.
void ArchivesViewModel::backUpNow() {
    m_model.archives().backUpNow();
    m_binding.refresh();
}

std::shared_ptr<TaskHandle> ArchivesViewModel::chooseAppFilesFolder() {
    return m_model.chooseAppFilesFolder();
}

// The passwords are taken by value because a coroutine keeps its parameters in its own frame,
// whereas a reference could dangle once the caller's strings are gone. Nothing of this object is
// touched after the wait.
QCoro::Task<bool> ArchivesViewModel::enableArchiveEncryption(QString password,
                                                             QString confirmation) {
    auto enabling =
        m_model.archives().enableArchiveEncryption(std::move(password), std::move(confirmation));
    co_return co_await enabling;
}

// No picker and a cancelled dialog give the same empty result, so callers need one check only. The
// shared pointer in the frame keeps the picker alive while the dialog is open.
QCoro::Task<std::optional<QString>> ArchivesViewModel::chooseExportFile() {
    const std::shared_ptr<SaveFilePicker> picker = m_model.saveFilePicker();
    if (!picker)
        co_return std::nullopt;
    SaveFilePicker::Request request;
    request.startFolder = backupFolderPath(m_model.appFilesRootPath());
    // The name comes from the model's clock and not the system's, so a replaced clock also decides
    // the proposed name.
    request.proposedName = versionFileName(m_model.clock()->now());
    // Patterns alone, so the filter needs no words of its own in any language.
    request.nameFilters = {QStringLiteral("*.vistrel")};
    request.defaultSuffix = QStringLiteral("vistrel");
    auto choosing = picker->chooseSaveFile(std::move(request));
    co_return co_await choosing;
}

QCoro::Task<bool> ArchivesViewModel::exportConfiguration(QString path) {
    // fromLocalFile treats the text as a path, so a # or % in a file name is kept as part of the
    // name instead of being read as URL syntax.
    auto exporting = m_model.archives().exportConfiguration(QUrl::fromLocalFile(path));
    co_return co_await exporting;
}

QCoro::Task<std::optional<QString>> ArchivesViewModel::chooseImportFile() {
    const std::shared_ptr<OpenFilePicker> picker = m_model.openFilePicker();
    if (!picker)
        co_return std::nullopt;
    OpenFilePicker::Request request;
    // Archives first; earlier versions exported plain JSON.
    request.nameFilters = {QStringLiteral("*.vistrel"), QStringLiteral("*.json")};
    // The picker answers with a list even for a single file. An empty list means nothing was
    // chosen, otherwise its first entry is the path.
    request.allowsSeveral = false;
    auto choosing = picker->chooseOpenFiles(std::move(request));
    const QStringList chosen = co_await choosing;
    if (chosen.isEmpty())
        co_return std::nullopt;
    co_return chosen.first();
}

QCoro::Task<ArchivesViewModel::ArchiveReading>
ArchivesViewModel::readArchive(QString path, std::optional<QString> password) {
    // Copied into the frame because this object may be gone when the reading ends, and m_guard
    // with it.
    const QPointer<AppModel> model = m_guard;
    auto reading = m_model.archives().readArchive(QUrl::fromLocalFile(path), std::move(password));
    ArchiveReading read;
    read.archive = co_await reading;
    // Asked only after the reading, whose outcome it describes, and only when no archive came
    // back. If the model went away meanwhile, the answer is no archive and no password wanted.
    read.needsPassword = model && !read.archive && model->archives().archiveImportNeedsPassword();
    co_return read;
}

void ArchivesViewModel::importArchive(const ConfigurationArchive& archive, bool includeSettings) {
    m_model.archives().importArchive(archive, includeSettings);
}

bool ArchivesViewModel::takeImportRequest() {
    return m_model.archives().takeArchiveImportRequest();
}

// The checks run in this order, so with no password and archives unusable the answer is
// noPassword. Both come before the dialog, so no file is asked for that could not be written.
QCoro::Task<ExportFirstOutcome> ArchivesViewModel::exportBeforeReset() {
    if (!m_model.archives().archiveEncryptionEnabled())
        co_return ExportFirstOutcome::noPassword;
    if (!m_model.archives().canUseArchives())
        co_return ExportFirstOutcome::unsavedChanges;
    // The dialog can stay open longer than this object lives, and exportConfiguration needs the
    // object. A cancelled dialog is still reported as cancelled in that case, since the path is
    // checked first.
    const QPointer<ArchivesViewModel> self(this);
    auto choosing = chooseExportFile();
    const std::optional<QString> path = co_await choosing;
    if (!path)
        co_return ExportFirstOutcome::cancelled;
    if (!self)
        co_return ExportFirstOutcome::failed;
    auto exporting = exportConfiguration(*path);
    // co_await binds tighter than the conditional, so the awaited bool picks the outcome and the
    // outcome is what is returned.
    co_return co_await exporting ? ExportFirstOutcome::exported : ExportFirstOutcome::failed;
}

// Asks nothing itself: the caller must have both confirmations before calling. The body ignores
// its stop token, so a stop request does not by itself interrupt an erase under way.
std::shared_ptr<TaskHandle> ArchivesViewModel::resetConfiguration() {
    // The lambda's captures live in the closure and not in the coroutine's frame. The guard is
    // therefore used only before the wait; a use after it would also need the closure to be still
    // alive.
    auto body = [model = m_guard](std::stop_token) -> QCoro::Task<void> {
        if (!model)
            co_return;
        auto resetting = model->resetConfiguration(true, true);
        co_await resetting;
    };
    m_resetTask = TaskHandle::start(std::move(body));
    return m_resetTask;
}

// Built like the reset: the model is guarded and openImport is copied, so the task needs nothing
// from the sheet or this object once started. A second call replaces the kept handle.
std::shared_ptr<TaskHandle> ArchivesViewModel::recoverVanishedLibrary(bool openImport) {
    auto body = [model = m_guard, openImport](std::stop_token) -> QCoro::Task<void> {
        if (!model)
            co_return;
        auto recovering = model->recoverVanishedLibrary(openImport);
        co_await recovering;
    };
    m_recoveryTask = TaskHandle::start(std::move(body));
    return m_recoveryTask;
}

// When a sheet for one prompt closes after a second prompt was raised, the ids differ and the
// second stays. Without a prompt nothing happens.
void ArchivesViewModel::dismissVanishedLibraryPrompt(const QUuid& id) {
    const std::optional<VanishedLibraryPrompt>& prompt = m_model.vanishedLibraryPrompt();
    if (prompt && prompt->id == id)
        m_model.dismissVanishedLibraryPrompt();
}

} // namespace vistrel
