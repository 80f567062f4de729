#include "local/files/LocalIO.h"

#include "core/Error.h"
#include "model/LocalDestinationError.h"
#include "model/LocalFileReading.h"
#include "support/ManualStallClock.h"
#include "support/ThreadGate.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <latch>
#include <optional>
#include <thread>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

using testing::ManualStallClock;
using testing::ThreadGate;

// A stall limit whose watchdog period is a quarter of it: ticks fall at 0.5, 1.0, 1.5, …
// seconds after a run starts.
constexpr double stall = 2.0;
constexpr double period = 0.5;

class BodyFailure : public Error {
public:
    QString description() const override { return QStringLiteral("échec du corps"); }
};

template <class F>
QCoro::Task<std::invoke_result_t<F&, LocalWork&>> runOn(LocalIO& io, double limit, F body,
                                                        std::stop_token stop = {}) {
    co_return co_await io.run(limit, std::move(body), std::move(stop));
}

template <class F>
auto runOnce(LocalIO& io, double limit, F body, std::stop_token stop = {}) {
    return testing::waitFor(runOn(io, limit, std::move(body), std::move(stop)));
}

// Whether the run has ended once the events queued so far are delivered.
template <class T>
bool hasEnded(const QCoro::Task<T>& run) {
    QCoreApplication::processEvents();
    return run.isReady();
}

bool isVolumeUnavailable(const std::exception_ptr& error) {
    const auto* local = findInChain<LocalDestinationError>(error);
    return local && local->errorCase() == LocalDestinationError::Case::volumeUnavailable;
}

template <class T>
std::exception_ptr failureOf(QCoro::Task<T> run) {
    try {
        testing::waitFor(std::move(run));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

int ioOpenDescriptorCount() {
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
}

class LocalIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The watchdog's first sleep, with nothing to watch: later sleeps follow the test.
        ASSERT_TRUE(clock.waitForSleepsAbove(0));
    }

    // Starts a run and returns once the watchdog has taken it in; for a run whose first tick
    // comes before those of every other run in flight, which wakes the watchdog.
    template <class F>
    auto startWatched(double limit, F body, std::stop_token stop = {}) {
        const std::size_t before = clock.sleeps();
        auto run = runOn(*io, limit, std::move(body), std::move(stop));
        EXPECT_TRUE(clock.waitForSleepsAbove(before)) << "the watchdog was not told of the run";
        return run;
    }

    // A run abandoned by the watchdog may start its body only later: the gates its bodies wait
    // on outlive the runner, which is closed once they are open.
    void TearDown() override {
        gate.open();
        secondGate.open();
        io.reset();
    }

    ThreadGate gate;
    ThreadGate secondGate;
    testing::ManualStallClock clock;
    std::optional<LocalIO> io{std::in_place, clock};
};

TEST_F(LocalIOTest, ABodyThatReturnsYieldsItsValueOnAnotherThreadAndNoLateTickReportsIt) {
    const auto caller = std::this_thread::get_id();
    std::thread::id bodyThread;
    auto body = [&](LocalWork& work) {
        work.checkpoint();
        bodyThread = std::this_thread::get_id();
        return QStringLiteral("fait");
    };
    EXPECT_EQ(runOnce(*io, stall, body), QStringLiteral("fait"));
    EXPECT_NE(bodyThread, caller);
    // A run that ended must leave nothing for the watchdog: a stuck run started now makes it
    // pass every tick up to the limit of both, and only the stuck run may end with it.
    auto stuck = [&](LocalWork&) { gate.wait(); };
    QCoro::Task<void> blocked = runOn(*io, stall, stuck);
    clock.advance(stall + period);
    EXPECT_TRUE(isVolumeUnavailable(failureOf(std::move(blocked))));
    gate.open();
}

TEST_F(LocalIOTest, AnErrorOfTheBodyPassesUnchanged) {
    auto body = [](LocalWork&) -> int { throw BodyFailure(); };
    EXPECT_THROW(runOnce(*io, stall, body), BodyFailure);
}

