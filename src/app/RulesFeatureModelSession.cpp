/*
 * Changes and reads this session's protections, and lists destination folders for the browser. An
 * edit first checks that it is allowed, then changes a copy of the list concerned, stores it
 * through its setter and calls `protectionsChanged` last, so whoever reacts reads the finished
 * state. The two reset methods store without that call, which is left to their callers. Suspension
 * takes two steps: a request raises a pending confirmation, and confirming it turns the switch on,
 * after which single rules can be suspended. Lock states and skip reasons are worked out from
 * `protectionPolicy` on demand and are not stored.
 */
#include "app/RemoteProtectionStates.h"
#include "app/RulesFeatureModel.h"
#include "app/SessionProtectionAccessError.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"
#include "core/RelativePath.h"
#include "core/Unicode.h"
#include "core/Uuid.h"
#include "model/DestinationTransportFactory.h"
#include "rules/ExclusionRule.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

namespace {

QString tooManyRulesText() {
    return ProtectionRuleError(ProtectionRuleError::Case::tooManyRules).description();
}

// Takes the last path component, so "img/2024/a.png" gives "a.png", and shortens it by whole
// graphemes so that no visible character is split.
QString ruleName(const QString& relativePath) {
    return unicode::graphemesWithinLimit(relativePath.section(u'/', -1), maximumRuleNameLength);
}

// Form used only to compare two patterns: case is folded, then accents are composed, so "Été"
// matches "été" whether its accents are separate code points or not.
QString comparablePattern(const ProtectionRule& rule) {
    return unicode::nfc(unicode::lowercased(rule.normalizedPattern()));
}

// The added slash keeps siblings apart: "site/img" is below "site", "site2" is not.
bool isAtOrBelow(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + u'/');
}

} // namespace

// Leaves the unlocked areas alone; `restoreUnlockedAreas` replaces those. Each setter signals
// separately, so a slot may see some choices cleared and others not yet.
void RulesFeatureModel::resetSessionState() {
    setSessionManualUploadConfirmation(std::nullopt);
    setSessionManualDownloadConfirmation(std::nullopt);
    resetSessionSuspension();
    setSessionProtectionRules({});
    setSessionPathProtectionOverrides({});
}

// The ids go with the switch, so turning it on again starts with no rule suspended.
void RulesFeatureModel::resetSessionSuspension() {
    setSessionSuspensionEnabled(false);
    setSessionSuspensionConfirmationPending(false);
    setTemporarilySuspendedRuleIDs({});
}

void RulesFeatureModel::requestSessionSuspension(bool enabled) {
    if (!rulesAreIdle() || m_context.isTerminating())
        return;
    if (enabled) {
        // When suspension is already on there is nothing to confirm, and the request does nothing.
        if (!m_sessionSuspensionEnabled)
            setSessionSuspensionConfirmationPending(true);
        return;
    }
    // Must be worked out before the reset, which clears what it reads. Dropping a mere pending
    // confirmation changes no protection, so it does not call `protectionsChanged`.
    const bool wasEffective =
        m_sessionSuspensionEnabled || !m_temporarilySuspendedRuleIDs.isEmpty();
    resetSessionSuspension();
    if (wasEffective)
        m_context.protectionsChanged();
}

void RulesFeatureModel::confirmSessionSuspension() {
    if (!m_sessionSuspensionConfirmationPending)
        return;
    // Cleared before the checks, so a confirmation given while an operation runs is dropped and
    // cannot take effect later; the user has to ask again.
    setSessionSuspensionConfirmationPending(false);
    if (!rulesAreIdle() || m_context.isTerminating())
        return;
    setSessionSuspensionEnabled(true);
    m_context.protectionsChanged();
}

void RulesFeatureModel::cancelSessionSuspensionConfirmation() {
    setSessionSuspensionConfirmationPending(false);
}

