/*
 * Tests the relay that carries byte counts from a transfer to a coroutine handler on the thread
 * that made the relay. A test offers counts, perhaps from a worker thread, then awaits `finish`,
 * which lets the last count through and throws the handler's error. A `Gate` holds the handler or
 * the test at a chosen point, so the order of events does not hang on timing.
 */
#include "model/ByteProgressRelay.h"

#include "core/WorkerPool.h"
#include "support/Gate.h"
#include "support/WaitFor.h"

#include <QThread>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace vistrel {
namespace {

// The handler keeps a reference to this, so it must outlive the relay.
struct Handled {
    std::vector<qint64> counts;
    std::vector<bool> onTheCallersThread;
};

ByteProgressHandler recorder(Handled& handled, testing::Gate* gate = nullptr) {
    // Taken when the handler is made, not when it runs, so `recorder` must be called on the thread
    // that later waits.
    QThread* caller = QThread::currentThread();
    return [&handled, gate, caller](qint64 count) -> QCoro::Task<void> {
        handled.counts.push_back(count);
        handled.onTheCallersThread.push_back(QThread::currentThread() == caller);
        if (gate)
            co_await gate->pass();
    };
}

TEST(ByteProgressRelayTest, ASlowHandlerSeesFewerGrowingCountsAndTheLastBeforeTheEnd) {
    Handled handled;
    testing::Gate gate;
    gate.close();
    ByteProgressRelay relay(recorder(handled, &gate));
    // The transfer offers every count on another thread while the handler is held on its
    // first one.
    auto running = [&]() -> QCoro::Task<void> {
        WorkerPool pool(1);
        auto offers = [&relay] {
            for (qint64 count = 1; count <= 100000; ++count)
                relay.offer(count);
        };
        co_await pool.run(std::move(offers));
        // Opened once all offers are made, so merging is certain. It must come before `finish`,
        // which waits for the held handler and would not return behind a closed gate.
        gate.open();
        co_await relay.finish();
    };
    testing::waitFor(running());

    ASSERT_FALSE(handled.counts.empty());
    EXPECT_EQ(handled.counts.back(), 100000);
    EXPECT_TRUE(std::adjacent_find(handled.counts.begin(), handled.counts.end(),
                                   [](qint64 a, qint64 b) { return b <= a; }) ==
                handled.counts.end());
    EXPECT_LT(handled.counts.size(), 100000u) << "counts waiting behind a slow handler merge";
    EXPECT_TRUE(std::all_of(handled.onTheCallersThread.begin(), handled.onTheCallersThread.end(),
                            [](bool here) { return here; }));
}

TEST(ByteProgressRelayTest, CountsThatDoNotGrowAreNotHandled) {
    Handled handled;
    auto running = [&]() -> QCoro::Task<void> {
        ByteProgressRelay relay(recorder(handled));
        // Only the first 5 is handled: an equal, a smaller and a zero count do not grow, and the 9
        // arrives after `finish`.
        relay.offer(5);
        relay.offer(5);
        relay.offer(3);
        relay.offer(0);
        co_await relay.finish();
        relay.offer(9);
    };
    testing::waitFor(running());
    EXPECT_EQ(handled.counts, std::vector<qint64>{5});
}

TEST(ByteProgressRelayTest, ARelayWithoutHandlerDropsEverything) {
    auto running = []() -> QCoro::Task<void> {
        ByteProgressRelay relay({});
        relay.offer(1);
        co_await relay.finish();
    };
    EXPECT_NO_THROW(testing::waitFor(running()));
}

// A handler that refuses to go on is told to the transfer, which may still be running, and
// its error reaches the caller at the end; it is called no more.
TEST(ByteProgressRelayTest, AFailedHandlerIsToldToTheTransferAndThrownAtTheEnd) {
    int calls = 0;
    auto running = [&]() -> QCoro::Task<void> {
        ByteProgressRelay relay([&calls](qint64) -> QCoro::Task<void> {
            ++calls;
            throw std::runtime_error("refused");
            // Not reached, but it makes the lambda a coroutine, so the exception travels in the
            // task instead of leaving the call itself.
            co_return;
        });
        EXPECT_FALSE(relay.handlerFailed());
        relay.offer(1);
        // The handler runs on this thread, once the event loop has its turn.
        testing::Gate later;
        later.close();
        QTimer::singleShot(0, [&later] { later.open(); });
        co_await later.pass();
        EXPECT_TRUE(relay.handlerFailed());
        // Dropped because the handler has failed, which keeps `calls` at 1.
        relay.offer(2);
        co_await relay.finish();
    };
    EXPECT_THROW(testing::waitFor(running()), std::runtime_error);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace vistrel
