// The model while the keyring takes its time to answer (an unlock prompt the user has not
// answered yet): answers that no longer apply change nothing, a model that went away is not
// touched, and requests take effect in the order they were made.
#include "app/ConnectionFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::Connection;
using testing::sftpProfile;
using PasswordState = AppModel::PasswordCredentialState;

// Runs the event loop until `done`, failing after five seconds.
void waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(done());
}

SyncProfile otherProfile() {
    SyncProfile other = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
    other.name = QStringLiteral("Autre");
    other.host = QStringLiteral("other.org");
    return other;
}

TEST(AppModelKeyringTest, ALateAnswerChangesTheStateOnlyWhileItStillApplies) {
    struct Case {
        const char* name;
        // Runs while the keyring holds the refresh's answer.
        std::function<void(Connection&, const SyncProfile& other)> meanwhile;
        PasswordState state;
        bool metadata;
    };
    const std::vector<Case> cases{
        {"nothing happened", [](Connection&, const SyncProfile&) {},
         PasswordState::storedUnverified, true},
        {"another profile selected",
         [](Connection& connection, const SyncProfile& other) {
             connection.model->selectProfile(other.id);
         },
         PasswordState::missing, false},
        {"a test succeeded",
         [](Connection& connection, const SyncProfile&) {
             AppModelTestAccess(*connection.model).setPasswordCredentialState(PasswordState::valid);
         },
         PasswordState::valid, false},
        {"the password removed",
         [](Connection& connection, const SyncProfile&) {
             auto removal = connection.model->deleteSavedPassword();
         },
         PasswordState::missing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
        const SyncProfile other = otherProfile();
        Connection connection(profile, {other});
        connection.storePassword(QStringLiteral("secret"));
        AppModelTestAccess(*connection.model).setHasStoredPasswordMetadata(false);
        AppModelTestAccess(*connection.model).setPasswordCredentialState(PasswordState::checking);
        connection.keychain->hold = true;

        auto refreshing = connection.model->refreshStoredPasswordState();
        EXPECT_EQ(connection.keychain->heldCount(), 1u);
        c.meanwhile(connection, other);
        connection.keychain->letAllGo();
        testing::waitFor(std::move(refreshing));
        testing::waitFor(connection.model->waitForConfigurationSaves());

        EXPECT_EQ(connection.model->passwordCredentialState(), c.state);
        EXPECT_EQ(connection.model->hasStoredPasswordMetadata(), c.metadata);
    }
}

TEST(AppModelKeyringTest, APasswordReadForAProfileNoLongerEditedIsNotRememberedForTheNewOne) {
    const SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
    const SyncProfile other = otherProfile();
    Connection connection(profile, {other});
    connection.storePassword(QStringLiteral("secret"));
    connection.keychain->hold = true;

    auto reading = connection.model->storedPassword(false);
    connection.model->selectProfile(other.id);
    connection.keychain->letAllGo();

    EXPECT_EQ(testing::waitFor(std::move(reading)), QStringLiteral("secret"));
    testing::waitFor(connection.model->waitForConfigurationSaves());
    EXPECT_EQ(connection.profile().id, other.id);
    EXPECT_FALSE(connection.model->lastStoredPassword());
    EXPECT_FALSE(connection.model->hasStoredPasswordMetadata());
    EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::missing);
}

// Each operation is asked for, the model released, then the keyring answers: nothing of the
// model is touched (the sanitizers of the test preset would see it), and a caller waiting
// for the password is told the operation was cancelled.
TEST(AppModelKeyringTest, TheModelMayGoWhileTheKeyringWaits) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<void>(AppModel&)> start;
        bool cancelled;
    };
    const std::vector<Case> cases{
        {"connection test",
         [](AppModel& model) -> QCoro::Task<void> {
             model.testConnection(true);
             co_return;
         },
         false},
        {"password read",
         [](AppModel& model) -> QCoro::Task<void> {
             auto reading = model.storedPassword(true);
             co_await reading;
         },
         true},
        {"state refresh", [](AppModel& model) { return model.refreshStoredPasswordState(); },
         false},
        {"removal", [](AppModel& model) { return model.deleteSavedPassword(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Connection connection(sftpProfile(QStringLiteral("SHA256:fake-host-key")));
        connection.storePassword(QStringLiteral("secret"));
        connection.keychain->hold = true;

        auto running = c.start(*connection.model);
        ASSERT_EQ(connection.keychain->heldCount(), 1u);
        connection.model.reset();
        connection.keychain->letAllGo();

        if (c.cancelled)
            EXPECT_THROW(testing::waitFor(std::move(running)), CancellationError);
        else
            EXPECT_NO_THROW(testing::waitFor(std::move(running)));
        EXPECT_TRUE(connection.destination->calls.empty());
    }
}

TEST(AppModelKeyringTest, AStopWhileTheKeyringWaitsEndsTheTestBeforeItConnects) {
    Connection connection(sftpProfile(QStringLiteral("SHA256:fake-host-key")));
    connection.storePassword(QStringLiteral("secret"));
    connection.keychain->hold = true;

    connection.model->testConnection(true);
    ASSERT_EQ(connection.keychain->heldCount(), 1u);
    EXPECT_EQ(connection.model->phase(), AppPhase(AppPhase::Kind::testingConnection));
    connection.model->stopOperation();
    connection.keychain->letAllGo();
    connection.settle();

    EXPECT_TRUE(connection.destination->calls.empty());
    EXPECT_EQ(connection.model->phase(), AppPhase(AppPhase::Kind::cancelled));
}

// The typed password is saved by the save of the change; the user removes the saved password
// before or after that save reached the keyring. Either way the removal, asked for last, wins.
TEST(AppModelKeyringTest, ARemovalAskedAfterADraftWasSavedOrWhileItWaitsWins) {
    for (const bool saveAskedFirst : {false, true}) {
        SCOPED_TRACE(saveAskedFirst ? "save asked first" : "removal asked first");
        const SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
        Connection connection(profile);
        const QString account = profile.credentialAccount();
        connection.keychain->hold = true;
        AppModelTestAccess(*connection.model).setPasswordInput(QStringLiteral("typed"));
        AppModelTestAccess(*connection.model)
            .setPasswordDrafts({{profile.id, QStringLiteral("typed")}});

        connection.model->saveChanges();
        if (saveAskedFirst)
            waitUntil([&] { return connection.keychain->heldCount() == 1; });
        auto removal = connection.model->deleteSavedPassword();
        auto saves = connection.model->waitForConfigurationSaves();
        if (!saveAskedFirst) {
            // The save sees the removal asked for and keeps the draft back, without asking
            // the keyring anything.
            waitUntil([&] { return saves.isReady(); });
            EXPECT_EQ(connection.keychain->heldCount(), 1u);
        }
        connection.keychain->letAllGo();
        testing::waitFor(std::move(saves));
        testing::waitFor(std::move(removal));

        EXPECT_FALSE(connection.keychain->holds(account));
        EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::missing);
        EXPECT_FALSE(connection.model->hasStoredPasswordMetadata());
        EXPECT_TRUE(connection.model->passwordInput().isEmpty());
        EXPECT_FALSE(connection.model->passwordDrafts().contains(profile.id));
    }
}

} // namespace
} // namespace vistrel
