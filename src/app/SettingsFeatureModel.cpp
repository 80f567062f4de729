/*
 * Holds the user's editable settings, decides when they need saving, and keeps the messages shown
 * about shortcuts and notifications. An observed setter announces a new value and then runs
 * settingsDidChange, which compares the live values with the m_saved copies and, when automatic
 * saving is on, writes them and takes them as the new saved state. The choose methods and
 * updateManualTransferSettings put conditions on user choices before reaching those setters.
 * Messages are kept as words besides their text, so rewordMessages can render them again in
 * another language. Notification requests share a revision counter, so a late answer to an
 * outdated request is dropped.
 */
#include "app/SettingsFeatureModel.h"

#include "app/PublishedSetter.h"
#include "app/SettingsStore.h"
#include "app/TransferNotificationService.h"
#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

#include <QPointer>

#include <cstring>
#include <utility>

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
    // This text comes from the C library in the system's locale, so the language argument has no
    // influence on it.
    return QString::fromLocal8Bit(std::strerror(problem.errorNumber));
}

} // namespace

// The members are initialised directly, so construction emits no signal and triggers no write.
SettingsFeatureModel::SettingsFeatureModel(Context context, const EditableSettings& settings,
                                           QObject* parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_shortcutConfiguration(settings.shortcutConfiguration)
    , m_appTextSize(settings.appTextSize)
    , m_appAppearance(settings.appAppearance)
    , m_keepRunningWhenWindowClosed(settings.keepRunningWhenWindowClosed)
    , m_combinedTransferEnabled(settings.combinedTransferEnabled)
    , m_manualTransferSettings(settings.manualTransferSettings)
    , m_transferNotificationsEnabled(settings.transferNotificationsEnabled) {
    // The starting values become the saved state, so later comparisons begin from what was passed
    // in.
    takeAsSaved(settings);
}

SettingsFeatureModel::~SettingsFeatureModel() = default;

// These two setters are not observed. Code that changes transferNotificationsEnabled has to call
// settingsDidChange itself, or rely on a later observed setter, for the change to be saved.
VISTREL_PUBLISHED_SETTER_OF(SettingsFeatureModel, transferNotificationsEnabled,
                            TransferNotificationsEnabled, bool)
VISTREL_PUBLISHED_SETTER_OF(SettingsFeatureModel, settingsNeedSaving, SettingsNeedSaving, bool)

// Settings with the observer: it runs after a new value is announced, and also for a value
// assigned again.
#define VISTREL_OBSERVED_SETTING(name, Name, Type)                                                 \
    void SettingsFeatureModel::set##Name(Type value) {                                             \
        if (m_##name != value) {                                                                   \
            m_##name = std::move(value);                                                           \
            Q_EMIT name##Changed();                                                                \
        }                                                                                          \
        settingsDidChange();                                                                       \
    }

VISTREL_OBSERVED_SETTING(shortcutConfiguration, ShortcutConfiguration, ShortcutConfiguration)
VISTREL_OBSERVED_SETTING(appTextSize, AppTextSize, AppTextSize)
VISTREL_OBSERVED_SETTING(appAppearance, AppAppearance, AppAppearance)
VISTREL_OBSERVED_SETTING(keepRunningWhenWindowClosed, KeepRunningWhenWindowClosed, bool)
VISTREL_OBSERVED_SETTING(combinedTransferEnabled, CombinedTransferEnabled, bool)
VISTREL_OBSERVED_SETTING(manualTransferSettings, ManualTransferSettings, ManualTransferSettings)

#undef VISTREL_OBSERVED_SETTING

void SettingsFeatureModel::setShortcutError(std::optional<QString> value) {
    // Plain text has no words to translate again, so any kept from an earlier message are dropped;
    // otherwise a language change could bring the old message back.
    m_shortcutErrorWords.reset();
    if (m_shortcutError != value) {
        m_shortcutError = std::move(value);
        Q_EMIT shortcutErrorChanged();
    }
    // Runs even when the text is the same as before, unlike the signal.
    m_context.rememberShownError(m_shortcutError);
}

// Worded now, and kept to be worded again when the language changes.
void SettingsFeatureModel::setShortcutError(WordedText words) {
    // The words must be stored after this call, because the text overload it uses resets them.
    setShortcutError(std::optional<QString>(words.in(m_context.language())));
    m_shortcutErrorWords = std::move(words);
}

// Follows the same pattern as the shortcut error, except that the text is not passed to
// rememberShownError.
void SettingsFeatureModel::setTransferNotificationMessage(std::optional<QString> value) {
    m_transferNotificationMessageWords.reset();
    if (m_transferNotificationMessage != value) {
        m_transferNotificationMessage = std::move(value);
        Q_EMIT transferNotificationMessageChanged();
    }
}

