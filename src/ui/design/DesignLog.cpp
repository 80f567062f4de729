/*
 * Defines the design logging category, with debug messages off by default.
 */
#include "ui/design/DesignLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(designLog, "vistrel.design", QtInfoMsg)

} // namespace vistrel
