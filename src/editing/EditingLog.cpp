/*
 * Debug messages stay off by default, since the threshold starts at info.
 */
#include "editing/EditingLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(editingLog, "vistrel.editing", QtInfoMsg)

} // namespace vistrel
