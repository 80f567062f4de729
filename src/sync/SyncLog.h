#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.sync": the configuration sync. Warnings: a sync pass or an account's
// set-up that failed, with its error chain; cloud records skipped. Info: the account set up; a
// request sent again or left without an answer; records refused as changed elsewhere. Debug: each
// WebDAV exchange (verb, address without user information, status), each push.
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(syncLog)

} // namespace vistrel
