#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizedText.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

// The achievement badges, in declaration order (also the order of allBadges). Stored data
// name a badge by its slug, `rawValue(badge)`.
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

inline constexpr std::array<Badge, 19> allBadges{Badge::firstDeployment, Badge::firstManualTransfer,
                                                 Badge::firstProtection, Badge::deployments10,
                                                 Badge::deployments100,  Badge::deployments1000,
                                                 Badge::flawless25,      Badge::encrypted50,
                                                 Badge::sharedRules,     Badge::month1,
                                                 Badge::month6,          Badge::year1,
                                                 Badge::multiSites,      Badge::localDeployments100,
                                                 Badge::alwaysReady,     Badge::planReviewed,
                                                 Badge::conflictHandled, Badge::safetyNet,
                                                 Badge::keysToTheCastle};

// The families that group the badges; the raw value is the French title, shown through the
// translation tables like the badge texts.
enum class BadgeFamily { complete, firstSteps, volume, rigor, loyalty, polyvalence, serenity };

inline constexpr std::array<BadgeFamily, 7> allBadgeFamilies{
    BadgeFamily::complete, BadgeFamily::firstSteps,  BadgeFamily::volume,  BadgeFamily::rigor,
    BadgeFamily::loyalty,  BadgeFamily::polyvalence, BadgeFamily::serenity};

QString rawValue(Badge badge);
// Exact, case-sensitive match of a slug.
std::optional<Badge> badgeFromRawValue(const QString& raw);
QString rawValue(BadgeFamily family);
// Exact, case-sensitive match of a French family title.
std::optional<BadgeFamily> badgeFamilyFromRawValue(const QString& raw);

// French texts, the keys of the translation tables. A title is stored on two lines.
QString title(Badge badge);
// How to earn a badge not earned yet.
QString hint(Badge badge);
// What an earned badge rewards.
QString achievement(Badge badge);
BadgeFamily family(Badge badge);

// A two-line title on one line: a line that ends with a hyphen joins the next without a space,
// any other line break becomes one space.
QString flatTitle(const QString& title);
// The count of earned badges out of the 19, in `language`: "1 sur 19 obtenu",
// "%1 sur 19 obtenus" for any other count, none included.
QString earnedCountText(int count, AppLanguage language,
                        const TranslationTables& tables = TranslationTables::bundled());
// The name an exported badge card is proposed under: "Vistrel · " and the title in `language`
// flattened (see flatTitle), with each "/" made a "-" so that the name stays one file name.
QString badgeCardFileName(Badge badge, AppLanguage language);
// The same for a title already in the language shown.
QString badgeCardFileName(const QString& shownTitle);

// The order in which the badge views list the badges: `keysToTheCastle`, then the others
// family by family.
const std::vector<Badge>& badgeDisplayOrder();
// Every badge but `keysToTheCastle`, in declaration order: what that badge asks for.
const std::vector<Badge>& badgesBelowKeysToTheCastle();

inline size_t qHash(Badge badge, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(badge), seed);
}

} // namespace vistrel