void RulesFeatureModel::setRuleSuspended(const QString& id, bool suspended) {
    if (!rulesAreIdle() || !m_sessionSuspensionEnabled || m_context.isTerminating())
        return;
    // The built-in logs rule can never be suspended.
    if (id == QStringView(builtInLogsRuleID))
        return;
    // The built-in .htaccess rule is accepted without a lookup in the profile. Other ids must
    // belong to a profile rule that is enabled.
    if (id != QStringView(builtInHtaccessRuleID)) {
        const bool suspendable = std::any_of(
            m_context.profile().protectionRules.begin(), m_context.profile().protectionRules.end(),
            [&](const ProtectionRule& r) { return r.id == id && r.isEnabled; });
        if (!suspendable)
            return;
    }
    // Already in the state asked for: returning here avoids a needless `protectionsChanged`.
    if (m_temporarilySuspendedRuleIDs.contains(id) == suspended)
        return;
    QSet<QString> ids = m_temporarilySuspendedRuleIDs;
    if (suspended)
        ids.insert(id);
    else
        ids.remove(id);
    setTemporarilySuspendedRuleIDs(std::move(ids));
    m_context.protectionsChanged();
}

std::optional<QString> RulesFeatureModel::addSessionProtectionRule(const QString& relativePath,
                                                                   bool isDirectory) {
    if (!rulesAreIdle() || m_context.isTerminating())
        return Fr::text("Les protections de cette session ne peuvent pas être modifiées pour le "
                        "moment.");
    // The "session:" prefix is what `manualSkipReason` recognises these rules by, so the two must
    // stay in step. The random UUID keeps ids distinct when the same path is added again after a
    // removal.
    const ProtectionRule rule{QStringLiteral("session:") + uuidText(QUuid::createUuid()),
                              ruleName(relativePath),
                              ProtectionCategory::siteData,
                              isDirectory ? ProtectionRuleKind::directoryPath
                                          : ProtectionRuleKind::exactFile,
                              relativePath,
                              true,
                              std::nullopt};
    if (const auto message = rule.validationMessage())
        return message;
    if (m_sessionProtectionRules.size() >= static_cast<std::size_t>(maximumSessionRuleCount))
        return tooManyRulesText();
    const QString pattern = comparablePattern(rule);
    const bool covered =
        std::any_of(m_sessionProtectionRules.begin(), m_sessionProtectionRules.end(),
                    [&](const ProtectionRule& r) {
                        // Only the same kind with the same pattern is a duplicate: a folder rule
                        // on "a" does not stop a file rule on "a/b.txt" from being added.
                        return r.kind == rule.kind && comparablePattern(r) == pattern;
                    });
    if (covered)
        return std::nullopt;
    // An unlocked folder above the item would prevail over the new rule; a lock of its own
    // path lets the rule take effect.
    const bool overridden = std::any_of(
        m_sessionPathProtectionOverrides.begin(), m_sessionPathProtectionOverrides.end(),
        [&](const SessionPathProtectionOverride& o) {
            return o.relativePath == relativePath ||
                   (o.isDirectory && relativePath.startsWith(o.relativePath + u'/'));
        });
    if (overridden) {
        auto overrides = m_sessionPathProtectionOverrides;
        // The path's former override is replaced, so it does not count against the limit. An
        // unlocked folder above stays as it is, and the rest of its content remains open.
        std::erase_if(overrides, [&](const SessionPathProtectionOverride& o) {
            return o.relativePath == relativePath;
        });
        // Checked before either list is stored, so a refusal leaves both the overrides and the
        // rules untouched.
        if (overrides.size() >= static_cast<std::size_t>(maximumSessionOverrideCount))
            return tooManyRulesText();
        overrides.push_back(SessionPathProtectionOverride{relativePath, isDirectory, true});
        setSessionPathProtectionOverrides(std::move(overrides));
    }
    auto rules = m_sessionProtectionRules;
    rules.push_back(rule);
    setSessionProtectionRules(std::move(rules));
    m_context.protectionsChanged();
    return std::nullopt;
}

