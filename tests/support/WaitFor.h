#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace vistrel::testing {

namespace detail {

template <class T>
QCoro::Task<void> settle(QCoro::Task<T> task, std::optional<T>& value, std::exception_ptr& error,
                         bool& done, QEventLoop& loop) {
    try {
        value.emplace(co_await task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<void> settle(QCoro::Task<void> task, std::exception_ptr& error, bool& done,
                                QEventLoop& loop) {
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

// Objects a task deleted later inside the nested loop are otherwise never deleted when no
// outer loop runs: a network manager left that way keeps its thread running into the
// process's exit. Flushed only outside any loop, where nothing else holds them.
inline void deleteWhatTheLoopLeft() {
    if (QThread::currentThread()->loopLevel() == 0)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace detail

// Runs the event loop until the task ends and gives its result or rethrows its error.
// (QCoro::waitFor of QCoro 0.8 never returns when the task throws.)
template <class T>
T waitFor(QCoro::Task<T> task) {
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    if constexpr (std::is_void_v<T>) {
        auto settling = detail::settle(std::move(task), error, done, loop);
        if (!done)
            loop.exec();
        detail::deleteWhatTheLoopLeft();
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> value;
        auto settling = detail::settle(std::move(task), value, error, done, loop);
        if (!done)
            loop.exec();
        detail::deleteWhatTheLoopLeft();
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
}

} // namespace vistrel::testing
