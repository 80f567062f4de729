#pragma once

#include "app/AppSettings.h"
#include "core/AppLanguage.h"
#include "model/ManualTransferSettings.h"
#include "model/WordedText.h"

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

class SettingsStore;
class TransferNotificationService;
struct SettingsFileProblem;

// The application's settings the settings page and the manual transfer settings section show
// and change (the look, the background, the shortcut, the combined transfer, the
// notifications, the manual transfers), the values last written, whether they differ, and what
// became of a settings file that could not be used. The interface language is the application
// model's, which every feature words its texts in; the settings read and save it through their
// context. Lives on the main thread, owned by the application model.
//
// As the application model's, its setters are private and a signal goes out only for a new
// value; a setting's observer (the settings compared with the saved ones, and saved with
// automatic saving) runs on every assignment. Tests set a state through `AppModelTestAccess`.
class SettingsFeatureModel final : public QObject {
    Q_OBJECT

public:
    // What the settings read of the other features and hand back to them; the application
    // model fills it in.
    struct Context {
        // The interface language, one of the settings.
        std::function<AppLanguage()> language;
        // An operation holds the phase.
        std::function<bool()> isBusy;
        std::function<bool()> isSavingChanges;
        std::function<bool()> isTerminating;
        std::function<bool()> automaticSavingEnabled;
        // Settings put back by an archive or a reset: not edits, nothing is saved for them.
        std::function<bool()> applyingArchiveSettings;
        // Runs `write`, which writes the settings, and dates for the sync what it changed.
        std::function<void(const std::function<void()>& write)> writeForSync;
        // The settings were written by themselves: a save under way takes them too, else a
        // version of the configuration is scheduled.
        std::function<void()> settingsSaved;
        std::function<void(WordedText)> showError;
        // What became of a file the application starts from, as those messages are told.
        std::function<void(WordedText)> showStartFileMessage;
        // Every error text this model shows, for the feedback form to offer the last one.
        std::function<void(const std::optional<QString>&)> rememberShownError;
        std::shared_ptr<SettingsStore> preferences;
        std::shared_ptr<TransferNotificationService> notificationService;
    };

    // `settings`: the values as stored, taken as the saved ones too.
    SettingsFeatureModel(Context context, const EditableSettings& settings,
                         QObject* parent = nullptr);
    ~SettingsFeatureModel() override;

    // Published properties.
    const ShortcutConfiguration& shortcutConfiguration() const { return m_shortcutConfiguration; }
    const std::optional<QString>& shortcutError() const { return m_shortcutError; }
    AppTextSize appTextSize() const { return m_appTextSize; }
    AppAppearance appAppearance() const { return m_appAppearance; }
    bool keepRunningWhenWindowClosed() const { return m_keepRunningWhenWindowClosed; }
    bool combinedTransferEnabled() const { return m_combinedTransferEnabled; }
    const ManualTransferSettings& manualTransferSettings() const {
        return m_manualTransferSettings;
    }
    bool transferNotificationsEnabled() const { return m_transferNotificationsEnabled; }
    const std::optional<QString>& transferNotificationMessage() const {
        return m_transferNotificationMessage;
    }
    bool settingsNeedSaving() const { return m_settingsNeedSaving; }

    // Plain properties.
    AppLanguage savedLanguage() const { return m_savedLanguage; }
    bool savedKeepRunningWhenWindowClosed() const { return m_savedKeepRunningWhenWindowClosed; }
    bool savedCombinedTransfer() const { return m_savedCombinedTransfer; }
    const ManualTransferSettings& savedManualTransferSettings() const {
        return m_savedManualTransferSettings;
    }
    const ShortcutConfiguration& savedShortcut() const { return m_savedShortcut; }
    AppTextSize savedTextSize() const { return m_savedTextSize; }
    AppAppearance savedAppearance() const { return m_savedAppearance; }
    bool savedTransferNotificationsEnabled() const { return m_savedTransferNotificationsEnabled; }
    int notificationPermissionRevision() const { return m_notificationPermissionRevision; }
    bool didCheckStartupNotificationAuthorization() const {
        return m_didCheckStartupNotificationAuthorization;
    }

    // The settings as they are now, and as last written.
    EditableSettings currentSettings() const;
    EditableSettings savedSettings() const;
    bool settingsDifferFromSaved() const;
    // After every change of a setting: marks them unsaved, or writes them with automatic
    // saving; nothing while an archive's or a reset's settings are put back.
    void settingsDidChange();
    // Whether the settings differ from the saved ones, published.
    void refreshNeedsSaving();
    // Writes `settings` to the store and takes them as the saved ones.
    void writeSettings(const EditableSettings& settings);
    // Takes `settings` as the saved ones, the store left as it is (a reset emptied it).
    void takeAsSaved(const EditableSettings& settings);
    // Takes `settings` as the live ones but for the language, the application model's: each
    // as the user's change of it would, its observer run.
    void applySettings(const EditableSettings& settings);
    // A reset began: an answer still awaited from the notification service changes nothing.
    void abandonNotificationRequest();
    // A reset ended: the shortcut's failure and the notifications' message go.
    void forgetMessages();