void RulesFeatureModel::removeSessionProtectionRule(const QString& id) {
    if (!rulesAreIdle())
        return;
    const auto found =
        std::find_if(m_sessionProtectionRules.begin(), m_sessionProtectionRules.end(),
                     [&](const ProtectionRule& r) { return r.id == id; });
    if (found == m_sessionProtectionRules.end())
        return;
    // An override on the rule's exact path goes with it. Otherwise the lock that
    // `addSessionProtectionRule` may have added under an unlocked folder would keep the path
    // protected after its rule is gone. Overrides on paths above or below stay.
    const QString pattern = found->pattern;
    auto overrides = m_sessionPathProtectionOverrides;
    std::erase_if(overrides, [&](const SessionPathProtectionOverride& o) {
        return o.relativePath == pattern;
    });
    setSessionPathProtectionOverrides(std::move(overrides));
    auto rules = m_sessionProtectionRules;
    std::erase_if(rules, [&](const ProtectionRule& r) { return r.id == id; });
    setSessionProtectionRules(std::move(rules));
    m_context.protectionsChanged();
}

// Stricter than the check for session rules: path locks also wait for the manual deployment to
// have nothing under way.
bool RulesFeatureModel::canEditSessionProtections() const {
    return rulesAreIdle() && !m_context.isTerminating() && m_context.manualDeploymentIsIdle();
}

namespace {

// Items no lock may open: the path cannot be changed at all.
bool isFixedProtection(const FileSnapshot& item) {
    return !isValidRelativePath(item.relativePath, false) ||
           isInternalItemPath(item.relativePath) || item.kind == SnapshotKind::symbolicLink;
}

} // namespace

RulesFeatureModel::RemoteProtectionState
RulesFeatureModel::remoteProtectionState(const FileSnapshot& item) const {
    // Settled before any policy is built: such an item shows as protected whatever the rules say.
    if (isFixedProtection(item))
        return RemoteProtectionState{true, false};
    return RemoteProtectionState{!protectionPolicy().allowsChange(item.relativePath), true};
}

std::vector<RulesFeatureModel::RemoteProtectionState>
RulesFeatureModel::remoteProtectionStates(const std::vector<FileSnapshot>& entries) const {
    // Qualified because the member's own name hides the free function here.
    return vistrel::remoteProtectionStates(protectionPolicy(), entries);
}

std::vector<RulesFeatureModel::RemoteProtectionState>
remoteProtectionStates(const ProtectionPolicy& policy, const std::vector<FileSnapshot>& entries) {
    using RemoteProtectionState = RulesFeatureModel::RemoteProtectionState;
    // One state per entry, in the same order, so a caller can match them by index.
    std::vector<RemoteProtectionState> states;
    states.reserve(entries.size());
    for (const FileSnapshot& item : entries)
        states.push_back(
            isFixedProtection(item)
                ? RemoteProtectionState{true, false}
                : RemoteProtectionState{!policy.allowsChange(item.relativePath), true});
    return states;
}

void RulesFeatureModel::toggleRemoteProtection(const FileSnapshot& item) {
    if (!canEditSessionProtections())
        return;
    // Read before the overrides are touched, since the new one must be the opposite of the state
    // in force, whether that comes from a rule or from an earlier override.
    const RemoteProtectionState state = remoteProtectionState(item);
    if (!state.canToggle)
        return;
    const bool isFolder = item.kind == SnapshotKind::directory;
    auto overrides = m_sessionPathProtectionOverrides;
    // A folder's choice covers all its content, so older choices below it go. With "a" protected
    // and "a/b" overridden, toggling "a" drops the entry for "a/b" and leaves a single unlock on
    // "a". For a file, only its own entry is replaced.
    std::erase_if(overrides, [&](const SessionPathProtectionOverride& o) {
        return isFolder ? isAtOrBelow(o.relativePath, item.relativePath)
                        : o.relativePath == item.relativePath;
    });
    // Counted after the removal, so flipping an existing entry still works when the list is full:
    // one goes and one comes.
    if (overrides.size() >= static_cast<std::size_t>(maximumSessionOverrideCount)) {
        m_context.showError(WordedText::key(tooManyRulesText()));
        return;
    }
    overrides.push_back(
        SessionPathProtectionOverride{item.relativePath, isFolder, !state.isProtected});
    setSessionPathProtectionOverrides(std::move(overrides));
    m_context.protectionsChanged();
}

