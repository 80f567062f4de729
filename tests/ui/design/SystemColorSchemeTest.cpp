#include "ui/design/SystemColorScheme.h"

#include "ui/design/ApplicationAppearance.h"
#include "ui/design/DesignColor.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The settings portal as xdg-desktop-portal answers it: Read returns the value inside one
// variant more than SettingChanged sends. It lives on a thread and a connection of its own,
// so the reader's blocking call from the main thread reaches it over the bus.
class PortalStandIn final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::atomic<uint> scheme{0};

public Q_SLOTS:
    QDBusVariant Read(const QString& settingNamespace, const QString& key) {
        if (settingNamespace != QLatin1String("org.freedesktop.appearance") ||
            key != QLatin1String("color-scheme")) {
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(0u))));
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(scheme.load()))));
    }
};

class Portal {
public:
    explicit Portal(uint initialScheme)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("portal-stand-in"))) {
        m_object.scheme = initialScheme;
        m_object.moveToThread(&m_thread);
        m_thread.start();
        m_bus.registerObject(portalPath, &m_object, QDBusConnection::ExportAllSlots);
        m_registered = m_bus.registerService(portalService);
    }
    ~Portal() {
        m_bus.unregisterService(portalService);
        m_bus.unregisterObject(portalPath);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-stand-in"));
    }
    bool registered() const { return m_registered; }

    void change(const QString& settingNamespace, const QString& key, uint value) {
        if (settingNamespace == QLatin1String("org.freedesktop.appearance"))
            m_object.scheme = value;
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface,
                                                         QStringLiteral("SettingChanged"));
        signal << settingNamespace << key << QVariant::fromValue(QDBusVariant(QVariant(value)));
        m_bus.send(signal);
    }
    void changeScheme(uint value) {
        change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), value);
    }

private:
    QDBusConnection m_bus;
    QThread m_thread;
    PortalStandIn m_object;
    bool m_registered = false;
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
    portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 0);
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

#include "SystemColorSchemeTest.moc"
