#pragma once

#include <QTimer>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

namespace vistrel::testing {

// Suspends the caller until the event loop has turned once, so that work already queued runs
// in between; no time is waited.
inline QCoro::Task<void> nextEventLoopTurn() {
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await turn;
}

} // namespace vistrel::testing
