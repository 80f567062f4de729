/*
 * Defines the appLog category, whose debug messages are off by default.
 */
#include "app/AppLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(appLog, "vistrel.app", QtInfoMsg)

} // namespace vistrel
