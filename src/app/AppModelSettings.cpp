#include "app/AppModel.h"
#include "core/LocalizedText.h"

#include <QPointer>

namespace vistrel {

namespace {

WordedText notificationsUnavailableText() {
    return WordedText::key(Fr::text("Les notifications ne sont pas disponibles. Vérifiez les "
                                    "réglages du bureau ou réessayez plus tard."));
}

WordedText notificationsDeniedText() {
    return WordedText::key(Fr::text("Les notifications sont désactivées dans le bureau. "
                                    "Autorisez Vistrel dans les Paramètres du bureau > "
                                    "Notifications."));
}

} // namespace

EditableSettings AppModel::currentSettings() const {
    return EditableSettings{
        m_keepRunningWhenWindowClosed,  m_appLanguage,           m_combinedTransferEnabled,
        m_shortcutConfiguration,        m_appTextSize,           m_appAppearance,
        m_transferNotificationsEnabled, m_manualTransferSettings};
}

bool AppModel::settingsDifferFromSaved() const {
    return m_keepRunningWhenWindowClosed != m_savedKeepRunningWhenWindowClosed ||
           m_appLanguage != m_savedLanguage ||
           m_combinedTransferEnabled != m_savedCombinedTransfer ||
           m_manualTransferSettings != m_savedManualTransferSettings ||
           m_shortcutConfiguration != m_savedShortcut || m_appTextSize != m_savedTextSize ||
           m_appAppearance != m_savedAppearance ||
           m_transferNotificationsEnabled != m_savedTransferNotificationsEnabled;
}

void AppModel::settingsDidChange() {
    if (m_applyingArchiveSettings)
        return;
    const bool differ = settingsDifferFromSaved();
    setSettingsNeedSaving(differ);
    if (!differ || !m_automaticSavingEnabled)
        return;
    const std::optional<CloudSyncLocal> savedBefore = makeCloudSyncLocal();
    writeSettings(currentSettings());
    noteCloudEdits(savedBefore);
    setSettingsNeedSaving(false);
    if (m_isSavingChanges) {
        noteConfigurationChange();
    } else {
        pendingBackupArchive();
    }
}

void AppModel::writeSettings(const EditableSettings& settings) {
    writeEditableSettings(*m_services.preferences, settings);
    m_savedKeepRunningWhenWindowClosed = settings.keepRunningWhenWindowClosed;
    m_savedLanguage = settings.appLanguage;
    m_savedCombinedTransfer = settings.combinedTransferEnabled;
    m_savedShortcut = settings.shortcutConfiguration;
    m_savedTextSize = settings.appTextSize;
    m_savedAppearance = settings.appAppearance;
    m_savedTransferNotificationsEnabled = settings.transferNotificationsEnabled;
    m_savedManualTransferSettings = settings.manualTransferSettings;
}

void AppModel::setAutomaticSaving(bool enabled) {
    if (m_phase.isBusy() || enabled == m_automaticSavingEnabled)
        return;
    setAutomaticSavingEnabled(enabled);
    m_services.preferences->setValue(settingsKeys::automaticSavingEnabled, enabled);
    if (!enabled) {
        pendingBackupArchive();
        return;
    }
    if (m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    commitProfileDraft();
    refreshNeedsSaving();
    configurationDidChange();
}

QCoro::Task<void> AppModel::updateTransferNotifications(bool enabled) {
    if (m_isTerminating)
        co_return;
    const int revision = ++m_notificationPermissionRevision;
    setTransferNotificationMessage(std::nullopt);
    if (!enabled) {
        setTransferNotificationsEnabled(false);
        settingsDidChange();
        co_return;
    }
    QPointer<AppModel> self(this);
    const auto service = m_services.notificationService;
    const NotificationAuthorization answer = co_await service->requestAuthorizationIfNeeded();
    if (!self || m_notificationPermissionRevision != revision || m_isTerminating)
        co_return;
    switch (answer) {
    case NotificationAuthorization::authorized:
        setTransferNotificationsEnabled(true);
        settingsDidChange();
        break;
    case NotificationAuthorization::unavailable:
        setTransferNotificationMessage(notificationsUnavailableText());
        break;
    case NotificationAuthorization::denied:
    case NotificationAuthorization::notDetermined:
        setTransferNotificationMessage(notificationsDeniedText());
        break;
    }
}

QCoro::Task<void> AppModel::checkStartupNotificationAuthorization() {
    if (m_didCheckStartupNotificationAuthorization || m_isTerminating)
        co_return;
    m_didCheckStartupNotificationAuthorization = true;
    if (!m_transferNotificationsEnabled)
        co_return;
    const int revision = ++m_notificationPermissionRevision;
    QPointer<AppModel> self(this);
    const auto service = m_services.notificationService;
    const NotificationAuthorization answer = co_await service->requestAuthorizationIfNeeded();
    if (!self || m_notificationPermissionRevision != revision || m_isTerminating ||
        !m_transferNotificationsEnabled)
        co_return;
    switch (answer) {
    case NotificationAuthorization::authorized:
        setTransferNotificationMessage(std::nullopt);
        break;
    case NotificationAuthorization::unavailable:
        setTransferNotificationMessage(notificationsUnavailableText());
        break;
    case NotificationAuthorization::denied:
    case NotificationAuthorization::notDetermined:
        setTransferNotificationMessage(notificationsDeniedText());
        break;
    }
}

} // namespace vistrel
