#pragma once

#include "core/Date.h"

#include <functional>
#include <memory>

namespace vistrel {

// A pending wake-up; destroying it cancels the wake-up.
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
};

// The model's source of time, injected so that tests can move it by hand.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Date now() const = 0;
    // Calls `wake` once, on the calling thread, after `seconds`. Nothing is called once the
    // returned handle is gone.
    virtual std::unique_ptr<ClockTimer> schedule(double seconds, std::function<void()> wake) = 0;
};

// Wall-clock dates and Qt timers on the thread that schedules.
class SystemClock final : public Clock {
public:
    Date now() const override;
    std::unique_ptr<ClockTimer> schedule(double seconds, std::function<void()> wake) override;
};

} // namespace vistrel
