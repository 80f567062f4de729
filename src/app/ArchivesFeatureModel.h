#pragma once

#include "app/AppServices.h"
#include "archives/ConfigurationArchive.h"
#include "core/AppLanguage.h"
#include "core/Date.h"
#include "model/SyncProfile.h"
#include "model/WordedText.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

class TaskHandle;

// The configuration's archives: the export of the saved configuration or of one profile, the
// reading of an archive for its preview and its import, the archive password that encrypts
// them, and the automatic versions written into the application folder's "Configuration".
// It lives on the main thread, owned by the application model.
//
// The setters are private and a signal goes out only for a new value, as on the application
// model; tests set a state through `AppModelTestAccess`.
class ArchivesFeatureModel final : public QObject {
    Q_OBJECT

public:
    // What the archives read of the other features and the steps they hand back to them; the
    // application model fills it in.
    struct Context {
        // The saved configuration and settings as an archive; nothing before the first load.
        std::function<std::optional<ConfigurationArchive>()> savedConfigurationArchive;
        // The edited profile and the settings as they stand, automatic saving included, for
        // the export of that profile alone.
        std::function<const SyncProfile&()> profile;
        std::function<const std::optional<QUuid>&()> selectedProfileID;
        std::function<ArchiveSettings()> currentArchiveSettings;
        std::function<bool()> hasSavedConfiguration;
        std::function<bool()> hasUnsavedChanges;
        std::function<bool()> isSavingChanges;
        std::function<bool()> configurationLoadFailed;
        std::function<bool()> isResettingConfiguration;
        // An operation (connection test, analysis, transfer) holds the phase.
        std::function<bool()> isBusy;
        std::function<bool()> isTerminating;
        // The application folder is being prepared: archives and versions wait.
        std::function<bool()> isPreparingAppFiles;
        std::function<bool()> canEditProfiles;
        std::function<void()> deleteSelectedProfile;
        // Returns once the save of the latest revision has ended.
        std::function<QCoro::Task<void>()> waitForConfigurationSaves;
        // Adds the imported profiles and templates, and the settings when given, then saves;
        // refuses more profiles than an archive may hold with its error.
        std::function<void(std::vector<SyncProfile>, std::optional<std::vector<RuleTemplate>>,
                           std::optional<ArchiveSettings>)>
            addImported;
        std::function<AppLanguage()> language;
        std::function<void(WordedText)> showError;
        // Every error text of the archives' own goes here, for the feedback form.
        std::function<void(const std::optional<QString>&)> rememberShownError;
        std::function<void()> recordSafetyNet;
    };

    // What the stored settings say at the start.
    struct Start {
        bool backupEnabled = false;
        QString appFilesRootPath;
        std::optional<Date> lastBackupDate;
        bool archiveEncryptionEnabled = false;
    };

    ArchivesFeatureModel(const AppServices& services, Context context, const Start& start,
                         QObject* parent = nullptr);
    ~ArchivesFeatureModel() override;

    // Published properties.
    bool archiveOperationInProgress() const { return m_archiveOperationInProgress; }
    bool backupEnabled() const { return m_backupEnabled; }
    const QString& backupFolderName() const { return m_backupFolderName; }
    const QString& backupFolderPath() const { return m_backupFolderPath; }
    bool backupInProgress() const { return m_backupInProgress; }
    const std::optional<Date>& lastBackupDate() const { return m_lastBackupDate; }
    const std::optional<QString>& backupError() const { return m_backupError; }
    bool archiveEncryptionEnabled() const { return m_archiveEncryptionEnabled; }
    const std::optional<QString>& archiveEncryptionError() const {
        return m_archiveEncryptionError;
    }
    bool archiveImportNeedsPassword() const { return m_archiveImportNeedsPassword; }
    const std::optional<QString>& archiveImportError() const { return m_archiveImportError; }
    const std::optional<QUuid>& archiveImportRequest() const { return m_archiveImportRequest; }

    // Plain properties.
    int backupRevision() const { return m_backupRevision; }
    const std::optional<ConfigurationArchive>& backupConfigurationBaseline() const {
        return m_backupConfigurationBaseline;
    }
    // The version being written, which the quit waits for.
    const std::shared_ptr<TaskHandle>& backupTask() const { return m_backupTask; }

    // Export and import (ArchivesFeatureModel.cpp).
    // An export or an immediate version may start.
    bool canUseArchives() const;
    // Throws AppFileLocationError::encryptionRequired without a configured password, and
    // ConfigurationArchiveEncryptionError::keyUnavailable when the keyring has none to give.
    QCoro::Task<QString> archiveEncryptionPassword(bool allowInteraction);
    // The one text shown for an error of the archive, version, folder and migration operations.
    // Worded in each language the message is shown in.
    WordedText archiveErrorMessage(const std::exception_ptr& error) const;
    // Writes the saved configuration, encrypted, to `destination`. True only once the file is
    // written: a refused start or a failure (whose text goes to the application's error) gives
    // false.
    QCoro::Task<bool> exportConfiguration(QUrl destination);
    // The archive to preview, or nothing: refused, a password is needed
    // (`archiveImportNeedsPassword`), or failed (the text goes to `archiveImportError` when a
    // password was given, else to the application's error).
    QCoro::Task<std::optional<ConfigurationArchive>> readArchive(QUrl source,
                                                                 std::optional<QString> password);
    // Adds the archive's profiles as new ones and, when asked, applies its settings.
    void importArchive(const ConfigurationArchive& archive, bool includeSettings);
    // Asks the data page to open its import (after the vanished library was made again).
    void requestArchiveImport();
    // Clears the request to open the import and tells whether there was one, so the page
    // answers each request once.
    bool takeArchiveImportRequest();
    // Writes the edited profile alone to `destination`, then deletes it unless it was edited
    // or changed meanwhile; returns once the deletion is saved.
    QCoro::Task<void> exportSelectedProfileAndDelete(QUrl destination);

