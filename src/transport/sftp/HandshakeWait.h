#pragma once

#include <chrono>
#include <stop_token>

namespace vistrel {

// A descriptor that wakes a thread sleeping in poll(2): written from any thread, read by the
// one that sleeps (an eventfd).
class WakeSignal {
public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    int descriptor() const { return m_descriptor; }
    void raise() const;
    void clear() const;

private:
    int m_descriptor;
};

// The waits of a connection being established: each waits for its descriptor to be ready,
// and ends with `CancellationError` at a stop and with `SFTPError::timedOut` past the
// deadline, whichever comes first. The stop raises the wake signal, so a stop during a
// wait ends it at once.
class HandshakeWait {
public:
    using Clock = std::chrono::steady_clock;

    HandshakeWait(const WakeSignal& wake, std::stop_token stop, Clock::time_point deadline)
        : m_wake(wake)
        , m_stop(std::move(stop))
        , m_deadline(deadline) {}

    // `events`: POLLIN, POLLOUT or both.
    void until(int descriptor, short events) const;
    // Throws when stopped or past the deadline, without waiting.
    void check() const;

private:
    const WakeSignal& m_wake;
    std::stop_token m_stop;
    Clock::time_point m_deadline;
};

} // namespace vistrel
