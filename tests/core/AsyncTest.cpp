/*
 * Runs work on a worker pool, bounded parallel runs, a task handle and the search through error
 * causes, and checks the order, threads and lifetimes a caller can rely on. Most tests write a
 * coroutine as a lambda and drive it with `testing::waitFor`, which hands back its result or
 * rethrows its error. What a coroutine does outside the work given to the pool happens on the main
 * thread, so its counters need no lock; data that the work shares with other threads is guarded by
 * a mutex or a latch.
 */
#include "core/BoundedParallel.h"
#include "core/Cancellation.h"
#include "core/ResumeContext.h"
#include "core/TaskHandle.h"
#include "core/WorkerPool.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// A type of its own, so that an expectation can tell the failure thrown here from a cancellation
// or from a wrapping error.
class TestFailure : public Error {
public:
    QString description() const override { return QStringLiteral("échec"); }
};

TEST(WorkerPoolTest, ResumesOnTheMainThreadAfterWorkOnAWorker) {
    WorkerPool pool(4);
    QThread* const mainThread = QThread::currentThread();
    QThread* workerThread = nullptr;
    QThread* resumedThread = nullptr;
    // The captures live in the lambda object, not in the coroutine's frame, so the lambda and the
    // locals it refers to must outlive the task.
    auto task = [&]() -> QCoro::Task<int> {
        auto work = [&] {
            workerThread = QThread::currentThread();
            return 42;
        };
        // The work writes `workerThread` before the coroutine resumes, so reading it after the
        // wait needs no lock.
        const int value = co_await pool.run(std::move(work));
        resumedThread = QThread::currentThread();
        co_return value;
    };
    EXPECT_EQ(testing::waitFor(task()), 42);
    // This would also hold for a null `workerThread`; the 42 received above shows that the work
    // did run.
    EXPECT_NE(workerThread, mainThread);
    EXPECT_EQ(resumedThread, mainThread);
}

TEST(WorkerPoolTest, AnErrorOfTheWorkReachesTheAwaitingCoroutineUnchanged) {
    WorkerPool pool(2);
    auto task = [&]() -> QCoro::Task<void> {
        auto work = [] { throw TestFailure(); };
        co_await pool.run(std::move(work));
    };
    // The type thrown on the worker is the one expected here, so an error that merely wrapped it
    // would fail the test.
    EXPECT_THROW(testing::waitFor(task()), TestFailure);
}

TEST(WorkerPoolTest, AStopReachesABlockedLoop) {
    WorkerPool pool(2);
    std::stop_source stop;
    std::latch looping(1);
    // The timer fires from the event loop, which runs inside `waitFor`, when the task has already
    // been started. Blocking the main thread on the latch is possible because the worker reaches
    // `count_down` without its help.
    QTimer::singleShot(0, [&] {
        // Ask for the stop only once the worker is inside its loop.
        looping.wait();
        stop.request_stop();
    });
    auto task = [&]() -> QCoro::Task<void> {
        auto work = [&, token = stop.get_token()] {
            looping.count_down();
            // Blocked until the stop, then ended by it as a loop checking its token would be.
            std::mutex lock;
            std::condition_variable_any woken;
            for (;;) {
                throwIfStopRequested(token);
                std::unique_lock held(lock);
                // The predicate is false for good, so a wait can end only through the stop. A stop
                // that comes between `count_down` and this line is not lost, since the wait checks
                // the token first; the next turn of the loop then throws.
                woken.wait(held, token, [] { return false; });
            }
        };
        co_await pool.run(std::move(work));
    };
    EXPECT_THROW(testing::waitFor(task()), CancellationError);
}

TEST(WorkerPoolTest, TheWorkIsReleasedOnItsThreadBeforeTheCoroutineContinues) {
    WorkerPool pool(2);
    auto held = std::make_shared<int>(0);
    auto task = [&]() -> QCoro::Task<long> {
        // The capture is a second owner beside the outer `held`. Moving the work empties the local
        // lambda's pointer, so from then on the second share belongs to what the pool was given.
        auto work = [held] { return *held; };
        co_await pool.run(std::move(work));
        // The count is 1 only if the pool's share is already gone here; a work released later
        // would still be counted and give 2.
        co_return held.use_count();
    };
    EXPECT_EQ(testing::waitFor(task()), 1);
}

