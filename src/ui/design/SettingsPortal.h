#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QLatin1String>
#include <QVariant>

namespace vistrel {

// Where the desktop's settings portal (xdg-desktop-portal) answers.
inline constexpr QLatin1String settingsPortalService("org.freedesktop.portal.Desktop");
inline constexpr QLatin1String settingsPortalPath("/org/freedesktop/portal/desktop");
inline constexpr QLatin1String settingsPortalInterface("org.freedesktop.portal.Settings");

// Has `slot` of `receiver` (taking a QDBusMessage) called with each SettingChanged signal of
// the portal. Readers subscribe before they read, so a change between the two is not lost.
void followSettingChanges(QDBusConnection& bus, QObject* receiver, const char* slot);

// A call of the portal's `method` (Read, ReadOne) for one setting.
QDBusMessage settingsPortalCall(const QString& method, const QString& settingNamespace,
                                const QString& key);

// A setting's value without the variants the portal puts around it: Read wraps it in two,
// ReadOne and SettingChanged in one. The unwrapping is bounded, since a hostile sender could
// nest variants without end; a value still wrapped after that comes back as a variant.
QVariant unwrappedPortalValue(const QVariant& value);

} // namespace vistrel
