/*
 * Decides when badges are unlocked, and rebuilds, repairs and serialises the progress behind those
 * decisions. Counters and flags are the inputs; evaluateUnlocks turns them into dates in the
 * unlocked map, which isUnlocked and the counting methods then read. A progress is either replayed
 * from the history by initialProgress or read by fromJson, which evaluates nothing itself;
 * reconcile brings the profile set and the backup flag up to date before evaluating. Fields must
 * be updated before evaluateUnlocks is called, since it only looks at their current values.
 */
#include "model/BadgeProgress.h"

#include "core/Uuid.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel {

namespace {

// What a record does to the run of successes: success extends it, failure resets it, ignored
// leaves it as it was.
enum class RecordKind { success, failure, ignored };

// Records written before outcomes existed are judged by their file counts; one that moved
// nothing counts as a failure.
RecordKind classify(const DeploymentRecord& record) {
    // A recorded outcome takes precedence over the file counts. A partial deployment counts as a
    // failure even if some files went through, while a stopped one is neutral.
    if (record.outcome) {
        switch (*record.outcome) {
        case DeploymentRecord::Outcome::successful:
            return RecordKind::success;
        case DeploymentRecord::Outcome::partial:
        case DeploymentRecord::Outcome::failed:
            return RecordKind::failure;
        case DeploymentRecord::Outcome::stopped:
            return RecordKind::ignored;
        }
    }
    // A single failed file is enough: 40 successful and 1 failed is a failure.
    if (record.failedFiles != 0)
        return RecordKind::failure;
    return record.successfulFiles > 0 ? RecordKind::success : RecordKind::failure;
}

} // namespace

// Works on the local calendar, not on a fixed number of days: 31 January plus one month gives 28
// February, or 29 in a leap year, at the same local time.
std::optional<Date> loyaltyThreshold(Date first, int months) {
    const QDateTime local = first.toDateTime().toLocalTime();
    const QDateTime shifted = local.addMonths(months);
    if (!local.isValid() || !shifted.isValid())
        return std::nullopt;
    // QDateTime keeps milliseconds; the rest of the stored fraction is carried over.
    const double remainder = first.secondsSince(Date::fromDateTime(local));
    // The remainder is the difference between the stored date and its QDateTime form. If 0.1234 s
    // was kept as 0.123 s, the missing 0.0004 s is added back so the threshold is not slightly
    // early.
    return Date::fromDateTime(shifted).addingSeconds(remainder);
}

// The three badges listed here must include those looped over in evaluateUnlocks, which
// dereferences the result without testing it.
std::optional<int> loyaltyMonths(Badge badge) {
    switch (badge) {
    case Badge::month1:
        return 1;
    case Badge::month6:
        return 6;
    case Badge::year1:
        return 12;
    default:
        return std::nullopt;
    }
}

void BadgeProgress::unlockIfNeeded(Badge badge, bool condition, Date now,
                                   std::vector<Badge>& newBadges) {
    if (!condition)
        return;
    const QString slug = rawValue(badge);
    // The first date wins and the badge is not reported again, so evaluating repeatedly with the
    // same state changes nothing.
    if (unlocked.contains(slug))
        return;
    unlocked.insert(slug, now);
    newBadges.push_back(badge);
}

// Only adds to unlocked. A badge stays earned when its condition stops holding, for instance when
// a failure resets the run after flawless25 was reached.
std::vector<Badge> BadgeProgress::evaluateUnlocks(Date now, std::optional<Date> deploymentDate) {
    std::vector<Badge> newBadges;
    const auto step = [&](Badge badge, bool condition) {
        unlockIfNeeded(badge, condition, now, newBadges);
    };
    step(Badge::firstDeployment, successfulDeployments > 0);
    step(Badge::firstManualTransfer, hasManualTransfer);
    step(Badge::firstProtection, hasCustomProtection);
    step(Badge::deployments10, successfulDeployments >= 10);
    step(Badge::deployments100, successfulDeployments >= 100);
    step(Badge::deployments1000, successfulDeployments >= 1000);
    step(Badge::flawless25, consecutiveSuccesses >= 25);
    step(Badge::encrypted50, encryptedDeployments >= 50);
    step(Badge::sharedRules, hasAppliedRules);
    // The set holds distinct profile ids, so repeated deployments of one profile count once.
    step(Badge::multiSites, deployedProfiles.size() >= 3);
    step(Badge::localDeployments100, localDeployments >= 100);
    step(Badge::alwaysReady, quickLaunches >= 10);
    step(Badge::planReviewed, hasReviewedPlan);
    step(Badge::conflictHandled, hasHandledConflict);
    step(Badge::safetyNet, hasSafetyNet);
    // Both dates are needed. Callers that evaluate without a deployment pass no date, so time
    // passing does not earn a loyalty badge by itself.
    if (deploymentDate && firstDeploymentAt) {
        for (const Badge badge : {Badge::month1, Badge::month6, Badge::year1}) {
            // The deployment's own date is compared, not now, and reaching the threshold exactly
            // is enough. After a first deployment on 15 March at 10:00, one on 15 April at 10:00
            // local time earns month1.
            if (const auto threshold = loyaltyThreshold(*firstDeploymentAt, *loyaltyMonths(badge)))
                step(badge, *deploymentDate >= *threshold);
        }
    }
    // Has to stay last: it reads the dates the steps above may just have added, so the call that
    // unlocks the eighteenth badge unlocks this one as well.
    const auto& others = badgesBelowKeysToTheCastle();
    step(Badge::keysToTheCastle, std::all_of(others.begin(), others.end(),
                                             [this](Badge badge) { return isUnlocked(badge); }));
    return newBadges;
}

