// Against the real sshd of scripts/with-sshd.
#include "core/Error.h"
#include "core/WorkerPool.h"
#include "support/WaitFor.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/common/TransportCodes.h"
#include "transport/sftp/LiveServer.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPTransfers.h"
#include "transport/sftp/ServicePlans.h"
#include "transport/sftp/WithSFTPSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {
namespace {

using namespace sftpwire;
using testing::failureOf;
using testing::LiveServer;

// GoogleTest builds a new fixture for each test, so each one reads the server's settings from the
// environment again. Port 0 stands for no server, and the skip in SetUp keeps the test body from
// running at all, so bodies may rely on a reachable profile.
class SFTPSessionLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (m_server.port == 0)
            GTEST_SKIP() << "needs scripts/with-sshd";
    }

    const LiveServer m_server = LiveServer::fromEnvironment();
};

TEST_F(SFTPSessionLiveTest, AFirstContactLearnsTheKeyAndNeverLogsIn) {
    bool bodyRan = false;
    // A lambda coroutine reaches its captures through the closure object, not through its own
    // frame. Keeping body as a named local makes the closure outlive the whole session call; the
    // tests below follow the same pattern.
    auto body = [&bodyRan](SFTPClient&, QString) -> QCoro::Task<void> {
        bodyRan = true;
        co_return;
    };
    // With no pin the session has nothing to compare the host key with, so the call must fail even
    // though the password is right. The error carries the fingerprint that a caller would show for
    // approval and pin next time.
    const std::exception_ptr failure =
        failureOf(withSFTPSession(m_server.profile(std::nullopt), m_server.password, body));
    const auto* approval = findInChain<SFTPConnectionError>(failure);
    // ASSERT leaves the test here on a null pointer, which keeps the dereferences below valid.
    ASSERT_NE(approval, nullptr);
    EXPECT_EQ(approval->errorCase(), SFTPConnectionError::Case::hostKeyApprovalRequired);
    EXPECT_EQ(approval->fingerprint(), m_server.fingerprintEd25519);
    EXPECT_FALSE(bodyRan);

    // A pinned login after it: the log then holds one authentication request, its own.
    auto pinnedBody = [](SFTPClient&, QString fingerprint) -> QCoro::Task<QString> {
        co_return fingerprint;
    };
    EXPECT_EQ(vistrel::testing::waitFor(withSFTPSession(
                  m_server.profile(m_server.fingerprintEd25519), m_server.password, pinnedBody)),
              m_server.fingerprintEd25519);
    // A count of 2 would mean that the unapproved first call had also tried to log in, and so had
    // offered the password to an unknown host.
    EXPECT_EQ(m_server.logLinesContainingOnceThere(QStringLiteral("userauth-request"), 1), 1);
}

TEST_F(SFTPSessionLiveTest, AWrongPinIsRefusedBeforeTheBody) {
    bool bodyRan = false;
    auto body = [&bodyRan](SFTPClient&, QString) -> QCoro::Task<void> {
        bodyRan = true;
        co_return;
    };
    const QString pin = QStringLiteral("SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    const std::exception_ptr failure =
        failureOf(withSFTPSession(m_server.profile(pin), m_server.password, body));
    const auto* changed = findInChain<SFTPConnectionError>(failure);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->errorCase(), SFTPConnectionError::Case::hostKeyChanged);
    // The error keeps both sides of the mismatch: fingerprint() is the pin from the profile,
    // receivedFingerprint() the key the server really presented. Swapping them would show the user
    // the wrong key as the new one.
    EXPECT_EQ(changed->fingerprint(), pin);
    EXPECT_EQ(changed->receivedFingerprint(), m_server.fingerprintEd25519);
    EXPECT_FALSE(bodyRan);
}

