#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace vistrel {

// The processors of the machine, at least 1: the measure for work that keeps a processor busy
// (hashing), never for work that waits on a disk or a server.
int processorCount();

// One call handed to an executor: moved in, called once on one of its threads. Unlike
// std::function it takes callables that can only be moved (a handle, a promise).
class ExecutorJob {
public:
    ExecutorJob() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, ExecutorJob>>>
    ExecutorJob(F&& call) // NOLINT: converting, like std::function
        : m_call(std::make_unique<Call<std::decay_t<F>>>(std::forward<F>(call))) {}

    void operator()() { m_call->invoke(); }
    explicit operator bool() const { return bool(m_call); }

private:
    struct Base {
        virtual ~Base() = default;
        virtual void invoke() = 0;
    };
    template <class F>
    struct Call final : Base {
        explicit Call(F&& f)
            : call(std::move(f)) {}
        explicit Call(const F& f)
            : call(f) {}
        void invoke() override { call(); }
        F call;
    };

    std::unique_ptr<Base> m_call;
};

// The one owner of threads in the program; every other way of running work elsewhere is built
// on it (WorkerPool, SessionThread, the local I/O runner, the scanner's hashing, the settings
// writer). Jobs start in the order they were posted, each on an idle thread, else on a new one
// while there are fewer than `maxThreads`, else they wait for a thread to come free. Threads
// are kept for the next jobs and, with an idle expiry, end once unused for that long.
//
// Closing (`shutdown`, the destructor) refuses new jobs, lets the queued ones run and joins
// every thread; it must not be called from one of the executor's own jobs.
class Executor {
public:
    // No limit: for blocking work whose jobs may hold their thread indefinitely, where a
    // queue would put every later job behind a stuck one.
    static constexpr std::size_t unbounded = std::numeric_limits<std::size_t>::max();

    struct Options {
        std::size_t maxThreads = 1;
        // Zero: threads are kept until the executor closes.
        std::chrono::milliseconds idleExpiry{0};
        // Shown by the system's thread lists (at most 15 characters are kept); a literal,
        // since it is read by every thread the executor starts.
        const char* name = "vistrel";
    };

    explicit Executor(Options options);
    ~Executor();
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    // Queues `job`; false, leaving it unrun, once the executor is closed.
    bool post(ExecutorJob job);

    // Returns once no job is queued or running; never from one of this executor's jobs.
    void waitForDone();

    // Refuses new jobs, runs the queued ones and joins the threads. Idempotent.
    void shutdown();

    // Threads alive now.
    std::size_t threadCount() const;

private:
    using Threads = std::list<std::thread>;

    void workLoop(Threads::iterator self);

    const Options m_options;
    mutable std::mutex m_lock;
    std::condition_variable m_jobReady;
    std::condition_variable m_allDone;
    std::deque<ExecutorJob> m_jobs;
    Threads m_threads;
    // Threads that expired; joined by the next post or the close, since none can join itself.
    Threads m_retired;
    std::size_t m_idle = 0;
    std::size_t m_running = 0;
    std::size_t m_doneWaiters = 0;
    bool m_closed = false;
};

} // namespace vistrel
