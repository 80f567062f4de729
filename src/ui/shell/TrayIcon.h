#pragma once

#include <QAbstractNativeEventFilter>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>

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
    // A tray appeared after the application started (a panel started late or restarted).
    void availabilityChanged();
};

// The tray icon of the desktop (StatusNotifierItem or the X tray), through QSystemTrayIcon.
//
// Qt decides once per process, the first time a tray icon is made or asked about, whether
// the desktop has a StatusNotifierItem host, and a tray icon made without one never reaches
// a host that starts later. So the QSystemTrayIcon is only made once a tray is known to be
// there: a host registered with the session bus's StatusNotifierWatcher (asked without
// waiting at the start, then told by the watcher's signals), or an X tray manager (Qt's X
// connection reports a new one). What the icon is told before then is kept and given to it.
class SystemTrayIcon final : public TrayIcon, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit SystemTrayIcon(QObject* parent = nullptr);
    ~SystemTrayIcon() override;

    bool isAvailable() const override;
    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setContextMenu(QMenu* menu) override;
    void show() override;

private Q_SLOTS:
    // Named, as the D-Bus signal of the watcher is connected by name.
    void statusNotifierHostRegistered();

private:
    // An X tray manager announces itself with a MANAGER message to the root window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void askWhetherAHostIsRegistered();
    void trayAppeared();

    QSystemTrayIcon* m_icon = nullptr;
    QIcon m_picture;
    QString m_toolTip;
    QPointer<QMenu> m_menu;
    bool m_shown = false;
    quint32 m_managerAtom = 0;
    quint32 m_traySelection = 0;
};

} // namespace vistrel
