#include "core/Clock.h"

#include "core/Cancellation.h"
#include "core/ResumeContext.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <coroutine>
#include <optional>
#include <sys/timerfd.h>
#include <unistd.h>
#include <utility>

namespace vistrel {

namespace {

// Whole-second accuracy spares wake-ups for the minute-long periodic checks, but it would
// round a retry's pause of 0.4 s down to nothing.
constexpr double preciseTimerLimit = 10;

class QtClockTimer final : public ClockTimer {
public:
    QtClockTimer(double seconds, std::function<void()> wake) {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(seconds < preciseTimerLimit ? Qt::PreciseTimer : Qt::VeryCoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(wake));
        m_timer.start(static_cast<int>(std::ceil(seconds * 1000)));
    }

private:
    QTimer m_timer;
};

// A wake-up on CLOCK_BOOTTIME, which keeps counting while the computer sleeps: a wait of five
// minutes ends five minutes later by the wall, however long the lid was closed meanwhile.
// QTimer counts on CLOCK_MONOTONIC, which stops during suspend.
class BootTimeClockTimer final : public ClockTimer {
public:
    // Takes ownership of `fd`, an armed timerfd.
    BootTimeClockTimer(int fd, std::function<void()> wake)
        : m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read) {
        QObject::connect(
            &m_notifier, &QSocketNotifier::activated, &m_context, [this, wake = std::move(wake)] {
                uint64_t expirations = 0;
                if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations)
                    return; // spurious: the timer has not expired yet
                m_notifier.setEnabled(false);
                // From the event loop, so the wake-up may drop this timer; gone
                // with the timer before then, it never runs.
                QMetaObject::invokeMethod(&m_context, wake, Qt::QueuedConnection);
            });
    }
    ~BootTimeClockTimer() override {
        m_notifier.setEnabled(false);
        ::close(m_fd);
    }

    static std::unique_ptr<ClockTimer> make(double seconds, std::function<void()>& wake) {
        const int fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd < 0)
            return nullptr;
        // A zero value would disarm the timer: the shortest wait is one nanosecond.
        const auto nanoseconds =
            std::max<long long>(1, static_cast<long long>(std::ceil(std::max(0.0, seconds) * 1e9)));
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
        when.it_value.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
        if (::timerfd_settime(fd, 0, &when, nullptr) != 0) {
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<BootTimeClockTimer>(fd, std::move(wake));
    }

private:
    int m_fd;
    QObject m_context;
    QSocketNotifier m_notifier;
};

// One pause: whichever of the clock's wake-up and a stop comes first resumes the caller,
// always through the awaiting thread's context, since a stop may be requested from any thread
// and a fake clock's wake-up comes from inside the test's call that moves it.
class PauseState : public std::enable_shared_from_this<PauseState> {
public:
    PauseState(Clock& clock, double seconds, std::stop_token stop)
        : m_clock(clock)
        , m_seconds(seconds)
        , m_stop(std::move(stop)) {}

    const std::stop_token& stop() const { return m_stop; }

    void suspend(std::coroutine_handle<> awaiting) {
        m_awaiting = awaiting;
        // A resumption that arrives once the pause is over (the second of the two) finds no
        // state and does nothing.
        auto wake = [context = ResumeContext::currentThread(), state = weak_from_this()] {
            context.post([state] {
                if (const std::shared_ptr<PauseState> alive = state.lock())
                    alive->resume();
            });
        };
        m_timer = m_clock.schedule(m_seconds, wake);
        // Runs at once when the stop came after the check before suspending.
        m_onStop.emplace(m_stop, std::move(wake));
    }

private:
    void resume() {
        if (std::exchange(m_resumed, true))
            return;
        m_awaiting.resume();
    }

    Clock& m_clock;
    double m_seconds;
    std::stop_token m_stop;
    std::coroutine_handle<> m_awaiting;
    bool m_resumed = false;
    std::unique_ptr<ClockTimer> m_timer;
    std::optional<std::stop_callback<std::function<void()>>> m_onStop;
};

// The awaitable over a shared state, since GCC 12 copies an awaited local.
class Pause {
public:
    Pause(Clock& clock, double seconds, std::stop_token stop)
        : m_state(std::make_shared<PauseState>(clock, seconds, std::move(stop))) {}

    bool await_ready() const noexcept { return m_state->stop().stop_requested(); }
    void await_suspend(std::coroutine_handle<> awaiting) { m_state->suspend(awaiting); }
    void await_resume() const { throwIfStopRequested(m_state->stop()); }

private:
    std::shared_ptr<PauseState> m_state;
};

} // namespace

QCoro::Task<void> Clock::sleep(double seconds, std::stop_token stop) {
    Pause pause(*this, seconds, std::move(stop));
    co_await pause;
}

Date SystemClock::now() const {
    return Date::fromSecondsSince1970(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) /
                                      1000.0);
}

std::unique_ptr<ClockTimer> SystemClock::schedule(double seconds, std::function<void()> wake) {
    if (auto timer = BootTimeClockTimer::make(seconds, wake))
        return timer;
    // No timerfd (an unusual sandbox): Qt's timers, which pause while the computer sleeps.
    return std::make_unique<QtClockTimer>(seconds, std::move(wake));
}

} // namespace vistrel
