/*
 * Supplies wall-clock dates and one-shot Qt wake-ups: each scheduled handle owns its QTimer, so
 * dropping the handle stops a pending call.
 */
#include "app/Clock.h"

#include <QTimer>

namespace vistrel {

namespace {

class QtClockTimer final : public ClockTimer {
public:
    QtClockTimer(double seconds, std::function<void()> wake) {
        m_timer.setSingleShot(true);
        // Qt keeps this type to roughly full-second accuracy.
        m_timer.setTimerType(Qt::VeryCoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(wake));
        m_timer.start(static_cast<int>(seconds * 1000));
    }

private:
    QTimer m_timer;
};

} // namespace

Date SystemClock::now() const {
    return Date::now();
}

std::unique_ptr<ClockTimer> SystemClock::schedule(double seconds, std::function<void()> wake) {
    return std::make_unique<QtClockTimer>(seconds, std::move(wake));
}

} // namespace vistrel
