#pragma once

#include "app/AppNavigation.h"
#include "app/AppServices.h"
#include "app/AppSettings.h"
#include "app/ArchivesFeatureModel.h"
#include "app/CloudSyncModel.h"
#include "app/DeploymentErrorPresentation.h"
#include "app/FileOpeningPreferences.h"
#include "app/ManualDeploymentModel.h"
#include "app/RulesFeatureModel.h"
#include "app/VanishedLibraryPrompt.h"
#include "archives/ConfigurationArchive.h"
#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/TaskHandle.h"
#include "engine/DeploymentRun.h"
#include "engine/DeploymentState.h"
#include "engine/SyncPlanner.h"
#include "model/AnalysisProgress.h"
#include "model/AppPhase.h"
#include "model/AutoDeploymentReport.h"
#include "model/ChangeSelection.h"
#include "model/ConnectionState.h"
#include "model/CredentialSource.h"
#include "model/DeploymentRecord.h"
#include "model/FolderListing.h"
#include "model/IndexedPlan.h"
#include "model/ManualTransferRecords.h"
#include "model/ProfileConfiguration.h"
#include "model/RemoteFindingsProposal.h"
#include "model/RuleApplication.h"
#include "model/SyncChange.h"
#include "model/SyncProfile.h"
#include "model/TransferProgress.h"
#include "model/WordedText.h"
#include "rules/ExcludedItemsRecorder.h"
#include "rules/ProtectionPolicy.h"
#include "rules/RuleTemplate.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <set>
#include <stop_token>
#include <vector>

namespace vistrel {

class BadgesModel;
class FeedbackModel;
class UpdatesModel;

// The hub every screen's view model observes and every operation runs through. One per
// process, made by the composition root, living on the main thread. It owns the models of the
// features that live apart (feedback, the update check, the badges, this session's protections
// and the rule templates, the archives and automatic versions, the configuration sync), hands
// each out and wires what they need of the rest.
//
// Its state changes only through its operations (the commands below); the setters are
// private. A published property's signal goes out after the value is stored and only when
// the value differs from the one held, so a field bound to a property is never re-set by its
// own keystroke; the property's observer, when it has one, runs on every assignment. Plain
// properties are not announced. The state is declared here; the operations live in one
// AppModel*.cpp file per feature.
class AppModel final : public QObject {
    Q_OBJECT

public:
    using Section = AppSection;
    using ProfilePage = vistrel::ProfilePage;
    using SettingsPage = vistrel::SettingsPage;
    using PasswordCredentialState = vistrel::PasswordCredentialState;

    static constexpr double periodicCheckInterval = 60;

    // Reads the settings and, unless told otherwise, starts the periodic and start-up tasks.
    explicit AppModel(AppServices services, QObject* parent = nullptr);
    ~AppModel() override;

    // Published properties.
    Section selectedSection() const { return m_selectedSection; }
    SettingsPage selectedSettingsPage() const { return m_selectedSettingsPage; }
    ProfilePage selectedProfilePage() const { return m_selectedProfilePage; }
    bool isTerminating() const { return m_isTerminating; }
    const std::vector<SyncProfile>& profiles() const { return m_profiles; }
    const std::optional<QUuid>& selectedProfileID() const { return m_selectedProfileID; }
    const std::optional<QUuid>& defaultProfileID() const { return m_defaultProfileID; }
    bool automaticConnectionEnabled() const { return m_automaticConnectionEnabled; }
    const SyncProfile& profile() const { return m_profile; }
    const QString& profileNameDraft() const { return m_profileNameDraft; }
    bool configurationNeedsSaving() const { return m_configurationNeedsSaving; }
    bool automaticSavingEnabled() const { return m_automaticSavingEnabled; }
    bool isSavingChanges() const { return m_isSavingChanges; }
    bool settingsNeedSaving() const { return m_settingsNeedSaving; }
    bool isResettingConfiguration() const { return m_isResettingConfiguration; }
    // Announced, though the product keeps it plain: whether the application folder may move
    // reads it, and a load ends after its last wait, in a turn of its own.
    bool isLoadingConfiguration() const { return m_isLoadingConfiguration; }
    const QUuid& configurationResetID() const { return m_configurationResetID; }
    const std::optional<QString>& configurationResetMessage() const {
        return m_configurationResetMessage;
    }
    const QString& appFilesRootPath() const { return m_appFilesRootPath; }
    bool appFilesAuthorized() const { return m_appFilesAuthorized; }
    bool isPreparingAppFiles() const { return m_isPreparingAppFiles; }
    const std::optional<QString>& appFilesError() const { return m_appFilesError; }
    const ShortcutConfiguration& shortcutConfiguration() const { return m_shortcutConfiguration; }
    const std::optional<QString>& shortcutError() const { return m_shortcutError; }
    AppTextSize appTextSize() const { return m_appTextSize; }
    AppAppearance appAppearance() const { return m_appAppearance; }
    bool keepRunningWhenWindowClosed() const { return m_keepRunningWhenWindowClosed; }
    bool combinedTransferEnabled() const { return m_combinedTransferEnabled; }
    const ManualTransferSettings& manualTransferSettings() const {
        return m_manualTransferSettings;
    }
    const QString& passwordInput() const { return m_passwordInput; }
    bool rememberPassword() const { return m_rememberPassword; }
    PasswordCredentialState passwordCredentialState() const { return m_passwordCredentialState; }
    bool hasStoredPasswordMetadata() const { return m_hasStoredPasswordMetadata; }
    bool isEditingPassword() const { return m_isEditingPassword; }
    bool transferNotificationsEnabled() const { return m_transferNotificationsEnabled; }
    const std::optional<QString>& transferNotificationMessage() const {
        return m_transferNotificationMessage;
    }
    const std::vector<SyncChange>& changes() const { return m_plan.changes(); }
    // The plan with its index and totals, for the lists that show it by row.
    const IndexedPlan& plan() const { return m_plan; }
    const std::vector<ExcludedItem>& excludedItems() const { return m_excludedItems; }
    const AppPhase& phase() const { return m_phase; }
    const ConnectionState& connectionState() const { return m_connectionState; }
    const TransferProgress& progress() const { return m_progress; }
    bool showsAnalysisProgress() const { return m_showsAnalysisProgress; }
    const QString& statusDetail() const { return m_statusDetail; }
    const std::optional<QString>& pendingHostKeyFingerprint() const {
        return m_pendingHostKeyFingerprint;
    }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const std::optional<QString>& connectionErrorMessage() const {
        return m_connectionErrorMessage;
    }
    bool showTransferConfirmation() const { return m_showTransferConfirmation; }
    const std::vector<DeploymentRecord>& history() const { return m_history; }
    bool isClearingHistory() const { return m_isClearingHistory; }
    const std::optional<QString>& historyClearError() const { return m_historyClearError; }
    AppLanguage appLanguage() const { return m_appLanguage; }
    bool profileStorageNeedsAuthorization() const { return m_profileStorageNeedsAuthorization; }
    bool appFilesRecovered() const { return m_appFilesRecovered; }
    bool appFilesNeedAuthorization() const { return m_appFilesNeedAuthorization; }
    const std::optional<QUuid>& folderCheck() const { return m_folderCheck; }
    const std::optional<VanishedLibraryPrompt>& vanishedLibraryPrompt() const {
        return m_vanishedLibraryPrompt;
    }

    const RemoteFindingsProposal& remoteFindings() const { return m_remoteFindings; }
    const std::optional<RemoteHousekeepingKind>& remoteHousekeepingRequest() const {
        return m_remoteHousekeepingRequest;
    }
    const std::optional<RemoteHousekeepingKind>& remoteHousekeeping() const {
        return m_remoteHousekeeping;
    }
    const std::optional<AutoDeploymentReport>& autoDeploymentReport() const {
        return m_autoDeploymentReport;
    }
    const AnalysisProgress& analysisProgress() const { return m_analysisProgress; }

