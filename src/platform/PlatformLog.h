#pragma once

#include <QLoggingCategory>

namespace vistrel {

// "vistrel.platform": Info: a desktop service that is missing (notifications, event
// sounds).
// Never a password, a key, a passphrase, a token or a file's content.
Q_DECLARE_LOGGING_CATEGORY(platformLog)

} // namespace vistrel