// Only the success count, the run, the first date and the protection flag are rebuilt. The other
// counters, the other flags and the profile set keep their empty defaults.
BadgeProgress BadgeProgress::initialProgress(const std::vector<DeploymentRecord>& history,
                                             bool hasCustomProtectionRule, Date now) {
    BadgeProgress progress;
    // Sorting pointers avoids copying the records. They point into history, which outlives this
    // call.
    std::vector<const DeploymentRecord*> ordered;
    ordered.reserve(history.size());
    for (const DeploymentRecord& record : history)
        ordered.push_back(&record);
    // Replay needs oldest first, because the run of successes and the unlock dates depend on the
    // order. Records with equal dates keep their order in the history.
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const DeploymentRecord* a, const DeploymentRecord* b) { return a->date < b->date; });
    for (const DeploymentRecord* record : ordered) {
        switch (classify(*record)) {
        case RecordKind::failure:
            progress.consecutiveSuccesses = 0;
            break;
        case RecordKind::success:
            ++progress.successfulDeployments;
            ++progress.consecutiveSuccesses;
            // Records come in date order, so the first success met is the earliest.
            if (!progress.firstDeploymentAt)
                progress.firstDeploymentAt = record->date;
            // Evaluating after each success stamps a badge with the record that reached its
            // target: the tenth success dates deployments10, not the last one replayed.
            progress.evaluateUnlocks(record->date, record->date);
            break;
        case RecordKind::ignored:
            break;
        }
    }
    if (hasCustomProtectionRule) {
        progress.hasCustomProtection = true;
        // The history holds no date for the rule, so the badge takes now. There is no deployment
        // here, hence no loyalty check.
        progress.evaluateUnlocks(now, std::nullopt);
    }
    return progress;
}

void BadgeProgress::reconcile(const std::vector<DeploymentRecord>& history,
                              const std::vector<SyncProfile>& profiles, bool backupEnabled,
                              Date now) {
    QSet<QUuid> existing;
    for (const SyncProfile& profile : profiles)
        existing.insert(profile.id);
    // Ids of deleted profiles go first, then the history may add some back. multiSites, if already
    // unlocked, is not withdrawn when the set shrinks.
    deployedProfiles.intersect(existing);
    for (const DeploymentRecord& record : history) {
        if (!record.profileName || classify(record) != RecordKind::success)
            continue;
        // Two profiles may share a name: the first in the user's order is taken.
        const auto named =
            std::find_if(profiles.begin(), profiles.end(),
                         [&](const SyncProfile& p) { return p.name == *record.profileName; });
        // Records refer to a profile by name, so one whose name matches no current profile adds
        // nothing.
        if (named != profiles.end())
            deployedProfiles.insert(named->id);
    }
    // The flag is only ever raised here: switching the backup off later does not clear it.
    if (backupEnabled)
        hasSafetyNet = true;
    evaluateUnlocks(now, std::nullopt);
}

bool BadgeProgress::isUnlocked(Badge badge) const {
    return unlocked.contains(rawValue(badge));
}

int BadgeProgress::unlockedCount() const {
    return int(std::count_if(allBadges.begin(), allBadges.end(),
                             [this](Badge badge) { return isUnlocked(badge); }));
}

