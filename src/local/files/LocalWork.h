#pragma once

#include "core/StallClock.h"

#include <exception>
#include <mutex>

namespace vistrel {

// The progress record of one stall-watched run, shared by the awaiting caller, the body, the
// watchdog and the caller's stop handler.
class LocalWork {
public:
    // `clock` outlives the work.
    explicit LocalWork(const StallClock& clock = systemStallClock());
    LocalWork(const LocalWork&) = delete;
    LocalWork& operator=(const LocalWork&) = delete;

    // Called before each unit of blocking work (a directory entry, a path component, a
    // chunk). Records progress, then throws `CancellationError` once the run is cancelled;
    // progress is recorded even on the call that throws.
    void checkpoint();

    // The caller's operation was stopped. The run ends at the body's next checkpoint or,
    // when the body is stuck, once the stall limit is exceeded, with a cancellation either
    // way.
    void stopByUser();

    // The watchdog's test: the error that ends the run when nothing happened for strictly
    // longer than `limit` seconds, or null. Reports at most once per work.
    std::exception_ptr checkStall(double limit);

    bool isCancelled() const;

private:
    const StallClock& m_clock;
    mutable std::mutex m_lock;
    bool m_cancelled = false;
    bool m_stoppedByUser = false;
    bool m_abandoned = false;
    double m_lastProgress;
};

} // namespace vistrel
