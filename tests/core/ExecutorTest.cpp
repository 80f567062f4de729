/*
 * Drives Executor, SessionThread and ResumeContext with real threads. Gates and latches hold
 * chosen jobs in place, so the state under test is certain and does not depend on timing. In the
 * coroutine tests, a QCoro task runs up to its first suspension as soon as it is created, so
 * building a task already submits its call; testing::waitFor then collects the result or the
 * exception. The lambdas capture locals by reference, so jobs and coroutines must have ended
 * before those locals go.
 */
#include "core/Executor.h"

#include "core/Cancellation.h"
#include "core/ResumeContext.h"
#include "core/SessionThread.h"
#include "core/WorkerPool.h"
#include "support/ThreadGate.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QThread>
#include <qcoro/qcorotask.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <latch>
#include <mutex>
#include <optional>
#include <sched.h>
#include <thread>
#include <vector>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// Far beyond any wait of a passing test: only a broken executor runs into it.
constexpr auto failureBound = 10s;

// A type of its own, so that catching it shows the very exception thrown inside the job came back
// to the caller.
class CallFailure : public Error {
public:
    QString description() const override { return QStringLiteral("échec de l'appel"); }
};

// Blocks until `token` reports a stop; then throws, as a library call stopped midway would.
void waitForStop(std::stop_token token) {
    std::mutex lock;
    std::condition_variable_any never;
    std::unique_lock guard(lock);
    // Nothing notifies this condition variable and the predicate never holds, so the wait ends
    // only on a stop or at the bound. The result is false both ways, hence the second look at the
    // token; after a plain timeout the function returns normally.
    never.wait_for(guard, token, failureBound, [] { return false; });
    throwIfStopRequested(token);
}

TEST(ExecutorTest, ABoundedExecutorRunsAtMostItsThreadsAtOnceAndKeepsThem) {
    Executor executor({2, 0ms, "test"});
    testing::ThreadGate gate;
    std::latch bothRunning(2);
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    std::atomic<int> finished{0};
    for (int i = 0; i < 6; ++i) {
        executor.post([&, i] {
            const int now = ++running;
            // Raises peak to now unless it is already as high. A failed exchange reloads seen:
            // with peak 1 and now 2, a thread that finds 2 already stored by another leaves the
            // loop without writing.
            for (int seen = peak; seen < now && !peak.compare_exchange_weak(seen, now);)
                ;
            // The first two jobs occupy both threads until the gate opens, so the other four have
            // to queue; a third thread would bring peak to 3.
            if (i < 2) {
                bothRunning.count_down();
                gate.wait();
            }
            --running;
            ++finished;
        });
    }
    bothRunning.wait();
    EXPECT_EQ(executor.threadCount(), 2u);
    // Must come before waitForDone, which would otherwise wait for two jobs that cannot end.
    gate.open();
    executor.waitForDone();
    EXPECT_EQ(finished, 6);
    EXPECT_EQ(peak, 2);
    // With an expiry of 0ms the idle threads stay, whereas the 1ms of the expiry test below lets
    // its thread end.
    EXPECT_EQ(executor.threadCount(), 2u);
}

TEST(ExecutorTest, AnUnboundedExecutorStartsAThreadRatherThanQueueBehindABlockedJob) {
    Executor executor({Executor::unbounded, 0ms, "test"});
    testing::ThreadGate gate;
    std::promise<void> quickDone;
    executor.post([&] { gate.wait(); });
    executor.post([&] { quickDone.set_value(); });
    // The second job can finish only on another thread, as the first still sits at the gate.
    EXPECT_EQ(quickDone.get_future().wait_for(failureBound), std::future_status::ready);
    EXPECT_EQ(executor.threadCount(), 2u);
    // Reached even when a check above fails, since EXPECT does not return; the first job would
    // otherwise stay blocked.
    gate.open();
}

