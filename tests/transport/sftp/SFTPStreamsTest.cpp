/*
 * Checks the streaming download, digest and upload against a remote file held in memory, down to
 * the exact offsets and lengths they ask for. With automatic answers a request is complete before
 * its call returns, so the stream runs on the test's own thread. Where the order of answers
 * matters, the stream runs on an Executor while the test thread waits for held requests and
 * releases them by offset. Those tests call waitForDone before they read results the worker wrote.
 */
#include "transport/sftp/SFTPStreams.h"

#include "core/Executor.h"
#include "core/Sha256.h"
#include "model/RemoteMutationGuard.h"
#include "transport/common/TransportCodes.h"
#include "transport/sftp/SFTPError.h"

#include <QTemporaryFile>

#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>

namespace vistrel {
namespace {

using namespace sftpstream;

// A remote file whose every request is recorded. In automatic mode each request is answered
// at once; otherwise it waits until the test releases it, so the test chooses the order.
class ScriptedRemoteFile final : public RemoteFile {
public:
    explicit ScriptedRemoteFile(QByteArray content = {}, bool automatic = true)
        : m_content(std::move(content))
        , m_automatic(automatic) {}

    // When set, a read returns as many bytes as it asked for at whatever offset, so the end is
    // never reached.
    bool endless = false;
    // The write starting at exactly this offset fails and stores nothing. While it is empty it
    // equals no offset, so writes succeed.
    std::optional<std::uint64_t> failingWriteOffset;

    SFTPReply<QByteArray> read(std::uint64_t offset, std::uint32_t length) override {
        SFTPReply<QByteArray> reply;
        // The bytes are taken when the read is asked for, not when it is released. Past the end
        // mid() gives an empty array, which is how the end of the file shows: with 10 bytes of
        // content, a read at 10 returns nothing.
        QByteArray bytes = endless ? QByteArray(qsizetype(length), 'x')
                                   : m_content.mid(qsizetype(offset), qsizetype(length));
        auto answer = [reply, bytes] { reply.complete(bytes); };
        record(offset, length, std::move(answer));
        return reply;
    }
    SFTPReply<void> write(std::uint64_t offset, const char* data, std::size_t length) override {
        SFTPReply<void> reply;
        const bool fails = failingWriteOffset == offset;
        if (!fails) {
            const std::lock_guard lock(m_lock);
            // The content grows but never shrinks, so blocks may land in any order: after a write
            // of 32000 bytes at 64000 the size is 96000, and a later one at 32000 leaves it so.
            // The data is copied before the call returns, so the caller's buffer is not needed
            // afterwards.
            if (std::size_t(m_content.size()) < offset + length)
                m_content.resize(qsizetype(offset + length));
            std::memcpy(m_content.data() + offset, data, length);
        }
        auto answer = [reply, fails] {
            if (fails)
                reply.fail(std::make_exception_ptr(
                    SFTPError::status(sftpStatus::failure, {}, 6, QString())));
            else
                reply.complete({});
        };
        record(offset, std::uint32_t(length), std::move(answer));
        return reply;
    }

    // Waits until `count` requests wait for their release.
    void waitOutstanding(std::size_t count) {
        std::unique_lock lock(m_lock);
        // Counts the requests held at this moment, not those made so far. A release takes its
        // request out, so waiting for 1 again after it means waiting for a new one.
        m_changed.wait(lock, [&] { return m_outstanding.size() >= count; });
    }
    void release(std::uint64_t offset) {
        std::function<void()> answer;
        {
            const std::lock_guard lock(m_lock);
            // The offset must belong to a held request, as at() throws otherwise; callers
            // therefore use waitOutstanding first.
            answer = std::move(m_outstanding.at(offset));
            m_outstanding.erase(offset);
        }
        // Runs after the lock is gone. Completing a reply may let the stream send its next
        // request, which takes the same non-recursive mutex in record().
        answer();
    }

