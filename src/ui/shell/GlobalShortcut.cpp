/*
 * Holds one system-wide key combination through X11 grabs and runs a callback when it is pressed.
 * Registration drops the previous grab, checks the configuration and the session, finds the
 * letter's key code and grabs it in four lock-key variants. The native event filter then matches
 * incoming key events against the stored code and modifiers. A key code of zero means that nothing
 * is registered.
 */
#include "ui/shell/GlobalShortcut.h"

#include "core/LocalizedText.h"
#include "ui/shell/X11Connection.h"

#include <QGuiApplication>

#include <array>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace vistrel {

namespace {

// The variants grabbed besides the combination itself: CapsLock (Lock) and NumLock (Mod2).
constexpr std::array<quint16, 4> lockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                              XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// Keeps Shift, Control, Mod1 and Mod4 of an event's state, so lock keys and mouse buttons do not
// spoil the comparison.
constexpr quint16 relevantModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// The X11 error code a grab gets when another client already holds the same combination.
constexpr quint8 badAccess = 10;

// The lowest key code whose first keysym is the letter (lower case, as keyboards list it).
std::optional<quint8> keyCodeOf(xcb_connection_t* connection, QChar letter) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto cookie = xcb_get_keyboard_mapping(connection, setup->min_keycode, count);
    // The reply is allocated with malloc, hence free as the deleter; the keysyms read below lie
    // inside it.
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->keysyms_per_keycode == 0)
        return std::nullopt;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const xcb_keysym_t wanted = letter.toLower().unicode();
    for (int index = 0; index < count; ++index) {
        // Each key code has a row of keysyms and only its first, unshifted one is compared. With 7
        // per row and a lowest code of 8, index 20 reads entry 140 and stands for key code 28.
        if (keysyms[index * reply->keysyms_per_keycode] == wanted)
            return static_cast<quint8>(setup->min_keycode + index);
    }
    return std::nullopt;
}

} // namespace

// The filter stays installed for the object's lifetime and ignores events while nothing is
// registered. The application object must exist here and in the destructor.
GlobalShortcut::GlobalShortcut(QObject* parent)
    : QObject(parent) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalShortcut::~GlobalShortcut() {
    unregister();
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool GlobalShortcut::reachesDesktop() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // Qt can run on xcb through XWayland, so the platform name alone does not settle it.
    if (qEnvironmentVariable("XDG_SESSION_TYPE")
            .compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0)
        return false;
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

quint16 GlobalShortcut::x11Modifiers(quint8 modifiers) {
    quint16 mask = 0;
    if (modifiers & ShortcutConfiguration::command)
        mask |= XCB_MOD_MASK_4;
    if (modifiers & ShortcutConfiguration::option)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & ShortcutConfiguration::control)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & ShortcutConfiguration::shift)
        mask |= XCB_MOD_MASK_SHIFT;
    return mask;
}

std::optional<QString> GlobalShortcut::registerShortcut(const ShortcutConfiguration& configuration,
                                                        std::function<void()> trigger) {
    // Comes before the checks, so turning the shortcut off or choosing an invalid one also
    // releases the old grab.
    unregister();
    if (!configuration.isEnabled)
        return std::nullopt;
    if (std::optional<QString> invalid = configuration.validationMessage())
        return invalid;
    // Not a failure of this combination: the page words it from reachesDesktop().
    if (!reachesDesktop())
        return std::nullopt;
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return std::nullopt;
    const std::optional<quint8> keyCode = keyCodeOf(connection, configuration.key);
    if (!keyCode)
        return Fr::text(
            "Cette lettre n’est pas disponible avec la disposition actuelle du clavier.");
    const quint16 modifiers = x11Modifiers(configuration.modifiers);
    const xcb_window_t root = rootWindow(connection);
    std::optional<quint8> failure;
    for (const quint16 variant : lockVariants) {
        const auto cookie = xcb_grab_key_checked(connection, 1, root, modifiers | variant, *keyCode,
                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Waits for the server's answer to each grab, so a refusal is known before this method
        // returns.
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            failure = error->error_code;
            std::free(error);
            break;
        }
    }
    // Stored before the failure is handled because unregister needs them: if the third variant is
    // refused, the first two are still held and must be released.
    m_keyCode = *keyCode;
    m_modifiers = modifiers;
    if (failure) {
        unregister();
        if (*failure == badAccess)
            return Fr::text("Ce raccourci est déjà utilisé par le bureau ou une autre application. "
                            "Choisissez une autre combinaison.");
        return Fr::text(
            "Le raccourci n’a pas pu être activé. Réessayez ou choisissez une autre combinaison.");
    }
    m_trigger = std::move(trigger);
    return std::nullopt;
}

void GlobalShortcut::unregister() {
    if (m_keyCode != 0) {
        if (xcb_connection_t* connection = x11Connection()) {
            for (const quint16 variant : lockVariants)
                xcb_ungrab_key(connection, m_keyCode, rootWindow(connection),
                               m_modifiers | variant);
            // The ungrab requests are only buffered until the flush sends them.
            xcb_flush(connection);
        }
    }
    m_keyCode = 0;
    m_modifiers = 0;
    m_trigger = nullptr;
    m_keyDown = false;
}

bool GlobalShortcut::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (m_keyCode == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // Clears the top bit, which marks events sent by a client, leaving the event type.
    const quint8 type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Press and release events share one layout, so this cast serves both.
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    if (key->detail != m_keyCode)
        return false;
    // Modifiers are not compared on release: the user may let go of Super before the letter, and
    // the key must still count as up.
    if (type == XCB_KEY_RELEASE) {
        m_keyDown = false;
        m_lastReleaseTime = key->time;
        return true;
    }
    // With Super+Shift registered (0x41), a press with CapsLock and NumLock on has state 0x53,
    // which the mask reduces to 0x41.
    if ((key->state & relevantModifiers) != m_modifiers)
        return false;
    // Without detectable auto-repeat a held key comes as a release and a press with the same
    // time: that press continues the one before.
    const bool repeated = m_keyDown || key->time == m_lastReleaseTime;
    // A press at time 100 runs the trigger; a release and press both at 600 are auto-repeat and do
    // not; a release at 900 and a press at 1200 run it again.
    m_keyDown = true;
    if (!repeated && m_trigger)
        m_trigger();
    return true;
}

} // namespace vistrel
