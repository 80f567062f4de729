// Against tests/servers/fault_sftp_server.py, an SFTP server that misbehaves on purpose.
#include "core/Sha256.h"
#include "core/WorkerPool.h"
#include "model/RemoteMutationGuard.h"
#include "support/WaitFor.h"
#include "transport/common/RemoteNameError.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/common/TransportCodes.h"
#include "transport/sftp/FaultSFTPServer.h"
#include "transport/sftp/RemoteEntries.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/SFTPStreams.h"
#include "transport/sftp/WithSFTPSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {
namespace {

using namespace sftpwire;
using testing::FaultServer;

// A session body that hashes /data, expected at `size` bytes, on a worker.
auto digestOfData(WorkerPool& workers, std::int64_t size) {
    // The coroutine reaches `workers` and `size` through the lambda object, so the returned lambda
    // has to live until the session ends. The tests keep it in a local named `body` for that long.
    return [&workers, size](SFTPClient& sftp, QString) -> QCoro::Task<QString> {
        const QByteArray handle = co_await sftp.open(QStringLiteral("/data"), openFlag::read);
        SFTPRemoteFile remote(sftp, handle);
        // Holding `remote` by reference works because the coroutine stays suspended at the
        // co_await below until the worker is done, which keeps its locals alive.
        auto digest = [&remote, size] {
            return sftpstream::remoteFileSHA256Hex(remote, size, 16, QStringLiteral("data"));
        };
        // The hash is an ordinary call that returns only with its result, so it runs on a worker
        // instead of in the coroutine itself.
        co_return co_await workers.run(std::move(digest));
    };
}

// Takes a callable, so building the task and waiting for it both happen inside the try. Null means
// that it ended without an exception.
template <class F>
std::exception_ptr failureOf(F run) {
    try {
        run();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(SFTPFaultServerTest, AFirstContactHandedAPasswordNeverSendsIt) {
    FaultServer server({});
    auto body = [](SFTPClient&, QString) -> QCoro::Task<void> { co_return; };
    const std::exception_ptr failure = failureOf([&] {
        // profile(false) carries no pin, which makes this a first contact even though a password
        // is supplied.
        vistrel::testing::waitFor(
            withSFTPSession(server.profile(false), QStringLiteral("secret"), body));
    });
    const auto* approval = findInChain<SFTPConnectionError>(failure);
    ASSERT_NE(approval, nullptr);
    EXPECT_EQ(approval->errorCase(), SFTPConnectionError::Case::hostKeyApprovalRequired);
    EXPECT_TRUE(server.events(QStringLiteral("password ")).isEmpty());

    // The counterpart to the check above: with the key accepted, one password event appears. That
    // shows the server does record passwords, so the empty list before it means that none was
    // sent.
    server.session(body);
    EXPECT_EQ(server.events(QStringLiteral("password ")), QStringList{QStringLiteral("tester")});
}

// A pin left empty (an edited settings file) is no pin: the key is offered for approval, the
// password kept back, instead of a changed key "expected" as nothing.
TEST(SFTPFaultServerTest, AnEmptyPinIsOfferedForApprovalLikeNoPin) {
    FaultServer server({});
    // One pin is present but null, the other holds only a space; both have to count as no pin.
    for (const QString& pin : {QString(), QStringLiteral(" ")}) {
        SyncProfile profile = server.profile(false);
        profile.pinnedHostKeyFingerprint = pin;
        auto body = [](SFTPClient&, QString) -> QCoro::Task<void> { co_return; };
        const std::exception_ptr failure = failureOf([&] {
            vistrel::testing::waitFor(withSFTPSession(profile, QStringLiteral("secret"), body));
        });
        const auto* approval = findInChain<SFTPConnectionError>(failure);
        ASSERT_NE(approval, nullptr);
        EXPECT_EQ(approval->errorCase(), SFTPConnectionError::Case::hostKeyApprovalRequired);
        // The fingerprint offered for approval is the one that the pinned profile carries, so
        // approving it would let the next session through.
        EXPECT_EQ(approval->fingerprint(), server.profile(true).pinnedHostKeyFingerprint);
    }
    // One connection for each pin: the key can only be learned by connecting, and the refusal
    // comes after that but before the password.
    EXPECT_EQ(server.events(QStringLiteral("connection")).size(), 2) << "the key was read";
    EXPECT_TRUE(server.events(QStringLiteral("password ")).isEmpty());
}

// The host check FTP makes, before anything is resolved: an address that holds a user, a
// scheme or a space names the field and its characters, and no connection is opened.
TEST(SFTPFaultServerTest, AnAddressFTPWouldRefuseReachesNoResolverAndNoServer) {
    FaultServer server({});
    // A port of 0 means that the profile keeps the server's own port. The row with port 70000 also
    // ends its host in a line break, yet the message is about the port, since a line break at the
    // end is trimmed and not refused. For the address with a scheme only the slash is named, not
    // the colon.
    const struct {
        const char* host;
        qint64 port;
        const char* message;
    } cases[] = {
        {"127.0.0.1 x", 0,
         "Caractères refusés dans l’hôte « 127.0.0.1 x » : espace. Saisissez seulement le nom ou "
         "l’adresse IP du serveur, sans protocole, identifiant ni chemin."},
        {"tester@127.0.0.1", 0,
         "Caractères refusés dans l’hôte « tester@127.0.0.1 » : @. Saisissez seulement le nom ou "
         "l’adresse IP du serveur, sans protocole, identifiant ni chemin."},
        {"sftp://127.0.0.1", 0,
         "Caractères refusés dans l’hôte « sftp://127.0.0.1 » : /. Saisissez seulement le nom ou "
         "l’adresse IP du serveur, sans protocole, identifiant ni chemin."},
        {"127.0.0.1\n", 70000,
         "Le port 70000 n’est pas valide. Saisissez un port entre 1 et 65535."},
        {" ", 0, "Aucun hôte n’est indiqué. Saisissez le nom ou l’adresse IP du serveur."},
    };
    for (const auto& c : cases) {
        // The address is checked before the pin matters, so both profiles get the same refusal and
        // the unpinned one does not ask for approval.
        for (const bool pinned : {false, true}) {
            SyncProfile profile = server.profile(pinned);
            profile.host = QString::fromUtf8(c.host);
            if (c.port != 0)
                profile.port = c.port;
            auto body = [](SFTPClient&, QString) -> QCoro::Task<void> { co_return; };
            const std::exception_ptr failure = failureOf([&] {
                vistrel::testing::waitFor(withSFTPSession(profile, QStringLiteral("secret"), body));
            });
            const auto* refused = findInChain<SFTPConnectionError>(failure);
            ASSERT_NE(refused, nullptr) << c.host;
            EXPECT_EQ(refused->errorCase(), SFTPConnectionError::Case::invalidAddress) << c.host;
            EXPECT_EQ(refused->description(), QString::fromUtf8(c.message)) << c.host;
        }
    }
    // Five addresses, each tried with and without a pin, make ten attempts and not one connection.
    EXPECT_TRUE(server.events(QStringLiteral("connection")).isEmpty());

    // Around the host, spaces and line breaks are trimmed, as FTP trims them.
    SyncProfile padded = server.profile(true);
    padded.host = QStringLiteral(" 127.0.0.1\n");
    auto body = [](SFTPClient&, QString) -> QCoro::Task<void> { co_return; };
    vistrel::testing::waitFor(withSFTPSession(padded, QStringLiteral("secret"), body));
    // Reaching the login proves that the trimmed host was the one used to connect.
    EXPECT_EQ(server.events(QStringLiteral("password ")), QStringList{QStringLiteral("tester")});
}

TEST(SFTPFaultServerTest, AKeyThatChangedAfterItsApprovalIsRefusedBeforeTheLogin) {
    FaultServer server({QStringLiteral("--key-swap")});
    // The probe is the first connection and sees the original key. The session below is the
    // second, which is where the server changes its key.
    const QString approved = vistrel::testing::waitFor(probeHostKey(server.profile(false)));
    EXPECT_EQ(approved, server.profile(true).pinnedHostKeyFingerprint);
    bool bodyRan = false;
    // The flag shows whether the session ever got as far as its body; a changed key has to stop it
    // earlier.
    auto body = [&bodyRan](SFTPClient&, QString) -> QCoro::Task<void> {
        bodyRan = true;
        co_return;
    };
    const std::exception_ptr failure = failureOf([&] { server.session(body); });
    EXPECT_EQ(server.waitForFault(QStringLiteral("key-swapped")),
              QStringList{QStringLiteral("connection 2")});
    const auto* changed = findInChain<SFTPConnectionError>(failure);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->errorCase(), SFTPConnectionError::Case::hostKeyChanged);
    // The error carries both sides: the fingerprint that was approved and, apart from it, the one
    // that the server has now presented.
    EXPECT_EQ(changed->fingerprint(), approved);
    EXPECT_EQ(changed->receivedFingerprint(), server.swappedFingerprint());
    EXPECT_FALSE(bodyRan);
    EXPECT_TRUE(server.events(QStringLiteral("password ")).isEmpty());
}

TEST(SFTPFaultServerTest, AServerSilentAfterTheThirdReadTimesOut) {
    FaultServer server({QStringLiteral("--stall")});
    // The file has to be large enough to need more reads than the server answers, or the stall
    // would not be reached.
    server.write(QStringLiteral("data"), QByteArray(300000, 'a'));
    WorkerPool workers(2);
    auto body = digestOfData(workers, 300000);
    const std::exception_ptr failure =
        failureOf([&] { server.session(body, std::chrono::milliseconds(300)); });
    // Confirms that the server did stall, so that a timeout with some other cause cannot pass for
    // this one.
    EXPECT_FALSE(server.waitForFault(QStringLiteral("stalled")).isEmpty());
    const auto* error = findInChain<SFTPError>(failure);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->errorCase(), SFTPError::Case::timedOut);
}

TEST(SFTPFaultServerTest, AnEndlessFileListedAtTenBytesFailsWithinOneWindow) {
    FaultServer server({QStringLiteral("--endless-file")});
    WorkerPool workers(2);
    auto body = [&workers](SFTPClient& sftp, QString) -> QCoro::Task<QString> {
        const Attributes attributes = co_await sftp.stat(QStringLiteral("/endless"));
        const QByteArray handle = co_await sftp.open(QStringLiteral("/endless"), openFlag::read);
        SFTPRemoteFile remote(sftp, handle);
        // The size comes from the server's own STAT reply and is read without a check, so this
        // test depends on the server sending one. It is copied into the lambda, while `remote` is
        // held by reference.
        auto digest = [&remote, size = *attributes.size] {
            return sftpstream::remoteFileSHA256Hex(remote, size, 16, QStringLiteral("endless"));
        };
        co_return co_await workers.run(std::move(digest));
    };
    const std::exception_ptr failure = failureOf([&] { server.session(body); });
    EXPECT_EQ(server.waitForFault(QStringLiteral("endless")),
              QStringList{QStringLiteral("/endless")});
    const auto* error = findInChain<RemoteMutationError>(failure);
    ASSERT_NE(error, nullptr);
    // Content that runs past the listed size has to end in an error; a digest of the first ten
    // bytes would pass for that of the whole file.
    EXPECT_EQ(error->errorCase(), RemoteMutationError::Case::cannotVerify);
    const QStringList asked = server.events(QStringLiteral("asked "));
    ASSERT_FALSE(asked.isEmpty());
    // The last value the server noted may be at most 524298. This bounds how far the client reads
    // on after the ten listed bytes, where following the file would have no end.
    EXPECT_LE(asked.last().toLongLong(), 10 + 524288);
}

TEST(SFTPFaultServerTest, ShortReadsAreCompletedInFileOrder) {
    FaultServer server({QStringLiteral("--short-reads")});
    QByteArray content(100000, Qt::Uninitialized);
    // The pattern repeats every 253 bytes, which does not fit evenly into blocks of a power of
    // two, so blocks put together in the wrong order change the digest. Byte 0 is 0, for example,
    // while byte 32768 is 131. The loop also fills each byte that the constructor left
    // uninitialized.
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i % 253);
    server.write(QStringLiteral("data"), content);
    WorkerPool workers(2);
    auto body = digestOfData(workers, 100000);
    // The local hash of the same bytes is the reference; a gap left by a short read, or a piece
    // out of place, would make the two differ.
    EXPECT_EQ(server.session(body), Sha256::hex(content));
    EXPECT_EQ(server.waitForFault(QStringLiteral("short-read")),
              QStringList{QStringLiteral("data")});
}