    // Plain properties.
    const std::optional<Date>& transferStartedAt() const { return m_transferStartedAt; }
    const std::vector<DeploymentRecord::FileResult>& transferFileResults() const {
        return m_transferFileResults;
    }
    int configurationRevision() const { return m_configurationRevision; }
    bool configurationLoadFailed() const { return m_configurationLoadFailed; }
    // Announced, though no screen shows it: whether the typed password is saved reads it, and
    // a save or a keyring read may store the same flags with it.
    const std::optional<QString>& lastStoredPassword() const { return m_lastStoredPassword; }
    const std::optional<ProfileConfiguration>& savedConfiguration() const {
        return m_savedConfiguration;
    }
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
    bool applyingArchiveSettings() const { return m_applyingArchiveSettings; }
    const QHash<QUuid, QString>& passwordDrafts() const { return m_passwordDrafts; }
    const QHash<QUuid, int>& credentialEpochs() const { return m_credentialEpochs; }
    const QSet<QString>& pendingPasswordDeletes() const { return m_pendingPasswordDeletes; }
    int notificationPermissionRevision() const { return m_notificationPermissionRevision; }
    bool didCheckStartupNotificationAuthorization() const {
        return m_didCheckStartupNotificationAuthorization;
    }
    bool vanishedLibraryChosen() const { return m_vanishedLibraryChosen; }
    const std::optional<QString>& recoveryLibraryDirectory() const {
        return m_recoveryLibraryDirectory;
    }

    bool hasPeriodicCheckTask() const { return m_periodicCheckTask != nullptr; }

    // Where a banner's text came from, so that dismissing it clears only those places.
    using ErrorSource = vistrel::ErrorSource;
    using ErrorSources = vistrel::ErrorSources;

    // Navigation and the shell (AppModelShell.cpp).
    void selectSection(Section section);
    // Also marks the page's rule changes as seen, when it is the page already shown.
    void selectProfilePage(ProfilePage page);
    void selectSettingsPage(SettingsPage page);
    // "Ouvrir les réglages": the settings section on `page`.
    void openSettings(SettingsPage page);
    void dismissVanishedLibraryPrompt();
    void closeTransferConfirmation();
    // The quit flow's confirmed quit: new work is refused from here on.
    void beginQuitting();
    // The quit was called off (a save failed or was refused): work may start again.
    void cancelQuitting();
    // Every way out of the program ends with this, before the model goes: new work is
    // refused, the running operation and the background tasks are stopped, and the task ends
    // once they have ended, the saves in flight (library, settings, history, manifests, the
    // backup, a reset) have landed and the shared worker pool has closed. Nothing of the model
    // runs on a worker afterwards.
    QCoro::Task<void> finishBeforeExit();
    // Clears each of `sources` that still holds `text` (the same message once trimmed), and
    // the status line when it repeats it; a source whose text changed meanwhile keeps it.
    void dismissError(const QString& text, ErrorSources sources);
    // `failure`: the French text of why the global shortcut could not be registered, or
    // nothing once it is.
    void reportShortcutFailure(const std::optional<QString>& failure);
    // The status line of a manual operation that shows no progress of its own.
    void showStatusDetail(WordedText text);
    // Forgets the report and the progress of the last analysis and transfer.
    void resetProgress();
    // The analysis and transfer times the deployment screen shows, at the clock's present.
    ElapsedTimes elapsedTimes() const;

    // Services.
    const std::shared_ptr<ConfigStore>& configStore() const { return m_services.configStore; }
    const std::shared_ptr<SettingsStore>& preferences() const { return m_services.preferences; }
    const std::shared_ptr<CredentialStore>& keychain() const { return m_services.keychain; }
    const std::shared_ptr<Clock>& clock() const { return m_services.clock; }
    const std::shared_ptr<DestinationTransportFactory>& transportFactory() const {
        return m_services.transportFactory;
    }
    const std::shared_ptr<TransferNotificationService>& notificationService() const {
        return m_services.notificationService;
    }
    const std::shared_ptr<HistoryStore>& historyStore() const { return m_services.historyStore; }
    const std::shared_ptr<ManifestStore>& manifestStore() const { return m_services.manifestStore; }
    const std::shared_ptr<ConfigurationArchiveStore>& archiveStore() const {
        return m_services.archiveStore;
    }
    const std::shared_ptr<ConfigurationBackupService>& backupService() const {
        return m_services.backupService;
    }
    // The desktop's file dialogs the screens ask through their view models; none answers as a
    // cancelled dialog.
    const std::shared_ptr<FileSharing>& fileSharing() const { return m_services.fileSharing; }
    const std::shared_ptr<SaveFilePicker>& saveFilePicker() const {
        return m_services.saveFilePicker;
    }
    const std::shared_ptr<OpenFilePicker>& openFilePicker() const {
        return m_services.openFilePicker;
    }
    const FileOpeningPreferences& fileOpeningPreferences() const {
        return m_fileOpeningPreferences;
    }
    FileOpeningPreferences& fileOpeningPreferences() { return m_fileOpeningPreferences; }
    const std::shared_ptr<const SourceScanner>& sourceScanner() const {
        return m_services.sourceScanner;
    }
    const std::shared_ptr<WorkerPool>& workers() const { return m_services.workers; }
    // The editing workspace (FileOpeningPreferences), looked for off the main thread under
    // the stall watch (AppModelManualAccess.cpp).
    QCoro::Task<QString> editingWorkspace();

    // Predicates and profile settings (AppModelPredicates.cpp).
    bool hasSelectedProfile() const;
    bool canAnalyze() const;
    bool canTransfer() const;
    bool hasUnsavedChanges() const;
    bool hasAutoDeploymentReport() const;
    std::vector<SyncChange> conflictingChanges() const;
    bool hasConflictingChanges() const;
    bool isCombinedTransferEnabled() const;
    bool transfersWithoutConfirmation() const;
    AutoRemoteConflictPolicy autoRemoteConflictPolicy() const;
    ProtectionPolicy protectionPolicy() const;
    void setCombinedTransfer(bool enabled);
    void setTransfersWithoutConfirmation(bool value);
    void setAutoRemoteConflictPolicy(AutoRemoteConflictPolicy policy);
    void refreshStatusHint();

    // Settings (AppModelSettings.cpp).
    EditableSettings currentSettings() const;
    bool settingsDifferFromSaved() const;
    void settingsDidChange();
    void writeSettings(const EditableSettings& settings);
    void setAutomaticSaving(bool enabled);
    QCoro::Task<void> updateTransferNotifications(bool enabled);
    // The settings page's choices, each refused quietly where the page disables its control:
    // the look while an operation runs or a save does, the background and the shortcut while
    // an operation runs (the background also while quitting), the automatic sending of edits
    // as the look. The language and the update check are always open.
    void chooseAppearance(AppAppearance appearance);
    void chooseFolderColor(ManualFolderColor color);
    void chooseTextSize(AppTextSize size);
    void chooseLanguage(AppLanguage language);
    void chooseKeepRunningWhenWindowClosed(bool keepRunning);
    void chooseShortcut(const ShortcutConfiguration& shortcut);
    void chooseAutomaticUpdateCheck(bool enabled);
    void chooseAutomaticUploadOfEdits(bool enabled);
    // The manual transfer settings section: one field changed, stored, then the settings
    // follow as any change of them does; refused while an operation runs or a save does.
    enum class ManualTransferField { doubleClickTransfers, preserveRelativePaths };
    void updateManualTransferSettings(ManualTransferField field, bool value);
    bool manualTransferSettingsMayChange() const;
    QCoro::Task<void> checkStartupNotificationAuthorization();

