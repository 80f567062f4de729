// Loading the stored configuration into the model. A failed load leaves the model guarded:
// nothing is committed or saved until a load succeeds, so a library that could not be read
// is never replaced by an empty one.
#include "app/AppLog.h"
#include "app/AppModel.h"
#include "app/AppSettings.h"
#include "app/ApplicationFolder.h"
#include "core/LocalizedText.h"
#include "local/LocalIO.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"
#include "platform/AppFileLocationError.h"
#include "platform/ProfileStorageError.h"

#include <QFileInfo>
#include <QPointer>

namespace vistrel {

namespace {

// What became of the application folder, as far as a look at it can tell; `unresponsive`: the
// look did not end within the stall limit, so the folder may well come back.
enum class AppFolderGrant { noGrant, present, absent, unverifiable, unresponsive };

const char* logWord(AppFolderGrant grant) {
    switch (grant) {
    case AppFolderGrant::noGrant:
        return "noGrant";
    case AppFolderGrant::present:
        return "present";
    case AppFolderGrant::absent:
        return "absent";
    case AppFolderGrant::unverifiable:
        return "unverifiable";
    case AppFolderGrant::unresponsive:
        return "unresponsive";
    }
    return "noGrant";
}

struct AppFolderLook {
    std::optional<QString> located;
    AppFolderGrant grant = AppFolderGrant::noGrant;
    bool inTrash = false;
};

// Where the application folder's bookmark leads and what is there, on the stall-watched runner.
QCoro::Task<AppFolderLook> lookAtAppFolder(std::shared_ptr<LocalIO> io,
                                           std::shared_ptr<const FolderBookmarks> bookmarks,
                                           QByteArray bookmark) {
    auto look = [bookmarks = std::move(bookmarks), bookmark = std::move(bookmark)](LocalWork&) {
        AppFolderLook found;
        try {
            const auto resolved = bookmarks->resolve(bookmark);
            if (resolved.state != BookmarkState::missing) {
                found.located = resolved.path;
                const QFileInfo folder(resolved.path);
                if (!folder.isDir())
                    found.grant = AppFolderGrant::noGrant;
                else if (folder.isReadable() && folder.isExecutable())
                    found.grant = libraryFolderHasLibrary(resolved.path) ? AppFolderGrant::present
                                                                         : AppFolderGrant::absent;
                else
                    found.grant = AppFolderGrant::unverifiable;
            }
        } catch (const std::exception&) {
            found.grant = AppFolderGrant::noGrant;
        }
        found.inTrash = found.located && isInsideTrash(*found.located);
        return found;
    };
    AppFolderLook found;
    try {
        found = co_await io->run(localStallTimeout, std::move(look));
    } catch (const LocalDestinationError&) {
        // The body throws no error of this family: this is the watchdog's verdict.
        found.grant = AppFolderGrant::unresponsive;
    }
    co_return found;
}

template <class E>
const E* errorOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const E& typed) {
        return &typed;
    } catch (...) {
        return nullptr;
    }
}
} // namespace

