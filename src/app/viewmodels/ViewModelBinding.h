#pragma once

#include "app/viewmodels/ViewModelWatchCheck.h"

#include <QMetaMethod>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vistrel {

class Clock;

// What every view model is to its screen: an object that says `changed()` once its state
// differs from the one the screen last read. Commands are plain member functions of each view
// model that call the application model.
class ViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

// Keeps a view model's `State` in step with the application model. The signals it watches
// only mark the state stale; the projection runs once on the next turn of the event loop,
// however many changes came before, and the owner says `changed()` only when the new state
// differs from the one held. A burst of progress events thus costs one projection and at most
// one redraw, and a change that leaves what the screen shows alone costs no redraw at all.
//
// The watch check (Debug builds and tests; compiled out of release builds). Each view model
// lists by hand the signals it watches, and one left out leaves the screen stale with nothing
// to show for it. So the binding also hears every signal of the sources it watches, and after
// each turn that sent one, unless its own projection is still due, it projects again and
// compares the result with the latest state known: the one held, or the one its previous
// check projected. A difference in a turn that did not mark the state stale (no watched
// signal, no `markStale`) means that a signal sent that turn changed what the projection reads
// and that the view model does not watch it: the program stops (`qFatal`), naming the view
// model and the signals of the turn. Each check's projection is the next one's reference.
//
// Why it raises no false alarm. The projection is a function of what it reads and changes
// nothing itself (what a view model does after each projection goes in `afterEachProjection`).
// Since the latest state known was projected, the sources changed only by sending signals,
// each of which the check heard (every state of the model a screen reads has its change
// signal); the view model's own values change only through its commands, which end in
// `refresh` or `markStale`. What the view model follows at a pace of its own (`follows`) and
// the time (`readsClock`: taken before each projection and again after the check's, so equal
// times mean that both projections saw the same one) are declared, and a turn that sent the
// one, saw the other move or marked the state stale gives the check its new reference without
// a verdict. What is left to change the state is a signal sent that turn that the view model
// does not watch. The check only reads: it never changes the held state nor announces one, so
// a checked build shows what a release build shows.
template <class State>
class ViewModelBinding {
public:
    ViewModelBinding(ViewModel& owner, std::function<State()> project)
        : m_owner(owner)
        , m_project(std::move(project))
        , m_state(m_project()) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { refresh(); });
        startCheck();
    }
    ViewModelBinding(const ViewModelBinding&) = delete;
    ViewModelBinding& operator=(const ViewModelBinding&) = delete;

    // Marks the state stale whenever `source` sends one of `signals`. Once the source is
    // destroyed nothing is read from it any more.
    template <class Source, class... Signals>
    void watch(const Source* source, Signals... signals) {
        (QObject::connect(source, signals, &m_timer, [this] { schedule(); }), ...);
        stopOnDestruction(source);
        checkObserves(*source);
    }

    // Signals of `source` that the view model follows itself, at a pace of its own that ends
    // in `markStale`: the watch check lets the state they move lag behind until then.
    template <class Source, class... Signals>
    void follows(const Source* source, Signals... signals) {
        (checkFollows(*source, signals), ...);
    }

    // The projection reads `clock`, which the watch check then takes into account; a view
    // model whose state moves with time also marks it stale as it moves.
    void readsClock(std::shared_ptr<const Clock> clock) { checkReadsClock(std::move(clock)); }

    // Runs after each projection of the binding's (not the check's), with the state projected.
    void afterEachProjection(std::function<void(const State&)> step) {
        m_afterProjection = std::move(step);
    }

    const State& state() const { return m_state; }

    // Marks the state stale, as a watched signal does, for a source that is not a signal (a
    // timer that throttles or ticks).
    void markStale() { schedule(); }
    // A projection is due on the next turn.
    bool isStale() const { return m_timer.isActive(); }

    // Projects at once, for a command that must see its own effect before the next turn.
    void refresh() {
        m_timer.stop();
        if (m_sourceGone)
            return;
        checkProjecting();
        State next = m_project();
        if (m_afterProjection)
            m_afterProjection(next);
        if (next == m_state)
            return;
        m_state = std::move(next);
        Q_EMIT m_owner.changed();
    }

private:
    void schedule() {
        checkMarkedStale();
        if (!m_timer.isActive())
            m_timer.start();
    }

    void stopOnDestruction(const QObject* source) {
        QObject::connect(source, &QObject::destroyed, &m_timer, [this] {
            m_sourceGone = true;
            m_timer.stop();
            checkStops();
        });
    }

    ViewModel& m_owner;
    std::function<State()> m_project;
    std::function<void(const State&)> m_afterProjection;
    State m_state;
    QTimer m_timer;
    bool m_sourceGone = false;

#if VISTREL_VIEW_MODEL_WATCH_CHECK
    void startCheck() {
        m_check = std::make_unique<ViewModelWatchCheck>(
            m_owner, [this] { return reprojectForCheck(); }, [this] { return isStale(); });
    }
    void checkObserves(const QObject& source) {
        m_check->observe(source);
    }
    template <class Signal>
    void checkFollows(const QObject& source, Signal signal) {
        m_check->follow(source, QMetaMethod::fromSignal(signal));
        stopOnDestruction(&source);
    }
    void checkReadsClock(std::shared_ptr<const Clock> clock) {
        m_check->readClock(std::move(clock));
    }
    void checkProjecting() {
        m_check->noteProjecting();
        m_checkReference.reset();
    }
    void checkMarkedStale() {
        m_check->noteStale();
    }
    void checkStops() {
        m_check->stop();
    }
    bool reprojectForCheck() {
        State fresh = m_project();
        const bool moved = !(fresh == (m_checkReference ? *m_checkReference : m_state));
        m_checkReference = std::move(fresh);
        return moved;
    }

    // The state the last check projected, newer than the one held while the view model lets
    // it lag; none once the binding projects again.
    std::optional<State> m_checkReference;
    // Last, so it goes first: it calls back into the binding.
    std::unique_ptr<ViewModelWatchCheck> m_check;
#else
    // Compiled out: each call is empty and inlined away.
    void startCheck() {}
    void checkObserves(const QObject&) {}
    template <class Signal>
    void checkFollows(const QObject&, Signal) {}
    void checkReadsClock(std::shared_ptr<const Clock>) {}
    void checkProjecting() {}
    void checkMarkedStale() {}
    void checkStops() {}
#endif
};

} // namespace vistrel
