/*
 * Drives an SFTPClient against a scripted server, with the test itself playing the server. A
 * request returns its reply object at once; the test reads the packet, takes the id from it, sends
 * an answer and only then waits on the reply, since waiting first would leave nobody to answer.
 * Failures arrive as exceptions from wait(), which failureOf and sftpFailureOf turn into values.
 * The idle-limit tests move a clock by hand, so minutes pass without real waiting.
 */
#include "transport/sftp/SFTPClient.h"

#include "core/Error.h"
#include "support/ManualStallClock.h"
#include "transport/common/TransportCodes.h"
#include "transport/sftp/SFTPError.h"
#include "transport/sftp/ScriptedSFTPServer.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace sftpwire;
using testing::ManualStallClock;
using testing::ScriptedSFTPServer;

// Keeps an exception of whatever type, which the test of closing needs because it expects a
// CancellationError instead of an SFTPError. Null means that the reply succeeded.
template <class T>
std::exception_ptr failureOf(const SFTPReply<T>& reply) {
    try {
        reply.wait();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// An exception of another type is not caught and leaves the test as an error. Tests call this
// twice on one reply, so wait() has to report the same failure again.
template <class T>
SFTPError sftpFailureOf(const SFTPReply<T>& reply) {
    try {
        reply.wait();
    } catch (const SFTPError& error) {
        return error;
    }
    ADD_FAILURE() << "no SFTPError";
    // Reached only when the reply succeeded; the test is already marked as failed, and this value
    // just satisfies the return type.
    return SFTPError::timedOut();
}

// The flag word announces which fields follow, here the size alone.
QByteArray attrsReply(std::uint32_t id, std::uint64_t size) {
    return PacketWriter(type::attrs).u32(id).u32(attrFlag::size).u64(size).finish();
}

TEST(SFTPClientTest, RepliesCompleteTheirRequestsByIdInWhateverOrderTheyCome) {
    ScriptedSFTPServer server;
    auto client = server.startClient();
    EXPECT_TRUE(client->hasExtension("posix-rename@openssh.com", "1"));
    // An extension is matched by its name and its version together.
    EXPECT_FALSE(client->hasExtension("posix-rename@openssh.com", "2"));

    auto first = client->stat(QStringLiteral("/a"));
    auto second = client->lstat(QStringLiteral("/b"));
    auto third = client->stat(QStringLiteral("/c"));
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(ScriptedSFTPServer::idOf(server.readPacket()));
    // Answered in the order third, first, second, with sizes that tell the replies apart; a client
    // that matched by arrival would give 3 to the first request.
    server.send(attrsReply(ids[2], 3));
    server.send(attrsReply(ids[0], 1));
    // All 64 bits set does not fit the signed size. The expected result is the largest int64,
    // where a plain conversion would give -1.
    server.send(PacketWriter(type::attrs).u32(ids[1]).u32(attrFlag::size).u64(~0ULL).finish());

    EXPECT_EQ(first.wait().size, 1);
    EXPECT_EQ(second.wait().size, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(third.wait().size, 3);
}

TEST(SFTPClientTest, OpenAndMakeDirectorySendAnEmptyAttributeSet) {
    ScriptedSFTPServer server;
    auto client = server.startClient();

    auto opened = client->open(QStringLiteral("/f"),
                               openFlag::write | openFlag::create | openFlag::exclusive);
    const QByteArray open = server.readPacket();
    PacketReader reader(open);
    EXPECT_EQ(reader.u8(), type::open);
    const std::uint32_t id = reader.u32();
    EXPECT_EQ(reader.string(), "/f");
    EXPECT_EQ(reader.u32(), openFlag::write | openFlag::create | openFlag::exclusive);
    // An attribute set starts with its flag word, and 0 says that no field follows; atEnd then
    // proves that nothing was appended.
    EXPECT_EQ(reader.u32(), 0u);
    EXPECT_TRUE(reader.ok() && reader.atEnd());
    server.send(PacketWriter(type::handle).u32(id).string(QByteArrayLiteral("h1")).finish());
    EXPECT_EQ(opened.wait(), "h1");

    auto made = client->makeDirectory(QStringLiteral("/d"));
    const QByteArray mkdir = server.readPacket();
    PacketReader mkdirReader(mkdir);
    EXPECT_EQ(mkdirReader.u8(), type::mkdir);
    const std::uint32_t mkdirId = mkdirReader.u32();
    EXPECT_EQ(mkdirReader.string(), "/d");
    EXPECT_EQ(mkdirReader.u32(), 0u);
    EXPECT_TRUE(mkdirReader.ok() && mkdirReader.atEnd());
    server.sendStatus(mkdirId, 0);
    EXPECT_NO_THROW(made.wait());
}

TEST(SFTPClientTest, ARefusalKeepsItsStatusMessageRequestAndPathAndAnswersByItsCode) {
    // `failure` and `network` are the two readings of a status code. At most one is set in a row,
    // and the general failure status sets neither.
    struct Case {
        std::uint32_t status;
        std::optional<FileSystemFailure> failure;
        std::optional<TransportFailureKind> network;
    };
    const Case cases[] = {
        {sftpStatus::noSuchFile, FileSystemFailure::notFound, std::nullopt},
        {sftpStatus::permissionDenied, FileSystemFailure::accessDenied, std::nullopt},
        {sftpStatus::failure, std::nullopt, std::nullopt},
        {sftpStatus::connectionLost, std::nullopt, TransportFailureKind::connectionLost},
    };
    ScriptedSFTPServer server;
    auto client = server.startClient();
    // All rows share one session, so a refusal may end only its own request; otherwise the next
    // row would find the client dead.
    for (const Case& c : cases) {
        auto removed = client->remove(QStringLiteral("/x/y"));
        server.sendStatus(ScriptedSFTPServer::idOf(server.readPacket()), c.status, "words");
        const SFTPError error = sftpFailureOf(removed);
        EXPECT_EQ(error.errorCase(), SFTPError::Case::status);
        EXPECT_EQ(error.code(), int(c.status));
        EXPECT_EQ(error.message(), QStringLiteral("words"));
        EXPECT_EQ(error.request(), type::remove);
        EXPECT_EQ(error.path(), QStringLiteral("/x/y"));
        EXPECT_EQ(error.fileSystemFailure(), c.failure);
        EXPECT_EQ(error.transportFailureKind(), c.network);
        // A refused file operation says nothing against the password, even when the status is
        // permissionDenied.
        EXPECT_EQ(error.credentialEvidence(true), CredentialEvidence::notRefused);
    }
}

TEST(SFTPClientTest, EndOfFileEndsReadsAndListings) {
    ScriptedSFTPServer server;
    auto client = server.startClient();
    auto read = client->read("h", 0, 10);
    // End of file travels as a status like the refusals above, but here it has to complete the
    // request with an empty result instead of throwing.
    server.sendStatus(ScriptedSFTPServer::idOf(server.readPacket()), sftpStatus::endOfFile);
    EXPECT_TRUE(read.wait().isEmpty());

    auto batch = client->readDirectory("d");
    const std::uint32_t id = ScriptedSFTPServer::idOf(server.readPacket());
    server.send(PacketWriter(type::name)
                    .u32(id)
                    .u32(1)
                    .string(QByteArrayLiteral("a"))
                    .string(QByteArrayLiteral("-rw-r--r-- a"))
                    .u32(0)
                    .finish());
    ASSERT_EQ(batch.wait().size(), 1u);
    // The end comes as the answer to a further request, not as a mark on the last batch.
    auto end = client->readDirectory("d");
    server.sendStatus(ScriptedSFTPServer::idOf(server.readPacket()), sftpStatus::endOfFile);
    EXPECT_TRUE(end.wait().empty());
}

// Each reply breaks the protocol; the session ends as malformed for the waiting request and
// for every later one.
TEST(SFTPClientTest, APacketThatBreaksTheProtocolEndsTheSession) {
    using Reply = std::function<QByteArray(std::uint32_t id)>;
    // The request is a read of 10 bytes, so 11 are one too many. The length 00 10 00 01 is 1 MiB
    // plus one byte, and nothing follows it: the client has to refuse on the length alone. A
    // length of 2 has room for the type and one more byte, not for a four-byte id. In the last row
    // the string claims 8 bytes and none come.
    const std::pair<const char*, Reply> cases[] = {
        {"unknown id", [](std::uint32_t id) { return attrsReply(id + 1000, 1); }},
        {"unknown type", [](std::uint32_t id) { return PacketWriter(150).u32(id).finish(); }},
        {"type the request cannot receive",
         [](std::uint32_t id) {
             // A handle is a valid packet type, but it answers an open, not a read.
             return PacketWriter(type::handle).u32(id).string(QByteArrayLiteral("h")).finish();
         }},
        {"more data than asked",
         [](std::uint32_t id) {
             return PacketWriter(type::data).u32(id).string(QByteArray(11, 'x')).finish();
         }},
        {"length over 1 MiB", [](std::uint32_t) { return QByteArray("\x00\x10\x00\x01", 4); }},
        {"length too short",
         [](std::uint32_t) { return QByteArray("\x00\x00\x00\x02\x65\x00", 6); }},
        {"body shorter than it says",
         [](std::uint32_t id) { return PacketWriter(type::data).u32(id).u32(8).finish(); }},
    };
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        // Each row ends its session, so each needs a server and a client of its own.
        ScriptedSFTPServer server;
        auto client = server.startClient();
        auto read = client->read("h", 0, 10);
        server.send(reply(ScriptedSFTPServer::idOf(server.readPacket())));
        EXPECT_EQ(sftpFailureOf(read).errorCase(), SFTPError::Case::malformedPacket);
        // The server sends nothing for this request; it fails because the session remembers how it
        // ended.
        EXPECT_EQ(sftpFailureOf(client->stat(QStringLiteral("/"))).errorCase(),
                  SFTPError::Case::malformedPacket);
    }
}

TEST(SFTPClientTest, AVersionOtherThanThreeFailsTheHandshake) {
    ScriptedSFTPServer server;
    // Built directly instead of through startClient, because the test has to answer the client's
    // first packet itself with the wrong version.
    SFTPClient client(server.connect(), {});
    server.readPacket();
    server.send(PacketWriter(type::version).u32(6).finish());
    EXPECT_EQ(sftpFailureOf(client.ready()).errorCase(), SFTPError::Case::malformedPacket);
}

TEST(SFTPClientTest, ADroppedConnectionFailsEveryOutstandingRequestAtOnce) {
    ScriptedSFTPServer server;
    auto client = server.startClient();
    auto first = client->stat(QStringLiteral("/a"));
    auto second = client->read("h", 0, 100);
    // Both packets are read first, so both requests are certain to have gone out before the
    // connection drops.
    server.readPacket();
    server.readPacket();
    const auto before = std::chrono::steady_clock::now();
    server.hangUp();
    EXPECT_EQ(sftpFailureOf(first).errorCase(), SFTPError::Case::connectionLost);
    EXPECT_EQ(sftpFailureOf(second).errorCase(), SFTPError::Case::connectionLost);
    // Shows that the requests fail on the hang-up itself, not after some limit has run out.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    EXPECT_EQ(sftpFailureOf(first).transportFailureKind(), TransportFailureKind::connectionLost);
}

TEST(SFTPClientTest, ASilentServerFailsEveryOutstandingRequestAsTimedOut) {
    ScriptedSFTPServer server;
    // The second value is the idle limit, 100 ms of real time here. One answered request comes
    // first, so the limit is seen to strike a session that had been working.
    auto client = server.startClient({std::chrono::seconds(5), std::chrono::milliseconds(100)});
    auto answered = client->stat(QStringLiteral("/a"));
    server.send(attrsReply(ScriptedSFTPServer::idOf(server.readPacket()), 1));
    EXPECT_EQ(answered.wait().size, 1);

    auto first = client->stat(QStringLiteral("/b"));
    auto second = client->stat(QStringLiteral("/c"));
    EXPECT_EQ(sftpFailureOf(first).errorCase(), SFTPError::Case::timedOut);
    EXPECT_EQ(sftpFailureOf(second).transportFailureKind(), TransportFailureKind::timedOut);
    // A timeout ends the whole session, so a request made afterwards fails the same way.
    EXPECT_EQ(sftpFailureOf(client->stat(QStringLiteral("/d"))).errorCase(),
              SFTPError::Case::timedOut);
}

// The idle limit of the tests on a clock moved by hand, in its seconds.
constexpr double idleLimit = 60;

// The 60 seconds must equal idleLimit, from which the tests work out their steps. The client is
// given the clock's address, so the clock has to outlive it; the tests declare it first.
std::unique_ptr<SFTPClient> startOnClock(ScriptedSFTPServer& server,
                                         const ManualStallClock& clock) {
    return server.startClient({std::chrono::seconds(20), std::chrono::seconds(60), &clock});
}

// The limit counts only while a request waits for its answer: a quiet spell without requests,
// however long, leaves the next request the whole limit.
TEST(SFTPClientTest, TheIdleLimitStartsAgainWhenARequestFollowsAQuietSpell) {
    struct Case {
        const char* name;
        // Between the answer to one request and the next request.
        double quiet;
        // Then, while the next request waits for its answer.
        double silent;
        bool kept;
    };
    // With the limit at 60, the first row is 30 quiet and then 45 silent. Together that is 75,
    // past the limit, yet the session is kept because only the 45 count. Silence of exactly 60 is
    // already enough to end it, as the last two rows expect.
    const Case cases[] = {
        {"quiet for less than the limit", 0.5 * idleLimit, 0.75 * idleLimit, true},
        {"quiet past the limit", 2 * idleLimit, 0.75 * idleLimit, true},
        {"quiet for less, then silent for the limit", 0.5 * idleLimit, idleLimit, false},
        {"quiet past the limit, then silent for it", 2 * idleLimit, idleLimit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualStallClock clock;
        ScriptedSFTPServer server;
        auto client = startOnClock(server, clock);
        auto first = client->stat(QStringLiteral("/a"));
        server.send(attrsReply(ScriptedSFTPServer::idOf(server.readPacket()), 1));
        EXPECT_EQ(first.wait().size, 1);
        // advance returns the new time, and waiting for a sleep at that time makes sure the
        // session has noticed the quiet spell before the next request goes out.
        ASSERT_TRUE(clock.waitForSleepAt(clock.advance(c.quiet)));

        auto next = client->stat(QStringLiteral("/b"));
        // Reading the packet before the clock moves makes sure the request was already sent when
        // the silent time begins.
        const std::uint32_t id = ScriptedSFTPServer::idOf(server.readPacket());
        const double reached = clock.advance(c.silent);
        if (!c.kept) {
            EXPECT_EQ(sftpFailureOf(next).errorCase(), SFTPError::Case::timedOut);
            EXPECT_EQ(sftpFailureOf(client->stat(QStringLiteral("/c"))).errorCase(),
                      SFTPError::Case::timedOut);
            // An ended session does not go back to sleep on the clock, so the wait below applies
            // only to the kept rows.
            continue;
        }
        // Waiting again at the new time: the session saw it and went on.
        ASSERT_TRUE(clock.waitForSleepAt(reached)) << "the session ended";
        server.send(attrsReply(id, 2));
        EXPECT_EQ(next.wait().size, 2);
    }
}

TEST(SFTPClientTest, AnAnswerStartsTheIdleLimitAgainForTheRequestsStillWaiting) {
    ManualStallClock clock;
    ScriptedSFTPServer server;
    auto client = startOnClock(server, clock);
    auto first = client->stat(QStringLiteral("/a"));
    auto second = client->stat(QStringLiteral("/b"));
    const std::uint32_t firstID = ScriptedSFTPServer::idOf(server.readPacket());
    const std::uint32_t secondID = ScriptedSFTPServer::idOf(server.readPacket());
    // The session has to have seen second 45 before the answer arrives; otherwise the limit might
    // be restarted from an earlier time.
    ASSERT_TRUE(clock.waitForSleepAt(clock.advance(0.75 * idleLimit)));
    server.send(attrsReply(firstID, 1));
    // Waiting here makes sure the answer has been handled before the clock moves again. The second
    // request then waits 90 seconds in all, but only 45 since this answer.
    EXPECT_EQ(first.wait().size, 1);

    // Longer than the limit since the second request went out, shorter since the answer.
    ASSERT_TRUE(clock.waitForSleepAt(clock.advance(0.75 * idleLimit))) << "the session ended";
    server.send(attrsReply(secondID, 2));
    EXPECT_EQ(second.wait().size, 2);
}

TEST(SFTPClientTest, ClosingFailsWhatIsOutstandingAsCancelled) {
    ScriptedSFTPServer server;
    auto client = server.startClient();
    auto pending = client->stat(QStringLiteral("/a"));
    // The request has reached the server and stays unanswered, so only close() can complete it.
    server.readPacket();
    client->close();
    const std::exception_ptr failure = failureOf(pending);
    EXPECT_NE(findInChain<CancellationError>(failure), nullptr);
    // A request made after close() fails as cancelled too, instead of waiting for a server that
    // will not answer.
    EXPECT_NE(findInChain<CancellationError>(failureOf(client->stat(QStringLiteral("/b")))),
              nullptr);
    EXPECT_TRUE(server.readPacket().isEmpty()) << "the channel is closed";
}

} // namespace
} // namespace vistrel
