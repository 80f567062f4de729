/*
 * Turns the application model and the desktop's abilities into the single State the settings pages
 * draw, and carries each choice back to the model. Watched signals and a timer that rearms each
 * minute keep that state current. The setters of choices mostly write to the model and then
 * refresh the binding at once, while the notification and update commands rely on the watched
 * signals to bring their results. The small static helpers hold the rules for language order,
 * shortcut warnings and key caps, apart from any instance.
 */
#include "app/viewmodels/SettingsViewModel.h"

#include "app/AppModel.h"
#include "app/FeedbackModel.h"
#include "app/UpdatesModel.h"
#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "core/Clock.h"
#include "core/LocalizedText.h"

#include <algorithm>

namespace vistrel {

namespace {

// In seconds, the unit of the delay given to the clock.
constexpr double minute = 60;

} // namespace

// The binding's lambda reads m_model and m_desktop through this, so m_binding is declared last in
// the class: both are ready before it is built, and it is destroyed before them. Until setDesktop
// is called the desktop counts as having a tray and a reachable shortcut.
SettingsViewModel::SettingsViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_errors(new DeploymentErrorsViewModel(model, bannerSources, this))
    , m_binding(*this, [this] { return project(m_model, m_desktop); }) {
    m_binding.watch(&model, &AppModel::selectedSettingsPageChanged,
                    &AppModel::isResettingConfigurationChanged, &AppModel::appLanguageChanged,
                    &AppModel::appAppearanceChanged, &AppModel::manualTransferSettingsChanged,
                    &AppModel::appTextSizeChanged, &AppModel::phaseChanged,
                    &AppModel::isSavingChangesChanged, &AppModel::isTerminatingChanged);
    m_binding.watch(&model, &AppModel::transferNotificationsEnabledChanged,
                    &AppModel::transferNotificationMessageChanged,
                    &AppModel::automaticSavingEnabledChanged,
                    &AppModel::fileOpeningPreferencesChanged);
    m_binding.watch(&model.updates(), &UpdatesModel::automaticUpdateCheckChanged,
                    &UpdatesModel::lastUpdateCheckChanged,
                    &UpdatesModel::isCheckingForUpdatesChanged,
                    &UpdatesModel::availableUpdateChanged);
    // The picker moves with defaultProfileIDChanged and also with profileChanged, because it falls
    // back on the selected profile when there is no default.
    m_binding.watch(&model, &AppModel::automaticConnectionEnabledChanged,
                    &AppModel::profilesChanged, &AppModel::defaultProfileIDChanged,
                    &AppModel::profileChanged, &AppModel::keepRunningWhenWindowClosedChanged,
                    &AppModel::shortcutConfigurationChanged, &AppModel::shortcutErrorChanged);
    // What the reset button's enablement depends on.
    m_binding.watch(&model, &AppModel::configurationResetMessageChanged,
                    &AppModel::isPreparingAppFilesChanged, &AppModel::isClearingHistoryChanged,
                    &AppModel::manualDeploymentBusyChanged,
                    &AppModel::isLoadingConfigurationChanged);
    m_binding.watch(&model.archives(), &ArchivesFeatureModel::archiveOperationInProgressChanged,
                    &ArchivesFeatureModel::backupInProgressChanged);
    // The fixed file-opening preferences change outside the model's setters too.
    m_binding.watch(&model.fileOpeningPreferences(), &FileOpeningPreferences::changed);
    // The update line tells how long ago the last check was.
    m_binding.readsClock(model.clock());
    tickEachMinute();
}

SettingsViewModel::~SettingsViewModel() = default;

// Each call schedules one tick, and the tick schedules the next. Marking the binding stale is what
// brings a new `now` into the state when no model signal has fired; without the second call the
// update line would move once and then stop.
void SettingsViewModel::tickEachMinute() {
    m_minute = m_model.clock()->schedule(minute, [this] {
        m_binding.markStale();
        tickEachMinute();
    });
}

// Sorts a copy of the shared list, which stays as it is. The sort is stable, so languages that
// sortsBefore does not tell apart keep the order of allAppLanguages.
std::array<AppLanguage, 6> SettingsViewModel::languageOrder(AppLanguage display) {
    std::array<AppLanguage, 6> order = allAppLanguages;
    std::stable_sort(order.begin(), order.end(), [display](AppLanguage first, AppLanguage second) {
        return sortsBefore(first, second, display);
    });
    return order;
}

std::optional<QString>
SettingsViewModel::shortcutWarning(const ShortcutConfiguration& shortcut,
                                   const std::optional<QString>& registrationError,
                                   bool reachesDesktop) {
    // The combination's own fault comes first because it holds on every desktop. For example, an
    // invalid combination on a desktop out of reach, with a registration error as well, gives the
    // validation message alone.
    if (std::optional<QString> invalid = shortcut.validationMessage())
        return invalid;
    // Said with the switch off too: the choice is kept for an X11 session.
    if (!reachesDesktop)
        return Fr::text("Le raccourci global n’est pas disponible sur ce bureau.");
    return registrationError;
}

// `member` is a bit mask, and the shortcut is taken by value, so the caller's copy is not changed.
// With modifiers 0b0101 and member 0b0100, absent gives 0b0001 and present gives 0b0101 again. The
// cast is needed because ~ widens the operand to int.
ShortcutConfiguration SettingsViewModel::withModifier(ShortcutConfiguration shortcut, quint8 member,
                                                      bool present) {
    if (present)
        shortcut.modifiers |= member;
    else
        shortcut.modifiers &= quint8(~member);
    return shortcut;
}

// The order comes from the table below, not from the order in which the modifiers were chosen:
// shift and command with the key K give Maj, Super, K. Without a modifier the key is the only cap.
std::vector<QString> SettingsViewModel::keyCaps(const ShortcutConfiguration& shortcut) {
    std::vector<QString> caps;
    // The keys of a Linux keyboard: Command is Super, Option is Alt, as the grab takes them.
    for (const auto& [member, word] :
         {std::pair{ShortcutConfiguration::control, Fr::text("Ctrl")},
          std::pair{ShortcutConfiguration::option, Fr::text("Alt")},
          std::pair{ShortcutConfiguration::shift, Fr::text("Maj")},
          std::pair{ShortcutConfiguration::command, Fr::text("Super")}}) {
        if (shortcut.modifiers & member)
            caps.push_back(word);
    }
    caps.emplace_back(QString(shortcut.key));
    return caps;
}

bool SettingsViewModel::showsSyncSection(const AppModel& model) {
    return model.cloudSync().cloudSyncAvailable();
}

// Depends on its two arguments alone and changes neither, so what a page shows can be worked out
// without a view model. The desktop is passed in because the model does not know it.
SettingsViewModel::State SettingsViewModel::project(const AppModel& model,
                                                    const SettingsDesktop& desktop) {
    State state;
    const bool busy = model.phase().isBusy();
    state.page = model.selectedSettingsPage();
    state.isResetting = model.isResettingConfiguration();
    state.language = model.appLanguage();

    state.appearance = model.appAppearance();
    state.folderColor = model.manualTransferSettings().folderColor;
    state.textSize = model.appTextSize();
    state.appearanceEnabled = !busy && !model.isSavingChanges();
    state.languageOrder = languageOrder(state.language);
    // Drawn off while the desktop refuses them or has none, whatever the saved choice: turning
    // the switch on then asks again.
    state.notificationsOn =
        model.transferNotificationsEnabled() && !model.transferNotificationMessage();
    state.notificationSwitchEnabled = !busy;
    state.notificationMessage = model.transferNotificationMessage();
    state.automaticSaving = model.automaticSavingEnabled();
    state.automaticSavingEnabled = !busy && !model.isSavingChanges();
    state.automaticUpdateCheck = model.updates().automaticUpdateCheck();
    state.isCheckingForUpdates = model.updates().isCheckingForUpdates();
    state.lastUpdateCheck = model.updates().lastUpdateCheck();
    state.newerVersion = model.updates().newerAvailableUpdate();
    // Part of the compared state on purpose: after a minute's tick this may be the only field that
    // differs, and the difference is what shows that the update line has aged.
    state.now = model.clock()->now();

    state.automaticUpload = model.fileOpeningPreferences().automaticallyUploadEdits();
    // Copied from the field set above, so this line must stay after that one; before it, the
    // default true would be copied even while busy.
    state.automaticUploadEnabled = state.automaticSavingEnabled;

    state.automaticConnection = model.automaticConnectionEnabled();
    for (const SyncProfile& profile : model.profiles())
        state.profileOptions.push_back(ProfileEntry{profile.id, profile.name});
    // Without profiles the selection stays empty. Otherwise it is the default profile, or the
    // selected one when no default is set.
    if (!state.profileOptions.empty())
        state.pickerSelection = model.defaultProfileID().value_or(model.profile().id);
    state.connectionControlsEnabled =
        !busy && !state.profileOptions.empty() && !model.isTerminating();
    // A saved choice of true is drawn off without a tray, but the saved choice itself is left
    // alone and shows again once setDesktop reports a tray.
    state.keepRunning = model.keepRunningWhenWindowClosed() && desktop.trayAvailable;
    state.backgroundSwitchEnabled = desktop.trayAvailable && !busy && !model.isTerminating();
    state.showsNoTrayNote = !desktop.trayAvailable;
    state.shortcut = model.shortcutConfiguration();
    state.shortcutWarning = shortcutWarning(state.shortcut, model.shortcutError(),
                                            desktop.globalShortcutReachesDesktop);
    // Does not depend on the shortcut reaching the desktop: the combination can still be edited
    // there, under the warning.
    state.shortcutEditorEnabled = !busy;

    state.resetMessage = model.configurationResetMessage();
    state.canReset = model.canResetConfiguration();
    state.showsSyncSection = showsSyncSection(model);
    return state;
}

// The desktop has no signal watched by the binding, so a change must be refreshed by hand. An
// equal value returns early and costs no projection.
void SettingsViewModel::setDesktop(const SettingsDesktop& desktop) {
    if (desktop == m_desktop)
        return;
    m_desktop = desktop;
    m_binding.refresh();
}

// The refresh follows the write directly, so state() already holds the model's answer when the
// method returns. The other choices below work the same way.
void SettingsViewModel::selectPage(SettingsPage page) {
    m_model.selectSettingsPage(page);
    m_binding.refresh();
}

void SettingsViewModel::chooseAppearance(AppAppearance appearance) {
    m_model.chooseAppearance(appearance);
    m_binding.refresh();
}

void SettingsViewModel::chooseFolderColor(ManualFolderColor color) {
    m_model.chooseFolderColor(color);
    m_binding.refresh();
}

void SettingsViewModel::chooseTextSize(AppTextSize size) {
    m_model.chooseTextSize(size);
    m_binding.refresh();
}

void SettingsViewModel::chooseLanguage(AppLanguage language) {
    m_model.chooseLanguage(language);
    m_binding.refresh();
}

// No refresh is made here: the outcome reaches the state through the notification signals watched
// in the constructor. A press while the model is busy ends at once without asking the desktop.
QCoro::Task<void> SettingsViewModel::updateNotifications(bool enabled) {
    if (m_model.phase().isBusy())
        co_return;
    // The view model may be gone by the end: nothing of it is touched after the wait.
    co_await m_model.updateTransferNotifications(enabled);
}

// A press during a save is dropped, as the switch is drawn disabled then.
void SettingsViewModel::setAutomaticSaving(bool enabled) {
    if (m_model.isSavingChanges())
        return;
    m_model.setAutomaticSaving(enabled);
    m_binding.refresh();
}

void SettingsViewModel::setAutomaticUpdateCheck(bool enabled) {
    m_model.chooseAutomaticUpdateCheck(enabled);
    m_binding.refresh();
}

// A second press during a running check starts nothing. The result comes back through the watched
// update signals, so no refresh is needed.
void SettingsViewModel::checkForUpdatesNow() {
    if (!m_model.updates().isCheckingForUpdates())
        m_model.updates().checkForUpdates(true);
}

void SettingsViewModel::presentFeedback() {
    m_model.feedback().presentFeedback();
}

void SettingsViewModel::setAutomaticUpload(bool enabled) {
    m_model.chooseAutomaticUploadOfEdits(enabled);
    m_binding.refresh();
}

void SettingsViewModel::setAutomaticConnection(bool enabled) {
    if (m_model.isTerminating())
        return;
    m_model.setAutomaticConnectionEnabled(enabled);
    m_binding.refresh();
}

void SettingsViewModel::chooseDefaultProfile(const QUuid& id) {
    if (m_model.isTerminating())
        return;
    m_model.setDefaultProfile(id);
    m_binding.refresh();
}

// Without a tray the choice is not written, so the saved one survives a press on a desktop that
// cannot honour it. The refresh runs in both cases.
void SettingsViewModel::setKeepRunning(bool keepRunning) {
    if (m_desktop.trayAvailable)
        m_model.chooseKeepRunningWhenWindowClosed(keepRunning);
    m_binding.refresh();
}

void SettingsViewModel::setShortcut(const ShortcutConfiguration& shortcut) {
    m_model.chooseShortcut(shortcut);
    m_binding.refresh();
}

// Asks the model rather than the bound state, whose canReset may be older than the press.
bool SettingsViewModel::mayOpenResetSheet() const {
    return m_model.canResetConfiguration();
}

} // namespace vistrel
