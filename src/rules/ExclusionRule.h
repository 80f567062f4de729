#pragma once

#include "core/Error.h"
#include "core/Json.h"
#include "rules/PathMatching.h"
#include "rules/ProtectionRule.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

enum class ExclusionRuleErrorCase { tooManyRules, duplicateIdentifier, invalidRule };

// The texts of these errors are shown in French only.
class ExclusionRuleError final : public ErrorFamily<ExclusionRuleError, ExclusionRuleErrorCase> {
public:
    static constexpr const char* familyName = "ExclusionRuleError";
    static std::span<const CaseText> texts();

    using ErrorFamily::ErrorFamily;
};

// Tells scans, plans and the manual deployment to leave an item alone everywhere.
struct ExclusionRule {
    QString id;
    ProtectionRuleKind kind = ProtectionRuleKind::directoryName;
    QString pattern;
    bool isEnabled = true;

    std::optional<QString> validationMessage() const;
    // The rule alone against the path itself (parent folders are not tried).
    bool matches(const QString& relativePath) const;
    // The protection rule whose matching and validation an exclusion shares.
    ProtectionRule asProtectionRule() const;

    QJsonObject toJson() const;
    static ExclusionRule fromJson(const JsonReader& reader);

    // Texts by canonical equivalence, like every string of the stored data.
    friend bool operator==(const ExclusionRule& a, const ExclusionRule& b);
};

// The preset groups the user switches on and off as a whole.
enum class ExclusionSuggestion { versionControl, codingAssistants, assistantNotes, editors };

inline constexpr std::array<ExclusionSuggestion, 4> allExclusionSuggestions{
    ExclusionSuggestion::versionControl, ExclusionSuggestion::codingAssistants,
    ExclusionSuggestion::assistantNotes, ExclusionSuggestion::editors};

QString rawValue(ExclusionSuggestion group);
QString ruleIDPrefix(ExclusionSuggestion group); // "suggested." + raw value + "."
QStringList suggestionPatterns(ExclusionSuggestion group);
ProtectionRuleKind suggestionKind(ExclusionSuggestion group);
std::vector<ExclusionRule> suggestionRules(ExclusionSuggestion group);
// The presets of all groups, all enabled: the list a new profile starts with.
std::vector<ExclusionRule> allSuggestedExclusionRules();
std::optional<ExclusionSuggestion> suggestionForRuleID(const QString& id);
QString suggestionPatternList(ExclusionSuggestion group); // joined with " · "

// All 30 presets first (each keeping its stored state, or its group's), then the custom
// rules validated and normalised. The limit of 500 holds for the returned list, so every
// accepted list normalises to itself. Throws ExclusionRuleError.
std::vector<ExclusionRule> normalizedExclusionRules(const std::vector<ExclusionRule>& rules);

// The enabled exclusion rules of a profile, compiled for the scans.
class ExclusionPolicy {
public:
    ExclusionPolicy();
    explicit ExclusionPolicy(const std::vector<ExclusionRule>& rules);
    // Excludes nothing; where the user allowed changes to excluded items.
    static const ExclusionPolicy& none();

    const std::vector<ExclusionRule>& rules() const;
    // The path, or one of its parent folders, matches an enabled rule.
    bool excludes(const QString& relativePath) const;
    // The first enabled rule, in the list's order, that matches the path itself (what
    // `ExclusionRule::matches` answers), found in the compiled tables; null when none does.
    const ExclusionRule* firstRuleMatchingItself(const QString& relativePath) const;

    friend bool operator==(const ExclusionPolicy& a, const ExclusionPolicy& b) {
        return a.rules() == b.rules();
    }

private:
    struct State {
        std::vector<ExclusionRule> rules;
        RuleMatcher matcher;
    };
    std::shared_ptr<const State> m_state;
};

} // namespace vistrel