TEST(ExecutorTest, ClosingRunsTheQueuedJobsThenRefusesNewOnes) {
    Executor executor({1, 0ms, "test"});
    // Needs no lock: one thread runs the jobs, and the test reads the vector only after shutdown
    // has ended that thread.
    std::vector<int> order;
    // The first job holds the one thread until the close has begun, so the others are
    // still queued when it does.
    executor.post([&] {
        // post returns false once the executor is closing, which ends the loop. Until then each
        // round queues one more empty job, which leaves order untouched.
        while (executor.post([] {}))
            std::this_thread::yield();
    });
    for (int i = 1; i <= 3; ++i)
        executor.post([&order, i] { order.push_back(i); });
    executor.shutdown();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(executor.post([&] { order.push_back(4); }));
    EXPECT_EQ(executor.threadCount(), 0u);
}

TEST(ExecutorTest, AnIdleThreadEndsAfterItsExpiryAndANewOneServesLaterJobs) {
    Executor executor({1, 1ms, "test"});
    std::atomic<int> ran{0};
    executor.post([&] { ++ran; });
    executor.waitForDone();
    const auto bound = std::chrono::steady_clock::now() + failureBound;
    // waitForDone covers the jobs, not the life of the thread, so its end has to be polled for, up
    // to the bound.
    while (executor.threadCount() > 0 && std::chrono::steady_clock::now() < bound)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(executor.threadCount(), 0u);
    // No thread is left at this point, so ran reaches 2 only if the executor starts a new one.
    executor.post([&] { ++ran; });
    executor.waitForDone();
    EXPECT_EQ(ran, 2);
}

// Under `taskset` or a container's CPU set the machine has more processors than the program
// may use; widths measured by the machine's count crowd the few it has.
TEST(ExecutorTest, TheProcessorCountIsThatOfTheProcessorsThisProgramMayRunOn) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(processorCount(), CPU_COUNT(&allowed));
    std::vector<int> usable;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            usable.push_back(cpu);
    // On a thread of its own, so the test's own affinity stays as it was.
    for (std::size_t width : {std::size_t(1), std::size_t(2)}) {
        // A program confined to one processor cannot be given two, so the wider case is skipped
        // there.
        if (usable.size() < width)
            continue;
        int counted = 0;
        std::thread restricted([&] {
            cpu_set_t few;
            CPU_ZERO(&few);
            for (std::size_t i = 0; i < width; ++i)
                CPU_SET(usable[i], &few);
            // Process id 0 means the calling thread. A failed ASSERT leaves only this lambda, so
            // counted stays 0 and the comparison after the join fails too.
            ASSERT_EQ(::sched_setaffinity(0, sizeof few, &few), 0);
            counted = processorCount();
        });
        restricted.join();
        EXPECT_EQ(counted, int(width));
    }
}

TEST(SessionThreadTest, EveryCallRunsOnTheSessionsOneThreadInTheOrderOfTheCalls) {
    SessionThread session;
    std::latch allQueued(1);
    std::mutex lock;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    // The coroutine keeps index in its frame but reaches the captures through the closure, so call
    // must outlive the tasks it returns.
    auto call = [&](int index) -> QCoro::Task<int> {
        auto body = [&, index](std::stop_token) {
            // Two bodies at once would bring inside to 2 and count as an overlap.
            if (++inside > 1)
                ++overlaps;
            // Were the calls spread over threads, the later ones would run while this waits.
            if (index == 0)
                allQueued.wait();
            EXPECT_TRUE(session.runsHere());
            {
                std::lock_guard guard(lock);
                order.push_back(index);
                threads.push_back(std::this_thread::get_id());
            }
            --inside;
            return index * 2;
        };
        // The body runs on the session's thread, yet the coroutine has to continue on the
        // application's main thread, where it was awaited.
        const int value = co_await session.run(std::move(body));
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        co_return value;
    };
    std::vector<QCoro::Task<int>> calls;
    for (int i = 0; i < 20; ++i)
        calls.push_back(call(i));
    // Released only once all twenty calls have been submitted: call 0 has held the session until
    // now, so the others had to line up behind it.
    allQueued.count_down();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(testing::waitFor(std::move(calls[std::size_t(i)])), i * 2);
    EXPECT_EQ(overlaps, 0);
    // Stops the test on a wrong size, as the loops below index up to 19 and use front().
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(order[std::size_t(i)], i);
    for (const std::thread::id id : threads)
        EXPECT_EQ(id, threads.front());
    EXPECT_NE(threads.front(), std::this_thread::get_id());
    EXPECT_FALSE(session.runsHere());
}

