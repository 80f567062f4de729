#include "platform/DesktopNotificationClient.h"

#include "core/Error.h"
#include "core/Uuid.h"
#include "platform/DesktopIdentity.h"
#include "platform/PlatformLog.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QUuid>
#include <qcoro/qcorodbus.h>

namespace vistrel {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// The action the server reports when the notification itself is clicked.
const QString defaultAction = QStringLiteral("default");

} // namespace

DesktopNotificationClient::DesktopNotificationClient(QDBusConnection bus,
                                                     std::chrono::milliseconds timeout,
                                                     QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_timeout(timeout) {
    if (!m_bus.isConnected())
        return;
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(handleActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(handleNotificationClosed(uint, uint)));
}

QCoro::Task<NotificationAuthorization> DesktopNotificationClient::authorizationStatus() {
    if (!m_bus.isConnected())
        co_return NotificationAuthorization::unavailable;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, interface, QStringLiteral("GetServerInformation"));
    const QDBusPendingCall pending = m_bus.asyncCall(call, int(m_timeout.count()));
    const QDBusMessage reply = co_await qCoro(pending).waitForFinished();
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCInfo(platformLog) << "no notification server:" << reply.errorName();
        co_return NotificationAuthorization::unavailable;
    }
    co_return NotificationAuthorization::authorized;
}

QCoro::Task<bool> DesktopNotificationClient::requestAuthorization() {
    // Nothing to ask on the desktop: a server that answers shows what it is given.
    const NotificationAuthorization status = co_await authorizationStatus();
    if (status != NotificationAuthorization::authorized)
        throw ForeignError(QStringLiteral("no desktop notification server answers"));
    co_return true;
}

QCoro::Task<void> DesktopNotificationClient::deliver(TransferNotificationContent content) {
    if (!m_bus.isConnected())
        throw ForeignError(QStringLiteral("no session bus"));
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // No notification replaces another (replaces_id 0); the one action is a click on it; the
    // server decides how long it stays (-1). The icon and the entry are the installed desktop
    // entry's, by which the desktop shows and groups the program's notifications; the sound is
    // the theme's, which a server without sounds leaves alone.
    const QString entry = QString::fromUtf16(desktopEntryName);
    call << QStringLiteral("Vistrel") << uint(0) << entry << content.title << content.body
         << QStringList{defaultAction, QString()}
         << QVariantMap{{QStringLiteral("desktop-entry"), entry},
                        {QStringLiteral("sound-name"), QString::fromUtf16(soundName)}}
         << int(-1);
    const QString identifier =
        QStringLiteral("vistrel-transfer-") + uuidText(QUuid::createUuid(), UuidCase::upper);
    const QDBusPendingCall pending = m_bus.asyncCall(call, int(m_timeout.count()));
    const QDBusMessage reply = co_await qCoro(pending).waitForFinished();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        throw ForeignError(reply.errorName() + u' ' + reply.errorMessage());
    const uint serverId = reply.arguments().constFirst().toUInt();
    m_shown.insert(serverId, Shown{identifier, content.destination});
}

void DesktopNotificationClient::setDestinationHandler(DestinationHandler handler) {
    m_handler = std::move(handler);
    if (m_handler && m_pendingDestination)
        m_handler(*std::exchange(m_pendingDestination, std::nullopt));
}

std::optional<QString> DesktopNotificationClient::identifier(uint serverId) const {
    const auto found = m_shown.constFind(serverId);
    if (found == m_shown.constEnd())
        return std::nullopt;
    return found->identifier;
}

void DesktopNotificationClient::handleActionInvoked(uint serverId, const QString& actionKey) {
    const auto found = m_shown.constFind(serverId);
    if (actionKey != defaultAction || found == m_shown.constEnd())
        return;
    if (m_handler)
        m_handler(found->destination);
    else
        m_pendingDestination = found->destination;
}

void DesktopNotificationClient::handleNotificationClosed(uint serverId, uint reason) {
    Q_UNUSED(reason) // every way of closing ends what the notification can still do
    m_shown.remove(serverId);
}

} // namespace vistrel