    // Start-up and periodic work (AppModelStartup.cpp).
    QCoro::Task<void> startUp();
    void runPeriodicChecks();

    // Update checks and the maker's pages (UpdatesModel.h): the start-up and the periodic task
    // ask it to check when a check is due.
    UpdatesModel& updates() const { return *m_updates; }

    // Feedback (FeedbackModel.h): the model feeds it every error text it shows and the
    // interface language, and the quit waits for its sending.
    FeedbackModel& feedback() const { return *m_feedback; }
    // Every error-text property passes its new text here, for the feedback form to offer the
    // last one; a text worded again in another language is the same error and is not.
    void rememberShownError(const std::optional<QString>& text);

    // Configuration change tracking, saving, loading and reset (AppModelConfiguration*.cpp).
    // The configuration the library is to hold, built from the model.
    ProfileConfiguration currentConfiguration() const;
    // The step every edit of profiles, templates or rules runs: saves at once with automatic
    // saving, else marks the configuration unsaved.
    void noteConfigurationChange();
    // The "save changes" command: saves even without automatic saving.
    void saveChanges();
    // Saves what is unsaved and waits for every save, the backup and a reset to end.
    QCoro::Task<void> saveBeforeQuitting();
    // Returns once the save of the latest revision has ended, also of revisions made meanwhile.
    QCoro::Task<void> waitForConfigurationSaves();
    const std::shared_ptr<TaskHandle>& configurationSaveTask() const {
        return m_configurationSaveTask;
    }
    QCoro::Task<ProfileConfiguration> readProfileConfiguration(bool allowKeychainInteraction);
    // Moves the store to the private recovery library, for the sync to restore the profiles
    // into, and returns what that library holds.
    QCoro::Task<ProfileConfiguration> rebuildLibraryFromCloud(bool allowKeychainInteraction);
    // Newest first; a missing history is empty. One that cannot be read, or was set aside
    // (damaged, or too large to be read whole), is told in the error message
    // (AppModelHistory.cpp). Nothing once the application quits: the read stops there.
    QCoro::Task<std::optional<std::vector<DeploymentRecord>>> readHistory();
    // Tells where the store set the history aside, when it moved it.
    void reportHistorySetAside(const HistoryStore::Reading& reading);
    // Tells which settings file was set aside or cannot be used, where, and what it means for
    // the user's settings (AppModelSettings.cpp).
    void reportSettingsFileProblem(const SettingsFileProblem& problem);
    // Shows what became of a file the application starts from; one told before and still
    // shown stays, followed by the new one.
    void showStartFileMessage(WordedText words);
    bool isCloudSyncActive() const;
    void retryProfileStorageAccess();
    void retryConfigurationLoadIfNeeded();
    bool canResetConfiguration() const;
    // True when the reset completed; does nothing unless both confirmations are given.
    QCoro::Task<bool> resetConfiguration(bool confirmed, bool confirmedAgain);
    QCoro::Task<void> waitForConfigurationReset();
    std::optional<ConfigurationArchive> savedConfigurationArchive() const;

    // Export, import, the archive password and the automatic versions (ArchivesFeatureModel.h).
    // The model hands them the saved configuration and adds what an import brings.
    ArchivesFeatureModel& archives() const { return *m_archives; }

    // Profile list operations (AppModelProfiles.cpp).
    // The profile list and the edited profile may be changed now.
    bool canEditProfiles() const;
    // Removes the edited profile, selects the first remaining one and saves; the profile's
    // keyring items go with the save.
    void deleteSelectedProfile();
    // Adds "Profil <count + 1>" and edits it; refused from 100 profiles on, while busy, during
    // an archive operation, while the folder is prepared or after a failed load.
    void createProfile();
    // Adds a copy of the selected profile under a new id and a unique name, with the password
    // the keyring gives without asking as its unsaved password, and edits it. The keyring is
    // read first; the copy is made afterwards in one step, only while it may still be made of
    // the profile still selected.
    QCoro::Task<void> duplicateSelectedProfile();
    // `base` without a trailing " (n)", then " (n)" with the smallest n no name in `names`
    // takes (compared trimmed and without case); "Profil" for a blank base.
    static QString uniqueProfileName(const QString& base, const QStringList& names);
    // The profile's password draft, else the first password its keyring accounts give without
    // asking; nothing when none does or the keyring refuses.
    QCoro::Task<std::optional<QString>> passwordToCopy(SyncProfile profile);
    // The name field's text; the profile keeps its name until the rename.
    void editProfileName(const QString& text);
    bool canRenameProfile() const;
    // Stores the name field's text, trimmed, and saves at once.
    void renameSelectedProfile();
    // Asks where to export the profile `profileID` before deleting it, then exports and
    // deletes it, when the dialog's answer comes while that profile is still edited. Returns
    // the task; none, and no dialog, when refused (encryption off included).
    std::shared_ptr<TaskHandle> chooseExportThenDelete(const QUuid& profileID);
    // `id` when a saved profile has it.
    std::optional<QUuid> existingProfileID(const QUuid& id) const;
    // An id no saved profile has is stored as none; no default turns the automatic
    // connection off.
    void setDefaultProfile(const std::optional<QUuid>& id);
    // The user's switch; turned on without a default, the edited profile becomes the default.
    void setAutomaticConnectionEnabled(bool enabled);
    // The profile's own confirmations of manual transfers (this session's are the rules').
    void setManualConfirmation(bool value, bool download);

    // The application folder and the copy of earlier configurations (AppModelAppFiles.cpp).
    bool canChangeAppFilesLocation() const;
    // Adopts `chosen` (or its "Vistrel" folder) as the application folder. Never throws: a
    // failure ends in `appFilesError`, a missing library in `vanishedLibraryPrompt`.
    QCoro::Task<void> relocateAppFiles(QString chosen);
    // Opens the folder chooser (in Documents while the folder is not or no longer authorized,
    // else in the application folder) and relocates to the folder chosen. Returns that task;
    // none, and no dialog, while the location may not change.
    std::shared_ptr<TaskHandle> chooseAppFilesFolder();
    // Creates an empty library in the vanished-library prompt's folder, then optionally asks
    // the data page to open its import.
    QCoro::Task<void> recoverVanishedLibrary(bool openImport);
    void dismissAppFilesError(const QString& message);
    // Copies the configurations earlier versions kept elsewhere into "Configuration".
    QCoro::Task<void> migrateEarlierConfigurations();

    // Connection test, host-key trust, protocol switch (AppModelConnection*.cpp).
    // Returns at once; the test runs as the model's operation. `userInitiated`: the user asked
    // for it, so the keyring may ask to be unlocked and an older password item may be moved.
    void testConnection(bool userInitiated);
    // The password destination operations send: the typed one, else the profile's keyring
    // item, else the older per-connection item; empty for a local target. Decided by the
    // edited profile at the call, before the first wait, so an operation asks for it before
    // it awaits anything else. Throws KeychainError, MissingPasswordError when
    // there is none, or CancellationError when the model went away meanwhile.
    QCoro::Task<QString> storedPassword(bool userInitiated);
    // Where a browsing session of `profile` (a copy of the edited profile) gets its password:
    // `storedPassword` without interaction, read when the session first logs in and only
    // while the edited profile still reaches the same destination; otherwise the reading
    // fails with CancellationError, so an edited host never receives the password of the
    // host before, nor the reverse. Empty for a local target.
    std::shared_ptr<CredentialSource> browsingCredentials(const SyncProfile& profile);
    // The browsing sessions of the transport factory, kept only for the edited profile as it
    // now is; after every change of the profile and at quit.
    void closeStaleBrowsingSessions();
    // Never asks the keyring to unlock. The answer is shown only while it still applies: for
    // the latest refresh of the profile still edited, over a state nothing else set meanwhile.
    QCoro::Task<void> refreshStoredPasswordState();
    // `targetFailed`: the local target folder itself failed, rather than not being ready.
    void showConnectionError(const QString& message, bool targetFailed);
    void showConnectionError(const WordedText& message, bool targetFailed);
    // The French title of the test button.
    QString connectionTestTitle() const;
    void trustPendingHostKey();
    void refusePendingHostKey();
    void forgetHostKey();
    void changeProtocol(RemoteProtocol protocol);
    QCoro::Task<void> deleteSavedPassword();

