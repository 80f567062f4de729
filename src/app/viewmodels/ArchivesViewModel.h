#pragma once

#include "app/VanishedLibraryPrompt.h"
#include "app/viewmodels/ArchiveScreenRules.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "archives/ConfigurationArchive.h"
#include "core/Date.h"

#include <QPointer>
#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace vistrel {

class AppModel;
class TaskHandle;

// The data page and what hangs from it: the application folder's card, the archive password,
// the automatic versions, export and import with their password and preview sheets, the
// reset sheet and the vanished-library sheet. The page keeps its own steps (the archive read
// for the preview, the file waiting for its password); this holds what the model says and
// asks it, refusing quietly where the page's control is disabled.
class ArchivesViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        // The archive password and the button that sets it.
        bool encryptionEnabled = false;
        bool canConfigureBackups = false;
        std::optional<QString> encryptionError;

        // The automatic versions.
        bool backupEnabled = false;
        bool backupSwitchEnabled = false;
        bool backupInProgress = false;
        std::optional<Date> lastBackupDate;
        bool canBackUpNow = false;

        // Export and import.
        bool canExport = false;
        bool canImport = false;
        bool archiveOperationInProgress = false;
        bool hasUnsavedChanges = false;
        // "Importer les copies" of the preview.
        bool canImportCopies = false;
        std::optional<QString> importError;
        std::optional<QUuid> importRequest;
        QUuid configurationResetID;

        // The application folder.
        QString appFilesRootPath;
        bool appFilesAuthorized = false;
        bool appFilesNeedAuthorization = false;
        bool isPreparingAppFiles = false;
        bool canChangeAppFilesLocation = false;
        bool hasLocalProfile = false;

        // The reset sheet.
        int profileCount = 0;
        int recordCount = 0;
        int templateCount = 0;
        bool cloudSyncEnabled = false;
        int unlockedBadgeCount = 0;
        bool canResetConfiguration = false;

        std::optional<VanishedLibraryPrompt> vanishedLibraryPrompt;

        friend bool operator==(const State&, const State&) = default;
    };

    // What a reading for import gave: the archive, or nothing with whether it wants a password
    // (refusals and failures are said by the model).
    struct ArchiveReading {
        std::optional<ConfigurationArchive> archive;
        bool needsPassword = false;
    };

    explicit ArchivesViewModel(AppModel& model, QObject* parent = nullptr);
    ~ArchivesViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // Key texts of the page.
    static QString encryptionButtonKey(bool encryptionEnabled);
    static QString encryptionNoticeKey(bool encryptionEnabled);
    static QString appFilesNoteKey(bool hasLocalProfile);
    static QString appFilesButtonKey(bool authorized, bool needsAuthorization);

    void setBackupEnabled(bool on);
    void backUpNow();
    // The folder dialog, then the relocation; none while the folder may not move.
    std::shared_ptr<TaskHandle> chooseAppFilesFolder();
    QCoro::Task<bool> enableArchiveEncryption(QString password, QString confirmation);

    // The save dialog in "Configuration", proposing the name a version made now would get;
    // the chosen path, or nothing when cancelled.
    QCoro::Task<std::optional<QString>> chooseExportFile();
    // True only once the file is written.
    QCoro::Task<bool> exportConfiguration(QString path);
    // The open dialog for one archive; the chosen path, or nothing when cancelled.
    QCoro::Task<std::optional<QString>> chooseImportFile();
    QCoro::Task<ArchiveReading> readArchive(QString path, std::optional<QString> password);
    void importArchive(const ConfigurationArchive& archive, bool includeSettings);
    // Whether the model asked for the import; the request is answered once.
    bool takeImportRequest();

    // The reset sheet's "Exporter d’abord…", up to the written file.
    QCoro::Task<archiveScreen::ExportFirstOutcome> exportBeforeReset();
    // The erase, both confirmations given, started here so that it outlives the sheet that
    // asked for it; the model reports how it went.
    std::shared_ptr<TaskHandle> resetConfiguration();
    const std::shared_ptr<TaskHandle>& resetTask() const { return m_resetTask; }

    // Recreates the vanished library in the prompt's folder, then, when asked and loaded, has
    // the data page open the import; it outlives the sheet, which the model closes at once.
    std::shared_ptr<TaskHandle> recoverVanishedLibrary(bool openImport);
    const std::shared_ptr<TaskHandle>& recoveryTask() const { return m_recoveryTask; }
    // "Annuler" of the sheet of the prompt `id`: a newer prompt is not its to clear.
    void dismissVanishedLibraryPrompt(const QUuid& id);

private:
    AppModel& m_model;
    QPointer<AppModel> m_guard;
    ViewModelBinding<State> m_binding;
    std::shared_ptr<TaskHandle> m_resetTask;
    std::shared_ptr<TaskHandle> m_recoveryTask;
};

} // namespace vistrel
