#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.design": Warnings: a bundled font not registered. Debug: what the
// desktop's settings portal could not give.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(designLog)

} // namespace vistrel
