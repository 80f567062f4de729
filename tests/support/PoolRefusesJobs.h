#pragma once

#include "core/Cancellation.h"
#include "core/WorkerPool.h"
#include "support/WaitFor.h"

#include <qcoro/qcorotask.h>

namespace vistrel::testing {

// Whether `pool` has been closed: a job posted now is refused instead of run.
inline bool poolRefusesJobs(WorkerPool& pool) {
    const auto post = [](WorkerPool& target) -> QCoro::Task<bool> {
        auto job = [] { return false; };
        co_return co_await target.run(std::move(job));
    };
    try {
        return vistrel::testing::waitFor(post(pool));
    } catch (const CancellationError&) {
        return true;
    }
}

} // namespace vistrel::testing
