#pragma once

#include <QString>

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace vistrel {

struct ProtectionRule;

// The fixed areas that profiles protected before protection rules existed. They survive in
// the legacy area of built-in and migrated rules, in the areas of planned changes, and in
// the migration of profiles stored without rules.
enum class ProtectedArea {
    sessions,
    backups,
    storage,
    vendor,
    secretKey,
    appLog,
    uploads,
    download,
    htaccess,
    ovhConfiguration,
    runtimeMarkers,
};

inline constexpr std::array<ProtectedArea, 11> allProtectedAreas{
    ProtectedArea::sessions,         ProtectedArea::backups,       ProtectedArea::storage,
    ProtectedArea::vendor,           ProtectedArea::secretKey,     ProtectedArea::appLog,
    ProtectedArea::uploads,          ProtectedArea::download,      ProtectedArea::htaccess,
    ProtectedArea::ovhConfiguration, ProtectedArea::runtimeMarkers};

QString rawValue(ProtectedArea area);
std::optional<ProtectedArea> protectedAreaFromRawValue(const QString& raw);
// Fixed texts, not translated: the planner writes them into its protection reasons.
QString displayName(ProtectedArea area);
QString symbolName(ProtectedArea area);

bool areaMatches(ProtectedArea area, const QString& relativePath);
std::set<ProtectedArea> legacyAreasMatching(const QString& relativePath);

// The rules that replace the areas of a profile stored without rules: the built-in rules,
// then one rule per area pattern, disabled when its area was unlocked.
std::vector<ProtectionRule> migrateLegacyProtectionAreas(const std::set<ProtectedArea>& unlocked);

} // namespace vistrel
