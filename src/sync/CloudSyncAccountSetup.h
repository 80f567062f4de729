#pragma once

#include "core/Error.h"
#include "core/WorkerPool.h"
#include "platform/CredentialStore.h"
#include "sync/CloudSyncAccount.h"
#include "sync/CloudSyncTransport.h"
#include "sync/WebDavClient.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

namespace vistrel {

enum class CloudSyncAccountErrorCase {
    // Not an https address with a host.
    invalidAddress,
    // No trusted TLS connection, or no WebDAV answer.
    unreachable,
    credentialsRefused,
    // Conditional writes are not honoured, so edits could be lost.
    unsupportedServer,
    wrongPassphrase,
    // The zone's marker cannot be used.
    unreadableZone,
    // The secure store refused the password or the key.
    secretsUnavailable,
};

// Why an account could not be set up. Nothing is stored then.
class CloudSyncAccountError final
    : public ErrorFamily<CloudSyncAccountError, CloudSyncAccountErrorCase> {
public:
    static constexpr const char* familyName = "CloudSyncAccountError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;
};

struct CloudSyncAccountRequest {
    QString address;
    QString user;
    QString password;
    QString passphrase;
};

struct CloudSyncSetupEnvironment {
    std::shared_ptr<CredentialStore> secrets;
    // The key derivation runs here, never on the awaiting thread.
    std::shared_ptr<WorkerPool> workers;
    std::optional<QString> extraCAFile;
    std::chrono::milliseconds transferTimeout = webDavTransferTimeout;
    std::chrono::milliseconds requestDeadline = webDavRequestDeadline;
};

// Checks the server (TLS, credentials, and on a throw-away resource that If-None-Match and
// If-Match are honoured and that each save gives a strong entity tag that a save naming it
// in If-Match may replace), derives the key from the passphrase with the zone marker's salt and
// iterations (a new marker, 600,000 iterations, when the cloud has none), refuses a
// passphrase whose key does not open the marker, stores the password and key in the secure
// store and returns the account for the settings. Throws CloudSyncAccountError.
QCoro::Task<CloudSyncAccount> setUpCloudSyncAccount(CloudSyncAccountRequest request,
                                                    CloudSyncSetupEnvironment environment);

// The application's transport: none without a stored account, or while `allowed` is off
// (tests and tools never reach the user's cloud).
std::shared_ptr<CloudSyncTransport>
makeCloudSyncTransport(bool allowed, const std::optional<CloudSyncAccount>& account,
                       std::shared_ptr<CredentialStore> secrets,
                       std::optional<QString> extraCAFile = {});

} // namespace vistrel
