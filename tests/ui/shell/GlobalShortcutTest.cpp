// The global shortcut on a real X server (scripts/with-xvfb), pressed with xdotool as a user
// would, and refused when another client holds the combination.
#include "ui/shell/GlobalShortcut.h"

#include "ui/archives/ArchiveParts.h"
#include "ui/settings/SettingsPages.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/ShortcutSettingsView.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace vistrel {
namespace {

// Tells when this process has handled every event the X server sent it until a moment: the
// script that drives the keys ends by changing a property of a window of ours, and the server
// sends a client its events in the order they happened, so once that change has been seen here
// every key before it has been too.
class ShortcutEventMark : public QAbstractNativeEventFilter {
public:
    ShortcutEventMark() {
        m_window.create();
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11->connection();
        const QByteArray name = propertyName();
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()),
            nullptr);
        m_atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ShortcutEventMark() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    ShortcutEventMark(const ShortcutEventMark&) = delete;
    ShortcutEventMark& operator=(const ShortcutEventMark&) = delete;

    static QByteArray propertyName() { return QByteArrayLiteral("_VISTREL_TEST_MARK"); }
    // The shell command that makes the next mark.
    QString nextMark() const {
        return QStringLiteral("xprop -id %1 -f %2 32c -set %2 %3")
            .arg(m_window.winId())
            .arg(QString::fromLatin1(propertyName()))
            .arg(m_seen + 1);
    }
    int seen() const { return m_seen; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
        if (changed->window == m_window.winId() && changed->atom == m_atom)
            ++m_seen;
        return false;
    }

private:
    QWindow m_window;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
    int m_seen = 0;
};

// Runs an xdotool script to its end, then waits until this process has handled the events it
// caused.
void drive(ShortcutEventMark& mark, const QString& script) {
    const int marks = mark.seen() + 1;
    QProcess xdotool;
    xdotool.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), script + QStringLiteral("; ") + mark.nextMark()});
    ASSERT_TRUE(xdotool.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10'000));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mark.seen() >= marks; }, 10'000))
        << "the mark after the keys never arrived";
}

TEST(GlobalShortcutTest, AHeldShortcutTriggersOncePerPress) {
    GlobalShortcut shortcut;
    ShortcutEventMark mark;
    int triggers = 0;
    ASSERT_EQ(shortcut.registerShortcut(ShortcutConfiguration{}, [&] { ++triggers; }),
              std::nullopt);
    drive(mark,
          QStringLiteral("xdotool keydown ctrl+super+u; sleep 1; xdotool keyup ctrl+super+u"));
    EXPECT_EQ(triggers, 1);
    // NumLock on does not hide the combination.
    drive(mark,
          QStringLiteral("xdotool key Num_Lock; xdotool key ctrl+super+u; xdotool key Num_Lock"));
    EXPECT_EQ(triggers, 2);
    // Another combination, or the letter alone, is not the shortcut.
    drive(mark, QStringLiteral("xdotool key ctrl+u; xdotool key u"));
    EXPECT_EQ(triggers, 2);
    shortcut.unregister();
    drive(mark, QStringLiteral("xdotool key ctrl+super+u"));
    EXPECT_EQ(triggers, 2);
}

