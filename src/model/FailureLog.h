#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>

namespace vistrel {

// Writes the end of a failed operation to `log`: "<what> stopped" at debug level for a stop
// (`isCancellation`), else "<what> failed: " and the failure's error chain as a warning.
void logFailure(const QLoggingCategory& log, const QString& what,
                const std::exception_ptr& failure);

} // namespace vistrel
