#pragma once

#include "local/StallClock.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <stop_token>

namespace vistrel::testing {

// A stall clock the test moves by hand. It also counts the watchdog's sleeps: once the
// watchdog goes to sleep after the time moved, it has dealt with everything due until then.
class ManualStallClock final : public StallClock {
public:
    double now() const override {
        std::lock_guard guard(m_lock);
        return m_now;
    }

    void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable_any& changed,
                   double deadline, std::stop_token stop,
                   const std::function<bool()>& woken) const override {
        auto due = [&] {
            const bool wokenUp = woken();
            std::lock_guard guard(m_lock);
            if (wokenUp || m_now >= deadline) {
                m_sleeper.reset();
                return true;
            }
            m_sleeper = Sleeper{lock.mutex(), &changed, deadline};
            ++m_sleeps;
            m_slept.notify_all();
            return false;
        };
        changed.wait(lock, stop, due);
        std::lock_guard guard(m_lock);
        m_sleeper.reset();
    }

    // Wakes the watchdog only when the time reaches the instant it sleeps until, as the
    // passing of real time would.
    void advance(double seconds) {
        std::optional<Sleeper> wake;
        {
            std::lock_guard guard(m_lock);
            m_now += seconds;
            if (m_sleeper && m_now >= m_sleeper->deadline)
                wake = m_sleeper;
        }
        if (wake) {
            std::lock_guard guard(*wake->lock);
            wake->changed->notify_all();
        }
    }

    std::size_t sleeps() const {
        std::lock_guard guard(m_lock);
        return m_sleeps;
    }

    // Moves the time on and returns once the watchdog has looked at the new time.
    void advanceAndSettle(double seconds) {
        const std::size_t before = sleeps();
        advance(seconds);
        EXPECT_TRUE(waitForSleepsAbove(before)) << "the watchdog did not wake";
    }

    bool waitForSleepsAbove(std::size_t count) const {
        std::unique_lock guard(m_lock);
        // Far beyond any wait of a passing test: only a watchdog that never wakes meets it.
        return m_slept.wait_for(guard, std::chrono::seconds(10), [&] { return m_sleeps > count; });
    }

private:
    struct Sleeper {
        std::mutex* lock;
        std::condition_variable_any* changed;
        double deadline;
    };

    mutable std::mutex m_lock;
    mutable std::condition_variable m_slept;
    mutable std::optional<Sleeper> m_sleeper;
    mutable std::size_t m_sleeps = 0;
    double m_now = 1000.0;
};

} // namespace vistrel::testing