    QCoro::Task<void> updateTransferNotifications(bool enabled);
    QCoro::Task<void> checkStartupNotificationAuthorization();
    // The settings page's choices, each refused quietly where the page disables its control:
    // the look while an operation runs or a save does, the background and the shortcut while
    // an operation runs (the background also while quitting).
    void chooseAppearance(AppAppearance appearance);
    void chooseFolderColor(ManualFolderColor color);
    void chooseTextSize(AppTextSize size);
    void chooseKeepRunningWhenWindowClosed(bool keepRunning);
    void chooseShortcut(const ShortcutConfiguration& shortcut);
    // The look may change now: no operation runs and no save does, which took its snapshot
    // of the settings already.
    bool looksMayChange() const;
    // The manual transfer settings section: one field changed, stored, then the settings
    // follow as any change of them does; refused while an operation runs or a save does.
    enum class ManualTransferField { doubleClickTransfers, preserveRelativePaths };
    void updateManualTransferSettings(ManualTransferField field, bool value);
    bool manualTransferSettingsMayChange() const { return looksMayChange(); }
    // `failure`: the French text of why the global shortcut could not be registered, or
    // nothing once it is.
    void reportShortcutFailure(const std::optional<QString>& failure);
    // Tells which settings file was set aside or cannot be used, where, and what it means for
    // the user's settings.
    void reportSettingsFileProblem(const SettingsFileProblem& problem);
    // Words each message set from its words in the interface language again; `lastShown`, the
    // feedback form's last error, follows the message that showed it.
    void rewordMessages(std::optional<QString>& lastShown);

Q_SIGNALS:
    void shortcutConfigurationChanged();
    void shortcutErrorChanged();
    void appTextSizeChanged();
    void appAppearanceChanged();
    void keepRunningWhenWindowClosedChanged();
    void combinedTransferEnabledChanged();
    void manualTransferSettingsChanged();
    void transferNotificationsEnabledChanged();
    void transferNotificationMessageChanged();
    void settingsNeedSavingChanged();

private:
    // Tests set the state directly through AppModelTestAccess (tests/app/AppModelTestAccess.h).
    friend struct AppModelTestAccess;

    void setShortcutConfiguration(ShortcutConfiguration value);
    // A message set from its words is worded in the interface language, and again at each
    // change of language; one set as a text stays as it is.
    void setShortcutError(std::optional<QString> value);
    void setShortcutError(WordedText words);
    void setAppTextSize(AppTextSize value);
    void setAppAppearance(AppAppearance value);
    void setKeepRunningWhenWindowClosed(bool value);
    void setCombinedTransferEnabled(bool value);
    void setManualTransferSettings(ManualTransferSettings value);
    void setTransferNotificationsEnabled(bool value);
    void setTransferNotificationMessage(std::optional<QString> value);
    void setTransferNotificationMessage(WordedText words);
    void setSettingsNeedSaving(bool value);
    void setSavedLanguage(AppLanguage value) { m_savedLanguage = value; }
    void setSavedKeepRunningWhenWindowClosed(bool value) {
        m_savedKeepRunningWhenWindowClosed = value;
    }
    void setSavedCombinedTransfer(bool value) { m_savedCombinedTransfer = value; }
    void setSavedManualTransferSettings(ManualTransferSettings value) {
        m_savedManualTransferSettings = std::move(value);
    }
    void setSavedShortcut(ShortcutConfiguration value) { m_savedShortcut = std::move(value); }
    void setSavedTextSize(AppTextSize value) { m_savedTextSize = value; }
    void setSavedAppearance(AppAppearance value) { m_savedAppearance = value; }
    void setSavedTransferNotificationsEnabled(bool value) {
        m_savedTransferNotificationsEnabled = value;
    }
    void setNotificationPermissionRevision(int value) { m_notificationPermissionRevision = value; }
    void setDidCheckStartupNotificationAuthorization(bool value) {
        m_didCheckStartupNotificationAuthorization = value;
    }

    Context m_context;
    ShortcutConfiguration m_shortcutConfiguration;
    std::optional<QString> m_shortcutError;
    std::optional<WordedText> m_shortcutErrorWords;
    AppTextSize m_appTextSize{AppTextSize::standard};
    AppAppearance m_appAppearance{AppAppearance::system};
    bool m_keepRunningWhenWindowClosed{true};
    bool m_combinedTransferEnabled{true};
    ManualTransferSettings m_manualTransferSettings;
    bool m_transferNotificationsEnabled{true};
    std::optional<QString> m_transferNotificationMessage;
    std::optional<WordedText> m_transferNotificationMessageWords;
    bool m_settingsNeedSaving{false};

    AppLanguage m_savedLanguage{AppLanguage::french};
    bool m_savedKeepRunningWhenWindowClosed{true};
    bool m_savedCombinedTransfer{true};
    ManualTransferSettings m_savedManualTransferSettings;
    ShortcutConfiguration m_savedShortcut;
    AppTextSize m_savedTextSize{AppTextSize::standard};
    AppAppearance m_savedAppearance{AppAppearance::system};
    bool m_savedTransferNotificationsEnabled{false};
    int m_notificationPermissionRevision{0};
    bool m_didCheckStartupNotificationAuthorization{false};
};

} // namespace vistrel