    // Deployment flow: commands, analysis run (AppModelDeployment.cpp, AppModelAnalysisRun.cpp).
    // Stops the manual deployment when it is busy, else the running operation.
    void stopOperation();
    // An operation or the manual deployment is running.
    bool isBusy() const;
    // The analyse-and-transfer command of the menus, the dock, the menu-bar panel and the
    // global shortcut: the main action whatever the mode, counted as a quick launch.
    void analyzeAndTransfer();
    // The main action: an analysis that chains the transfer, the conflicts of a pending plan
    // to settle, or the transfer of a pending plan.
    void analyzeOrTransfer();
    // Resets what the last operation showed and starts the analysis run as the operation.
    void startAnalysis(bool transferAfter);
    // Transfers at once when the profile needs no confirmation, else opens the confirmation.
    void requestTransfer();
    // The transfer command of the menu-bar panel.
    void confirmTransfer();
    // The remote-change choice for one conflicting change: `keep` sends the local version,
    // otherwise the destination's version stays.
    void setChangeSelected(const QString& relativePath, bool keep);
    // The same choice for every conflicting change, published once.
    void setAllChangesSelected(bool replaceWithLocal);
    // Selects or deselects one change of the plan; conflicts go through the choice above.
    void toggleChangeSelection(const QString& relativePath);
    // Empties the list of the transfer report the window shows, keeping the report itself and
    // its count of completions; only while `hasAutoDeploymentReport()`.
    void clearAutoDeploymentReportList();
    // Folds a scan event into the analysis progress; after a stop, late events change nothing.
    void applyAnalysisEvent(const AnalysisEvent& event);
    // The status text of a finished analysis: its additions, modifications, deletions and
    // protected items.
    QString analysisSummary(const std::vector<SyncChange>& changes) const;

    // Deployment flow: transfer run, completion, records, housekeeping
    // (AppModelTransferRun.cpp, AppModelHousekeeping.cpp).
    // Transfers the selected pending changes of the plan as the model's operation; closes the
    // confirmation sheet even when nothing can be transferred.
    void startTransfer();
    // Folds one event of the running transfer into the progress, the results and the report.
    void handleTransferEvent(const TransferEvent& event);
    // History (AppModelHistory.cpp).
    // The last step of every transfer run: closes the report, records the run of `deployed`
    // in the history and announces it. Never fails: a record that cannot be stored is still
    // shown, with a message that names the folder and the reason, and the run is counted and
    // announced.
    QCoro::Task<void> recordDeployment(DeploymentRecord::Outcome outcome, SyncProfile deployed);
    bool canClearHistory() const;
    // Empties the history when `confirmed` and `canClearHistory()`; a failure keeps the list
    // and sets `historyClearError`.
    QCoro::Task<void> clearHistory(bool confirmed);
    // The decomposed names an analysis may offer to rename, in people's order.
    std::vector<RemoteFinding> renamableNames(const std::vector<RemoteFinding>& decomposed,
                                              const std::vector<SyncChange>& plan,
                                              const std::vector<ExcludedItem>& excluded,
                                              const ProtectionPolicy& policy) const;
    // The leftover temporary uploads at least an hour old at `now`, in people's order.
    std::vector<RemoteFinding>
    removableInterruptedUploads(const std::vector<RemoteFinding>& interrupted, Date now,
                                const ProtectionPolicy& policy) const;
    bool canRenameDecomposedNames() const;
    bool canRemoveInterruptedUploads() const;
    bool canRunRemoteHousekeeping() const;
    // The housekeeping banners' buttons: opens the review sheet of `kind`.
    void requestRemoteHousekeeping(RemoteHousekeepingKind kind);
    // The review sheet's "Annuler": closes it and changes nothing else.
    void closeRemoteHousekeeping();
    // Renames the chosen names that the current proposal still holds unchanged.
    void startRemoteHousekeeping(const std::vector<RemoteFinding>& chosen);
    // Acts on those of `findings` that the current proposal of `kind` holds unchanged.
    void runRemoteHousekeeping(RemoteHousekeepingKind kind, std::vector<RemoteFinding> findings);
    // `isLocalTarget`: the destination the run worked on, which the texts name.
    void finishRemoteHousekeeping(RemoteHousekeepingKind kind, const QStringList& handled,
                                  const FailuresByPath& failures, bool isLocalTarget);

    // Exclusion operations (AppModelExclusions.cpp).
    void setExclusionSuggestionEnabled(ExclusionSuggestion group, bool enabled);
    // Nothing once added, else the French text to show: why the rule is refused, or that
    // exclusions cannot change now (no profile, an operation running), so a form never closes
    // as if an exclusion refused were added.
    std::optional<QString> addExclusionRule(ProtectionRuleKind kind, const QString& pattern);
    void setExclusionRuleEnabled(const QString& id, bool enabled);
    void removeExclusionRule(const QString& id);
    // Whether the manual deployment may change excluded items on the destination.
    void setExclusionOption(bool value);
    void exclusionsDidChange();

    // Profile protection rule operations (AppModelProtectionRules.cpp).
    void saveProtectionRule(const ProtectionRule& rule);
    void removeProtectionRule(const QString& id);
    void setProtectionRuleEnabled(const QString& id, bool enabled);
    void protectionRulesDidChange();
    // The rule editor's "Choisir…": the open dialog for a file (`exactFile`) or the folder
    // dialog without new folders (`directoryPath`), in the source folder, hidden items shown.
    // The chosen path as the dialog gives it; nothing when cancelled, without a dialog, for
    // another kind, or when another profile is edited by the time it answers.
    QCoro::Task<std::optional<QString>> chooseProtectedItem(ProtectionRuleKind kind);

    // Checks and status of the manual deployment's operations (AppModelManualAccess.cpp).
    // What a manual operation may work with now; throws `ManualDeploymentError`,
    // `SessionProtectionAccessError`, `SourceBookmark::BookmarkError` or the keyring's error.
    // `browses`: the operation only lists the destination through its browsing session, which
    // reads the password itself when it must log in (`browsingCredentials`), so the access's
    // password stays empty.
    QCoro::Task<ManualAccess> requireManualAccess(bool requiresDestination, bool browses = false);
    // Whether the local source folder may be written into, asking the user once to confirm
    // it; a refusal has shown its own message.
    QCoro::Task<bool> requestLocalWriteAccess();
    // A manual operation holds the deployment's phase while it runs, as a deployment does:
    // it claims it (the plan and its progress go), marks it stopping when asked to stop,
    // reports its progress and gives the phase back with how it ended.
    void beginManualOperation();
    void stopManualOperation();
    void reportManualProgress(TransferProgress progress);
    void finishManualOperation(bool cancelled, bool hadFailures);
    bool confirmsManualUpload() const;
    bool confirmsManualDownload() const;

