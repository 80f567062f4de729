// A sync's result applied to the live model in one step, keeping what was edited here while
// the sync ran.
#include "app/CloudSyncModel.h"
#include "core/Uuid.h"
#include "sync/CloudMerge.h"

#include <algorithm>

namespace vistrel {

namespace {

// By id, the first occurrence of a duplicated id counting.
QHash<QUuid, SyncedProfile> cloudApplyProfilesByID(const std::vector<SyncedProfile>& profiles) {
    QHash<QUuid, SyncedProfile> map;
    for (const SyncedProfile& profile : profiles) {
        if (!map.contains(profile.id))
            map.insert(profile.id, profile);
    }
    return map;
}

} // namespace

void CloudSyncModel::applyCloudIncoming(const CloudSyncIncoming& incoming,
                                        const CloudSyncLocal& start, bool regularRun,
                                        const QHash<QUuid, QString>& passwords, bool backupSaved) {
    if (incoming.changesNothing())
        return;
    m_context.commitProfileDraft();
    const Date now = m_clock->now();
    // New identities first, so the rest finds each profile under the id the cloud knows.
    if (!incoming.renamedProfiles.isEmpty())
        m_context.applyRenames(incoming.renamedProfiles, passwords);
    std::optional<CloudSyncNotice> notice =
        applyCloudProfiles(incoming, start, regularRun, backupSaved, now);
    if (incoming.settingsChanged)
        applyCloudSettings(incoming, start, now);
    m_context.reloadSelection(notice);
    // A damaged record outweighs a change: the profile travels no more until a computer that
    // changed it saves its own version over it.
    const std::vector<SyncProfile>& profiles = m_context.profiles();
    for (const QUuid& id : incoming.unreadableProfiles) {
        const auto known = std::find_if(profiles.cbegin(), profiles.cend(),
                                        [&](const SyncProfile& p) { return p.id == id; });
        CloudSyncNotice unreadable;
        unreadable.profileName = known != profiles.cend() ? known->name : uuidText(id);
        unreadable.receivedAt = now;
        unreadable.kind = CloudSyncNotice::Kind::unreadable;
        notice = unreadable;
    }
    if (notice)
        setCloudSyncNotice(notice);
    m_context.finishApply();
}

std::optional<CloudSyncNotice> CloudSyncModel::applyCloudProfiles(const CloudSyncIncoming& incoming,
                                                                  const CloudSyncLocal& start,
                                                                  bool regularRun, bool backupSaved,
                                                                  Date now) {
    const std::optional<QUuid> selectionBefore = m_context.selectedProfileID();
    const QHash<QUuid, SyncedProfile> baseMap = cloudApplyProfilesByID(start.profiles);
    const QHash<QUuid, SyncedProfile> targetMap = cloudApplyProfilesByID(incoming.local.profiles);
    std::vector<SyncProfile> working = m_context.profiles();
    std::optional<CloudSyncNotice> notice;
    CloudSyncState state = m_cloudSyncState;

    const auto noticeFor = [&](const QString& name, CloudSyncNotice::Kind kind) {
        CloudSyncNotice told;
        told.profileName = name;
        told.receivedAt = now;
        told.kind = kind;
        told.backupSaved = backupSaved;
        return told;
    };

    for (const QUuid& id : syncedProfileIDs(incoming.local.profiles, start.profiles)) {
        const std::optional<SyncedProfile> base =
            baseMap.contains(id) ? std::optional(baseMap.value(id)) : std::nullopt;
        const std::optional<SyncedProfile> target =
            targetMap.contains(id) ? std::optional(targetMap.value(id)) : std::nullopt;
        if (base && target && base->hasSameContent(*target))
            continue;

        auto found = std::find_if(working.begin(), working.end(),
                                  [&](const SyncProfile& p) { return p.id == id; });
        // A run starts only from a saved configuration, so what differs here was edited while
        // it ran: the user's newest edit, which outranks what the run brought back on a value
        // both changed, even when another computer's clock dated that ahead of this one's
        // (docs/decisions/sync-edit-during-run-wins.md).
        const std::optional<SyncedProfile> live =
            found != working.end() ? std::optional(SyncedProfile(
                                         *found, target ? std::max(now, target->modifiedAt) : now))
                                   : std::nullopt;
        const std::optional<SyncedProfile> result = profileAfterSync(base, live, target);

        if (!result) {
            if (found == working.end())
                continue;
            const QString name = found->name;
            working.erase(found);
            m_context.forgetProfilePassword(id);
            m_context.dropDefaultProfile(id);
            if (selectionBefore == id)
                notice = noticeFor(name, CloudSyncNotice::Kind::removed);
            continue;
        }

        const std::optional<SyncProfile> existing =
            found != working.end() ? std::optional(*found) : std::nullopt;
        std::optional<SyncProfile> taken;
        try {
            taken = result->applied(existing);
        } catch (const std::exception&) {
            continue; // a payload this computer cannot take leaves the profile as it is
        }
        SyncProfile& applied = *taken;
        if (!existing) {
            working.push_back(std::move(applied));
            continue;
        }
        const CloudProfileChange change(*live, *result);
        if (change.serverChanged) {
            m_context.forgetProfilePassword(id);
            applied.pinnedHostKeyFingerprint.reset();
        }
        if (change.serverChanged || change.remoteRootChanged ||
            !change.weakenedProtections.isEmpty())
            state.profilesToReview.insert(id);
        if (change.toLocal)
            state.profilesToFinish.insert(id);
        if (selectionBefore == id && regularRun) {
            notice = noticeFor(applied.name, CloudSyncNotice::Kind::changed);
            notice->change = change;
        }
        *found = std::move(applied);
    }
    m_context.replaceProfiles(std::move(working));
    if (state != m_cloudSyncState)
        setCloudSyncState(std::move(state));
    return notice;
}

void CloudSyncModel::applyCloudSettings(const CloudSyncIncoming& incoming,
                                        const CloudSyncLocal& start, Date now) {
    SyncedSettings live = m_context.liveSettings();
    // Edited while the run was out, as a profile is.
    live.modifiedAt = std::max(now, incoming.local.settings.modifiedAt);
    const SyncedSettings result =
        live.equalsApartFromDate(start.settings)
            ? incoming.local.settings
            : SyncedSettings::merged(start.settings, live, incoming.local.settings);
    m_context.applySettings(result);
}

} // namespace vistrel
