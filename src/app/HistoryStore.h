#pragma once

#include "core/Error.h"
#include "model/DeploymentRecord.h"

#include <cerrno>
#include <vector>

namespace vistrel {

// Keeps the deployment history ("history.json") in the application's folder.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;

    // Blocking; run it on a worker. Replaces the stored history with `records`; throws when
    // it cannot be written.
    virtual void write(const std::vector<DeploymentRecord>& records) = 0;
};

// Placeholder until the history store exists: nothing is written, and every write fails.
class UnavailableHistoryStore final : public HistoryStore {
public:
    void write(const std::vector<DeploymentRecord>&) override {
        throw SystemError(ENOSYS, QStringLiteral("history write"));
    }
};

} // namespace vistrel
