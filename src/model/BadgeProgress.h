#pragma once

#include "core/Date.h"
#include "core/Json.h"
#include "model/Badge.h"
#include "model/DeploymentRecord.h"
#include "model/SyncProfile.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

// The first deployment plus `months` calendar months in the local time zone, the date from
// which a loyalty badge is earned: a day missing from the target month becomes its last day,
// the time of day stays. Nothing when the calendar cannot give a date.
std::optional<Date> loyaltyThreshold(Date first, int months);
// 1, 6 and 12 for `month1`, `month6` and `year1`; nothing for the other badges.
std::optional<int> loyaltyMonths(Badge badge);

// What the application remembers of the user's achievements on this machine: the unlock
// dates and the counters and flags the unlock rules read. The default value is the empty
// progress: nothing unlocked, every counter 0, every flag false.
struct BadgeProgress {
    // Slug → when the badge was unlocked; entries are only ever added.
    QHash<QString, Date> unlocked;
    qint64 successfulDeployments = 0;
    // Successful deployments since the last partial or failed one.
    qint64 consecutiveSuccesses = 0;
    // Successful deployments over SFTP or FTPS.
    qint64 encryptedDeployments = 0;
    std::optional<Date> firstDeploymentAt;
    bool hasManualTransfer = false;
    bool hasCustomProtection = false;
    bool hasAppliedRules = false;
    // Existing profiles that had a successful deployment.
    QSet<QUuid> deployedProfiles;
    qint64 localDeployments = 0;
    // Deployments launched from the tray panel, its menu or the global shortcut.
    qint64 quickLaunches = 0;
    bool hasReviewedPlan = false;
    bool hasHandledConflict = false;
    bool hasSafetyNet = false;

    // Unlocks, stamped with `now`, every badge whose rule holds and that has no date yet, and
    // returns them in evaluation order (`keysToTheCastle` last). The loyalty badges are
    // evaluated only after a successful deployment, whose date `deploymentDate` is.
    std::vector<Badge> evaluateUnlocks(Date now, std::optional<Date> deploymentDate);
    // One step of the evaluation: a badge that has a date keeps it.
    void unlockIfNeeded(Badge badge, bool condition, Date now, std::vector<Badge>& newBadges);

    // The first progress of a user with no stored progress, replayed from the history: each
    // badge carries the date of the record that earned it.
    static BadgeProgress initialProgress(const std::vector<DeploymentRecord>& history,
                                         bool hasCustomProtectionRule, Date now);
    // Brings a loaded progress in line with the profiles, the history and the backup switch;
    // what it unlocks is not announced.
    void reconcile(const std::vector<DeploymentRecord>& history,
                   const std::vector<SyncProfile>& profiles, bool backupEnabled, Date now);

    bool isUnlocked(Badge badge) const;
    // The badges of the catalogue that have a date; other slugs in `unlocked` do not count.
    int unlockedCount() const;
    // (current, target) of a badge that counts towards a target, current capped at the target.
    std::optional<std::pair<qint64, qint64>> progressValues(Badge badge) const;

    // Every key is optional when read (null counts as absent) and takes the empty progress's
    // field; a key of the wrong type fails the whole value. Slugs that the catalogue does not
    // know are kept.
    QJsonObject toJson() const;
    static BadgeProgress fromJson(const JsonReader& reader);

    friend bool operator==(const BadgeProgress&, const BadgeProgress&) = default;
};

} // namespace vistrel
