#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.ftp": the FTP and FTPS servers. Warnings: each failed operation and
// each file a deployment could not place or remove, with its error chain. Info: a request tried
// again on a fresh connection and an upload tried again, with their causes; a further connection
// the server refused. Debug: each connection opened and closed (host and port), each operation
// started, each request that failed, each file placed, removed or skipped.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(ftpLog)

} // namespace vistrel