void SettingsFeatureModel::setTransferNotificationMessage(WordedText words) {
    // Here too the text overload clears the stored words, so they are assigned last.
    setTransferNotificationMessage(std::optional<QString>(words.in(m_context.language())));
    m_transferNotificationMessageWords = std::move(words);
}

void SettingsFeatureModel::rewordMessages(std::optional<QString>& lastShown) {
    const AppLanguage language = m_context.language();
    using Set = void (SettingsFeatureModel::*)(WordedText);
    // The cast selects the WordedText overload of the setter; the name alone would be ambiguous.
    // Going through that overload keeps the words stored for the next language change.
    rewordPublishedMessage(*this, Set(&SettingsFeatureModel::setShortcutError),
                           m_shortcutErrorWords, m_shortcutError, language, lastShown);
    rewordPublishedMessage(*this, Set(&SettingsFeatureModel::setTransferNotificationMessage),
                           m_transferNotificationMessageWords, m_transferNotificationMessage,
                           language, lastShown);
}

// The failure text is used as a translation key, so it must be the source sentence and not one
// already translated. No failure clears the message.
void SettingsFeatureModel::reportShortcutFailure(const std::optional<QString>& failure) {
    if (failure)
        setShortcutError(WordedText::key(*failure));
    else
        setShortcutError(std::nullopt);
}

// The first three kinds are shown as start messages, while a problem met during the run goes
// through showError.
void SettingsFeatureModel::reportSettingsFileProblem(const SettingsFileProblem& problem) {
    using Kind = SettingsFileProblem::Kind;
    // The reason is worded with the sentence, in whichever language the message is shown.
    const auto withReason = [problem](const char* key) {
        // The function may run long after this method has returned, so it holds its own copy of
        // the problem. Keeping only the pointer for the key works because the callers pass string
        // literals.
        return WordedText::of(
            [problem, key](AppLanguage language, const TranslationTables& tables) {
                // The path fills the first placeholder and the reason the second, so each sentence
                // passed to withReason needs both, in that order.
                return formatMessage(localizedText(QString::fromUtf8(key), language, tables),
                                     {problem.path, settingsFileReason(problem, language)});
            });
    };
    switch (problem.kind) {
    case Kind::setAside:
        // This sentence has a single placeholder, filled with the name the damaged file now has,
        // and needs no reason.
        m_context.showStartFileMessage(WordedText::key(
            Fr::text("Les réglages de Vistrel étaient endommagés : le fichier a été mis de côté "
                     "sous « %@ ». Vistrel a repris ses réglages par défaut ; ceux que vous "
                     "choisirez seront enregistrés dans un nouveau fichier."),
            {problem.setAsideAs}));
        return;
    case Kind::damagedNotSetAside:
        m_context.showStartFileMessage(withReason(QT_TRANSLATE_NOOP(
            "Fr", "Les réglages de Vistrel dans « %@ » sont endommagés et n’ont pas pu être mis "
                  "de côté : %@. Vistrel a repris ses réglages par défaut ; vos choix ne seront "
                  "enregistrés qu’une fois ce fichier déplacé.")));
        return;
    case Kind::unusable:
        m_context.showStartFileMessage(withReason(QT_TRANSLATE_NOOP(
            "Fr", "Les réglages de Vistrel ne peuvent pas être lus dans « %@ » : %@. Ce fichier "
                  "est laissé tel quel : Vistrel a repris ses réglages par défaut, et ce que vous "
                  "changerez sera perdu à la fermeture.")));
        return;
    case Kind::unusableDuringRun:
        m_context.showError(withReason(QT_TRANSLATE_NOOP(
            "Fr", "Les réglages de Vistrel ne peuvent plus être enregistrés dans « %@ » : %@. Ce "
                  "fichier est laissé tel quel : ce que vous changerez à partir de maintenant sera "
                  "perdu à la fermeture.")));
        return;
    }
}

// The values are matched by position, and positions 1, 3 and 7 are all bool: swapping two of them
// would still compile but mix up the settings. The language is not held here and comes from the
// context.
EditableSettings SettingsFeatureModel::currentSettings() const {
    return EditableSettings{
        m_keepRunningWhenWindowClosed,  m_context.language(),    m_combinedTransferEnabled,
        m_shortcutConfiguration,        m_appTextSize,           m_appAppearance,
        m_transferNotificationsEnabled, m_manualTransferSettings};
}