// A work awaited by name is neither copied nor kept by the awaiting frame: with GCC 12 the
// awaiter QCoro hands back by reference was copied, job and captures included, and the
// original stayed in the frame until its scope ended.
TEST(WorkerPoolTest, WorkAwaitedByNameIsNeitherCopiedNorKeptInTheFrame) {
    // Counts copies through a pointer, so a copy of a copy still adds to the test's one counter.
    struct CountedCopies {
        int* copies;
        explicit CountedCopies(int* counter)
            : copies(counter) {}
        CountedCopies(const CountedCopies& other)
            : copies(other.copies) {
            ++*copies;
        }
        // Needed because the copy constructor written above suppresses the implicit move: without
        // this line each move would fall back to a copy and be counted.
        CountedCopies(CountedCopies&&) noexcept = default;
    };
    WorkerPool pool(2);
    int copies = 0;
    auto held = std::make_shared<int>(7);
    auto task = [&]() -> QCoro::Task<long> {
        // The counter object is built straight into the capture from a temporary, which costs no
        // copy, so the expected total is 0.
        auto work = [held, counted = CountedCopies(&copies)] { return *held; };
        auto running = pool.run(std::move(work));
        const int value = co_await running;
        EXPECT_EQ(value, 7);
        // `running` is still in scope here, so a count of 1 means that the work and its captures
        // went before the awaiter did.
        co_return held.use_count();
    };
    EXPECT_EQ(testing::waitFor(task()), 1);
    EXPECT_EQ(copies, 0);
}

// A task resumes its awaiter from inside its own last step; what the task took by value is let
// go once the awaiter has waited for the next turn.
TEST(ResumeContextTest, TheNextTurnLetsTheFrameOfAnAwaitedTaskGo) {
    auto held = std::make_shared<int>(7);
    // The parameter is taken by value, so the coroutine's frame owns a share until the frame
    // itself is destroyed.
    auto taking = [](std::shared_ptr<int> share) -> QCoro::Task<int> {
        co_await nextTurn();
        co_return *share;
    };
    auto task = [&]() -> QCoro::Task<long> {
        {
            auto reading = taking(held);
            const int value = co_await reading;
            EXPECT_EQ(value, 7);
        }
        // The block above has dropped the task, but its frame may still be the one resuming this
        // coroutine. Until that frame goes the count is 2, the outer `held` and `share`; after
        // this turn it is 1.
        co_await nextTurn();
        co_return held.use_count();
    };
    EXPECT_EQ(testing::waitFor(task()), 1);
}

TEST(BoundedParallelTest, RunsAtMostTheLimitAtOnceAndKeepsResultsByIndex) {
    constexpr std::size_t count = 12;
    constexpr std::size_t limit = 3;
    // More workers than jobs, so the peak measured below comes from the limit of 3 and not from
    // the size of the pool.
    WorkerPool pool(16);
    std::mutex lock;
    std::condition_variable changed;
    // The indices started and not yet ended. The workers read this set and `started`, so both are
    // used under `lock`, while `running` and `peak` stay on the main thread.
    std::set<std::size_t> waiting;
    std::size_t started = 0;
    int running = 0;
    int peak = 0;
    auto job = [&](std::size_t index, std::stop_token) -> QCoro::Task<int> {
        peak = std::max(peak, ++running);
        {
            std::lock_guard guard(lock);
            waiting.insert(index);
            ++started;
        }
        changed.notify_all();
        // The latest job started ends first, once the limit is running or nothing is left to
        // start, so results arrive out of order.
        auto work = [&, index] {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] {
                // With jobs 0, 1 and 2 in the set, 2 ends first; 0 and 1 then wait until job 3
                // joins them, and 3 ends next. Once all 12 have started, 11, 1 and 0 end in that
                // order. The set is not empty here because a job removes its own index only after
                // this wait. A run that kept fewer than three jobs going would hang.
                return *waiting.rbegin() == index && (waiting.size() >= limit || started == count);
            });
            waiting.erase(index);
            changed.notify_all();
        };
        co_await pool.run(std::move(work));
        --running;
        co_return static_cast<int>(index) * 10;
    };
    const auto results = testing::waitFor(mapBounded<int>(limit, count, job));
    // Equality checks both sides: the limit is reached and not passed.
    EXPECT_EQ(peak, int(limit));
    ASSERT_EQ(results.size(), count);
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], static_cast<int>(i) * 10);
}

