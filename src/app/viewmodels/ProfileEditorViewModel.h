#pragma once

#include "app/AppNavigation.h"
#include "app/viewmodels/ProfileEntry.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "core/LocalizedText.h"
#include "model/ConnectionState.h"
#include "model/RemoteProtocol.h"

#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace vistrel {

class AppModel;
class Clock;
class TaskHandle;

// The profile editor: which profile is edited, its connection and folder fields, what is
// known of its password, and the trust of its server's SSH identity; the page around them
// (the profile list, the toolbar, the name, the tabs) and the deployment settings. A typed
// password is never part of the state: the state says only whether one was typed.
class ProfileEditorViewModel final : public ViewModel {
    Q_OBJECT
public:
    using ProfileEntry = vistrel::ProfileEntry;

    struct State {
        AppLanguage language = AppLanguage::french;
        std::vector<ProfileEntry> profiles;
        std::optional<QUuid> selectedProfileID;
        bool hasSelectedProfile = false;
        // The id of the edited profile (the placeholder's when none is selected).
        QUuid profileID;
        ProfilePage page = ProfilePage::connection;
        QString nameDraft;
        RemoteProtocol protocol = RemoteProtocol::sftp;
        QString host;
        qint64 port = 22;
        QString username;
        QString remoteRoot;
        // "/" for an empty root: what the remote folder shows and its editor starts with.
        QString normalizedRemoteRoot = QStringLiteral("/");
        QString sourcePath;
        QString targetPath;
        bool hasTargetBookmark = false;
        PasswordCredentialState passwordState = PasswordCredentialState::checking;
        // The keyring is known to hold a password for the profile (its field shows bullets).
        bool hasStoredPassword = false;
        bool rememberPassword = true;
        bool hasTypedPassword = false;
        // A typed password that differs from the stored one.
        bool hasUnsavedPassword = false;
        bool isEditingPassword = false;
        bool automaticSavingEnabled = true;
        bool canSaveConnectionChanges = false;
        std::optional<QString> pinnedHostKeyFingerprint;
        // The fingerprint a connection met and waits for the user to trust or refuse.
        std::optional<QString> pendingHostKeyFingerprint;
        ConnectionState connectionState;
        // The last failed test's message, already in the interface language.
        std::optional<QString> connectionErrorMessage;
        // French key of the connection test's command.
        QString connectionTestTitle;
        bool canEdit = false;
        bool isBusy = false;
        bool isTerminating = false;
        // A chosen local folder is being checked.
        bool isCheckingFolder = false;
        // The request to flash a field, as the field's trigger: the request's id when it
        // names that field.
        std::optional<QUuid> passwordHighlight;
        std::optional<QUuid> localFolderHighlight;
        std::optional<QUuid> targetFolderHighlight;

        // The editor page: the profile's saved name, what the toolbar and the name field may
        // do, the pages with rule changes not yet looked at.
        QString profileName;
        bool canDuplicate = false;
        bool hasUnsavedChanges = false;
        bool isSavingChanges = false;
        bool canRename = false;
        bool archiveEncryptionEnabled = false;
        std::set<ProfilePage> unseenPages;
        // The deployment settings: the one-button mode, transfers without the confirmation
        // window, the conflict policy, and the confirmations of manual transfers, the
        // profile's and this session's overrides.
        bool combinedTransfer = false;
        bool transfersWithoutConfirmation = false;
        AutoRemoteConflictPolicy conflictPolicy = AutoRemoteConflictPolicy::local;
        bool confirmManualUpload = true;
        bool confirmManualDownload = true;
        std::optional<bool> sessionManualUpload;
        std::optional<bool> sessionManualDownload;

        // The toolbar's "Enregistrer": shown without automatic saving, once a profile exists.
        bool showsSaveButton() const { return !profiles.empty() && !automaticSavingEnabled; }
        bool canSave() const { return hasUnsavedChanges && !isBusy && !isSavingChanges; }
        // The deployment settings and the confirmations of manual transfers take no change.
        bool areSettingsLocked() const { return !hasSelectedProfile || isBusy || isTerminating; }
        bool confirmsManualUpload() const {
            return sessionManualUpload.value_or(confirmManualUpload);
        }
        bool confirmsManualDownload() const {
            return sessionManualDownload.value_or(confirmManualDownload);
        }