TEST(SessionThreadTest, ClosingStopsTheRunningAndQueuedCallsAndJoinsBeforeReturning) {
    SessionThread session;
    std::latch running(1);
    std::atomic<bool> blockedEnded{false};
    std::atomic<bool> queuedSawStop{false};
    auto blocked = [&](std::stop_token stop) {
        running.count_down();
        try {
            // Records that the body was left by an exception, then passes it on so that the
            // awaiting caller still receives it.
            waitForStop(stop);
        } catch (...) {
            blockedEnded = true;
            throw;
        }
    };
    auto queued = [&](std::stop_token stop) {
        // The queued body is still run after the close, with its token already stopped. It ignores
        // the stop and returns, so its caller gets 5 and not a CancellationError.
        queuedSawStop = stop.stop_requested();
        return 5;
    };
    auto first = [&]() -> QCoro::Task<void> { co_await session.run(std::move(blocked)); };
    auto second = [&]() -> QCoro::Task<int> { co_return co_await session.run(std::move(queued)); };
    QCoro::Task<void> firstCall = first();
    QCoro::Task<int> secondCall = second();
    // Makes sure the first body is inside its wait, so that the close meets one running call and
    // one queued call.
    running.wait();
    session.close();
    // Read straight after close, with no further waiting: this holds only if close waited for the
    // body to end.
    EXPECT_TRUE(blockedEnded);
    EXPECT_TRUE(queuedSawStop);
    EXPECT_THROW(testing::waitFor(std::move(firstCall)), CancellationError);
    EXPECT_EQ(testing::waitFor(std::move(secondCall)), 5);

    bool lateRan = false;
    auto late = [&](std::stop_token) { lateRan = true; };
    auto third = [&]() -> QCoro::Task<void> { co_await session.run(std::move(late)); };
    // A call made after the close fails without its body being run.
    EXPECT_THROW(testing::waitFor(third()), CancellationError);
    EXPECT_FALSE(lateRan);
}

TEST(SessionThreadTest, ACallersStopAndErrorReachOnlyThatCall) {
    SessionThread session;
    std::stop_source operation;
    std::latch running(1);
    auto stopped = [&](std::stop_token stop) {
        running.count_down();
        waitForStop(stop);
    };
    auto failing = [](std::stop_token) -> int { throw CallFailure(); };
    auto next = [](std::stop_token stop) { return stop.stop_requested(); };
    auto scenario = [&]() -> QCoro::Task<bool> {
        try {
            // Only this call is given the operation's token; the two after it run without one.
            co_await session.run(std::move(stopped), operation.get_token());
            // ADD_FAILURE records the failure and carries on. FAIL contains a plain return, which
            // a coroutine may not use.
            ADD_FAILURE() << "the stopped call returned";
        } catch (const CancellationError&) {
        }
        try {
            co_await session.run(std::move(failing));
            ADD_FAILURE() << "the failing call returned";
        } catch (const CallFailure&) {
        }
        co_return co_await session.run(std::move(next));
    };
    QCoro::Task<bool> calls = scenario();
    // The stop must reach a body that is already running, not a call still on its way to the
    // thread.
    running.wait();
    operation.request_stop();
    // The last body returns stop_requested(), so false means that the first call's stop did not
    // leak into it.
    EXPECT_FALSE(testing::waitFor(std::move(calls)));
}

