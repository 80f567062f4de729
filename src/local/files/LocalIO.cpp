#include "local/files/LocalIO.h"

#include <algorithm>
#include <chrono>

namespace vistrel {

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

} // namespace

class LocalIO::Watch {
public:
    std::shared_ptr<LocalWork> work;
    double stall = 0;
    double period = 0;
    double nextTick = 0;
    std::function<void(std::exception_ptr)> onStall;
};

LocalIO::LocalIO(const StallClock& clock)
    : m_clock(clock)
    // A deployment's copies can hold a hundred threads while they wait for their flushes;
    // those end once idle for a minute instead of staying for the rest of the session.
    , m_bodies({Executor::unbounded, std::chrono::minutes(1), "vistrel-local-io"})
    , m_watchdog("vistrel-watchdog") {
    auto watchdog = [this](std::stop_token stop) { watchdogLoop(std::move(stop)); };
    m_watchdog.post(std::move(watchdog));
}

LocalIO::~LocalIO() {
    m_watchdog.close();
    // Queued blocks still run, so every body ends and releases what it produced.
    m_bodies.shutdown();
}

double LocalIO::watchdogPeriod(double stall) {
    return std::min(std::max(stall * 0.25, 0.05), 1.0);
}

std::size_t LocalIO::workThreadCount() const {
    return m_bodies.threadCount();
}

void LocalIO::start(std::shared_ptr<LocalWork> work, double stall,
                    std::function<void(std::exception_ptr)> onStall,
                    std::function<void(const std::shared_ptr<Watch>&)> block) {
    auto watch = std::make_shared<Watch>();
    watch->work = std::move(work);
    watch->stall = stall;
    watch->period = watchdogPeriod(stall);
    watch->nextTick = m_clock.now() + watch->period;
    watch->onStall = std::move(onStall);
    bool wakeWatchdog = false;
    {
        std::lock_guard guard(m_watchLock);
        m_watches.push_back(watch);
        if (watch->nextTick < m_watchdogSleepsUntil) {
            wakeWatchdog = true;
            ++m_wakeRequests;
        }
    }
    if (wakeWatchdog)
        m_watchChanged.notify_one();
    m_bodies.post([block = std::move(block), watch] { block(watch); });
}

void LocalIO::stopWatching(const std::shared_ptr<Watch>& watch) {
    std::lock_guard guard(m_watchLock);
    std::erase(m_watches, watch);
}

void LocalIO::watchdogLoop(std::stop_token stop) {
    std::unique_lock guard(m_watchLock);
    while (!stop.stop_requested()) {
        const auto next =
            std::min_element(m_watches.begin(), m_watches.end(), [](const auto& a, const auto& b) {
                return a->nextTick < b->nextTick;
            });
        const double deadline = next == m_watches.end() ? never : (*next)->nextTick;
        if (next == m_watches.end() || m_clock.now() < deadline) {
            m_watchdogSleepsUntil = deadline;
            const std::uint64_t seen = m_wakeRequests;
            m_clock.waitUntil(guard, m_watchChanged, deadline, stop,
                              [this, seen] { return m_wakeRequests != seen; });
            continue;
        }
        const std::shared_ptr<Watch> due = *next;
        std::exception_ptr error = due->work->checkStall(due->stall);
        if (!error) {
            due->nextTick += due->period;
            continue;
        }
        std::erase(m_watches, due);
        // Resumed outside the lock, so a body ending at this instant can stop its watch. The
        // watches are looked at again afterwards, so runs registered meanwhile need no wake.
        m_watchdogSleepsUntil = -never;
        guard.unlock();
        due->onStall(std::move(error));
        guard.lock();
    }
}

} // namespace vistrel
