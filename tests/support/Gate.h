#pragma once

#include "support/FakeClock.h"

#include <qcoro/qcorotask.h>

#include <stop_token>

namespace vistrel::testing {

// Where a fake holds its callers until the test lets them through: an explicit event instead
// of a wait of some milliseconds. Waiters resume through the event loop, like any awaited work.
class Gate {
public:
    bool isOpen() const { return m_open; }
    void close() { m_open = false; }
    // Lets every caller waiting now through, and those that come later until the next `close`.
    void open() {
        m_open = true;
        m_waits.advance(1);
    }
    // At once while open; otherwise once the gate opens, or with CancellationError at a stop.
    QCoro::Task<void> pass(std::stop_token stop = {}) {
        if (m_open)
            co_return;
        auto waiting = m_waits.sleep(1, std::move(stop));
        co_await std::move(waiting);
    }

private:
    bool m_open = true;
    // A closed gate is a pause that only `open` ends.
    FakeClock m_waits{Date{}};
};

} // namespace vistrel::testing
