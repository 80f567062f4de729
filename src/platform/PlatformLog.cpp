/*
 * Defines the platform log category; messages below Info are off by default.
 */
#include "platform/PlatformLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(platformLog, "vistrel.platform", QtInfoMsg)

} // namespace vistrel