    // The manual deployment's model, built on first use (AppModelManualAccess.cpp); nothing
    // at start-up builds it.
    ManualDeploymentModel& manualDeployment();
    bool hasManualDeployment() const { return m_manualDeployment != nullptr; }
    // The session's protections and choices, the rule templates and the last rule change
    // (RulesFeatureModel*.cpp).
    RulesFeatureModel& rules() { return *m_rules; }
    const RulesFeatureModel& rules() const { return *m_rules; }
    const SyncPlanner& planner() const { return m_planner; }

    // The running work the quit waits for.
    const std::shared_ptr<TaskHandle>& operationTask() const { return m_operationTask; }
    // Returns once the history is no longer being cleared (AppModelHistory.cpp); never throws.
    QCoro::Task<void> waitForHistoryClearing();
    // Awaits the running deployment operation, then the manual deployment's
    // (AppModelDeployment.cpp).
    QCoro::Task<void> waitForRunningOperations();

    // Configuration sync (`CloudSyncModel`, and AppModelCloudSync.cpp for what it reads and
    // changes here).
    CloudSyncModel& cloudSync() { return *m_cloudSync; }
    const CloudSyncModel& cloudSync() const { return *m_cloudSync; }
    // True when a version of the saved configuration was written; never throws.
    QCoro::Task<bool> backupBeforeCloudChanges();

    // The edited profile and its selection (AppModelProfileSelection.cpp).
    // Makes `id` the edited profile, keeping the draft of the one left in the list first,
    // then reads its password state and tests it when nothing is missing. Refused while an
    // operation or an archive runs, the application folder is being prepared, for the profile
    // already selected and for an id no saved profile has.
    void selectProfile(const QUuid& id);
    // Writes the edited profile back into the list.
    void commitProfileDraft();
    // The saved profile `id`, else the first saved one, else the placeholder. Reloading the
    // edited profile keeps its rule report, unseen pages, folder check and session state.
    void loadSelectedProfile(const QUuid& id);
    // Cancels the running operation and forgets the plan, the findings, the errors and the
    // connection of the profile left; the status line says what to do next.
    void resetForSelectedProfile();
    // The automatic test after a selection: only for a complete profile (a local one with its
    // source folder) still disconnected, with a typed password or one the keyring gives
    // without asking. The test starts only if, once the keyring answered, the same profile
    // is still edited, disconnected and idle.
    QCoro::Task<void> connectIfReady();

    // Edits of the connection and the typed password (AppModelProfileEditing.cpp). Each edit
    // forgets the connection, the plan and the progress, and ends with the commit-and-save
    // step; refused without a selected profile or while busy.
    // The host, the user name or the remote folder. A new host forgets the trusted key.
    void updateProfileField(QString SyncProfile::*field, QString value);
    // The port; a new port forgets the trusted key. Any number is stored: one outside 1…65535
    // leaves the connection incomplete.
    void updateProfileField(qint64 SyncProfile::*field, qint64 value);
    // Forgets the connection state, the plan and the progress; a proven password must be
    // proven again. Nothing while busy.
    void resetConnectionAfterEdit();
    // The user's switch that keeps the password in the keyring.
    void setRememberPassword(bool value);
    // The password field's text; keeps it as the profile's draft or drops it.
    void setTypedPassword(QString value);
    // "Modifier": empties the field and opens it for editing.
    void editPassword();
    // After every change of the typed password: a password that differs from the stored one
    // becomes the profile's draft (saved with automatic saving when it is kept); the stored
    // one or an empty field drops the draft.
    void passwordInputDidChange();
    // A typed password that differs from the stored one (or nothing is stored).
    bool hasUnsavedPassword() const;
    bool canSaveConnectionChanges() const;
    // Saves the edited profile and the typed password now, whatever automatic saving says.
    void saveConnectionChanges();

    // Folder choice and the remote folder (AppModelFolders.cpp, AppModelFolderCheck.cpp).
    // The choosers return the task that waits for the dialog (and the check) and applies the
    // folder; none, and no dialog, when refused. An answer applies only while the same
    // profile is edited, nothing is busy or terminating and no folder check runs.
    std::shared_ptr<TaskHandle> chooseSourceFolder();
    // A typed folder applies at once, keeping whether the source may be written into, when it
    // is the current source folder or below it; elsewhere the folder dialog opens at it so the
    // user authorises it. "~" stands for the home folder.
    std::shared_ptr<TaskHandle> applyTypedSourcePath(const QString& text);
    std::shared_ptr<TaskHandle> chooseTargetFolder();
    // True when the text is a valid remote folder, whether or not it changed the root; a
    // refused one is said in the error message.
    bool applyTypedRemotePath(const QString& text);
    // Forgets the plan after the protections changed, saying so in the status line.
    void protectionsChanged();

    // Loading and change tracking (AppModelConfigurationLoad.cpp, AppModelConfiguration.cpp).
    QCoro::Task<void> loadConfiguration(bool allowKeychainInteraction);
    void refreshNeedsSaving();
    void configurationDidChange();

    // Badges (BadgesModel.h). The model hands them what a load or a deployment weighs.
    BadgesModel& badges() const { return *m_badges; }
    // Loads the badges against the history and the profiles.
    void loadBadges();
    // Whether a saved or the edited profile holds a protection rule of the user's own.
    bool hasCustomProtectionRule() const;
    // `profile`: the deployed profile, else the edited one.
    void recordDeploymentOutcome(DeploymentRecord::Outcome outcome,
                                 std::optional<SyncProfile> profile);
    void recordCustomProtection();

Q_SIGNALS:
    // Once a minute from the periodic task, for what shows times relative to the present.
    void minutePassed();
    // The manual deployment started or ended an operation (`isBusy` reads it).
    void manualDeploymentBusyChanged();
    void selectedSectionChanged();
    void selectedSettingsPageChanged();
    void selectedProfilePageChanged();
    void isTerminatingChanged();
    void profilesChanged();
    void selectedProfileIDChanged();
    void defaultProfileIDChanged();
    void automaticConnectionEnabledChanged();
    void profileChanged();
    void profileNameDraftChanged();
    void configurationNeedsSavingChanged();
    void automaticSavingEnabledChanged();
    void isSavingChangesChanged();
    void settingsNeedSavingChanged();
    void isResettingConfigurationChanged();
    void isLoadingConfigurationChanged();
    void configurationResetIDChanged();
    void configurationResetMessageChanged();
    void appFilesRootPathChanged();
    // The workspace of opened files follows the application folder's bookmark.
    void fileOpeningPreferencesChanged();
    void appFilesAuthorizedChanged();
    void isPreparingAppFilesChanged();
    void appFilesErrorChanged();
    void shortcutConfigurationChanged();
    void shortcutErrorChanged();
    void appTextSizeChanged();
    void appAppearanceChanged();
    void keepRunningWhenWindowClosedChanged();
    void combinedTransferEnabledChanged();
    void manualTransferSettingsChanged();
    void passwordInputChanged();
    void rememberPasswordChanged();
    void passwordCredentialStateChanged();
    void hasStoredPasswordMetadataChanged();
    void lastStoredPasswordChanged();
    void isEditingPasswordChanged();
    void transferNotificationsEnabledChanged();
    void transferNotificationMessageChanged();
    void changesChanged();
    // The plan by rows, for lists that keep their place. A new plan comes as the removal of
    // the old one and the insertion of the new; what a transfer leaves as the removal of what
    // it did. `changesChanged` follows each operation, once.
    // Before the rows of `ranges` (ascending, positions in the plan as it stands) go, and
    // once they are gone.
    void changesAboutToBeRemoved(const std::vector<PlanRange>& ranges);
    void changesRemoved(const std::vector<PlanRange>& ranges);
    void changesInserted(qsizetype first, qsizetype last);
    // Rows changed in place (their selection or conflict), ascending; one signal for each
    // operation, however many rows it changed.
    void changesUpdated(const std::vector<qsizetype>& positions);
    void excludedItemsChanged();
    void phaseChanged();
    void connectionStateChanged();
    void progressChanged();
    void showsAnalysisProgressChanged();
    void statusDetailChanged();
    void pendingHostKeyFingerprintChanged();
    void errorMessageChanged();
    void connectionErrorMessageChanged();
    void showTransferConfirmationChanged();
    void historyChanged();
    void isClearingHistoryChanged();
    void historyClearErrorChanged();
    void appLanguageChanged();
    void profileStorageNeedsAuthorizationChanged();
    void appFilesRecoveredChanged();
    void appFilesNeedAuthorizationChanged();
    void folderCheckChanged();
    void vanishedLibraryPromptChanged();
    void remoteFindingsChanged();
    void remoteHousekeepingRequestChanged();
    void remoteHousekeepingChanged();
    void autoDeploymentReportChanged();
    // The report by rows, for lists that keep their place; `autoDeploymentReportChanged`
    // follows each. Before and after a report is set, removed or emptied.
    void autoDeploymentReportAboutToBeReplaced();
    void autoDeploymentReportReplaced();
    // Rows (indices in its `rows`) that changed during one turn of the event loop, each once,
    // in the order of their first change, sent on the next turn: the rows of the transfer's
    // events, then those its end closed together (in report order). Byte counts of a row
    // already shown as running change nothing.
    void autoDeploymentReportRowsChanged(const std::vector<qsizetype>& rows);
    void analysisProgressChanged();

private:
    // Tests set the state directly through AppModelTestAccess (tests/app/AppModelFixture.h).
    friend struct AppModelTestAccess;

