/*
 * Asks the settings portal for two desktops' animation settings and merges the answers into one
 * flag. Replies and change messages both go through answer(), which stores that desktop's opinion,
 * and then update(), which writes the application's value and emits the signal only when the
 * merged result changes.
 */
#include "ui/design/SystemMotionPreference.h"

#include "ui/design/DesignLog.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/SettingsPortal.h"

#include <QDBusPendingCallWatcher>

#include <cmath>

namespace vistrel {

namespace {

const QString gnomeNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeKey = QStringLiteral("enable-animations");
const QString plasmaNamespace = QStringLiteral("org.kde.kdeglobals.KDE");
const QString plasmaKey = QStringLiteral("AnimationDurationFactor");

} // namespace

SystemMotionPreference::SystemMotionPreference(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus)) {
    // This matches the false that m_reduces starts with. Since update() writes only on a change, a
    // value left from before would otherwise stay.
    setApplicationReducesMotion(false);
    if (!m_bus.isConnected())
        return;
    followSettingChanges(m_bus, this, SLOT(onSettingChanged(QDBusMessage)));
    // The count is one for each desktop, set before the reads are sent.
    m_pendingReads = 2;
    read(Desktop::gnome, QStringLiteral("ReadOne"));
    read(Desktop::plasma, QStringLiteral("ReadOne"));
}

void SystemMotionPreference::read(Desktop desktop, const QString& method) {
    const QDBusMessage call = desktop == Desktop::gnome
                                  ? settingsPortalCall(method, gnomeNamespace, gnomeKey)
                                  : settingsPortalCall(method, plasmaNamespace, plasmaKey);
    // The watcher is a child of this object, so a call still open when the object dies is dropped
    // with it.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, desktop, method](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                if (reply.type() == QDBusMessage::ErrorMessage &&
                    reply.errorName() ==
                        QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") &&
                    method != QLatin1String("Read")) {
                    // The retry returns without lowering m_pendingReads, because the second call
                    // takes over the first one's place in the count. The test on the method name
                    // ends the chain: a failure of Read is not tried again.
                    read(desktop, QStringLiteral("Read"));
                    return;
                }
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    answer(desktop, reply.arguments().constFirst());
                } else {
                    qCDebug(designLog)
                        << "no animation setting from the settings portal:" << reply.errorName();
                }
                // The count drops after answer(), so a slot run by reducesMotionChanged for the
                // last reply still sees hasFinishedReading() as false.
                --m_pendingReads;
            });
}

void SystemMotionPreference::onSettingChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3)
        return;
    const QString settingNamespace = arguments.at(0).toString();
    const QString key = arguments.at(1).toString();
    if (settingNamespace == gnomeNamespace && key == gnomeKey)
        answer(Desktop::gnome, arguments.at(2));
    else if (settingNamespace == plasmaNamespace && key == plasmaKey)
        answer(Desktop::plasma, arguments.at(2));
}

// A value that cannot be understood replaces the earlier opinion with nothing, which then counts
// as motion allowed for that desktop.
void SystemMotionPreference::answer(Desktop desktop, const QVariant& value) {
    if (desktop == Desktop::gnome)
        m_gnome = gnomeReducesMotion(value);
    else
        m_plasma = plasmaReducesMotion(value);
    update();
}

void SystemMotionPreference::update() {
    // With animations off in GNOME and a Plasma factor of 1 this is true; when GNOME turns them on
    // again it becomes false, as neither asks any more.
    const bool reduces = m_gnome.value_or(false) || m_plasma.value_or(false);
    if (reduces == m_reduces)
        return;
    m_reduces = reduces;
    // The application's value is set before the signal, so slots that look it up find the new one.
    setApplicationReducesMotion(reduces);
    Q_EMIT reducesMotionChanged(reduces);
}

std::optional<bool> SystemMotionPreference::gnomeReducesMotion(const QVariant& enableAnimations) {
    const QVariant value = unwrappedPortalValue(enableAnimations);
    if (value.metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return !value.toBool();
}

std::optional<bool>
SystemMotionPreference::plasmaReducesMotion(const QVariant& animationDurationFactor) {
    const QVariant value = unwrappedPortalValue(animationDurationFactor);
    bool isNumber = false;
    double factor = 0;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        // Text that is no number leaves isNumber false and ends as no opinion; " 0 " is trimmed
        // and read as 0.
        factor = value.toString().trimmed().toDouble(&isNumber);
        break;
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        factor = value.toDouble(&isNumber);
        break;
    default:
        break;
    }
    if (!isNumber || !std::isfinite(factor) || factor < 0)
        return std::nullopt;
    return factor == 0;
}

} // namespace vistrel
