/*
 * Defines the category at info level, so debug messages start off.
 */
#include "transport/ftp/FTPLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(ftpLog, "vistrel.ftp", QtInfoMsg)

} // namespace vistrel
