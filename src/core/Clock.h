#pragma once

#include "core/Date.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <stop_token>

namespace vistrel {

// A pending wake-up; destroying it cancels the wake-up.
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
};

// The one source of time, injected by the composition root so that tests can move it by hand
// and see the pauses asked for without waiting them.
class Clock {
public:
    virtual ~Clock() = default;

    // Safe to call from any thread (stores stamp files on their workers).
    virtual Date now() const = 0;
    // Calls `wake` once, on the calling thread, after `seconds`. Nothing is called once the
    // returned handle is gone.
    virtual std::unique_ptr<ClockTimer> schedule(double seconds, std::function<void()> wake) = 0;
    // Waits `seconds` on this clock without holding the thread, then resumes on it through its
    // event loop. A stop, from any thread and also one requested before, ends the wait at once
    // with CancellationError. The clock must outlive the wait.
    virtual QCoro::Task<void> sleep(double seconds, std::stop_token stop);
};

// Wall-clock dates, and wake-ups on the thread that schedules that count time asleep.
class SystemClock final : public Clock {
public:
    Date now() const override;
    std::unique_ptr<ClockTimer> schedule(double seconds, std::function<void()> wake) override;
};

} // namespace vistrel
