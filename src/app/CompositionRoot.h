#pragma once

#include "app/AppModel.h"
#include "app/AppServices.h"
#include "model/DestinationTransportFactory.h"

#include <memory>

namespace vistrel {

// What a caller of the composition root may choose instead of the desktop's own services.
// Tools and benchmarks run without the user's keyring; the application takes the defaults.
struct ServiceOptions {
    // None: the desktop keyring (Secret Service).
    std::shared_ptr<CredentialStore> keychain;
    // None: the profile library's key in the desktop keyring.
    std::shared_ptr<ProfileStorageKeyStore> keyStore;
    bool startsBackgroundTasks = true;
};

// The local-folder destination, reaching the platform's bookmarks and volume identities
// through functions, since the local layer sits below the platform layer.
DestinationTransportFactory::Maker localTransportMaker(std::shared_ptr<SettingsStore> preferences,
                                                       std::shared_ptr<Clock> clock);

// The one place that builds the long-lived stores and services, once: the settings file of
// the user's configuration folder, the library in the application folder, the history and
// manifests in the application's data folder.
AppServices makeServices(const ServiceOptions& options);

std::unique_ptr<AppModel> makeModel(const ServiceOptions& options = {});

} // namespace vistrel