    // Setters of the published and plain properties.
    void setIsTerminating(bool value);
    void setProfiles(std::vector<SyncProfile> value);
    void setSelectedProfileID(std::optional<QUuid> value);
    void setDefaultProfileID(std::optional<QUuid> value);
    void setAutomaticConnectionEnabledState(bool value);
    void setProfile(SyncProfile value);
    void setProfileNameDraft(QString value);
    void setConfigurationNeedsSaving(bool value);
    void setAutomaticSavingEnabled(bool value);
    void setIsSavingChanges(bool value);
    void setSettingsNeedSaving(bool value);
    void setIsResettingConfiguration(bool value);
    void setConfigurationResetID(QUuid value);
    void setConfigurationResetMessage(std::optional<QString> value);
    void setConfigurationResetMessage(WordedText words);
    void setAppFilesRootPath(QString value);
    void setAppFilesAuthorized(bool value);
    void setIsPreparingAppFiles(bool value);
    void setIsLoadingConfiguration(bool value);
    void setLastStoredPassword(std::optional<QString> value);
    void setAppFilesError(std::optional<QString> value);
    void setAppFilesError(WordedText words);
    void setShortcutConfiguration(ShortcutConfiguration value);
    void setShortcutError(std::optional<QString> value);
    void setShortcutError(WordedText words);
    void setAppTextSize(AppTextSize value);
    void setAppAppearance(AppAppearance value);
    void setKeepRunningWhenWindowClosed(bool value);
    void setCombinedTransferEnabled(bool value);
    void setManualTransferSettings(ManualTransferSettings value);
    void setPasswordInput(QString value);
    void setRememberPasswordState(bool value);
    void setPasswordCredentialState(PasswordCredentialState value);
    void setHasStoredPasswordMetadata(bool value);
    void setIsEditingPassword(bool value);
    void setTransferNotificationsEnabled(bool value);
    void setTransferNotificationMessage(std::optional<QString> value);
    void setTransferNotificationMessage(WordedText words);
    void setChanges(std::vector<SyncChange> value);
    // Takes the rows of `ranges` (ascending, disjoint) out of the plan.
    void removeChanges(const std::vector<PlanRange>& ranges);
    // Announces rows changed in place, then the plan.
    void announceUpdatedChanges(const std::vector<qsizetype>& positions);
    // At the end of a run: the report's rows that never heard of their outcome are closed.
    void closeAutoDeploymentReport();
    // Gathers a changed report row for the next turn's `autoDeploymentReportRowsChanged`.
    void noteAutoDeploymentReportRow(qsizetype row);
    void sendAutoDeploymentReportRows();
    void setExcludedItems(std::vector<ExcludedItem> value);
    void setPhase(AppPhase value);
    void setConnectionState(ConnectionState value);
    void setProgress(TransferProgress value);
    void setShowsAnalysisProgress(bool value);
    void setStatusDetail(QString value);
    void setStatusDetail(WordedText words);
    void setPendingHostKeyFingerprint(std::optional<QString> value);
    // A message set from its words is worded in the interface language, and again at each
    // change of language (rewordMessages); one set as a text stays as it is.
    void setErrorMessage(std::optional<QString> value);
    void setErrorMessage(WordedText words);
    void setConnectionErrorMessage(std::optional<QString> value);
    void setConnectionErrorMessage(WordedText words);
    void setShowTransferConfirmation(bool value);
    void setHistory(std::vector<DeploymentRecord> value);
    void setIsClearingHistory(bool value);
    void setHistoryClearError(std::optional<QString> value);
    void setHistoryClearError(WordedText words);
    void setAppLanguage(AppLanguage value);
    // Words each message set from its words in the interface language again.
    void rewordMessages();
    void setProfileStorageNeedsAuthorization(bool value);
    void setAppFilesRecovered(bool value);
    void setAppFilesNeedAuthorization(bool value);
    void setFolderCheck(std::optional<QUuid> value);
    void setVanishedLibraryPrompt(std::optional<VanishedLibraryPrompt> value);
    void setRemoteFindings(RemoteFindingsProposal value);
    void setRemoteHousekeepingRequest(std::optional<RemoteHousekeepingKind> value);
    void setRemoteHousekeeping(std::optional<RemoteHousekeepingKind> value);
    void setAutoDeploymentReport(std::optional<AutoDeploymentReport> value);
    void setAnalysisProgress(AnalysisProgress value);
    void setTransferStartedAt(std::optional<Date> value) { m_transferStartedAt = std::move(value); }
    void setTransferFileResults(std::vector<DeploymentRecord::FileResult> value);
    void setConfigurationRevision(int value) { m_configurationRevision = std::move(value); }
    void setConfigurationLoadFailed(bool value) { m_configurationLoadFailed = std::move(value); }
    void setSavedConfiguration(std::optional<ProfileConfiguration> value) {
        m_savedConfiguration = std::move(value);
    }
    void setSavedLanguage(AppLanguage value) { m_savedLanguage = std::move(value); }
    void setSavedKeepRunningWhenWindowClosed(bool value) {
        m_savedKeepRunningWhenWindowClosed = std::move(value);
    }
    void setSavedCombinedTransfer(bool value) { m_savedCombinedTransfer = std::move(value); }
    void setSavedManualTransferSettings(ManualTransferSettings value) {
        m_savedManualTransferSettings = std::move(value);
    }
    void setSavedShortcut(ShortcutConfiguration value) { m_savedShortcut = std::move(value); }
    void setSavedTextSize(AppTextSize value) { m_savedTextSize = std::move(value); }
    void setSavedAppearance(AppAppearance value) { m_savedAppearance = std::move(value); }
    void setSavedTransferNotificationsEnabled(bool value) {
        m_savedTransferNotificationsEnabled = std::move(value);
    }
    void setApplyingArchiveSettings(bool value) { m_applyingArchiveSettings = std::move(value); }
    void setPasswordDrafts(QHash<QUuid, QString> value) { m_passwordDrafts = std::move(value); }
    void setCredentialEpochs(QHash<QUuid, int> value) { m_credentialEpochs = std::move(value); }
    void setPendingPasswordDeletes(QSet<QString> value) {
        m_pendingPasswordDeletes = std::move(value);
    }
    void setNotificationPermissionRevision(int value) {
        m_notificationPermissionRevision = std::move(value);
    }
    void setDidCheckStartupNotificationAuthorization(bool value) {
        m_didCheckStartupNotificationAuthorization = std::move(value);
    }
    void setVanishedLibraryChosen(bool value) { m_vanishedLibraryChosen = std::move(value); }
    void setRecoveryLibraryDirectory(std::optional<QString> value) {
        m_recoveryLibraryDirectory = std::move(value);
    }

