/*
 * Supplies short builders for valid rules and one accented name in two Unicode spellings, so that
 * tests state only the values they care about.
 */
#pragma once

#include "rules/ExclusionRule.h"
#include "rules/ProtectionRule.h"

#include <QString>

namespace vistrel::testing {

// Derives the name from the id, so p1 becomes "Rule p1", and leaves the legacy area unset.
inline ProtectionRule protectionRule(const QString& id, ProtectionRuleKind kind,
                                     const QString& pattern, bool isEnabled = true,
                                     ProtectionCategory category = ProtectionCategory::siteData) {
    return ProtectionRule{
        id, QStringLiteral("Rule ") + id, category, kind, pattern, isEnabled, std::nullopt};
}

inline ExclusionRule exclusionRule(const QString& id, ProtectionRuleKind kind,
                                   const QString& pattern, bool isEnabled = true) {
    return ExclusionRule{id, kind, pattern, isEnabled};
}

// The same accented name, precomposed and decomposed.
inline const QString cafeComposed = QStringLiteral("caf\u00e9");
// Five UTF-16 units against four above, so a plain comparison sees two different strings.
inline const QString cafeDecomposed = QStringLiteral("cafe\u0301");

} // namespace vistrel::testing
