// The tray icon against a panel that starts after the application: a stand-in
// StatusNotifierWatcher on the private session bus of this run (answering from a thread and a
// connection of its own, as Qt asks it some things while blocking), or a stand-in X tray
// manager on the private X server. Qt settles once per process which kind of tray it uses, so
// each kind runs in a process of its own (TrayHostTest, XTrayHostTest).
#include "ui/shell/TrayIcon.h"
#include "ui/shell/X11Connection.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <xcb/xcb.h>

namespace vistrel {
namespace {

const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

class StandInWatcher final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    bool isHostRegistered() const {
        const bool answer = hostRegistered;
        ++hostQuestions;
        return answer;
    }
    QStringList items() const {
        const std::lock_guard lock(m_mutex);
        return m_items;
    }
    int protocolVersion() const { return 0; }

    std::atomic<bool> hostRegistered = false;
    mutable std::atomic<int> hostQuestions = 0;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service) {
        const std::lock_guard lock(m_mutex);
        m_items.append(service);
    }
    void RegisterStatusNotifierHost(const QString& service) { Q_UNUSED(service) }

private:
    mutable std::mutex m_mutex;
    QStringList m_items;
};

// A panel on a connection of its own, its watcher answering on its own thread.
class StandInPanel {
public:
    explicit StandInPanel(bool withHost)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("stand-in-panel"))) {
        watcher.hostRegistered = withHost;
        m_thread.start();
        watcher.moveToThread(&m_thread);
        m_bus.registerObject(watcherPath, &watcher,
                             QDBusConnection::ExportAllSlots |
                                 QDBusConnection::ExportAllProperties);
        m_bus.registerService(watcherName);
    }
    ~StandInPanel() {
        m_bus.unregisterService(watcherName);
        m_bus.unregisterObject(watcherPath);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-panel"));
    }

    void registerHost() {
        watcher.hostRegistered = true;
        m_bus.send(QDBusMessage::createSignal(watcherPath, watcherName,
                                              QStringLiteral("StatusNotifierHostRegistered")));
    }

    StandInWatcher watcher;

private:
    QDBusConnection m_bus;
    QThread m_thread;
};

bool eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 20000);
}

// Both ways a panel comes up after the application: with its host at once, or the watcher
// first and the host registering a moment later. The icon is made then and registers itself
// with the watcher, which is what puts it on the panel.
TEST(TrayHostTest, AnIconMadeBeforeThePanelStartsReachesIt) {
    for (const bool hostAtOnce : {true, false}) {
        SystemTrayIcon tray;
        QSignalSpy appeared(&tray, &TrayIcon::availabilityChanged);
        QPixmap picture(22, 22);
        picture.fill(Qt::darkBlue);
        tray.setIcon(QIcon(picture));
        tray.setToolTip(QStringLiteral("Vistrel"));
        EXPECT_FALSE(tray.isAvailable()) << hostAtOnce;
        StandInPanel panel(hostAtOnce);
        if (!hostAtOnce) {
            // The icon asks as the watcher appears and hears there is no host yet.
            ASSERT_TRUE(eventually([&] { return panel.watcher.hostQuestions > 0; }));
            panel.registerHost();
        }
        ASSERT_TRUE(eventually([&] { return tray.isAvailable(); })) << hostAtOnce;
        EXPECT_EQ(appeared.count(), 1) << hostAtOnce;
        tray.show();
        EXPECT_TRUE(eventually([&] { return panel.watcher.items().size() == 1; })) << hostAtOnce;
    }
}

// An X tray manager as a panel runs one: it owns the tray selection of the first screen,
// announces itself to the root window, and receives the icons' requests to dock.
class StandInXTray {
public:
    StandInXTray()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_selection(atom("_NET_SYSTEM_TRAY_S0"))
        , m_opcode(atom("_NET_SYSTEM_TRAY_OPCODE")) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, window, m_selection, XCB_CURRENT_TIME);
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = screen->root;
        manager.type = atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = m_selection;
        manager.data.data32[2] = window;
        xcb_send_event(m_connection, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&manager));
        xcb_flush(m_connection);
    }
    ~StandInXTray() { xcb_disconnect(m_connection); }
    StandInXTray(const StandInXTray&) = delete;
    StandInXTray& operator=(const StandInXTray&) = delete;

    // Whether an icon has asked to dock (SYSTEM_TRAY_REQUEST_DOCK) so far.
    bool dockRequested() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event,
                                                                                   &std::free);
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if ((event->response_type & ~0x80) == XCB_CLIENT_MESSAGE && message->type == m_opcode &&
                message->data.data32[1] == 0)
                m_dockRequested = true;
        }
        return m_dockRequested;
    }

private:
    xcb_atom_t atom(const char* name) { return x11Atom(m_connection, name); }

    xcb_connection_t* m_connection;
    xcb_atom_t m_selection;
    xcb_atom_t m_opcode;
    bool m_dockRequested = false;
};

TEST(XTrayHostTest, AnIconMadeBeforeTheXTrayStartsDocksInIt) {
    SystemTrayIcon tray;
    QSignalSpy appeared(&tray, &TrayIcon::availabilityChanged);
    QPixmap picture(22, 22);
    picture.fill(Qt::darkBlue);
    tray.setIcon(QIcon(picture));
    tray.show();
    EXPECT_FALSE(tray.isAvailable());
    StandInXTray panel;
    ASSERT_TRUE(eventually([&] { return tray.isAvailable(); }));
    EXPECT_EQ(appeared.count(), 1);
    EXPECT_TRUE(eventually([&] { return panel.dockRequested(); }));
}

} // namespace
} // namespace vistrel

#include "TrayHostTest.moc"