QCoro::Task<void> AppModel::loadConfiguration(bool allowKeychainInteraction) {
    if (m_phase.isBusy() || m_isLoadingConfiguration || m_isResettingConfiguration)
        co_return;
    QPointer<AppModel> self(this);

    std::optional<QString> messageToClear;
    if (m_profileStorageNeedsAuthorization) {
        const QString keyMessage = userFacingErrorMessage(
            ProfileStorageError(ProfileStorageError::Case::keyUnavailable),
            m_profile.connectionProtocol, OperationContext::fileOperation, m_appLanguage);
        if (isSameMessage(m_errorMessage, keyMessage))
            messageToClear = keyMessage;
    }

    setIsLoadingConfiguration(true);
    std::optional<ProfileConfiguration> loaded;
    std::exception_ptr failure;
    try {
        loaded = co_await readProfileConfiguration(allowKeychainInteraction);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!loaded) {
        handleLoadFailure(failure);
        co_return;
    }

    m_configurationLoadFailed = false;
    setProfileStorageNeedsAuthorization(false);
    if (messageToClear && isSameMessage(m_errorMessage, messageToClear))
        setErrorMessage(std::nullopt);

    std::vector<SyncProfile> prepared = loaded->profiles;
    for (SyncProfile& profile : prepared) {
        if (!profile.persistProtectionChoices) {
            for (auto& rule : profile.protectionRules)
                rule.isEnabled = true;
            profile.persistProtectionChoices = true;
        }
        if (!profile.combinedTransferEnabled)
            profile.combinedTransferEnabled = m_combinedTransferEnabled;
    }
    setProfiles(std::move(prepared));
    m_rules->replaceRuleTemplates(loaded->ruleTemplates.value_or(std::vector<RuleTemplate>{}));
    setAutomaticConnectionEnabledState(loaded->automaticConnectionEnabled);
    setDefaultProfileID(loaded->defaultProfileID);

    const QUuid opened = m_automaticConnectionEnabled && m_defaultProfileID
                             ? *m_defaultProfileID
                             : loaded->selectedProfileID;
    loadSelectedProfile(opened);
    resetForSelectedProfile();

    auto history = co_await readHistory();
    // Stopped by the quit: nothing after it is worth doing, and the badges must not be
    // weighed against a history that was never read.
    if (!self || !history)
        co_return;
    setHistory(std::move(*history));

    loadBadges();
    commitProfileDraft();
    m_savedConfiguration = currentConfiguration();
    if (m_profiles.empty() && m_cloudSync->cloudSyncState().isEnabled &&
        !m_cloudSync->cloudSyncState().profileBases.isEmpty())
        m_cloudSync->noteLibraryLost();
    m_archives->takeSavedConfigurationAsBaseline();

    if (!m_profiles.empty()) {
        // Writes the prepared profiles back, so the library holds what the model shows.
        configurationDidChange();
        co_await waitForConfigurationSaves();
        if (!self)
            co_return;
    }

    co_await refreshStoredPasswordState();
    if (!self)
        co_return;
    if (!hasSelectedProfile()) {
        setStatusDetail(WordedText::key(Fr::text("Créez un profil pour commencer.")));
    } else if (!m_profile.hasSourceBookmark()) {
        setStatusDetail(
            m_profile.connectionProtocol == RemoteProtocol::local
                ? localizedText(Fr::text("Choisissez le dossier local source et le dossier local "
                                         "cible dans Profils › Dossiers."),
                                m_appLanguage)
                : localizedText(Fr::text("Choisissez le dossier local dans Profils > Dossiers et "
                                         "configurez la connexion au serveur."),
                                m_appLanguage));
    }

    co_await migrateEarlierConfigurations();
    if (!self)
        co_return;
    co_await checkStartupNotificationAuthorization();
    if (!self)
        co_return;

    if (m_automaticConnectionEnabled && hasSelectedProfile() && m_profile.isConnectionComplete() &&
        (m_profile.connectionProtocol != RemoteProtocol::local || m_profile.hasSourceBookmark()))
        testConnection(false);
    setIsLoadingConfiguration(false);
    m_cloudSync->resumeCloudSync();
}

void AppModel::handleLoadFailure(const std::exception_ptr& failure) {
    m_configurationLoadFailed = true;
    const auto* storage = errorOf<ProfileStorageError>(failure);
    setProfileStorageNeedsAuthorization(storage && storage->errorCase() ==
                                                       ProfileStorageError::Case::keyUnavailable);
    if (const auto* write = errorOf<FileWriteError>(failure)) {
        // The folder could not be made: nothing was read, so nothing is said to be unreadable.
        reportStoreWriteFailure(*write);
    } else if (storage || errorOf<AppFileLocationError>(failure)) {
        setErrorMessage(userFacingErrorMessage(failure, m_profile.connectionProtocol,
                                               OperationContext::fileOperation, m_appLanguage));
    } else {
        setErrorMessage(WordedText::key(
            Fr::text("Les profils enregistrés ne peuvent pas être lus. Aucune donnée n’a été "
                     "remplacée. Vérifiez l’accès au stockage et relancez l’application.")));
    }
    setIsLoadingConfiguration(false);
}

