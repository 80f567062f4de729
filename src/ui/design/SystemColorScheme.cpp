#include "ui/design/SystemColorScheme.h"

#include <QDBusVariant>
#include <QLoggingCategory>

namespace vistrel {

namespace {

Q_LOGGING_CATEGORY(schemeLog, "be.dunmere.Vistrel.appearance")

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

} // namespace

SystemColorScheme::SystemColorScheme(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus)) {
    if (!m_bus.isConnected())
        return;
    // Subscribed before reading, so a change between the two is not lost.
    if (!m_bus.connect(portalService, portalPath, settingsInterface,
                       QStringLiteral("SettingChanged"), this,
                       SLOT(onSettingChanged(QDBusMessage)))) {
        qCDebug(schemeLog) << "the portal's changes cannot be followed:" << m_bus.lastError();
    }
    QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    read << appearanceNamespace << colorSchemeKey;
    const QDBusMessage reply = m_bus.call(read, QDBus::Block, readTimeoutMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(schemeLog) << "no colour scheme from the settings portal:" << reply.errorName();
        return;
    }
    m_dark = isDarkValue(reply.arguments().constFirst());
}

bool SystemColorScheme::isDarkValue(const QVariant& value) {
    QVariant inner = value;
    // Bounded: a hostile sender could nest variants without end.
    for (int depth = 0; depth < 4 && inner.canConvert<QDBusVariant>() &&
                        inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth) {
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    }
    switch (inner.metaType().id()) {
    case QMetaType::UInt:
        return inner.toUInt() == 1;
    case QMetaType::Int:
        return inner.toInt() == 1;
    default:
        return false;
    }
}

void SystemColorScheme::onSettingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments.at(0).toString() != appearanceNamespace ||
        arguments.at(1).toString() != colorSchemeKey) {
        return;
    }
    setDark(isDarkValue(arguments.at(2)));
}

void SystemColorScheme::setDark(bool dark) {
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged(dark);
}

} // namespace vistrel
