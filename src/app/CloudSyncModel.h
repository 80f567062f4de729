#pragma once

#include "app/AppNavigation.h"
#include "app/AppServices.h"
#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/TaskHandle.h"
#include "model/CredentialSource.h"
#include "model/ProfileConfiguration.h"
#include "model/ProfileHighlight.h"
#include "model/SyncProfile.h"
#include "model/WordedText.h"
#include "sync/CloudReconciliation.h"
#include "sync/CloudSync.h"
#include "sync/CloudSyncAccount.h"

#include <QHash>
#include <QObject>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// The configuration sync through a WebDAV account: the account and its setup or removal, the
// kept state (the bases, the saved side's dates, the profiles still to finish or review), the
// runs (the first sync, the recurring loop, the delayed run after a save, the restore onto an
// empty library) and their failures, the restore and notice banners, the profiles received from
// another computer, and the apply of a run's result. It lives on the main thread, owned by the
// application model, which fills in its `Context`: the live profiles and settings a result
// changes, what keeps a run from starting or its result from being taken, and the version made
// before cloud changes.
//
// Every operation does nothing without a transport; runs work on copies and change the live
// configuration only when they end. The setters are private and a signal goes out only for a
// new value, as on the application model; tests set a state through `AppModelTestAccess`.
class CloudSyncModel final : public QObject {
    Q_OBJECT

public:
    // What the sync reads of the other features and the steps it hands back to them.
    struct Context {
        // Nothing works on the profiles now (no operation, manual work, archive, load failure,
        // preparation of the application folder, save or quit), so a result can be saved with
        // them.
        std::function<bool()> configurationIsSettled;
        // An operation (connection test, analysis, transfer) holds the phase.
        std::function<bool()> isBusy;
        std::function<bool()> isTerminating;
        std::function<bool()> isResettingConfiguration;
        std::function<bool()> isLoadingConfiguration;
        std::function<bool()> configurationLoadFailed;
        std::function<bool()> hasUnsavedChanges;
        // The configuration as last saved, and the settings saved with it (undated).
        std::function<const std::optional<ProfileConfiguration>&()> savedConfiguration;
        std::function<SyncedSettings()> savedSettings;
        // The live settings a result is merged with (undated), and the merged ones it leaves.
        std::function<SyncedSettings()> liveSettings;
        std::function<void(const SyncedSettings&)> applySettings;
        // The live profiles, the edited one and its selection.
        std::function<const std::vector<SyncProfile>&()> profiles;
        std::function<const SyncProfile&()> profile;
        std::function<const std::optional<QUuid>&()> selectedProfileID;
        std::function<bool()> hasSelectedProfile;
        std::function<PasswordCredentialState()> passwordCredentialState;
        // The steps of an apply on the live profiles, in its order.
        std::function<void()> commitProfileDraft;
        // New identities, each profile's keyring password (read beforehand) under its new id.
        std::function<void(const QHash<QUuid, QUuid>&, const QHash<QUuid, QString>&)> applyRenames;
        // A profile removed or moved to another server: its password goes.
        std::function<void(const QUuid&)> forgetProfilePassword;
        // A removed profile that was the default: no default, no automatic connection.
        std::function<void(const QUuid&)> dropDefaultProfile;
        std::function<void(std::vector<SyncProfile>)> replaceProfiles;
        // Loads the edited profile again, or another one when it went.
        std::function<void(const std::optional<CloudSyncNotice>&)> reloadSelection;
        // Commits, marks unsaved and saves as every configuration change does.
        std::function<void()> finishApply;
        // True when a version of the saved configuration was written; never throws.
        std::function<QCoro::Task<bool>()> backupBeforeChanges;
        std::function<void(QUuid)> selectProfile;
        std::function<void(ProfilePage)> selectProfilePage;
        std::function<void(AppSection)> selectSection;
        std::function<void(WordedText)> showStatusDetail;
        // The interface language the account's error is worded in, and where every error text
        // shown goes (the feedback form offers the last one).
        std::function<AppLanguage()> language;
        std::function<void(const std::optional<QString>&)> rememberShownError;
    };