QCoro::Task<ProfileConfiguration>
AppModel::readProfileConfiguration(bool allowKeychainInteraction) {
    QPointer<AppModel> self(this);
    const std::shared_ptr<ConfigStore> store = m_services.configStore;
    std::exception_ptr failure;
    try {
        auto load = store->loadConfiguration(allowKeychainInteraction);
        auto configuration = co_await load;
        if (self)
            setAppFilesNeedAuthorization(false);
        co_return configuration;
    } catch (...) {
        failure = std::current_exception();
    }
    const auto* location = errorOf<AppFileLocationError>(failure);
    if (self)
        setAppFilesNeedAuthorization(location != nullptr);
    if (!location || !self)
        std::rethrow_exception(failure);

    // Why the application folder cannot be read: written to the log, and decides whether
    // the folder is gone for good.
    const auto bookmark = m_services.preferences->data(settingsKeys::appFilesRootBookmark);
    AppFolderLook found;
    if (bookmark) {
        auto looking = lookAtAppFolder(m_services.localIO, m_services.folderBookmarks, *bookmark);
        found = co_await looking;
        if (!self)
            std::rethrow_exception(failure);
    }
    const std::optional<QString>& located = found.located;
    const AppFolderGrant grant = found.grant;
    const bool inTrash = found.inTrash;
    bool gone = false;
    switch (location->errorCase()) {
    case AppFileLocationError::Case::unavailable:
        gone = true;
        break;
    case AppFileLocationError::Case::authorizationRequired:
        gone = grant != AppFolderGrant::unresponsive &&
               (!located || grant == AppFolderGrant::noGrant || inTrash ||
                grant == AppFolderGrant::absent);
        break;
    default:
        break;
    }
    const bool cloud = isCloudSyncActive();
    qCInfo(appLog).noquote() << QStringLiteral(
                                    "App folder unreadable: error=%1 grant=%2 located=%3 trash=%4 "
                                    "presence=%5 gone=%6 sync=%7")
                                    .arg(rawValue(location->errorCase()))
                                    .arg(int(bookmark.has_value()))
                                    .arg(int(located.has_value()))
                                    .arg(int(inTrash))
                                    .arg(QString::fromLatin1(logWord(grant)))
                                    .arg(int(gone))
                                    .arg(int(cloud));
    if (cloud) {
        // Only a folder known to be gone gives way to a rebuilt library; one that may come
        // back (an unmounted disk, a refused grant) keeps its library untouched.
        if (bookmark && gone)
            co_return co_await rebuildLibraryFromCloud(allowKeychainInteraction);
        std::rethrow_exception(failure);
    }
    if (gone)
        throw AppFileLocationError(AppFileLocationError::Case::vanished, failure);
    std::rethrow_exception(failure);
}

QCoro::Task<ProfileConfiguration> AppModel::rebuildLibraryFromCloud(bool allowKeychainInteraction) {
    const std::shared_ptr<ConfigStore> store = m_services.configStore;
    // From here on the store reads and writes the private recovery library: the folder that
    // could not be read is left as it is, and the sync's restore fills the new library.
    store->useRecoveryDirectory(m_recoveryLibraryDirectory);
    SettingsStore& preferences = *m_services.preferences;
    preferences.setValue(settingsKeys::appFilesRecoveryLibrary, true);
    preferences.remove(settingsKeys::appFilesRootBookmark);
    preferences.remove(settingsKeys::appFilesWorkspaceBookmark);
    setAppFilesAuthorized(false);
    setAppFilesNeedAuthorization(false);
    setAppFilesRecovered(true);
    m_archives->showBackupEnabled(false);
    Q_EMIT fileOpeningPreferencesChanged();
    m_fileOpeningPreferences.notifyChanged();
    m_cloudSync->noteLibraryLost();
    qCInfo(appLog) << "App folder vanished: rebuilding from the WebDAV sync in the private library";
    auto load = store->loadConfiguration(allowKeychainInteraction);
    co_return co_await load;
}

void AppModel::retryProfileStorageAccess() {
    if (!m_profileStorageNeedsAuthorization || !m_configurationLoadFailed || hasUnsavedChanges() ||
        m_phase.isBusy() || m_isLoadingConfiguration || m_isResettingConfiguration)
        return;
    auto retry = loadConfiguration(true);
    Q_UNUSED(retry) // runs to its end on its own
}

void AppModel::retryConfigurationLoadIfNeeded() {
    if (!m_configurationLoadFailed || !isCloudSyncActive() || m_isLoadingConfiguration ||
        m_phase.isBusy())
        return;
    auto retry = retryConfigurationLoadThroughCloud();
    Q_UNUSED(retry) // runs to its end on its own
}

QCoro::Task<void> AppModel::retryConfigurationLoadThroughCloud() {
    QPointer<AppModel> self(this);
    std::exception_ptr failure;
    try {
        // What the recovery folder holds is read again by the load below.
        co_await rebuildLibraryFromCloud(false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        setErrorMessage(userFacingErrorMessage(failure, m_profile.connectionProtocol,
                                               OperationContext::fileOperation, m_appLanguage));
        co_return;
    }
    setErrorMessage(std::nullopt);
    co_await loadConfiguration(false);
}

} // namespace vistrel
