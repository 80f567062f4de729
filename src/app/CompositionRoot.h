#pragma once

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "core/WorkerPool.h"
#include "model/DestinationTransportFactory.h"
#include "model/MakerSite.h"
#include "platform/FolderBookmarks.h"
#include "platform/VolumeProperties.h"

#include <functional>
#include <memory>
#include <optional>

namespace vistrel {

// What a caller of the composition root may choose instead of the desktop's own services.
// Tools and benchmarks run without the user's keyring; the application takes the defaults.
struct ServiceOptions {
    // None: the desktop keyring (Secret Service).
    std::shared_ptr<CredentialStore> keychain;
    // None: the profile library's key in the desktop keyring.
    std::shared_ptr<ProfileStorageKeyStore> keyStore;
    // None: the build's site (`builtMakerSite`).
    std::optional<MakerSite> makerSite;
    // A further CA file that FTPS servers' certificates may be signed by, beside the system's
    // store: for test servers and benchmarks; the application sets none.
    std::optional<QString> ftpExtraCAFile;
    bool startsBackgroundTasks = true;
    // Configuration sync through the stored account; off for tests and tools, so nothing of
    // theirs reaches the user's cloud.
    bool cloudSyncAllowed = false;
    // A further CA file that the WebDAV server's certificate may be signed by: for the test
    // server; the application sets none.
    std::optional<QString> cloudSyncExtraCAFile;
    // Desktop notifications; off for tests and tools, so nothing of theirs reaches the desktop.
    bool notificationsAllowed = false;
    // Whether the application is the active one: notifications are posted only while it is not.
    std::function<bool()> isForeground;
    // The desktop's file dialogs and the clipboard, given by the shell (`AppServices`'
    // members of the same names); none: no dialog opens and the clipboard holds nothing.
    // Stands in for each destination transport the factory makes, given the real one: for
    // tests that hold an operation at a point of their own; none: the real transports.
    using TransportWrap =
        std::function<std::unique_ptr<DestinationTransport>(std::unique_ptr<DestinationTransport>)>;
    TransportWrap wrapTransport;
    std::shared_ptr<FolderChooser> folderChooser;
    std::shared_ptr<SaveFilePicker> saveFilePicker;
    std::shared_ptr<OpenFilePicker> openFilePicker;
    std::function<const QMimeData*()> clipboardContent;
};

// The maker's site this program was built for (the CMake settings VISTREL_MAKER_SITE and
// VISTREL_MAKER_SITE_CA_FILE). Throws MakerSiteError when the build was given a value that
// cannot be used, so the program stops at start-up rather than reach a wrong address.
MakerSite builtMakerSite();

// The platform's own facilities. Only this file knows their implementations: the services
// built here receive them through their interfaces, and so do tests that work on real
// folders.
std::shared_ptr<const FolderBookmarks> systemFolderBookmarks();
std::shared_ptr<const VolumeProperties> systemVolumeProperties();

// The local-folder destination, reaching the platform's bookmarks and volume identities
// through functions, since the local layer sits below the platform layer.
// Its local I/O runner is `io`, or one of its own when none is given.
DestinationTransportFactory::Maker
localTransportMaker(std::shared_ptr<SettingsStore> preferences, std::shared_ptr<Clock> clock,
                    std::shared_ptr<const FolderBookmarks> bookmarks = systemFolderBookmarks(),
                    std::shared_ptr<LocalIO> io = nullptr);
// The check of a local target's chosen folders (`AppServices::checkLocalFolders`): the
// target resolved and opened on `io` under the 60-second stall watch, as a deployment opens it,
// with the application folder the settings name at the time of the check.
LocalFolderCheck makeLocalFolderCheck(std::shared_ptr<SettingsStore> preferences,
                                      std::shared_ptr<const FolderBookmarks> bookmarks,
                                      std::shared_ptr<LocalIO> io);
// The FTP and FTPS destinations, trusting `extraCAFile` beside the system's store when given.
DestinationTransportFactory::Maker ftpTransportMaker(std::shared_ptr<Clock> clock,
                                                     std::optional<QString> extraCAFile = {});
// The destinations this version has: FTP and FTPS servers, SFTP servers and the local folder.
// The SFTP streams run on `workers` (a pool of the factory's own when none is given), the
// local folder's work on `localIO` (likewise).
std::shared_ptr<DestinationTransportFactory> makeTransportFactory(
    std::shared_ptr<SettingsStore> preferences, std::shared_ptr<Clock> clock,
    std::shared_ptr<const FolderBookmarks> bookmarks = systemFolderBookmarks(),
    std::optional<QString> ftpExtraCAFile = {}, std::shared_ptr<WorkerPool> workers = nullptr,
    std::shared_ptr<LocalIO> localIO = nullptr, ServiceOptions::TransportWrap wrap = nullptr);

// The one place that builds the long-lived stores and services, once: the settings file of
// the user's configuration folder, the library in the application folder, the history and
// manifests in the application's data folder. Throws MakerSiteError (see `builtMakerSite`)
// before building anything.
AppServices makeServices(const ServiceOptions& options);

std::unique_ptr<AppModel> makeModel(const ServiceOptions& options = {});

} // namespace vistrel