    CloudSyncModel(const AppServices& services, Context context, QObject* parent = nullptr);
    ~CloudSyncModel() override;

    // Published properties.
    const CloudSyncState& cloudSyncState() const { return m_cloudSyncState; }
    const CloudSyncActivity& cloudSyncActivity() const { return m_cloudSyncActivity; }
    const std::optional<CloudSyncActivationRequest>& cloudSyncActivation() const {
        return m_cloudSyncActivation;
    }
    const std::optional<CloudSyncNotice>& cloudSyncNotice() const { return m_cloudSyncNotice; }
    const std::optional<CloudRestorePresentation>& cloudRestore() const { return m_cloudRestore; }
    const std::optional<CloudSyncAccount>& cloudSyncAccount() const { return m_cloudSyncAccount; }
    bool isSettingUpCloudAccount() const { return m_isSettingUpCloudAccount; }
    const std::optional<QString>& cloudAccountError() const { return m_cloudAccountError; }
    const std::optional<ProfileHighlight>& profileHighlight() const { return m_profileHighlight; }

    // Plain properties.
    bool cloudLibraryLost() const { return m_cloudLibraryLost; }
    bool userEmptiedProfiles() const { return m_userEmptiedProfiles; }
    bool cloudRestoreWaitingDismissed() const { return m_cloudRestoreWaitingDismissed; }
    // None where no sync service can be reached; sync then stays off.
    const std::shared_ptr<CloudSyncTransport>& cloudTransport() const { return m_transport; }

    const std::shared_ptr<TaskHandle>& cloudSyncTask() const { return m_cloudSyncTask; }
    const std::shared_ptr<TaskHandle>& cloudSyncLoopTask() const { return m_cloudSyncLoopTask; }
    const std::shared_ptr<TaskHandle>& cloudSyncDelayTask() const { return m_cloudSyncDelayTask; }
    const std::shared_ptr<TaskHandle>& cloudRestoreRetryTask() const {
        return m_cloudRestoreRetryTask;
    }

    // The kept state and the runs (CloudSyncModel.cpp, CloudSyncModelRun.cpp).
    bool isCloudSyncEnabled() const;
    // The saved side, each payload dated by the last change made to it here.
    std::optional<CloudSyncLocal> makeCloudSyncLocal() const;
    // After a save: dates, with the clock's time, each payload that the save changed and that
    // no longer matches the cloud's, so a later change made elsewhere wins over it and an
    // earlier one loses.
    void noteCloudEdits(const std::optional<CloudSyncLocal>& before);
    bool canRunCloudSync() const;
    // Whether a finished run's result may change the live profiles now (see its definition).
    bool canTakeCloudResult() const;
    void setCloudSyncEnabled(bool enabled);
    void activateCloudSync(std::optional<CloudSyncFirstChoice> choice);
    // Installs the transport of an account set up after start-up.
    void setCloudTransport(std::shared_ptr<CloudSyncTransport> transport);
    void syncCloudNow();
    void startCloudSyncLoop();
    void scheduleCloudSync(double delaySeconds);
    void handleCloudChangeNotification();
    void registerForCloudPushes();
    void resumeCloudSync();
    void attemptCloudRestore();
    void saveCloudSyncState();
    // The library is gone while sync was on: the next run rebuilds it from the cloud.
    void noteLibraryLost();
    // The user deleted the last profile: the next run pushes the empty list.
    void noteProfilesEmptiedByUser();
    // A configuration reset: sync off, the default state, the running pass stopped.
    void forgetForReset();
    // The quit and the model's end: the waits and passes end at their next step. The handles
    // of those that ran, for the quit to wait on.
    std::vector<std::shared_ptr<TaskHandle>> cancelBackgroundTasks();

