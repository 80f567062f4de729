#pragma once

#include "core/Date.h"
#include "core/Json.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace vistrel {

// The achievement badges, in the order the catalogue shows them. Stored data name a badge by
// its slug, `rawValue(badge)`.
enum class Badge {
    firstDeployment,
    firstManualTransfer,
    firstProtection,
    deployments10,
    deployments100,
    deployments1000,
    flawless25,
    encrypted50,
    sharedRules,
    month1,
    month6,
    year1,
    multiSites,
    localDeployments100,
    alwaysReady,
    planReviewed,
    conflictHandled,
    safetyNet,
    keysToTheCastle,
};

QString rawValue(Badge badge);
std::optional<Badge> badgeFromRawValue(const QString& raw);

inline size_t qHash(Badge badge, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(badge), seed);
}

// What the application remembers of the user's achievements. The default value is the empty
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
    // Deployments launched from the menu-bar panel, the dock or the global shortcut.
    qint64 quickLaunches = 0;
    bool hasReviewedPlan = false;
    bool hasHandledConflict = false;
    bool hasSafetyNet = false;

    // The badges of the catalogue that have a date; other slugs in `unlocked` do not count.
    int unlockedCount() const;

    // Every key is optional when read and takes the empty progress's field; a key of the wrong
    // type fails the whole value. Slugs that the catalogue does not know are kept.
    QJsonObject toJson() const;
    static BadgeProgress fromJson(const JsonReader& reader);

    friend bool operator==(const BadgeProgress&, const BadgeProgress&) = default;
};

} // namespace vistrel
