#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.sftp": the SFTP servers. Warnings: each failed operation and each
// file a deployment could not place or remove, with its error chain. Info: an upload tried again,
// with its cause. Debug: each connection opened and closed (host and port), each operation
// started, each file placed, removed or skipped.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(sftpLog)

} // namespace vistrel
