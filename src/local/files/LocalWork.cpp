/*
 * Keeps one run's last progress time and its flags under a single mutex, because the body, the
 * watchdog and the stop handler use them from different threads; stops and stalls only set flags,
 * which the body meets at its next checkpoint.
 */
#include "local/files/LocalWork.h"

#include "core/Error.h"
#include "model/LocalDestinationError.h"

namespace vistrel {

LocalWork::LocalWork(const StallClock& clock)
    : m_clock(clock)
    , m_lastProgress(clock.now()) {}

void LocalWork::checkpoint() {
    bool cancelled;
    {
        std::lock_guard guard(m_lock);
        m_lastProgress = m_clock.now();
        cancelled = m_cancelled;
    }
    if (cancelled)
        throw CancellationError();
}

void LocalWork::stopByUser() {
    std::lock_guard guard(m_lock);
    m_cancelled = true;
    m_stoppedByUser = true;
}

std::exception_ptr LocalWork::checkStall(double limit) {
    std::lock_guard guard(m_lock);
    if (m_abandoned)
        return nullptr;
    // With a limit of 60, exactly 60 seconds of silence still passes. Setting `m_cancelled` too
    // makes an abandoned body throw once it wakes.
    if (m_clock.now() - m_lastProgress > limit) {
        m_abandoned = true;
        m_cancelled = true;
        // A stop by the user must not read as a lost disk, even when the I/O is stuck.
        if (m_stoppedByUser)
            return std::make_exception_ptr(CancellationError());
        return std::make_exception_ptr(
            LocalDestinationError(LocalDestinationError::Case::volumeUnavailable));
    }
    return nullptr;
}

bool LocalWork::isCancelled() const {
    std::lock_guard guard(m_lock);
    return m_cancelled;
}

} // namespace vistrel
