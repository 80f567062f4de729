#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariant>

#include <optional>

namespace vistrel {

// The desktop's wish for reduced motion, read from the settings portal and kept as the
// application's value (setApplicationReducesMotion). GNOME answers with
// org.gnome.desktop.interface enable-animations (false reduces motion), Plasma with
// org.kde.kdeglobals.KDE AnimationDurationFactor (0 reduces motion); when either asks for
// it, motion is reduced. The reads are asynchronous: nothing waits for the portal, and motion
// counts as allowed until an answer arrives, and for good when no portal or no desktop
// answers. The portal's SettingChanged signal is followed from the start.
//
// The program makes one, beside SystemColorScheme.
class SystemMotionPreference final : public QObject {
    Q_OBJECT
public:
    explicit SystemMotionPreference(QDBusConnection bus = QDBusConnection::sessionBus(),
                                    QObject* parent = nullptr);

    bool reducesMotion() const { return m_reduces; }
    // Every read made at the start has its answer or its failure.
    bool hasFinishedReading() const { return m_pendingReads == 0; }

    // What a desktop's value says (nothing when it is not a value of that setting), however
    // many variants the portal put around it. Plasma keeps its settings as text.
    static std::optional<bool> gnomeReducesMotion(const QVariant& enableAnimations);
    static std::optional<bool> plasmaReducesMotion(const QVariant& animationDurationFactor);

Q_SIGNALS:
    void reducesMotionChanged(bool reduces);

private Q_SLOTS:
    void onSettingChanged(const QDBusMessage& message);

private:
    enum class Desktop { gnome, plasma };
    // ReadOne first; a portal older than it (Debian 12's) answers Read.
    void read(Desktop desktop, const QString& method);
    void answer(Desktop desktop, const QVariant& value);
    void update();

    QDBusConnection m_bus;
    std::optional<bool> m_gnome;
    std::optional<bool> m_plasma;
    bool m_reduces = false;
    int m_pendingReads = 0;
};

} // namespace vistrel
