#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.editing": remote editing. Warnings: a send or a comparison that failed,
// with its error chain. Debug: each send and comparison done.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(editingLog)

} // namespace vistrel
