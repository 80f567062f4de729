// The application folder: moving it to a folder of the user's, recovering a vanished one, and
// copying into it the configurations earlier versions kept elsewhere.
#include "app/AppLog.h"
#include "app/AppModel.h"
#include "archives/BackupFolderIcon.h"
#include "core/LocalizedText.h"
#include "local/LocalIO.h"
#include "model/LocalDestinationError.h"
#include "platform/AppFileLocationError.h"
#include "platform/AppFolderChecks.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {

bool isLibraryMissing(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppFileLocationError& location) {
        return location.errorCase() == AppFileLocationError::Case::libraryMissing;
    } catch (...) {
        return false;
    }
}

// Whether the folder used before the relocation is worth a later copy of its configurations:
// another folder than the new one, still reachable as it was bookmarked. Looked at on the
// stall-watched runner; a folder that does not answer is not worth it.
QCoro::Task<bool> isEarlierFolder(std::shared_ptr<LocalIO> io,
                                  std::shared_ptr<const FolderBookmarks> bookmarks,
                                  std::shared_ptr<const VolumeProperties> volumes,
                                  QByteArray previousBookmark, std::optional<QString> previousPath,
                                  AuthorizedAppFolders adopted) {
    if (previousBookmark == adopted.rootBookmark)
        co_return false;
    auto look = [bookmarks = std::move(bookmarks), volumes = std::move(volumes),
                 previousBookmark = std::move(previousBookmark),
                 previousPath = std::move(previousPath), root = adopted.root](LocalWork&) {
        if (previousPath && isSameFolder(*previousPath, root, *volumes))
            return false;
        try {
            return !bookmarks->resolve(previousBookmark).isStale();
        } catch (const std::exception&) {
            return false;
        }
    };
    bool earlier = false;
    try {
        earlier = co_await io->run(localStallTimeout, std::move(look));
    } catch (const LocalDestinationError&) {
        // The watchdog's verdict: the folder did not answer.
    }
    co_return earlier;
}

// Takes off the custom icon earlier versions put on the configuration folder, on the
// stall-watched runner; the folder checked, or nothing when it cannot be told.
QCoro::Task<std::optional<QString>>
removeConfigurationFolderIcon(std::shared_ptr<LocalIO> io,
                              std::shared_ptr<const FolderBookmarks> bookmarks,
                              QByteArray rootBookmark, std::optional<QString> undecorated) {
    auto remove = [bookmarks = std::move(bookmarks), rootBookmark = std::move(rootBookmark),
                   undecorated = std::move(undecorated)](LocalWork&) {
        return backupFolderIcon::removeCustomIcon(rootBookmark, undecorated, *bookmarks);
    };
    std::optional<QString> checked;
    try {
        checked = co_await io->run(localStallTimeout, std::move(remove));
    } catch (const LocalDestinationError&) {
        // The watchdog's verdict: the folder did not answer; the next load tries again.
    }
    co_return checked;
}

// Relocates to the folder the user chooses. The answer is dropped when the application folder
// moved while the dialog was open (a relocation asked from elsewhere): it was a choice against
// a folder that is no longer the application's.
QCoro::Task<void> relocateToChosenFolder(QPointer<AppModel> model,
                                         std::shared_ptr<FolderChooser> chooser,
                                         FolderChooser::Request request, QString askedRoot) {
    auto choosing = chooser->chooseFolder(std::move(request));
    const std::optional<QString> chosen = co_await choosing;
    if (!model || !chosen || model->appFilesRootPath() != askedRoot)
        co_return;
    auto relocating = model->relocateAppFiles(*chosen);
    co_await relocating;
}

} // namespace

bool AppModel::canChangeAppFilesLocation() const {
    if (m_phase.isBusy() || m_isPreparingAppFiles || m_isSavingChanges ||
        m_archives->backupInProgress() || m_archives->archiveOperationInProgress() ||
        m_isTerminating || m_isResettingConfiguration || m_isClearingHistory ||
        hasUnsavedChanges() || m_isLoadingConfiguration)
        return false;
    return !m_manualDeployment ||
           (!m_manualDeployment->isBusy() && !m_manualDeployment->isOpeningFile());
}

