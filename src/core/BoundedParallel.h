#pragma once

#include "core/Error.h"

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel {

// Runs `count` coroutine jobs with at most `limit` of them in flight, on the calling thread.
// A job receives its index and a stop token; the token is stopped when the caller's token
// stops or when another job fails, so the remaining jobs wind down. Jobs not yet started
// then never start. The first failure (in time) is rethrown once every started job ended.
QCoro::Task<void> forEachBounded(std::size_t limit, std::size_t count,
                                 std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job,
                                 std::stop_token stop = {});

// The same, but `prepare` runs for each index before its job starts, one preparation at a
// time and in index order, so a step that several jobs would share (a parent folder to make)
// is done once and never by two jobs at once. A failing preparation stops the run like a
// failing job; its job never starts.
QCoro::Task<void>
forEachBounded(std::size_t limit, std::size_t count,
               std::function<QCoro::Task<void>(std::size_t, std::stop_token)> prepare,
               std::function<QCoro::Task<void>(std::size_t, std::stop_token)> job,
               std::stop_token stop = {});

// The same, keeping each job's result at its index.
template <class T>
QCoro::Task<std::vector<T>>
mapBounded(std::size_t limit, std::size_t count,
           std::function<QCoro::Task<T>(std::size_t, std::stop_token)> job,
           std::stop_token stop = {}) {
    auto results = std::make_shared<std::vector<std::optional<T>>>(count);
    // Named before the co_await: GCC 12 destroys a lambda written inside a co_await
    // expression twice.
    std::function<QCoro::Task<void>(std::size_t, std::stop_token)> keepResult =
        [results, job = std::move(job)](std::size_t index,
                                        std::stop_token token) -> QCoro::Task<void> {
        auto running = job(index, std::move(token));
        (*results)[index].emplace(co_await running);
    };
    auto run = forEachBounded(limit, count, std::move(keepResult), std::move(stop));
    co_await run;
    std::vector<T> values;
    values.reserve(count);
    for (auto& value : *results)
        values.push_back(std::move(*value));
    co_return values;
}

} // namespace vistrel
