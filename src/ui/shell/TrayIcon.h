#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>

class QMenu;
class QSystemTrayIcon;

namespace vistrel {

// The icon in the desktop's tray, behind an interface: some desktops (and a bare X server)
// have no tray, and tests count what the icon was told.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setContextMenu(QMenu* menu) = 0;
    virtual void show() = 0;

Q_SIGNALS:
    // A primary press on the icon, with the pointer's position on the screen.
    void pressed(QPoint pointer);
};

// The tray icon of the desktop (StatusNotifierItem or the X tray), through QSystemTrayIcon.
class SystemTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    explicit SystemTrayIcon(QObject* parent = nullptr);

    bool isAvailable() const override;
    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(QMenu* menu) override;
    void show() override;

private:
    QSystemTrayIcon* m_icon;
};

} // namespace vistrel