    void periodicWake();
    // Forgets the plan and everything the last analysis found, after rules changed.
    void discardPlan(WordedText statusDetail);
    // Empties the plan, the excluded items and the findings, resets the progress and makes
    // the phase ready.
    void forgetPlan();
    // The status hint of the edited profile before any operation.
    WordedText selectedProfileHint() const;
    // Appends `added` to the list and makes it the edited profile, saved.
    void addAndEditProfile(SyncProfile added);

    // Private helpers of the configuration features.
    struct ConfigurationSaveSnapshot;
    std::vector<std::pair<QUuid, QString>> passwordDraftsToStore() const;
    QCoro::Task<void> runConfigurationSave(ConfigurationSaveSnapshot snapshot);
    void handleLoadFailure(const std::exception_ptr& failure);
    // Shows which folder refused a write of the library or the settings, and why.
    void reportStoreWriteFailure(const FileWriteError& failure);
    QCoro::Task<void> retryConfigurationLoadThroughCloud();
    void finishReset();
    QCoro::Task<void> recoverFromFailedReset(bool backupWasEnabled);

    // Private helpers of the archive features.
    // What the archives read of the model and hand back to it.
    ArchivesFeatureModel::Context archivesContext();
    // An import's profiles, templates and settings, unless they take the list past what an
    // archive may hold.
    void addImportedConfiguration(std::vector<SyncProfile> imported,
                                  std::optional<std::vector<RuleTemplate>> templates,
                                  std::optional<ArchiveSettings> settings);
    void applyArchiveSettings(const ArchiveSettings& settings);

    // Private helpers of the connection features.
    QCoro::Task<void> runConnectionTest(bool userInitiated, std::stop_token stop);
    void showConnectionTestFailure(const std::exception_ptr& error, const SyncProfile& tested,
                                   bool userInitiated);
    WordedText connectionCheckingText() const;
    // Whether another saved profile still reads the edited profile's older keyring account.
    bool olderCredentialAccountIsShared() const;
    // Whether the edited profile is `profile`, with the same keyring accounts.
    bool editsCredentialsOf(const SyncProfile& profile) const;
    void raiseCredentialEpoch(const QUuid& id);
    void postConnectionFailureNotification(bool isLocalTarget);
    // Private helpers of the profile edits.
    bool profileFieldEditsAllowed() const;
    // `addressChanged`: the host or the port, whose trusted key no longer stands.
    void applyProfileFieldEdit(SyncProfile edited, bool addressChanged);
    // Private helpers of the folder choice.
    // Makes the bookmark unless one is given; for a local profile with a target, applies only
    // once the check has passed.
    QCoro::Task<void> applySourceFolder(QString path, std::optional<QByteArray> bookmark,
                                        bool allowsWriting);
    QCoro::Task<void> applyTargetFolder(QString path);
    QCoro::Task<void> applyTypedSourceFolder(QString path);
    QCoro::Task<void> chooseAndApplySourceFolder(FolderChooser::Request request);
    QCoro::Task<void> chooseAndApplyTargetFolder(FolderChooser::Request request);
    void writeSourceFolder(const QString& path, const QByteArray& bookmark, bool allowsWriting);
    void writeTargetFolder(const QString& path, const QByteArray& bookmark,
                           const LocalVolumeIdentity& volume);
    // The volume of the candidate's target, or nothing when the check failed (said only while
    // the candidate's profile is still edited).
    QCoro::Task<std::optional<LocalVolumeIdentity>> checkLocalFolders(SyncProfile candidate,
                                                                      bool requireSource);
    bool canApplyCheckedFolder(const QUuid& id);
    void clearFolderCheck(const QUuid& id);
    // The profile `id` is still the one edited, and no operation, quit or folder check runs.
    bool folderAnswerApplies(const QUuid& id) const;
    // The folder the user picked, while the answer still applies to the profile edited when
    // the dialog opened; nothing otherwise or when cancelled.
    QCoro::Task<std::optional<QString>> askForFolder(FolderChooser::Request request);
    // The bookmark of `path`, made on the local runner; nothing when it cannot be made.
    QCoro::Task<std::optional<QByteArray>> makeFolderBookmark(QString path);
    // Hands `content` to the notification service, which decides whether it is shown.
    QCoro::Task<void> postNotification(std::optional<TransferNotificationContent> content);

    // Private helpers of the analysis flow.
    // `run` and `protection` are the profile and the protections as the analysis started; the
    // edited profile is not read again.
    QCoro::Task<void> runAnalysis(DeploymentRun run, ProtectionPolicy protection,
                                  std::shared_ptr<ExcludedItemsRecorder> excluded,
                                  std::shared_ptr<RemoteFindingsRecorder> findings,
                                  bool transferAfter, std::stop_token stop);
    QCoro::Task<void> runAnalysisStages(DeploymentRun run, ProtectionPolicy protection,
                                        std::shared_ptr<ExcludedItemsRecorder> excluded,
                                        std::shared_ptr<RemoteFindingsRecorder> findings,
                                        bool transferAfter, std::stop_token stop);
    QCoro::Task<SnapshotsByPath> scanSource(QString sourceFolder, ExclusionPolicy exclusion,
                                            std::shared_ptr<ExcludedItemsRecorder> excluded,
                                            ProtectionPolicy protection, std::stop_token stop);
    void failAnalysis(const std::exception_ptr& error, const DeploymentRun& run);
    void postAnalysisFinishedNotification(qint64 examinedFiles, qsizetype changesToTransfer,
                                          qsizetype conflictingChanges);
    void postAnalysisFailureNotification();

    // Private helpers of the transfer flow.
    void prepareTransferResults(const ChangeSelection& changes);
    void recordTransferFileResult(const QString& path, DeploymentRecord::FileResult::Status status,
                                  std::optional<QString> message);
    QCoro::Task<void> runTransfer(ChangeSelection changes, SyncProfile profile,
                                  std::stop_token stop);
    // Records the changes `outcome` lists as transferred. Throws when the manifest cannot be
    // read or saved; a missing one counts as empty.
    QCoro::Task<void> updateManifest(DeploymentRun run, TransferOutcome outcome,
                                     ChangeSelection changes);
    QCoro::Task<void> completeTransfer(TransferOutcome outcome, SyncProfile profile);
    QCoro::Task<void> stopTransfer(SyncProfile profile);
    QCoro::Task<void> failTransfer(std::exception_ptr error, SyncProfile profile);
    QCoro::Task<void> runHousekeeping(RemoteHousekeepingKind kind,
                                      std::vector<RemoteFinding> findings, SyncProfile profile,
                                      AppLanguage language, std::stop_token stop);
    QCoro::Task<void> postTransferNotification(AppLanguage language, int successful, int failed,
                                               int total, bool stopped);

