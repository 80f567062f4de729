/*
 * Splits failures by the exception they hold: a cancellation stays out of the warnings, and its
 * error chain is not built.
 */
#include "model/FailureLog.h"

#include "model/ErrorChain.h"

namespace vistrel {

void logFailure(const QLoggingCategory& log, const QString& what,
                const std::exception_ptr& failure) {
    if (isCancellation(failure))
        qCDebug(log).noquote() << what << "stopped";
    else
        qCWarning(log).noquote() << what << "failed:" << errorChainText(failure);
}

} // namespace vistrel
