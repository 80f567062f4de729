#pragma once

#include <QLoggingCategory>
#include <QString>
#include <qcoro/qcorotask.h>

#include <exception>
#include <type_traits>

namespace vistrel {

// Writes the end of a failed operation to `log`: "<what> stopped" at debug level for a stop
// (`isCancellation`), else "<what> failed: " and the failure's error chain as a warning.
void logFailure(const QLoggingCategory& log, const QString& what,
                const std::exception_ptr& failure);

// Awaits `operation`, and when it throws, writes the failure as `logFailure` does and throws it
// on unchanged. `log` must outlive the task (a category is static).
template <class T>
QCoro::Task<T> withFailureLogged(const QLoggingCategory& log, QString what,
                                 QCoro::Task<T> operation) {
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await operation;
            co_return;
        } else {
            co_return co_await operation;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(log, what, failure);
    std::rethrow_exception(failure);
}

} // namespace vistrel
