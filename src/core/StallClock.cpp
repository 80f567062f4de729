/*
 * Reads seconds from the monotonic clock and turns deadlines on it into waits on a condition
 * variable or on poll, each given the time left, with a past deadline counting as zero.
 */
#include "core/StallClock.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <time.h>

namespace vistrel {

double SystemStallClock::now() const {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void SystemStallClock::waitUntil(std::unique_lock<std::mutex>& lock,
                                 std::condition_variable_any& changed, double deadline,
                                 std::stop_token stop, const std::function<bool()>& woken) const {
    auto isWoken = [&woken] { return woken(); };
    // Infinity has no value as a clock duration, so it takes the wait without a deadline.
    if (std::isinf(deadline)) {
        changed.wait(lock, stop, isWoken);
        return;
    }
    // The steady clock may count from another origin: only the distance is carried over.
    const auto remaining = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(deadline - now(), 0.0)));
    changed.wait_until(lock, stop, std::chrono::steady_clock::now() + remaining, isWoken);
}

int SystemStallClock::pollUntil(pollfd* descriptors, std::size_t count, double deadline) const {
    int timeout = -1;
    if (!std::isinf(deadline)) {
        // Rounded up so that poll does not time out early: 0.0004 s left gives 1 ms, where
        // truncation would give 0 and keep the caller spinning.
        const double milliseconds = std::ceil(std::max(deadline - now(), 0.0) * 1000.0);
        timeout = int(std::min(milliseconds, double(INT_MAX)));
    }
    return ::poll(descriptors, nfds_t(count), timeout);
}

const StallClock& systemStallClock() {
    static const SystemStallClock clock;
    return clock;
}

} // namespace vistrel
