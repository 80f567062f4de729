// Sharing through the desktop, each way against a stand-in of what it talks to, on the private
// session bus of the run: the application's clipboard, the portal's e-mail interface (the file
// received as a descriptor and read back), the fallback program when no portal answers (its
// arguments recorded, a name a shell would have read differently among them), and the file
// manager's ShowItems.
#include "platform/DesktopFileSharing.h"

#include "core/WorkerPool.h"
#include "platform/WorkspaceFileLauncher.h"
#include "support/WaitFor.h"

#include <QClipboard>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <unistd.h>

namespace vistrel {
namespace {

// Turns the event loop until `done` holds, for five seconds at most.
bool sharingWaitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}

// A file that can't be opened reads as empty, which lets callers poll for one that doesn't exist
// yet.
QByteArray sharingRead(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Everything a descriptor handed over still reads.
QByteArray readDescriptor(const QDBusUnixFileDescriptor& descriptor) {
    // A descriptor passed over the bus shares its file offset with the sender's, so reading starts
    // with a seek to 0, wherever the sender left it.
    QByteArray bytes;
    char buffer[4096];
    ::lseek(descriptor.fileDescriptor(), 0, SEEK_SET);
    for (;;) {
        const ssize_t read = ::read(descriptor.fileDescriptor(), buffer, sizeof buffer);
        // 0 is the end of the file and a negative value an error. Both end the loop with what was
        // read so far.
        if (read <= 0)
            break;
        bytes.append(buffer, read);
    }
    return bytes;
}

// The portal's e-mail interface: answers with a request's path, or refuses as a portal
// without an e-mail back end does. Keeps what each call carried.
class SharingPortalStandIn final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Email")
public:
    explicit SharingPortalStandIn(QDBusConnection bus)
        : m_bus(std::move(bus)) {}

    // Attachments are kept as bytes, not descriptors, because the received descriptors are closed
    // once the call's arguments are destroyed.
    struct Call {
        QString parentWindow;
        QStringList optionKeys;
        std::vector<QByteArray> attachments;
    };
    // Read during each call, so a test sets it before composing the message.
    bool refuses = false;
    std::vector<Call> calls;

public Q_SLOTS:
    QDBusObjectPath ComposeEmail(const QString& parentWindow, const QVariantMap& options,
                                 const QDBusMessage& message) {
        // Only the option names are kept, which is enough to show that nothing beyond the
        // attachment was sent.
        Call call{parentWindow, options.keys(), {}};
        const QVariant fds = options.value(QStringLiteral("attachment_fds"));
        // A list nested in a variant map normally arrives from the bus still marshalled, as a
        // QDBusArgument that qdbus_cast has to unpack. The other branch takes a value that already
        // has its type.
        const QList<QDBusUnixFileDescriptor> descriptors =
            fds.canConvert<QDBusArgument>()
                ? qdbus_cast<QList<QDBusUnixFileDescriptor>>(fds.value<QDBusArgument>())
                : fds.value<QList<QDBusUnixFileDescriptor>>();
        for (const QDBusUnixFileDescriptor& descriptor : descriptors)
            call.attachments.push_back(readDescriptor(descriptor));
        // Recorded before the answer is sent, so a caller that has its reply can count on finding
        // the call here.
        calls.push_back(std::move(call));
        // Stops Qt from replying with the slot's return value. Without it, the caller would get
        // that empty path as well as the reply or error sent by hand below.
        message.setDelayedReply(true);
        if (refuses)
            m_bus.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                QStringLiteral("No such interface “org.freedesktop.portal.Email”")));
        else
            m_bus.send(message.createReply(QVariant::fromValue(
                QDBusObjectPath(QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t")))));
        // Never reaches the caller, since the reply was marked as delayed.
        return {};
    }

private:
    // A handle to the service's own connection. Replies have to leave through the connection the
    // call came in on.
    QDBusConnection m_bus;
};

class SharingFileManagerStandIn final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // One entry per call, each holding the URIs of that call.
    std::vector<QStringList> shown;

public Q_SLOTS:
    // The second argument is accepted because the interface's signature has it, and is otherwise
    // ignored.
    void ShowItems(const QStringList& uris, const QString&) { shown.push_back(uris); }
};

// A service on a connection of its own, so every call crosses the bus.
template <class Object>
class SharingService {
public:
    // m_bus is declared before m_object, so the connection exists by the time makeObject passes it
    // on.
    SharingService(const QString& name, const QString& path, const QString& connection)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection))
        , m_connection(connection)
        , m_name(name)
        , m_path(path)
        , m_object(makeObject()) {
        // The object goes on the bus before the name does, so whoever sees the name already finds
        // something answering at the path.
        m_bus.registerObject(path, m_object.get(), QDBusConnection::ExportAllSlots);
        m_registered = m_bus.registerService(name);
    }
    // Undoes the constructor in reverse: the name goes first, so new callers stop finding the
    // service, then the path, then the object with its copy of the connection. Disconnecting by
    // name lets a later service reuse the same connection name and get a fresh connection. The old
    // one closes when m_bus, its last handle here, is destroyed.
    ~SharingService() {
        m_bus.unregisterService(m_name);
        m_bus.unregisterObject(m_path);
        m_object.reset();
        QDBusConnection::disconnectFromBus(m_connection);
    }
    bool registered() const { return m_registered; }
    Object& object() { return *m_object; }

private:
    std::unique_ptr<Object> makeObject() {
        if constexpr (std::is_constructible_v<Object, QDBusConnection>)
            return std::make_unique<Object>(m_bus);
        else
            return std::make_unique<Object>();
    }