    // The WebDAV account (CloudSyncModelAccount.cpp). Whether this program may sync at all
    // (the settings show the account page then, with or without a transport).
    bool cloudSyncAvailable() const;
    // Whether the account may be set up, changed or removed now: no sync task, no busy phase,
    // no check running, not quitting or resetting.
    bool canChangeCloudAccount() const;
    // Checks the server and the passphrase, stores the secrets and the account, and installs
    // its transport; a failure sets `cloudAccountError` and changes nothing else. Replacing
    // an account turns sync off and forgets the old server's bases first. True on success.
    QCoro::Task<bool> setUpCloudAccount(QString address, QString user, QString password,
                                        QString passphrase);
    // Sync off, the default state, no transport, the account and both secrets gone; the
    // profiles here and the data on the server stay. True once removed.
    QCoro::Task<bool> removeCloudAccount();
    void clearCloudAccountError();
    // The account's error in the language now in force; false when it has no words to say
    // again (none, or a text set as it stands).
    bool rewordCloudAccountError();
    // The restore banner's "Réessayer" and close button, and the notice banner's "Voir" (the
    // page the change concerns, in the profiles section) and close button.
    void retryCloudRestore();
    void dismissCloudRestore();
    void showCloudSyncNoticeChange();
    void dismissCloudSyncNotice();

    // Profiles received from another computer (CloudSyncModelProfiles.cpp).
    bool profileNeedsFinishing(const SyncProfile& profile) const;
    bool showsCloudProfileFinishBanner() const;
    bool showsNoLocalFolderBanner() const;
    void clearFinishedProfileMark();
    void openProfileToFinish(const QUuid& id);
    // True when it has just told the user to review the plan of a profile changed elsewhere.
    bool consumeProfileReviewNotice();

    // Applies a sync's result to the live configuration in one synchronous step
    // (CloudSyncModelApply.cpp). `passwords` holds the keyring passwords of re-identified
    // profiles under their old ids, read beforehand.
    void applyCloudIncoming(const CloudSyncIncoming& incoming, const CloudSyncLocal& start,
                            bool regularRun, const QHash<QUuid, QString>& passwords = {},
                            bool backupSaved = false);

Q_SIGNALS:
    void cloudSyncStateChanged();
    void cloudSyncActivityChanged();
    void cloudSyncActivationChanged();
    void cloudSyncNoticeChanged();
    void cloudRestoreChanged();
    void cloudSyncAccountChanged();
    void isSettingUpCloudAccountChanged();
    void cloudAccountErrorChanged();
    void profileHighlightChanged();

private:
    friend struct AppModelTestAccess;

    void setCloudSyncState(CloudSyncState value);
    void setCloudSyncActivity(CloudSyncActivity value);
    void setCloudSyncActivation(std::optional<CloudSyncActivationRequest> value);
    void setCloudSyncNotice(std::optional<CloudSyncNotice> value);
    void setCloudRestore(std::optional<CloudRestorePresentation> value);
    void setCloudSyncAccount(std::optional<CloudSyncAccount> value);
    void setIsSettingUpCloudAccount(bool value);
    void setCloudAccountError(std::optional<QString> value);
    void setCloudAccountError(WordedText words);
    void setProfileHighlight(std::optional<ProfileHighlight> value);
    void setCloudLibraryLost(bool value) { m_cloudLibraryLost = value; }
    void setUserEmptiedProfiles(bool value) { m_userEmptiedProfiles = value; }
    void setCloudRestoreWaitingDismissed(bool value) { m_cloudRestoreWaitingDismissed = value; }
    // The wait standing in for the version made before cloud changes, for tests that need
    // something to happen meanwhile.
    void setCloudBackupOverride(std::function<QCoro::Task<bool>()> value) {
        m_backupOverride = std::move(value);
    }
    // Sync off with the default state, its loop and retries stopped: what another account or
    // none at all starts from.
    void forgetCloudSyncState();

