/*
 * Waits for a tray along two routes, the session bus and the X server, and makes the
 * QSystemTrayIcon once either reports one. Both routes end in trayAppeared(), which can be called
 * repeatedly because it does nothing once the icon exists. Until then the setters and show() only
 * keep what they are given; afterwards they also pass it on.
 */
#include "ui/shell/TrayIcon.h"

#include "ui/shell/X11Connection.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QMenu>
#include <QSystemTrayIcon>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace vistrel {

namespace {

// The same string serves as the bus name and as the interface name in the calls below.
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

} // namespace

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // A watcher that starts (or starts again) may already count a host of its own.
        auto* watcher = new QDBusServiceWatcher(watcherService, bus,
                                                QDBusServiceWatcher::WatchForRegistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
                &SystemTrayIcon::askWhetherAHostIsRegistered);
        // Connected before the question is asked, so a host that registers while the answer is
        // under way is still noticed.
        bus.connect(watcherService, watcherPath, watcherService,
                    QStringLiteral("StatusNotifierHostRegistered"), this,
                    SLOT(statusNotifierHostRegistered()));
        askWhetherAHostIsRegistered();
    }
    if (xcb_connection_t* connection = x11Connection()) {
        m_managerAtom = x11Atom(connection, "MANAGER");
        m_traySelection = x11Atom(connection, "_NET_SYSTEM_TRAY_S0");
        // The filter goes in before the selection's owner is asked for: a manager that starts
        // between the two steps is caught by its message.
        QCoreApplication::instance()->installNativeEventFilter(this);
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
            xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, m_traySelection), nullptr),
            &std::free);
        // This can make the icon, and emit availabilityChanged(), while the constructor still runs
        // and nobody is connected. Owners therefore have to ask isAvailable() after construction
        // too.
        if (owner && owner->owner != XCB_NONE)
            trayAppeared();
    }
}

SystemTrayIcon::~SystemTrayIcon() {
    // Qt ignores the removal of a filter that was not installed, as when there was no X
    // connection.
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool SystemTrayIcon::isAvailable() const {
    return m_icon != nullptr;
}

void SystemTrayIcon::setIcon(const QIcon& icon) {
    m_picture = icon;
    if (m_icon)
        m_icon->setIcon(icon);
}

void SystemTrayIcon::setToolTip(const QString& text) {
    m_toolTip = text;
    if (m_icon)
        m_icon->setToolTip(text);
}

void SystemTrayIcon::setContextMenu(QMenu* menu) {
    m_menu = menu;
    if (m_icon)
        m_icon->setContextMenu(menu);
}

void SystemTrayIcon::show() {
    m_shown = true;
    if (m_icon)
        m_icon->show();
}

void SystemTrayIcon::statusNotifierHostRegistered() {
    trayAppeared();
}

bool SystemTrayIcon::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // The casts below hold for xcb events only, and once the icon exists no announcement matters.
    if (m_icon || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event sent by another client; masked off, 0x80 | 33 compares as 33,
    // the client message type.
    if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* announcement = static_cast<const xcb_client_message_event_t*>(message);
    // Made once Qt has seen the message too, so its X tray icon finds the new manager.
    if (announcement->type == m_managerAtom && announcement->format == 32 &&
        announcement->data.data32[1] == m_traySelection)
        QMetaObject::invokeMethod(this, &SystemTrayIcon::trayAppeared, Qt::QueuedConnection);
    // The message is only looked at, so Qt goes on to handle it.
    return false;
}

void SystemTrayIcon::askWhetherAHostIsRegistered() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // Asked of a watcher that runs; none is started for it.
    get.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        // With no watcher on the bus the reply is an error and is dropped; serviceRegistered asks
        // again when one starts.
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isValid() && reply.value().variant().toBool())
            trayAppeared();
    });
}

void SystemTrayIcon::trayAppeared() {
    // The first question Qt answers about trays fixes its choice for the process: it is only
    // asked now that a tray is there.
    if (m_icon || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_icon = new QSystemTrayIcon(this);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The tray's geometry is often unknown (StatusNotifierItem tells nothing), so
                // the panel is placed from where the pointer pressed.
                if (reason == QSystemTrayIcon::Trigger)
                    Q_EMIT pressed(QCursor::pos());
            });
    // Hands over what was kept while there was no tray. The icon becomes visible here only if
    // show() came first.
    m_icon->setIcon(m_picture);
    m_icon->setToolTip(m_toolTip);
    if (m_menu)
        m_icon->setContextMenu(m_menu);
    if (m_shown)
        m_icon->show();
    // Emitted last, so a listener finds isAvailable() true and the icon fully set up.
    Q_EMIT availabilityChanged();
}

} // namespace vistrel
