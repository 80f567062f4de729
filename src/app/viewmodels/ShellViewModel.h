#pragma once

#include "app/AppNavigation.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "editing/RemoteEditingSession.h"
#include "model/DisplaySettings.h"
#include "model/MakerSite.h"
#include "model/ShortcutConfiguration.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace vistrel {

class AppModel;
class SettingsStore;

// What the application's shell shows and does: the main window and its sidebar, the menus,
// the welcome tour, the about window and the other windows around the sections. The live
// progress of the work, which changes many times a second, is StatusViewModel's.
class ShellViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        AppLanguage language = AppLanguage::french;
        AppTextSize textSize = AppTextSize::standard;
        AppSection selectedSection = AppSection::deployment;
        // Nothing in the window responds while the model quits, resets or prepares the
        // application folder.
        bool isInteractionLocked = false;
        std::optional<QString> newerAvailableUpdate;
        bool keepRunningWhenWindowClosed = true;
        // The welcome tour shows the sync card only where sync can be reached.
        bool hasCloudSync = false;
        bool isCheckingForUpdates = false;
        bool isBusy = false;
        bool canAnalyze = false;
        // French keys.
        QString connectionTestTitle;
        QString transferCommandTitle;
        bool transferCommandEnabled = false;
        bool canSaveChanges = false;
        ShortcutConfiguration shortcut;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit ShellViewModel(AppModel& model, QObject* parent = nullptr);
    ~ShellViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // The French key of the analyse-and-transfer command's title, and whether it may run: the
    // menus, the tray and the global shortcut offer the same command.
    static QString transferCommandTitle(const AppModel& model);
    static bool transferCommandEnabled(const AppModel& model);

    // The user defaults the shell's own windows keep their frame and first-start flag in;
    // none in tests that keep nothing.
    std::shared_ptr<SettingsStore> preferences() const;
    const MakerSite& makerSite() const;

    void selectSection(AppSection section);
    void checkForUpdates();
    void testConnection();
    void startAnalysis();
    // True when the command left a choice or a confirmation waiting in the main window.
    bool analyzeOrTransfer();
    void saveChanges();
    void presentFeedback();
    void announceAvailableUpdate();
    // Hands a page of the maker's site to the browser; any other address is refused.
    void openMakerPage(const QUrl& page) const;
    // A link of the manual that leaves it: to the browser only when it is https with a host and
    // no login in it.
    void openHelpLink(const QUrl& link) const;
    // The welcome tour counts as seen once it has shown, however it was closed.
    void markWelcomeSeen();

    // The quit (QuitFlow): what it must ask, read as each question comes (the prompts before
    // it may have taken a while), then the waits for the work.
    bool quitStopsWork() const;
    int unsentEditedCopies() const;
    // The edited copies as the user is told about them: only those may be dropped.
    RemoteEditingQuitDigests editingDigestsAtQuitPrompt() const;
    // A save that already runs with automatic saving on is awaited, not asked about.
    bool quitAsksToSave() const;
    void showManualDeployment();
    void stopWork();
    // From here on new work is refused; `cancelQuitting` allows it again.
    void beginQuitting();
    void cancelQuitting();
    // Waits for the running work, the feedback being sent, the history being cleared, the
    // saves (saving first when asked), the backup and a reset. True when the application may
    // quit: nothing unsaved is left, or the user chose to drop it. False also when the model
    // went away meanwhile.
    QCoro::Task<bool> finishWorkBeforeQuitting(bool saveFirst, bool discardUnsavedChanges);
    // Ends the editing sessions of the manual deployment, dropping only `digests`' copies.
    QCoro::Task<void> endEditingSessionsForQuit(RemoteEditingQuitDigests digests);
    // The last step before the application quits (AppModel::finishBeforeExit).
    QCoro::Task<void> closeModelForExit();

private:
    AppModel& m_model;
    // For the waits of the quit, which may outlive the model.
    QPointer<AppModel> m_guard;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
