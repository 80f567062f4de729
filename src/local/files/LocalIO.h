#pragma once

#include "core/Executor.h"
#include "core/ResumeContext.h"
#include "core/SessionThread.h"
#include "core/StallClock.h"
#include "local/files/LocalWork.h"

#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <vector>

namespace vistrel {

// The stall limit of every run on a local target folder.
inline constexpr double localStallTimeout = 60.0;

namespace detail {

template <class T>
struct LocalRunOutcome {
    std::optional<T> value;
    void set(T&& produced) { value.emplace(std::move(produced)); }
    T take() { return std::move(*value); }
};

template <>
struct LocalRunOutcome<void> {
    void take() {}
};

// The awaiting side of one run. Whichever of the body and the watchdog ends the run first
// resumes the caller; the other outcome is dropped where it arises.
template <class T>
struct LocalRunState {
    std::mutex lock;
    bool resumed = false;
    std::coroutine_handle<> awaiting;
    ResumeContext context;
    std::exception_ptr error;
    LocalRunOutcome<T> outcome;

    // Takes the right to resume; false when the other side already had it.
    bool claim() {
        std::lock_guard guard(lock);
        if (resumed)
            return false;
        resumed = true;
        return true;
    }

    void resumeAwaiting() { context.resume(awaiting); }
};

} // namespace detail

// Runs blocking file work on a local target folder away from the awaiting coroutine, under a
// stall watchdog: a body that makes no progress (`LocalWork::checkpoint`) for longer than its
// stall limit is abandoned and the caller resumes at once with
// `LocalDestinationError::volumeUnavailable` (or a cancellation after a stop). An abandoned
// body keeps its thread until its blocked call returns and whatever it then produces is
// released, which closes the descriptors it holds.
//
// A blocked body holds its thread for good, so the bodies run on an executor of their own
// that grows on demand instead of queueing behind it (the shared worker pool would be starved
// by a few stuck disks); one watchdog thread ticks for every run. The runner outlives every
// run started on it: its destructor waits for the bodies still running.
class LocalIO {
public:
    // Stalls are measured on `clock`, which outlives the runner.
    explicit LocalIO(const StallClock& clock = systemStallClock());
    ~LocalIO();
    LocalIO(const LocalIO&) = delete;
    LocalIO& operator=(const LocalIO&) = delete;

    template <class F>
    class Awaitable;

    // auto body = [](LocalWork& work) { ...; return value; };
    // co_await io.run(60.0, std::move(body), stop);
    // A stop through `stop` ends the run with `CancellationError` at the body's next
    // checkpoint, or after the stall limit when the body is stuck.
    template <class F>
    Awaitable<std::decay_t<F>> run(double stall, F&& body, std::stop_token stop = {}) {
        return Awaitable<std::decay_t<F>>(this, stall, std::forward<F>(body), std::move(stop));
    }

    // The watchdog period for a stall limit: a quarter of it, between 0.05 and 1 second.
    static double watchdogPeriod(double stall);

    // Threads started so far for bodies; they are reused, never one per run.
    std::size_t workThreadCount() const;
    // Returns once every body started so far has ended and handed its result back to its
    // awaiting thread's queue; for tests that end with runs under way.
    void waitForDone() { m_bodies.waitForDone(); }

    class Watch;

    const StallClock& clock() const { return m_clock; }

private:
    // Registers the run with the watchdog, then queues the block; `block` receives the watch
    // so it can stop it once the body has ended.
    void start(std::shared_ptr<LocalWork> work, double stall,
               std::function<void(std::exception_ptr)> onStall,
               std::function<void(const std::shared_ptr<Watch>&)> block);
    void stopWatching(const std::shared_ptr<Watch>& watch);
    void watchdogLoop(std::stop_token stop);

    const StallClock& m_clock;
    Executor m_bodies;

    std::mutex m_watchLock;
    std::condition_variable_any m_watchChanged;
    std::vector<std::shared_ptr<Watch>> m_watches;
    // The instant the watchdog sleeps until (infinity while it has nothing to watch). A new
    // run is told only when its first tick comes before it: with one stall limit for every
    // run a registration never does while runs are in flight, and waking the watchdog for
    // each of thousands of short runs would cost more than the runs.
    double m_watchdogSleepsUntil = std::numeric_limits<double>::infinity();
    std::uint64_t m_wakeRequests = 0;
    // Last, so it starts once everything it watches exists.
    SessionThread m_watchdog;
};

template <class F>
class LocalIO::Awaitable {
public:
    using Result = std::invoke_result_t<F&, LocalWork&>;

    Awaitable(LocalIO* io, double stall, F body, std::stop_token stop)
        : m_io(io)
        , m_stall(stall)
        , m_body(std::move(body))
        , m_stop(std::move(stop))
        , m_work(std::make_shared<LocalWork>(io->clock()))
        , m_state(std::make_shared<detail::LocalRunState<Result>>()) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> awaiting) {
        m_state->awaiting = awaiting;
        m_state->context = ResumeContext::currentThread();
        // Runs at once when the stop was already requested: the body then starts cancelled.
        m_stopHandler = std::make_unique<std::stop_callback<std::function<void()>>>(
            m_stop, [work = m_work] { work->stopByUser(); });

        auto onStall = [state = m_state](std::exception_ptr error) {
            if (!state->claim())
                return;
            state->error = std::move(error);
            state->resumeAwaiting();
        };
        auto block = [body = std::move(m_body), work = m_work, state = m_state,
                      io = m_io](const std::shared_ptr<Watch>& watch) mutable {
            detail::LocalRunOutcome<Result> produced;
            std::exception_ptr error;
            try {
                if constexpr (std::is_void_v<Result>)
                    body(*work);
                else
                    produced.set(body(*work));
            } catch (...) {
                error = std::current_exception();
            }
            io->stopWatching(watch);
            if (!state->claim())
                return; // abandoned: `produced` is released here, on the work thread
            state->error = std::move(error);
            state->outcome = std::move(produced);
            state->resumeAwaiting();
        };
        m_io->start(m_work, m_stall, std::move(onStall), std::move(block));
    }

    Result await_resume() {
        m_stopHandler.reset();
        if (m_state->error)
            std::rethrow_exception(m_state->error);
        return m_state->outcome.take();
    }

private:
    LocalIO* m_io;
    double m_stall;
    F m_body;
    std::stop_token m_stop;
    std::shared_ptr<LocalWork> m_work;
    std::shared_ptr<detail::LocalRunState<Result>> m_state;
    std::unique_ptr<std::stop_callback<std::function<void()>>> m_stopHandler;
};

} // namespace vistrel