TEST_F(SFTPSessionLiveTest, ARefusedPasswordSaysTheCredentialsWereRefused) {
    auto body = [](SFTPClient&, QString) -> QCoro::Task<void> { co_return; };
    // The pin is the right one here, so the host key check passes and the password is the only
    // thing left to refuse.
    const std::exception_ptr failure = failureOf(withSFTPSession(
        m_server.profile(m_server.fingerprintEd25519), QStringLiteral("not-the-password"), body));
    const auto* refused = findInChain<SFTPError>(failure);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->errorCase(), SFTPError::Case::loginRefused);
    EXPECT_EQ(refused->credentialEvidence(true), CredentialEvidence::refused);
}

TEST_F(SFTPSessionLiveTest, AClosedPortKeepsItsCode) {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 after zero-initialisation, which makes bind pick a free port. getsockname
    // then reads the number back, and closing the socket leaves a port on which nobody listens, so
    // a connection to it is refused.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname both reads and writes this value, so it has to be a variable holding the
    // buffer's size on entry.
    socklen_t size = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(probe);
    SyncProfile profile = m_server.profile(std::nullopt);
    profile.port = ntohs(address.sin_port);

    const std::exception_ptr failure = failureOf(probeHostKey(profile));
    // The system's own error must still be found in the chain, since the failure kind is derived
    // from it.
    const auto* refused = findInChain<SystemError>(failure);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->transportFailureKind(), TransportFailureKind::connectionRefused);
}

// One session runs through the requests in sequence, and each step adds its visible result to a
// list that is compared once at the end. The steps build on each other: a failed or reordered one
// shifts the later entries.
TEST_F(SFTPSessionLiveTest, TheSessionServesEveryRequestOfTheClient) {
    const QString folder = m_server.root + QStringLiteral("/work");
    auto body = [&folder](SFTPClient& sftp, QString) -> QCoro::Task<QStringList> {
        QStringList seen;
        seen << co_await sftp.realPath(QStringLiteral("/tmp/../tmp"));
        co_await sftp.makeDirectory(folder);
        const QString file = folder + QStringLiteral("/a.txt");
        QByteArray handle =
            co_await sftp.open(file, openFlag::write | openFlag::create | openFlag::exclusive);
        // Both calls are made before either answer is awaited. Explicit offsets keep the ranges
        // apart whichever finishes first: 6 bytes at 0 and 5 at 6 give the size of 11 that stat
        // reports.
        auto first = sftp.write(handle, 0, "hello ", 6);
        auto second = sftp.write(handle, 6, "world", 5);
        co_await first;
        co_await second;
        co_await sftp.closeHandle(handle);
        const Attributes attributes = co_await sftp.stat(file);
        seen << QString::number(*attributes.size);

        handle = co_await sftp.open(file, openFlag::read);
        // Asking for 100 bytes at offset 6 of an 11-byte file yields the 5 that are there,
        // "world". At offset 11, the end of the file, the read gives an empty array instead of
        // throwing, hence the "0" entry.
        seen << QString::fromUtf8(co_await sftp.read(handle, 6, 100));
        seen << QString::number((co_await sftp.read(handle, 11, 100)).size());
        seen << QString::number(*(co_await sftp.fstat(handle)).size);
        co_await sftp.closeHandle(handle);

        const QString other = folder + QStringLiteral("/b.txt");
        co_await sftp.rename(file, other);
        // The first rename moved a.txt away, so it is created again to have both names present for
        // the two renames that follow.
        handle = co_await sftp.open(file, openFlag::write | openFlag::create);
        co_await sftp.closeHandle(handle);
        // A plain rename never replaces; the POSIX one does.
        try {
            co_await sftp.rename(file, other);
            seen << QStringLiteral("replaced");
        } catch (const SFTPError& error) {
            // The server answers the occupied target with status 4, giving "refused 4". The error
            // is caught here so that the sequence can go on with both files still in place.
            seen << QStringLiteral("refused %1").arg(error.code());
        }
        seen << (sftp.hasExtension("posix-rename@openssh.com", "1") ? QStringLiteral("posix")
                                                                    : QStringLiteral("none"));
        // Replacing b.txt uses up a.txt, which is why the listing below holds a single file
        // besides the dot entries.
        co_await sftp.posixRename(file, other);

        const QByteArray directory = co_await sftp.openDirectory(folder);
        QStringList names;
        for (;;) {
            // A directory arrives in batches, and an empty batch marks its end. Stopping after the
            // first batch could miss names in a larger folder.
            const std::vector<SFTPEntry> batch = co_await sftp.readDirectory(directory);
            if (batch.empty())
                break;
            for (const SFTPEntry& entry : batch)
                names << QString::fromUtf8(entry.name);
        }
        co_await sftp.closeHandle(directory);
        // The server promises no order for directory entries, so the names are sorted before they
        // are compared.
        names.sort();
        seen << names.join(u',');
        const Attributes link = co_await sftp.lstat(other);
        // The mask keeps only the file type bits of the mode. For a regular file they print in
        // octal as 100000, whatever its access rights are.
        seen << QString::number(*link.permissions & 0170000, 8);

        // The file goes first because a directory must be empty to be removed. This also leaves
        // the name free for makeDirectory in another run against the same root.
        co_await sftp.remove(other);
        co_await sftp.removeDirectory(folder);
        try {
            // A removed folder must make stat throw with status 2. If it succeeded, nothing would
            // be added and the list would be one entry short.
            co_await sftp.stat(folder);
        } catch (const SFTPError& error) {
            seen << QString::number(error.code());
        }
        co_return seen;
    };
    const QStringList seen = vistrel::testing::waitFor(
        withSFTPSession(m_server.profile(m_server.fingerprintEd25519), m_server.password, body));
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("/tmp"), QStringLiteral("11"), QStringLiteral("world"),
                           QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("refused 4"),
                           QStringLiteral("posix"), QStringLiteral(".,..,b.txt"),
                           QStringLiteral("100000"), QStringLiteral("2")}));
}

