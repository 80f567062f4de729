#pragma once

#include "platform/TransferNotificationClient.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace vistrel {

// Notifications through the desktop's notification server (org.freedesktop.Notifications on
// the session bus). Every call is asynchronous and gives up after `timeout`, so a server that
// never answers costs that long and no more. The desktop asks no permission: a server that
// answers is `authorized`; no bus, no server, an error or silence is `unavailable`. Each
// notification asks for the sound theme's sound of a finished operation: servers play none
// unless told which.
class DesktopNotificationClient final : public QObject, public TransferNotificationClient {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultTimeout{3000};
    // The sound theme's name (freedesktop Sound Naming) sent in the "sound-name" hint.
    static constexpr char16_t soundName[] = u"complete";

    explicit DesktopNotificationClient(QDBusConnection bus = QDBusConnection::sessionBus(),
                                       std::chrono::milliseconds timeout = defaultTimeout,
                                       QObject* parent = nullptr);

    QCoro::Task<NotificationAuthorization> authorizationStatus() override;
    QCoro::Task<bool> requestAuthorization() override;
    QCoro::Task<void> deliver(TransferNotificationContent content) override;
    void setDestinationHandler(DestinationHandler handler) override;

    // The identifier kept for a notification the server numbered `serverId`
    // ("vistrel-transfer-<UUID>"), or nothing when it is not (or no longer) shown.
    std::optional<QString> identifier(uint serverId) const;

private Q_SLOTS:
    void handleActionInvoked(uint serverId, const QString& actionKey);
    void handleNotificationClosed(uint serverId, uint reason);

private:
    struct Shown {
        QString identifier;
        OperationNotificationDestination destination;
    };

    QDBusConnection m_bus;
    std::chrono::milliseconds m_timeout;
    QHash<uint, Shown> m_shown;
    DestinationHandler m_handler;
    std::optional<OperationNotificationDestination> m_pendingDestination;
};

} // namespace vistrel
