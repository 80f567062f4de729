#pragma once

#include "app/ConfigStore.h"
#include "app/FolderChooser.h"
#include "app/HistoryStore.h"
#include "app/LocalFolderCheck.h"
#include "app/OpenFilePicker.h"
#include "app/RuleFileAccess.h"
#include "app/SaveFilePicker.h"
#include "app/SettingsStore.h"
#include "app/TransferNotificationService.h"
#include "archives/ConfigurationArchiveStore.h"
#include "archives/ConfigurationBackupService.h"
#include "core/Clock.h"
#include "core/WorkerPool.h"
#include "engine/ManifestStore.h"
#include "model/DestinationTransportFactory.h"
#include "model/MakerSite.h"
#include "model/SourceScanner.h"
#include "platform/CredentialStore.h"
#include "platform/FileSharing.h"
#include "platform/FolderBookmarks.h"
#include "platform/ProfileStorageKeyStore.h"
#include "platform/VolumeProperties.h"
#include "support/feedback/FeedbackService.h"
#include "sync/CloudSyncAccountSetup.h"
#include "sync/CloudSyncTransport.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;

namespace vistrel {

class FileOpeningApplicationLaunching;
class LocalIO;
class ManualTransferService;
class RemoteEditingService;

// The long-lived stores and services the model works with, built once by the composition
// root (the real ones) or by a test (fakes). The model keeps them for its whole life.
struct AppServices {
    // Fetches the published version text, or nothing when none is published; throws on failure.
    using FetchPublishedVersion = std::function<QCoro::Task<std::optional<QString>>()>;

    std::shared_ptr<ConfigStore> configStore;
    std::shared_ptr<ProfileStorageKeyStore> keyStore;
    std::shared_ptr<SettingsStore> preferences;
    std::shared_ptr<CredentialStore> keychain;
    // Resolves the bookmarks of the source folders and the application folder.
    std::shared_ptr<const FolderBookmarks> folderBookmarks;
    // Where the model's own looks at local folders run (the source folder's bookmark, a
    // folder's canonical path, the editing workspace): off the main thread and under the stall
    // watch, so a folder on a share that stopped answering fails the step instead of freezing
    // the window. The root shares it with the local destination.
    std::shared_ptr<LocalIO> localIO;
    // The check a local-target profile's chosen folder passes before it is applied; none
    // fails every check.
    LocalFolderCheck checkLocalFolders;
    // Reads a rule-template file the user imports, on a worker; none reads it with
    // readRuleTemplateFile.
    RuleFileReader readRuleFile;
    // Tells whether the volume of the application folder compares names by case.
    std::shared_ptr<const VolumeProperties> volumes;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<DestinationTransportFactory> transportFactory;
    // Reads the source folder at each analysis (the local scanner in the application).
    std::shared_ptr<const SourceScanner> sourceScanner;
    std::shared_ptr<TransferNotificationService> notificationService;
    std::shared_ptr<HistoryStore> historyStore;
    std::shared_ptr<ManifestStore> manifestStore;
    std::shared_ptr<ConfigurationArchiveStore> archiveStore;
    std::shared_ptr<ConfigurationBackupService> backupService;
    // None where no sync service can be reached; sync then stays off.
    std::shared_ptr<CloudSyncTransport> cloudTransport;
    // Whether this program may sync at all (`ServiceOptions::cloudSyncAllowed`), and where an
    // account the user sets up is checked and its secrets kept (the keyring, the workers, a
    // test CA, the time-outs). Its transport comes from `makeCloudTransport`, or, when none is
    // given, from `makeCloudSyncTransport` over the same keyring and CA.
    bool cloudSyncAllowed = false;
    CloudSyncSetupEnvironment cloudSetup;
    std::function<std::shared_ptr<CloudSyncTransport>(const CloudSyncAccount&)> makeCloudTransport;
    std::shared_ptr<WorkerPool> workers;
    // The manual deployment's transfer service; none: the model builds one on the workers and
    // the transport factory when the manual deployment is first used.
    std::shared_ptr<ManualTransferService> manualTransfers;
    // The copies of server files being edited, and the desktop's applications that open files;
    // none: the manual deployment builds the real ones when it is first used.
    std::shared_ptr<RemoteEditingService> remoteEditing;
    std::shared_ptr<FileOpeningApplicationLaunching> fileLauncher;
    // Where a badge card shared goes on: the clipboard, a new e-mail, the file manager. None
    // offers the file and passes it nowhere.
    std::shared_ptr<FileSharing> fileSharing;
    // The desktop's file dialogs, given by the shell; each one missing answers as a cancelled
    // dialog. The folder chooser confirms the local source folder the manual deployment may
    // write into and picks the application folder; the open picker gives the feedback form's
    // screenshots.
    std::shared_ptr<FolderChooser> folderChooser;
    std::shared_ptr<SaveFilePicker> saveFilePicker;
    std::shared_ptr<OpenFilePicker> openFilePicker;
    FetchPublishedVersion fetchPublishedVersion;
    // The peer of every HTTPS request (feedback, the update check): the build's setting in
    // the application, a local server or the address that resolves nowhere in tests.
    MakerSite makerSite;
    // How long a feedback sending may take (the product's limits unless a test shortens them).
    FeedbackTimeouts feedbackTimeouts;
    // The running version compared with published ones (`appVersion()` in the application).
    QString runningVersion;
    // Hands an address to the desktop's default browser; false when it could not. None opens
    // nothing.
    std::function<bool(const QUrl&)> openExternalUrl;
    // The clipboard's content now, or null; read at once, never kept (the clipboard owns it).
    // The shell gives the system's; none holds nothing.
    std::function<const QMimeData*()> clipboardContent;
    // "Vistrel" in the desktop's Documents folder in the application. The folder chooser
    // opens in the folder holding it while the application folder is not authorized.
    QString defaultAppFilesRootPath;
    bool startsBackgroundTasks = true;
};

// A transfer service on `workers` and `transports` that keeps both alive as long as it lives.
std::shared_ptr<ManualTransferService>
makeManualTransferService(std::shared_ptr<WorkerPool> workers,
                          std::shared_ptr<DestinationTransportFactory> transports);

} // namespace vistrel
