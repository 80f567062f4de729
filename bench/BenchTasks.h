#pragma once

#include <QEventLoop>
#include <qcoro/qcorotask.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// The benchmarks' programs run the product's tasks from a plain main(), one at a time.
namespace vistrel::bench {

// Runs `task` to its end on this thread's event loop and returns what it gives; its failure is
// thrown again here.
template <class T>
T runToEnd(QCoro::Task<T> task) {
    QEventLoop loop;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr failure;
    bool done = false;
    auto settle = [&](QCoro::Task<T> running) -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await running;
            else
                value.emplace(co_await running);
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto settling = settle(std::move(task));
    if (!done)
        loop.exec();
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*value);
}

// The same for a measured run, where a failure makes every figure meaningless: said, then the
// program ends.
inline void runToEndOrExit(QCoro::Task<void> task) {
    try {
        runToEnd(std::move(task));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        std::exit(1);
    }
}

} // namespace vistrel::bench
