#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.app": Warnings: the settings, the library, the history or a reset not
// read or written. Info: the update check, the library rebuilt or restored.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(appLog)

} // namespace vistrel
