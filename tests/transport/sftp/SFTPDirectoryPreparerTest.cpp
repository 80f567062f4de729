/*
 * Checks that the folders above a remote path are created level by level, with concurrent callers
 * sharing the work, and that a failed creation is not remembered. ensurePath blocks until the
 * server has answered, so callers run on an Executor while the test thread plays the server
 * through answer(). The count given to answer() must match the requests expected, since a request
 * beyond it gets no reply.
 */
#include "transport/sftp/SFTPDirectoryPreparer.h"

#include "core/Executor.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/ScriptedSFTPServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace vistrel {
namespace {

using namespace sftpwire;
using testing::ScriptedSFTPServer;

// Answers `count` requests: every STAT as missing, every MKDIR with `mkdirStatus`; returns
// the requests in order ("stat /t", "mkdir /t", ...).
// The first answer waits until `waiters` callers wait on the check it belongs to (read again
// and again: the preparer tells nobody; the bound only turns a caller that never comes into a
// failure).
QStringList answer(ScriptedSFTPServer& server, int count, std::uint32_t mkdirStatus = 0,
                   const SFTPDirectoryPreparer* preparer = nullptr, int waiters = 0) {
    QStringList seen;
    for (int i = 0; i < count; ++i) {
        const QByteArray packet = server.readPacket();
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Only the first answer is held back. Its request has been read, so the check is under
        // way, and a second caller arriving now has to join it instead of finding it finished.
        while (i == 0 && preparer && preparer->waitingCallers() < waiters) {
            if (std::chrono::steady_clock::now() > bound) {
                ADD_FAILURE() << preparer->waitingCallers() << " of " << waiters
                              << " callers waiting";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        PacketReader reader(packet);
        const std::uint8_t kind = reader.u8();
        const std::uint32_t id = reader.u32();
        const QString path = QString::fromUtf8(reader.string());
        seen << (kind == type::stat ? QStringLiteral("stat ") : QStringLiteral("mkdir ")) + path;
        // Status 2 is "no such file", so each STAT leads to a MKDIR for the same folder.
        server.sendStatus(id, kind == type::stat ? 2 : mkdirStatus);
    }
    return seen;
}

// Two callers of ensurePath(path) at once, their failures kept.
void postCallers(Executor& callers, SFTPDirectoryPreparer& preparer, const QString& path,
                 std::exception_ptr (&failures)[2]) {
    // Each task writes to its own slot, so the two need no lock. The array has to outlive them,
    // and the tests read it only after waitForDone.
    for (auto& failure : failures) {
        callers.post([&preparer, &failure, path] {
            try {
                preparer.ensurePath(path);
            } catch (...) {
                failure = std::current_exception();
            }
        });
    }
}

TEST(SFTPDirectoryPreparerTest, ConcurrentCallersShareOneCheckPerFolder) {
    ScriptedSFTPServer server;
    auto client = server.startClient();
    SFTPDirectoryPreparer preparer(*client);
    // Two threads are needed: with one, the second caller would not start until the first had
    // finished, and answer() would wait for it in vain.
    Executor callers({.maxThreads = 2});
    std::exception_ptr failures[2];
    EXPECT_FALSE(preparer.isPathPrepared(QStringLiteral("/t/a/b/c")));
    postCallers(callers, preparer, QStringLiteral("/t/a/b/c"), failures);
    // Three folders at two requests each make six; two callers working separately could ask
    // twelve. The last component "c" is the item itself and is not created.
    EXPECT_EQ(answer(server, 6, 0, &preparer, 1),
              (QStringList{QStringLiteral("stat /t"), QStringLiteral("mkdir /t"),
                           QStringLiteral("stat /t/a"), QStringLiteral("mkdir /t/a"),
                           QStringLiteral("stat /t/a/b"), QStringLiteral("mkdir /t/a/b")}));
    callers.waitForDone();
    EXPECT_FALSE(failures[0]);
    EXPECT_FALSE(failures[1]);

    // Known folders cost nothing; a root item or a bare name costs nothing either.
    EXPECT_TRUE(preparer.isPathPrepared(QStringLiteral("/t/a/b/other")));
    EXPECT_TRUE(preparer.isPathPrepared(QStringLiteral("/index.html")));
    // "c" was only the name of an item, so as a folder it is still unknown.
    EXPECT_FALSE(preparer.isPathPrepared(QStringLiteral("/t/a/b/c/deeper")));
    EXPECT_FALSE(preparer.isPathPrepared(QStringLiteral("/u/f")));
    preparer.ensurePath(QStringLiteral("/t/a/b/other"));
    preparer.ensurePath(QStringLiteral("/index.html"));
    preparer.ensurePath(QStringLiteral("name"));
    // Empty components are dropped; after forgetting, the levels above are checked again.
    preparer.forgetDirectories(QStringLiteral("/t/a/f"));
    EXPECT_FALSE(preparer.isPathPrepared(QStringLiteral("/t/a/b/f")));
    callers.post([&preparer] { preparer.ensurePath(QStringLiteral("/t//a/b/f")); });
    // Forgetting for /t/a/f dropped /t/a and /t but not /t/a/b, so only four requests come and
    // none is for /t/a/b.
    EXPECT_EQ(answer(server, 4),
              (QStringList{QStringLiteral("stat /t"), QStringLiteral("mkdir /t"),
                           QStringLiteral("stat /t/a"), QStringLiteral("mkdir /t/a")}));
    callers.waitForDone();
    client->close();
    // After the close the next read is empty, so the calls for known folders, a root item and a
    // bare name left no request behind.
    EXPECT_TRUE(server.readPacket().isEmpty());
}

TEST(SFTPDirectoryPreparerTest, ARefusedCreationFailsEveryWaiterAndIsTriedAgainLater) {
    ScriptedSFTPServer server;
    auto client = server.startClient();
    SFTPDirectoryPreparer preparer(*client);
    Executor callers({.maxThreads = 2});
    std::exception_ptr failures[2];
    postCallers(callers, preparer, QStringLiteral("/t/f"), failures);
    // Status 3 is "permission denied". The one MKDIR has to fail both callers, as the second was
    // already waiting on the same check.
    EXPECT_EQ(answer(server, 2, 3, &preparer, 1),
              (QStringList{QStringLiteral("stat /t"), QStringLiteral("mkdir /t")}));
    callers.waitForDone();
    for (const auto& failure : failures) {
        const auto* error = findInChain<SFTPError>(failure);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->code(), 3);
    }
    EXPECT_FALSE(preparer.isPathPrepared(QStringLiteral("/t/f")));
    callers.post([&preparer] { preparer.ensurePath(QStringLiteral("/t/f")); });
    // The failure was not kept as an answer: the same folder is asked about again, and this time
    // its MKDIR succeeds.
    EXPECT_EQ(answer(server, 2),
              (QStringList{QStringLiteral("stat /t"), QStringLiteral("mkdir /t")}));
    callers.waitForDone();
}

} // namespace
} // namespace vistrel
