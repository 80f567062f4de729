#pragma once

#include "sync/CloudSync.h"
#include "sync/CloudSyncTransport.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <vector>

namespace vistrel {

// This computer's side of a sync: the saved profiles, in their order, and the settings.
struct CloudSyncLocal {
    std::vector<SyncedProfile> profiles;
    SyncedSettings settings;

    friend bool operator==(const CloudSyncLocal&, const CloudSyncLocal&) = default;
};

// What merging the cloud's side changed, for the model to apply.
struct CloudSyncIncoming {
    // The whole side this computer must have now: kept profiles in place, added ones at
    // the end in arrival order, removed ones gone.
    CloudSyncLocal local;
    QList<QUuid> addedProfiles;
    QList<QUuid> removedProfiles;
    // Profiles that existed here and whose payload was replaced.
    QHash<QUuid, CloudProfileChange> changedProfiles;
    bool settingsChanged = false;
    // First sync only: this computer's id → the cloud profile of the same content.
    QHash<QUuid, QUuid> renamedProfiles;
    // Profiles whose record the cloud holds but this computer cannot read, to tell the user:
    // such a profile is neither added, changed nor removed here.
    QList<QUuid> unreadableProfiles;
    // Records whose change from this computer the cloud still refused at the push's last
    // attempt (sorted): the change waits for the next run, and this one did not succeed.
    QStringList refusedRecords;

    bool changesNothing() const {
        return addedProfiles.isEmpty() && removedProfiles.isEmpty() && changedProfiles.isEmpty() &&
               renamedProfiles.isEmpty() && !settingsChanged && unreadableProfiles.isEmpty();
    }
    // Folds a later merge of the same run into this one.
    void absorb(const CloudSyncIncoming& later);

    friend bool operator==(const CloudSyncIncoming&, const CloudSyncIncoming&) = default;
};

struct CloudOutgoingChanges {
    QList<CloudRecord> saves;
    QStringList deletions;
};

// Merges fetched records and deletions into `local` against the bases of `state`, which it
// moves to the cloud's versions. Invalid profile records are skipped.
CloudSyncIncoming mergeCloudChanges(const QList<CloudRecord>& changed, const QStringList& deleted,
                                    const CloudSyncLocal& local, CloudSyncState& state);
// What differs from the bases, each stamped with the time of its change here (else the time it
// was first found waiting), or with its own later date when a merge made it.
// Profiles missing here are deleted only when some remain or the user emptied the list.
CloudOutgoingChanges outgoingCloudChanges(const CloudSyncLocal& local, CloudSyncState& state,
                                          Date runDate, bool userEmptiedProfiles);
void commitPushedChanges(const QList<CloudRecord>& accepted, const QStringList& deleted,
                         CloudSyncState& state);
// Pushes what differs, merging refused saves back into `incoming`; at most three transport
// calls, after which what still differs is named in `incoming.refusedRecords`. Transport
// errors reach the caller, whose copies then hold a partial run.
QCoro::Task<void> pushCloudChanges(CloudSyncTransport& transport, CloudSyncIncoming& incoming,
                                   CloudSyncState& state, Date runDate, bool userEmptiedProfiles);

// One regular pass: the changes since the kept position merged against the bases, then
// pushed. On success `state` holds the transport's new position with the new bases; on an
// error the transport goes back to the kept position, so the next pass fetches again what
// this one fetched but never kept. A pass, or a first sync, that leaves refused records keeps
// what it merged but not the date of the last success.
QCoro::Task<CloudSyncIncoming> runCloudSyncPass(CloudSyncTransport& transport,
                                                const CloudSyncLocal& local, CloudSyncState& state,
                                                Date runDate, bool userEmptiedProfiles);

// What the sync shows after a pass, a first sync or a restore that gave `incoming`.
CloudSyncActivity activityAfter(const CloudSyncIncoming& incoming);

// The first sync, with no agreed bases: a fresh state built from every record of the cloud
// and this computer's side combined as `choice` says, then pushed. Like a pass, it keeps the
// transport's position in `state` on success and hands the kept one back on an error.
QCoro::Task<CloudSyncIncoming> reconcileWithCloud(CloudSyncTransport& transport,
                                                  CloudSyncLocal local, CloudSyncFirstChoice choice,
                                                  CloudSyncState& state, Date runDate);

} // namespace vistrel
