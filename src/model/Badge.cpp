#include "model/Badge.h"

#include "core/Uuid.h"

#include <QJsonArray>

#include <array>
#include <utility>

namespace vistrel {

namespace {
constexpr std::array<std::pair<Badge, const char*>, 19> slugs{{
    {Badge::firstDeployment, "premier-deploiement"},
    {Badge::firstManualTransfer, "premier-transfert-manuel"},
    {Badge::firstProtection, "premiere-protection"},
    {Badge::deployments10, "10-deploiements"},
    {Badge::deployments100, "100-deploiements"},
    {Badge::deployments1000, "1000-deploiements"},
    {Badge::flawless25, "25-sans-echec"},
    {Badge::encrypted50, "50-chiffres"},
    {Badge::sharedRules, "regles-partagees"},
    {Badge::month1, "1-mois"},
    {Badge::month6, "6-mois"},
    {Badge::year1, "1-an"},
    {Badge::multiSites, "multi-sites"},
    {Badge::localDeployments100, "100-deploiements-locaux"},
    {Badge::alwaysReady, "toujours-pret"},
    {Badge::planReviewed, "plan-relu"},
    {Badge::conflictHandled, "conflit-maitrise"},
    {Badge::safetyNet, "filet-de-securite"},
    {Badge::keysToTheCastle, "ultime"},
}};
} // namespace

QString rawValue(Badge badge) {
    return QString::fromLatin1(slugs[static_cast<std::size_t>(badge)].second);
}

std::optional<Badge> badgeFromRawValue(const QString& raw) {
    for (const auto& [badge, slug] : slugs)
        if (raw == QLatin1String(slug))
            return badge;
    return std::nullopt;
}

int BadgeProgress::unlockedCount() const {
    int count = 0;
    for (const auto& entry : slugs)
        if (unlocked.contains(QLatin1String(entry.second)))
            ++count;
    return count;
}

QJsonObject BadgeProgress::toJson() const {
    QJsonObject dates;
    for (auto it = unlocked.cbegin(); it != unlocked.cend(); ++it)
        dates.insert(it.key(), dateJson(*it, DateForm::referenceSeconds));
    QJsonArray profiles;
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
