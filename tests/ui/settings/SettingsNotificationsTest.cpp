// The notification switch against the desktop's notification server, on a private session bus:
// a stand-in server present turns the setting on; none there leaves it off and says why.
#include "app/NotificationStandIn.h"
#include "app/TransferNotificationService.h"
#include "core/TaskHandle.h"
#include "platform/DesktopNotificationClient.h"
#include "support/WaitFor.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/design/Switch.h"
#include "ui/settings/GeneralSettingsPage.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/settings/SettingsView.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Checks the notification switch with the real service and D-Bus client in place of the fakes.
// useTheDesktop is handed to the settings screen as its setup step, so the model is built with the
// real client. turnOn then brings the switch to off, clicks it and waits for the resulting update,
// after which each test compares the stored setting, the switch and the message. The two tests
// differ only in whether a notification server was registered on the bus beforehand.
void useTheDesktop(testing::ModelServices& fakes) {
    fakes.services.notificationService = std::make_shared<TransferNotificationService>(
        std::make_shared<DesktopNotificationClient>(QDBusConnection::sessionBus()), true,
        [] { return false; });
}

// Flips the switch on and waits for the update it starts.
void turnOn(testing::SettingsScreen& screen) {
    // Starts from a known off state; if the setting were already on, the click would turn it off
    // instead.
    AppModelTestAccess(*screen.model).setTransferNotificationsEnabled(false);
    testing::SettingsScreen::settle();
    Switch* toggle = screen.view->generalPage()->notificationSwitch();
    // A failed assertion here leaves only this helper, and the calling test goes on to its own
    // checks.
    ASSERT_FALSE(toggle->isChecked());
    testing::SettingsScreen::click(toggle);
    // The setting changes only after the desktop has been asked, so the update must finish before
    // the switch is read.
    testing::waitFor(vistrel::waitFor(screen.view->notificationUpdate()));
    testing::SettingsScreen::settle();
}

TEST(SettingsNotificationsTest, WithANotificationServerTheSwitchTurnsOn) {
    // Created before the screen, so the service is already on the bus when the client looks for
    // it.
    testing::NotificationServer server;
    ASSERT_TRUE(server.registered());
    testing::SettingsScreen screen({testing::completeProfile(QStringLiteral("Site"))},
                                   QSize(1000, 820), useTheDesktop);
    turnOn(screen);
    GeneralSettingsPage* page = screen.view->generalPage();
    EXPECT_TRUE(screen.model->settings().transferNotificationsEnabled());
    EXPECT_TRUE(page->notificationSwitch()->isChecked());
    EXPECT_TRUE(page->notificationSwitch()->isEnabled());
    EXPECT_TRUE(page->notificationMessage()->isHidden());
    // Proves that the request really reached the server and the setting was not simply switched
    // on.
    EXPECT_GT(server.object().calls, 0);
}

TEST(SettingsNotificationsTest, WithoutOneTheSwitchStaysOffAndSaysNotificationsAreUnavailable) {
    testing::SettingsScreen screen({testing::completeProfile(QStringLiteral("Site"))},
                                   QSize(1000, 820), useTheDesktop);
    turnOn(screen);
    GeneralSettingsPage* page = screen.view->generalPage();
    // The refused update must leave the stored setting off too, not just the switch.
    EXPECT_FALSE(screen.model->settings().transferNotificationsEnabled());
    EXPECT_FALSE(page->notificationSwitch()->isChecked());
    EXPECT_TRUE(page->notificationMessage()->isVisible());
    EXPECT_EQ(page->notificationMessage()->text(),
              QStringLiteral("Les notifications ne sont pas disponibles. Vérifiez les réglages du "
                             "bureau ou réessayez plus tard."));
}

} // namespace
} // namespace vistrel
