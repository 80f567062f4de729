// A sync's result applied to the live model in one step, keeping what was edited here while
// the sync ran.
#include "app/AppModel.h"
#include "core/Uuid.h"
#include "rules/RuleTemplate.h"
#include "sync/CloudMerge.h"

#include <algorithm>

namespace vistrel {

namespace {

// By id, the first occurrence of a duplicated id counting.
QHash<QUuid, SyncedProfile> byID(const std::vector<SyncedProfile>& profiles) {
    QHash<QUuid, SyncedProfile> map;
    for (const SyncedProfile& profile : profiles) {
        if (!map.contains(profile.id))
            map.insert(profile.id, profile);
    }
    return map;
}

} // namespace

void AppModel::applyCloudIncoming(const CloudSyncIncoming& incoming, const CloudSyncLocal& start,
                                  bool regularRun, const QHash<QUuid, QString>& passwords,
                                  bool backupSaved) {
    // An empty result leaves before the draft is committed, so a run that brought nothing neither
    // touches the profile being edited nor reaches finishCloudApply.
    if (incoming.changesNothing())
        return;
    // The steps below each copy m_profiles, change the copy and set the whole list back, so
    // whatever the commit puts into the list has to be there before the first copy is taken.
    commitProfileDraft();
    const Date now = m_services.clock->now();
    // New identities first, so the rest finds each profile under the id the cloud knows.
    applyCloudRenames(incoming, passwords);
    std::optional<CloudSyncNotice> notice =
        applyCloudProfiles(incoming, start, regularRun, backupSaved, now);
    if (incoming.settingsChanged)
        applyCloudSettings(incoming, start, now);
    // Gets the notice before the loop below can replace it: the reload resets the selection only
    // for a notice of the changed kind, and an unreadable one in its place would skip that reset.
    reloadSelectionAfterCloudApply(notice);
    // A damaged record outweighs a change: the profile travels no more until a computer that
    // changed it saves its own version over it.
    for (const QUuid& id : incoming.unreadableProfiles) {
        // Searched in the list as already merged; a profile not found there is named by its id.
        // Each pass overwrites the notice, so of two damaged records the second is the one told.
        const auto known = std::find_if(m_profiles.cbegin(), m_profiles.cend(),
                                        [&](const SyncProfile& p) { return p.id == id; });
        CloudSyncNotice unreadable;
        unreadable.profileName = known != m_profiles.cend() ? known->name : uuidText(id);
        unreadable.receivedAt = now;
        unreadable.kind = CloudSyncNotice::Kind::unreadable;
        notice = unreadable;
    }
    // Without a new notice the one already set stays, rather than being cleared by a run that had
    // nothing to tell.
    if (notice)
        setCloudSyncNotice(notice);
    finishCloudApply();
}

void AppModel::applyCloudRenames(const CloudSyncIncoming& incoming,
                                 const QHash<QUuid, QString>& passwords) {
    if (incoming.renamedProfiles.isEmpty())
        return;
    std::vector<SyncProfile> profiles = m_profiles;
    for (auto it = incoming.renamedProfiles.cbegin(); it != incoming.renamedProfiles.cend(); ++it) {
        const QUuid& oldID = it.key();
        const QUuid& newID = it.value();
        // An id no longer in the list is skipped whole, so no password draft or deletion is queued
        // for it.
        auto found = std::find_if(profiles.begin(), profiles.end(),
                                  [&](const SyncProfile& p) { return p.id == oldID; });
        if (found == profiles.end())
            continue;
        found->id = newID;
        // The passwords are keyed by the former id. The draft carries the password over to the new
        // id, because the account of the former one is queued for deletion just below.
        if (const auto password = passwords.constFind(oldID); password != passwords.cend())
            m_passwordDrafts.insert(newID, *password);
        m_pendingPasswordDeletes.insert(profilePasswordAccount(oldID));
        if (m_defaultProfileID == oldID)
            setDefaultProfileID(newID);
        if (m_selectedProfileID == oldID) {
            // m_profile is a copy of its own beside the list, so the selection, the copy and the
            // list entry must all take the new id; otherwise the edited profile would no longer
            // match its entry.
            setSelectedProfileID(newID);
            SyncProfile edited = m_profile;
            edited.id = newID;
            setProfile(std::move(edited));
        }
    }
    setProfiles(std::move(profiles));
}

// Merges profile by profile from three versions: the one the run started from (base), the one here
// now (live) and the one the run brought back (target). The merge either removes the profile, adds
// it or replaces it in a working copy, which is published once at the end. Returns a notice only
// for the selected profile, or nothing when that one was not affected.
std::optional<CloudSyncNotice> AppModel::applyCloudProfiles(const CloudSyncIncoming& incoming,
                                                            const CloudSyncLocal& start,
                                                            bool regularRun, bool backupSaved,
                                                            Date now) {
    // Read after the renames, so it already holds the new id of a renamed selection.
    const std::optional<QUuid> selectionBefore = m_selectedProfileID;
    const QHash<QUuid, SyncedProfile> baseMap = byID(start.profiles);
    const QHash<QUuid, SyncedProfile> targetMap = byID(incoming.local.profiles);
    std::vector<SyncProfile> working = m_profiles;
    std::optional<CloudSyncNotice> notice;
    CloudSyncState state = m_cloudSyncState;

    const auto forget = [&](const QUuid& id) {
        m_pendingPasswordDeletes.insert(profilePasswordAccount(id));
        // A missing entry reads as 0, so the first time a profile is forgotten its count becomes
        // 1, and a count noted earlier no longer matches.
        m_credentialEpochs[id] = m_credentialEpochs.value(id) + 1;
        m_passwordDrafts.remove(id);
    };
    const auto noticeFor = [&](const QString& name, CloudSyncNotice::Kind kind) {
        CloudSyncNotice told;
        told.profileName = name;
        told.receivedAt = now;
        told.kind = kind;
        told.backupSaved = backupSaved;
        return told;
    };

    for (const QUuid& id : syncedProfileIDs(incoming.local.profiles, start.profiles)) {
        // Presence is tested first because value() on a missing key returns a default-made
        // profile, which the merge could not tell from a real one.
        const std::optional<SyncedProfile> base =
            baseMap.contains(id) ? std::optional(baseMap.value(id)) : std::nullopt;
        const std::optional<SyncedProfile> target =
            targetMap.contains(id) ? std::optional(targetMap.value(id)) : std::nullopt;
        // The run changed nothing about this profile, so edits made here meanwhile stay untouched.
        // A profile missing on either side is not skipped: that is an addition or a removal.
        if (base && target && base->hasSameContent(*target))
            continue;

        // Searched anew for each id, since erase and push_back below invalidate iterators into
        // working; both branches continue at once, so found is not used afterwards.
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
        // With now at 10:00 and a target dated 10:05, live goes in dated 10:05, so it is never the
        // older of the two.
        const std::optional<SyncedProfile> result = profileAfterSync(base, live, target);

        if (!result) {
            if (found == working.end())
                continue;
            // Copied before the erase, which destroys the profile that found points to.
            const QString name = found->name;
            working.erase(found);
            forget(id);
            // Automatic connection is switched off together with the default profile, so it is not
            // left on with no profile to connect to.
            if (m_defaultProfileID == id) {
                setDefaultProfileID(std::nullopt);
                setAutomaticConnectionEnabledState(false);
            }
            // A removal of the selected profile is told on any run, whereas a change is told only
            // when regularRun is set.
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
        // Compares with live, not base, so the flags describe what changes for this computer. live
        // has a value here because existing has one.
        const CloudProfileChange change(*live, *result);
        // The password and the pinned host key belong to the former server and must not be carried
        // to the new one.
        if (change.serverChanged) {
            forget(id);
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
    setProfiles(std::move(working));
    // The state is set only when an id was really added; inserting one that is already there
    // leaves it equal.
    if (state != m_cloudSyncState)
        setCloudSyncState(std::move(state));
    return notice;
}

void AppModel::applyCloudSettings(const CloudSyncIncoming& incoming, const CloudSyncLocal& start,
                                  Date now) {
    SyncedSettings live;
    live.languageRawValue = rawValue(m_appLanguage);
    live.appearanceRawValue = rawValue(m_settings->appAppearance());
    live.textSizeRawValue = rawValue(m_settings->appTextSize());
    live.notificationsEnabled = m_settings->transferNotificationsEnabled();
    live.manualTransferSettings = m_settings->manualTransferSettings();
    live.ruleTemplates = syncableRuleTemplates(m_rules->ruleTemplates());
    // Edited while the run was out, as a profile is.
    live.modifiedAt = std::max(now, incoming.local.settings.modifiedAt);
    // The date is left out of the comparison because live was just dated above and would otherwise
    // always differ. With the settings untouched since the start, the incoming ones are taken
    // whole; one changed language is enough to go through the merge.
    const SyncedSettings result =
        live.equalsApartFromDate(start.settings)
            ? incoming.local.settings
            : SyncedSettings::merged(start.settings, live, incoming.local.settings);

    setAppLanguage(appLanguageFromStoredValue(result.languageRawValue));
    refreshStatusHint();
    // Starts from the current settings, so the fields not assigned below keep their values.
    EditableSettings applied = m_settings->currentSettings();
    applied.appAppearance =
        appAppearanceFromRawValue(result.appearanceRawValue).value_or(AppAppearance::system);
    // An older computer still sends its largest size under its former name.
    applied.appTextSize =
        result.textSizeRawValue == u"extraLarge"
            ? AppTextSize::large
            : appTextSizeFromRawValue(result.textSizeRawValue).value_or(AppTextSize::standard);
    applied.transferNotificationsEnabled = result.notificationsEnabled;
    applied.manualTransferSettings = result.manualTransferSettings;
    m_settings->applySettings(applied);
    if (result.ruleTemplates) {
        try {
            // Validation comes before the replacement, so a refused set throws while the templates
            // here are still whole.
            validateRuleTemplates(*result.ruleTemplates);
            m_rules->replaceRuleTemplates(*result.ruleTemplates);
        } catch (const std::exception&) {
            // Templates this computer refuses leave its own in place.
        }
    }
}

void AppModel::reloadSelectionAfterCloudApply(const std::optional<CloudSyncNotice>& notice) {
    const bool selectionValid =
        m_selectedProfileID &&
        std::any_of(m_profiles.cbegin(), m_profiles.cend(),
                    [&](const SyncProfile& p) { return p.id == *m_selectedProfileID; });
    // Comes before the busy check: a selection whose profile is gone is replaced even during an
    // operation, by the first profile or, with an empty list, by zeroProfileID.
    if (!selectionValid) {
        loadSelectedProfile(m_profiles.empty() ? zeroProfileID : m_profiles.front().id);
        resetForSelectedProfile();
        return;
    }
    if (m_phase.isBusy())
        return;
    // Kept before the reload and the reset, and put back only if it was trusted and the server is
    // the same.
    const ConnectionState connection = m_connectionState;
    loadSelectedProfile(*m_selectedProfileID);
    if (notice && notice->kind == CloudSyncNotice::Kind::changed) {
        resetForSelectedProfile();
        if (!notice->change.serverChanged && connection.kind() == ConnectionState::Kind::trusted)
            setConnectionState(connection);
    }
}

// When this returns early the merged values are already in the model; only the closing commit and
// change report are left out.
void AppModel::finishCloudApply() {
    if (m_phase.isBusy() || m_configurationLoadFailed || m_isPreparingAppFiles)
        return;
    commitProfileDraft();
    refreshNeedsSaving();
    configurationDidChange();
}

} // namespace vistrel
