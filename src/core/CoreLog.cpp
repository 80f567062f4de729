/*
 * Defines the core log category, with debug messages off by default.
 */
#include "core/CoreLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(coreLog, "vistrel.core", QtInfoMsg)

} // namespace vistrel
