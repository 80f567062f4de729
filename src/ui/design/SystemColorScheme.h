#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace vistrel {

// The desktop's light or dark preference, from the settings portal
// (org.freedesktop.appearance color-scheme: 1 is dark; 0, 2, another value, an error or no
// portal at all is light). It is read once when the object is made, with a short time-out so
// a missing or hung portal never delays the start, and then followed through the portal's
// SettingChanged signal.
class SystemColorScheme final : public QObject {
    Q_OBJECT
public:
    explicit SystemColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(),
                               QObject* parent = nullptr);

    bool isDark() const { return m_dark; }

    // The value of color-scheme as the portal sends it: Read wraps it in one variant more
    // than SettingChanged does, and either may hold an unsigned or a signed integer.
    static bool isDarkValue(const QVariant& value);

    static constexpr int readTimeoutMilliseconds = 250;

Q_SIGNALS:
    void darkChanged(bool dark);

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& message);

private:
    void setDark(bool dark);

    QDBusConnection m_bus;
    bool m_dark = false;
};

} // namespace vistrel