    QCoro::Task<bool> backupBeforeCloudChanges();
    QCoro::Task<void> runCloudActivation(std::shared_ptr<CloudSyncTransport> transport,
                                         CloudSyncLocal local);
    QCoro::Task<void> performFirstCloudSync(CloudSyncFirstChoice choice,
                                            std::shared_ptr<CloudSyncTransport> transport,
                                            CloudSyncLocal local);
    QCoro::Task<void> runCloudSync(std::shared_ptr<CloudSyncTransport> transport,
                                   CloudSyncLocal local, bool userEmptied);
    QCoro::Task<void> runCloudRestore(std::shared_ptr<CloudSyncTransport> transport,
                                      CloudSyncLocal local);
    void cloudRestoreFailed(CloudSyncFailure failure);
    QCoro::Task<std::optional<CloudRestorePresentation>>
    makeCloudRestorePresentation(CloudSyncIncoming incoming);
    // Keyring passwords of the profiles `renamedProfiles` gives new ids, by old id.
    QCoro::Task<QHash<QUuid, QString>> renamedProfilePasswords(CloudSyncIncoming incoming);
    // The steps of `applyCloudIncoming` that weigh the result against the live side.
    // The notice the selected profile's fate calls for, if any.
    std::optional<CloudSyncNotice> applyCloudProfiles(const CloudSyncIncoming& incoming,
                                                      const CloudSyncLocal& start, bool regularRun,
                                                      bool backupSaved, Date now);
    void applyCloudSettings(const CloudSyncIncoming& incoming, const CloudSyncLocal& start,
                            Date now);
    // A run's failure: shown, and for a deleted cloud the bookkeeping emptied and sync off.
    void cloudSyncRunFailed(std::exception_ptr error);
    // Gives the transport the position kept with the state (an empty one when none).
    void handCloudPositionBack();
    bool cloudTaskRunning() const;
    // The local side of an activation, run or restore that may start now: none without a
    // transport, while something keeps the sync from starting, or with unsaved changes.
    std::optional<CloudSyncLocal> cloudSyncLocalToStart() const;
    // Whether the account lets a run go on. Otherwise the reason is shown (as a failed
    // restore when `restoring`) and the run's slot freed; false too when the model went.
    QCoro::Task<bool> cloudAccountLetsRun(std::shared_ptr<CloudSyncTransport> transport,
                                          bool restoring);

    Context m_context;
    std::shared_ptr<SettingsStore> m_preferences;
    std::shared_ptr<CredentialStore> m_keychain;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<WorkerPool> m_workers;
    bool m_cloudSyncAllowed{false};
    CloudSyncSetupEnvironment m_cloudSetup;
    std::function<std::shared_ptr<CloudSyncTransport>(const CloudSyncAccount&)>
        m_makeCloudTransport;
    std::shared_ptr<CloudSyncTransport> m_transport;
    std::function<QCoro::Task<bool>()> m_backupOverride;

    // Handles of running work; cancelled when the model goes.
    std::shared_ptr<TaskHandle> m_cloudSyncTask;
    std::shared_ptr<TaskHandle> m_cloudSyncLoopTask;
    std::shared_ptr<TaskHandle> m_cloudSyncDelayTask;
    std::shared_ptr<TaskHandle> m_cloudRestoreRetryTask;
    std::shared_ptr<TaskHandle> m_profileHighlightTask;

    CloudSyncState m_cloudSyncState;
    CloudSyncActivity m_cloudSyncActivity;
    std::optional<CloudSyncActivationRequest> m_cloudSyncActivation;
    std::optional<CloudSyncNotice> m_cloudSyncNotice;
    std::optional<CloudRestorePresentation> m_cloudRestore;
    std::optional<CloudSyncAccount> m_cloudSyncAccount;
    bool m_isSettingUpCloudAccount{false};
    std::optional<QString> m_cloudAccountError;
    // Its words when it was set from them, to be worded again when the language changes.
    std::optional<WordedText> m_cloudAccountErrorWords;
    std::optional<ProfileHighlight> m_profileHighlight;
    bool m_cloudLibraryLost{false};
    bool m_userEmptiedProfiles{false};
    bool m_cloudRestoreWaitingDismissed{false};
};

} // namespace vistrel
