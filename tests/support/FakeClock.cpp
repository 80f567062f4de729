/*
 * Wake-ups sit in a multimap keyed by the time they fall due and run on the caller's stack when
 * `advance` reaches them. The handle that `schedule` returns holds the map weakly and erases its
 * own entry by id when destroyed, so dropping it cancels the wake-up, even after the clock is
 * gone. `sleep` either advances at once or waits through the base class.
 */
#include "support/FakeClock.h"

#include "core/Cancellation.h"

namespace vistrel::testing {

namespace {

class FakeClockTimer final : public ClockTimer {
public:
    FakeClockTimer(
        std::weak_ptr<std::multimap<double, std::pair<int, std::function<void()>>>> pending, int id)
        : m_pending(std::move(pending))
        , m_id(id) {}
    ~FakeClockTimer() override {
        if (auto pending = m_pending.lock())
            std::erase_if(*pending, [&](const auto& entry) { return entry.second.first == m_id; });
    }

private:
    std::weak_ptr<std::multimap<double, std::pair<int, std::function<void()>>>> m_pending;
    int m_id;
};

} // namespace

std::unique_ptr<ClockTimer> FakeClock::schedule(double seconds, std::function<void()> wake) {
    const int id = m_nextId++;
    m_pending->emplace(m_now + seconds, std::make_pair(id, std::move(wake)));
    return std::make_unique<FakeClockTimer>(m_pending, id);
}

QCoro::Task<void> FakeClock::sleep(double seconds, std::stop_token stop) {
    m_pauses.push_back(seconds);
    if (m_passesPauses) {
        throwIfStopRequested(stop);
        advance(seconds);
        co_return;
    }
    auto pausing = Clock::sleep(seconds, std::move(stop));
    co_await std::move(pausing);
}

void FakeClock::advance(double seconds) {
    const double end = m_now + seconds;
    while (!m_pending->empty() && m_pending->begin()->first <= end) {
        auto first = m_pending->begin();
        m_now = first->first;
        auto wake = std::move(first->second.second);
        // Erased before the call, because the wake-up may schedule another or destroy its own
        // timer; one it adds that is due by `end` still fires in this loop.
        m_pending->erase(first);
        wake();
    }
    m_now = end;
}

} // namespace vistrel::testing