void RulesFeatureModel::removeSessionPathOverride(const QString& relativePath) {
    if (!canEditSessionProtections())
        return;
    auto overrides = m_sessionPathProtectionOverrides;
    // Takes away the exact path only; entries below a folder stay. When nothing matched, nothing
    // is stored or announced.
    if (std::erase_if(overrides, [&](const SessionPathProtectionOverride& o) {
            return o.relativePath == relativePath;
        }) == 0)
        return;
    setSessionPathProtectionOverrides(std::move(overrides));
    m_context.protectionsChanged();
}

// Has no idle check, unlike the edits a user makes on a lock, so it applies even while an
// operation is running.
void RulesFeatureModel::removeSessionLocks(const QStringList& deletedPaths) {
    if (deletedPaths.isEmpty())
        return;
    auto overrides = m_sessionPathProtectionOverrides;
    const auto removed = std::erase_if(overrides, [&](const SessionPathProtectionOverride& o) {
        // Unlocks stay. Deleting "a" drops the locks on "a" and "a/b"; deleting "a/b" keeps a lock
        // on "a".
        return o.isProtected &&
               std::any_of(deletedPaths.begin(), deletedPaths.end(),
                           [&](const QString& path) { return isAtOrBelow(o.relativePath, path); });
    });
    if (removed == 0)
        return;
    setSessionPathProtectionOverrides(std::move(overrides));
    m_context.protectionsChanged();
}

// Mirror of `removeSessionLocks` for the opposite kind of override, and likewise without an idle
// check.
void RulesFeatureModel::removeSessionUnlocks(const QStringList& transferredPaths) {
    if (transferredPaths.isEmpty())
        return;
    auto overrides = m_sessionPathProtectionOverrides;
    const auto removed = std::erase_if(overrides, [&](const SessionPathProtectionOverride& o) {
        // An unlock on a folder outlasts the transfer of one of its files: sending "a/b.txt" drops
        // an unlock on "a/b.txt" but not one on "a".
        return !o.isProtected &&
               std::any_of(transferredPaths.begin(), transferredPaths.end(),
                           [&](const QString& path) { return isAtOrBelow(o.relativePath, path); });
    });
    if (removed == 0)
        return;
    setSessionPathProtectionOverrides(std::move(overrides));
    m_context.protectionsChanged();
}

std::optional<ManualSkipReason>
RulesFeatureModel::manualSkipReason(const QString& relativePath) const {
    if (relativePath.isEmpty())
        return std::nullopt;
    const ProtectionPolicy policy = protectionPolicy();
    // Exclusions are looked at only for paths the policy lets change, so an item both protected
    // and excluded is reported as protected.
    if (policy.allowsChange(relativePath)) {
        if (ExclusionPolicy(m_context.profile().exclusionRules).excludes(relativePath))
            return ManualSkipReason::excluded;
        return std::nullopt;
    }
    const std::vector<ProtectionRule> matching = policy.matchingRules(relativePath);
    const bool bySession =
        std::any_of(matching.begin(), matching.end(), [](const ProtectionRule& r) {
            // One match by a session id is enough: the session is given as the reason even when
            // profile rules match the path as well.
            return r.id == QStringView(sessionPathRuleID) || r.id.startsWith(u"session:");
        });
    if (bySession)
        return ManualSkipReason::session;
    if (!matching.empty())
        return ManualSkipReason::profile;
    return std::nullopt;
}