QCoro::Task<void> AppModel::relocateAppFiles(QString chosen) {
    if (!canChangeAppFilesLocation())
        co_return;
    QPointer<AppModel> self(this);
    setIsPreparingAppFiles(true);
    setAppFilesError(std::nullopt);
    // No version may land in the old folder while the library moves.
    m_archives->cancelScheduledBackup();

    SettingsStore& preferences = *m_services.preferences;
    const std::optional<QByteArray> previousBookmark =
        preferences.data(settingsKeys::appFilesRootBookmark);
    const std::optional<QString> previousPath = preferences.string(settingsKeys::appFilesRootPath);
    const bool mayRebuild =
        m_configurationLoadFailed && (isCloudSyncActive() || m_vanishedLibraryChosen);

    const std::shared_ptr<ConfigStore> store = m_services.configStore;
    std::optional<AuthorizedAppFolders> adopted;
    std::exception_ptr failure;
    try {
        auto relocating = store->relocateLibrary(chosen, mayRebuild);
        adopted = co_await relocating;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        // The prompt names the folder the user picked, not the "Vistrel" folder inside it.
        if (isLibraryMissing(failure))
            setVanishedLibraryPrompt(VanishedLibraryPrompt{QUuid::createUuid(), chosen});
        else
            setAppFilesError(m_archives->archiveErrorMessage(failure));
        setIsPreparingAppFiles(false);
        if (m_archives->backupEnabled())
            m_archives->scheduleAutomaticBackup(false);
        co_return;
    }

    if (adopted->rebuilt && isCloudSyncActive()) {
        m_cloudSync->noteLibraryLost();
        qCInfo(appLog) << "App folder vanished: recreated at the chosen place, rebuilding from the "
                          "WebDAV sync";
    }
    bool recordsEarlier = false;
    if (previousBookmark) {
        auto checking =
            isEarlierFolder(m_services.localIO, m_services.folderBookmarks, m_services.volumes,
                            *previousBookmark, previousPath, *adopted);
        recordsEarlier = co_await checking;
        if (!self)
            co_return;
    }
    if (recordsEarlier) {
        QList<QByteArray> earlier =
            storedDataList(preferences, settingsKeys::appFilesPreviousRootBookmarks);
        if (!earlier.contains(*previousBookmark)) {
            earlier.append(*previousBookmark);
            storeDataList(preferences, settingsKeys::appFilesPreviousRootBookmarks, earlier);
        }
    }
    preferences.setValue(settingsKeys::appFilesRootBookmark, adopted->rootBookmark);
    preferences.setValue(settingsKeys::appFilesRootPath, adopted->root);
    preferences.setValue(settingsKeys::appFilesWorkspaceBookmark, adopted->workspaceBookmark);

    setAppFilesRootPath(adopted->root);
    setAppFilesAuthorized(true);
    setVanishedLibraryPrompt(std::nullopt);
    preferences.remove(settingsKeys::appFilesRecoveryLibrary);
    setAppFilesRecovered(false);
    setAppFilesNeedAuthorization(false);
    Q_EMIT fileOpeningPreferencesChanged();
    m_fileOpeningPreferences.notifyChanged();
    m_archives->followApplicationFolder(m_appFilesRootPath);
    m_archives->showBackupEnabled(preferences.boolean(settingsKeys::configurationBackupEnabled));

    co_await migrateEarlierConfigurations();
    if (!self)
        co_return;
    if (m_configurationLoadFailed) {
        co_await loadConfiguration(false);
        if (!self)
            co_return;
        // A load that still fails keeps its own text.
        if (!m_configurationLoadFailed)
            setErrorMessage(std::nullopt);
    }
    setIsPreparingAppFiles(false);
    if (m_archives->backupEnabled())
        m_archives->scheduleAutomaticBackup(false);
}

std::shared_ptr<TaskHandle> AppModel::chooseAppFilesFolder() {
    if (!canChangeAppFilesLocation() || !m_services.folderChooser)
        return nullptr;
    FolderChooser::Request request;
    request.title = localizedText(Fr::text("Dossier de l’application"), m_appLanguage);
    request.message =
        localizedText(Fr::text("Choisissez où placer le dossier Vistrel (Documents ou un autre "
                               "dossier), ou un dossier Vistrel existant. Les fichiers existants "
                               "seront conservés."),
                      m_appLanguage);
    request.acceptLabel = localizedText(Fr::text("Autoriser"), m_appLanguage);
    // The default application folder lies in the desktop's Documents folder.
    request.startFolder = !m_appFilesAuthorized || m_appFilesNeedAuthorization
                              ? QFileInfo(m_services.defaultAppFilesRootPath).path()
                              : m_appFilesRootPath;
    request.allowsNewFolders = true;
    auto body = [model = QPointer<AppModel>(this), chooser = m_services.folderChooser,
                 request = std::move(request), root = m_appFilesRootPath](std::stop_token) {
        return relocateToChosenFolder(model, chooser, request, root);
    };
    return TaskHandle::start(std::move(body));
}

