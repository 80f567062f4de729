#include "core/BoundedParallel.h"

#include <algorithm>

namespace vistrel {

namespace {

struct BoundedRun {
    std::size_t count = 0;
    std::size_t next = 0;
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job;
    std::stop_source stopSource;
    std::exception_ptr firstError;
};

// One lane takes the next index until none is left; `limit` lanes give the bound.
QCoro::Task<void> runLane(std::shared_ptr<BoundedRun> run) {
    while (run->next < run->count && !run->stopSource.stop_requested()) {
        const std::size_t index = run->next++;
        try {
            auto job = run->job(index, run->stopSource.get_token());
            co_await job;
        } catch (...) {
            if (!run->firstError)
                run->firstError = std::current_exception();
            run->stopSource.request_stop();
        }
    }
}

} // namespace

QCoro::Task<void> forEachBounded(std::size_t limit, std::size_t count,
                                 std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job,
                                 std::stop_token stop) {
    auto run = std::make_shared<BoundedRun>();
    run->count = count;
    run->job = std::move(job);
    std::stop_callback forwardStop(stop, [run] { run->stopSource.request_stop(); });

    // Tasks start eagerly, so every lane is running before the first is awaited.
    std::vector<QCoro::Task<void>> lanes;
    const std::size_t laneCount = std::min(std::max<std::size_t>(limit, 1), count);
    lanes.reserve(laneCount);
    for (std::size_t i = 0; i < laneCount; ++i)
        lanes.push_back(runLane(run));
    for (auto& lane : lanes)
        co_await lane;

    if (run->firstError)
        std::rethrow_exception(run->firstError);
    if (stop.stop_requested() && run->next < run->count)
        throw CancellationError();
}

} // namespace vistrel
