#include "core/BoundedParallel.h"

#include <algorithm>
#include <coroutine>
#include <deque>

namespace vistrel {

namespace {

// Hands the right to prepare to one lane at a time, in the order the lanes asked; every lane
// runs on the caller's thread, so no lock is needed.
class PreparationTurn {
public:
    struct Acquire {
        PreparationTurn& turn;
        bool await_ready() noexcept {
            if (turn.m_busy)
                return false;
            turn.m_busy = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { turn.m_waiting.push_back(waiter); }
        void await_resume() noexcept {}
    };

    Acquire acquire() { return Acquire{*this}; }

    // The turn passes straight to the next waiting lane, which runs until its next wait.
    void release() {
        if (m_waiting.empty()) {
            m_busy = false;
            return;
        }
        const std::coroutine_handle<> next = m_waiting.front();
        m_waiting.pop_front();
        next.resume();
    }

private:
    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_waiting;
};

using Job = std::function<QCoro::Task<void>(std::size_t, std::stop_token)>;

struct BoundedRun {
    std::size_t count = 0;
    std::size_t next = 0;
    Job prepare;
    Job job;
    std::stop_source stopSource;
    std::exception_ptr firstError;
    PreparationTurn turn;

    void fail(std::exception_ptr error) {
        if (!firstError)
            firstError = std::move(error);
        stopSource.request_stop();
    }
};

// Takes the next index under the turn and prepares it; false when nothing is left to run.
QCoro::Task<bool> takePrepared(std::shared_ptr<BoundedRun> run, std::size_t& index) {
    co_await run->turn.acquire();
    bool taken = false;
    if (run->next < run->count && !run->stopSource.stop_requested()) {
        index = run->next++;
        taken = true;
        try {
            auto preparing = run->prepare(index, run->stopSource.get_token());
            co_await preparing;
        } catch (...) {
            run->fail(std::current_exception());
            taken = false;
        }
    }
    run->turn.release();
    co_return taken;
}

// One lane takes the next index until none is left; `limit` lanes give the bound.
QCoro::Task<void> runLane(std::shared_ptr<BoundedRun> run) {
    for (;;) {
        std::size_t index = 0;
        if (run->prepare) {
            auto taking = takePrepared(run, index);
            if (!co_await taking)
                break;
        } else {
            if (run->next >= run->count || run->stopSource.stop_requested())
                break;
            index = run->next++;
        }
        try {
            auto job = run->job(index, run->stopSource.get_token());
            co_await job;
        } catch (...) {
            run->fail(std::current_exception());
        }
    }
}

QCoro::Task<void> runBounded(std::size_t limit, std::size_t count, Job prepare, Job job,
                             std::stop_token stop) {
    auto run = std::make_shared<BoundedRun>();
    run->count = count;
    run->prepare = std::move(prepare);
    run->job = std::move(job);
    std::stop_callback forwardStop(stop, [run] { run->stopSource.request_stop(); });

    // Tasks start eagerly, so every lane is running before the first is awaited.
    std::vector<QCoro::Task<void>> lanes;
    const std::size_t laneCount = std::min(std::max<std::size_t>(limit, 1), count);
    lanes.reserve(laneCount);
    for (std::size_t i = 0; i < laneCount; ++i)
        lanes.push_back(runLane(run));
    for (auto& lane : lanes)
        co_await lane;

    if (run->firstError)
        std::rethrow_exception(run->firstError);
    if (stop.stop_requested() && run->next < run->count)
        throw CancellationError();
}

} // namespace

QCoro::Task<void> forEachBounded(std::size_t limit, std::size_t count, Job job,
                                 std::stop_token stop) {
    auto running = runBounded(limit, count, Job(), std::move(job), std::move(stop));
    co_await running;
}

QCoro::Task<void> forEachBounded(std::size_t limit, std::size_t count, Job prepare, Job job,
                                 std::stop_token stop) {
    auto running = runBounded(limit, count, std::move(prepare), std::move(job), std::move(stop));
    co_await running;
}

} // namespace vistrel
