#pragma once

#include "core/Date.h"

#include <QMetaMethod>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// On in Debug builds and tests, off in release and benchmark builds, which keep the binding
// as it would be without it.
#if !defined(NDEBUG)
#define VISTREL_VIEW_MODEL_WATCH_CHECK 1
#else
#define VISTREL_VIEW_MODEL_WATCH_CHECK 0
#endif

namespace vistrel {

class Clock;

// The watch check of one `ViewModelBinding` (see there for why it is sound): hears every
// signal of the sources the binding watches, and at the end of each turn that sent one asks
// the binding to project again; when the state moved though nothing that turn made it stale,
// the view model misses a signal, and the program stops with a message that names it.
class ViewModelWatchCheck final : public QObject {
    Q_OBJECT
public:
    // `reproject` projects afresh and tells whether the state differs from the last one known
    // (the binding's, or the one the check projected after it); `isStale` tells whether the
    // binding's own projection is due.
    ViewModelWatchCheck(const QObject& owner, std::function<bool()> reproject,
                        std::function<bool()> isStale);

    // Hears every signal `source` declares beyond QObject's own; each source once.
    void observe(const QObject& source);
    // A signal the view model follows itself at a pace of its own, ending in `markStale`: a
    // turn that sent it may leave the held state behind.
    void follow(const QObject& source, const QMetaMethod& signal);
    // The projection reads `clock`: a turn in which time moved may change it with no signal.
    void readClock(std::shared_ptr<const Clock> clock);

    // The binding marked the state stale (a watched signal, `markStale`).
    void noteStale() { m_turnMarkedStale = true; }
    // The binding is about to project; what it holds then is the latest state known. The time
    // is taken before: a projection that reads the clock reads it then or later, so a check
    // whose own projection ends with the clock where it was taken knows both saw that time.
    void noteProjecting();
    // A source is gone: nothing is read any more.
    void stop();

private Q_SLOTS:
    void signalSent();

private:
    struct SentSignal {
        const QObject* source;
        int index;
        friend bool operator==(const SentSignal&, const SentSignal&) = default;
    };

    void checkTurn();
    bool followed(const SentSignal& sent) const;

    const QObject& m_owner;
    std::function<bool()> m_reproject;
    std::function<bool()> m_isStale;
    std::vector<const QObject*> m_observed;
    std::vector<SentSignal> m_followed;
    std::shared_ptr<const Clock> m_clock;
    // When the latest state known was projected, taken before it was.
    Date m_projectedAt;
    // The signals sent since the last check, each once, with their names kept for a message.
    std::vector<SentSignal> m_sent;
    QStringList m_sentNames;
    bool m_checkPending = false;
    bool m_turnMarkedStale = false;
    bool m_stopped = false;
};

} // namespace vistrel
