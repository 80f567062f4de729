#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.local": the local target folder. Warnings: each failed
// operation and each file a deployment could not copy or remove, with its error chain. Info: a
// copy tried again, with its cause. Debug: the target folder opened and closed, each operation
// started, each file placed, removed or skipped.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(localLog)

} // namespace vistrel
