// The badges: loading and saving the progress, the events that feed it, the announcement of
// what an event unlocks, and the badges sheet's navigation.
#include "app/BadgesModel.h"

#include "app/AppSettings.h"
#include "app/PublishedSetter.h"
#include "app/SettingsStore.h"
#include "core/Clock.h"

#include <QJsonDocument>

#include <algorithm>

namespace vistrel {

BadgesModel::BadgesModel(const AppServices& services, AppLanguage language, QObject* parent)
    : QObject(parent)
    , m_preferences(services.preferences)
    , m_clock(services.clock)
    , m_workers(services.workers)
    , m_saveFilePicker(services.saveFilePicker)
    , m_fileSharing(services.fileSharing)
    , m_language(language) {
    if (auto stored = storedBadgeProgress(*m_preferences).progress)
        m_badgeProgress = std::move(*stored);
}

BadgesModel::~BadgesModel() = default;

#define VISTREL_BADGES_SETTER(name, Name, ...)                                                     \
    VISTREL_PUBLISHED_SETTER_OF(BadgesModel, name, Name, __VA_ARGS__)

VISTREL_BADGES_SETTER(badgeProgress, BadgeProgress, BadgeProgress)
VISTREL_BADGES_SETTER(badgeAnnouncement, BadgeAnnouncement, std::optional<Badge>)
VISTREL_BADGES_SETTER(unseenBadges, UnseenBadges, QSet<Badge>)
VISTREL_BADGES_SETTER(language, Language, AppLanguage)

#undef VISTREL_BADGES_SETTER

void BadgesModel::setShowsBadges(bool value) {
    const bool sheetCloses = m_showsBadges && !value;
    if (m_showsBadges != value) {
        m_showsBadges = value;
        Q_EMIT showsBadgesChanged();
    }
    if (sheetCloses)
        markShownBadgesSeen();
}

// The common end of every event that evaluated: the new badges become unseen, one sound at
// most, and the banner shows the last one (`keysToTheCastle` when it is among them).
void BadgesModel::announceBadges(const std::vector<Badge>& newBadges, Date now) {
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

void BadgesModel::recordBadgeFlag(bool BadgeProgress::*flag) {
    if (m_badgeProgress.*flag || !m_badgesLoaded)
        return;
    const Date now = m_clock->now();
    BadgeProgress progress = m_badgeProgress;
    progress.*flag = true;
    const std::vector<Badge> newBadges = progress.evaluateUnlocks(now, std::nullopt);
    setBadgeProgress(std::move(progress));
    saveBadgeProgress();
    announceBadges(newBadges, now);
}

void BadgesModel::loadBadges(const std::vector<DeploymentRecord>& history,
                             const std::vector<SyncProfile>& profiles,
                             bool hasCustomProtectionRule) {
    m_badgesLoaded = true;
    SettingsStore& preferences = *m_preferences;
    const Date now = m_clock->now();

    const StoredBadgeProgress stored = storedBadgeProgress(preferences);
    // The rebuilt progress is written over the stored value below, and the history it is
    // rebuilt from keeps only the newest records, or none when its file is damaged: the
    // unreadable value is kept aside first, once, so its dates and counts can still be had.
    if (stored.isPresent && !stored.progress &&
        !preferences.keys().contains(settingsKeys::badgeProgressUnreadable))
        preferences.copyEntry(settingsKeys::badgeProgress, settingsKeys::badgeProgressUnreadable);
    BadgeProgress progress =
        stored.progress ? *stored.progress
                        : BadgeProgress::initialProgress(history, hasCustomProtectionRule, now);
    // What a load unlocks is not announced.
    progress.reconcile(history, profiles,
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

void BadgesModel::saveBadgeProgress() {
    if (!m_badgesLoaded)
        return;
    m_preferences->setValue(settingsKeys::badgeProgress,
                            QJsonDocument(m_badgeProgress.toJson()).toJson(QJsonDocument::Compact));
}

void BadgesModel::saveUnseenBadges() {
    if (!m_badgesLoaded)
        return;
    QStringList slugs;
    for (const Badge badge : m_unseenBadges)
        slugs.append(rawValue(badge));
    std::sort(slugs.begin(), slugs.end());
    m_preferences->setValue(settingsKeys::badgeUnseen, slugs);
}

void BadgesModel::recordDeploymentOutcome(DeploymentRecord::Outcome outcome,
                                          const SyncProfile& deployed,
                                          const std::vector<SyncProfile>& profiles) {
    if (!m_badgesLoaded)
        return;
    BadgeProgress progress = m_badgeProgress;
    // Identifiers of deleted profiles are dropped at every outcome.
    QSet<QUuid> existing{deployed.id};
    for (const SyncProfile& saved : profiles)
        existing.insert(saved.id);
    progress.deployedProfiles.intersect(existing);

    const Date now = m_clock->now();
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

void BadgesModel::recordSafetyNet() {
    recordBadgeFlag(&BadgeProgress::hasSafetyNet);
}

void BadgesModel::recordPlanReviewed() {
    recordBadgeFlag(&BadgeProgress::hasReviewedPlan);
}

void BadgesModel::recordConflictHandled() {
    recordBadgeFlag(&BadgeProgress::hasHandledConflict);
}

void BadgesModel::recordManualTransfer() {
    recordBadgeFlag(&BadgeProgress::hasManualTransfer);
}

void BadgesModel::recordAppliedRules() {
    recordBadgeFlag(&BadgeProgress::hasAppliedRules);
}

void BadgesModel::recordCustomProtection(bool hasCustomProtectionRule) {
    // Rule changes also remove rules: only a rule of the user's own that is there counts.
    if (m_badgeProgress.hasCustomProtection || !hasCustomProtectionRule)
        return;
    recordBadgeFlag(&BadgeProgress::hasCustomProtection);
}

void BadgesModel::recordQuickLaunch() {
    // Every launch counts, not only the first.
    if (!m_badgesLoaded)
        return;
    const Date now = m_clock->now();
    BadgeProgress progress = m_badgeProgress;
    ++progress.quickLaunches;
    const std::vector<Badge> newBadges = progress.evaluateUnlocks(now, std::nullopt);
    setBadgeProgress(std::move(progress));
    saveBadgeProgress();
    announceBadges(newBadges, now);
}

void BadgesModel::markShownBadgesSeen() {
    if (m_badgesShownInSheet.isEmpty())
        return;
    setUnseenBadges(m_unseenBadges - m_badgesShownInSheet);
    m_badgesShownInSheet.clear();
    saveUnseenBadges();
}

void BadgesModel::openBadge(std::optional<Badge> badge) {
    setBadgeAnnouncement(std::nullopt);
    selectBadge(badge && m_badgeProgress.isUnlocked(*badge) ? badge : std::nullopt);
    setShowsBadges(true);
}

std::optional<Badge> BadgesModel::neighbourBadge(Badge badge, int offset) const {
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

void BadgesModel::selectBadge(std::optional<Badge> badge) {
    if (m_selectedBadge == badge)
        return;
    m_selectedBadge = badge;
    Q_EMIT selectedBadgeChanged();
}

void BadgesModel::closeBadges() {
    setShowsBadges(false);
    selectBadge(std::nullopt);
}

void BadgesModel::dismissBadgeAnnouncement() {
    setBadgeAnnouncement(std::nullopt);
}

void BadgesModel::noteBadgeShownInSheet(Badge badge) {
    // Only a new badge has a mark to lose, and only while the sheet that shows it is open.
    if (m_showsBadges && m_unseenBadges.contains(badge) && m_badgeProgress.isUnlocked(badge))
        m_badgesShownInSheet.insert(badge);
}

void BadgesModel::playBadgeSoundIfDue(Date now) {
    if (m_lastBadgeSoundAt && now.secondsSince(*m_lastBadgeSoundAt) < 2.0)
        return;
    m_lastBadgeSoundAt = now;
    if (m_playBadgeSound)
        m_playBadgeSound();
}

} // namespace vistrel
