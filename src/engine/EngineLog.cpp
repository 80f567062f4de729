/*
 * Defines the engine's log category, with debug messages off by default.
 */
#include "engine/EngineLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(engineLog, "vistrel.engine", QtInfoMsg)

} // namespace vistrel
