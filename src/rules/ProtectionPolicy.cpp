/*
 * Answers whether a destination path may be changed. The constructor checks the inputs, keeps what
 * it accepts in one State and indexes the rules in force; the queries then only read that State,
 * which copies of a policy share. A refused input sets hasInvalidRules, which both change queries
 * look at first. Next a session override outranks the rules, and the compiled matcher decides the
 * rest. Without a rule list, allowsChange asks the legacy areas instead.
 */
#include "rules/ProtectionPolicy.h"

#include "core/RelativePath.h"
#include "core/Unicode.h"

#include <QStringTokenizer>

namespace vistrel {

// activeRules points into rules and sessionRules of this same State, so neither vector may change
// once the index is built, and a State must not be copied. The indices that matcher returns are
// positions in activeRules, so the two are filled in step.
struct ProtectionPolicy::State {
    std::set<ProtectedArea> temporarilyUnlocked;
    std::optional<std::vector<ProtectionRule>> rules;
    bool hasInvalidRules = false;
    QSet<QString> temporarilySuspendedRuleIDs;
    std::vector<ProtectionRule> sessionRules;
    std::vector<SessionPathProtectionOverride> sessionPathOverrides;

    // The active profile rules followed by the session rules, and their compiled index.
    std::vector<const ProtectionRule*> activeRules;
    RuleMatcher matcher;
};

namespace {

// One bad rule refuses the whole list. The built-in prefix is reserved, so a session rule cannot
// pass for a built-in one, and rules by name or extension are not accepted.
bool sessionRulesAcceptable(const std::vector<ProtectionRule>& rules) {
    if (rules.size() > static_cast<std::size_t>(maximumSessionRuleCount))
        return false;
    QSet<QString> seen;
    for (const ProtectionRule& rule : rules) {
        if (seen.contains(rule.id))
            return false;
        seen.insert(rule.id);
        if (rule.id.startsWith(u"builtin.") || rule.validationMessage())
            return false;
        if (rule.kind != ProtectionRuleKind::exactFile &&
            rule.kind != ProtectionRuleKind::directoryPath)
            return false;
    }
    return true;
}

bool overridesAcceptable(const std::vector<SessionPathProtectionOverride>& overrides) {
    if (overrides.size() > static_cast<std::size_t>(maximumSessionOverrideCount))
        return false;
    QSet<QString> seen;
    for (const auto& entry : overrides) {
        const QString& path = entry.relativePath;
        if (seen.contains(path))
            return false;
        seen.insert(path);
        if (path.isEmpty() || unicode::graphemeCount(path) > maximumPatternLength ||
            path.contains(u'\\') || unicode::containsControlCharacters(path))
            return false;
        // The split keeps empty parts, so "/a", "a/" and "a//b" are refused too. governingOverride
        // compares paths as text and relies on single separators.
        for (QStringView part : QStringTokenizer(path, u'/')) {
            if (part.isEmpty() || part == u"." || part == u"..")
                return false;
        }
    }
    return true;
}

} // namespace

ProtectionPolicy::ProtectionPolicy(
    std::optional<std::vector<ProtectionRule>> rules, std::set<ProtectedArea> temporarilyUnlocked,
    QSet<QString> temporarilySuspendedRuleIDs, std::vector<ProtectionRule> sessionRules,
    std::vector<SessionPathProtectionOverride> sessionPathOverrides) {
    auto state = std::make_shared<State>();
    state->temporarilyUnlocked = std::move(temporarilyUnlocked);
    if (rules) {
        // normalizedProtectionRules throws on the first bad rule. The built-ins then stand in, so
        // matchingRules still has rules to report, while the flag makes allowsChange refuse every
        // path.
        try {
            state->rules = normalizedProtectionRules(*rules);
        } catch (const ProtectionRuleError&) {
            state->rules = builtInProtectionRules();
            state->hasInvalidRules = true;
        }
    }
    if (sessionRulesAcceptable(sessionRules)) {
        state->sessionRules = std::move(sessionRules);
    } else {
        state->hasInvalidRules = true;
    }
    if (overridesAcceptable(sessionPathOverrides)) {
        state->sessionPathOverrides = std::move(sessionPathOverrides);
    } else {
        state->hasInvalidRules = true;
    }
    // The logs rule cannot be suspended: its id is dropped before isActive reads the set below.
    // The .htaccess rule has no such exception.
    temporarilySuspendedRuleIDs.remove(QString::fromUtf16(builtInLogsRuleID));
    state->temporarilySuspendedRuleIDs = std::move(temporarilySuspendedRuleIDs);
    // isActive reads m_state, so this must come before the loop below. The local pointer is not
    // const and still lets the constructor fill in the index.
    m_state = state;

    std::vector<RuleMatcher::Entry> entries;
    auto add = [&](const ProtectionRule& rule) {
        state->activeRules.push_back(&rule);
        entries.push_back(
            {rule.kind, rule.normalizedPattern(), rule.id == QStringView(builtInLogsRuleID)});
    };
    if (state->rules) {
        for (const ProtectionRule& rule : *state->rules) {
            if (isActive(rule))
                add(rule);
        }
    }
    // Session rules skip isActive: neither isEnabled nor a suspended id leaves them out.
    for (const ProtectionRule& rule : state->sessionRules)
        add(rule);
    state->matcher = RuleMatcher(entries);
}

const std::set<ProtectedArea>& ProtectionPolicy::temporarilyUnlocked() const {
    return m_state->temporarilyUnlocked;
}
const std::optional<std::vector<ProtectionRule>>& ProtectionPolicy::rules() const {
    return m_state->rules;
}
bool ProtectionPolicy::hasInvalidRules() const {
    return m_state->hasInvalidRules;
}
const QSet<QString>& ProtectionPolicy::temporarilySuspendedRuleIDs() const {
    return m_state->temporarilySuspendedRuleIDs;
}
const std::vector<ProtectionRule>& ProtectionPolicy::sessionRules() const {
    return m_state->sessionRules;
}
const std::vector<SessionPathProtectionOverride>& ProtectionPolicy::sessionPathOverrides() const {
    return m_state->sessionPathOverrides;
}

bool ProtectionPolicy::isActive(const ProtectionRule& rule) const {
    return (isBuiltInProtectionRuleID(rule.id) || rule.isEnabled) &&
           !m_state->temporarilySuspendedRuleIDs.contains(rule.id);
}

// Shortest first: "a/b/c.txt" yields "a", "a/b" and "a/b/c.txt". An empty path yields an empty
// list.
QStringList ProtectionPolicy::pathPrefixes(const QString& relativePath) {
    QStringList prefixes;
    QString current;
    for (QStringView part : QStringTokenizer(relativePath, u'/', Qt::SkipEmptyParts)) {
        if (!current.isEmpty())
            current.append(u'/');
        current.append(part);
        prefixes.append(current);
    }
    return prefixes;
}

// The longest governing path wins, so a choice on an inner item beats one on its folder. With the
// folder "uploads" protected and the folder "uploads/tmp" freed, both govern "uploads/tmp/x";
// length 11 beats 7, so it is free. The "/" test keeps "uploads" from governing "uploads-old/x".
std::optional<SessionPathProtectionOverride>
ProtectionPolicy::governingOverride(const QString& relativePath) const {
    const SessionPathProtectionOverride* best = nullptr;
    qsizetype bestLength = -1;
    for (const auto& candidate : m_state->sessionPathOverrides) {
        const QString& own = candidate.relativePath;
        const bool governs = own == relativePath ||
                             (candidate.isDirectory && relativePath.size() > own.size() &&
                              relativePath.startsWith(own) && relativePath.at(own.size()) == u'/');
        if (!governs)
            continue;
        const qsizetype length = unicode::graphemeCount(own);
        if (length > bestLength) {
            best = &candidate;
            bestLength = length;
        }
    }
    if (!best)
        return std::nullopt;
    return *best;
}

// An override replaces the rules altogether: a freed item reports none, and a protected one
// reports a single made-up rule whose pattern is the override's path. hasInvalidRules is not
// looked at here, so an empty result does not mean that allowsChange agrees.
std::vector<ProtectionRule> ProtectionPolicy::matchingRules(const QString& relativePath) const {
    if (const auto governing = governingOverride(relativePath)) {
        if (!governing->isProtected)
            return {};
        const QString& path = governing->relativePath;
        const QString name =
            unicode::graphemesWithinLimit(path.section(u'/', -1), maximumRuleNameLength);
        return {ProtectionRule{QString::fromUtf16(sessionPathRuleID), name,
                               ProtectionCategory::siteData,
                               governing->isDirectory ? ProtectionRuleKind::directoryPath
                                                      : ProtectionRuleKind::exactFile,
                               path, true, std::nullopt}};
    }
    std::vector<ProtectionRule> result;
    for (std::size_t index : m_state->matcher.matchingIndices(relativePath))
        result.push_back(*m_state->activeRules[index]);
    return result;
}

bool ProtectionPolicy::allowsChange(const QString& relativePath) const {
    if (m_state->hasInvalidRules || !isValidRelativePath(relativePath, false) ||
        isInternalItemPath(relativePath))
        return false;
    if (m_state->rules) {
        if (const auto governing = governingOverride(relativePath))
            return !governing->isProtected;
        return !m_state->matcher.matchesAnyPortion(relativePath);
    }
    // Each prefix is asked, so an item is refused when a folder above it belongs to a locked area,
    // even if its own path matches none.
    for (const QString& prefix : pathPrefixes(relativePath)) {
        for (ProtectedArea area : legacyAreasMatching(prefix)) {
            if (!m_state->temporarilyUnlocked.contains(area))
                return false;
        }
    }
    return true;
}

bool ProtectionPolicy::allowsTransportChange(const QString& relativePath) const {
    if (m_state->hasInvalidRules || isInternalItemPath(relativePath) ||
        !isValidRelativePath(relativePath, false))
        return false;
    if (allowsChange(relativePath))
        return true;
    // The added "/" limits the search to items below the folder: "site" finds the freed
    // "site/cache" but not "site2/cache".
    const QString folderPrefix = relativePath + u'/';
    for (const auto& entry : m_state->sessionPathOverrides) {
        if (!entry.isProtected && entry.relativePath.startsWith(folderPrefix))
            return true;
    }
    return false;
}

// With rules, only those carrying a legacy area contribute, so a path under a session override
// gives an empty set. Without rules, the path is asked as a whole, not prefix by prefix as in
// allowsChange.
std::set<ProtectedArea> ProtectionPolicy::protectionAreas(const QString& relativePath) const {
    std::set<ProtectedArea> areas;
    if (m_state->rules) {
        for (const ProtectionRule& rule : matchingRules(relativePath)) {
            if (rule.legacyArea)
                areas.insert(*rule.legacyArea);
        }
        return areas;
    }
    for (ProtectedArea area : legacyAreasMatching(relativePath)) {
        if (!m_state->temporarilyUnlocked.contains(area))
            areas.insert(area);
    }
    return areas;
}

} // namespace vistrel
