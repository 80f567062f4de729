#pragma once

#include "app/AppServices.h"
#include "core/AppLanguage.h"
#include "core/Date.h"
#include "model/Badge.h"
#include "model/BadgeProgress.h"
#include "model/DeploymentRecord.h"
#include "model/SyncProfile.h"
#include "platform/BadgeUnlockSound.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class Clock;
class FileSharing;
class SaveFilePicker;
class SettingsStore;
class WorkerPool;

// The badges: the progress and the events that feed it, what an event unlocks and announces,
// the badges not yet seen, and the badges sheet with its selection. Owned by `AppModel`, which
// hands it what a load or a deployment weighs (the history, the profiles, whether a rule of the
// user's own exists) and the interface language the sheet and the banner are worded in.
//
// As the application model's, its setters are private and a signal goes out only for a new
// value. Every event does nothing until `loadBadges` has run.
class BadgesModel final : public QObject {
    Q_OBJECT

public:
    // The progress starts as stored, until `loadBadges` weighs it against the history.
    BadgesModel(const AppServices& services, AppLanguage language, QObject* parent = nullptr);
    ~BadgesModel() override;

    // Published properties.
    bool showsBadges() const { return m_showsBadges; }
    const BadgeProgress& badgeProgress() const { return m_badgeProgress; }
    const std::optional<Badge>& badgeAnnouncement() const { return m_badgeAnnouncement; }
    const std::optional<Badge>& selectedBadge() const { return m_selectedBadge; }
    const QSet<Badge>& unseenBadges() const { return m_unseenBadges; }
    // The interface language, which the sheet and the banner are worded in.
    AppLanguage language() const { return m_language; }

    // Plain properties.
    bool badgesLoaded() const { return m_badgesLoaded; }
    const QSet<Badge>& badgesShownInSheet() const { return m_badgesShownInSheet; }
    const std::optional<Date>& lastBadgeSoundAt() const { return m_lastBadgeSoundAt; }
    const std::function<void()>& playBadgeSound() const { return m_playBadgeSound; }

    // What the sheet's card is exported and passed on with.
    const std::shared_ptr<Clock>& clock() const { return m_clock; }
    const std::shared_ptr<WorkerPool>& workers() const { return m_workers; }
    const std::shared_ptr<SaveFilePicker>& saveFilePicker() const { return m_saveFilePicker; }
    const std::shared_ptr<FileSharing>& fileSharing() const { return m_fileSharing; }

    void setLanguage(AppLanguage value);

    // Reads the stored progress, or rebuilds it from `history` when it cannot be read, weighs
    // it against `history` and `profiles` without announcing what that unlocks, and reads the
    // unseen badges. `hasCustomProtectionRule`: a saved or the edited profile holds a
    // protection rule of the user's own.
    void loadBadges(const std::vector<DeploymentRecord>& history,
                    const std::vector<SyncProfile>& profiles, bool hasCustomProtectionRule);
    void saveBadgeProgress();
    void saveUnseenBadges();
    // `deployed`: the profile the run deployed; `profiles`: the saved ones, whose ids alone
    // are kept among the deployed profiles.
    void recordDeploymentOutcome(DeploymentRecord::Outcome outcome, const SyncProfile& deployed,
                                 const std::vector<SyncProfile>& profiles);
    void recordSafetyNet();
    void recordPlanReviewed();
    void recordConflictHandled();
    void recordQuickLaunch();
    void recordManualTransfer();
    // `hasCustomProtectionRule`: a rule of the user's own is there now (rule changes also
    // remove rules).
    void recordCustomProtection(bool hasCustomProtectionRule);
    void recordAppliedRules();
    void markShownBadgesSeen();
    // Opens the sheet on `badge`'s card when it is earned, else on the grid.
    void openBadge(std::optional<Badge> badge);
    // Opening the badges is `openBadge`; this moves between them inside the sheet.
    void selectBadge(std::optional<Badge> badge);
    void closeBadges();
    // The banner's close: the announced badge stays unseen until the sheet shows it.
    void dismissBadgeAnnouncement();
    // The open sheet showed `badge` (its cell came into view, or its card): a new badge loses
    // its mark once the sheet closes. Badges that are not new are left alone.
    void noteBadgeShownInSheet(Badge badge);
    // The earned badge `offset` places away in display order; no wrap-around.
    std::optional<Badge> neighbourBadge(Badge badge, int offset) const;
    // At most one sound every 2 seconds; the time is kept even when nothing plays.
    void playBadgeSoundIfDue(Date now);

Q_SIGNALS:
    void showsBadgesChanged();
    void badgeProgressChanged();
    void badgeAnnouncementChanged();
    void selectedBadgeChanged();
    void unseenBadgesChanged();
    void languageChanged();

private:
    // Tests set the state directly through AppModelTestAccess (tests/app/AppModelTestAccess.h).
    friend struct AppModelTestAccess;

    // Marks the badges the sheet showed as seen when it closes.
    void setShowsBadges(bool value);
    void setBadgeProgress(BadgeProgress value);
    void setBadgeAnnouncement(std::optional<Badge> value);
    void setUnseenBadges(QSet<Badge> value);
    void setBadgesLoaded(bool value) { m_badgesLoaded = value; }
    void setBadgesShownInSheet(QSet<Badge> value) { m_badgesShownInSheet = std::move(value); }
    void setLastBadgeSoundAt(std::optional<Date> value) { m_lastBadgeSoundAt = std::move(value); }
    void setPlayBadgeSound(std::function<void()> value) { m_playBadgeSound = std::move(value); }

    // Marks `newBadges` unseen, plays the sound when due and announces the last one.
    void announceBadges(const std::vector<Badge>& newBadges, Date now);
    // A flag once set stays set, so a repeated event evaluates and saves nothing.
    void recordBadgeFlag(bool BadgeProgress::*flag);

    std::shared_ptr<SettingsStore> m_preferences;
    std::shared_ptr<Clock> m_clock;
    std::shared_ptr<WorkerPool> m_workers;
    std::shared_ptr<SaveFilePicker> m_saveFilePicker;
    std::shared_ptr<FileSharing> m_fileSharing;

    AppLanguage m_language;
    bool m_showsBadges{false};
    BadgeProgress m_badgeProgress;
    std::optional<Badge> m_badgeAnnouncement;
    std::optional<Badge> m_selectedBadge;
    QSet<Badge> m_unseenBadges;
    bool m_badgesLoaded{false};
    QSet<Badge> m_badgesShownInSheet;
    std::optional<Date> m_lastBadgeSoundAt;
    std::function<void()> m_playBadgeSound{playBadgeUnlockSound};
};

} // namespace vistrel