    // Automatic versions and the archive password (ArchivesFeatureModelBackups.cpp).
    bool canConfigureBackups() const;
    // Stores the archive password and turns encryption on; false with the text in
    // `archiveEncryptionError`, or without text when refused.
    QCoro::Task<bool> enableArchiveEncryption(QString password, QString confirmation);
    // The user's switch for automatic versions.
    void setBackupEnabled(bool on);
    void backUpNow();
    // After a save of the configuration or the settings: schedules a version when the saved
    // configuration differs from the last one scheduled.
    void pendingBackupArchive();
    // Replaces any pending version by a new one, written after 2 s unless `force`.
    void scheduleAutomaticBackup(bool force);

    // What the other features do to the archives' state.
    // The switch as shown, the stored choice left as it is (the folder moved or went, a
    // reset runs or failed).
    void showBackupEnabled(bool on);
    // Supersedes the version scheduled or being written and returns its task, if any.
    std::shared_ptr<TaskHandle> cancelScheduledBackup();
    // The versions' folder inside the application folder `rootPath`.
    void followApplicationFolder(const QString& rootPath);
    // The saved configuration as the last one scheduled for a version: a load or a reset
    // brought it, so it is no change.
    void takeSavedConfigurationAsBaseline();
    // What a reset leaves: no version, no password, no message, versions into `rootPath`.
    void resetArchiveState(const QString& rootPath);
    // Clears the version's message while it is still `text`.
    void dismissBackupError(const QString& text);
    // Words each message set from its words in the interface language again; `lastShown`, the
    // feedback form's last error, follows the message that showed it.
    void rewordMessages(std::optional<QString>& lastShown);

Q_SIGNALS:
    void archiveOperationInProgressChanged();
    void backupEnabledChanged();
    void backupFolderNameChanged();
    void backupFolderPathChanged();
    void backupInProgressChanged();
    void lastBackupDateChanged();
    void backupErrorChanged();
    void archiveEncryptionEnabledChanged();
    void archiveEncryptionErrorChanged();
    void archiveImportNeedsPasswordChanged();
    void archiveImportErrorChanged();
    void archiveImportRequestChanged();

private:
    // Tests set the state directly through AppModelTestAccess (tests/app/AppModelTestAccess.h).
    friend struct AppModelTestAccess;

    void setArchiveOperationInProgress(bool value);
    // Only the published value; the user's switch is `setBackupEnabled`.
    void setBackupEnabledState(bool value);
    void setBackupFolderName(QString value);
    void setBackupFolderPath(QString value);
    void setBackupInProgress(bool value);
    void setLastBackupDate(std::optional<Date> value);
    // A message set from its words is worded in the interface language, and again at each
    // change of language; one set as a text stays as it is.
    void setBackupError(std::optional<QString> value);
    void setBackupError(WordedText words);
    void setArchiveEncryptionEnabled(bool value);
    void setArchiveEncryptionError(std::optional<QString> value);
    void setArchiveEncryptionError(WordedText words);
    void setArchiveImportNeedsPassword(bool value);
    void setArchiveImportError(std::optional<QString> value);
    void setArchiveImportError(WordedText words);
    void setArchiveImportRequest(std::optional<QUuid> value);
    void setBackupRevision(int value) { m_backupRevision = value; }

    // Encrypts with the archive password and writes: the failure, or nothing once written.
    QCoro::Task<std::optional<std::exception_ptr>> archiveWriteFailure(ConfigurationArchive archive,
                                                                       QUrl destination);
    // `revision`: the schedule's own value of `m_backupRevision`.
    QCoro::Task<void> runAutomaticBackup(bool force, ConfigurationArchive archive,
                                         QByteArray rootBookmark, int revision,
                                         std::stop_token stop);
    void endBackupRun(int revision);

    AppServices m_services;
    Context m_context;
    std::shared_ptr<TaskHandle> m_backupTask;
    std::optional<ConfigurationArchive> m_backupConfigurationBaseline;

    bool m_archiveOperationInProgress{false};
    bool m_backupEnabled{false};
    QString m_backupFolderName;
    QString m_backupFolderPath;
    bool m_backupInProgress{false};
    std::optional<Date> m_lastBackupDate;
    std::optional<QString> m_backupError;
    bool m_archiveEncryptionEnabled{false};
    std::optional<QString> m_archiveEncryptionError;
    bool m_archiveImportNeedsPassword{false};
    std::optional<QString> m_archiveImportError;
    std::optional<QUuid> m_archiveImportRequest;
    int m_backupRevision{0};
    // The words of the messages above that were set from their words.
    std::optional<WordedText> m_backupErrorWords;
    std::optional<WordedText> m_archiveEncryptionErrorWords;
    std::optional<WordedText> m_archiveImportErrorWords;
};

} // namespace vistrel
