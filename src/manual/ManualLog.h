#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.manual": manual transfers and deletions. Warnings: each item not
// transferred or not removed, with its error chain. Debug: each file uploaded or downloaded, each
// item removed, each item skipped as excluded or protected.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(manualLog)

} // namespace vistrel
