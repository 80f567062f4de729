#include "core/Error.h"
#include "support/WaitUntil.h"
#include "ui/shell/ReopenChannel.h"
#include "ui/shell/SingleInstanceLock.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace vistrel {
namespace {

TEST(SingleInstanceLockTest, NamesTheLockAfterTheDigestOfTheIdentifier) {
    EXPECT_EQ(SingleInstanceLock::lockFilePath(QStringLiteral("be.dunmere.Vistrel"),
                                               QStringLiteral("/run/user/1000")),
              QStringLiteral("/run/user/1000/vistrel-instance-"
                             "1762a70c938d21af2b3203db22a1875a7732fc00da210eb4aababae4c67bb58c"
                             ".lock"));
}

TEST(SingleInstanceLockTest, OneHolderAtATimeAndAFileLeftBehindIsReused) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance.lock"));
    {
        std::optional<SingleInstanceLock> first = SingleInstanceLock::acquire(path);
        ASSERT_TRUE(first.has_value());
        // flock belongs to the open file, so a second open in this process is refused too,
        // as another process would be.
        EXPECT_FALSE(SingleInstanceLock::acquire(path).has_value());
    }
    // The holder ended (as a crashed copy would): its file stays and is taken again.
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(SingleInstanceLock::acquire(path).has_value());
    EXPECT_EQ(QFile(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

// Anything but a regular file of ours with one link at the lock path is a lock error.
TEST(SingleInstanceLockTest, RefusesWhatCouldBeSwappedOrShared) {
    struct Case {
        const char* name;
        std::function<void(const QString& path, const QString& folder)> prepare;
        int errorNumber;
    };
    const std::vector<Case> cases{
        {"symbolic link",
         [](const QString& path, const QString& folder) {
             QFile(folder + QStringLiteral("/target")).open(QIODevice::WriteOnly);
             ASSERT_EQ(
                 ::symlink((folder + QStringLiteral("/target")).toLocal8Bit(), path.toLocal8Bit()),
                 0);
         },
         ELOOP},
        {"directory",
         [](const QString& path, const QString&) {
             ASSERT_EQ(::mkdir(path.toLocal8Bit(), 0700), 0);
         },
         EISDIR},
        {"second link",
         [](const QString& path, const QString& folder) {
             QFile(path).open(QIODevice::WriteOnly);
             ASSERT_EQ(
                 ::link(path.toLocal8Bit(), (folder + QStringLiteral("/other")).toLocal8Bit()), 0);
         },
         EACCES},
        {"foreign owner",
         [](const QString& path, const QString&) {
             if (::geteuid() != 0)
                 GTEST_SKIP() << "giving a file away needs root";
             QFile(path).open(QIODevice::WriteOnly);
             ASSERT_EQ(::chown(path.toLocal8Bit(), 65534, 65534), 0);
         },
         EACCES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("instance.lock"));
        c.prepare(path, folder.path());
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure())
            continue;
        try {
            SingleInstanceLock::acquire(path);
            ADD_FAILURE() << "the lock was taken";
        } catch (const SystemError& error) {
            EXPECT_EQ(error.errorNumber(), c.errorNumber);
        }
    }
}

// Counts the connections the channel is done with, heard or dropped: each is a socket its
// server made as its child and deletes once it has read or refused what came. (Told by the
// server, which the channel's dropping of a socket's signals leaves alone.)
class ReopenChannelConnections final : public QObject {
public:
    explicit ReopenChannelConnections(ReopenChannel& channel)
        : m_server(channel.findChild<QLocalServer*>()) {
        m_server->installEventFilter(this);
        // After the channel's own slot, which has taken the new sockets by then.
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            for (QLocalSocket* socket :
                 m_server->findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly))
                m_open.insert(socket);
        });
    }

    int finished = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_server && event->type() == QEvent::ChildRemoved &&
            m_open.erase(static_cast<QChildEvent*>(event)->child()) > 0)
            ++finished;
        return false;
    }

private:
    QLocalServer* m_server;
    std::set<QObject*> m_open;
};

class ReopenChannelTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = ReopenChannel::socketPath(folder.path());
    ReopenChannel channel;
    ReopenChannelConnections connections{channel};
    int calls = 0;

    // Turns the event loop until the channel is done with `count` connections in all.
    bool finish(int count) {
        return testing::waitUntil([&] { return connections.finished >= count; });
    }

    void write(const QByteArray& bytes) {
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        ASSERT_TRUE(socket.waitForBytesWritten(1000));
        socket.disconnectFromServer();
    }
};

TEST_F(ReopenChannelTest, RequestsBeforeTheHandlerFoldIntoOneCall) {
    // A socket left by a copy that died does not stop the next holder from listening.
    QFile(path).open(QIODevice::WriteOnly);
    ASSERT_TRUE(channel.listen(path));
    ASSERT_TRUE(ReopenChannel::sendReopen(path));
    ASSERT_TRUE(ReopenChannel::sendReopen(path));
    ASSERT_TRUE(finish(2)) << "both requests read";
    channel.setReopenHandler([this] { ++calls; });
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(ReopenChannel::sendReopen(path));
    EXPECT_TRUE(testing::waitUntil([&] { return calls == 2; }));
}

TEST_F(ReopenChannelTest, HearsOnlyTheWord) {
    ASSERT_TRUE(channel.listen(path));
    channel.setReopenHandler([this] { ++calls; });
    for (const QByteArray& bytes : {QByteArrayLiteral("hello\n"), QByteArrayLiteral("reopen"),
                                    QByteArrayLiteral("reopen\nreopen\n"), QByteArray(4096, 'r'),
                                    QByteArrayLiteral("reopen\n\0")})
        write(bytes);
    ASSERT_TRUE(finish(5)) << "each read or dropped";
    EXPECT_EQ(calls, 0);
    // A request that follows them is still heard: nothing above wedged the channel.
    write(QByteArrayLiteral("reopen\n"));
    EXPECT_TRUE(finish(6));
    EXPECT_EQ(calls, 1);
}

TEST_F(ReopenChannelTest, GivesUpWhenNobodyListens) {
    EXPECT_FALSE(ReopenChannel::sendReopen(path, 100));
}

} // namespace
} // namespace vistrel
