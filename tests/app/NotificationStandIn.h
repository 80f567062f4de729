/*
 * Answers D-Bus calls by hand: a slot counts the call, Notify also records what it was given, and
 * both pass their values to one method that replies, refuses or sends nothing according to a mode
 * the test can change between calls. The outer class owns the bus connection and the exported
 * object, and gives access to the mode and the records. It also sends signals the other way, as a
 * server does when a notification is acted on or closed. Failing to get the service name raises
 * nothing; it shows only in registered().
 */
#pragma once

// A stand-in notification server that owns org.freedesktop.Notifications on the private
// session bus of a run, from a connection of its own, so every call crosses the bus. It
// answers, refuses or stays silent as told, and keeps what it was asked to show.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace vistrel::testing {

inline const QString serverName = QStringLiteral("org.freedesktop.Notifications");
inline const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");
inline const QString serverInterface = QStringLiteral("org.freedesktop.Notifications");

// The class info sets the interface the slots are exported under; without it Qt derives a name
// from the class, and calls addressed to the notification interface would not find them.
class NotificationServerObject final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    enum class Mode { answers, fails, silent };

    // Notify fills this by position, so a swap of two neighbouring strings here would still
    // compile and mix up their values.
    struct Notification {
        QString appName;
        QString icon;
        QString desktopEntry;
        // The "sound-name" hint; empty when none was sent.
        QString soundName;
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        int expiry;
    };

    explicit NotificationServerObject(QDBusConnection bus)
        : m_bus(std::move(bus)) {}

    Mode mode = Mode::answers;
    int calls = 0;
    // Filled in every mode, so a refused or unanswered notification is recorded too.
    std::vector<Notification> notified;

public Q_SLOTS:
    void GetServerInformation(const QDBusMessage& message) {
        ++calls;
        answer(message, {QStringLiteral("stand-in"), QStringLiteral("Vistrel tests"),
                         QStringLiteral("1"), QStringLiteral("1.2")});
    }
    // The new size makes the id, so the first notification gets 101 and the second 102, even when
    // replacesId names an earlier one. The returned 0 is not sent, as the reply is delayed, but
    // the return type still declares the output of the D-Bus method.
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expiry, const QDBusMessage& message) {
        ++calls;
        notified.push_back({appName, icon, hints.value(QStringLiteral("desktop-entry")).toString(),
                            hints.value(QStringLiteral("sound-name")).toString(), replacesId,
                            summary, body, actions, expiry});
        answer(message, {QVariant::fromValue(uint(100 + notified.size()))});
        return 0;
    }

private:
    void answer(const QDBusMessage& message, const QVariantList& values) {
        // Stops Qt from replying with the slot's own return value; without it silent would still
        // answer and the other modes would answer twice.
        message.setDelayedReply(true);
        switch (mode) {
        case Mode::answers:
            m_bus.send(message.createReply(values));
            break;
        case Mode::fails:
            m_bus.send(message.createErrorReply(QStringLiteral("org.example.Refused"),
                                                QStringLiteral("not now")));
            break;
        case Mode::silent:
            break; // never answers
        }
    }

    QDBusConnection m_bus;
};

class NotificationServer {
public:
    NotificationServer()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("notification-stand-in")))
        , m_object(m_bus) {
        // The object comes before the name, so a client that sees the name appear can call at
        // once.
        m_bus.registerObject(serverPath, &m_object, QDBusConnection::ExportAllSlots);
        m_registered = m_bus.registerService(serverName);
    }
    ~NotificationServer() {
        m_bus.unregisterService(serverName);
        m_bus.unregisterObject(serverPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("notification-stand-in"));
    }
    bool registered() const { return m_registered; }
    NotificationServerObject& object() { return m_object; }

    void emitSignal(const QString& name, const QVariantList& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(serverPath, serverInterface, name);
        signal.setArguments(arguments);
        m_bus.send(signal);
    }
    void invoke(uint id, const QString& action) {
        emitSignal(QStringLiteral("ActionInvoked"), {QVariant::fromValue(id), action});
    }
    void close(uint id) {
        // The 2 is unsigned so that it travels as the same D-Bus type as the id; a plain 2 would
        // go out as a signed integer.
        emitSignal(QStringLiteral("NotificationClosed"), {QVariant::fromValue(id), 2u});
    }

private:
    // Declared before the object, which is constructed from it.
    QDBusConnection m_bus;
    NotificationServerObject m_object;
    bool m_registered = false;
};

} // namespace vistrel::testing
