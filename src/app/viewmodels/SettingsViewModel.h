#pragma once

#include "app/AppNavigation.h"
#include "app/DeploymentErrorPresentation.h"
#include "app/viewmodels/ProfileEntry.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "core/Date.h"
#include "model/DisplaySettings.h"
#include "model/ManualTransferSettings.h"
#include "model/ShortcutConfiguration.h"

#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class ClockTimer;
class DeploymentErrorsViewModel;

// What the desktop offers that the settings depend on; the shell knows it, the model does not.
struct SettingsDesktop {
    // A tray can show the icon the application comes back through once its window is closed.
    bool trayAvailable = true;
    // A key grab reaches the whole desktop (an X11 session, not Wayland).
    bool globalShortcutReachesDesktop = true;

    friend bool operator==(const SettingsDesktop&, const SettingsDesktop&) = default;
};

// The settings section: its four pages, the general page's cards, the deployment page's remote
// editing card, the quick-access page's connection, background and shortcut, and the data
// page's reset. Every choice goes to the model at once; the commands refuse what the page
// shows disabled.
class SettingsViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        SettingsPage page = SettingsPage::general;
        // The whole screen is disabled while the configuration is being reset.
        bool isResetting = false;
        AppLanguage language = AppLanguage::french;

        // The general page.
        AppAppearance appearance = AppAppearance::system;
        ManualFolderColor folderColor = ManualFolderColor::macOSBlue;
        AppTextSize textSize = AppTextSize::standard;
        bool appearanceEnabled = true;
        // In the menu's order for the interface language.
        std::array<AppLanguage, 6> languageOrder{};
        bool notificationsOn = false;
        bool notificationSwitchEnabled = true;
        std::optional<QString> notificationMessage; // already in the interface language
        bool automaticSaving = true;
        bool automaticSavingEnabled = true;
        bool automaticUpdateCheck = true;
        bool isCheckingForUpdates = false;
        std::optional<Date> lastUpdateCheck;
        std::optional<QString> newerVersion;
        // The present the update line counts from; moves each minute of the model's clock.
        Date now;

        // The deployment page.
        bool automaticUpload = false;
        bool automaticUploadEnabled = true;

        // The quick-access page.
        bool automaticConnection = false;
        std::vector<ProfileEntry> profileOptions;
        std::optional<QUuid> pickerSelection;
        bool connectionControlsEnabled = true;
        // Shown as the shell counts it: without a tray, off.
        bool keepRunning = true;
        bool backgroundSwitchEnabled = true;
        bool showsNoTrayNote = false;
        ShortcutConfiguration shortcut;
        std::optional<QString> shortcutWarning; // a French key
        bool shortcutEditorEnabled = true;

        // The data page.
        std::optional<QString> resetMessage;
        bool canReset = true;
        bool showsSyncSection = false;

        friend bool operator==(const State&, const State&) = default;
    };

    SettingsViewModel(AppModel& model, QObject* parent = nullptr);
    ~SettingsViewModel() override;

    static State project(const AppModel& model, const SettingsDesktop& desktop);

    // The six languages in the order the menu shows them when the interface is in `display`.
    static std::array<AppLanguage, 6> languageOrder(AppLanguage display);
    // The warning under the shortcut editor: the combination's own validation first, then,
    // where no grab reaches the desktop, that the shortcut is unavailable here, else the
    // shell's registration failure. A French key, or nothing.
    static std::optional<QString> shortcutWarning(const ShortcutConfiguration& shortcut,
                                                  const std::optional<QString>& registrationError,
                                                  bool reachesDesktop);
    // `shortcut` with the modifier `member` present or not; the rest unchanged.
    static ShortcutConfiguration withModifier(ShortcutConfiguration shortcut, quint8 member,
                                              bool present);
    // The texts drawn as key caps: the keys of the modifiers present (French keys), in the
    // order Ctrl, Alt, Maj, Super, then the letter as it is.
    static std::vector<QString> keyCaps(const ShortcutConfiguration& shortcut);
    // Where the error banners of the settings come from: the application's errors, the
    // application folder's and the backups'. Never the connection's or the manual
    // deployment's.
    static constexpr ErrorSources bannerSources =
        ErrorSource::application | ErrorSource::appFiles | ErrorSource::backup;

    // Read by the data page while the sync section is to come.
    static bool showsSyncSection(const AppModel& model);

    const State& state() const { return m_binding.state(); }
    // The banners' own view model, owned by this one.
    DeploymentErrorsViewModel& errors() const { return *m_errors; }

    void setDesktop(const SettingsDesktop& desktop);
    const SettingsDesktop& desktop() const { return m_desktop; }

    void selectPage(SettingsPage page);
    void chooseAppearance(AppAppearance appearance);
    void chooseFolderColor(ManualFolderColor color);
    void chooseTextSize(AppTextSize size);
    void chooseLanguage(AppLanguage language);
    // Ends once the model has applied the choice, whatever it was.
    QCoro::Task<void> updateNotifications(bool enabled);
    void setAutomaticSaving(bool enabled);
    void setAutomaticUpdateCheck(bool enabled);
    void checkForUpdatesNow();
    void presentFeedback();
    void setAutomaticUpload(bool enabled);
    void setAutomaticConnection(bool enabled);
    void chooseDefaultProfile(const QUuid& id);
    void setKeepRunning(bool keepRunning);
    void setShortcut(const ShortcutConfiguration& shortcut);
    // Whether the reset sheet may open now: asked again at the press.
    bool mayOpenResetSheet() const;

private:
    void tickEachMinute();

    AppModel& m_model;
    SettingsDesktop m_desktop;
    DeploymentErrorsViewModel* m_errors;
    std::unique_ptr<ClockTimer> m_minute;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
