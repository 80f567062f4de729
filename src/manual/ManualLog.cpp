/*
 * Defines the log category, with debug messages off until a logging rule enables them.
 */
#include "manual/ManualLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(manualLog, "vistrel.manual", QtInfoMsg)

} // namespace vistrel
