#pragma once

#include <atomic>
#include <chrono>
#include <future>

namespace vistrel::testing {

// Holds the threads that wait on it (a body stuck in "a system call", a job holding its
// thread) until the test opens it; opening twice is harmless. A gate left closed opens as it
// goes, so a test that stops early does not leave threads that its executors wait for.
class ThreadGate {
public:
    ThreadGate() = default;
    ThreadGate(const ThreadGate&) = delete;
    ThreadGate& operator=(const ThreadGate&) = delete;
    ~ThreadGate() { open(); }

    void wait() const {
        const std::shared_future<void> opened = m_opened;
        opened.wait();
    }
    // Waits at most `limit`; whether the gate opened. The limit is a fuse for a test whose
    // code under test waits where it must not, not a measure: nothing asserts on it.
    bool waitAtMost(std::chrono::milliseconds limit) const {
        const std::shared_future<void> opened = m_opened;
        return opened.wait_for(limit) == std::future_status::ready;
    }
    void open() {
        if (!m_done.exchange(true))
            m_promise.set_value();
    }

private:
    std::promise<void> m_promise;
    std::shared_future<void> m_opened = m_promise.get_future().share();
    std::atomic<bool> m_done{false};
};

} // namespace vistrel::testing