    QDBusConnection m_bus;
    QString m_connection;
    QString m_name;
    QString m_path;
    std::unique_ptr<Object> m_object;
    bool m_registered = false;
};

using PortalService = SharingService<SharingPortalStandIn>;
using FileManagerService = SharingService<SharingFileManagerStandIn>;

// The caller owns the result. Destroying it takes the portal off the bus, so tests hold it in a
// unique_ptr.
PortalService* startPortal() {
    return new PortalService(QStringLiteral("org.freedesktop.portal.Desktop"),
                             QStringLiteral("/org/freedesktop/portal/desktop"),
                             QStringLiteral("portal-stand-in"));
}

// Gives each test a fresh folder holding a file to share and a script that plays the fallback
// program. The script writes its arguments beside itself, where fallbackArguments reads them.
class DesktopFileSharingTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so tests can take the bus, the file
    // and the script for granted.
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        ASSERT_TRUE(folder.isValid());
        // A name a shell would split, expand and run parts of.
        file = folder.path() + QStringLiteral("/Vistrel · l’été $(touch pwned); `id` \"x\".png");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        // The fallback program records each argument on a line of its own.
        program = folder.path() + QStringLiteral("/xdg-email");
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The arguments are written to a temporary name and then moved, so a test polling for the
        // .args file sees either nothing or the complete list.
        script.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
            "mv \"$0.args.tmp\" \"$0.args\"\n");
        script.close();
        // A newly created file has no execute permission, and without it the script could not be
        // started.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
    }
    // What the fallback program was started with, once it ran.
    QByteArray fallbackArguments() const { return sharingRead(program + QStringLiteral(".args")); }

    QTemporaryDir folder;
    QString file;
    QString program;
    // Starts with the PNG signature but is not a real picture. The tests compare these bytes and
    // never decode them.
    const QByteArray content = QByteArrayLiteral("\x89PNG\r\n\x1a\n the card");
    std::shared_ptr<WorkerPool> workers = std::make_shared<WorkerPool>(2);
};

TEST_F(DesktopFileSharingTest, TheClipboardHoldsThePictureAndItsPng) {
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(QColor(10, 120, 200));
    DesktopFileSharing sharing(workers, nullptr, program);
    // The bytes are not an encoding of this image, so finding them unchanged under image/png shows
    // that they were passed on and not produced from the picture.
    sharing.copyImage(image, content);
    const QMimeData* held = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->data(QStringLiteral("image/png")), content);
    ASSERT_TRUE(held->hasImage());
    // The clipboard may hand the picture back in another pixel format, and images of different
    // formats need not compare equal. The fill is opaque, so the conversion loses nothing.
    EXPECT_EQ(qvariant_cast<QImage>(held->imageData()).convertToFormat(QImage::Format_ARGB32),
              image);
    EXPECT_FALSE(held->hasUrls()) << "the picture, not the file";
}

