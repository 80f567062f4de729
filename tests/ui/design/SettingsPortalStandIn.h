#pragma once

#include "ui/design/SettingsPortal.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QThread>

#include <vector>

namespace vistrel::testing {

// The settings portal as xdg-desktop-portal answers it: Read returns a value inside one variant
// more than ReadOne and SettingChanged send, and a setting it does not hold is an error. A
// portal older than ReadOne (Debian 12's) answers that it does not know the method. The calls
// may be held, so a test sees what the caller does before any answer.
class SettingsPortalObject final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    SettingsPortalObject(QDBusConnection bus, bool answersReadOne)
        : m_bus(std::move(bus))
        , m_answersReadOne(answersReadOne) {}

    void set(const QString& settingNamespace, const QString& key, const QVariant& value) {
        const QMutexLocker lock(&m_mutex);
        m_values.insert({settingNamespace, key}, value);
    }

    void holdCalls() {
        const QMutexLocker lock(&m_mutex);
        m_holds = true;
    }
    int heldCalls() {
        const QMutexLocker lock(&m_mutex);
        return int(m_held.size());
    }
    // Answers the held calls with the values set now, and every later call at once.
    void answerHeldCalls() {
        const QMutexLocker lock(&m_mutex);
        m_holds = false;
        for (const Held& held : m_held)
            m_bus.send(answer(held.call, held.wrapsTwice));
        m_held.clear();
    }

public Q_SLOTS:
    QDBusVariant Read(const QString& settingNamespace, const QString& key) {
        Q_UNUSED(settingNamespace);
        Q_UNUSED(key);
        reply(true);
        return {};
    }
    QDBusVariant ReadOne(const QString& settingNamespace, const QString& key) {
        Q_UNUSED(settingNamespace);
        Q_UNUSED(key);
        if (!m_answersReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        reply(false);
        return {};
    }

private:
    struct Held {
        QDBusMessage call;
        bool wrapsTwice;
    };

    void reply(bool wrapsTwice) {
        setDelayedReply(true);
        const QMutexLocker lock(&m_mutex);
        if (m_holds)
            m_held.push_back({message(), wrapsTwice});
        else
            m_bus.send(answer(message(), wrapsTwice));
    }

    // Called with the mutex held.
    QDBusMessage answer(const QDBusMessage& call, bool wrapsTwice) const {
        const QVariantList arguments = call.arguments();
        const auto found =
            m_values.constFind({arguments.value(0).toString(), arguments.value(1).toString()});
        if (found == m_values.cend()) {
            return call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                         QStringLiteral("Requested setting not found"));
        }
        QVariant value = QVariant::fromValue(QDBusVariant(*found));
        if (wrapsTwice)
            value = QVariant::fromValue(QDBusVariant(value));
        return call.createReply(value);
    }

    QDBusConnection m_bus;
    const bool m_answersReadOne;
    QMutex m_mutex;
    QHash<QPair<QString, QString>, QVariant> m_values;
    bool m_holds = false;
    std::vector<Held> m_held;
};

// The portal's service on the session bus, on a thread and a connection of its own, so a
// blocking call from the main thread reaches it over the bus.
class SettingsPortalStandIn {
public:
    explicit SettingsPortalStandIn(bool answersReadOne = true)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName()))
        , m_object(m_bus, answersReadOne) {
        m_object.moveToThread(&m_thread);
        m_thread.start();
        m_bus.registerObject(settingsPortalPath, &m_object, QDBusConnection::ExportAllSlots);
        m_registered = m_bus.registerService(settingsPortalService);
    }
    ~SettingsPortalStandIn() {
        m_bus.unregisterService(settingsPortalService);
        m_bus.unregisterObject(settingsPortalPath);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(connectionName());
    }
    SettingsPortalStandIn(const SettingsPortalStandIn&) = delete;
    SettingsPortalStandIn& operator=(const SettingsPortalStandIn&) = delete;

    bool registered() const { return m_registered; }
    SettingsPortalObject& portal() { return m_object; }

    void set(const QString& settingNamespace, const QString& key, const QVariant& value) {
        m_object.set(settingNamespace, key, value);
    }
    // Sets the value and announces it, as the portal does when the desktop's setting changes.
    void change(const QString& settingNamespace, const QString& key, const QVariant& value) {
        m_object.set(settingNamespace, key, value);
        QDBusMessage signal = QDBusMessage::createSignal(
            settingsPortalPath, settingsPortalInterface, QStringLiteral("SettingChanged"));
        signal << settingNamespace << key << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

private:
    static QString connectionName() { return QStringLiteral("portal-stand-in"); }

    QDBusConnection m_bus;
    QThread m_thread;
    SettingsPortalObject m_object;
    bool m_registered = false;
};

} // namespace vistrel::testing
