/*
 * Assembles the application's services and hands them to the model. One clock, worker pool,
 * settings store and local I/O object are created first and shared by the services that take them,
 * so the order of assembly follows these dependencies. Transports are made in two stages: a maker
 * captures what its protocol needs once, then builds a new transport for the settings of each
 * call, and the factory holds one maker per protocol. Options can replace the key store, the
 * keychain and the maker site, or wrap the transports.
 */
#include "app/CompositionRoot.h"

#include "app/AppSettings.h"
#include "app/AppVersion.h"
#include "app/ApplicationFolder.h"
#include "app/ConfigStore.h"
#include "app/JsonFileSettingsStore.h"
#include "app/TransferNotificationService.h"
#include "app/UpdateCheck.h"
#include "core/Clock.h"
#include "core/WorkerPool.h"
#include "editing/RemoteEditingService.h"
#include "local/LocalLog.h"
#include "local/LocalScanner.h"
#include "local/LocalSession.h"
#include "local/LocalTarget.h"
#include "local/LocalTransport.h"
#include "local/files/LocalIO.h"
#include "model/LoggedDestinationTransport.h"
#include "platform/DesktopFileSharing.h"
#include "platform/DesktopNotificationClient.h"
#include "platform/FolderBookmark.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SecretServiceProfileStorageKeyStore.h"
#include "platform/SystemFolderBookmarks.h"
#include "platform/SystemVolumeProperties.h"
#include "platform/WorkspaceFileLauncher.h"
#include "sync/CloudSyncAccountSetup.h"
#include "transport/ftp/FTPLog.h"
#include "transport/ftp/FTPService.h"
#include "transport/sftp/SFTPService.h"

#include <QDesktopServices>
#include <QJsonDocument>