// An exception type of its own, so that the test can tell the body's error from the cancellation
// that has to win over it.
class BodyFailure : public std::runtime_error {
public:
    BodyFailure()
        : std::runtime_error("body") {}
};

// The body swallows whatever ends its loop and throws an unrelated error instead. The call must
// still report a CancellationError, so the outcome may not depend on how the body reacts to the
// stop.
TEST_F(SFTPSessionLiveTest, AStopDuringTheBodyEndsTheCallAsCancelledAtOnce) {
    std::stop_source stop;
    QElapsedTimer sinceStop;
    auto body = [&stop, &sinceStop](SFTPClient& sftp, QString) -> QCoro::Task<void> {
        bool first = true;
        try {
            for (;;) {
                co_await sftp.stat(QStringLiteral("/"));
                if (first) {
                    first = false;
                    auto requestStop = [&stop, &sinceStop] {
                        sinceStop.start();
                        stop.request_stop();
                    };
                    // The zero timer fires from the event loop, not inside this coroutine step, so
                    // the stop arrives after the loop has gone on to its next request. The flag
                    // limits this to one timer, since a second would restart the clock.
                    QTimer::singleShot(0, requestStop);
                }
            }
        } catch (...) {
        }
        throw BodyFailure();
    };
    const std::exception_ptr failure = failureOf(withSFTPSession(
        m_server.profile(m_server.fingerprintEd25519), m_server.password, body, stop.get_token()));
    EXPECT_NE(findInChain<CancellationError>(failure), nullptr);
    EXPECT_LT(sinceStop.elapsed(), 1000);
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

// Under tests/transport/sftp/with-foreign-ssh-home: the user's own SSH files must change
// nothing.
TEST_F(SFTPSessionLiveTest, TheUsersSshFilesChangeNothing) {
    // Names a file that must not come into being during the test. An unset or empty variable means
    // the wrapper is not in use, and the test is skipped.
    const QString marker = qEnvironmentVariable("VISTREL_FOREIGN_MARKER");
    if (marker.isEmpty())
        GTEST_SKIP() << "needs with-foreign-ssh-home";
    EXPECT_EQ(vistrel::testing::waitFor(probeHostKey(m_server.profile(std::nullopt))),
              m_server.fingerprintEd25519);
    auto body = [](SFTPClient& sftp, QString) -> QCoro::Task<QString> {
        co_return co_await sftp.realPath(QStringLiteral("/"));
    };
    EXPECT_EQ(vistrel::testing::waitFor(withSFTPSession(
                  m_server.profile(m_server.fingerprintEd25519), m_server.password, body)),
              QStringLiteral("/"));
    // Checked last, after both the bare key probe and a full login have had their chance to touch
    // the user's files.
    EXPECT_FALSE(QFile::exists(marker));
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

// An external tool computes the digest, so the expected value does not rest on the hashing code
// under test. It prints the digest, then the file name; the part before the first space is kept.
QString sha256sum(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    process.waitForFinished(120000);
    return QString::fromLatin1(process.readAllStandardOutput()).section(u' ', 0, 0);
}

// Streams with 16 requests in flight, on worker threads, through the real server.
TEST_F(SFTPSessionLiveTest, SixtyFourMebibytesUploadedHashBackToTheirDigest) {
    QTemporaryFile local;
    ASSERT_TRUE(local.open());
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int mebibyte = 0; mebibyte < 64; ++mebibyte) {
        // The bytes depend on the position and on the mebibyte, so lost or swapped blocks change
        // the digest. Byte 0 of mebibyte 1 is 7, for example, while byte 0 of mebibyte 0 is 0.
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = char((i * 31 + mebibyte * 7) ^ (i >> 9));
        local.write(block);
    }
    // Empties Qt's write buffer into the file; sha256sum and the raw descriptor below would
    // otherwise miss the tail.
    local.flush();
    const QString expected = sha256sum(local.fileName());
    const QString remote = m_server.root + QStringLiteral("/big.bin");
    WorkerPool workers(4);

    auto body = [&](SFTPClient& sftp, QString) -> QCoro::Task<QString> {
        QByteArray handle =
            co_await sftp.open(remote, openFlag::write | openFlag::create | openFlag::exclusive);
        SFTPRemoteFile writing(sftp, handle);
        // The descriptor shares its position with the QTemporaryFile, whose writes left it at 64
        // MiB. It is moved back to 0 so that the upload starts with the first byte.
        const int descriptor = local.handle();
        ::lseek(descriptor, 0, SEEK_SET);
        std::vector<std::int64_t> progress;
        bool offMainThread = false;
        // Progress has to arrive on the application's thread although the transfer uses workers.
        // The plain vector has no lock and relies on that.
        auto report = [&progress, &offMainThread](std::int64_t total) {
            offMainThread |= QThread::currentThread() != qApp->thread();
            progress.push_back(total);
        };
        const std::int64_t written =
            co_await sftpstream::uploadFile(workers, descriptor, writing, report);
        co_await sftp.closeHandle(handle);
        EXPECT_EQ(written, 64 << 20);
        EXPECT_FALSE(offMainThread);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.back(), 64 << 20);

        handle = co_await sftp.open(remote, openFlag::read);
        SFTPRemoteFile reading(sftp, handle);
        const QString hashed =
            co_await sftpstream::remoteFileDigest(workers, reading, 64 << 20, remote);
        co_await sftp.closeHandle(handle);
        co_return hashed;
    };
    EXPECT_EQ(vistrel::testing::waitFor(withSFTPSession(
                  m_server.profile(m_server.fingerprintEd25519), m_server.password, body)),
              expected);
    // The server runs on this machine, so its file can be hashed directly. This catches a fault
    // that writing and reading back through the session would both make and so hide.
    EXPECT_EQ(sha256sum(remote), expected);
}

} // namespace
} // namespace vistrel
