#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.engine": the decisions of a deployment. Warnings: a damaged manifest,
// moved aside or left in place. Debug: each change an analysis plans, those a transfer will skip
// included (identical, protected, the destination's own), each manifest written.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(engineLog)

} // namespace vistrel
