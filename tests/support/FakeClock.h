#pragma once

#include "core/Clock.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace vistrel::testing {

// A clock moved by hand: `advance` fires, in order, every wake-up that falls due, pauses
// included. `now` may be read from any thread; everything else belongs to the test's thread.
class FakeClock final : public Clock {
public:
    explicit FakeClock(Date start)
        : m_now(start.secondsSinceReferenceDate) {}

    Date now() const override { return Date{m_now.load()}; }
    std::unique_ptr<ClockTimer> schedule(double seconds, std::function<void()> wake) override;
    // Notes the pause asked for. While `passesPauses` is set the time simply moves on by the
    // pause (firing what falls due) and the caller goes on; otherwise the pause ends when
    // `advance` reaches its end, or at a stop.
    QCoro::Task<void> sleep(double seconds, std::stop_token stop) override;

    void advance(double seconds);
    void setNow(Date now) { m_now = now.secondsSinceReferenceDate; }
    std::size_t pendingWakeUps() const { return m_pending->size(); }
    // Every pause asked for, in order.
    const std::vector<double>& pauses() const { return m_pauses; }
    void setPassesPauses(bool passes) { m_passesPauses = passes; }

private:
    using Pending = std::multimap<double, std::pair<int, std::function<void()>>>;
    std::atomic<double> m_now;
    int m_nextId = 0;
    std::shared_ptr<Pending> m_pending = std::make_shared<Pending>();
    std::vector<double> m_pauses;
    bool m_passesPauses = false;
};

} // namespace vistrel::testing
