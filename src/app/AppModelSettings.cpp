/*
 * Tells the user about trouble with the settings file, saves changed settings and asks the desktop
 * for permission to notify. A change goes through settingsDidChange, which compares the live
 * values with the m_saved copies and, when automatic saving is on, calls writeSettings to store
 * them and refresh those copies. The two permission coroutines share a revision counter, so an
 * answer overtaken by a newer request is dropped.
 */
#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

#include <QPointer>

#include <cstring>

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

// The system's reason, or that the thing in the file's place is not a file at all.
QString settingsFileReason(const SettingsFileProblem& problem, AppLanguage language) {
    if (problem.errorNumber == 0)
        return localizedText(Fr::text("ce n’est pas un fichier ordinaire"), language);
    // strerror words its text by the process locale, not by the language passed in, and returns it
    // in the local 8-bit encoding.
    return QString::fromLocal8Bit(std::strerror(problem.errorNumber));
}

} // namespace

// The three kinds found at start go through showStartFileMessage, which can join them with another
// start message. The one that arises during the run replaces the current error directly.
void AppModel::reportSettingsFileProblem(const SettingsFileProblem& problem) {
    using Kind = SettingsFileProblem::Kind;
    // The reason is worded with the sentence, in whichever language the message is shown.
    const auto withReason = [problem](const char* key) {
        // The closure runs after this function has returned, so it holds its own copy of the
        // problem. The key can stay a bare pointer because it is a string literal. In the
        // sentence, the first placeholder takes the path and the second the reason.
        return WordedText::of(
            [problem, key](AppLanguage language, const TranslationTables& tables) {
                return formatMessage(localizedText(QString::fromUtf8(key), language, tables),
                                     {problem.path, settingsFileReason(problem, language)});
            });
    };
    switch (problem.kind) {
    case Kind::setAside:
        showStartFileMessage(WordedText::key(
            Fr::text("Les réglages de Vistrel étaient endommagés : le fichier a été mis de côté "
                     "sous « %@ ». Vistrel a repris ses réglages par défaut ; ceux que vous "
                     "choisirez seront enregistrés dans un nouveau fichier."),
            {problem.setAsideAs}));
        return;
    case Kind::damagedNotSetAside:
        showStartFileMessage(withReason(QT_TRANSLATE_NOOP(
            "Fr", "Les réglages de Vistrel dans « %@ » sont endommagés et n’ont pas pu être mis "
                  "de côté : %@. Vistrel a repris ses réglages par défaut ; vos choix ne seront "
                  "enregistrés qu’une fois ce fichier déplacé.")));
        return;
    case Kind::unusable:
        showStartFileMessage(withReason(QT_TRANSLATE_NOOP(
            "Fr", "Les réglages de Vistrel ne peuvent pas être lus dans « %@ » : %@. Ce fichier "
                  "est laissé tel quel : Vistrel a repris ses réglages par défaut, et ce que vous "
                  "changerez sera perdu à la fermeture.")));
        return;
    case Kind::unusableDuringRun:
        setErrorMessage(withReason(QT_TRANSLATE_NOOP(
            "Fr", "Les réglages de Vistrel ne peuvent plus être enregistrés dans « %@ » : %@. Ce "
                  "fichier est laissé tel quel : ce que vous changerez à partir de maintenant sera "
                  "perdu à la fermeture.")));
        return;
    }
}

// Joins only while the earlier start message is still the error on show; once dismissed or
// replaced, it is not brought back. The joined text is stored in turn, so messages A, B and C end
// as three paragraphs in that order.
void AppModel::showStartFileMessage(WordedText words) {
    // Both told when the settings and the history were set aside at one start.
    if (m_startFileMessage && isSameMessage(m_errorMessage, m_startFileMessage->in(m_appLanguage)))
        words =
            WordedText::of([before = *m_startFileMessage, after = words](
                               AppLanguage language, const TranslationTables& tables) -> QString {
                // Both halves are worded anew on each call, so the joined message follows a change
                // of language.
                return before.in(language, tables) + QStringLiteral("\n\n") +
                       after.in(language, tables);
            });
    m_startFileMessage = words;
    setErrorMessage(std::move(words));
}

