/*
 * Makes waits block for real but come due by m_now, which only advance moves. A condition wait
 * registers itself in m_sleeper and a poll puts an eventfd into m_polls; advance uses both to wake
 * them. Each wait is counted by noteSleep, so a test can block until a thread waits again. A
 * waiter's own mutex is taken before m_lock, never after it, which is why advance lets go of
 * m_lock before it notifies.
 */
#include "support/ManualStallClock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace vistrel::testing {

namespace {

// Far beyond any wait of a passing test.
constexpr std::chrono::seconds patience{10};

} // namespace

double ManualStallClock::now() const {
    std::lock_guard guard(m_lock);
    return m_now;
}

void ManualStallClock::noteSleep() const {
    ++m_sleeps;
    m_lastSleepAt = m_now;
    m_slept.notify_all();
}

void ManualStallClock::waitUntil(std::unique_lock<std::mutex>& lock,
                                 std::condition_variable_any& changed, double deadline,
                                 std::stop_token stop, const std::function<bool()>& woken) const {
    // Runs with the caller's lock held, before the first sleep and after each wake-up, so a
    // wake-up that is not due registers and counts a new sleep. With a deadline of 1030, a move
    // from 1000 to 1010 notifies nobody; a further 20 does.
    auto due = [&] {
        const bool wokenUp = woken();
        std::lock_guard guard(m_lock);
        if (wokenUp || m_now >= deadline) {
            m_sleeper.reset();
            return true;
        }
        m_sleeper = Sleeper{lock.mutex(), &changed, deadline};
        noteSleep();
        return false;
    };
    changed.wait(lock, stop, due);
    std::lock_guard guard(m_lock);
    // A stop request can end the wait while due() is still false; advance must not keep pointers
    // to a finished wait.
    m_sleeper.reset();
}

int ManualStallClock::pollUntil(pollfd* descriptors, std::size_t count, double deadline) const {
    const int moved = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (moved < 0)
        return -1;
    {
        std::lock_guard guard(m_lock);
        if (m_now >= deadline) {
            ::close(moved);
            return 0;
        }
        // Registered under the same lock as the deadline check, so no move falls between them. A
        // move before ::poll begins leaves the eventfd readable, and the poll returns at once.
        m_polls.insert(moved);
        noteSleep();
    }
    std::vector<pollfd> all(descriptors, descriptors + count);
    all.push_back({moved, POLLIN, 0});
    const int ready = ::poll(all.data(), nfds_t(all.size()), -1);
    const int error = errno;
    {
        std::lock_guard guard(m_lock);
        // Erased before the close, so advance cannot write to a descriptor number already reused.
        m_polls.erase(moved);
    }
    ::close(moved);
    if (ready < 0) {
        errno = error;
        return ready;
    }
    std::copy_n(all.begin(), count, descriptors);
    // The eventfd is not the caller's: one ready descriptor plus a move gives 2 from ::poll and 1
    // here, and a move alone gives 0.
    return ready - (all.back().revents != 0 ? 1 : 0);
}

double ManualStallClock::advance(double seconds) {
    std::optional<Sleeper> wake;
    double reached = 0;
    {
        std::lock_guard guard(m_lock);
        m_now += seconds;
        reached = m_now;
        if (m_sleeper && m_now >= m_sleeper->deadline)
            wake = m_sleeper;
        const std::uint64_t one = 1;
        for (const int poll : m_polls)
            [[maybe_unused]] const auto written = ::write(poll, &one, sizeof one);
    }
    if (wake) {
        // The waiter holds this mutex from its check until it sleeps, so the notification cannot
        // be lost in between.
        std::lock_guard guard(*wake->lock);
        wake->changed->notify_all();
    }
    return reached;
}

std::size_t ManualStallClock::sleeps() const {
    std::lock_guard guard(m_lock);
    return m_sleeps;
}

bool ManualStallClock::waitForSleepsAbove(std::size_t count) const {
    std::unique_lock guard(m_lock);
    return m_slept.wait_for(guard, patience, [&] { return m_sleeps > count; });
}

bool ManualStallClock::waitForSleepAt(double time) const {
    std::unique_lock guard(m_lock);
    return m_slept.wait_for(guard, patience, [&] { return m_lastSleepAt >= time; });
}

} // namespace vistrel::testing