TEST(ResumeContextTest, ACoroutineMovesToAContextsThreadResumesThereAfterPoolWorkAndComesBack) {
    QThread other;
    other.start();
    QObject anchor;
    // resumeOn takes an object and goes to the thread that object lives in, so the anchor has to
    // belong to the other thread first.
    anchor.moveToThread(&other);
    WorkerPool pool(2);
    QThread* afterMove = nullptr;
    QThread* afterWork = nullptr;
    QThread* afterReturn = nullptr;
    auto scenario = [&]() -> QCoro::Task<void> {
        co_await resumeOn(&anchor);
        afterMove = QThread::currentThread();
        auto work = [] { return 1; };
        // The work runs on the pool, but the coroutine must resume on the thread it awaited from,
        // here the other one.
        co_await pool.run(std::move(work));
        afterWork = QThread::currentThread();
        co_await resumeOnMainThread();
        afterReturn = QThread::currentThread();
    };
    testing::waitFor(scenario());
    EXPECT_EQ(afterMove, &other);
    EXPECT_EQ(afterWork, &other);
    EXPECT_EQ(afterReturn, QCoreApplication::instance()->thread());
    // A QThread must not be destroyed while it runs, so its event loop is ended and joined before
    // the locals go.
    other.quit();
    other.wait();
}

TEST(ResumeContextTest, AwaitingTheThreadOneIsOnDoesNotSuspend) {
    bool continued = false;
    auto scenario = [&]() -> QCoro::Task<void> {
        co_await resumeOnMainThread();
        continued = true;
    };
    QCoro::Task<void> task = scenario();
    // No event was processed in between.
    EXPECT_TRUE(continued);
    testing::waitFor(std::move(task));
}

// A session that fails while its awaiter's thread object is gone (the application torn down at
// quit, a thread that ended) must not post to the freed object: the resumption is dropped.
TEST(ResumeContextTest, AResumptionAfterTheContextIsGoneIsDropped) {
    // An awaiter that always suspends and hands its handle to the test, which then decides who
    // resumes the coroutine and when.
    struct Parked {
        std::coroutine_handle<>* handle;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> awaiting) const { *handle = awaiting; }
        void await_resume() const noexcept {}
    };
    const auto deletedObject = [] {
        auto* anchor = new QObject();
        ResumeContext context(anchor);
        delete anchor;
        return context;
    };
    const auto endedThread = [] {
        std::optional<ResumeContext> context;
        // The context is taken inside the new thread; wait() guarantees that it is set before it
        // is read, and the thread object is deleted before the context is returned.
        QThread* thread = QThread::create([&context] { context = ResumeContext::currentThread(); });
        thread->start();
        thread->wait();
        delete thread;
        return *context;
    };
    const std::vector<std::pair<const char*, std::function<ResumeContext()>>> cases{
        {"deleted object", deletedObject}, {"ended thread", endedThread}};
    for (const auto& [name, makeContext] : cases) {
        SCOPED_TRACE(name);
        std::coroutine_handle<> parked;
        bool continued = false;
        auto scenario = [&]() -> QCoro::Task<void> {
            co_await Parked{&parked};
            continued = true;
        };
        QCoro::Task<void> task = scenario();
        const ResumeContext context = makeContext();
        // Holds for the deleted object as well, although that object was created on this very
        // thread.
        EXPECT_FALSE(context.isCurrentThread());
        context.resume(parked);
        // Delivers whatever resume might have posted to this thread, so that a resumption merely
        // delayed would show up as well.
        QCoreApplication::processEvents();
        EXPECT_FALSE(continued);
        // Finished here so that the frame does not outlive the test.
        parked.resume();
        EXPECT_TRUE(continued);
    }
}

} // namespace
} // namespace vistrel
