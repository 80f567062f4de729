#include "local/LocalIO.h"

#include "core/Error.h"
#include "model/LocalDestinationError.h"
#include "model/LocalFileReading.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

constexpr double stall = 0.2;

class BodyFailure : public Error {
public:
    QString description() const override { return QStringLiteral("échec du corps"); }
};

// Keeps a body stuck in "a system call" (no checkpoint) until the test lets it go.
class Gate {
public:
    void wait() { m_opened.wait(); }
    void open() {
        if (!m_done.exchange(true))
            m_promise.set_value();
    }

private:
    std::promise<void> m_promise;
    std::shared_future<void> m_opened = m_promise.get_future().share();
    std::atomic<bool> m_done{false};
};

template <class F>
auto runOnce(LocalIO& io, double limit, F body, std::stop_token stop = {}) {
    using T = std::invoke_result_t<F&, LocalWork&>;
    auto task = [&io, limit, stop](F work) -> QCoro::Task<T> {
        co_return co_await io.run(limit, std::move(work), stop);
    };
    return testing::waitFor(task(std::move(body)));
}

bool isVolumeUnavailable(const std::exception_ptr& error) {
    const auto* local = findInChain<LocalDestinationError>(error);
    return local && local->errorCase() == LocalDestinationError::Case::volumeUnavailable;
}

int openDescriptorCount() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
}

TEST(LocalIOTest, ABodyThatReturnsYieldsItsValueOnAnotherThread) {
    LocalIO io;
    const auto caller = std::this_thread::get_id();
    std::thread::id bodyThread;
    auto body = [&](LocalWork& work) {
        work.checkpoint();
        bodyThread = std::this_thread::get_id();
        return QStringLiteral("fait");
    };
    EXPECT_EQ(runOnce(io, stall, body), QStringLiteral("fait"));
    EXPECT_NE(bodyThread, caller);
    // No late tick may report anything for a run that ended.
    std::this_thread::sleep_for(300ms);
}

TEST(LocalIOTest, AnErrorOfTheBodyPassesUnchanged) {
    LocalIO io;
    auto body = [](LocalWork&) -> int { throw BodyFailure(); };
    EXPECT_THROW(runOnce(io, stall, body), BodyFailure);
}

TEST(LocalIOTest, ABlockedBodyFailsAsVolumeUnavailableJustAfterTheLimitAndItsLateValueIsReleased) {
    const int descriptorsBefore = openDescriptorCount();
    Gate gate;
    std::atomic<bool> bodyReturned{false};
    {
        LocalIO io;
        auto body = [&](LocalWork&) {
            FileHandle handle(::open("/dev/null", O_RDONLY | O_CLOEXEC));
            gate.wait();
            bodyReturned = true;
            return handle;
        };
        QElapsedTimer elapsed;
        elapsed.start();
        std::exception_ptr error;
        try {
            runOnce(io, stall, body);
        } catch (...) {
            error = std::current_exception();
        }
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        EXPECT_TRUE(isVolumeUnavailable(error));
        EXPECT_GT(seconds, stall);
        EXPECT_LT(seconds, stall + LocalIO::watchdogPeriod(stall) + 0.15);
        EXPECT_FALSE(bodyReturned);
        EXPECT_EQ(openDescriptorCount(), descriptorsBefore + 1);
        gate.open();
    } // joins the work threads: the abandoned body has returned and its value is gone
    EXPECT_TRUE(bodyReturned);
    EXPECT_EQ(openDescriptorCount(), descriptorsBefore);
}

TEST(LocalIOTest, ABodyThatCheckpointsRunsPastTheLimit) {
    LocalIO io;
    auto body = [](LocalWork& work) {
        int steps = 0;
        for (auto end = std::chrono::steady_clock::now() + 800ms;
             std::chrono::steady_clock::now() < end; ++steps) {
            work.checkpoint();
            std::this_thread::sleep_for(50ms);
        }
        return steps;
    };
    EXPECT_GE(runOnce(io, stall, body), 10);
}

TEST(LocalIOTest, AStopEndsAResponsiveBodyAtItsNextCheckpointWithACancellation) {
    LocalIO io;
    std::stop_source stop;
    QTimer::singleShot(100, [&] { stop.request_stop(); });
    auto body = [](LocalWork& work) {
        for (;;) {
            work.checkpoint();
            std::this_thread::sleep_for(10ms);
        }
        return 0;
    };
    QElapsedTimer elapsed;
    elapsed.start();
    // A limit far off: the stop must not wait for it.
    EXPECT_THROW(runOnce(io, 5.0, body, stop.get_token()), CancellationError);
    EXPECT_LT(elapsed.elapsed(), 2000);
}

