#pragma once

#include "app/HistoryStore.h"

#include <future>
#include <stdexcept>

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

} // namespace vistrel::testing
