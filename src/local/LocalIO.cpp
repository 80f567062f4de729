/*
 * Runs blocking file work on threads added as demand grows, and watches each run for stalls from
 * one separate thread. start() registers a watch and queues the block; a pool thread calls it with
 * that watch, which stopWatching() takes off again. Meanwhile the watchdog asks the work at each
 * tick whether it has stalled, and passes an error to onStall. One lock guards the watches and the
 * watchdog's sleep time, the other the task queue, the idle count and the threads.
 */
#include "local/LocalIO.h"

#include <algorithm>
#include <chrono>

namespace vistrel {

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration seconds(double value) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
}

} // namespace

class LocalIO::Watch {
public:
    std::shared_ptr<LocalWork> work;
    double stall = 0;
    Clock::duration period{};
    Clock::time_point nextTick;
    std::function<void(std::exception_ptr)> onStall;
};

LocalIO::LocalIO()
    : m_watchdog([this] { watchdogLoop(); }) {}

LocalIO::~LocalIO() {
    {
        std::lock_guard guard(m_watchLock);
        m_watchdogStopping = true;
    }
    // The watchdog ends before the workers are told to stop, so it makes no onStall call after
    // this join.
    m_watchChanged.notify_all();
    m_watchdog.join();
    {
        std::lock_guard guard(m_workLock);
        m_stopping = true;
    }
    m_workReady.notify_all();
    // Queued blocks still run, so every body ends and releases what it produced.
    for (auto& thread : m_workThreads)
        thread.join();
}

// A quarter of the stall time, held between 0.05 and 1 second: a stall of 2 gives 0.5, 0.1 gives
// 0.05 and 30 gives 1.
double LocalIO::watchdogPeriod(double stall) {
    return std::min(std::max(stall * 0.25, 0.05), 1.0);
}

std::size_t LocalIO::workThreadCount() const {
    std::lock_guard guard(m_workLock);
    return m_workThreads.size();
}

void LocalIO::start(std::shared_ptr<LocalWork> work, double stall,
                    std::function<void(std::exception_ptr)> onStall,
                    std::function<void(const std::shared_ptr<Watch>&)> block) {
    auto watch = std::make_shared<Watch>();
    watch->work = std::move(work);
    watch->stall = stall;
    watch->period = seconds(watchdogPeriod(stall));
    watch->nextTick = Clock::now() + watch->period;
    watch->onStall = std::move(onStall);
    bool wakeWatchdog = false;
    {
        std::lock_guard guard(m_watchLock);
        m_watches.push_back(watch);
        // With no watches the sleep time is max(), so a first watch wakes the thread; a tick later
        // than the current deadline does not.
        wakeWatchdog = watch->nextTick < m_watchdogSleepsUntil;
    }
    if (wakeWatchdog)
        m_watchChanged.notify_one();
    submit([block = std::move(block), watch] { block(watch); });
}

void LocalIO::stopWatching(const std::shared_ptr<Watch>& watch) {
    std::lock_guard guard(m_watchLock);
    std::erase(m_watches, watch);
}

void LocalIO::submit(std::function<void()> task) {
    std::lock_guard guard(m_workLock);
    m_tasks.push_back(std::move(task));
    // A notified thread counts as idle until it wakes, so the whole queue is compared: two queued
    // tasks and one idle thread add a thread.
    if (m_tasks.size() > m_idleThreads)
        m_workThreads.emplace_back([this] { workLoop(); });
    else
        m_workReady.notify_one();
}

void LocalIO::workLoop() {
    std::unique_lock guard(m_workLock);
    for (;;) {
        ++m_idleThreads;
        m_workReady.wait(guard, [this] { return m_stopping || !m_tasks.empty(); });
        --m_idleThreads;
        if (m_tasks.empty())
            return;
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        guard.unlock();
        task();
        // Frees what the task captured before the lock is taken and the thread goes idle.
        task = nullptr;
        guard.lock();
    }
}

void LocalIO::watchdogLoop() {
    std::unique_lock guard(m_watchLock);
    while (!m_watchdogStopping) {
        if (m_watches.empty()) {
            m_watchdogSleepsUntil = Clock::time_point::max();
            m_watchChanged.wait(guard);
            continue;
        }
        auto next =
            std::min_element(m_watches.begin(), m_watches.end(), [](const auto& a, const auto& b) {
                return a->nextTick < b->nextTick;
            });
        const Clock::time_point deadline = (*next)->nextTick;
        if (Clock::now() < deadline) {
            m_watchdogSleepsUntil = deadline;
            m_watchChanged.wait_until(guard, deadline);
            continue;
        }
        const std::shared_ptr<Watch> due = *next;
        std::exception_ptr error = due->work->checkStall(due->stall);
        if (!error) {
            // Counted from the last tick, not from now, so a late check does not shift the rhythm.
            due->nextTick += due->period;
            continue;
        }
        std::erase(m_watches, due);
        // Resumed outside the lock, so a body ending at this instant can stop its watch. The
        // watches are looked at again afterwards, so runs registered meanwhile need no wake.
        m_watchdogSleepsUntil = Clock::time_point::min();
        guard.unlock();
        due->onStall(std::move(error));
        guard.lock();
    }
}

} // namespace vistrel
