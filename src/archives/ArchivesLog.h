#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.archives": configuration archives and automatic versions. Warnings:
// an archive or a version not read or written, earlier backups not copied, with the error chain.
// Info: each archive read or written. Debug: each automatic version written or found unchanged.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(archivesLog)

} // namespace vistrel
