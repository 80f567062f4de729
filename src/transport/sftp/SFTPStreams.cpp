#include "transport/sftp/SFTPStreams.h"

#include "core/Cancellation.h"
#include "core/Error.h"
#include "core/Sha256.h"
#include "model/RemoteMutationGuard.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace vistrel::sftpstream {

namespace {

// The order in which outstanding requests, keyed by offset, are answered. Shared with the
// replies' callbacks, which may run after the loop has gone.
class Arrivals {
public:
    void push(std::uint64_t offset) {
        {
            const std::lock_guard lock(m_lock);
            m_arrived.push_back(offset);
        }
        m_changed.notify_all();
    }
    // The next answered offset; a stop ends the wait.
    std::uint64_t next(const std::stop_token& stop) {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, stop, [this] { return !m_arrived.empty(); });
        throwIfStopRequested(stop);
        const std::uint64_t offset = m_arrived.front();
        m_arrived.pop_front();
        return offset;
    }

private:
    std::mutex m_lock;
    std::condition_variable_any m_changed;
    std::deque<std::uint64_t> m_arrived;
};

// Requests in flight by offset, with the order of their answers.
template <class T>
class Window {
public:
    explicit Window(int size)
        : m_size(std::size_t(std::max(1, size))) {}
    // Every request has ended before the loop's state goes.
    ~Window() {
        for (auto& [offset, reply] : m_inFlight) {
            try {
                reply.wait();
            } catch (...) {
                // The loop already ends with its own outcome.
            }
        }
    }
    bool isFull() const { return m_inFlight.size() >= m_size; }
    bool hasRoomFor(std::size_t more) const { return m_inFlight.size() + more <= m_size; }
    bool isEmpty() const { return m_inFlight.empty(); }
    void add(std::uint64_t offset, SFTPReply<T> reply) {
        m_inFlight.emplace(offset, reply);
        reply.onSettled([arrivals = m_arrivals, offset] { arrivals->push(offset); });
    }
    // The next request to end, in the order they end.
    std::pair<std::uint64_t, SFTPReply<T>> next(const std::stop_token& stop) {
        const std::uint64_t offset = m_arrivals->next(stop);
        const auto found = m_inFlight.find(offset);
        auto reply = std::move(found->second);
        m_inFlight.erase(found);
        return {offset, std::move(reply)};
    }

private:
    std::size_t m_size;
    std::map<std::uint64_t, SFTPReply<T>> m_inFlight;
    std::shared_ptr<Arrivals> m_arrivals = std::make_shared<Arrivals>();
};

} // namespace

std::int64_t streamUpload(int localDescriptor, RemoteFile& file, int window,
                          const std::function<void(std::int64_t)>& progress, std::stop_token stop,
                          const std::function<void()>& allSent) {
    Window<void> writes(window);
    std::map<std::uint64_t, std::int64_t> lengths;
    std::uint64_t offset = 0;
    std::int64_t total = 0;
    auto finishOne = [&] {
        auto [at, reply] = writes.next(stop);
        reply.wait();
        total += lengths[at];
        lengths.erase(at);
        progress(total);
    };
    QByteArray block(qsizetype(uploadBlock), Qt::Uninitialized);
    for (;;) {
        throwIfStopRequested(stop);
        const ssize_t count = ::read(localDescriptor, block.data(), uploadBlock);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw SystemError(errno, QStringLiteral("read"));
        }
        if (count == 0)
            break;
        if (writes.isFull())
            finishOne();
        lengths[offset] = count;
        writes.add(offset, file.write(offset, block.constData(), std::size_t(count)));
        offset += std::uint64_t(count);
    }
    if (allSent)
        allSent();
    while (!writes.isEmpty())
        finishOne();
    return total;
}

