#pragma once

#include "core/Error.h"
#include "sync/CloudRecord.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <qcoro/qcorotask.h>

namespace vistrel {

// The user's cloud account as a transport sees it.
enum class CloudAccountStatus { available, noAccount, restricted, temporarilyUnavailable };

enum class CloudSyncTransportErrorCase {
    // The account cannot use the storage: refused credentials, no permission.
    unavailable,
    quotaExceeded,
    // Every other failure of the service, a reply that cannot be trusted included.
    network,
    // The user deleted the application's data; the transport already forgot its
    // position.
    deletedByUser,
    // The stored key does not open this cloud's data (another passphrase).
    keyMismatch,
};

// What a transport's cloud operations throw. The sync controller turns the case into the
// failure it shows, so the error carries no text for the user: it describes itself by its
// technical form.
class CloudSyncTransportError final
    : public ErrorFamily<CloudSyncTransportError, CloudSyncTransportErrorCase> {
public:
    static constexpr const char* familyName = "CloudSyncTransportError";

    using ErrorFamily::ErrorFamily;
};

struct CloudFetchAllResult {
    QList<CloudRecord> records;
    // Records present in the cloud that could not be read here (sorted). Their version is
    // known, so a save of this computer's own version replaces the one that was read, and
    // only that one.
    QStringList unreadableNames;
};

struct CloudChanges {
    // Created or changed since the position, each name once, in its latest version.
    QList<CloudRecord> changed;
    // Sorted, each once, never a name of `changed`.
    QStringList deleted;
    // Created or changed since the position but unreadable here, known as the full read's
    // are; sorted, never a name of the two lists above.
    QStringList unreadable;
};

// Moves whole records between this computer and the user's cloud storage, and keeps what
// makes incremental fetches and conflict detection possible. Operations are awaited on the
// thread that owns the transport and run one at a time: a call waits for the one before it.
class CloudSyncTransport {
public:
    virtual ~CloudSyncTransport() = default;

    // Never throws; `temporarilyUnavailable` when the status cannot be found.
    virtual QCoro::Task<CloudAccountStatus> accountStatus() = 0;
    // Every record, and restarts the position from this full read.
    virtual QCoro::Task<CloudFetchAllResult> fetchAllRecords() = 0;
    virtual QCoro::Task<CloudChanges> fetchChanges() = 0;
    // Saves and deletes, each only over the version last known here. Returns, for every save
    // or deletion refused because the cloud holds a newer version, that version: it was not
    // stored (or not deleted), and the caller merges it and pushes again. Deleting a name
    // the cloud does not hold is no error.
    virtual QCoro::Task<QList<CloudRecord>> pushChanges(QList<CloudRecord> saves,
                                                        QStringList deletions) = 0;
    virtual bool supportsPushNotifications() const { return false; }
    virtual QCoro::Task<void> ensureSubscription() { co_return; }

    // The position and the known versions, for the caller to keep with its sync state; a
    // value given back by `setPosition` makes the next fetch start from there again. An
    // empty object is the position of a transport that never fetched.
    virtual QJsonObject position() const = 0;
    virtual void setPosition(const QJsonObject& position) = 0;
};

} // namespace vistrel
