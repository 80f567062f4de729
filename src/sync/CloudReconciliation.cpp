/*
 * Brings this computer's profiles and settings into step with the cloud by three-way merging
 * against the versions both sides last agreed on, the bases held in the sync state. A regular pass
 * fetches changes, merges them, which moves the bases to the cloud's versions, then pushes
 * whatever still differs from those bases. A first sync builds new bases from all the cloud's
 * records and goes through the same push. Refused pushes are merged like fetched records and tried
 * again. The state is shared and changed in place by nearly each step, so merging must come before
 * working out what to send.
 */
#include "sync/CloudReconciliation.h"

#include "core/Uuid.h"
#include "model/FailureLog.h"
#include "sync/CloudMerge.h"
#include "sync/SyncLog.h"

#include <QSet>

#include <algorithm>

namespace vistrel {

namespace {

const QString profilePrefix = QStringLiteral("profile.");

// The id of a profile record name; nothing for "settings" and malformed names.
std::optional<QUuid> profileIDOfName(const QString& name) {
    // The settings record is turned away here, so callers can pass any record name and treat an
    // empty result as "not a profile".
    if (!name.startsWith(profilePrefix))
        return std::nullopt;
    return parseUuid(name.mid(profilePrefix.size()));
}

// Turns the exception of a failed validation into an answer, so one bad record is skipped instead
// of ending the whole sync. Exceptions not derived from std::exception still get through.
bool isValid(const SyncedProfile& profile) {
    try {
        profile.validate();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Gives end() when the id is missing. The iterator points into the vector, so it must not be used
// after an insertion or an erase.
std::vector<SyncedProfile>::iterator findProfile(std::vector<SyncedProfile>& profiles,
                                                 const QUuid& id) {
    return std::find_if(profiles.begin(), profiles.end(),
                        [&](const SyncedProfile& p) { return p.id == id; });
}

// One of the three is enough. A change with none of them is still reported in changedProfiles but
// does not put the profile up for review.
bool reportsForReview(const CloudProfileChange& change) {
    return change.serverChanged || change.remoteRootChanged ||
           !change.weakenedProtections.isEmpty();
}

// Tests against the growing list, so repeats within `later` are dropped too: [A, B] with [B, C, C]
// gives [A, B, C].
void appendNew(QList<QUuid>& list, const QList<QUuid>& later) {
    for (const QUuid& id : later) {
        if (!list.contains(id))
            list.append(id);
    }
}

// The profiles of unreadable record names; the settings have no one to name.
QList<QUuid> unreadableProfileIDs(const QStringList& names) {
    QList<QUuid> ids;
    for (const QString& name : names) {
        if (const std::optional<QUuid> id = profileIDOfName(name))
            ids.append(*id);
    }
    return ids;
}

// Takes the remote settings whole when there is no base or nothing was edited here since it;
// otherwise merges three ways. The date is left out of the comparisons, so a newer date alone does
// not count as a change.
void mergeSettingsRecord(const SyncedSettings& remote, CloudSyncIncoming& result,
                         CloudSyncState& state) {
    SyncedSettings& current = result.local.settings;
    const SyncedSettings merged =
        !state.settingsBase || current.equalsApartFromDate(*state.settingsBase)
            ? remote
            : SyncedSettings::merged(state.settingsBase, current, remote);
    if (!merged.equalsApartFromDate(current)) {
        current = merged;
        result.settingsChanged = true;
    }
    // The base becomes the cloud's version, not the merged one: what the merge kept from here then
    // differs from the base, and that difference is what makes outgoingCloudChanges upload it.
    state.settingsBase = remote;
    // With nothing left to upload the waiting date goes. Otherwise it stays, so the upload carries
    // the time of the edit rather than of the merge.
    if (merged.equalsApartFromDate(remote))
        state.localModifiedAt.remove(settingsRecordName);
}

// Handles three cases: the profile is here and is merged, it is missing here and comes in, or it
// was deleted here and the deletion stands. Each of them ends by moving the base to the remote
// version.
void mergeProfileRecord(const SyncedProfile& remote, CloudSyncIncoming& result,
                        CloudSyncState& state) {
    // Leaves before the base is touched, so an invalid record changes neither the profile here nor
    // what it is compared with later.
    if (!isValid(remote))
        return;
    const QString name = profileRecordName(remote.id);
    // A copy, since the merge needs the old base and the insert at the end replaces it.
    const std::optional<SyncedProfile> base =
        state.profileBases.contains(remote.id)
            ? std::optional<SyncedProfile>(state.profileBases.value(remote.id))
            : std::nullopt;
    std::vector<SyncedProfile>& profiles = result.local.profiles;
    if (auto local = findProfile(profiles, remote.id); local != profiles.end()) {
        // Without a base there is no proof that the local copy is untouched, so it is merged
        // rather than overwritten.
        const SyncedProfile merged = base && local->hasSameContent(*base)
                                         ? remote
                                         : SyncedProfile::merged(base, *local, remote);
        if (!local->hasSameContent(merged)) {
            // Must be built before the assignment below, while `local` still holds the old version
            // to compare with.
            const CloudProfileChange change(*local, merged);
            if (reportsForReview(change))
                state.profilesToReview.insert(remote.id);
            result.changedProfiles.insert(remote.id, change);
            *local = merged;
        }
        if (remote.hasSameContent(merged))
            state.localModifiedAt.remove(name);
    } else if (!base || !remote.hasSameContent(*base)) {
        // New here, or changed elsewhere after this computer deleted it: the change wins.
        profiles.push_back(remote);
        // A profile deleted here whose remote version still equals the base does not get this far:
        // it stays absent while its base stays, and outgoingCloudChanges turns that pair into a
        // deletion.
        result.addedProfiles.append(remote.id);
        state.profilesToFinish.insert(remote.id);
        state.localModifiedAt.remove(name);
    }
    state.profileBases.insert(remote.id, remote);
}

// Removes the profile here only if it still has the content of its base. Names that are not
// profile names, the settings among them, are ignored.
void mergeDeletion(const QString& name, CloudSyncIncoming& result, CloudSyncState& state) {
    const std::optional<QUuid> id = profileIDOfName(name);
    if (!id)
        return;
    // The base is taken out whatever happens next. If the profile is already gone here too, this
    // keeps the push from asking for a deletion the cloud has already made.
    const std::optional<SyncedProfile> base =
        state.profileBases.contains(*id)
            ? std::optional<SyncedProfile>(state.profileBases.take(*id))
            : std::nullopt;
    std::vector<SyncedProfile>& profiles = result.local.profiles;
    const auto local = findProfile(profiles, *id);
    // A profile edited here since the last agreement outlives the deletion: without its
    // base it is uploaded again.
    if (local == profiles.end() || !base || !local->hasSameContent(*base))
        return;
    profiles.erase(local);
    result.removedProfiles.append(*id);
    // Clears the pending marks as well, so that nothing waits on a profile that no longer exists
    // here.
    state.profilesToFinish.remove(*id);
    state.profilesToReview.remove(*id);
    state.localModifiedAt.remove(name);
}

} // namespace

// `later` must have been merged from this object's `local`, as pushCloudChanges does; that is why
// its `local` can replace this one whole. Renamed profiles and refused records are left as they
// are, since mergeCloudChanges fills neither.
void CloudSyncIncoming::absorb(const CloudSyncIncoming& later) {
    local = later.local;
    appendNew(addedProfiles, later.addedProfiles);
    appendNew(removedProfiles, later.removedProfiles);
    for (auto it = later.changedProfiles.cbegin(); it != later.changedProfiles.cend(); ++it) {
        auto earlier = changedProfiles.find(it.key());
        if (earlier == changedProfiles.end()) {
            changedProfiles.insert(it.key(), *it);
            continue;
        }
        CloudProfileChange combined;
        combined.serverChanged = earlier->serverChanged || it->serverChanged;
        combined.remoteRootChanged = earlier->remoteRootChanged || it->remoteRootChanged;
        // The later value counts only if the later step changed the server. With a server change
        // first and another kind of change after it, the earlier value stays.
        combined.toLocal = it->serverChanged ? it->toLocal : earlier->toLocal;
        combined.weakenedProtections = earlier->weakenedProtections;
        for (const QString& entry : it->weakenedProtections) {
            if (!combined.weakenedProtections.contains(entry))
                combined.weakenedProtections.append(entry);
        }
        *earlier = std::move(combined);
    }
    settingsChanged = settingsChanged || later.settingsChanged;
    appendNew(unreadableProfiles, later.unreadableProfiles);
}

// Works on a copy of `local` and returns it in the result, but changes `state` directly. Calling
// it twice with the same input is therefore not the same as calling it once.
CloudSyncIncoming mergeCloudChanges(const QList<CloudRecord>& changed, const QStringList& deleted,
                                    const CloudSyncLocal& local, CloudSyncState& state) {
    CloudSyncIncoming result;
    result.local = local;
    for (const CloudRecord& record : changed) {
        if (const SyncedSettings* settings = record.settings())
            mergeSettingsRecord(*settings, result, state);
        else if (const SyncedProfile* profile = record.profile())
            mergeProfileRecord(*profile, result, state);
    }
    // Deletions come after the records, so a name in both lists is judged against the base its
    // record has just set.
    for (const QString& name : deleted)
        mergeDeletion(name, result, state);
    return result;
}

// Compares by content, so a profile or settings with merely another date are not sent. Sends
// nothing itself, but records in `state` when each waiting change was first found.
CloudOutgoingChanges outgoingCloudChanges(const CloudSyncLocal& local, CloudSyncState& state,
                                          Date runDate, bool userEmptiedProfiles) {
    CloudOutgoingChanges outgoing;
    // Stores the date it gives out, so a change keeps it across retries and runs: found at 10:00
    // and refused, it is still stamped 10:00 in a run at 11:00.
    const auto stamp = [&](const QString& name) {
        const Date date = state.localModifiedAt.value(name, runDate);
        state.localModifiedAt.insert(name, date);
        return date;
    };
    QSet<QUuid> localIDs;
    for (const SyncedProfile& profile : local.profiles) {
        localIDs.insert(profile.id);
        const QString name = profileRecordName(profile.id);
        const auto base = state.profileBases.constFind(profile.id);
        // Also reached when an edit was undone before it was sent: the leftover date goes, so a
        // later edit does not inherit it.
        if (base != state.profileBases.cend() && profile.hasSameContent(*base)) {
            state.localModifiedAt.remove(name);
            continue;
        }
        SyncedProfile upload = profile;
        // A merge may have given the profile a date later than the waiting one; taking the larger
        // keeps the upload from looking older than what it holds.
        upload.modifiedAt = std::max(stamp(name), profile.modifiedAt);
        outgoing.saves.append(CloudRecord(std::move(upload)));
    }
    // Without a base the settings are always sent, which is how they first reach an empty cloud.
    if (state.settingsBase && local.settings.equalsApartFromDate(*state.settingsBase)) {
        state.localModifiedAt.remove(settingsRecordName);
    } else {
        SyncedSettings upload = local.settings;
        upload.modifiedAt = std::max(stamp(settingsRecordName), local.settings.modifiedAt);
        outgoing.saves.append(CloudRecord(std::move(upload)));
    }

    // An empty list the user did not make is a lost library, not a wish to delete it all.
    if (local.profiles.empty() && !userEmptiedProfiles)
        return outgoing;
    // A base with no profile here means a deletion made here. QHash has no dependable order, so
    // the ids are sorted as text to give the same list for the same state.
    QStringList gone;
    for (auto it = state.profileBases.cbegin(); it != state.profileBases.cend(); ++it) {
        if (!localIDs.contains(it.key()))
            gone.append(uuidText(it.key()));
    }
    gone.sort();
    for (const QString& idText : gone)
        outgoing.deletions.append(profileRecordName(*parseUuid(idText)));
    return outgoing;
}

// Makes the accepted uploads the new bases, so the next comparison finds no difference. Pass only
// what the cloud took: a refused record entered here would count as agreed and not be sent again.
void commitPushedChanges(const QList<CloudRecord>& accepted, const QStringList& deleted,
                         CloudSyncState& state) {
    for (const CloudRecord& record : accepted) {
        if (const SyncedSettings* settings = record.settings())
            state.settingsBase = *settings;
        else if (const SyncedProfile* profile = record.profile())
            state.profileBases.insert(profile->id, *profile);
        state.localModifiedAt.remove(record.recordName());
    }
    for (const QString& name : deleted) {
        if (const std::optional<QUuid> id = profileIDOfName(name))
            state.profileBases.remove(*id);
        state.localModifiedAt.remove(name);
    }
}

// Each round works out the difference afresh, pushes it, commits what was accepted and merges what
// was refused. `incoming` and `state` are references used across suspensions, so the caller must
// keep them alive until the task ends.
QCoro::Task<void> pushCloudChanges(CloudSyncTransport& transport, CloudSyncIncoming& incoming,
                                   CloudSyncState& state, Date runDate, bool userEmptiedProfiles) {
    for (int attempt = 0;; ++attempt) {
        CloudOutgoingChanges outgoing =
            outgoingCloudChanges(incoming.local, state, runDate, userEmptiedProfiles);
        // Also the way out after a refusal when the merge took the cloud's version whole, leaving
        // nothing to send.
        if (outgoing.saves.isEmpty() && outgoing.deletions.isEmpty())
            co_return;
        const QList<CloudRecord> refused =
            co_await transport.pushChanges(outgoing.saves, outgoing.deletions);
        // Refusals can concern saves and deletions alike, so both lists are filtered by record
        // name.
        QSet<QString> refusedNames;
        for (const CloudRecord& record : refused)
            refusedNames.insert(record.recordName());
        QList<CloudRecord> accepted;
        for (const CloudRecord& record : outgoing.saves) {
            if (!refusedNames.contains(record.recordName()))
                accepted.append(record);
        }
        QStringList deleted;
        for (const QString& name : outgoing.deletions) {
            if (!refusedNames.contains(name))
                deleted.append(name);
        }
        // Committed before the refused records are merged, so the next round sends again just what
        // is still unsettled.
        commitPushedChanges(accepted, deleted, state);
        qCDebug(syncLog) << "pushed" << accepted.size() << "record(s) and" << deleted.size()
                         << "deletion(s)";
        if (refused.isEmpty())
            co_return;
        // Refused records arrive as the cloud's current versions and are merged like fetched ones.
        // This is done after the last attempt too, so its result also reaches this computer.
        incoming.absorb(mergeCloudChanges(refused, {}, incoming.local, state));
        // Three refusals end the push; what still differs goes with the next run. A server
        // that refuses every save over a version would otherwise pass for one in step.
        if (attempt == 2) {
            qCInfo(syncLog) << refused.size()
                            << "record(s) changed elsewhere again; left for the next run";
            // Asked on a copy: the state stays as the last attempt left it.
            CloudSyncState copy = state;
            const CloudOutgoingChanges left =
                outgoingCloudChanges(incoming.local, copy, runDate, userEmptiedProfiles);
            // Names what still differs after the last merge, not all that was refused. If that
            // merge settled everything, the list stays empty and the run counts as a success.
            for (const CloudRecord& record : left.saves)
                incoming.refusedRecords.append(record.recordName());
            incoming.refusedRecords += left.deletions;
            incoming.refusedRecords.sort();
            co_return;
        }
        qCInfo(syncLog) << refused.size()
                        << "record(s) refused as changed elsewhere; merged and pushed again";
    }
}

CloudSyncActivity activityAfter(const CloudSyncIncoming& incoming) {
    if (incoming.refusedRecords.isEmpty())
        return CloudSyncActivity{};
    return CloudSyncActivity::failedWith(CloudSyncFailure::changesNotSaved);
}

namespace {

// Runs `pass`; when it throws, the transport forgets what it fetched since `kept`.
template <class Pass>
QCoro::Task<CloudSyncIncoming> keepingPosition(CloudSyncTransport& transport, QJsonObject kept,
                                               Pass pass) {
    // `pass` is held by value so that the lambda and its captures outlive the suspensions of the
    // coroutine it starts. It is awaited inside the try, as an exception thrown after a suspension
    // surfaces at the co_await.
    std::exception_ptr failure;
    try {
        co_return co_await pass();
    } catch (...) {
        failure = std::current_exception();
    }
    logFailure(syncLog(), QStringLiteral("sync pass"), failure);
    // Restores just the transport. Changes `pass` already made to the caller's state are not
    // undone.
    transport.setPosition(kept);
    std::rethrow_exception(failure);
}

QCoro::Task<CloudSyncIncoming> reconcile(CloudSyncTransport& transport, CloudSyncLocal local,
                                         CloudSyncFirstChoice choice, CloudSyncState& state,
                                         Date runDate);

} // namespace

QCoro::Task<CloudSyncIncoming> runCloudSyncPass(CloudSyncTransport& transport,
                                                const CloudSyncLocal& local, CloudSyncState& state,
                                                Date runDate, bool userEmptiedProfiles) {
    // The position is copied before the pass starts; an empty object stands for no position yet.
    co_return co_await keepingPosition(
        transport, state.transportPosition.value_or(QJsonObject{}),
        [&]() -> QCoro::Task<CloudSyncIncoming> {
            const CloudChanges changes = co_await transport.fetchChanges();
            CloudSyncIncoming incoming =
                mergeCloudChanges(changes.changed, changes.deleted, local, state);
            incoming.unreadableProfiles = unreadableProfileIDs(changes.unreadable);
            co_await pushCloudChanges(transport, incoming, state, runDate, userEmptiedProfiles);
            if (incoming.refusedRecords.isEmpty())
                state.lastSuccessAt = runDate;
            // Written last, after fetch, merge and push have all gone through, so an exception in
            // any of them leaves the old position in `state`.
            state.transportPosition = transport.position();
            co_return incoming;
        });
}

QCoro::Task<CloudSyncIncoming> reconcileWithCloud(CloudSyncTransport& transport,
                                                  CloudSyncLocal local, CloudSyncFirstChoice choice,
                                                  CloudSyncState& state, Date runDate) {
    // The kept position has to be read before reconcile runs, because reconcile replaces `state`
    // and the position in it.
    co_return co_await keepingPosition(transport, state.transportPosition.value_or(QJsonObject{}),
                                       [&]() -> QCoro::Task<CloudSyncIncoming> {
                                           CloudSyncIncoming result = co_await reconcile(
                                               transport, std::move(local), choice, state, runDate);
                                           state.transportPosition = transport.position();
                                           co_return result;
                                       });
}

namespace {

// Builds the new list and the new bases from the cloud's records, then leaves the uploads to
// pushCloudChanges. `local` stays unchanged throughout, as later steps still compare with it.
QCoro::Task<CloudSyncIncoming> reconcile(CloudSyncTransport& transport, CloudSyncLocal local,
                                         CloudSyncFirstChoice choice, CloudSyncState& state,
                                         Date runDate) {
    const CloudFetchAllResult all = co_await transport.fetchAllRecords();

    std::optional<SyncedSettings> cloudSettings;
    std::vector<SyncedProfile> cloudProfiles;
    // Every record name the cloud holds, readable here or not.
    QSet<QString> presentNames(all.unreadableNames.cbegin(), all.unreadableNames.cend());
    // A profile that fails validation is left out of cloudProfiles but its name is noted, which
    // later tells "unusable here" from "not in the cloud".
    for (const CloudRecord& record : all.records) {
        presentNames.insert(record.recordName());
        if (const SyncedSettings* settings = record.settings())
            cloudSettings = *settings;
        else if (const SyncedProfile* profile = record.profile(); profile && isValid(*profile))
            cloudProfiles.push_back(*profile);
    }

    // Reset only after the fetch has succeeded: if the fetch throws, the earlier state is still
    // whole.
    state = CloudSyncState{};
    state.isEnabled = true;
    CloudSyncIncoming result;
    result.local = local;
    result.unreadableProfiles = unreadableProfileIDs(all.unreadableNames);

    // With no usable record in the cloud, this side stays as it is and, lacking bases, is uploaded
    // in full.
    if (!cloudProfiles.empty() || cloudSettings) {
        for (const SyncedProfile& profile : cloudProfiles)
            state.profileBases.insert(profile.id, profile);
        state.settingsBase = cloudSettings;

        QSet<QUuid> cloudIDs;
        for (const SyncedProfile& profile : cloudProfiles)
            cloudIDs.insert(profile.id);
        // The last profile with an id is its base; the list takes that one too.
        const auto cloudVersion = [&](const QUuid& id) { return state.profileBases.value(id); };

        std::vector<SyncedProfile> list;
        QSet<QUuid> listed;
        // The first entry for an id fixes its place in the list; later ones are dropped.
        const auto append = [&](const SyncedProfile& profile) {
            if (!listed.contains(profile.id)) {
                listed.insert(profile.id);
                list.push_back(profile);
            }
        };
        // Keeps the local order. Local A, B, C against cloud A and D, where B has the content of
        // D, gives A in the cloud's version, C, then D, with B renamed to D. C has no base and is
        // uploaded.
        if (choice == CloudSyncFirstChoice::combine && !local.profiles.empty()) {
            for (const auto& [localID, cloudID] :
                 matchingProfilePairs(local.profiles, cloudProfiles))
                result.renamedProfiles.insert(localID, cloudID);
            QSet<QUuid> unmatched;
            for (const SyncedProfile& profile : unmatchedProfiles(local.profiles, cloudProfiles))
                unmatched.insert(profile.id);
            for (const SyncedProfile& profile : local.profiles) {
                if (cloudIDs.contains(profile.id))
                    append(cloudVersion(profile.id));
                else if (unmatched.contains(profile.id))
                    append(profile);
            }
        } else {
            // A profile whose record is there but unusable here stays: taking it away
            // would lose it here while the cloud's copy serves nobody.
            std::vector<SyncedProfile> kept;
            // Local A, B, C against cloud A and D, with B's record unreadable, gives A, D, B and
            // removes C. Having no base, B is offered for upload by the push.
            for (const SyncedProfile& profile : local.profiles) {
                if (cloudIDs.contains(profile.id))
                    continue;
                if (presentNames.contains(profileRecordName(profile.id)))
                    kept.push_back(profile);
                else
                    result.removedProfiles.append(profile.id);
            }
            for (const SyncedProfile& profile : cloudProfiles)
                append(cloudVersion(profile.id));
            for (const SyncedProfile& profile : kept)
                append(profile);
        }
        // Adds the cloud profiles not listed yet when combining; after the other branch they are
        // all there already.
        for (const SyncedProfile& profile : cloudProfiles)
            append(cloudVersion(profile.id));

        QSet<QUuid> localIDs;
        for (const SyncedProfile& profile : local.profiles)
            localIDs.insert(profile.id);
        // A renamed profile was already here under another id, so its cloud counterpart is not
        // reported as added.
        const QList<QUuid> renamedTargets = result.renamedProfiles.values();
        for (const SyncedProfile& profile : cloudProfiles) {
            if (localIDs.contains(profile.id) || renamedTargets.contains(profile.id) ||
                result.addedProfiles.contains(profile.id))
                continue;
            result.addedProfiles.append(profile.id);
            state.profilesToFinish.insert(profile.id);
        }
        result.local.profiles = std::move(list);

        // The cloud's settings win whatever the choice was; `choice` decides about profiles alone.
        if (cloudSettings && !cloudSettings->equalsApartFromDate(local.settings)) {
            result.local.settings = *cloudSettings;
            result.settingsChanged = true;
        }
    }

    // Asks for no deletions: each base set above has its profile in the list, and merging refused
    // records removes none.
    co_await pushCloudChanges(transport, result, state, runDate, false);
    if (result.refusedRecords.isEmpty())
        state.lastSuccessAt = runDate;
    co_return result;
}

} // namespace

} // namespace vistrel