TEST(LocalIOTest, AStopOfABlockedBodyEndsWithACancellationOnceTheLimitIsExceeded) {
    Gate gate;
    LocalIO io;
    std::stop_source stop;
    QTimer::singleShot(50, [&] { stop.request_stop(); });
    auto body = [&](LocalWork&) {
        gate.wait();
        return 0;
    };
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_THROW(runOnce(io, stall, body, stop.get_token()), CancellationError);
    EXPECT_GT(elapsed.nsecsElapsed() / 1e9, stall);
    gate.open();
}

TEST(LocalIOTest, AnAlreadyStoppedCallerStillRunsTheBody) {
    LocalIO io;
    std::stop_source stop;
    stop.request_stop();
    auto checking = [](LocalWork& work) {
        work.checkpoint();
        return 1;
    };
    EXPECT_THROW(runOnce(io, stall, checking, stop.get_token()), CancellationError);
    auto plain = [](LocalWork& work) { return work.isCancelled() ? 2 : 0; };
    EXPECT_EQ(runOnce(io, stall, plain, stop.get_token()), 2);
}

TEST(LocalIOTest, BlockedBodiesStarveNeitherOtherRunsNorTheWatchdog) {
    Gate gate;
    LocalIO io;
    std::atomic<int> abandoned{0};
    auto stuck = [&](LocalWork&) { gate.wait(); };
    constexpr double stuckLimit = 1.5;
    auto quick = [](LocalWork& work) {
        work.checkpoint();
        return 7;
    };
    auto scenario = [&]() -> QCoro::Task<int> {
        std::vector<QCoro::Task<void>> blocked;
        auto oneStuck = [&]() -> QCoro::Task<void> {
            try {
                co_await io.run(stuckLimit, stuck);
            } catch (const LocalDestinationError&) {
                ++abandoned;
            }
        };
        for (int i = 0; i < 40; ++i)
            blocked.push_back(oneStuck());
        QElapsedTimer elapsed;
        elapsed.start();
        const int value = co_await io.run(5.0, quick);
        // Long before the stuck runs are abandoned and their threads freed.
        EXPECT_LT(elapsed.elapsed(), 1000);
        for (auto& run : blocked)
            co_await run;
        co_return value;
    };
    EXPECT_EQ(testing::waitFor(scenario()), 7);
    EXPECT_EQ(abandoned, 40);
    gate.open();
    // Threads are reused: sequential runs after the stuck ones need no new thread.
    const std::size_t threads = io.workThreadCount();
    for (int i = 0; i < 5; ++i)
        runOnce(io, stall, quick);
    EXPECT_LE(io.workThreadCount(), threads);
}

// The watchdog sleeps towards the next tick of the runs in flight and is only woken by a run
// that needs an earlier one, in whatever order the limits arrive.
TEST(LocalIOTest, AShortLimitStartedWhileTheWatchdogWaitsOnALongOneIsStillKept) {
    Gate longGate;
    Gate shortGate;
    LocalIO io;
    auto waitLong = [&](LocalWork&) { longGate.wait(); };
    auto waitShort = [&](LocalWork&) { shortGate.wait(); };
    auto scenario = [&]() -> QCoro::Task<double> {
        auto longRun = [&]() -> QCoro::Task<void> { co_await io.run(60.0, waitLong); };
        QCoro::Task<void> running = longRun();
        // Lets the watchdog settle on the long run's tick, a second away.
        std::this_thread::sleep_for(50ms);
        QElapsedTimer elapsed;
        elapsed.start();
        std::exception_ptr error;
        try {
            co_await io.run(stall, waitShort);
        } catch (...) {
            error = std::current_exception();
        }
        EXPECT_TRUE(isVolumeUnavailable(error));
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        longGate.open();
        co_await running;
        co_return seconds;
    };
    const double seconds = testing::waitFor(scenario());
    shortGate.open();
    EXPECT_GT(seconds, stall);
    EXPECT_LT(seconds, stall + LocalIO::watchdogPeriod(stall) + 0.15);
}

TEST(LocalIOTest, AStallIsOnlyStrictlyLongerThanTheLimit) {
    LocalWork work;
    EXPECT_EQ(work.checkStall(10.0), nullptr);
    std::this_thread::sleep_for(30ms);
    const std::exception_ptr first = work.checkStall(0.01);
    EXPECT_TRUE(isVolumeUnavailable(first));
    EXPECT_TRUE(work.isCancelled());
    // Reported once per work.
    EXPECT_EQ(work.checkStall(0.01), nullptr);
    EXPECT_THROW(work.checkpoint(), CancellationError);
}

TEST(LocalIOTest, TheWatchdogPeriodIsAQuarterOfTheLimitWithinBounds) {
    const std::pair<double, double> cases[] = {{60.0, 1.0}, {4.0, 1.0},  {2.0, 0.5},
                                               {0.4, 0.1},  {0.2, 0.05}, {0.1, 0.05}};
    for (const auto& [limit, period] : cases)
        EXPECT_DOUBLE_EQ(LocalIO::watchdogPeriod(limit), period) << limit;
}

} // namespace
} // namespace vistrel
