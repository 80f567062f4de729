// A real deployment into a local folder, on a private X server (scripts/with-xvfb) and a
// private session bus whose notification server is the stand-in: the notification of the
// finished transfer crosses the bus as the desktop gets it, with the sound it asks for. The
// application is in the background, as it is when a notification is of use: none of its
// windows is active.
#include "app/LocalAnalysis.h"
#include "app/NotificationStandIn.h"
#include "app/TransferNotificationService.h"
#include "platform/DesktopNotificationClient.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DeploymentNotificationTest, AFinishedDeploymentIsAnnouncedWithTheThemesSound) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    testing::NotificationServer server;
    ASSERT_TRUE(server.registered());
    testing::LocalAnalysis analysis({}, [](testing::ModelServices& fakes) {
        // As the program builds it: the desktop's server, in the background only.
        fakes.services.notificationService = std::make_shared<TransferNotificationService>(
            std::make_shared<DesktopNotificationClient>(), true,
            [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; });
    });
    ASSERT_TRUE(analysis.model->settings().transferNotificationsEnabled());
    testing::writeBytes(analysis.source() + QStringLiteral("/index.html"), "<p>1</p>");
    testing::writeBytes(analysis.source() + QStringLiteral("/style.css"), "p{}");
    ASSERT_NE(QGuiApplication::applicationState(), Qt::ApplicationActive);

    analysis.analyse(true);
    ASSERT_EQ(analysis.model->phase().kind(), AppPhase::Kind::completed);
    const auto& notified = server.object().notified;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notified.empty(); }, 10'000));
    ASSERT_EQ(notified.size(), 1u) << "the analysis went on into its transfer";
    EXPECT_EQ(notified[0].summary, QStringLiteral("Transfert réussi"));
    EXPECT_EQ(notified[0].body, QStringLiteral("2/2 fichiers transférés. Vous pouvez consulter "
                                               "l’historique dans Vistrel."));
    EXPECT_EQ(notified[0].soundName, QStringLiteral("complete"));
    EXPECT_EQ(notified[0].desktopEntry, QStringLiteral("be.dunmere.Vistrel"));
}

} // namespace
} // namespace vistrel