std::int64_t streamDownload(RemoteFile& file, std::optional<std::int64_t> expectedSize, int window,
                            std::uint32_t chunk,
                            const std::function<void(const QByteArray&)>& consumer,
                            const QString& path, std::stop_token stop) {
    std::optional<std::uint64_t> expected;
    if (expectedSize)
        expected = std::uint64_t(std::max<std::int64_t>(*expectedSize, 0));
    const std::uint64_t limit = expected ? *expected + std::uint64_t(std::max(1, window)) * chunk
                                         : std::numeric_limits<std::uint64_t>::max();
    // No read goes past `limit`: a block that would is never started.
    auto ask = [&file](std::uint64_t offset, std::uint64_t length) {
        return file.read(offset, std::uint32_t(length));
    };

    Window<QByteArray> reads(window);
    std::map<std::uint64_t, QByteArray> early;
    std::uint64_t launchOffset = 0;
    std::uint64_t deliveryOffset = 0;
    std::int64_t total = 0;
    bool grown = false;
    // The read that proves the end of a file whose expected size falls inside a block: that
    // block comes back short there, and the rest of its range is asked for, one more round
    // trip. When the window has room, the block is asked for in two parts sent together, up to
    // the expected size and the rest of its range: the same requests, only the second one
    // earlier, and no byte asked for twice.
    std::optional<SFTPReply<QByteArray>> endProbe;
    auto launch = [&] {
        while (!reads.isFull()) {
            if (expected && !grown && launchOffset > *expected && deliveryOffset < launchOffset)
                return;
            if (launchOffset + chunk > limit)
                return;
            const std::uint64_t blockEnd = launchOffset + chunk;
            if (expected && !grown && !endProbe && *expected > launchOffset &&
                *expected < blockEnd && reads.hasRoomFor(2)) {
                reads.add(launchOffset, ask(launchOffset, *expected - launchOffset));
                endProbe = ask(*expected, blockEnd - *expected);
            } else {
                reads.add(launchOffset, ask(launchOffset, chunk));
            }
            launchOffset = blockEnd;
        }
    };
    // The rest of a short block's range from `from`: the second part when it asked for that.
    auto askRest = [&](std::uint64_t from, std::uint64_t rangeEnd) {
        if (endProbe && from == *expected)
            return std::exchange(endProbe, std::nullopt)->wait();
        return ask(from, rangeEnd - from).wait();
    };
    auto deliver = [&](const QByteArray& bytes) {
        consumer(bytes);
        total += bytes.size();
    };

    throwIfStopRequested(stop);
    launch();
    for (;;) {
        const auto found = early.find(deliveryOffset);
        if (found == early.end()) {
            if (reads.isEmpty()) {
                // Only the bound stops the launch rule with nothing in flight: the file goes on
                // past its expected size by more than a window.
                if (deliveryOffset + chunk > limit)
                    throw RemoteMutationError(RemoteMutationError::Case::cannotVerify, path);
                return total;
            }
            auto [offset, reply] = reads.next(stop);
            early.emplace(offset, reply.wait());
            continue;
        }
        const QByteArray block = std::move(found->second);
        early.erase(found);
        if (block.isEmpty())
            return total;
        const bool nowGrown = grown || (expected && deliveryOffset >= *expected);
        deliver(block);
        const std::uint64_t rangeEnd = deliveryOffset + chunk;
        std::uint64_t delivered = deliveryOffset + std::uint64_t(block.size());
        while (delivered < rangeEnd) {
            throwIfStopRequested(stop);
            const QByteArray rest = askRest(delivered, rangeEnd);
            if (rest.isEmpty())
                return total;
            deliver(rest);
            delivered += std::uint64_t(rest.size());
        }
        throwIfStopRequested(stop);
        deliveryOffset = rangeEnd;
        grown = nowGrown;
        // Past the expected end without the second part (a server's short read had its rest
        // asked for from an earlier offset): its answer is not needed, and the window keeps
        // its bound.
        if (endProbe && deliveryOffset > *expected) {
            try {
                endProbe->wait();
            } catch (...) {
                // Only its round trip was wanted; the reads go on with their own outcome.
            }
            endProbe.reset();
        }
        launch();
    }
}

QString remoteFileSHA256Hex(RemoteFile& file, std::optional<std::int64_t> expectedSize, int window,
                            const QString& path, std::stop_token stop) {
    Sha256 hasher;
    auto consume = [&hasher](const QByteArray& bytes) {
        hasher.update(bytes.constData(), std::size_t(bytes.size()));
    };
    streamDownload(file, expectedSize, window, downloadBlock, consume, path, std::move(stop));
    return hasher.finishHex();
}

} // namespace vistrel::sftpstream
