#include "app/CompositionRoot.h"

#include "app/AppSettings.h"
#include "app/ApplicationFolder.h"
#include "app/Clock.h"
#include "app/ConfigStore.h"
#include "app/JsonFileSettingsStore.h"
#include "app/TransferNotificationService.h"
#include "app/UpdateCheck.h"
#include "core/Error.h"
#include "core/WorkerPool.h"
#include "local/LocalIO.h"
#include "local/LocalTarget.h"
#include "local/LocalTransport.h"
#include "platform/FolderBookmark.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SecretServiceProfileStorageKeyStore.h"

#include <cerrno>

namespace vistrel {

namespace {

// Placeholder until the server transports exist: every request for one fails, so no
// operation can pretend to have reached a server.
std::unique_ptr<DestinationTransport> noTransportYet(const TransportSettings&) {
    throw SystemError(ENOSYS);
}

} // namespace

DestinationTransportFactory::Maker localTransportMaker(std::shared_ptr<SettingsStore> preferences) {
    const VolumeUuidLookup uuidOf = systemVolumeUuidLookup();
    BookmarkResolver resolveBookmark = [uuidOf](const QByteArray& bookmark,
                                                bool) -> std::optional<ResolvedBookmark> {
        try {
            const ResolvedFolderBookmark resolved = resolveFolderBookmark(bookmark, uuidOf);
            if (resolved.state == BookmarkState::missing)
                return std::nullopt;
            return ResolvedBookmark{resolved.path, resolved.isStale()};
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    LocalTransport base;
    base.io = std::make_shared<LocalIO>();
    base.readVolumeUuid = uuidOf;
    base.resolveTarget = [resolveBookmark, preferences](const SyncProfile& profile) {
        return LocalTarget::resolve(profile, true, resolveBookmark,
                                    preferences->data(settingsKeys::appFilesRootBookmark));
    };
    return [base](const TransportSettings& settings) { return makeLocalTransport(settings, base); };
}

AppServices makeServices(const ServiceOptions& options) {
    AppServices services;
    services.workers = std::make_shared<WorkerPool>();
    services.clock = std::make_shared<SystemClock>();
    auto preferences = std::make_shared<JsonFileSettingsStore>(
        JsonFileSettingsStore::defaultPath(), [clock = services.clock] { return clock->now(); });
    services.preferences = preferences;
    services.keyStore = options.keyStore ? options.keyStore
                                         : std::make_shared<SecretServiceProfileStorageKeyStore>();
    AppFolderDefaults folderDefaults{
        preferences->data(settingsKeys::appFilesRootBookmark),
        preferences->string(settingsKeys::appFilesRootPath),
        preferences->boolean(settingsKeys::appFilesRecoveryLibrary),
    };
    services.configStore =
        std::make_shared<ConfigStore>(services.keyStore, std::move(folderDefaults));
    services.keychain =
        options.keychain ? options.keychain : std::make_shared<SecretServiceCredentialStore>();
    services.transportFactory = std::make_shared<DestinationTransportFactory>(
        noTransportYet, noTransportYet, localTransportMaker(preferences));
    services.notificationService = std::make_shared<UnavailableTransferNotificationService>();
    services.historyStore = std::make_shared<HistoryStore>();
    services.manifestStore = std::make_shared<ManifestStore>(applicationSupportFolder);
    services.archiveStore = std::make_shared<UnavailableConfigurationArchiveStore>();
    services.backupService = std::make_shared<UnavailableConfigurationBackupService>();
    // No sync service exists in this build, so sync stays off.
    services.cloudTransport = nullptr;
    // Placeholder until the update check exists: no fetch function, so a due check records
    // an attempt and finds nothing, and no version is ever reported as published.
    services.fetchPublishedVersion = nullptr;
    services.runningVersion = appVersion();
    services.defaultAppFilesRootPath = defaultAppFilesRootPath();
    services.startsBackgroundTasks = options.startsBackgroundTasks;
    return services;
}

std::unique_ptr<AppModel> makeModel(const ServiceOptions& options) {
    return std::make_unique<AppModel>(makeServices(options));
}

} // namespace vistrel
