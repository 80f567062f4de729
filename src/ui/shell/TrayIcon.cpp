#include "ui/shell/TrayIcon.h"

#include <QCursor>
#include <QSystemTrayIcon>

namespace vistrel {

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent)
    , m_icon(new QSystemTrayIcon(this)) {
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The tray's geometry is often unknown (StatusNotifierItem tells nothing), so
                // the panel is placed from where the pointer pressed.
                if (reason == QSystemTrayIcon::Trigger)
                    Q_EMIT pressed(QCursor::pos());
            });
}

bool SystemTrayIcon::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayIcon::setIcon(const QIcon& icon) {
    m_icon->setIcon(icon);
}

void SystemTrayIcon::setToolTip(const QString& text) {
    m_icon->setToolTip(text);
}

void SystemTrayIcon::setContextMenu(QMenu* menu) {
    m_icon->setContextMenu(menu);
}

void SystemTrayIcon::show() {
    m_icon->show();
}

} // namespace vistrel
