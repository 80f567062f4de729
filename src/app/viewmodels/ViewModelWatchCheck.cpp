#include "app/viewmodels/ViewModelWatchCheck.h"

#include "core/Clock.h"

#include <QMetaObject>

#include <algorithm>

namespace vistrel {

ViewModelWatchCheck::ViewModelWatchCheck(const QObject& owner, std::function<bool()> reproject,
                                         std::function<bool()> isStale)
    : m_owner(owner)
    , m_reproject(std::move(reproject))
    , m_isStale(std::move(isStale)) {}

void ViewModelWatchCheck::observe(const QObject& source) {
    if (m_stopped || std::ranges::find(m_observed, &source) != m_observed.end())
        return;
    m_observed.push_back(&source);
    const QMetaObject& meta = *source.metaObject();
    const QMetaMethod hear = staticMetaObject.method(staticMetaObject.indexOfSlot("signalSent()"));
    // QObject's own (destroyed, objectNameChanged) say nothing about the state.
    for (int index = QObject::staticMetaObject.methodCount(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        if (method.methodType() == QMetaMethod::Signal)
            connect(&source, method, this, hear);
    }
}

void ViewModelWatchCheck::follow(const QObject& source, const QMetaMethod& signal) {
    observe(source);
    m_followed.push_back(SentSignal{&source, signal.methodIndex()});
}

void ViewModelWatchCheck::readClock(std::shared_ptr<const Clock> clock) {
    // The state held was projected before the clock was known, at a time not known: the
    // reference is projected again after the time is taken.
    m_clock = std::move(clock);
    noteProjecting();
    m_reproject();
}

void ViewModelWatchCheck::noteProjecting() {
    if (m_clock)
        m_projectedAt = m_clock->now();
}

void ViewModelWatchCheck::stop() {
    m_stopped = true;
}

void ViewModelWatchCheck::signalSent() {
    if (m_stopped)
        return;
    const SentSignal sent{sender(), senderSignalIndex()};
    if (!sent.source || sent.index < 0 || std::ranges::find(m_sent, sent) != m_sent.end())
        return;
    m_sent.push_back(sent);
    const QMetaObject& meta = *sent.source->metaObject();
    m_sentNames.append(QString::fromLatin1(meta.className()) + QStringLiteral("::") +
                       QString::fromLatin1(meta.method(sent.index).name()));
    if (std::exchange(m_checkPending, true))
        return;
    // At the end of the turn: every signal that one operation of the model sends has gone out.
    QMetaObject::invokeMethod(this, &ViewModelWatchCheck::checkTurn, Qt::QueuedConnection);
}

bool ViewModelWatchCheck::followed(const SentSignal& sent) const {
    return std::ranges::find(m_followed, sent) != m_followed.end();
}

void ViewModelWatchCheck::checkTurn() {
    m_checkPending = false;
    const bool markedStale = std::exchange(m_turnMarkedStale, false);
    const std::vector<SentSignal> sent = std::exchange(m_sent, {});
    const QStringList names = std::exchange(m_sentNames, {});
    // A projection still due takes the latest state and makes the reference afresh.
    if (m_stopped || m_isStale())
        return;
    const std::optional<Date> projecting =
        m_clock ? std::optional<Date>(m_clock->now()) : std::nullopt;
    // Taken as the reference whatever the verdict: the view model may have projected in the
    // middle of the turn, and a signal it follows at its pace may have come after.
    const bool moved = m_reproject();
    // Read after this projection: the same time as before the reference was projected means
    // that neither saw the clock move.
    const bool timeMoved = m_clock && m_clock->now() != m_projectedAt;
    if (projecting)
        m_projectedAt = *projecting;
    if (!moved || markedStale || timeMoved ||
        std::ranges::any_of(sent, [this](const SentSignal& one) { return followed(one); }))
        return;
    qFatal("%s: its state changed in a turn that sent none of the signals it watches; it "
           "misses one of these: %s",
           m_owner.metaObject()->className(), qPrintable(names.join(QStringLiteral(", "))));
}

} // namespace vistrel
