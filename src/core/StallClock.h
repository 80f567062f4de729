#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <poll.h>
#include <stop_token>

namespace vistrel {

// The time a stall is measured on (a disk that stops answering, a server silent while a request
// waits): seconds that only move forward. The system's clock is the machine's uptime; tests hand
// a clock they move by hand, so a stall needs no real waiting. Every wait for a deadline on it
// goes through the clock, so that a clock moved by hand wakes it.
class StallClock {
public:
    virtual ~StallClock() = default;

    virtual double now() const = 0;

    // Blocks on `changed`, with `lock` released meanwhile, until `woken()` holds, `stop` is
    // requested or this clock reaches `deadline` (infinity: no deadline). `woken` is tested
    // with `lock` held.
    virtual void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable_any& changed,
                           double deadline, std::stop_token stop,
                           const std::function<bool()>& woken) const = 0;

    // poll(2) on `descriptors` until one of them is ready or this clock reaches `deadline`
    // (infinity: no deadline). Returns what poll returns; 0 when none is ready, after which the
    // caller reads the time again, as after a timeout.
    virtual int pollUntil(pollfd* descriptors, std::size_t count, double deadline) const = 0;
};

// Seconds on a clock that stops while the machine sleeps and is never set back; a stall is
// never measured against wall-clock time, which the user or the network may change.
class SystemStallClock final : public StallClock {
public:
    double now() const override;
    void waitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable_any& changed,
                   double deadline, std::stop_token stop,
                   const std::function<bool()>& woken) const override;
    int pollUntil(pollfd* descriptors, std::size_t count, double deadline) const override;
};

// The system's clock for every runner and session; it holds no state, so sharing it shares
// nothing.
const StallClock& systemStallClock();

} // namespace vistrel
