#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <functional>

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

namespace detail {

// Counts the events delivered to the main thread's objects while it lives: posted calls
// (every resumption of a coroutine is one), timers, socket notifications, deletions.
class DeliveredEvents final : public QObject {
public:
    DeliveredEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~DeliveredEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    DeliveredEvents(const DeliveredEvents&) = delete;
    DeliveredEvents& operator=(const DeliveredEvents&) = delete;

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override {
        ++count;
        return false;
    }
};

} // namespace detail

// Runs the work the test's steps queued to its end, for a check that nothing more happens:
// each round waits until `waitForRunners` has seen the threads' jobs end (a worker pool, the
// local runner: each hands its result to the event loop before it counts as done), then
// delivers what the event loop holds, until two rounds in a row deliver nothing (the second
// catches a job one runner's job gave another while the first was waited for). A late
// result has then arrived and been handled, or there is none, whatever the load. False when
// the work never goes quiet within `rounds`, a fault of the code under test (something that
// posts itself for good). Work held at a gate or on a fake clock stays where it is.
inline bool runQueuedWorkToTheEnd(const std::function<void()>& waitForRunners = {},
                                  int rounds = 100'000) {
    detail::DeliveredEvents delivered;
    int quietRounds = 0;
    for (int round = 0; round < rounds && quietRounds < 2; ++round) {
        if (waitForRunners)
            waitForRunners();
        delivered.count = 0;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quietRounds = delivered.count == 0 ? quietRounds + 1 : 0;
    }
    return quietRounds == 2;
}

} // namespace vistrel::testing
