/*
 * Reconciles two copies of the synced profiles and settings, local and remote, against the base
 * both last agreed on. A merge first settles the whole-object cases, where the copies match or
 * only one has moved from the base, and only then goes field by field through threeWay, with rule
 * lists merged by rule id. The remaining functions compare profiles and lists of them: which
 * protections a change removes, which profiles match under different ids, and what to keep when
 * one was edited while a sync ran. Everything works on its arguments alone, so no call depends on
 * an earlier one.
 */
#include "sync/CloudMerge.h"

#include "core/Unicode.h"
#include "sync/CloudSync.h"

#include <QHash>
#include <QSet>

namespace vistrel {

namespace {

// The value both sides keep when only one changed it; the newer side's when both did, or
// when nothing was agreed before.
template <class T, class Equal>
T threeWay(const std::optional<T>& base, const T& local, const T& remote, bool localIsNewer,
           Equal equal) {
    const T& newer = localIsNewer ? local : remote;
    if (!base)
        return newer;
    // An unchanged side yields even when it is the newer one: with base 22, local 22 and remote
    // 2222, the result is 2222 whatever the dates say. When neither side changed, the remote value
    // is returned, which matters only where `equal` is looser than identity.
    if (equal(local, *base))
        return remote;
    if (equal(remote, *base))
        return local;
    return newer;
}

template <class T>
T threeWay(const std::optional<T>& base, const T& local, const T& remote, bool localIsNewer) {
    return threeWay(base, local, remote, localIsNewer,
                    [](const T& a, const T& b) { return a == b; });
}

// Canonical equality makes an é stored as one code point equal to an e followed by a combining
// accent, so a text that was merely recomposed does not count as edited.
bool sameText(const QString& a, const QString& b) {
    return unicode::canonicallyEqual(a, b);
}

// Merges by id, keeping the local order and appending the remote-only rules in theirs. Without a
// base no rule can be recognised as deleted, so the result holds the rules of both sides.
template <class Rule>
std::vector<Rule> mergedRuleList(const std::optional<std::vector<Rule>>& base,
                                 const std::vector<Rule>& local, const std::vector<Rule>& remote) {
    // The first occurrence of a duplicated id is the one found.
    const auto index = [](const std::vector<Rule>& rules) {
        // The map points into the caller's vectors, which must stay unmodified while it is in use.
        // Looking up an absent id gives a null pointer, which the loops below read as "not on that
        // side".
        QHash<QString, const Rule*> byID;
        for (const Rule& rule : rules) {
            if (!byID.contains(rule.id))
                byID.insert(rule.id, &rule);
        }
        return byID;
    };
    const QHash<QString, const Rule*> baseByID =
        base ? index(*base) : QHash<QString, const Rule*>{};
    const QHash<QString, const Rule*> remoteByID = index(remote);
    QSet<QString> localIDs;
    for (const Rule& rule : local)
        localIDs.insert(rule.id);

    std::vector<Rule> result;
    for (const Rule& rule : local) {
        const Rule* remoteRule = remoteByID.value(rule.id);
        const Rule* baseRule = baseByID.value(rule.id);
        if (remoteRule) {
            // Either the sides agree or only the local rule moved from the base, so the local one
            // stands.
            if (rule == *remoteRule || (baseRule && *baseRule == *remoteRule)) {
                result.push_back(rule);
            } else if (baseRule && *baseRule == rule) {
                result.push_back(*remoteRule);
            } else {
                // Both sides changed the rule, or no base version exists. The remote rule's
                // content wins here whichever profile is newer, but the rule stays enabled if
                // either side has it enabled: local enabled and remote disabled gives the remote
                // rule, enabled.
                Rule both = *remoteRule;
                both.isEnabled = rule.isEnabled || remoteRule->isEnabled;
                result.push_back(std::move(both));
            }
        } else if (!(baseRule && *baseRule == rule)) {
            result.push_back(rule);
        }
    }
    for (const Rule& rule : remote) {
        if (localIDs.contains(rule.id))
            continue;
        // The same test seen from the other side: a remote rule identical to the base was deleted
        // locally and stays out, while a new or edited one is added.
        const Rule* baseRule = baseByID.value(rule.id);
        if (!(baseRule && *baseRule == rule))
            result.push_back(rule);
    }
    return result;
}

template <class Rule>
const Rule* firstWithID(const std::vector<Rule>& rules, const QString& id) {
    for (const Rule& rule : rules) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

} // namespace

std::vector<ArchiveProtectionRule>
mergedRules(const std::optional<std::vector<ArchiveProtectionRule>>& base,
            const std::vector<ArchiveProtectionRule>& local,
            const std::vector<ArchiveProtectionRule>& remote) {
    return mergedRuleList(base, local, remote);
}

std::vector<ExclusionRule> mergedRules(const std::optional<std::vector<ExclusionRule>>& base,
                                       const std::vector<ExclusionRule>& local,
                                       const std::vector<ExclusionRule>& remote) {
    return mergedRuleList(base, local, remote);
}

SyncedProfile SyncedProfile::merged(const std::optional<SyncedProfile>& base,
                                    const SyncedProfile& local, const SyncedProfile& remote) {
    // On equal dates the local side counts as the newer.
    const bool localIsNewer = local.modifiedAt >= remote.modifiedAt;
    if (local.hasSameContent(remote))
        return localIsNewer ? local : remote;
    // Only one side moved from the base, so the other is returned whole with its own date, even if
    // that date is the older one.
    if (base && local.hasSameContent(*base))
        return remote;
    if (base && remote.hasSameContent(*base))
        return local;

    // Starting from the newer side decides every member that is not assigned below. A new member
    // follows the newer side until it gets its own merge line.
    SyncedProfile result = localIsNewer ? local : remote;
    const auto field = [&]<class T, class Owner>(T Owner::*member) -> std::optional<T> {
        if (!base)
            return std::nullopt;
        return (*base).*member;
    };
    // The member merged three ways over the base; `same`, where given, says when two values
    // are the same (texts by their canonical form).
    const auto mergeField = [&]<class T, class Owner>(T Owner::*member, const auto&... same) {
        result.*member =
            threeWay(field(member), local.*member, remote.*member, localIsNewer, same...);
    };

    // The destination moves as one: protocol, host, port and user come from one side.
    const auto identity = [](const SyncedProfile& p) { return p.serverIdentity(); };
    const std::optional<QString> baseIdentity =
        base ? std::optional<QString>(identity(*base)) : std::nullopt;
    const QString chosenIdentity =
        threeWay(baseIdentity, identity(local), identity(remote), localIsNewer, sameText);
    // Finds which side the chosen identity came from. With base A, a newer local A and a remote B,
    // B is chosen; it differs from the newer side's A, so the remote profile supplies all four
    // fields.
    const SyncedProfile& destination =
        sameText(chosenIdentity, identity(localIsNewer ? local : remote))
            ? (localIsNewer ? local : remote)
            : (localIsNewer ? remote : local);
    result.connectionProtocol = destination.connectionProtocol;
    result.host = destination.host;
    result.port = destination.port;
    result.username = destination.username;

    mergeField(&SyncedProfile::remoteRoot, sameText);
    mergeField(&SyncedProfile::name, sameText);
    mergeField(&SyncedProfile::requireLocalAuthentication);
    mergeField(&SyncedProfile::autoRemoteConflictPolicy);
    mergeField(&SyncedProfile::showsExcludedItems);
    mergeField(&SyncedProfile::persistProtectionChoices);
    mergeField(&SyncedProfile::combinedTransferEnabled);

    // A confirmation either side still asks for is kept when nothing was agreed before.
    if (base) {
        mergeField(&SyncedProfile::confirmManualUpload);
        mergeField(&SyncedProfile::confirmManualDownload);
    } else {
        result.confirmManualUpload = local.confirmManualUpload || remote.confirmManualUpload;
        result.confirmManualDownload = local.confirmManualDownload || remote.confirmManualDownload;
    }

    const std::optional<bool> baseConfirm = base ? base->confirmAutoTransfer : std::nullopt;
    // A side without a value counts as unchanged from the base: with base true, local unset and
    // remote false, the result is false.
    if (baseConfirm) {
        result.confirmAutoTransfer =
            threeWay(baseConfirm, local.confirmAutoTransfer.value_or(*baseConfirm),
                     remote.confirmAutoTransfer.value_or(*baseConfirm), localIsNewer);
    } else {
        // With no agreed value the defaults differ by side: an unset local value asks for
        // confirmation, an unset remote one adds nothing. Local false and remote unset gives
        // false; local unset gives true whatever the remote says.
        result.confirmAutoTransfer =
            local.confirmAutoTransfer.value_or(true) || remote.confirmAutoTransfer.value_or(false);
    }

    // Excluded remote items stay hidden unless this side shows them and the other does not
    // hide them.
    const std::optional<bool> baseShows = base ? base->showsRemoteExcludedItems : std::nullopt;
    bool shows = false;
    if (baseShows) {
        shows = threeWay(baseShows, local.showsRemoteExcludedItems.value_or(*baseShows),
                         remote.showsRemoteExcludedItems.value_or(*baseShows), localIsNewer);
    } else {
        // Local true with remote unset shows the items; local unset hides them even if the remote
        // side shows them.
        shows = local.showsRemoteExcludedItems.value_or(false) &&
                remote.showsRemoteExcludedItems.value_or(true);
    }
    result.showsRemoteExcludedItems = shows;
    // Must stay the exact opposite of the flag above, or the merged profile would contradict
    // itself.
    result.build72ExcludesRemoteItems = !shows;

    result.protectionRules = mergedRules(field(&SyncedProfile::protectionRules),
                                         local.protectionRules, remote.protectionRules);
    result.exclusionRules = mergedRules(field(&SyncedProfile::exclusionRules), local.exclusionRules,
                                        remote.exclusionRules);
    result.modifiedAt = std::max(local.modifiedAt, remote.modifiedAt);
    return result;
}

bool SyncedSettings::equalsApartFromDate(const SyncedSettings& other) const {
    SyncedSettings copy = other;
    // Giving the copy this object's date leaves the full comparison only the other members to tell
    // apart.
    copy.modifiedAt = modifiedAt;
    return *this == copy;
}

SyncedSettings SyncedSettings::merged(const std::optional<SyncedSettings>& base,
                                      const SyncedSettings& local, const SyncedSettings& remote) {
    const bool localIsNewer = local.modifiedAt >= remote.modifiedAt;
    // Unlike profiles, settings without a base are not merged by field: the newer set is taken
    // whole. This return also guarantees that `base` holds a value wherever it is dereferenced
    // below.
    if (local.equalsApartFromDate(remote) || !base)
        return localIsNewer ? local : remote;
    if (local.equalsApartFromDate(*base))
        return remote;
    if (remote.equalsApartFromDate(*base))
        return local;

    SyncedSettings result = localIsNewer ? local : remote;
    const auto each = [&]<class T>(T SyncedSettings::*member) {
        result.*member = threeWay(std::optional<T>((*base).*member), local.*member, remote.*member,
                                  localIsNewer);
    };
    each(&SyncedSettings::languageRawValue);
    each(&SyncedSettings::appearanceRawValue);
    each(&SyncedSettings::textSizeRawValue);
    each(&SyncedSettings::notificationsEnabled);
    each(&SyncedSettings::manualTransferSettings);
    // The templates are merged as one value, not by id: if both sides edited them, the newer
    // side's whole list replaces the other.
    each(&SyncedSettings::ruleTemplates);
    result.modifiedAt = std::max(local.modifiedAt, remote.modifiedAt);
    return result;
}

CloudProfileChange::CloudProfileChange(const SyncedProfile& before, const SyncedProfile& after) {
    serverChanged = before.serverIdentity() != after.serverIdentity();
    const bool nowLocal = after.connectionProtocol == RemoteProtocol::local;
    // True also when one local destination replaces another, but not when a local profile keeps
    // its destination.
    toLocal = serverChanged && nowLocal;
    remoteRootChanged = before.remoteRoot != after.remoteRoot;

    // Only rules enabled before can be lost; each is listed when its id is gone or disabled
    // afterwards.
    for (const ArchiveProtectionRule& rule : before.protectionRules) {
        if (!rule.isEnabled)
            continue;
        const ArchiveProtectionRule* now = firstWithID(after.protectionRules, rule.id);
        if (!now || !now->isEnabled)
            weakenedProtections.append(rule.name);
    }
    for (const ExclusionRule& rule : before.exclusionRules) {
        if (!rule.isEnabled)
            continue;
        const ExclusionRule* now = firstWithID(after.exclusionRules, rule.id);
        if (!now || !now->isEnabled)
            weakenedProtections.append(rule.pattern);
    }
    if (before.confirmManualUpload && !after.confirmManualUpload) {
        weakenedProtections.append(
            nowLocal ? QStringLiteral("Dossier local source → Dossier local cible")
                     : QStringLiteral("Dossier local → Dossier distant"));
    }
    if (before.confirmManualDownload && !after.confirmManualDownload) {
        weakenedProtections.append(
            nowLocal ? QStringLiteral("Dossier local cible → Dossier local source")
                     : QStringLiteral("Dossier distant → Dossier local"));
    }
    // An unset value counts as hidden, so going from unset to shown is reported.
    if (!before.showsRemoteExcludedItems.value_or(false) &&
        after.showsRemoteExcludedItems.value_or(false)) {
        weakenedProtections.append(
            nowLocal ? QStringLiteral(
                           "Interdire la modification des éléments exclus du dossier local cible")
                     : QStringLiteral("Interdire la modification des éléments exclus du serveur"));
    }
}

bool sameContentUnderAnyID(const SyncedProfile& a, const SyncedProfile& b) {
    SyncedProfile renamed = b;
    // Levels the ids on a copy so that they cannot decide the comparison.
    renamed.id = a.id;
    return a.hasSameContent(renamed);
}

std::vector<std::pair<QUuid, QUuid>>
matchingProfilePairs(const std::vector<SyncedProfile>& first,
                     const std::vector<SyncedProfile>& second) {
    QSet<QUuid> secondIDs;
    for (const SyncedProfile& profile : second)
        secondIDs.insert(profile.id);
    std::vector<std::pair<QUuid, QUuid>> pairs;
    for (const SyncedProfile& profile : first) {
        // A profile whose id exists on both sides needs no pairing by content.
        if (secondIDs.contains(profile.id))
            continue;
        for (const SyncedProfile& candidate : second) {
            if (sameContentUnderAnyID(profile, candidate)) {
                // The first match wins and is not used up: two identical profiles in `first` can
                // both be paired with the same one in `second`.
                pairs.emplace_back(profile.id, candidate.id);
                break;
            }
        }
    }
    return pairs;
}

std::vector<SyncedProfile> unmatchedProfiles(const std::vector<SyncedProfile>& first,
                                             const std::vector<SyncedProfile>& second) {
    std::vector<SyncedProfile> result;
    for (const SyncedProfile& profile : first) {
        const bool matched =
            std::any_of(second.cbegin(), second.cend(), [&](const SyncedProfile& candidate) {
                return candidate.id == profile.id || sameContentUnderAnyID(profile, candidate);
            });
        if (!matched)
            result.push_back(profile);
    }
    return result;
}

QList<QUuid> syncedProfileIDs(const std::vector<SyncedProfile>& incoming,
                              const std::vector<SyncedProfile>& start) {
    QList<QUuid> ids;
    QSet<QUuid> seen;
    // Incoming ids come first, in their order, followed by those found only in `start`; a repeated
    // id keeps its first place.
    for (const std::vector<SyncedProfile>* list : {&incoming, &start}) {
        for (const SyncedProfile& profile : *list) {
            if (!seen.contains(profile.id)) {
                seen.insert(profile.id);
                ids.append(profile.id);
            }
        }
    }
    return ids;
}

std::optional<SyncedProfile> profileAfterSync(const std::optional<SyncedProfile>& base,
                                              const std::optional<SyncedProfile>& live,
                                              const std::optional<SyncedProfile>& target) {
    // Without a live profile, one the run started from was deleted here meanwhile.
    const bool editedHere = live ? !base || !live->hasSameContent(*base) : base.has_value();
    // With no edit here, the sync's outcome is taken as it is, including an empty target.
    if (!editedHere || !live)
        return target;
    // The profile was edited here while the target has none: the edit is kept.
    if (!target)
        return live;
    return SyncedProfile::merged(base, *live, *target);
}

} // namespace vistrel
