/*
 * Keeps one flag for dark mode, filled by a blocking read in the constructor and then by change
 * messages. Both paths judge the value with isDarkValue, but only a change message goes through
 * setDark and can emit darkChanged, so users take the starting value from isDark().
 */
#include "ui/design/SystemColorScheme.h"

#include "ui/design/DesignLog.h"
#include "ui/design/SettingsPortal.h"

namespace vistrel {

namespace {

const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

} // namespace

SystemColorScheme::SystemColorScheme(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus)) {
    if (!m_bus.isConnected())
        return;
    // Following starts before the read, so a change made while the call blocks still has a
    // subscription to arrive by.
    followSettingChanges(m_bus, this, SLOT(onSettingChanged(QDBusMessage)));
    const QDBusMessage read =
        settingsPortalCall(QStringLiteral("Read"), appearanceNamespace, colorSchemeKey);
    const QDBusMessage reply = m_bus.call(read, QDBus::Block, readTimeoutMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCDebug(designLog) << "no colour scheme from the settings portal:" << reply.errorName();
        return;
    }
    m_dark = isDarkValue(reply.arguments().constFirst());
}

bool SystemColorScheme::isDarkValue(const QVariant& value) {
    const QVariant inner = unwrappedPortalValue(value);
    // The type is checked before converting, so the text "1" or a boolean true counts as light.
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
    // The size is tested first because at() must not reach past the end of the list.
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
