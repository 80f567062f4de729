#pragma once

#include "model/ShortcutConfiguration.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

// The system-wide key combination that starts the analyse-and-transfer command while any
// application is in front: an X11 key grab on the root window (xcb_grab_key), also grabbed
// with NumLock and CapsLock on so those do not break it, read back in a native event filter.
// Command is Mod4 (the Super key), Option Mod1. It runs the trigger once per press: a held key
// (the server's auto-repeat, reported or not as releases) runs it once, the next run needs a
// release first. In a Wayland session no grab reaches the desktop (under XWayland it would
// fire only while an X11 window has the focus), so nothing is grabbed there at all; the
// settings page says the shortcut is unavailable, from `reachesDesktop`.
class GlobalShortcut final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit GlobalShortcut(QObject* parent = nullptr);
    ~GlobalShortcut() override;

    // Whether a grab can reach the whole desktop: Qt runs on xcb and the session is not a
    // Wayland one (no "wayland" session type, no Wayland display).
    static bool reachesDesktop();

    // Removes what was registered, then registers `configuration`. Nothing when it is off,
    // now registered, or cannot reach the desktop (nothing is then grabbed); else the French
    // message of why not (invalid modifiers, a letter the keyboard cannot type, a combination
    // another client holds).
    std::optional<QString> registerShortcut(const ShortcutConfiguration& configuration,
                                            std::function<void()> trigger);
    void unregister();
    bool isRegistered() const { return m_keyCode != 0; }

    // The X11 modifier mask of the configuration's modifiers.
    static quint16 x11Modifiers(quint8 modifiers);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> m_trigger;
    quint8 m_keyCode = 0;
    quint16 m_modifiers = 0;
    bool m_keyDown = false;
    quint32 m_lastReleaseTime = 0;
};

} // namespace vistrel