// Must keep the same positional order as currentSettings.
EditableSettings SettingsFeatureModel::savedSettings() const {
    return EditableSettings{m_savedKeepRunningWhenWindowClosed,
                            m_savedLanguage,
                            m_savedCombinedTransfer,
                            m_savedShortcut,
                            m_savedTextSize,
                            m_savedAppearance,
                            m_savedTransferNotificationsEnabled,
                            m_savedManualTransferSettings};
}

// Compares every value that currentSettings gathers. A setting added there but not here could
// change without ever being seen as needing a save.
bool SettingsFeatureModel::settingsDifferFromSaved() const {
    return m_keepRunningWhenWindowClosed != m_savedKeepRunningWhenWindowClosed ||
           m_context.language() != m_savedLanguage ||
           m_combinedTransferEnabled != m_savedCombinedTransfer ||
           m_manualTransferSettings != m_savedManualTransferSettings ||
           m_shortcutConfiguration != m_savedShortcut || m_appTextSize != m_savedTextSize ||
           m_appAppearance != m_savedAppearance ||
           m_transferNotificationsEnabled != m_savedTransferNotificationsEnabled;
}

void SettingsFeatureModel::settingsDidChange() {
    // While archive settings are being applied, nothing is written and even the flag stays as it
    // is; refreshNeedsSaving can bring the flag up to date.
    if (m_context.applyingArchiveSettings())
        return;
    // Comparing with the saved state, and not just noting that a change happened, lets the flag
    // clear itself: with automatic saving off, going from text size A to B sets it, and going back
    // to A clears it.
    const bool differ = settingsDifferFromSaved();
    setSettingsNeedSaving(differ);
    if (!differ || !m_context.automaticSavingEnabled())
        return;
    // The write goes through the context and ends in takeAsSaved, after which the live and saved
    // values agree and the flag can be cleared.
    m_context.writeForSync([this] { writeSettings(currentSettings()); });
    setSettingsNeedSaving(false);
    m_context.settingsSaved();
}

// Only recomputes the flag; it writes nothing, even when automatic saving is on.
void SettingsFeatureModel::refreshNeedsSaving() {
    setSettingsNeedSaving(settingsDifferFromSaved());
}

void SettingsFeatureModel::writeSettings(const EditableSettings& settings) {
    writeEditableSettings(*m_context.preferences, settings);
    // The saved copies are updated only after the write has returned, so they do not run ahead of
    // the store.
    takeAsSaved(settings);
}

// Has to set each m_saved member that settingsDifferFromSaved reads; one left out would keep the
// settings marked as different after every write.
void SettingsFeatureModel::takeAsSaved(const EditableSettings& settings) {
    m_savedKeepRunningWhenWindowClosed = settings.keepRunningWhenWindowClosed;
    m_savedLanguage = settings.appLanguage;
    m_savedCombinedTransfer = settings.combinedTransferEnabled;
    m_savedShortcut = settings.shortcutConfiguration;
    m_savedTextSize = settings.appTextSize;
    m_savedAppearance = settings.appAppearance;
    m_savedTransferNotificationsEnabled = settings.transferNotificationsEnabled;
    m_savedManualTransferSettings = settings.manualTransferSettings;
}

void SettingsFeatureModel::applySettings(const EditableSettings& settings) {
    // The settings a sync brings come last, in its order: a write of the settings in between
    // holds those before them, and the notifications, which have no observer, go with the
    // manual transfers' write.
    setKeepRunningWhenWindowClosed(settings.keepRunningWhenWindowClosed);
    // Each observed setter may save on its own, so applying several new values with automatic
    // saving on can lead to several writes. The language in the argument is not applied here.
    setCombinedTransferEnabled(settings.combinedTransferEnabled);
    setShortcutConfiguration(settings.shortcutConfiguration);
    setAppAppearance(settings.appAppearance);
    setAppTextSize(settings.appTextSize);
    setTransferNotificationsEnabled(settings.transferNotificationsEnabled);
    // This setter runs settingsDidChange even for an equal value, so a change to the notifications
    // alone is still picked up here.
    setManualTransferSettings(settings.manualTransferSettings);
}

// A request still waiting for its answer kept the earlier number, finds a different one when it
// resumes, and stops without changing anything.
void SettingsFeatureModel::abandonNotificationRequest() {
    ++m_notificationPermissionRevision;
}

void SettingsFeatureModel::forgetMessages() {
    // Passing no text also drops the stored words, so a later language change cannot bring the
    // messages back.
    setShortcutError(std::nullopt);
    setTransferNotificationMessage(std::nullopt);
}

