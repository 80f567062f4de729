#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.core": Warnings: a background task that ended with an error.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(coreLog)

} // namespace vistrel
