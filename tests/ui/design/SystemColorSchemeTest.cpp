#include "ui/design/SystemColorScheme.h"

#include "ui/design/ApplicationAppearance.h"
#include "ui/design/DesignColor.h"
#include "ui/design/SettingsPortalStandIn.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");

// The stand-in portal holding the desktop's colour scheme.
class Portal : public testing::SettingsPortalStandIn {
public:
    explicit Portal(uint initialScheme) { set(appearance, colorScheme, initialScheme); }
    void changeScheme(uint value) { change(appearance, colorScheme, value); }
};

class SystemColorSchemeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()); }
};

TEST_F(SystemColorSchemeTest, ReadsTheSchemeAtStartAndFollowsItsChanges) {
    Portal portal(0);
    ASSERT_TRUE(portal.registered());
    SystemColorScheme scheme;
    EXPECT_FALSE(scheme.isDark());

    ApplicationAppearance appearance(*qApp, scheme);
    QWidget window;
    appearance.apply(AppAppearance::system);
    EXPECT_FALSE(isDark(window.palette()));

    QSignalSpy changes(&scheme, &SystemColorScheme::darkChanged);
    portal.changeScheme(1);
    ASSERT_TRUE(changes.wait(10000));
    EXPECT_TRUE(scheme.isDark());
    EXPECT_TRUE(isDark(window.palette()));

    // Light chosen by the user wins over the desktop; back to system, the window is dark
    // again, now by inheritance; the desktop going light then turns it light.
    appearance.apply(AppAppearance::light);
    EXPECT_FALSE(isDark(window.palette()));
    appearance.apply(AppAppearance::dark);
    appearance.apply(AppAppearance::system);
    EXPECT_TRUE(isDark(window.palette()));

    // Another setting of the portal changes nothing; "prefer light" is light.
    portal.change(QStringLiteral("org.gnome.desktop.interface"), colorScheme, 0u);
    portal.changeScheme(2);
    ASSERT_TRUE(changes.wait(10000));
    EXPECT_EQ(changes.size(), 2);
    EXPECT_FALSE(scheme.isDark());
    EXPECT_FALSE(isDark(window.palette()));

    // While the user's choice is dark, the desktop's changes leave the window dark.
    appearance.apply(AppAppearance::dark);
    portal.changeScheme(1);
    ASSERT_TRUE(changes.wait(10000));
    portal.changeScheme(0);
    ASSERT_TRUE(changes.wait(10000));
    EXPECT_TRUE(isDark(window.palette()));
}

TEST_F(SystemColorSchemeTest, ADarkDesktopIsDarkFromTheStart) {
    Portal portal(1);
    ASSERT_TRUE(portal.registered());
    EXPECT_TRUE(SystemColorScheme().isDark());
}

TEST_F(SystemColorSchemeTest, WithoutAPortalTheSchemeIsLightAtOnce) {
    QElapsedTimer timer;
    timer.start();
    const SystemColorScheme scheme;
    EXPECT_FALSE(scheme.isDark());
    // The bus answers that nobody owns the name; no time-out is waited.
    EXPECT_LT(timer.elapsed(), SystemColorScheme::readTimeoutMilliseconds);
}

TEST(SystemColorSchemeValueTest, OnlyOneIsDarkHoweverItIsWrapped) {
    const auto wrapped = [](QVariant value) { return QVariant::fromValue(QDBusVariant(value)); };
    const std::pair<QVariant, bool> cases[] = {
        {QVariant(1u), true},
        {QVariant(1), true},
        {wrapped(QVariant(1u)), true},
        {wrapped(wrapped(QVariant(1u))), true},
        {wrapped(QVariant(0u)), false},
        {wrapped(QVariant(2u)), false},
        {wrapped(QVariant(QStringLiteral("1"))), false},
        {QVariant(), false},
        {wrapped(wrapped(wrapped(wrapped(wrapped(QVariant(1u)))))), false},
    };
    for (const auto& [value, dark] : cases)
        EXPECT_EQ(SystemColorScheme::isDarkValue(value), dark) << value.typeName();
}

} // namespace
} // namespace vistrel