    // Private helpers of the rule features.
    // What the rules read of the model and hand back to it.
    RulesFeatureModel::Context rulesContext();
    bool rulesAreIdle() const;
    void showRuleError(const Error& error);

    AppServices m_services;
    std::unique_ptr<ClockTimer> m_periodicCheckTask;
    // Handles of running work; released without being cancelled when the model goes.
    // The running connection test, analysis or transfer.
    std::shared_ptr<TaskHandle> m_operationTask;
    std::shared_ptr<TaskHandle> m_configurationSaveTask;
    // What the sync reads of the profiles and settings and the steps its apply hands back.
    CloudSyncModel::Context cloudSyncContext();
    // The saved and the live settings as the sync carries them, undated.
    SyncedSettings savedSyncedSettings() const;
    SyncedSettings liveSyncedSettings() const;
    void applySyncedSettings(const SyncedSettings& result);
    void applyCloudRenames(const QHash<QUuid, QUuid>& renamed,
                           const QHash<QUuid, QString>& passwords);
    void reloadSelectionAfterCloudApply(const std::optional<CloudSyncNotice>& notice);
    void finishCloudApply();
    std::unique_ptr<ManualDeploymentModel> m_manualDeployment;
    std::unique_ptr<RulesFeatureModel> m_rules;
    std::unique_ptr<ArchivesFeatureModel> m_archives;
    std::unique_ptr<FeedbackModel> m_feedback;
    std::unique_ptr<UpdatesModel> m_updates;
    std::unique_ptr<BadgesModel> m_badges;
    std::unique_ptr<CloudSyncModel> m_cloudSync;
    FileOpeningPreferences m_fileOpeningPreferences{m_services.preferences, std::nullopt};
    const SyncPlanner m_planner{};

    Section m_selectedSection{Section::deployment};
    SettingsPage m_selectedSettingsPage{SettingsPage::general};
    ProfilePage m_selectedProfilePage{ProfilePage::connection};
    bool m_isTerminating{false};
    std::vector<SyncProfile> m_profiles;
    std::optional<QUuid> m_selectedProfileID;
    std::optional<QUuid> m_defaultProfileID;
    bool m_automaticConnectionEnabled{false};
    SyncProfile m_profile{zeroProfileID, QString()};
    QString m_profileNameDraft;
    bool m_configurationNeedsSaving{false};
    bool m_automaticSavingEnabled{true};
    bool m_isSavingChanges{false};
    bool m_settingsNeedSaving{false};
    bool m_isResettingConfiguration{false};
    QUuid m_configurationResetID{QUuid::createUuid()};
    std::optional<QString> m_configurationResetMessage;
    QString m_appFilesRootPath;
    bool m_appFilesAuthorized{false};
    bool m_isPreparingAppFiles{false};
    std::optional<QString> m_appFilesError;
    ShortcutConfiguration m_shortcutConfiguration;
    std::optional<QString> m_shortcutError;
    AppTextSize m_appTextSize{AppTextSize::standard};
    AppAppearance m_appAppearance{AppAppearance::system};
    bool m_keepRunningWhenWindowClosed{true};
    bool m_combinedTransferEnabled{true};
    ManualTransferSettings m_manualTransferSettings;
    QString m_passwordInput;
    bool m_rememberPassword{true};
    PasswordCredentialState m_passwordCredentialState{PasswordCredentialState::checking};
    bool m_hasStoredPasswordMetadata{false};
    bool m_isEditingPassword{false};
    bool m_transferNotificationsEnabled{true};
    std::optional<QString> m_transferNotificationMessage;
    // A running transfer shares the plan the user confirmed; a row changed meanwhile is
    // changed in a copy.
    IndexedPlan m_plan;
    std::vector<ExcludedItem> m_excludedItems;
    AppPhase m_phase;
    ConnectionState m_connectionState;
    TransferProgress m_progress;
    bool m_showsAnalysisProgress{false};
    QString m_statusDetail;
    std::optional<QString> m_pendingHostKeyFingerprint;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_connectionErrorMessage;
    bool m_showTransferConfirmation{false};
    std::vector<DeploymentRecord> m_history;
    // Stops a history read when the application quits: a long read must not hold the quit.
    std::stop_source m_historyReadStop;
    // The last message `showStartFileMessage` showed, in its words.
    std::optional<WordedText> m_startFileMessage;
    bool m_isClearingHistory{false};
    std::optional<QString> m_historyClearError;
    // The words of the messages above that were set from their words (setErrorMessage…).
    struct MessageWords {
        std::optional<WordedText> errorMessage;
        std::optional<WordedText> appFilesError;
        std::optional<WordedText> configurationResetMessage;
        std::optional<WordedText> transferNotificationMessage;
        std::optional<WordedText> historyClearError;
        std::optional<WordedText> connectionErrorMessage;
        std::optional<WordedText> statusDetail;
        std::optional<WordedText> shortcutError;
    };
    MessageWords m_messageWords;
    // Set while they are worded again: the feedback form's last error stays the same error.
    bool m_isRewordingMessages = false;
    AppLanguage m_appLanguage{AppLanguage::french};
    bool m_profileStorageNeedsAuthorization{false};
    bool m_appFilesRecovered{false};
    bool m_appFilesNeedAuthorization{false};
    std::optional<QUuid> m_folderCheck;
    std::optional<VanishedLibraryPrompt> m_vanishedLibraryPrompt;
    RemoteFindingsProposal m_remoteFindings;
    std::optional<RemoteHousekeepingKind> m_remoteHousekeepingRequest;
    std::optional<RemoteHousekeepingKind> m_remoteHousekeeping;
    std::optional<AutoDeploymentReport> m_autoDeploymentReport;
    // The report's rows changed in this turn, each once, and a flag per row: a transfer sends
    // tens of thousands of events a second, and one signal a turn wakes the lists once.
    std::vector<qsizetype> m_changedReportRows;
    std::vector<std::uint8_t> m_isChangedReportRow;
    bool m_reportRowsQueued{false};
    AnalysisProgress m_analysisProgress;

    std::optional<Date> m_transferStartedAt;
    std::vector<DeploymentRecord::FileResult> m_transferFileResults;
    // The words of the run's failure messages, by the message: a message shown after the run
    // follows a change of language.
    QHash<QString, WordedText> m_transferFailureWords;
    // Row of each path in `m_transferFileResults`: every event of a large run would otherwise
    // search the whole list.
    QHash<QString, std::size_t> m_transferFileResultRows;
    int m_configurationRevision{0};
    bool m_configurationLoadFailed{false};
    bool m_isLoadingConfiguration{false};
    std::optional<QString> m_lastStoredPassword;
    std::optional<ProfileConfiguration> m_savedConfiguration;
    AppLanguage m_savedLanguage{AppLanguage::french};
    bool m_savedKeepRunningWhenWindowClosed{true};
    bool m_savedCombinedTransfer{true};
    ManualTransferSettings m_savedManualTransferSettings;
    ShortcutConfiguration m_savedShortcut;
    AppTextSize m_savedTextSize{AppTextSize::standard};
    AppAppearance m_savedAppearance{AppAppearance::system};
    bool m_savedTransferNotificationsEnabled{false};
    bool m_applyingArchiveSettings{false};
    QHash<QUuid, QString> m_passwordDrafts;
    QHash<QUuid, int> m_credentialEpochs;
    int m_passwordStateRefresh{0};
    QSet<QString> m_pendingPasswordDeletes;
    int m_notificationPermissionRevision{0};
    bool m_didCheckStartupNotificationAuthorization{false};
    bool m_vanishedLibraryChosen{false};
    std::optional<QString> m_recoveryLibraryDirectory;
};

} // namespace vistrel
