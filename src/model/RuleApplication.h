#pragma once

#include "model/SyncProfile.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionRule.h"
#include "rules/RuleTemplate.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace vistrel {

// One line of the preview of applying a template to a profile.
struct RuleApplicationItem {
    // The template's rule for an addition line, the profile's rule for a removal line.
    using Kind = std::variant<ProtectionRule, ExclusionRule>;

    enum class Status {
        new_,              // the profile has no rule of that kind and pattern: one is added
        disabledInProfile, // the profile has one switched off: it is switched on
        present,           // already there and on (or a built-in protection): nothing to do
        removed,           // replace mode: a custom rule the template lacks is removed
    };

    // "protection:", "exclusion:", "remove-protection:" or "remove-exclusion:" + rule id.
    QString id;
    Kind kind;
    Status status = Status::new_;

    friend bool operator==(const RuleApplicationItem&, const RuleApplicationItem&) = default;
};

// What an application of rules changed, for the change banner and the marks on rules.
struct RuleChangeReport {
    struct Counts {
        qint64 added = 0;
        qint64 reenabled = 0;
        qint64 removed = 0;

        friend bool operator==(const Counts&, const Counts&) = default;
    };

    std::optional<QString> templateName; // none for a removal of custom rules
    Counts protections;
    Counts exclusions;
    QStringList removedPatterns; // in the order of removal, as written in the rules
    std::set<QString> addedIDs;
    std::set<QString> reenabledIDs;

    friend bool operator==(const RuleChangeReport&, const RuleChangeReport&) = default;
};

struct AppliedRules {
    SyncProfile profile;
    RuleChangeReport report;
};

// The preview lines: the template's protection lines, then (replace mode) the removals of
// custom protections it lacks, then its exclusion lines, then (replace mode) the removals of
// custom exclusions it lacks. Rules match when their kinds are equal and their normalised
// patterns are equal ignoring case, the first matching rule of the profile counting. Changes
// nothing and never fails.
std::vector<RuleApplicationItem> applicationItems(const RuleTemplate& ruleTemplate,
                                                  const SyncProfile& profile, bool replacing);

// Applies the kept lines to a copy of the profile: removals first, then additions, each
// matched again against the profile as it stands, then both lists normalised. The report has
// no template name. Throws what the normalisation throws (ProtectionRuleError,
// ExclusionRuleError); the caller then keeps its profile.
AppliedRules applyRuleItems(const std::vector<RuleApplicationItem>& items,
                            const SyncProfile& profile);

} // namespace vistrel
