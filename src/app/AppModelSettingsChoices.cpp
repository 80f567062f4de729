#include "app/AppModel.h"
#include "app/UpdatesModel.h"

namespace vistrel {

namespace {

// The look is refused while a save runs: the save took its snapshot of the settings already.
bool looksMayChange(const AppModel& model) {
    return !model.phase().isBusy() && !model.isSavingChanges();
}

} // namespace

void AppModel::chooseAppearance(AppAppearance appearance) {
    if (looksMayChange(*this))
        setAppAppearance(appearance);
}

void AppModel::chooseFolderColor(ManualFolderColor color) {
    if (!looksMayChange(*this) || m_manualTransferSettings.folderColor == color)
        return;
    ManualTransferSettings settings = m_manualTransferSettings;
    settings.folderColor = color;
    setManualTransferSettings(settings);
}

void AppModel::chooseTextSize(AppTextSize size) {
    if (looksMayChange(*this))
        setAppTextSize(size);
}

void AppModel::chooseLanguage(AppLanguage language) {
    if (language == m_appLanguage)
        return;
    setAppLanguage(language);
    // The loads set the language without this; the user's choice is a settings change.
    settingsDidChange();
}

void AppModel::chooseKeepRunningWhenWindowClosed(bool keepRunning) {
    if (!m_phase.isBusy() && !m_isTerminating)
        setKeepRunningWhenWindowClosed(keepRunning);
}

void AppModel::chooseShortcut(const ShortcutConfiguration& shortcut) {
    if (!m_phase.isBusy())
        setShortcutConfiguration(shortcut);
}

void AppModel::chooseAutomaticUpdateCheck(bool enabled) {
    m_updates->setAutomaticUpdateCheck(enabled);
}

void AppModel::chooseAutomaticUploadOfEdits(bool enabled) {
    if (!looksMayChange(*this))
        return;
    m_fileOpeningPreferences.setAutomaticallyUploadEdits(enabled);
    Q_EMIT fileOpeningPreferencesChanged();
}

bool AppModel::manualTransferSettingsMayChange() const {
    return looksMayChange(*this);
}

void AppModel::updateManualTransferSettings(ManualTransferField field, bool value) {
    if (!looksMayChange(*this))
        return;
    ManualTransferSettings settings = m_manualTransferSettings;
    bool& changed = field == ManualTransferField::doubleClickTransfers
                        ? settings.doubleClickTransfers
                        : settings.preserveRelativePaths;
    if (changed == value)
        return;
    changed = value;
    setManualTransferSettings(settings);
}

} // namespace vistrel
