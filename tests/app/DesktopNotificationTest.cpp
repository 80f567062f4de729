// Desktop notifications through a stand-in notification server that owns
// org.freedesktop.Notifications on the private session bus of this run, from a connection of
// its own, so every call crosses the bus.
#include "app/AppModelFixture.h"
#include "app/NotificationStandIn.h"
#include "app/TransferNotificationService.h"
#include "platform/DesktopNotificationClient.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::NotificationServer;
using testing::NotificationServerObject;
using testing::serverInterface;
using testing::serverName;
using testing::serverPath;

// Returns once the application's connection has read every signal the server sent before:
// the bus keeps the server's messages in order, so they are queued before the answer to this
// call, and handled by the events turned here.
void settle() {
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        serverName, serverPath, serverInterface, QStringLiteral("GetServerInformation"));
    QDBusConnection::sessionBus().call(ping, QDBus::BlockWithGui, 10000);
    QCoreApplication::processEvents();
}

struct Desktop {
    bool active = false;
    std::shared_ptr<DesktopNotificationClient> client;
    TransferNotificationService service;

    explicit Desktop(std::chrono::milliseconds timeout = DesktopNotificationClient::defaultTimeout)
        : client(
              std::make_shared<DesktopNotificationClient>(QDBusConnection::sessionBus(), timeout))
        , service(client, true, [this] { return active; }) {}

    bool post(const std::optional<TransferNotificationContent>& content) {
        return testing::waitFor(service.post(content));
    }
};

const auto finished =
    TransferNotificationContent::transferFinished(AppLanguage::french, 3, 0, 3, false);

TEST(DesktopNotificationTest, EachPostWhileInactiveIsOneNotificationOfItsOwn) {
    NotificationServer server;
    ASSERT_TRUE(server.registered());
    Desktop desktop;
    EXPECT_EQ(testing::waitFor(desktop.service.requestAuthorizationIfNeeded()),
              NotificationAuthorization::authorized);
    ASSERT_TRUE(desktop.post(finished));
    ASSERT_TRUE(desktop.post(TransferNotificationContent::failure(
        AppLanguage::english, TransferNotificationContent::FailedOperation::analysis)));

    const auto& notified = server.object().notified;
    ASSERT_EQ(notified.size(), 2u);
    EXPECT_EQ(notified[0].appName, QStringLiteral("Vistrel"));
    // The installed entry's icon and name, for the desktop to show and group them by.
    EXPECT_EQ(notified[0].icon, QStringLiteral("be.dunmere.Vistrel"));
    EXPECT_EQ(notified[0].desktopEntry, QStringLiteral("be.dunmere.Vistrel"));
    // The theme's sound of a finished operation, for a failure as well.
    EXPECT_EQ(notified[0].soundName, QStringLiteral("complete"));
    EXPECT_EQ(notified[1].soundName, QStringLiteral("complete"));
    EXPECT_EQ(notified[0].replacesId, 0u);
    EXPECT_EQ(notified[0].summary, QStringLiteral("Transfert réussi"));
    EXPECT_EQ(notified[0].body, QStringLiteral("3/3 fichiers transférés. Vous pouvez consulter "
                                               "l’historique dans Vistrel."));
    EXPECT_EQ(notified[0].actions.value(0), QStringLiteral("default"));
    EXPECT_EQ(notified[0].expiry, -1);
    EXPECT_EQ(notified[1].summary, QStringLiteral("Analysis failed"));
    EXPECT_EQ(notified[1].replacesId, 0u);

    const auto first = desktop.client->identifier(101);
    const auto second = desktop.client->identifier(102);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->startsWith(QStringLiteral("vistrel-transfer-")));
    EXPECT_EQ(first->mid(17), first->mid(17).toUpper());
    EXPECT_EQ(first->size(), 17 + 36);
    EXPECT_NE(*first, *second);
}

TEST(DesktopNotificationTest, NothingReachesTheServerWhileTheApplicationIsActive) {
    NotificationServer server;
    Desktop desktop;
    desktop.active = true;
    EXPECT_FALSE(desktop.post(finished));
    EXPECT_FALSE(desktop.post(std::nullopt));
    EXPECT_EQ(server.object().calls, 0);
}

TEST(DesktopNotificationTest, OpeningANotificationLeadsToItsSectionOnceAHandlerExists) {
    NotificationServer server;
    Desktop desktop;
    ASSERT_TRUE(desktop.post(finished)); // server id 101, history
    ASSERT_TRUE(desktop.post(TransferNotificationContent::analysisFinished(
        AppLanguage::french, 1, 1, 0))); // 102, deployment

    // Opened before the application installed its handler: kept, newest only.
    server.invoke(102, QStringLiteral("default"));
    server.invoke(101, QStringLiteral("default"));
    settle();
    std::vector<OperationNotificationDestination> opened;
    desktop.service.setDestinationHandler(
        [&](OperationNotificationDestination destination) { opened.push_back(destination); });
    EXPECT_EQ(opened, std::vector{OperationNotificationDestination::history});

    // Another action, an unknown id, a closed notification: nothing.
    opened.clear();
    server.invoke(102, QStringLiteral("snooze"));
    server.invoke(999, QStringLiteral("default"));
    server.close(101);
    server.invoke(101, QStringLiteral("default"));
    settle();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(desktop.client->identifier(101));

    server.invoke(102, QStringLiteral("default"));
    settle();
    EXPECT_EQ(opened, std::vector{OperationNotificationDestination::deployment});
}

TEST(DesktopNotificationTest, AServerThatRefusesOrNeverAnswersSwitchesNotificationsOff) {
    using Mode = NotificationServerObject::Mode;
    for (const Mode mode : {Mode::fails, Mode::silent}) {
        SCOPED_TRACE(mode == Mode::fails ? "error" : "no answer");
        NotificationServer server;
        server.object().mode = mode;
        Desktop desktop(std::chrono::milliseconds(300));
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_EQ(testing::waitFor(desktop.service.requestAuthorizationIfNeeded()),
                  NotificationAuthorization::unavailable);
        EXPECT_FALSE(desktop.post(finished));
        // Qt's own limit for a call is 25 seconds; ours ends both calls long before.
        EXPECT_LT(elapsed.elapsed(), 10000);
    }
}

// With nobody owning the name, the switch goes off and says why.
TEST(DesktopNotificationTest, WithoutAServerTheSwitchTurnsOffAndSaysWhy) {
    testing::ModelServices fakes;
    fakes.settings->setValue(settingsKeys::transferNotificationsEnabled, false);
    auto client = std::make_shared<DesktopNotificationClient>();
    fakes.services.notificationService =
        std::make_shared<TransferNotificationService>(client, true, [] { return false; });
    auto model = fakes.makeModel();
    testing::waitFor(model->settings().updateTransferNotifications(true));
    EXPECT_FALSE(model->settings().transferNotificationsEnabled());
    EXPECT_EQ(model->settings().transferNotificationMessage(),
              QStringLiteral("Les notifications ne sont pas disponibles. Vérifiez les réglages "
                             "du bureau ou réessayez plus tard."));
    EXPECT_FALSE(testing::waitFor(fakes.services.notificationService->post(finished)));
}

// Run with DBUS_SESSION_BUS_ADDRESS naming a socket that does not exist.
TEST(NoSessionBusTest, NotificationsAreUnavailableAndPostNothing) {
    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected());
    Desktop desktop;
    EXPECT_EQ(testing::waitFor(desktop.service.requestAuthorizationIfNeeded()),
              NotificationAuthorization::unavailable);
    EXPECT_FALSE(desktop.post(finished));
}

} // namespace
} // namespace vistrel