QCoro::Task<void> AppModel::recoverVanishedLibrary(bool openImport) {
    if (!m_vanishedLibraryPrompt)
        co_return;
    QPointer<AppModel> self(this);
    const VanishedLibraryPrompt prompt = *m_vanishedLibraryPrompt;
    setVanishedLibraryPrompt(std::nullopt);
    // Lets the relocation start an empty library where none could be found.
    m_vanishedLibraryChosen = true;
    co_await relocateAppFiles(prompt.folder);
    if (!self)
        co_return;
    if (!m_configurationLoadFailed && openImport) {
        selectSettingsPage(SettingsPage::data);
        selectSection(Section::settings);
        m_archives->requestArchiveImport();
    }
    m_vanishedLibraryChosen = false;
}

void AppModel::dismissAppFilesError(const QString& message) {
    if (isSameMessage(m_appFilesError, message))
        setAppFilesError(std::nullopt);
}

QCoro::Task<void> AppModel::migrateEarlierConfigurations() {
    SettingsStore& preferences = *m_services.preferences;
    const std::optional<QByteArray> rootBookmark =
        preferences.data(settingsKeys::appFilesRootBookmark);
    if (!rootBookmark)
        co_return;
    QPointer<AppModel> self(this);
    // Restored, not cleared: inside a relocation the flag stays until the relocation ends.
    const bool wasPreparing = m_isPreparingAppFiles;
    setIsPreparingAppFiles(true);

    LegacyBackupMigrationInput input;
    input.rootBookmark = *rootBookmark;
    input.previousRootBookmarks =
        storedDataList(preferences, settingsKeys::appFilesPreviousRootBookmarks);
    input.legacyBackupBookmark = preferences.data(settingsKeys::configurationBackupBookmark);
    input.legacyBackupSubfolder = preferences.string(settingsKeys::configurationBackupSubdirectory);
    const QStringList migrated =
        storedStringList(preferences, settingsKeys::appFilesConfigurationMigrationSources);
    input.migratedSources = QSet<QString>(migrated.begin(), migrated.end());

    // The service reads them after this model may be gone.
    const std::shared_ptr<const FolderBookmarks> bookmarks = m_services.folderBookmarks;
    const std::shared_ptr<const VolumeProperties> volumes = m_services.volumes;
    const std::shared_ptr<ConfigurationBackupService> service = m_services.backupService;
    std::optional<LegacyBackupMigrationResult> result;
    std::exception_ptr failure;
    try {
        auto migrating = service->migrateLegacyBackups(std::move(input), *bookmarks, *volumes);
        result = co_await migrating;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (result) {
        QStringList sources(result->migratedSources.begin(), result->migratedSources.end());
        sources.sort();
        storeStringList(preferences, settingsKeys::appFilesConfigurationMigrationSources, sources);
        if (result->hadFailures)
            setAppFilesError(
                WordedText::of([folders = result->failedFolders.join(QStringLiteral(", "))](
                                   AppLanguage language, const TranslationTables& tables) {
                    return localizedText(
                               Fr::text("Certaines anciennes configurations n’ont pas pu être "
                                        "copiées depuis %1. Les originaux y restent : "
                                        "importez-les avec Réglages > Données > Importer… si "
                                        "besoin. Les nouvelles versions seront enregistrées dans "
                                        "Configuration."),
                               language, tables)
                        .arg(folders);
                }));
        // Also after failed copies: the text tells where the originals remain.
        for (const QString& key : {settingsKeys::appFilesPreviousRootBookmarks,
                                   settingsKeys::configurationBackupBookmark,
                                   settingsKeys::configurationBackupSubdirectory,
                                   settingsKeys::configurationBackupFolderName,
                                   settingsKeys::configurationBackupFolderPath})
            preferences.remove(key);
    } else {
        // Nothing is recorded, so the next load tries again.
        setAppFilesError(m_archives->archiveErrorMessage(failure));
    }

    const std::optional<QString> undecorated =
        preferences.string(settingsKeys::appFilesUndecoratedConfiguration);
    auto removing =
        removeConfigurationFolderIcon(m_services.localIO, bookmarks, *rootBookmark, undecorated);
    const std::optional<QString> checked = co_await removing;
    if (!self)
        co_return;
    if (checked && checked != undecorated)
        preferences.setValue(settingsKeys::appFilesUndecoratedConfiguration, *checked);
    setIsPreparingAppFiles(wasPreparing);
}

} // namespace vistrel
