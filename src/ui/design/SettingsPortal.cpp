/*
 * Talks to the settings portal over D-Bus: it subscribes to changes, builds the calls that read a
 * setting, and strips the wrapping from the values received. Sending a call is left to the caller.
 */
#include "ui/design/SettingsPortal.h"

#include "ui/design/DesignLog.h"

#include <QDBusVariant>

namespace vistrel {

void followSettingChanges(QDBusConnection& bus, QObject* receiver, const char* slot) {
    if (!bus.connect(settingsPortalService, settingsPortalPath, settingsPortalInterface,
                     QStringLiteral("SettingChanged"), receiver, slot)) {
        // A failed subscription is only logged, so the receiver goes on without hearing of
        // changes.
        qCDebug(designLog) << "the portal's changes cannot be followed:" << bus.lastError();
    }
}

QDBusMessage settingsPortalCall(const QString& method, const QString& settingNamespace,
                                const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(settingsPortalService, settingsPortalPath,
                                                       settingsPortalInterface, method);
    call << settingNamespace << key;
    return call;
}

QVariant unwrappedPortalValue(const QVariant& value) {
    QVariant inner = value;
    // Each pass removes one layer: a value wrapped twice is bare after two passes, one wrapped
    // five times keeps its last layer.
    for (int depth = 0; depth < 4 && inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth) {
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    }
    return inner;
}

} // namespace vistrel