TEST(SFTPFaultServerTest, HostileNamesFailTheListing) {
    FaultServer server({QStringLiteral("--hostile-names")});
    struct Case {
        QString folder;
        bool twin;
    };
    const Case cases[] = {{QStringLiteral("/slash"), false},
                          {QStringLiteral("/nul"), false},
                          {QStringLiteral("/latin1"), false},
                          {QStringLiteral("/twins"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        auto body = [&c](SFTPClient& sftp, QString) -> QCoro::Task<void> {
            // No label is passed for the folder, so the error names it by its path, which the
            // checks below compare with.
            co_await listRemoteEntries(sftp, c.folder);
        };
        const std::exception_ptr failure = failureOf([&] { server.session(body); });
        // For twins only the folder is checked; the other rows must also be of the refused kind.
        if (c.twin) {
            const auto* twin = findInChain<RemoteNameError>(failure);
            ASSERT_NE(twin, nullptr);
            EXPECT_EQ(twin->folder(), c.folder);
        } else {
            const auto* refused = findInChain<RemoteNameError>(failure);
            ASSERT_NE(refused, nullptr);
            EXPECT_EQ(refused->errorCase(), RemoteNameError::Case::refused);
            EXPECT_EQ(refused->folder(), c.folder);
        }
        // One server serves all the rows and its list can hold folders from earlier ones, so the
        // check asks whether this folder is in it, not whether it stands alone.
        EXPECT_TRUE(server.waitForFault(QStringLiteral("hostile-name")).contains(c.folder));
    }
}

TEST(SFTPFaultServerTest, AnOversizedPacketEndsTheSessionAsMalformed) {
    FaultServer server({QStringLiteral("--oversized-packet")});
    auto body = [](SFTPClient& sftp, QString) -> QCoro::Task<void> {
        co_await listRemoteEntries(sftp, QStringLiteral("/oversized"));
    };
    const std::exception_ptr failure = failureOf([&] { server.session(body); });
    // Makes sure that the packet was really sent, so the malformed session below can be put down
    // to it.
    EXPECT_EQ(server.waitForFault(QStringLiteral("oversized-packet")),
              QStringList{QStringLiteral("/oversized")});
    const auto* error = findInChain<SFTPError>(failure);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->errorCase(), SFTPError::Case::malformedPacket);
}

TEST(SFTPFaultServerTest, WhatTheServerLeavesOutReadsAsAbsent) {
    FaultServer server({QStringLiteral("--no-posix-rename"), QStringLiteral("--refuse-root"),
                        QStringLiteral("--no-sizes")});
    QFile file(server.root() + QStringLiteral("/sub/data"));
    // The folder has to exist before the file is opened, since opening creates the file but not
    // its parent. The QFile above only stores the path and touches nothing on disk.
    QDir(server.root()).mkdir(QStringLiteral("sub"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    auto body = [](SFTPClient& sftp, QString) -> QCoro::Task<QStringList> {
        QStringList seen;
        seen << (sftp.hasExtension("posix-rename@openssh.com", "1") ? QStringLiteral("posix")
                                                                    : QStringLiteral("none"));
        // The refusal is caught inside the body, so the session goes on; the STAT and the listing
        // that follow also show that it survives a refused request.
        try {
            co_await sftp.realPath(QStringLiteral("/"));
        } catch (const SFTPError& error) {
            seen << (error.fileSystemFailure() == FileSystemFailure::accessDenied
                         ? QStringLiteral("denied")
                         : QStringLiteral("other"));
        }
        const Attributes attributes = co_await sftp.stat(QStringLiteral("/sub/data"));
        // An absent size stays recognizable in the attributes, whereas the snapshot further down
        // turns it into 0.
        seen << (attributes.size ? QStringLiteral("size") : QStringLiteral("no size"));
        for (const RemoteEntry& entry : co_await listRemoteEntries(sftp, QStringLiteral("/sub")))
            seen << QString::number(
                remoteEntrySnapshot(QStringLiteral("sub"), entry, SnapshotKind::regularFile).size);
        co_return seen;
    };
    // One word for each step of the body, in order. The final "0" belongs to a file that holds
    // five bytes: the snapshot has only what the server sent.
    EXPECT_EQ(server.session(body), (QStringList{QStringLiteral("none"), QStringLiteral("denied"),
                                                 QStringLiteral("no size"), QStringLiteral("0")}));
    EXPECT_FALSE(server.waitForFault(QStringLiteral("posix-rename-withheld")).isEmpty());
    EXPECT_EQ(server.waitForFault(QStringLiteral("root-refused")),
              QStringList{QStringLiteral("/")});
    // Sizes were held back twice, first in the STAT of the file and then in the listing of its
    // folder.
    EXPECT_EQ(server.waitForFault(QStringLiteral("sizes-withheld")),
              (QStringList{QStringLiteral("/sub/data"), QStringLiteral("/sub")}));
}

} // namespace
} // namespace vistrel

namespace vistrel {
namespace {

// A port that accepts connections and never says a word.
class SilentListener {
public:
    // Port 0 in the zeroed address lets the system choose a free port, which getsockname then
    // reads back. There is no accept(): the system completes connections by itself while they wait
    // in the queue, so a client gets connected and then hears nothing.
    SilentListener() {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(m_socket, 4);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(m_socket); }

    // Carries no pin, which is enough for the probe; the session test adds one to its own copy.
    SyncProfile profile() const {
        SyncProfile profile(QUuid::createUuid(), QStringLiteral("silent"));
        profile.host = QStringLiteral("127.0.0.1");
        profile.port = m_port;
        profile.username = QStringLiteral("tester");
        return profile;
    }

private:
    int m_socket = -1;
    int m_port = 0;
};

// Counts the entries under /proc/self/fd, so it works only on Linux. Sockets are not regular
// files, and QDir::System is what brings them into the list.
int openDescriptors() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

TEST(SFTPHandshakeTest, ASilentServerMeetsTheHandshakeLimitOrTheStop) {
    const SilentListener server;
    // Taken once the listener exists, so its own socket is in both counts and only what the client
    // leaves open can make a difference.
    const int descriptorsBefore = openDescriptors();
    // These short limits are given to the probe alone. The session further down runs with its
    // defaults, so that the stop and not a limit is what ends it.
    SFTPSessionLimits limits;
    limits.probe = std::chrono::milliseconds(200);
    limits.handshake = std::chrono::milliseconds(200);
    const std::exception_ptr probeFailure =
        failureOf([&] { vistrel::testing::waitFor(probeHostKey(server.profile(), {}, limits)); });
    const auto* timedOut = findInChain<SFTPError>(probeFailure);
    ASSERT_NE(timedOut, nullptr);
    EXPECT_EQ(timedOut->errorCase(), SFTPError::Case::timedOut);

    SyncProfile pinned = server.profile();
    // Some pin has to be set, or the session could end by asking for approval. Its value does not
    // matter, because the server never sends a key to compare it with.
    pinned.pinnedHostKeyFingerprint = QStringLiteral("SHA256:x");
    auto body = [](SFTPClient&, QString) -> QCoro::Task<void> { co_return; };
    std::stop_source stop;
    QElapsedTimer sinceStop;
    auto requestStop = [&stop, &sinceStop] {
        // Started just before the stop is requested, so the time checked below leaves out the 20
        // ms that pass before it.
        sinceStop.start();
        stop.request_stop();
    };
    // Set up before the wait begins, since the call below blocks this function until the session
    // has ended; the timer goes off during that wait.
    QTimer::singleShot(20, requestStop);
    const std::exception_ptr stopped = failureOf([&] {
        vistrel::testing::waitFor(
            withSFTPSession(pinned, QStringLiteral("secret"), body, stop.get_token()));
    });
    // The stop has to surface as a cancellation, not as a timeout or a lost connection.
    EXPECT_NE(findInChain<CancellationError>(stopped), nullptr);
    EXPECT_LT(sinceStop.elapsed(), 1000);
    // Covers both endings, the probe that ran out of time and the session that was stopped:
    // neither may leave its socket open.
    EXPECT_EQ(openDescriptors(), descriptorsBefore) << "every socket is closed";
}

} // namespace
} // namespace vistrel