TEST(BoundedParallelTest, AFailureStopsTheOthersAndIsRethrownOnceAllEnded) {
    WorkerPool pool(8);
    std::vector<std::size_t> started;
    int stoppedSeen = 0;
    auto job = [&](std::size_t index, std::stop_token token) -> QCoro::Task<void> {
        started.push_back(index);
        // Thrown before the job suspends, while job 0 is already waiting on its worker.
        if (index == 1)
            throw TestFailure();
        // Holds until the failure of job 1 stops it.
        auto work = [token] {
            std::mutex lock;
            std::condition_variable_any never;
            std::unique_lock guard(lock);
            // The stop ends this wait early. The ten seconds only keep a missing stop from hanging
            // the test: the token would then show no stop and `stoppedSeen` would stay 0.
            never.wait_for(guard, token, 10s, [] { return false; });
        };
        co_await pool.run(std::move(work));
        if (token.stop_requested())
            ++stoppedSeen;
    };
    EXPECT_THROW(testing::waitFor(forEachBounded(2, 10, job)), TestFailure);
    // Job 0 was running when job 1 failed; nothing after the failure started.
    EXPECT_EQ(started, (std::vector<std::size_t>{0, 1}));
    // Job 0 counts itself after its work has ended, so a 1 at this point shows that the error was
    // held back until that job was over.
    EXPECT_EQ(stoppedSeen, 1);
}

TEST(BoundedParallelTest, TheCallersStopEndsTheRunWithACancellation) {
    WorkerPool pool(8);
    std::stop_source stop;
    int startedCount = 0;
    auto job = [&](std::size_t, std::stop_token) -> QCoro::Task<void> {
        // The stop comes from inside the second job, which still finishes its work normally. No
        // job throws, so the cancellation expected below comes from the run itself, and with a
        // limit of 1 the third job is never started.
        if (++startedCount == 2)
            stop.request_stop();
        auto work = [] {};
        co_await pool.run(std::move(work));
    };
    EXPECT_THROW(testing::waitFor(forEachBounded(1, 5, job, stop.get_token())), CancellationError);
    EXPECT_EQ(startedCount, 2);
}