    std::vector<std::pair<std::uint64_t, std::uint32_t>> requests() const {
        const std::lock_guard lock(m_lock);
        return m_requests;
    }
    // Sums the lengths asked for, not the bytes delivered, so it bounds what a stream was willing
    // to fetch.
    std::uint64_t asked() const {
        std::uint64_t sum = 0;
        for (const auto& request : requests())
            sum += request.second;
        return sum;
    }
    QByteArray content() const {
        const std::lock_guard lock(m_lock);
        return m_content;
    }

private:
    // Both kinds of request pass through here, and each is noted before it is answered or held, so
    // the list shows the sending order even when answers come in another.
    void record(std::uint64_t offset, std::uint32_t length, std::function<void()> answer) {
        {
            const std::lock_guard lock(m_lock);
            m_requests.emplace_back(offset, length);
            if (!m_automatic) {
                // Held answers are keyed by offset, so two requests held together must start at
                // different offsets.
                m_outstanding.emplace(offset, std::move(answer));
                m_changed.notify_all();
                return;
            }
        }
        answer();
    }

    // Guards the content, the request list and the held answers, which the stream's thread and the
    // test's thread both touch. It is mutable so that the const accessors can lock it.
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    QByteArray m_content;
    bool m_automatic;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_requests;
    std::map<std::uint64_t, std::function<void()>> m_outstanding;
};

// Each byte depends on its index alone, so a shorter pattern is a prefix of a longer one. The i /
// 251 term breaks the 256-byte period of i * 7: byte 32768 is 130 where byte 0 is 0, so swapped
// blocks show.
QByteArray pattern(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

using Requests = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

TEST(StreamDownloadTest, StartsTheReadsTheLaunchRuleAllowsAndDeliversInFileOrder) {
    struct Case {
        const char* name;
        qsizetype size;
        std::optional<std::int64_t> expected;
        Requests requests;
    };
    // Reads stop at multiples of 32768 and also at the expected size, and one more read proves the
    // end. For 65535 bytes the second read is cut to 32767, and the proving read covers the 1 byte
    // left up to 65536. With 0 expected the first read is already the proof, and -5 acts the same.
    const Case cases[] = {
        {"empty, expected 0", 0, 0, {{0, 32768}}},
        {"exactly two blocks", 65536, 65536, {{0, 32768}, {32768, 32768}, {65536, 32768}}},
        {"one byte short", 65535, 65535, {{0, 32768}, {32768, 32767}, {65535, 1}}},
        {"negative expected size as 0", 0, -5, {{0, 32768}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRemoteFile file(pattern(c.size));
        QByteArray received;
        int calls = 0;
        auto consume = [&](const QByteArray& bytes) {
            received += bytes;
            ++calls;
        };
        EXPECT_EQ(streamDownload(file, c.expected, 16, downloadBlock, consume, QStringLiteral("f")),
                  c.size);
        EXPECT_EQ(received, pattern(c.size));
        EXPECT_EQ(file.requests(), c.requests);
        if (c.size == 0) {
            // The empty answer that marks the end must not reach the consumer, not even as a call
            // with no bytes.
            EXPECT_EQ(calls, 0);
        }
    }
}

TEST(StreamDownloadTest, ReadsAGrownFileToItsEndAndAnUnknownSizeToTheEnd) {
    // The listed size is a hint and the file may have grown past it, here to 100000 bytes from
    // 40000 or 0. The 3000000 bytes need 92 blocks, far more than the window of 16, so reads must
    // keep being sent as answers come in.
    const std::pair<qsizetype, std::optional<std::int64_t>> cases[] = {
        {100000, 40000}, {100000, 0}, {3000000, std::nullopt}};
    for (const auto& [size, expected] : cases) {
        SCOPED_TRACE(size);
        ScriptedRemoteFile file(pattern(size));
        QByteArray received;
        auto consume = [&](const QByteArray& bytes) { received += bytes; };
        EXPECT_EQ(streamDownload(file, expected, 16, downloadBlock, consume, QStringLiteral("f")),
                  size);
        EXPECT_EQ(received, pattern(size));
    }
}

TEST(StreamDownloadTest, AnEndlessFileFailsOneWindowPastItsListedSize) {
    ScriptedRemoteFile file;
    file.endless = true;
    auto ignore = [](const QByteArray&) {};
    try {
        streamDownload(file, 10, 16, downloadBlock, ignore, QStringLiteral("dev/zero"));
        ADD_FAILURE() << "the read never ended";
    } catch (const RemoteMutationError& error) {
        EXPECT_EQ(error.errorCase(), RemoteMutationError::Case::cannotVerify);
    }
    // The limit is the listed 10 bytes plus 16 blocks of 32768, 524298 in all. It keeps a growing
    // file readable while stopping one that never ends.
    EXPECT_LE(file.asked(), 10u + 16u * 32768u);
}

TEST(StreamDownloadTest, BlocksArrivingOutOfOrderReachTheConsumerInOrder) {
    ScriptedRemoteFile file(pattern(65536), false);
    std::vector<QByteArray> blocks;
    auto consume = [&](const QByteArray& bytes) { blocks.push_back(bytes); };
    Executor worker({});
    std::int64_t total = -1;
    worker.post([&] {
        total = streamDownload(file, 65536, 2, downloadBlock, consume, QStringLiteral("f"));
    });
    file.waitOutstanding(2);
    EXPECT_EQ(file.requests(), (Requests{{0, 32768}, {32768, 32768}})) << "window of 2";
    // The second block is answered first and has to be kept back until the first arrives. Only
    // then may both go to the consumer, in file order.
    file.release(32768);
    file.release(0);
    // With both blocks answered, the window has room for the read at 65536. Its empty answer ends
    // the stream and adds no third block.
    file.waitOutstanding(1);
    file.release(65536);
    worker.waitForDone();
    EXPECT_EQ(total, 65536);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], pattern(32768));
}

// The read that proves the end goes out with the last block, not after its answer, when the
// window has room for both.
TEST(StreamDownloadTest, TheEndIsAskedForWithTheLastBlockWhenTheWindowHasRoom) {
    // A window of 16 has room for the 10 bytes and a separate read of the remaining 32758. A
    // window of 1 has not, so the first read asks for the whole block, gets 10 bytes, and the rest
    // is asked for afterwards.
    for (const int window : {16, 1}) {
        SCOPED_TRACE(window);
        ScriptedRemoteFile file(pattern(10), false);
        auto ignore = [](const QByteArray&) {};
        Executor worker({});
        std::int64_t total = -1;
        worker.post([&] {
            total = streamDownload(file, 10, window, downloadBlock, ignore, QStringLiteral("f"));
        });
        if (window == 16) {
            file.waitOutstanding(2);
            EXPECT_EQ(file.requests(), (Requests{{0, 10}, {10, 32758}}));
            // The empty answer at offset 10 comes before the data. It must not end the stream
            // early, or the 10 bytes would be lost.
            file.release(10);
            file.release(0);
        } else {
            file.waitOutstanding(1);
            EXPECT_EQ(file.requests(), (Requests{{0, 32768}}));
            file.release(0);
            file.waitOutstanding(1);
            EXPECT_EQ(file.requests().back(), (std::pair<std::uint64_t, std::uint32_t>{10, 32758}));
            file.release(10);
        }
        worker.waitForDone();
        EXPECT_EQ(total, 10);
    }
}

TEST(StreamDownloadTest, AWindowBelowOneActsAsOne) {
    ScriptedRemoteFile file(pattern(70000), false);
    auto ignore = [](const QByteArray&) {};
    Executor worker({});
    worker.post(
        [&] { streamDownload(file, std::nullopt, 0, downloadBlock, ignore, QStringLiteral("f")); });
    // The third block holds only 4464 bytes, so the next read starts at 70000, not at 98304. The
    // expected count follows from the offset: 0 gives 1, 32768 gives 2, 65536 gives 3, and 70000
    // gives 2 + 1 + 1 = 4.
    for (const std::uint64_t offset : {0, 32768, 65536, 70000}) {
        file.waitOutstanding(1);
        EXPECT_EQ(file.requests().back().first, offset);
        EXPECT_EQ(file.requests().size(), std::size_t(offset / 32768 + 1 + offset / 70000))
            << "one at a time";
        file.release(offset);
    }
    worker.waitForDone();
}

TEST(StreamDownloadTest, AThrowingConsumerEndsTheReadWithItsError) {
    ScriptedRemoteFile file(pattern(200000));
    int calls = 0;
    auto consume = [&calls](const QByteArray&) {
        if (++calls == 2)
            throw SystemError(ENOSPC);
    };
    EXPECT_THROW(streamDownload(file, 200000, 16, downloadBlock, consume, QStringLiteral("f")),
                 SystemError);
    // The file has seven blocks, so a count of 2 shows that nothing more is delivered once the
    // consumer has thrown.
    EXPECT_EQ(calls, 2);
}

TEST(RemoteFileDigestTest, HashesTheBytesInFileOrder) {
    // The size is no multiple of the block: three full blocks and 1697 bytes. The digest over the
    // pieces must equal the one taken over the whole array at once.
    ScriptedRemoteFile file(pattern(100001));
    EXPECT_EQ(remoteFileSHA256Hex(file, 100001, 16, QStringLiteral("f")),
              Sha256::hex(pattern(100001)));
}

struct UploadCase {
    qsizetype size;
    Requests writes;
};

TEST(StreamUploadTest, WritesBlocksOf32000BytesAndReportsFinishedBytes) {
    // An empty file sends no write, and an exact multiple gets no empty write at its end. The
    // 100000 bytes split into three full blocks and a last one of 4000.
    const UploadCase cases[] = {
        {0, {}},
        {32000, {{0, 32000}}},
        {100000, {{0, 32000}, {32000, 32000}, {64000, 32000}, {96000, 4000}}},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.size);
        QTemporaryFile local;
        ASSERT_TRUE(local.open());
        local.write(pattern(c.size));
        local.flush();
        // Writing left the descriptor at the end of the file, and the upload is to read from the
        // start.
        local.seek(0);
        ScriptedRemoteFile file;
        std::vector<std::int64_t> progress;
        auto report = [&progress](std::int64_t total) { progress.push_back(total); };
        // The caller's close goes behind the last write, never before it.
        std::vector<std::size_t> sentWhenDone;
        auto allSent = [&] { sentWhenDone.push_back(file.requests().size()); };
        EXPECT_EQ(streamUpload(local.handle(), file, 16, report, {}, allSent), c.size);
        EXPECT_EQ(file.requests(), c.writes);
        // Comparing with a one-element vector checks two things: the callback ran exactly once,
        // also for an empty file, and every write had been sent by then.
        EXPECT_EQ(sentWhenDone, std::vector<std::size_t>{c.writes.size()});
        EXPECT_EQ(file.content(), pattern(c.size));
        // There is one report per write, so an empty file reports nothing and has no last value to
        // check.
        EXPECT_EQ(progress.size(), c.writes.size());
        if (!progress.empty()) {
            EXPECT_EQ(progress.back(), c.size);
        }
    }
}

TEST(StreamUploadTest, AFailingWriteFailsTheUploadAfterTheOthersEnded) {
    QTemporaryFile local;
    ASSERT_TRUE(local.open());
    local.write(pattern(200000));
    local.flush();
    local.seek(0);
    ScriptedRemoteFile file;
    // Fails the second block of 200000 bytes while writes at other offsets succeed. One refused
    // block is enough for the upload to throw instead of returning a byte count.
    file.failingWriteOffset = 32000;
    auto ignore = [](std::int64_t) {};
    EXPECT_THROW(streamUpload(local.handle(), file, 16, ignore), SFTPError);
}

} // namespace
} // namespace vistrel
