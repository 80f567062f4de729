#pragma once

#include "app/HistoryStore.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <stop_token>

namespace vistrel::testing {

// A history store whose writes wait for the test, then succeed or fail (as a full disk or a
// read-only file system would, which permissions cannot make happen for root).
class GatedHistoryStore final : public HistoryStore {
public:
    using HistoryStore::HistoryStore;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool fails = false;
    void write(const std::vector<DeploymentRecord>& records) override {
        released.wait();
        if (fails)
            throw std::runtime_error("read-only file system");
        HistoryStore::write(records);
    }
};

// A history store whose reads wait before each record until the test opens the way or the
// read is stopped: `reached` is ready once the first read waits there, and `stopEndedTheWait`
// tells that a stop, not the test, let it go on.
class DecodingHeldHistoryStore final : public HistoryStore {
public:
    using HistoryStore::HistoryStore;
    ~DecodingHeldHistoryStore() override { open(); }

private:
    std::promise<void> m_reached;

public:
    std::shared_future<void> reached = m_reached.get_future().share();
    std::atomic<bool> stopEndedTheWait{false};

    void open() {
        {
            const std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }

protected:
    void willDecodeRecord(const std::stop_token& stop) override {
        std::unique_lock lock(m_mutex);
        if (!m_waited) {
            m_waited = true;
            m_reached.set_value();
        }
        m_changed.wait(lock, stop, [this] { return m_open; });
        if (!m_open && stop.stop_requested())
            stopEndedTheWait = true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    bool m_open = false;
    bool m_waited = false;
};

} // namespace vistrel::testing