// Preparations suspend on a worker like a folder creation on a server would; they must still
// run one at a time, in index order, each before its own job and never beside another.
TEST(BoundedParallelTest, PreparationsRunOneAtATimeInIndexOrderBeforeTheirJobs) {
    WorkerPool pool(8);
    std::vector<std::string> trace;
    int preparing = 0;
    int peakPreparing = 0;
    int running = 0;
    int peakRunning = 0;
    auto prepare = [&](std::size_t index, std::stop_token) -> QCoro::Task<void> {
        peakPreparing = std::max(peakPreparing, ++preparing);
        // Entries are added on the main thread as each preparation or job begins, so a position in
        // the trace is a position in time.
        trace.push_back("p" + std::to_string(index));
        auto work = [] { std::this_thread::yield(); };
        co_await pool.run(std::move(work));
        --preparing;
    };
    auto job = [&](std::size_t index, std::stop_token) -> QCoro::Task<void> {
        peakRunning = std::max(peakRunning, ++running);
        trace.push_back("j" + std::to_string(index));
        auto work = [] { std::this_thread::yield(); };
        co_await pool.run(std::move(work));
        --running;
    };
    testing::waitFor(forEachBounded(3, 9, prepare, job));
    EXPECT_EQ(peakPreparing, 1);
    // An upper bound and not an equality, since these short jobs may end before three of them
    // overlap.
    EXPECT_LE(peakRunning, 3);
    std::vector<std::string> preparations;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i][0] != 'p')
            continue;
        preparations.push_back(trace[i]);
        // The index follows the letter, so "p4" is looked up as "j4".
        const std::string ownJob = "j" + trace[i].substr(1);
        EXPECT_LT(i, std::size_t(std::find(trace.begin(), trace.end(), ownJob) - trace.begin()));
    }
    EXPECT_EQ(preparations,
              (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"}));
}

TEST(BoundedParallelTest, AFailedPreparationStartsNoJobOfItsOwnAndEndsTheRun) {
    std::vector<std::size_t> jobs;
    auto prepare = [](std::size_t index, std::stop_token) -> QCoro::Task<void> {
        if (index == 2)
            throw TestFailure();
        co_return;
    };
    auto job = [&](std::size_t index, std::stop_token) -> QCoro::Task<void> {
        jobs.push_back(index);
        co_return;
    };
    // With a limit of 1 the order is preparation 0, job 0, preparation 1, job 1, and then
    // preparation 2 throws. Its job and the indices 3 and 4 are not reached.
    EXPECT_THROW(testing::waitFor(forEachBounded(1, 5, prepare, job)), TestFailure);
    EXPECT_EQ(jobs, (std::vector<std::size_t>{0, 1}));
}

TEST(TaskHandleTest, EveryWaiterResumesOnceTheWorkEndsAndLateWaitersDoNotWait) {
    WorkerPool pool(1);
    // Holds the work on the pool's single worker, so the handle stays unfinished until the test
    // counts the latch down.
    std::latch release(1);
    auto body = [&](std::stop_token) -> QCoro::Task<void> {
        auto work = [&] { release.wait(); };
        co_await pool.run(std::move(work));
    };
    const auto handle = TaskHandle::start(std::move(body));
    int resumed = 0;
    auto waiter = [&]() -> QCoro::Task<void> {
        co_await handle->wait();
        ++resumed;
    };
    // A task runs as soon as it is called, up to its first suspension, so both waiters are already
    // waiting on the handle when `resumed` is checked.
    auto first = waiter();
    auto second = waiter();
    EXPECT_FALSE(handle->isFinished());
    EXPECT_EQ(resumed, 0);
    // Must come before the waits below, which could not end while the worker is blocked.
    release.count_down();
    testing::waitFor(std::move(first));
    testing::waitFor(std::move(second));
    EXPECT_EQ(resumed, 2);
    EXPECT_TRUE(handle->isFinished());
    // A waiter that arrives after the end still completes and brings the count to 3.
    testing::waitFor(waiter());
    EXPECT_EQ(resumed, 3);
}

TEST(TaskHandleTest, CancelReachesTheWorkAndAnEscapingErrorStillEndsIt) {
    auto body = [](std::stop_token stop) -> QCoro::Task<void> {
        while (!stop.stop_requested()) {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(1ms);
            // Suspends for a millisecond instead of blocking, so the event loop keeps running
            // between two looks at the token.
            co_await timer;
        }
        throw TestFailure();
    };
    const auto handle = TaskHandle::start(std::move(body));
    handle->cancel();
    // The error thrown by the body ends the work but does not come out of `wait`; it would fail
    // the test here if it did.
    testing::waitFor(handle->wait());
    EXPECT_TRUE(handle->isFinished());
    EXPECT_TRUE(handle->isCancelled());
}

TEST(TaskHandleTest, AHandleKeptAfterTheWorkEndsNoLongerHoldsWhatTheWorkCaptured) {
    auto read = std::make_shared<std::vector<int>>(1000);
    const std::weak_ptr<std::vector<int>> watched = read;
    // The only strong reference moves into the lambda, and from there into the handle with
    // `std::move(body)`. The locals keep nothing alive, so `watched` expires exactly when the
    // work's captures are released.
    auto body = [read = std::move(read)](std::stop_token) -> QCoro::Task<void> { co_return; };
    const auto handle = TaskHandle::start(std::move(body));
    testing::waitFor(handle->wait());
    EXPECT_TRUE(handle->isFinished());
    EXPECT_TRUE(watched.expired());
}

TEST(ErrorTest, FindsAnErrorAnywhereInTheCauseChain) {
    class Wrapping : public Error {
    public:
        using Error::Error;
        QString description() const override { return QStringLiteral("enveloppe"); }
    };
    // Three levels: a wrapper around a wrapper around the failure, so the search has to go past
    // the first cause to find it.
    const Wrapping outer(std::make_exception_ptr(Wrapping(std::make_exception_ptr(TestFailure()))));
    EXPECT_NE(findInChain<TestFailure>(outer), nullptr);
    EXPECT_EQ(findInChain<CancellationError>(outer), nullptr);
    EXPECT_STREQ(outer.what(), "enveloppe");
    // An exception that is not an `Error` has no chain to follow and gives null.
    EXPECT_EQ(findInChain<TestFailure>(std::make_exception_ptr(std::runtime_error("x"))), nullptr);
}

} // namespace
} // namespace vistrel
