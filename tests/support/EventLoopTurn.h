#pragma once

#include <QCoreApplication>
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

// Runs what the event loop holds, `turns` times over, deleting what was deleted later: a
// screen's view models project, the screen follows, and widgets it let go are gone.
inline void processEventsAndDeletions(int turns = 3) {
    for (int turn = 0; turn < turns; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace vistrel::testing
