#include "core/Clock.h"

#include "core/Cancellation.h"
#include "support/FakeClock.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QThread>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <gtest/gtest.h>
#include <latch>
#include <optional>
#include <thread>

namespace vistrel {
namespace {

enum class PauseEnd { waiting, elapsed, stopped };

// Follows one pause to its end without running an event loop of its own, so the test decides
// when queued resumptions are delivered.
struct WatchedPause {
    PauseEnd end = PauseEnd::waiting;
    QThread* resumedOn = nullptr;
    std::optional<QCoro::Task<void>> task;

    void start(Clock& clock, double seconds, std::stop_token stop) {
        task.emplace(watch(clock.sleep(seconds, std::move(stop))));
    }

private:
    QCoro::Task<void> watch(QCoro::Task<void> pause) {
        try {
            co_await std::move(pause);
            end = PauseEnd::elapsed;
        } catch (const CancellationError&) {
            end = PauseEnd::stopped;
        }
        resumedOn = QThread::currentThread();
    }
};

void deliverQueuedCalls() {
    QCoreApplication::processEvents();
}

TEST(ClockTest, APauseEndsWhenTheClockReachesItsEndAndNotBefore) {
    testing::FakeClock clock(Date{1000});
    WatchedPause pause;
    pause.start(clock, 0.5, {});
    deliverQueuedCalls();
    EXPECT_EQ(pause.end, PauseEnd::waiting);
    clock.advance(0.25);
    deliverQueuedCalls();
    EXPECT_EQ(pause.end, PauseEnd::waiting);
    clock.advance(0.25);
    // The wake-up comes from inside `advance`; the caller resumes only through the event loop.
    EXPECT_EQ(pause.end, PauseEnd::waiting);
    deliverQueuedCalls();
    EXPECT_EQ(pause.end, PauseEnd::elapsed);
    EXPECT_EQ(pause.resumedOn, QThread::currentThread());
    EXPECT_EQ(clock.pauses(), std::vector<double>{0.5});
}

TEST(ClockTest, AStopEndsAPauseAtOnceAndCancelsItsWakeUp) {
    testing::FakeClock clock(Date{1000});
    std::stop_source stop;
    WatchedPause pause;
    pause.start(clock, 0.9, stop.get_token());
    EXPECT_EQ(clock.pendingWakeUps(), 1u);
    stop.request_stop();
    deliverQueuedCalls();
    EXPECT_EQ(pause.end, PauseEnd::stopped);
    EXPECT_EQ(clock.pendingWakeUps(), 0u);
    EXPECT_EQ(clock.now(), Date{1000});

    WatchedPause afterStop;
    afterStop.start(clock, 0.9, stop.get_token());
    EXPECT_EQ(afterStop.end, PauseEnd::stopped) << "a stop requested before never waits";
    EXPECT_EQ(clock.pendingWakeUps(), 0u);
}

TEST(ClockTest, ASystemClockPauseElapsesAndAStopFromAnotherThreadEndsALongOne) {
    SystemClock clock;
    EXPECT_NO_THROW(testing::waitFor(clock.sleep(0.01, {})));

    // An hour-long pause ends only through the stop; a pause that ignored it would hold the
    // test until ctest's limit.
    std::stop_source stop;
    std::latch waiting(1);
    std::jthread stopper([&] {
        waiting.wait();
        stop.request_stop();
    });
    auto pausing = [&]() -> QCoro::Task<void> {
        auto pause = clock.sleep(3600, stop.get_token());
        waiting.count_down();
        co_await std::move(pause);
    };
    EXPECT_THROW(testing::waitFor(pausing()), CancellationError);
}

// The wake-ups count on the boot-time clock; whatever the clock, a dropped handle never wakes
// and the wake-up may drop its own handle.
TEST(ClockTest, ASystemClockWakeUpRunsOnceAndNeverAfterItsHandleIsGone) {
    SystemClock clock;
    int dropped = 0;
    auto droppedTimer = clock.schedule(0.001, [&] { ++dropped; });
    std::unique_ptr<ClockTimer> kept;
    int woken = 0;
    kept = clock.schedule(0.02, [&] {
        ++woken;
        kept.reset();
    });
    droppedTimer.reset();
    testing::waitFor(clock.sleep(0.1, {}));
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(woken, 1);
    EXPECT_FALSE(kept);
}

TEST(ClockTest, APassingFakeClockMovesOnByEachPauseAndFiresWhatFallsDue) {
    testing::FakeClock clock(Date{1000});
    clock.setPassesPauses(true);
    bool woken = false;
    const auto wakeUp = clock.schedule(0.5, [&] { woken = true; });
    testing::waitFor(clock.sleep(0.4, {}));
    EXPECT_FALSE(woken);
    testing::waitFor(clock.sleep(0.9, {}));
    EXPECT_TRUE(woken);
    EXPECT_DOUBLE_EQ(clock.now().secondsSinceReferenceDate, 1001.3);
    EXPECT_EQ(clock.pauses(), (std::vector<double>{0.4, 0.9}));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(testing::waitFor(clock.sleep(1, stop.get_token())), CancellationError);
}

} // namespace
} // namespace vistrel
