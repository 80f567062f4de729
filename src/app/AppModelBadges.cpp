// The badges: loading and saving the progress, the events that feed it, the announcement of
// what an event unlocks, and the badges sheet's navigation.
#include "app/AppModel.h"
#include "rules/ProtectionRule.h"

#include <QJsonDocument>

#include <algorithm>

namespace vistrel {

// The common end of every event that evaluated: the new badges become unseen, one sound at
// most, and the banner shows the last one (`keysToTheCastle` when it is among them).
void AppModel::announceBadges(const std::vector<Badge>& newBadges, Date now) {
    if (newBadges.empty())
        return;
    QSet<Badge> unseen = m_unseenBadges;
    for (const Badge badge : newBadges)
        unseen.insert(badge);
    setUnseenBadges(std::move(unseen));
    saveUnseenBadges();
    playBadgeSoundIfDue(now);
    setBadgeAnnouncement(newBadges.back());
}

void AppModel::recordBadgeFlag(bool BadgeProgress::*flag) {
    if (m_badgeProgress.*flag || !m_badgesLoaded)
        return;
    const Date now = m_services.clock->now();
    BadgeProgress progress = m_badgeProgress;
    progress.*flag = true;
    const std::vector<Badge> newBadges = progress.evaluateUnlocks(now, std::nullopt);
    setBadgeProgress(std::move(progress));
    saveBadgeProgress();
    announceBadges(newBadges, now);
}

void AppModel::loadBadges() {
    m_badgesLoaded = true;
    SettingsStore& preferences = *m_services.preferences;
    const Date now = m_services.clock->now();

    const StoredBadgeProgress stored = storedBadgeProgress(preferences);
    // The rebuilt progress is written over the stored value below, and the history it is
    // rebuilt from keeps only the newest records, or none when its file is damaged: the
    // unreadable value is kept aside first, once, so its dates and counts can still be had.
    if (stored.isPresent && !stored.progress &&
        !preferences.keys().contains(settingsKeys::badgeProgressUnreadable))
        preferences.copyEntry(settingsKeys::badgeProgress, settingsKeys::badgeProgressUnreadable);
    BadgeProgress progress =
        stored.progress ? *stored.progress
                        : BadgeProgress::initialProgress(m_history, hasCustomProtectionRule(), now);
    // What a load unlocks is not announced.
    progress.reconcile(m_history, m_profiles,
                       preferences.boolean(settingsKeys::configurationBackupEnabled), now);
    setBadgeProgress(std::move(progress));
    saveBadgeProgress();

    // Slugs of no badge and badges not unlocked are dropped; the stored list is corrected at
    // the next save of the unseen badges.
    QSet<Badge> unseen;
    for (const QString& slug :
         preferences.stringArray(settingsKeys::badgeUnseen).value_or(QStringList{})) {
        const auto badge = badgeFromRawValue(slug);
        if (badge && m_badgeProgress.isUnlocked(*badge))
            unseen.insert(*badge);
    }
    setUnseenBadges(std::move(unseen));
}

void AppModel::saveBadgeProgress() {
    if (!m_badgesLoaded)
        return;
    m_services.preferences->setValue(
        settingsKeys::badgeProgress,
        QJsonDocument(m_badgeProgress.toJson()).toJson(QJsonDocument::Compact));
}

void AppModel::saveUnseenBadges() {
    if (!m_badgesLoaded)
        return;
    QStringList slugs;
    for (const Badge badge : m_unseenBadges)
        slugs.append(rawValue(badge));
    std::sort(slugs.begin(), slugs.end());
    m_services.preferences->setValue(settingsKeys::badgeUnseen, slugs);
}

bool AppModel::hasCustomProtectionRule() const {
    const auto holdsOne = [](const SyncProfile& profile) {
        return std::any_of(
            profile.protectionRules.begin(), profile.protectionRules.end(),
            [](const ProtectionRule& rule) { return !isBuiltInProtectionRuleID(rule.id); });
    };
    return holdsOne(m_profile) || std::any_of(m_profiles.begin(), m_profiles.end(), holdsOne);
}

void AppModel::recordDeploymentOutcome(DeploymentRecord::Outcome outcome,
                                       std::optional<SyncProfile> profile) {
    if (!m_badgesLoaded)
        return;
    const SyncProfile deployed = profile ? std::move(*profile) : m_profile;
    BadgeProgress progress = m_badgeProgress;
    // Identifiers of deleted profiles are dropped at every outcome.
    QSet<QUuid> existing{deployed.id};
    for (const SyncProfile& saved : m_profiles)
        existing.insert(saved.id);
    progress.deployedProfiles.intersect(existing);

    const Date now = m_services.clock->now();
    std::vector<Badge> newBadges;
    switch (outcome) {
    case DeploymentRecord::Outcome::successful:
        ++progress.successfulDeployments;
        ++progress.consecutiveSuccesses;
        if (isEncrypted(deployed.connectionProtocol))
            ++progress.encryptedDeployments;
        else if (deployed.connectionProtocol == RemoteProtocol::local)
            ++progress.localDeployments;
        progress.deployedProfiles.insert(deployed.id);
        if (!progress.firstDeploymentAt)
            progress.firstDeploymentAt = now;
        newBadges = progress.evaluateUnlocks(now, now);
        break;
    case DeploymentRecord::Outcome::partial:
    case DeploymentRecord::Outcome::failed:
        progress.consecutiveSuccesses = 0;
        break;
    case DeploymentRecord::Outcome::stopped:
        break;
    }
    setBadgeProgress(std::move(progress));
    saveBadgeProgress();
    announceBadges(newBadges, now);
}

void AppModel::recordSafetyNet() {
    recordBadgeFlag(&BadgeProgress::hasSafetyNet);
}

void AppModel::recordPlanReviewed() {
    recordBadgeFlag(&BadgeProgress::hasReviewedPlan);
}

void AppModel::recordConflictHandled() {
    recordBadgeFlag(&BadgeProgress::hasHandledConflict);
}

void AppModel::recordManualTransfer() {
    recordBadgeFlag(&BadgeProgress::hasManualTransfer);
}

void AppModel::recordAppliedRules() {
    recordBadgeFlag(&BadgeProgress::hasAppliedRules);
}

void AppModel::recordCustomProtection() {
    // Rule changes also remove rules: only a rule of the user's own that is there counts.
    if (m_badgeProgress.hasCustomProtection || !hasCustomProtectionRule())
        return;
    recordBadgeFlag(&BadgeProgress::hasCustomProtection);
}

void AppModel::recordQuickLaunch() {
    // Every launch counts, not only the first.
    if (!m_badgesLoaded)
        return;
    const Date now = m_services.clock->now();
    BadgeProgress progress = m_badgeProgress;
    ++progress.quickLaunches;
    const std::vector<Badge> newBadges = progress.evaluateUnlocks(now, std::nullopt);
    setBadgeProgress(std::move(progress));
    saveBadgeProgress();
    announceBadges(newBadges, now);
}

void AppModel::markShownBadgesSeen() {
    if (m_badgesShownInSheet.isEmpty())
        return;
    setUnseenBadges(m_unseenBadges - m_badgesShownInSheet);
    m_badgesShownInSheet.clear();
    saveUnseenBadges();
}

void AppModel::openBadge(std::optional<Badge> badge) {
    setBadgeAnnouncement(std::nullopt);
    selectBadge(badge && m_badgeProgress.isUnlocked(*badge) ? badge : std::nullopt);
    setShowsBadges(true);
}

std::optional<Badge> AppModel::neighbourBadge(Badge badge, int offset) const {
    std::vector<Badge> earned;
    for (const Badge listed : badgeDisplayOrder())
        if (m_badgeProgress.isUnlocked(listed))
            earned.push_back(listed);
    const auto found = std::find(earned.begin(), earned.end(), badge);
    if (found == earned.end())
        return std::nullopt;
    const auto target = std::distance(earned.begin(), found) + offset;
    if (target < 0 || target >= std::ssize(earned))
        return std::nullopt;
    return earned[static_cast<std::size_t>(target)];
}

void AppModel::playBadgeSoundIfDue(Date now) {
    if (m_lastBadgeSoundAt && now.secondsSince(*m_lastBadgeSoundAt) < 2.0)
        return;
    m_lastBadgeSoundAt = now;
    if (m_playBadgeSound)
        m_playBadgeSound();
}

} // namespace vistrel