namespace vistrel {

std::shared_ptr<const FolderBookmarks> systemFolderBookmarks() {
    return std::make_shared<SystemFolderBookmarks>();
}

std::shared_ptr<const VolumeProperties> systemVolumeProperties() {
    return std::make_shared<SystemVolumeProperties>();
}

namespace {

// The local layer's view of the platform's bookmarks: a folder that is gone resolves to nothing.
BookmarkResolver bookmarkResolver(std::shared_ptr<const FolderBookmarks> bookmarks) {
    // The resolver shares ownership of the bookmarks, so it can outlive the call that built it.
    // Its second argument is ignored.
    return [bookmarks](const QByteArray& bookmark, bool) -> std::optional<ResolvedBookmark> {
        try {
            const ResolvedFolderBookmark resolved = bookmarks->resolve(bookmark);
            // Only a missing folder is turned away here; a stale bookmark still gives its path,
            // with the flag passed on to the caller.
            if (resolved.state == BookmarkState::missing)
                return std::nullopt;
            return ResolvedBookmark{resolved.path, resolved.isStale()};
        } catch (const std::exception&) {
            // A bookmark that fails to resolve looks the same to the caller as a missing folder:
            // the reason is not passed on.
            return std::nullopt;
        }
    };
}

// A coroutine of its own rather than the check's lambda: what it works with lives in its
// frame, so a check still running when the model goes keeps what it needs.
QCoro::Task<LocalVolumeIdentity> probeLocalFolders(std::shared_ptr<LocalIO> io,
                                                   BookmarkResolver resolveBookmark,
                                                   std::optional<QByteArray> appFilesRoot,
                                                   SyncProfile candidate, bool requireSource) {
    // Everything the probe uses is moved into it rather than referenced, so the work handed to the
    // I/O layer does not depend on this frame.
    auto probe = [resolveBookmark = std::move(resolveBookmark),
                  appFilesRoot = std::move(appFilesRoot), candidate = std::move(candidate),
                  requireSource](LocalWork&) {
        // The check lets its caller decide whether a source folder is required, whereas
        // localTransportMaker always requires one.
        LocalTarget target =
            LocalTarget::resolve(candidate, requireSource, resolveBookmark, appFilesRoot);
        const std::shared_ptr<LocalSession> session =
            LocalSession::open(std::move(target), systemVolumeUuidLookup());
        return session->readVolumeIdentity();
    };
    co_return co_await io->run(localStallTimeout, std::move(probe));
}

} // namespace

// The resolver is built once and copied into each probe, while the application folder's bookmark
// is looked up again at every call.
LocalFolderCheck makeLocalFolderCheck(std::shared_ptr<SettingsStore> preferences,
                                      std::shared_ptr<const FolderBookmarks> bookmarks,
                                      std::shared_ptr<LocalIO> io) {
    BookmarkResolver resolveBookmark = bookmarkResolver(std::move(bookmarks));
    return [preferences, resolveBookmark, io](SyncProfile candidate, bool requireSource) {
        // Read at each check: the application folder may have moved since start-up.
        return probeLocalFolders(io, resolveBookmark,
                                 preferences->data(settingsKeys::appFilesRootBookmark),
                                 std::move(candidate), requireSource);
    };
}

DestinationTransportFactory::Maker
localTransportMaker(std::shared_ptr<SettingsStore> preferences, std::shared_ptr<Clock> clock,
                    std::shared_ptr<const FolderBookmarks> bookmarks, std::shared_ptr<LocalIO> io) {
    BookmarkResolver resolveBookmark = bookmarkResolver(std::move(bookmarks));
    LocalTransport base;
    // Without an I/O object from the caller, the maker creates its own. Copies of base copy the
    // pointer, so all transports of this maker still share one.
    base.io = io ? std::move(io) : std::make_shared<LocalIO>();
    base.readVolumeUuid = systemVolumeUuidLookup();
    base.clock = std::move(clock);
    // The bookmark is read when a target is resolved, not when the maker is built, so a transport
    // follows an application folder chosen later.
    base.resolveTarget = [resolveBookmark, preferences](const SyncProfile& profile) {
        return LocalTarget::resolve(profile, true, resolveBookmark,
                                    preferences->data(settingsKeys::appFilesRootBookmark));
    };
    return [base](const TransportSettings& settings) -> std::unique_ptr<DestinationTransport> {
        return std::make_unique<LoggedDestinationTransport>(makeLocalTransport(settings, base),
                                                            localLog());
    };
}

// The configuration is fixed here, including the extra CA file; each call then builds a separate
// service from it, inside the logging layer.
DestinationTransportFactory::Maker ftpTransportMaker(std::shared_ptr<Clock> clock,
                                                     std::optional<QString> extraCAFile) {
    FTPService::Configuration base;
    base.clock = std::move(clock);
    base.connection.extraCAFile = std::move(extraCAFile);
    return [base](const TransportSettings& settings) -> std::unique_ptr<DestinationTransport> {
        return std::make_unique<LoggedDestinationTransport>(makeFTPService(settings, base),
                                                            ftpLog());
    };
}

// Builds the three protocol makers around one clock. Pointers are moved only at their last use:
// the clock is copied into each maker because the factory takes it at the end.
std::shared_ptr<DestinationTransportFactory>
makeTransportFactory(std::shared_ptr<SettingsStore> preferences, std::shared_ptr<Clock> clock,
                     std::shared_ptr<const FolderBookmarks> bookmarks,
                     std::optional<QString> ftpExtraCAFile, std::shared_ptr<WorkerPool> workers,
                     std::shared_ptr<LocalIO> localIO, ServiceOptions::TransportWrap wrap) {
    // A caller may pass no pool; the SFTP maker, the only one to take it, then gets one of its
    // own.
    if (!workers)
        workers = std::make_shared<WorkerPool>();
    // The reference to wrap serves only during this call. The lambda kept in the factory takes its
    // own copy, since it runs long after the parameter is gone.
    const auto wrapped = [&wrap](DestinationTransportFactory::Maker maker) {
        if (!wrap)
            return maker;
        return DestinationTransportFactory::Maker(
            [maker = std::move(maker), wrap](const TransportSettings& settings) {
                // The maker runs first and the wrapper receives the finished transport, so for FTP
                // and local destinations it sits outside the logging layer.
                return wrap(maker(settings));
            });
    };
    DestinationTransportFactory::Maker sftp =
        wrapped(sftpTransportMaker(std::move(workers), clock));
    DestinationTransportFactory::Maker ftp =
        wrapped(ftpTransportMaker(clock, std::move(ftpExtraCAFile)));
    DestinationTransportFactory::Maker local = wrapped(localTransportMaker(
        std::move(preferences), clock, std::move(bookmarks), std::move(localIO)));
    // The same clock closes the browsing sessions left unused.
    return std::make_shared<DestinationTransportFactory>(std::move(ftp), std::move(sftp),
                                                         std::move(local), std::move(clock));
}

// Both values are fixed when the program is built. QStringLiteral accepts only literals, so the
// build must define the two macros as quoted strings.
MakerSite builtMakerSite() {
    return MakerSite::make(QStringLiteral(VISTREL_MAKER_SITE),
                           QStringLiteral(VISTREL_MAKER_SITE_CA_FILE));
}

// Each step may use only what earlier lines have set: a service moved above one it takes would
// receive a null pointer without any compile error.
AppServices makeServices(const ServiceOptions& options) {
    AppServices services;
    services.makerSite = options.makerSite ? *options.makerSite : builtMakerSite();
    services.workers = std::make_shared<WorkerPool>();
    services.clock = std::make_shared<SystemClock>();
    // The lambda captures the clock's pointer, not services: that is a local object, and a
    // reference to it could dangle once this function returns.
    auto preferences = std::make_shared<JsonFileSettingsStore>(
        JsonFileSettingsStore::defaultPath(), [clock = services.clock] { return clock->now(); });
    services.preferences = preferences;
    // A store given in the options is used as it is, and the Secret Service one is then not
    // created at all.
    services.keyStore =
        options.keyStore ? options.keyStore
                         : std::make_shared<SecretServiceProfileStorageKeyStore>(services.workers);
    services.folderBookmarks = systemFolderBookmarks();
    services.localIO = std::make_shared<LocalIO>();
    services.volumes = systemVolumeProperties();
    services.checkLocalFolders =
        makeLocalFolderCheck(preferences, services.folderBookmarks, services.localIO);
    // Read once, at assembly. Unlike the folder check, which reads the bookmark each time, the
    // configuration store receives the values as they were at start-up.
    AppFolderDefaults folderDefaults{
        preferences->data(settingsKeys::appFilesRootBookmark),
        preferences->string(settingsKeys::appFilesRootPath),
        preferences->boolean(settingsKeys::appFilesRecoveryLibrary),
    };
    services.configStore = std::make_shared<ConfigStore>(
        services.workers, services.keyStore, services.folderBookmarks, std::move(folderDefaults));
    // Set before the cloud services below, which take this same object: a keychain supplied by the
    // options therefore serves them too.
    services.keychain = options.keychain
                            ? options.keychain
                            : std::make_shared<SecretServiceCredentialStore>(services.workers);
    // Passing the pool and the I/O object made above keeps the factory from creating its own, so
    // transfers and folder checks share one local I/O layer.
    services.transportFactory = makeTransportFactory(
        preferences, services.clock, services.folderBookmarks, options.ftpExtraCAFile,
        services.workers, services.localIO, options.wrapTransport);
    services.manualTransfers =
        makeManualTransferService(services.workers, services.transportFactory);
    services.remoteEditing =
        std::make_shared<RemoteEditingService>(services.workers, services.transportFactory);
    services.fileLauncher = std::make_shared<WorkspaceFileLauncher>(
        gioDesktopApplications(), [clock = services.clock] { return clock->now(); });
    services.fileSharing =
        std::make_shared<DesktopFileSharing>(services.workers, services.fileLauncher);
    services.sourceScanner = std::make_shared<LocalScanner>();
    std::shared_ptr<TransferNotificationClient> notificationClient;
    // When notifications are not allowed, no desktop client is created; the service still exists
    // and receives a null client along with the refusal.
    if (options.notificationsAllowed)
        notificationClient = std::make_shared<DesktopNotificationClient>();
    services.notificationService = std::make_shared<TransferNotificationService>(
        std::move(notificationClient), options.notificationsAllowed, options.isForeground);
    services.historyStore = std::make_shared<HistoryStore>(std::nullopt, services.clock);
    services.manifestStore =
        std::make_shared<ManifestStore>(applicationSupportFolder, services.clock);
    services.archiveStore = std::make_shared<ConfigurationArchiveStore>(services.workers);
    services.backupService = std::make_shared<ConfigurationBackupService>(services.workers);
    services.cloudSyncAllowed = options.cloudSyncAllowed;
    services.cloudSetup.secrets = services.keychain;
    services.cloudSetup.workers = services.workers;
    services.cloudSetup.extraCAFile = options.cloudSyncExtraCAFile;
    // The stored account is read here, once, so an account saved later does not reach this
    // transport by itself.
    services.cloudTransport =
        makeCloudSyncTransport(options.cloudSyncAllowed, storedCloudSyncAccount(*preferences),
                               services.keychain, options.cloudSyncExtraCAFile);
    // The site is copied into the lambda, while version and build are read at each call. The
    // function called inside is the free one, not the field of the same name.
    services.fetchPublishedVersion = [site = services.makerSite] {
        UpdateFetchOptions fetchOptions;
        fetchOptions.version = appVersion();
        fetchOptions.build = appBuild();
        return fetchPublishedVersion(site, std::move(fetchOptions));
    };
    services.runningVersion = appVersion();
    services.openExternalUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    services.folderChooser = options.folderChooser;
    services.saveFilePicker = options.saveFilePicker;
    services.openFilePicker = options.openFilePicker;
    services.clipboardContent = options.clipboardContent;
    services.defaultAppFilesRootPath = defaultAppFilesRootPath();
    services.startsBackgroundTasks = options.startsBackgroundTasks;
    return services;
}

// Each call assembles a new set of services, so two models share a key store or a keychain only if
// the options supply it.
std::unique_ptr<AppModel> makeModel(const ServiceOptions& options) {
    return std::make_unique<AppModel>(makeServices(options));
}

} // namespace vistrel
