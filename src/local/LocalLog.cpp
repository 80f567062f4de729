/*
 * Defines the log category, with debug messages off by default.
 */
#include "local/LocalLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(localLog, "vistrel.local", QtInfoMsg)

} // namespace vistrel