QCoro::Task<FolderListing> RulesFeatureModel::listRemoteFolder(QString relativePath,
                                                               std::stop_token stop) {
    const SyncProfile& profile = m_context.profile();
    // As this is a coroutine, the error reaches the caller when the task is awaited, not at the
    // call. The same failed conditions are worded differently for a local target, which has no
    // connection to set up.
    if (!rulesAreIdle() || m_context.isTerminating() || !profile.isConnectionComplete() ||
        m_context.connectionState().kind() != ConnectionState::Kind::trusted)
        throw SessionProtectionAccessError(
            profile.connectionProtocol == RemoteProtocol::local
                ? SessionProtectionAccessError::Case::localTargetRequired
                : SessionProtectionAccessError::Case::connectionRequired);
    // After the `co_await`, only `self`, the copy and other locals may be used: by then the model
    // may be gone, or its profile edited, and the `profile` reference with it.
    QPointer<RulesFeatureModel> self(this);
    const SyncProfile copy = profile;
    // Kept by the task: the model may go while the listing runs.
    const std::shared_ptr<DestinationTransportFactory> transports = m_context.transportFactory;
    transports->checkAvailable(copy.connectionProtocol);
    // Captures by value, so it does not depend on the model while the listing runs.
    std::function<QCoro::Task<FolderListing>(DestinationSession&)> list =
        [relativePath, stop](DestinationSession& session) {
            return session.list(relativePath, stop);
        };
    auto listing = transports->sessions().with<FolderListing>(
        {copy, m_context.browsingCredentials(copy), stop}, std::move(list));
    FolderListing listed = co_await listing;
    // A stop asked for during the listing discards the result even if it arrived complete.
    throwIfStopRequested(stop);
    // The browser shows the listing only for the profile it was asked for, as it still is.
    if (!self || self->m_context.selectedProfileID() != copy.id ||
        !(self->m_context.profile() == copy))
        throw CancellationError();
    co_return listed;
}

QString RulesFeatureModel::sessionLockHelpText(RemoteProtectionState state, bool isFolder,
                                               AppLanguage language) {
    // Comes first because a fixed item is also marked protected; tested later, it would get a text
    // inviting a click that does nothing.
    if (!state.canToggle)
        return localizedText(
            Fr::text("Élément protégé : cette protection ne peut pas être modifiée."), language);
    if (isFolder && state.isProtected)
        return localizedText(
            Fr::text("Dossier protégé : cliquer pour autoriser les modifications de ce "
                     "dossier et de tout son contenu pour cette session uniquement."),
            language);
    if (isFolder)
        return localizedText(
            Fr::text("Dossier non protégé : cliquer pour protéger ce dossier et tout son "
                     "contenu pour cette session uniquement."),
            language);
    if (state.isProtected)
        return localizedText(
            Fr::text("Protégé : cliquer pour autoriser les modifications de cet élément "
                     "pour cette session uniquement."),
            language);
    return localizedText(
        Fr::text("Non protégé : cliquer pour protéger cet élément pour cette session "
                 "uniquement."),
        language);
}

// Like the other texts here, it is returned already translated, so a change of language calls for
// asking again.
QString RulesFeatureModel::sessionLocksTitle(bool isLocalTarget, AppLanguage language) {
    if (isLocalTarget)
        return localizedText(Fr::text("Cadenas du dossier local cible"), language);
    return localizedText(Fr::text("Cadenas du volet distant"), language);
}

QString RulesFeatureModel::sessionLocksExplanation(AppLanguage language) {
    return localizedText(
        Fr::text("Ces choix concernent uniquement les chemins indiqués. Un dossier inclut "
                 "son contenu. Ils disparaissent à la fermeture ou au changement de profil."),
        language);
}

QString RulesFeatureModel::sessionLockStateText(bool isProtected, AppLanguage language) {
    if (isProtected)
        return localizedText(Fr::text("Protégé pour cette session"), language);
    return localizedText(Fr::text("Modifications autorisées pour cette session"), language);
}

QString RulesFeatureModel::restoreProfileProtectionTitle(AppLanguage language) {
    return localizedText(Fr::text("Rétablir la protection du profil"), language);
}

} // namespace vistrel
