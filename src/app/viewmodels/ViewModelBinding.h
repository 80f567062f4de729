#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace vistrel {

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
// however many changes came before, and `announce` runs only when the new state differs from
// the one held. A burst of progress events thus costs one projection and at most one redraw,
// and a change that leaves what the screen shows alone costs no redraw at all.
template <class State>
class ViewModelBinding {
public:
    ViewModelBinding(std::function<State()> project, std::function<void()> announce)
        : m_project(std::move(project))
        , m_announce(std::move(announce))
        , m_state(m_project()) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { refresh(); });
    }
    ViewModelBinding(const ViewModelBinding&) = delete;
    ViewModelBinding& operator=(const ViewModelBinding&) = delete;

    // Marks the state stale whenever `source` sends one of `signals`. Once the source is
    // destroyed nothing is read from it any more.
    template <class Source, class... Signals>
    void watch(const Source* source, Signals... signals) {
        (QObject::connect(source, signals, &m_timer, [this] { schedule(); }), ...);
        QObject::connect(source, &QObject::destroyed, &m_timer, [this] {
            m_sourceGone = true;
            m_timer.stop();
        });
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
        State next = m_project();
        if (next == m_state)
            return;
        m_state = std::move(next);
        m_announce();
    }

private:
    void schedule() {
        if (!m_timer.isActive())
            m_timer.start();
    }

    std::function<State()> m_project;
    std::function<void()> m_announce;
    State m_state;
    QTimer m_timer;
    bool m_sourceGone = false;
};

} // namespace vistrel