TEST_F(LocalIOTest, ABlockedBodyFailsAsVolumeUnavailableAtTheFirstTickPastTheLimit) {
    const int descriptorsBefore = ioOpenDescriptorCount();
    std::atomic<bool> bodyReturned{false};
    std::latch opened(1);
    auto body = [&](LocalWork&) {
        FileHandle handle(::open("/dev/null", O_RDONLY | O_CLOEXEC));
        opened.count_down();
        gate.wait();
        bodyReturned = true;
        return handle;
    };
    QCoro::Task<FileHandle> run = startWatched(stall, body);
    opened.wait();
    // At the limit itself nothing has happened for exactly the limit, which is no stall.
    clock.advanceAndSettle(stall);
    EXPECT_FALSE(hasEnded(run));
    clock.advanceAndSettle(period);
    EXPECT_TRUE(isVolumeUnavailable(failureOf(std::move(run))));
    EXPECT_FALSE(bodyReturned);
    EXPECT_EQ(ioOpenDescriptorCount(), descriptorsBefore + 1);
    gate.open();
    io.reset(); // joins the work threads: the abandoned body has returned and its value is gone
    EXPECT_TRUE(bodyReturned);
    EXPECT_EQ(ioOpenDescriptorCount(), descriptorsBefore);
}

TEST_F(LocalIOTest, ABodyThatCheckpointsRunsPastTheLimit) {
    // Each step moves the time three quarters of the limit on and lets the watchdog look.
    auto body = [&](LocalWork& work) {
        int steps = 0;
        for (; steps < 10; ++steps) {
            work.checkpoint();
            clock.advanceAndSettle(stall * 0.75);
        }
        return steps;
    };
    EXPECT_EQ(runOnce(*io, stall, body), 10);
}

TEST_F(LocalIOTest, AStopEndsAResponsiveBodyAtItsNextCheckpointWithACancellation) {
    std::stop_source stop;
    std::latch running(1);
    QTimer::singleShot(0, [&] {
        running.wait();
        stop.request_stop();
    });
    auto body = [&](LocalWork& work) {
        running.count_down();
        for (;;) {
            work.checkpoint();
            std::this_thread::yield();
        }
        return 0;
    };
    // The time never moves: the stop cannot have waited for the limit.
    EXPECT_THROW(runOnce(*io, stall, body, stop.get_token()), CancellationError);
}

TEST_F(LocalIOTest, AStopOfABlockedBodyEndsWithACancellationOnceTheLimitIsExceeded) {
    std::stop_source stop;
    auto body = [&](LocalWork&) {
        gate.wait();
        return 0;
    };
    QCoro::Task<int> run = startWatched(stall, body, stop.get_token());
    stop.request_stop();
    clock.advanceAndSettle(stall);
    EXPECT_FALSE(hasEnded(run));
    clock.advanceAndSettle(period);
    EXPECT_THROW(testing::waitFor(std::move(run)), CancellationError);
    gate.open();
}

TEST_F(LocalIOTest, AnAlreadyStoppedCallerStillRunsTheBody) {
    std::stop_source stop;
    stop.request_stop();
    auto checking = [](LocalWork& work) {
        work.checkpoint();
        return 1;
    };
    EXPECT_THROW(runOnce(*io, stall, checking, stop.get_token()), CancellationError);
    auto plain = [](LocalWork& work) { return work.isCancelled() ? 2 : 0; };
    EXPECT_EQ(runOnce(*io, stall, plain, stop.get_token()), 2);
}

TEST_F(LocalIOTest, BlockedBodiesStarveNeitherOtherRunsNorTheWatchdog) {
    std::atomic<int> abandoned{0};
    auto stuck = [&](LocalWork&) { gate.wait(); };
    auto quick = [](LocalWork& work) {
        work.checkpoint();
        return 7;
    };
    auto oneStuck = [&]() -> QCoro::Task<void> {
        try {
            co_await io->run(stall, stuck);
        } catch (const LocalDestinationError&) {
            ++abandoned;
        }
    };
    std::vector<QCoro::Task<void>> blocked;
    for (int i = 0; i < 40; ++i)
        blocked.push_back(oneStuck());
    // The time stands still, so the stuck runs hold their threads throughout.
    EXPECT_EQ(runOnce(*io, stall, quick), 7);
    EXPECT_EQ(abandoned, 0);
    clock.advance(stall + period);
    for (auto& run : blocked)
        testing::waitFor(std::move(run));
    EXPECT_EQ(abandoned, 40);
    gate.open();
    // Threads are reused: sequential runs after the stuck ones need no new thread.
    const std::size_t threads = io->workThreadCount();
    for (int i = 0; i < 5; ++i)
        runOnce(*io, stall, quick);
    EXPECT_LE(io->workThreadCount(), threads);
}

