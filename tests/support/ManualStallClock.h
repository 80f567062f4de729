#pragma once

#include "core/StallClock.h"

#include <condition_variable>
#include <cstddef>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <set>

namespace vistrel::testing {

// A stall clock the test moves by hand. It also counts the waits begun on it and the time each
// one saw: a thread that waits again after the time moved has dealt with everything due until
// then.
class ManualStallClock : public StallClock {
public:
    double now() const override;
    void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable_any& changed,
                   double deadline, std::stop_token stop,
                   const std::function<bool()>& woken) const override;
    // Waits without a time limit for the descriptors or a move of the time, whatever the
    // deadline: only `advance` makes it due.
    int pollUntil(pollfd* descriptors, std::size_t count, double deadline) const override;

    // Wakes a condition wait only when the time reaches the instant it waits until, as the
    // passing of real time would, and every poll at each move. Returns the new time.
    double advance(double seconds);

    std::size_t sleeps() const;
    // False when no wait began after `count` within a time only a thread that never waits
    // again meets.
    bool waitForSleepsAbove(std::size_t count) const;
    // False when no wait began at `time` or later (after the move to it) within that time.
    bool waitForSleepAt(double time) const;
    // Moves the time on and returns once the waiting thread has looked at the new time.
    void advanceAndSettle(double seconds) {
        const std::size_t before = sleeps();
        advance(seconds);
        EXPECT_TRUE(waitForSleepsAbove(before)) << "the watchdog did not wake";
    }

private:
    struct Sleeper {
        std::mutex* lock;
        std::condition_variable_any* changed;
        double deadline;
    };

    // With m_lock held.
    void noteSleep() const;

    mutable std::mutex m_lock;
    mutable std::condition_variable m_slept;
    mutable std::optional<Sleeper> m_sleeper;
    // The eventfd of each poll in progress.
    mutable std::set<int> m_polls;
    mutable std::size_t m_sleeps = 0;
    mutable double m_lastSleepAt = -1;
    double m_now = 1000.0;
};

} // namespace vistrel::testing
