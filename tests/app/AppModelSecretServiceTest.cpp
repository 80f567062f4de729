// The model with the desktop keyring of a private test session (scripts/with-secret-service):
// passwords, the library key and the library are kept as the application keeps them, and the
// keyring never holds up the main thread. Without that session the tests skip rather than
// touch the user's keyring.
#include "app/ConnectionFixture.h"
#include "platform/SecretServiceCredentialStore.h"
#include "platform/SecretServiceItems.h"
#include "platform/SecretServiceProfileStorageKeyStore.h"
#include "platform/SecretServiceTestSupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace std::chrono_literals;
using PasswordState = AppModel::PasswordCredentialState;

// A model whose stores are the real ones: the keyring's passwords and library key, the
// library in a private folder. Only the destination is a fake.
struct KeyringModel {
    testing::ModelServices fakes;
    std::shared_ptr<testing::FakeDestination> destination =
        std::make_shared<testing::FakeDestination>();
    SyncProfile profile = testing::sftpProfile(QStringLiteral("SHA256:fake-host-key"));
    std::unique_ptr<AppModel> model;

    KeyringModel() {
        AppServices& services = fakes.services;
        services.keychain = std::make_shared<SecretServiceCredentialStore>(services.workers);
        services.keyStore = std::make_shared<SecretServiceProfileStorageKeyStore>(
            services.workers, fakes.folder.filePath(QStringLiteral("key.lock")));
        services.configStore = std::make_shared<ConfigStore>(
            services.workers, services.keyStore, services.folderBookmarks, AppFolderDefaults{},
            fakes.folder.path());
        services.transportFactory = testing::fakeTransportFactory(destination);
        testing::waitFor(services.configStore->saveConfiguration(
            ProfileConfiguration::make({profile}, profile.id, std::nullopt, false)));
        model = fakes.makeModel(false);
        testing::waitFor(model->loadConfiguration(false));
    }

    // The typed password, saved into the keyring with the profile.
    void savePassword(const QString& password) {
        AppModelTestAccess(*model).setPasswordInput(password);
        AppModelTestAccess(*model).setPasswordDrafts({{profile.id, password}});
        model->saveChanges();
        testing::waitFor(model->waitForConfigurationSaves());
        AppModelTestAccess(*model).setPasswordInput(QString());
    }
};

// Runs the event loop until `done`, for ten seconds at most.
void runUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10'000);
    QEventLoop loop;
    QTimer wake;
    wake.start(10);
    while (!done() && !deadline.hasExpired())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(done());
}

std::atomic<int> keyringCalls{0};
std::atomic<int> mainThreadKeyringCalls{0};

void noteKeyringCall() {
    keyringCalls.fetch_add(1);
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        mainThreadKeyringCalls.fetch_add(1);
}

// Every call into libsecret goes through the check: the model's operations make many, none on
// the main thread; a call made on the main thread on purpose is seen.
TEST(ModelSecretServiceTest, NoKeyringCallOfTheModelRunsOnTheMainThread) {
    REQUIRE_TEST_KEYRING();
    keyringCalls = 0;
    mainThreadKeyringCalls = 0;
    secretservice::setCallObserver(noteKeyringCall);
    {
        KeyringModel keyring;
        AppModel& model = *keyring.model;
        const QString account = keyring.profile.credentialAccount();
        const QString service = QString::fromUtf16(connectionPasswordService);

        keyring.savePassword(QStringLiteral("secret"));
        EXPECT_EQ(testing::secretItemCount(service, account), 1);
        EXPECT_EQ(model.passwordCredentialState(), PasswordState::storedUnverified);

        model.testConnection(true);
        runUntil([&] { return !model.phase().isBusy(); });
        ASSERT_FALSE(keyring.destination->calls.empty());
        EXPECT_EQ(keyring.destination->calls.back().password, QStringLiteral("secret"));
        EXPECT_EQ(model.passwordCredentialState(), PasswordState::valid);

        AppModelTestAccess(model).setPasswordCredentialState(PasswordState::checking);
        testing::waitFor(model.refreshStoredPasswordState());
        EXPECT_EQ(model.passwordCredentialState(), PasswordState::storedUnverified);

        testing::waitFor(model.deleteSavedPassword());
        EXPECT_EQ(testing::secretItemCount(service, account), 0);
        EXPECT_EQ(model.passwordCredentialState(), PasswordState::missing);

        // The save of the successful test's change ends before the reset may start.
        testing::waitFor(model.waitForConfigurationSaves());
        EXPECT_TRUE(testing::waitFor(model.resetConfiguration(true, true)));
    }
    EXPECT_GE(keyringCalls.load(), 8);
    EXPECT_EQ(mainThreadKeyringCalls.load(), 0);

    secretservice::itemExists({QStringLiteral("vistrel-test"), QStringLiteral("main thread")});
    EXPECT_EQ(mainThreadKeyringCalls.load(), 1);
    secretservice::setCallObserver(nullptr);
}

// A 20 ms timer of the main thread, and how far behind it fell at worst.
class MainLoopLag {
public:
    MainLoopLag() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(interval);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_worst = std::max(m_worst, now - m_last - interval.count());
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    // Up to now: a loop that has not turned since the last tick is behind by that much too.
    std::chrono::milliseconds worst() const {
        return std::chrono::milliseconds(
            std::max(m_worst, m_clock.elapsed() - m_last - interval.count()));
    }

private:
    static constexpr std::chrono::milliseconds interval{20};
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

// Locks the keyring for good in its session: ctest runs it in a session of its own.
TEST(ModelSecretServiceLockedTest, TheMainLoopKeepsTurningWhileAnUnlockPromptTakesTwoSeconds) {
    REQUIRE_TEST_KEYRING();
    KeyringModel keyring;
    AppModel& model = *keyring.model;
    keyring.savePassword(QStringLiteral("secret"));
    testing::lockDefaultCollection();
    // Opening the library again without a prompt fails at once and asks for authorization.
    testing::waitFor(model.loadConfiguration(false));
    ASSERT_TRUE(model.profileStorageNeedsAuthorization());

    const testing::PromptRecorder prompter(2s);
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<bool()> ended;
    };
    const std::vector<Case> cases{
        {"a connection test the user asked for", [&] { model.testConnection(true); },
         [&] { return !model.phase().isBusy(); }},
        {"the library opened again at the user's request",
         [&] { model.retryProfileStorageAccess(); },
         [&] { return !model.isLoadingConfiguration(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int promptsBefore = prompter.promptRequests();
        const MainLoopLag lag;
        QElapsedTimer elapsed;
        elapsed.start();
        c.start();
        runUntil(c.ended);
        // The operation waited for the prompt's answer, and the loop turned meanwhile.
        EXPECT_GT(prompter.promptRequests(), promptsBefore);
        EXPECT_GE(elapsed.elapsed(), 1900);
        EXPECT_LE(lag.worst(), 100ms);
    }

    // The dismissed prompt reads as such, and nothing was read or replaced.
    EXPECT_EQ(model.passwordCredentialState(), PasswordState::inaccessible);
    EXPECT_EQ(model.connectionState().kind(), ConnectionState::Kind::failed);
    EXPECT_TRUE(keyring.destination->calls.empty());
    EXPECT_TRUE(model.profileStorageNeedsAuthorization());
}

} // namespace
} // namespace vistrel
