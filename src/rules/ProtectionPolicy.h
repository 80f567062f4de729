#pragma once

#include "rules/PathMatching.h"
#include "rules/ProtectedArea.h"
#include "rules/ProtectionRule.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace vistrel {

// A per-path choice for the running session, set from the lock buttons of the manual
// deployment: it protects or frees the item (and, for a folder, everything below it)
// whatever the rules say.
struct SessionPathProtectionOverride {
    QString relativePath;
    bool isDirectory = false;
    bool isProtected = false;

    friend bool operator==(const SessionPathProtectionOverride&,
                           const SessionPathProtectionOverride&) = default;
};

inline constexpr char16_t sessionPathRuleID[] = u"session-path";
inline constexpr int maximumSessionRuleCount = 500;
inline constexpr int maximumSessionOverrideCount = 500;

// The single answer to whether a destination item may be changed now: the profile's rules
// combined with the session's suspensions, extra rules and per-path overrides. Immutable
// once built and cheap to copy, so every scan, transport and screen queries its own copy.
// Refused input never weakens protection: it empties that input and the policy then
// allows no change at all.
class ProtectionPolicy {
public:
    // `rules` absent: the legacy areas decide (minus `temporarilyUnlocked`).
    ProtectionPolicy(std::optional<std::vector<ProtectionRule>> rules,
                     std::set<ProtectedArea> temporarilyUnlocked = {},
                     QSet<QString> temporarilySuspendedRuleIDs = {},
                     std::vector<ProtectionRule> sessionRules = {},
                     std::vector<SessionPathProtectionOverride> sessionPathOverrides = {});

    const std::set<ProtectedArea>& temporarilyUnlocked() const;
    const std::optional<std::vector<ProtectionRule>>& rules() const;
    bool hasInvalidRules() const;
    const QSet<QString>& temporarilySuspendedRuleIDs() const;
    const std::vector<ProtectionRule>& sessionRules() const;
    const std::vector<SessionPathProtectionOverride>& sessionPathOverrides() const;

    bool allowsChange(const QString& relativePath) const;
    std::vector<ProtectionRule> matchingRules(const QString& relativePath) const;
    // Scans walk into a remote folder only when this holds: the folder may change, or an
    // item freed for the session lies below it.
    bool allowsTransportChange(const QString& relativePath) const;
    std::set<ProtectedArea> protectionAreas(const QString& relativePath) const;
    std::optional<SessionPathProtectionOverride>
    governingOverride(const QString& relativePath) const;
    static QStringList pathPrefixes(const QString& relativePath);

private:
    struct State;
    bool isActive(const ProtectionRule& rule) const;
    std::shared_ptr<const State> m_state;
};

} // namespace vistrel
