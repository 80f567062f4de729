// The global shortcut on a real X server (scripts/with-xvfb), pressed with xdotool as a user
// would, and refused when another client holds the combination.
#include "ui/shell/GlobalShortcut.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace vistrel {
namespace {

// Runs an xdotool script to its end while this process answers the X server.
void drive(const QString& script) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(xdotool.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10'000));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    // What the server sent before xdotool ended is read and filtered once the loop runs.
    QProcess sync;
    sync.start(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")});
    sync.waitForFinished();
    QTest::qWait(50);
}

TEST(GlobalShortcutTest, AHeldShortcutTriggersOncePerPress) {
    GlobalShortcut shortcut;
    int triggers = 0;
    ASSERT_EQ(shortcut.registerShortcut(ShortcutConfiguration{}, [&] { ++triggers; }),
              std::nullopt);
    drive(QStringLiteral("xdotool keydown ctrl+super+u; sleep 1; xdotool keyup ctrl+super+u"));
    EXPECT_EQ(triggers, 1);
    // NumLock on does not hide the combination.
    drive(QStringLiteral("xdotool key Num_Lock; xdotool key ctrl+super+u; xdotool key Num_Lock"));
    EXPECT_EQ(triggers, 2);
    // Another combination, or the letter alone, is not the shortcut.
    drive(QStringLiteral("xdotool key ctrl+u; xdotool key u"));
    EXPECT_EQ(triggers, 2);
    shortcut.unregister();
    drive(QStringLiteral("xdotool key ctrl+super+u"));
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
}

} // namespace
} // namespace vistrel