std::optional<std::pair<qint64, qint64>> BadgeProgress::progressValues(Badge badge) const {
    // A count beyond the target is shown as complete: 130 out of 100 gives (100, 100).
    const auto capped = [](qint64 current, qint64 target) {
        return std::pair{std::min(current, target), target};
    };
    switch (badge) {
    case Badge::deployments10:
        return capped(successfulDeployments, 10);
    case Badge::deployments100:
        return capped(successfulDeployments, 100);
    case Badge::deployments1000:
        return capped(successfulDeployments, 1000);
    case Badge::flawless25:
        return capped(consecutiveSuccesses, 25);
    case Badge::encrypted50:
        return capped(encryptedDeployments, 50);
    case Badge::localDeployments100:
        return capped(localDeployments, 100);
    case Badge::alwaysReady:
        return capped(quickLaunches, 10);
    case Badge::keysToTheCastle: {
        const auto& others = badgesBelowKeysToTheCastle();
        const auto earned = std::count_if(others.begin(), others.end(),
                                          [this](Badge other) { return isUnlocked(other); });
        return capped(earned, qint64(others.size()));
    }
    // Badges without a case above, such as those earned by a flag or a date, have no pair to show.
    default:
        return std::nullopt;
    }
}

QJsonObject BadgeProgress::toJson() const {
    QJsonObject dates;
    for (auto it = unlocked.cbegin(); it != unlocked.cend(); ++it)
        dates.insert(it.key(), dateJson(*it, DateForm::referenceSeconds));
    QJsonArray profiles;
    // QSet has no defined order, so equal progresses may list their ids differently.
    for (const QUuid& id : deployedProfiles)
        profiles.append(uuidJson(id));

    QJsonObject json{
        {QStringLiteral("unlocked"), dates},
        {QStringLiteral("successfulDeployments"), successfulDeployments},
        {QStringLiteral("consecutiveSuccesses"), consecutiveSuccesses},
        {QStringLiteral("encryptedDeployments"), encryptedDeployments},
        {QStringLiteral("hasManualTransfer"), hasManualTransfer},
        {QStringLiteral("hasCustomProtection"), hasCustomProtection},
        {QStringLiteral("hasAppliedRules"), hasAppliedRules},
        {QStringLiteral("deployedProfiles"), profiles},
        {QStringLiteral("localDeployments"), localDeployments},
        {QStringLiteral("quickLaunches"), quickLaunches},
        {QStringLiteral("hasReviewedPlan"), hasReviewedPlan},
        {QStringLiteral("hasHandledConflict"), hasHandledConflict},
        {QStringLiteral("hasSafetyNet"), hasSafetyNet},
    };
    insertOptional(json, QStringLiteral("firstDeploymentAt"), firstDeploymentAt,
                   [](const Date& date) { return dateJson(date, DateForm::referenceSeconds); });
    return json;
}

BadgeProgress BadgeProgress::fromJson(const JsonReader& reader) {
    BadgeProgress progress;
    // Slugs are copied without consulting the catalogue, so an unknown one survives a load and
    // save.
    if (const auto dates = reader.optionalChild(QStringLiteral("unlocked"))) {
        for (const QString& slug : dates->object().keys())
            progress.unlocked.insert(slug, dates->date(slug, DateForm::referenceSeconds));
    }
    const auto counter = [&reader](const char* key) {
        return reader.optionalInteger(QLatin1String(key)).value_or(0);
    };
    const auto flag = [&reader](const char* key) {
        return reader.optionalBoolean(QLatin1String(key)).value_or(false);
    };
    progress.successfulDeployments = counter("successfulDeployments");
    progress.consecutiveSuccesses = counter("consecutiveSuccesses");
    progress.encryptedDeployments = counter("encryptedDeployments");
    progress.firstDeploymentAt =
        reader.optionalDate(QStringLiteral("firstDeploymentAt"), DateForm::referenceSeconds);
    progress.hasManualTransfer = flag("hasManualTransfer");
    progress.hasCustomProtection = flag("hasCustomProtection");
    progress.hasAppliedRules = flag("hasAppliedRules");
    const QString profilesKey = QStringLiteral("deployedProfiles");
    if (const auto profiles = reader.optionalArray(profilesKey)) {
        for (const QJsonValue& value : *profiles) {
            // A value that is not a string and a string that is not a UUID are rejected alike. The
            // dereference below relies on fail not returning.
            const auto id = value.isString() ? parseUuid(value.toString()) : std::nullopt;
            if (!id)
                reader.fail(profilesKey, QStringLiteral("expected UUID strings"));
            progress.deployedProfiles.insert(*id);
        }
    }
    progress.localDeployments = counter("localDeployments");
    progress.quickLaunches = counter("quickLaunches");
    progress.hasReviewedPlan = flag("hasReviewedPlan");
    progress.hasHandledConflict = flag("hasHandledConflict");
    progress.hasSafetyNet = flag("hasSafetyNet");
    return progress;
}

} // namespace vistrel
