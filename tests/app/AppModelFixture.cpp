/*
 * Gives tests an AppModel that runs on real workers, stores and local file access, while the
 * clock, credentials, notifications and published version are fakes. The constructor wires one set
 * of services around a temporary folder, and makeModel hands each model a copy of that set, so
 * models made from one ModelServices share its stores. Some services call back into the fixture,
 * which therefore has to outlive its models; its destructor runs pending work on before the
 * members go. The free functions build profiles or put one in place without loading it.
 */
#include "app/AppModelFixture.h"

#include "app/AppModelTestAccess.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "local/LocalScanner.h"
#include "local/files/LocalIO.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"
#include "support/PictureLanguage.h"
#include "support/WaitFor.h"

#include <QCoreApplication>

#include <stdexcept>

namespace vistrel::testing {

QCoro::Task<NotificationAuthorization> FakeNotificationClient::authorizationStatus() {
    ++requests;
    // Taken before the wait: a test that changes `answer` while a read is sleeping still gets the
    // earlier value from that read.
    const NotificationAuthorization given = answer;
    if (answerDelay > 0) {
        auto waiting = m_clock->sleep(answerDelay, {});
        co_await std::move(waiting);
    }
    co_return given;
}

QCoro::Task<bool> FakeNotificationClient::requestAuthorization() {
    co_return grants;
}

QCoro::Task<void> FakeNotificationClient::deliver(TransferNotificationContent content) {
    // Thrown before the content is kept, so `delivered` holds successful deliveries only.
    if (deliveryFails)
        throw std::runtime_error("no notification server");
    delivered.push_back(std::move(content));
    co_return;
}

// `notifications` is built from `clock` by its default initializer, which works because `clock` is
// declared before it and so is already set.
ModelServices::ModelServices()
    : clock(std::make_shared<FakeClock>(Date{790000000})) {
    services.workers = std::make_shared<WorkerPool>(2);
    auto keyStore = std::make_shared<EphemeralProfileStorageKey>();
    services.keyStore = keyStore;
    // The model's folders are real ones in these tests, bookmarked as the application does.
    services.folderBookmarks = systemFolderBookmarks();
    services.localIO = std::make_shared<LocalIO>();
    // Built from the bookmarks and the local runner, so both have to be set before it.
    services.checkLocalFolders =
        makeLocalFolderCheck(settings, services.folderBookmarks, services.localIO);
    services.volumes = systemVolumeProperties();
    services.archiveStore = std::make_shared<ConfigurationArchiveStore>(services.workers);
    services.backupService = std::make_shared<ConfigurationBackupService>(services.workers);
    services.sourceScanner = std::make_shared<LocalScanner>();
    services.configStore = std::make_shared<ConfigStore>(
        services.workers, keyStore, services.folderBookmarks, AppFolderDefaults{}, folder.path());
    services.preferences = settings;
    services.keychain = std::make_shared<InMemoryCredentialStore>();
    services.clock = clock;
    services.transportFactory =
        std::make_shared<DestinationTransportFactory>(nullptr, nullptr, nullptr);
    // Reads `foreground` at each call, so a test can switch it after the model is made.
    services.notificationService = std::make_shared<TransferNotificationService>(
        notifications, true, [this] { return foreground; });
    services.manifestStore = std::make_shared<ManifestStore>(folder.path(), clock);
    services.historyStore =
        std::make_shared<HistoryStore>(folder.path() + QStringLiteral("/history"));
    // A site of the reserved test domain, as a build that names one; a test of the build that
    // names none puts back the default.
    services.makerSite = MakerSite::make(QStringLiteral("https://maker.test"));
    // The count comes first, so a failed fetch is counted too; `published` is read at each fetch
    // and may change between two.
    services.fetchPublishedVersion = [this]() -> QCoro::Task<std::optional<QString>> {
        ++fetches;
        if (fetchFails)
            throw std::runtime_error("offline");
        co_return published;
    };
    services.runningVersion = QStringLiteral("2.9");
    services.defaultAppFilesRootPath = QStringLiteral("/home/ada/Documents/Vistrel");
}

ModelServices::~ModelServices() {
    // Each round ends the jobs under way and resumes what awaited them, which may start the
    // next step of an operation of several (a library save reads, awaits the key, writes).
    for (int round = 0; round < 50; ++round) {
        // Waiting comes before processEvents so that the results of finished jobs are there to be
        // delivered in the same round. It is done in the destructor's body because the clock, the
        // folder and the services still exist there for the tasks that resume.
        if (services.workers)
            services.workers->waitForDone();
        // The model's looks at local folders run on the local runner's own threads.
        if (services.localIO)
            services.localIO->waitForDone();
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<AppModel> ModelServices::makeModel(bool startsBackgroundTasks) {
    // A copy, so the flag set for one model does not carry over to the next.
    AppServices copy = services;
    copy.startsBackgroundTasks = startsBackgroundTasks;
    auto model = std::make_unique<AppModel>(std::move(copy));
    // The address stays valid when the unique_ptr is handed to the caller, but the callbacks must
    // not run once the model is gone.
    AppModel* followed = model.get();
    followPictureLanguage({followed, [followed] { return followed->appLanguage(); },
                           [followed](AppLanguage language) {
                               AppModelTestAccess(*followed).setAppLanguage(language);
                           }});
    return model;
}

std::unique_ptr<AppModel> ModelServices::makeLoadedModel(std::vector<SyncProfile> profiles) {
    // Needs at least one profile, and copies the id before the list is moved away.
    const QUuid selected = profiles.front().id;
    testing::waitFor(services.configStore->saveConfiguration(
        ProfileConfiguration::make(std::move(profiles), selected, std::nullopt, false)));
    auto model = makeModel();
    testing::waitFor(model->loadConfiguration(false));
    return model;
}

SyncProfile completeProfile(const QString& name) {
    SyncProfile profile(QUuid::createUuid(), name);
    profile.host = QStringLiteral("example.org");
    profile.username = QStringLiteral("ada");
    profile.sourcePath = QStringLiteral("/home/ada/site");
    // Plain bytes, not a bookmark made from a real folder as in localTargetProfile.
    profile.sourceBookmark = QByteArray("bookmark");
    return profile;
}

SyncProfile localTargetProfile(const QString& source, const QString& target) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Site local"));
    profile.connectionProtocol = RemoteProtocol::local;
    profile.sourcePath = source;
    profile.sourceBookmark = testing::folderBookmark(source);
    profile.targetPath = target;
    profile.targetBookmark = testing::folderBookmark(target);
    return profile;
}

void openTrustedProfile(AppModel& model, const SyncProfile& profile) {
    // The list, the selection and the edited copy get the same profile; setting only one would
    // leave them at odds.
    AppModelTestAccess(model).setProfiles({profile});
    AppModelTestAccess(model).setSelectedProfileID(profile.id);
    AppModelTestAccess(model).setProfile(profile);
    AppModelTestAccess(model).setConnectionState(ConnectionState::Kind::trusted);
}

} // namespace vistrel::testing