TEST_F(DesktopFileSharingTest, AMessageGoesThroughThePortalWithTheFileAsADescriptor) {
    std::unique_ptr<PortalService> portal(startPortal());
    ASSERT_TRUE(portal->registered());
    DesktopFileSharing sharing(workers, nullptr, program);
    EXPECT_TRUE(testing::waitFor(sharing.composeEmail(file)));
    // More than one call would mean the message was offered twice.
    ASSERT_EQ(portal->object().calls.size(), 1u);
    const SharingPortalStandIn::Call& call = portal->object().calls[0];
    EXPECT_EQ(call.parentWindow, QString());
    EXPECT_EQ(call.optionKeys, QStringList{QStringLiteral("attachment_fds")})
        << "no address, subject or text is made up";
    ASSERT_EQ(call.attachments.size(), 1u);
    EXPECT_EQ(call.attachments[0], content);
    EXPECT_TRUE(fallbackArguments().isEmpty()) << "the portal took it: nothing else started";
}

// No portal on the bus, or one without an e-mail back end: the program gets the file's name as
// one argument, whatever it holds.
TEST_F(DesktopFileSharingTest, WhereNoPortalAnswersTheProgramGetsTheFileAsOneArgument) {
    for (const bool portalRefuses : {false, true}) {
        SCOPED_TRACE(portalRefuses ? "a portal that refuses" : "no portal");
        // The second round would otherwise find the first round's arguments and pass before the
        // program had run.
        QFile::remove(program + QStringLiteral(".args"));
        std::unique_ptr<PortalService> portal;
        if (portalRefuses) {
            portal.reset(startPortal());
            ASSERT_TRUE(portal->registered());
            portal->object().refuses = true;
        } else {
            // A portal from an earlier test may still be leaving the bus, and this round is about
            // nobody owning the name.
            ASSERT_TRUE(sharingWaitUntil([] {
                return !QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QStringLiteral("org.freedesktop.portal.Desktop"));
            }));
        }
        DesktopFileSharing sharing(workers, nullptr, program);
        // True in both rounds, because starting the fallback program counts as the message being
        // taken.
        EXPECT_TRUE(testing::waitFor(sharing.composeEmail(file)));
        if (portal) {
            EXPECT_EQ(portal->object().calls.size(), 1u) << "the portal was asked and refused";
        }
        // The program is a separate process, so its record can appear after composeEmail has
        // finished.
        ASSERT_TRUE(sharingWaitUntil([&] { return !fallbackArguments().isEmpty(); }));
        // Two arguments make two lines. Had the name been split at its spaces, it would cover
        // several lines and the comparison would fail.
        EXPECT_EQ(QString::fromUtf8(fallbackArguments()),
                  QStringLiteral("--attach\n") + file + u'\n');
        EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/pwned")));
    }
    // Nothing to start either: nothing took the message.
    DesktopFileSharing nowhere(workers, nullptr, folder.path() + QStringLiteral("/missing"));
    // With no portal and no program at that path, the result is false and not an exception.
    EXPECT_FALSE(testing::waitFor(nowhere.composeEmail(file)));
}

TEST_F(DesktopFileSharingTest, TheFileManagerShowsTheFileSelected) {
    FileManagerService manager(QStringLiteral("org.freedesktop.FileManager1"),
                               QStringLiteral("/org/freedesktop/FileManager1"),
                               QStringLiteral("file-manager-stand-in"));
    ASSERT_TRUE(manager.registered());
    auto launcher =
        std::make_shared<WorkspaceFileLauncher>(gioDesktopApplications(), [] { return Date{}; });
    DesktopFileSharing sharing(workers, launcher, program);
    sharing.showInFileManager(file);
    // showInFileManager gives the test nothing to wait on, so it watches for the call to arrive.
    ASSERT_TRUE(sharingWaitUntil([&] { return !manager.object().shown.empty(); }));
    ASSERT_EQ(manager.object().shown[0].size(), 1);
    // Compared as URLs, so it doesn't matter which characters of the name were percent-encoded.
    EXPECT_EQ(QUrl(manager.object().shown[0][0]), QUrl::fromLocalFile(file));
}

} // namespace
} // namespace vistrel

#include "DesktopFileSharingTest.moc"
