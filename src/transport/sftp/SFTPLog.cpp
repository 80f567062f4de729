/*
 * Defines the SFTP logging category; debug messages are off by default.
 */
#include "transport/sftp/SFTPLog.h"

namespace vistrel {

Q_LOGGING_CATEGORY(sftpLog, "vistrel.sftp", QtInfoMsg)

} // namespace vistrel