// Turning notifications off takes effect at once, while turning them on waits for the desktop's
// permission. If that is not given, the setting keeps its value and a message explains why.
QCoro::Task<void> SettingsFeatureModel::updateTransferNotifications(bool enabled) {
    if (m_context.isTerminating())
        co_return;
    // Each call makes earlier ones obsolete: if enabling takes number 4 and the user disables
    // while it waits, the counter becomes 5 and the answer for 4 is ignored.
    const int revision = ++m_notificationPermissionRevision;
    setTransferNotificationMessage(std::nullopt);
    if (!enabled) {
        setTransferNotificationsEnabled(false);
        // The notification setter has no observer, so saving has to be started explicitly.
        settingsDidChange();
        co_return;
    }
    QPointer<SettingsFeatureModel> self(this);
    const auto service = m_context.notificationService;
    const NotificationAuthorization answer = co_await service->requestAuthorizationIfNeeded();
    // The pointer is tested first because the other two conditions read members of the model.
    if (!self || m_notificationPermissionRevision != revision || m_context.isTerminating())
        co_return;
    switch (answer) {
    case NotificationAuthorization::authorized:
        setTransferNotificationsEnabled(true);
        settingsDidChange();
        break;
    case NotificationAuthorization::unavailable:
        setTransferNotificationMessage(notificationsUnavailableText());
        break;
    // An answer still undetermined after asking is treated like a refusal.
    case NotificationAuthorization::denied:
    case NotificationAuthorization::notDetermined:
        setTransferNotificationMessage(notificationsDeniedText());
        break;
    }
}

// Runs at most once for each model and only affects the message: if permission is missing, the
// user's setting stays on.
QCoro::Task<void> SettingsFeatureModel::checkStartupNotificationAuthorization() {
    if (m_didCheckStartupNotificationAuthorization || m_context.isTerminating())
        co_return;
    // Set before the setting is looked at, so a first call with notifications off also uses up the
    // single check.
    m_didCheckStartupNotificationAuthorization = true;
    if (!m_transferNotificationsEnabled)
        co_return;
    // Uses the same counter as updateTransferNotifications, so a choice the user makes during the
    // wait overrides this check.
    const int revision = ++m_notificationPermissionRevision;
    QPointer<SettingsFeatureModel> self(this);
    const auto service = m_context.notificationService;
    const NotificationAuthorization answer = co_await service->requestAuthorizationIfNeeded();
    // The setting is tested again because applySettings can turn it off during the wait without
    // advancing the counter.
    if (!self || m_notificationPermissionRevision != revision || m_context.isTerminating() ||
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

// Common condition for appearance, text size, folder colour and manual transfer options: none may
// change during work or while changes are being saved.
bool SettingsFeatureModel::looksMayChange() const {
    return !m_context.isBusy() && !m_context.isSavingChanges();
}

void SettingsFeatureModel::chooseAppearance(AppAppearance appearance) {
    if (looksMayChange())
        setAppAppearance(appearance);
}

void SettingsFeatureModel::chooseFolderColor(ManualFolderColor color) {
    // An unchanged colour stops here, since the setter would run settingsDidChange even for an
    // equal value.
    if (!looksMayChange() || m_manualTransferSettings.folderColor == color)
        return;
    // The change is made in a copy because the setter compares it with the member; editing the
    // member directly would leave no difference and no signal.
    ManualTransferSettings settings = m_manualTransferSettings;
    settings.folderColor = color;
    setManualTransferSettings(settings);
}

void SettingsFeatureModel::chooseTextSize(AppTextSize size) {
    if (looksMayChange())
        setAppTextSize(size);
}

// Uses its own condition: the choice is refused during termination but, unlike the looks, allowed
// while changes are being saved.
void SettingsFeatureModel::chooseKeepRunningWhenWindowClosed(bool keepRunning) {
    if (!m_context.isBusy() && !m_context.isTerminating())
        setKeepRunningWhenWindowClosed(keepRunning);
}

void SettingsFeatureModel::chooseShortcut(const ShortcutConfiguration& shortcut) {
    if (!m_context.isBusy())
        setShortcutConfiguration(shortcut);
}

void SettingsFeatureModel::updateManualTransferSettings(ManualTransferField field, bool value) {
    if (!looksMayChange())
        return;
    ManualTransferSettings settings = m_manualTransferSettings;
    // Refers to a flag inside the local copy, so assigning through it leaves the member alone
    // until the setter runs. Any field other than doubleClickTransfers selects
    // preserveRelativePaths, so a new enum value would need its own case here.
    bool& changed = field == ManualTransferField::doubleClickTransfers
                        ? settings.doubleClickTransfers
                        : settings.preserveRelativePaths;
    if (changed == value)
        return;
    changed = value;
    setManualTransferSettings(settings);
}

} // namespace vistrel