// The values are matched to the fields by position, so their order must follow EditableSettings. A
// new setting also has to be added to settingsDifferFromSaved and writeSettings.
EditableSettings AppModel::currentSettings() const {
    return EditableSettings{
        m_keepRunningWhenWindowClosed,  m_appLanguage,           m_combinedTransferEnabled,
        m_shortcutConfiguration,        m_appTextSize,           m_appAppearance,
        m_transferNotificationsEnabled, m_manualTransferSettings};
}

// Compares values, not edits: a switch saved as on, turned off and then on again counts as
// unchanged.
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
    // Values set while an archive is being applied are not taken for the user's edits: they
    // neither raise the flag nor start a save.
    if (m_applyingArchiveSettings)
        return;
    const bool differ = settingsDifferFromSaved();
    // Set before the early return, so with automatic saving off the flag stays up until the
    // settings are saved or put back.
    setSettingsNeedSaving(differ);
    if (!differ || !m_automaticSavingEnabled)
        return;
    // Must be taken before the write, because noteCloudEdits is given the state that preceded it.
    const std::optional<CloudSyncLocal> savedBefore = m_cloudSync->makeCloudSyncLocal();
    writeSettings(currentSettings());
    m_cloudSync->noteCloudEdits(savedBefore);
    setSettingsNeedSaving(false);
    if (m_isSavingChanges) {
        noteConfigurationChange();
    } else {
        m_archives->pendingBackupArchive();
    }
}

// The saved copies come from what was written, not from the live members, so a setting that
// differs from the written value still counts as unsaved.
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

// Ignored during an operation. The switch itself is stored at once in both directions, apart from
// the settings that writeSettings handles.
void AppModel::setAutomaticSaving(bool enabled) {
    if (m_phase.isBusy() || enabled == m_automaticSavingEnabled)
        return;
    setAutomaticSavingEnabled(enabled);
    m_services.preferences->setValue(settingsKeys::automaticSavingEnabled, enabled);
    if (!enabled) {
        m_archives->pendingBackupArchive();
        return;
    }
    // The switch stays on, but nothing is committed after a failed load or while the app's files
    // are being prepared.
    if (m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    commitProfileDraft();
    refreshNeedsSaving();
    configurationDidChange();
}

// Turning off takes effect at once. Turning on waits for the desktop's answer, and only an
// authorization changes the setting; the other answers leave it alone and show a message.
QCoro::Task<void> AppModel::updateTransferNotifications(bool enabled) {
    if (m_isTerminating)
        co_return;
    // Marks this request as the newest. If turning on takes revision 5 and the user turns off
    // during the wait, the counter becomes 6 and the late answer for 5 is dropped.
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
    // The pointer is tested first, because the other two conditions read members of a model that
    // may have been destroyed during the wait.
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
    // An undecided permission is treated as a refusal, since it does not allow notifications
    // either.
    case NotificationAuthorization::notDetermined:
        setTransferNotificationMessage(notificationsDeniedText());
        break;
    }
}

QCoro::Task<void> AppModel::checkStartupNotificationAuthorization() {
    if (m_didCheckStartupNotificationAuthorization || m_isTerminating)
        co_return;
    // Set before the next test, so a first call with notifications off also uses up the single
    // check of this run.
    m_didCheckStartupNotificationAuthorization = true;
    if (!m_transferNotificationsEnabled)
        co_return;
    // The same counter as in updateTransferNotifications, so a choice the user makes during the
    // wait overrides this check.
    const int revision = ++m_notificationPermissionRevision;
    QPointer<AppModel> self(this);
    const auto service = m_services.notificationService;
    const NotificationAuthorization answer = co_await service->requestAuthorizationIfNeeded();
    if (!self || m_notificationPermissionRevision != revision || m_isTerminating ||
        !m_transferNotificationsEnabled)
        co_return;
    // Only the message changes here: a refusal at start explains itself but leaves the user's
    // setting on.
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