TEST(GlobalShortcutTest, ACombinationAnotherClientHoldsIsRefused) {
    int screen = 0;
    xcb_connection_t* other = xcb_connect(nullptr, &screen);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    // The key code of "u" on Xvfb's keyboard is looked up as the shortcut does, through the
    // shortcut itself: register, note it is free, then let the other client take it.
    GlobalShortcut shortcut;
    ASSERT_EQ(shortcut.registerShortcut(ShortcutConfiguration{}, [] {}), std::nullopt);
    shortcut.unregister();
    const xcb_setup_t* setup = xcb_get_setup(other);
    const auto cookie = xcb_get_keyboard_mapping(other, setup->min_keycode,
                                                 setup->max_keycode - setup->min_keycode + 1);
    auto* reply = xcb_get_keyboard_mapping_reply(other, cookie, nullptr);
    ASSERT_NE(reply, nullptr);
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t code = 0;
    for (int index = 0; code == 0; ++index) {
        if (keysyms[index * reply->keysyms_per_keycode] == 'u')
            code = static_cast<xcb_keycode_t>(setup->min_keycode + index);
    }
    free(reply);
    const quint16 modifiers = GlobalShortcut::x11Modifiers(ShortcutConfiguration{}.modifiers);
    ASSERT_EQ(
        xcb_request_check(other, xcb_grab_key_checked(other, 1, root, modifiers, code,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
        nullptr);
    const std::optional<QString> refused =
        shortcut.registerShortcut(ShortcutConfiguration{}, [] {});
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains(QStringLiteral("déjà utilisé"))) << refused->toStdString();
    EXPECT_FALSE(shortcut.isRegistered());
    xcb_disconnect(other);
    // Once the other client is gone the combination is free again.
    EXPECT_EQ(shortcut.registerShortcut(ShortcutConfiguration{}, [] {}), std::nullopt);
}

// Whether another X client may grab the default combination: only when nobody holds it.
bool anotherClientCanGrab(const ShortcutConfiguration& configuration) {
    int screen = 0;
    xcb_connection_t* other = xcb_connect(nullptr, &screen);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    const xcb_setup_t* setup = xcb_get_setup(other);
    const auto cookie = xcb_get_keyboard_mapping(other, setup->min_keycode,
                                                 setup->max_keycode - setup->min_keycode + 1);
    auto* reply = xcb_get_keyboard_mapping_reply(other, cookie, nullptr);
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
    xcb_keycode_t code = 0;
    const xcb_keysym_t wanted = configuration.key.toLower().unicode();
    for (int index = 0; code == 0; ++index) {
        if (keysyms[index * reply->keysyms_per_keycode] == wanted)
            code = static_cast<xcb_keycode_t>(setup->min_keycode + index);
    }
    free(reply);
    const quint16 modifiers = GlobalShortcut::x11Modifiers(configuration.modifiers);
    xcb_generic_error_t* error =
        xcb_request_check(other, xcb_grab_key_checked(other, 1, root, modifiers, code,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    const bool granted = error == nullptr;
    free(error);
    xcb_disconnect(other);
    return granted;
}

// Under XWayland a grab succeeds but fires only while an X11 window has the focus: it must
// not be taken, nor reported as working.
TEST(GlobalShortcutTest, InAWaylandSessionNothingIsGrabbedAndThePageSaysSo) {
    GlobalShortcut shortcut;
    ASSERT_TRUE(GlobalShortcut::reachesDesktop());
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_FALSE(GlobalShortcut::reachesDesktop());
    EXPECT_EQ(shortcut.registerShortcut(ShortcutConfiguration{}, [] {}), std::nullopt);
    EXPECT_FALSE(shortcut.isRegistered());
    EXPECT_TRUE(anotherClientCanGrab(ShortcutConfiguration{})) << "the keys are still free";

    // The settings as the root view hands them the desktop.
    testing::SettingsScreen screen;
    screen.model->selectSettingsPage(SettingsPage::quickAccess);
    screen.view->setDesktop({true, GlobalShortcut::reachesDesktop()});
    testing::SettingsScreen::settle();
    EXPECT_EQ(screen.view->quickAccessPage()->shortcutSettings()->warning()->text(),
              QStringLiteral("Le raccourci global n’est pas disponible sur ce bureau."));
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "wayland");
    EXPECT_FALSE(GlobalShortcut::reachesDesktop());
    qunsetenv("XDG_SESSION_TYPE");
    EXPECT_TRUE(GlobalShortcut::reachesDesktop());
}

TEST(GlobalShortcutTest, InvalidOrDisabledCombinationsGrabNothing) {
    GlobalShortcut shortcut;
    ShortcutConfiguration commandAlone;
    commandAlone.modifiers = ShortcutConfiguration::command;
    EXPECT_EQ(shortcut.registerShortcut(commandAlone, [] {}), commandAlone.validationMessage());
    EXPECT_FALSE(shortcut.isRegistered());
    ShortcutConfiguration off;
    off.isEnabled = false;
    EXPECT_EQ(shortcut.registerShortcut(off, [] {}), std::nullopt);
    EXPECT_FALSE(shortcut.isRegistered());
    // A stored bit beyond the four: refused as the menu refuses it, the keys left free.
    ShortcutConfiguration unknownBit;
    unknownBit.modifiers = 0x15;
    EXPECT_EQ(shortcut.registerShortcut(unknownBit, [] {}), unknownBit.validationMessage());
    EXPECT_TRUE(unknownBit.validationMessage().has_value());
    EXPECT_FALSE(shortcut.isRegistered());
    ShortcutConfiguration known = unknownBit;
    known.modifiers = 0x05;
    EXPECT_TRUE(anotherClientCanGrab(known));
}

} // namespace
} // namespace vistrel
