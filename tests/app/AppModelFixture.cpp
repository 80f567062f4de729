#include "app/AppModelFixture.h"

#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "local/LocalScanner.h"
#include "platform/EphemeralProfileStorageKey.h"
#include "platform/InMemoryCredentialStore.h"

#include <QCoreApplication>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <stdexcept>

namespace vistrel::testing {

namespace {

class FakeClockTimer final : public ClockTimer {
public:
    FakeClockTimer(
        std::weak_ptr<std::multimap<double, std::pair<int, std::function<void()>>>> pending, int id)
        : m_pending(std::move(pending))
        , m_id(id) {}
    ~FakeClockTimer() override {
        if (auto pending = m_pending.lock())
            std::erase_if(*pending, [&](const auto& entry) { return entry.second.first == m_id; });
    }

private:
    std::weak_ptr<std::multimap<double, std::pair<int, std::function<void()>>>> m_pending;
    int m_id;
};

} // namespace

std::unique_ptr<ClockTimer> FakeClock::schedule(double seconds, std::function<void()> wake) {
    const int id = m_nextId++;
    m_pending->emplace(m_now.secondsSinceReferenceDate + seconds,
                       std::make_pair(id, std::move(wake)));
    return std::make_unique<FakeClockTimer>(m_pending, id);
}

void FakeClock::advance(double seconds) {
    const double end = m_now.secondsSinceReferenceDate + seconds;
    while (!m_pending->empty() && m_pending->begin()->first <= end) {
        auto first = m_pending->begin();
        m_now = Date{first->first};
        auto wake = std::move(first->second.second);
        m_pending->erase(first);
        wake();
    }
    m_now = Date{end};
}

QCoro::Task<NotificationAuthorization> FakeNotificationService::requestAuthorizationIfNeeded() {
    ++requests;
    const NotificationAuthorization given = answer;
    if (delayMs > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(delayMs));
    co_return given;
}

ModelServices::ModelServices()
    : clock(std::make_shared<FakeClock>(Date{790000000})) {
    services.workers = std::make_shared<WorkerPool>(2);
    auto keyStore = std::make_shared<EphemeralProfileStorageKey>();
    services.keyStore = keyStore;
    // The model's folders are real ones in these tests, bookmarked as the application does.
    services.folderBookmarks = systemFolderBookmarks();
    services.sourceScanner = std::make_shared<LocalScanner>();
    services.configStore = std::make_shared<ConfigStore>(services.workers, keyStore,
                                                         services.folderBookmarks,
                                                         AppFolderDefaults{}, folder.path());
    services.preferences = settings;
    services.keychain = std::make_shared<InMemoryCredentialStore>();
    services.clock = clock;
    services.transportFactory =
        std::make_shared<DestinationTransportFactory>(nullptr, nullptr, nullptr);
    services.notificationService = notifications;
    services.manifestStore = std::make_shared<ManifestStore>(folder.path());
    services.historyStore =
        std::make_shared<HistoryStore>(folder.path() + QStringLiteral("/history"));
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
        if (services.workers)
            services.workers->waitForDone();
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<AppModel> ModelServices::makeModel(bool startsBackgroundTasks) {
    AppServices copy = services;
    copy.startsBackgroundTasks = startsBackgroundTasks;
    return std::make_unique<AppModel>(std::move(copy));
}

SyncProfile completeProfile(const QString& name) {
    SyncProfile profile(QUuid::createUuid(), name);
    profile.host = QStringLiteral("example.org");
    profile.username = QStringLiteral("ada");
    profile.sourcePath = QStringLiteral("/home/ada/site");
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
    model.setProfiles({profile});
    model.setSelectedProfileID(profile.id);
    model.setProfile(profile);
    model.setConnectionState(ConnectionState::Kind::trusted);
}

} // namespace vistrel::testing
