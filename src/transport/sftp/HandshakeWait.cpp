/*
 * Sleeps in poll(2) until a descriptor is ready, a stop is requested or the deadline passes. The
 * eventfd is polled beside that descriptor, so raise() on another thread ends the sleep, and
 * until() loops back to check(), which turns the stop into an exception.
 */
#include "transport/sftp/HandshakeWait.h"

#include "core/Cancellation.h"
#include "core/Error.h"
#include "transport/sftp/SFTPError.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vistrel {

WakeSignal::WakeSignal()
    : m_descriptor(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (m_descriptor < 0)
        throw SystemError(errno, QStringLiteral("eventfd"));
}

WakeSignal::~WakeSignal() {
    ::close(m_descriptor);
}

void WakeSignal::raise() const {
    const std::uint64_t one = 1;
    // A full counter already wakes the sleeper; nothing else can fail here.
    [[maybe_unused]] const auto written = ::write(m_descriptor, &one, sizeof one);
}

void WakeSignal::clear() const {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(m_descriptor, &count, sizeof count);
}

void HandshakeWait::check() const {
    throwIfStopRequested(m_stop);
    if (Clock::now() >= m_deadline)
        throw SFTPError::timedOut();
}

void HandshakeWait::until(int descriptor, short events) const {
    for (;;) {
        check();
        // Rounded up, so 0.4 ms left sleeps 1 ms instead of spinning on a zero timeout. The clamp
        // to 0 below matters because poll takes a negative timeout as endless.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now());
        pollfd fds[2] = {{descriptor, events, 0}, {m_wake.descriptor(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, int(std::max<std::int64_t>(left.count(), 0)));
        if (ready < 0 && errno != EINTR)
            throw SystemError(errno, QStringLiteral("poll"));
        // Left raised, the eventfd would make each later poll return at once.
        if (fds[1].revents)
            m_wake.clear();
        if (ready > 0 && fds[0].revents) {
            // A stop or deadline that arrives together with readiness wins.
            check();
            return;
        }
    }
}

} // namespace vistrel