// The watchdog sleeps towards the next tick of the runs in flight and is only woken by a run
// that needs an earlier one, in whatever order the limits arrive.
TEST_F(LocalIOTest, AShortLimitStartedWhileTheWatchdogWaitsOnALongOneIsStillKept) {
    constexpr double shortStall = 0.2;
    auto waitLong = [&](LocalWork&) { gate.wait(); };
    auto waitShort = [&](LocalWork&) { secondGate.wait(); };
    // The watchdog settles on the long run's tick, a second away; the short run must wake it.
    QCoro::Task<void> longRun = startWatched(60.0, waitLong);
    QCoro::Task<void> shortRun = startWatched(shortStall, waitShort);
    if (HasFailure())
        return; // the watchdog sleeps on: nothing would end the short run
    // Past the short limit's next tick, well before the long run's first.
    clock.advanceAndSettle(shortStall + LocalIO::watchdogPeriod(shortStall));
    EXPECT_TRUE(isVolumeUnavailable(failureOf(std::move(shortRun))));
    EXPECT_FALSE(hasEnded(longRun));
    gate.open();
    testing::waitFor(std::move(longRun));
    secondGate.open();
}

TEST(LocalWorkTest, AStallIsOnlyStrictlyLongerThanTheLimitAndIsReportedOnce) {
    testing::ManualStallClock clock;
    LocalWork work(clock);
    clock.advance(10.0);
    EXPECT_EQ(work.checkStall(10.0), nullptr);
    clock.advance(0.25);
    const std::exception_ptr first = work.checkStall(10.0);
    EXPECT_TRUE(isVolumeUnavailable(first));
    EXPECT_TRUE(work.isCancelled());
    EXPECT_EQ(work.checkStall(10.0), nullptr);
    EXPECT_THROW(work.checkpoint(), CancellationError);
}

TEST(LocalWorkTest, TheWatchdogPeriodIsAQuarterOfTheLimitWithinBounds) {
    const std::pair<double, double> cases[] = {{60.0, 1.0}, {4.0, 1.0},  {2.0, 0.5},
                                               {0.4, 0.1},  {0.2, 0.05}, {0.1, 0.05}};
    for (const auto& [limit, expected] : cases)
        EXPECT_DOUBLE_EQ(LocalIO::watchdogPeriod(limit), expected) << limit;
}

// The real clock: a deadline, a wake and a stop each end the wait.
TEST(SystemStallClockTest, AWaitEndsAtItsDeadlineAtAWakeOrAtAStop) {
    const StallClock& clock = systemStallClock();
    std::mutex lock;
    std::condition_variable_any changed;
    std::unique_lock guard(lock);

    const double start = clock.now();
    clock.waitUntil(guard, changed, start + 0.01, {}, [] { return false; });
    EXPECT_GE(clock.now() - start, 0.0099);

    bool woken = false;
    std::thread waker([&] {
        std::lock_guard wakerGuard(lock);
        woken = true;
        changed.notify_all();
    });
    clock.waitUntil(guard, changed, std::numeric_limits<double>::infinity(), {},
                    [&] { return woken; });
    EXPECT_TRUE(woken);
    guard.unlock();
    waker.join();
    guard.lock();

    std::stop_source stop;
    std::thread stopper([&] { stop.request_stop(); });
    clock.waitUntil(guard, changed, std::numeric_limits<double>::infinity(), stop.get_token(),
                    [] { return false; });
    EXPECT_TRUE(stop.stop_requested());
    guard.unlock();
    stopper.join();
}

} // namespace
} // namespace vistrel