        // The local source and target columns: an operation, the quit or a folder check.
        bool isLocalFolderBusy() const { return isBusy || isTerminating || isCheckingFolder; }
        // The remote column: a folder check does not count.
        bool isRemoteFolderBusy() const { return isBusy || isTerminating; }

        friend bool operator==(const State&, const State&) = default;
    };

    explicit ProfileEditorViewModel(AppModel& model, QObject* parent = nullptr);
    ~ProfileEditorViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // The password field's text, read by the field when another profile loads; kept out of
    // the state so no copy of it stays in the states compared.
    QString typedPassword() const;
    // The clock the screens' timed effects run on (the field highlight).
    std::shared_ptr<Clock> clock() const;

    // Why a typed value is not stored, in `language` (from `tables`); nothing for a value the
    // field may store. The host may hold none of the characters a URL would read differently,
    // the user name no control character, and the port lies in 1…65535.
    static std::optional<QString>
    hostProblem(const QString& typed, AppLanguage language,
                const TranslationTables& tables = TranslationTables::bundled());
    static std::optional<QString>
    usernameProblem(const QString& typed, AppLanguage language,
                    const TranslationTables& tables = TranslationTables::bundled());
    static std::optional<QString>
    portProblem(std::optional<qint64> port, AppLanguage language,
                const TranslationTables& tables = TranslationTables::bundled());

    void selectProfile(const QUuid& id);
    void selectPage(ProfilePage page);
    void changeProtocol(RemoteProtocol protocol);
    // A choice confirmed for `profileID`, dropped once another profile is edited.
    void changeProtocol(const QUuid& profileID, RemoteProtocol protocol);
    void testConnection();
    // Trust and refusal answer the fingerprint that was shown: once another one waits (or
    // none), the answer is dropped.
    void trustHostKey(const QString& shownFingerprint);
    void refuseHostKey(const QString& shownFingerprint);
    void forgetHostKey();

    // The server fields store a value only when it has no problem (above) and `profileID` is
    // still the edited profile; false when the value is refused.
    bool updateHost(const QUuid& profileID, const QString& typed);
    bool updateUsername(const QUuid& profileID, const QString& typed);
    bool updatePort(const QUuid& profileID, std::optional<qint64> port);
    void setTypedPassword(const QUuid& profileID, const QString& typed);
    void editPassword();
    void setRememberPassword(bool value);
    void deleteSavedPassword();
    void saveConnectionChanges();

    // Why a typed profile name cannot be stored, in `language`: a line break or another
    // control character, which a paste can bring, or a character under more combining marks
    // than `unicode::maximumScalarsPerGrapheme` allows; nothing for a name the field may store.
    static std::optional<QString>
    nameProblem(const QString& typed, AppLanguage language,
                const TranslationTables& tables = TranslationTables::bundled());

    // The toolbar and the profile card.
    void createProfile();
    // The no-profile card's "Créer un profil": the Profiles section first, also when the
    // profile cannot be created.
    void createProfileFromCard();
    void duplicateProfile();
    void saveChanges();
    // The deletion confirmation's answers for `profileID`, the profile it was opened for:
    // dropped once another profile is edited. The export returns the task that asks for the
    // file and exports; none when refused.
    void deleteProfile(const QUuid& profileID);
    std::shared_ptr<TaskHandle> exportThenDelete(const QUuid& profileID);
    void openSettings(SettingsPage page);
    // The name field's text, taken when it has no problem (above) and `profileID` is still the
    // edited profile; false when refused.
    bool editName(const QUuid& profileID, const QString& typed);
    void renameProfile();

    // The deployment settings and the confirmations of manual transfers.
    void setCombinedTransfer(bool enabled);
    void setTransfersWithoutConfirmation(bool value);
    void setConflictPolicy(AutoRemoteConflictPolicy policy);
    void setManualConfirmation(bool value, bool download);
    void setSessionManualConfirmation(bool value, bool download);
    void clearSessionManualConfirmations();

    // Folders. Text typed in place goes to the model only while the profile it was begun on
    // is still the one edited.
    std::shared_ptr<TaskHandle> chooseSourceFolder();
    std::shared_ptr<TaskHandle> applyTypedSourcePath(const QUuid& profileID, const QString& text);
    std::shared_ptr<TaskHandle> chooseTargetFolder();
    // False when the text was refused (the model says why) or belongs to another profile.
    bool applyTypedRemotePath(const QUuid& profileID, const QString& text);

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
