/*
 * Defines the archives' log category; debug messages are off by default.
 */
#include "archives/ArchivesLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(archivesLog, "vistrel.archives", QtInfoMsg)

} // namespace vistrel
