/*
 * Defines the sync logging category, with messages below Info off by default.
 */
#include "sync/SyncLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(syncLog, "vistrel.sync", QtInfoMsg)

} // namespace vistrel
