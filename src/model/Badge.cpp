#include "model/Badge.h"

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

} // namespace vistrel
