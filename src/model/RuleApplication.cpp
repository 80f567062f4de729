/*
 * Compares a rule template with a profile's rules and carries out the resulting lines.
 * `applicationItems` indexes both profile lists by match key and gives a status to the template's
 * rules, adding removal lines in replace mode. The kept lines then go to `applyRuleItems`, which
 * edits a copy of the profile in two passes, removals before additions, and counts the changes in
 * a report. Both steps look rules up through `FirstMatches`, whose stored positions hold only
 * while its list is neither erased from nor reordered.
 */
#include "model/RuleApplication.h"

#include "core/Uuid.h"
#include "rules/PathMatching.h"

#include <QHash>

#include <algorithm>

namespace vistrel {

namespace {

using ItemStatus = RuleApplicationItem::Status;
using MatchKey = std::pair<int, QString>;

// Kind and normalised pattern in comparison form (lower-cased, NFC).
MatchKey matchKey(const ProtectionRule& rule) {
    // The kind is part of the key, so equal patterns of different kinds stay distinct rules. Id,
    // name and enabled flag play no part in a match.
    return {static_cast<int>(rule.kind), matchingForm(rule.normalizedPattern())};
}

// Goes through the protection form so that both families build their keys with the same code and
// cannot come to compare patterns differently.
MatchKey matchKey(const ExclusionRule& rule) {
    return matchKey(rule.asProtectionRule());
}

bool isPresetExclusion(const ExclusionRule& rule) {
    return suggestionForRuleID(rule.id).has_value();
}

// The position of the first rule of a list with each match key; the key of every rule is
// computed once, which keeps a preview of 500 rules against 500 rules cheap.
template <class Rule>
class FirstMatches {
public:
    explicit FirstMatches(const std::vector<Rule>& rules) {
        for (std::size_t i = 0; i < rules.size(); ++i)
            add(rules[i], i);
    }
    // `position` must be where the rule stands, or is about to stand, in the indexed list, because
    // callers use it as a subscript.
    void add(const Rule& rule, std::size_t position) {
        MatchKey key = matchKey(rule);
        // An existing key keeps its position: with equal rules at 0 and 3, lookups give 0, and the
        // one at 3 is never returned.
        if (!m_first.contains(key))
            m_first.insert(std::move(key), position);
    }
    template <class Other>
    std::optional<std::size_t> find(const Other& rule) const {
        const auto found = m_first.constFind(matchKey(rule));
        if (found == m_first.constEnd())
            return std::nullopt;
        return *found;
    }
    template <class Other>
    bool contains(const Other& rule) const {
        return find(rule).has_value();
    }

private:
    QHash<MatchKey, std::size_t> m_first;
};

// `index` must have been built from this same `rules` list, since the position it finds is used to
// read the match. The status comes from the first match alone, so a later enabled duplicate does
// not hide a disabled first one.
ItemStatus protectionStatus(const FirstMatches<ProtectionRule>& index,
                            const std::vector<ProtectionRule>& rules,
                            const ProtectionRule& wanted) {
    const auto found = index.find(wanted);
    if (!found)
        return ItemStatus::new_;
    const ProtectionRule& match = rules[*found];
    // The built-ins are always active, whatever their stored flag says.
    if (isBuiltInProtectionRuleID(match.id) || match.isEnabled)
        return ItemStatus::present;
    return ItemStatus::disabledInProfile;
}

// Unlike built-in protections, a preset exclusion gets no special case here: switched off, it is
// reported as disabled and can be switched on again.
ItemStatus exclusionStatus(const FirstMatches<ExclusionRule>& index,
                           const std::vector<ExclusionRule>& rules, const ExclusionRule& wanted) {
    const auto found = index.find(wanted);
    if (!found)
        return ItemStatus::new_;
    return rules[*found].isEnabled ? ItemStatus::present : ItemStatus::disabledInProfile;
}

void applyRemoval(const RuleApplicationItem& item, SyncProfile& profile, RuleChangeReport& report) {
    if (const auto* rule = std::get_if<ExclusionRule>(&item.kind)) {
        // A removal line carries the profile's own rule, so the search is by id, not by pattern.
        // The preset test is repeated here because the items come from the caller, and a preset
        // must stay in the profile whatever line names it.
        std::erase_if(profile.exclusionRules, [&](const ExclusionRule& candidate) {
            return candidate.id == rule->id && !isPresetExclusion(candidate);
        });
        ++report.exclusions.removed;
        report.removedPatterns.append(rule->pattern);
    } else if (const auto* rule = std::get_if<ProtectionRule>(&item.kind)) {
        // Built-in protections are kept in the same way, even when a line carries their id.
        std::erase_if(profile.protectionRules, [&](const ProtectionRule& candidate) {
            return candidate.id == rule->id && !isBuiltInProtectionRuleID(candidate.id);
        });
        ++report.protections.removed;
        report.removedPatterns.append(rule->pattern);
    }
}

// Switches on the first matching rule, or appends `created` when none matches.
template <class Rule>
void addOrReenable(std::vector<Rule>& rules, FirstMatches<Rule>& index, const Rule& wanted,
                   Rule created, RuleChangeReport::Counts& counts, RuleChangeReport& report) {
    // `index` and `rules` must describe the same list. A match keeps its own id, name and place
    // and merely has its flag set; `created` is then dropped.
    if (const auto found = index.find(wanted)) {
        Rule& match = rules[*found];
        match.isEnabled = true;
        ++counts.reenabled;
        report.reenabledIDs.insert(match.id);
        return;
    }
    // The order matters: the id and key are read before `created` is moved away, and the position
    // is taken before the list grows. With 12 rules in the list, the new one is indexed at 12,
    // which is where `push_back` puts it.
    report.addedIDs.insert(created.id);
    index.add(created, rules.size());
    rules.push_back(std::move(created));
    ++counts.added;
}

} // namespace

std::vector<RuleApplicationItem> applicationItems(const RuleTemplate& ruleTemplate,
                                                  const SyncProfile& profile, bool replacing) {
    const std::vector<ProtectionRule> templateProtections = ruleTemplate.profileProtectionRules();
    // Built once for all the lines; the profile is not modified here, so the positions stay valid
    // throughout.
    const FirstMatches profileProtections(profile.protectionRules);
    const FirstMatches profileExclusions(profile.exclusionRules);

    std::vector<RuleApplicationItem> protectionLines;
    for (const ProtectionRule& rule : templateProtections) {
        protectionLines.push_back(
            {QStringLiteral("protection:") + rule.id, rule,
             protectionStatus(profileProtections, profile.protectionRules, rule)});
    }
    std::vector<RuleApplicationItem> exclusionLines;
    for (const ExclusionRule& rule : ruleTemplate.exclusionRules) {
        exclusionLines.push_back(
            {QStringLiteral("exclusion:") + rule.id, rule,
             exclusionStatus(profileExclusions, profile.exclusionRules, rule)});
    }

    std::vector<RuleApplicationItem> lines = std::move(protectionLines);
    if (replacing) {
        // The lookup now runs the other way: the template is indexed and the profile's rules are
        // searched in it. Built-ins are skipped, so replacing can only propose to remove custom
        // protections.
        const FirstMatches wantedProtections(templateProtections);
        for (const ProtectionRule& rule : profile.protectionRules) {
            if (!isBuiltInProtectionRuleID(rule.id) && !wantedProtections.contains(rule))
                lines.push_back(
                    {QStringLiteral("remove-protection:") + rule.id, rule, ItemStatus::removed});
        }
    }
    // Exclusion lines were built earlier but are added here, after the protection removals, to
    // keep each family together in the preview.
    lines.insert(lines.end(), exclusionLines.begin(), exclusionLines.end());
    if (replacing) {
        const FirstMatches wantedExclusions(ruleTemplate.exclusionRules);
        for (const ExclusionRule& rule : profile.exclusionRules) {
            if (!isPresetExclusion(rule) && !wantedExclusions.contains(rule))
                lines.push_back(
                    {QStringLiteral("remove-exclusion:") + rule.id, rule, ItemStatus::removed});
        }
    }
    return lines;
}

AppliedRules applyRuleItems(const std::vector<RuleApplicationItem>& items,
                            const SyncProfile& profile) {
    // All edits go to this copy, so a normalisation that throws at the end leaves the caller's
    // profile untouched.
    SyncProfile changed = profile;
    RuleChangeReport report;

    // Removals need a pass of their own: if they were mixed with additions, a wanted rule could
    // match one that a later line deletes, and the erasures would shift the indexed positions.
    for (const RuleApplicationItem& item : items) {
        if (item.status == ItemStatus::removed)
            applyRemoval(item, changed, report);
    }

    // The preview's status is not trusted: each line is matched again against the profile as
    // it stands, so a second line like an earlier one finds the rule that line added.
    FirstMatches protections(changed.protectionRules);
    // Indexed after the last erasure; from here on the lists grow only at their end, so the
    // positions remain right.
    FirstMatches exclusions(changed.exclusionRules);
    for (const RuleApplicationItem& item : items) {
        // Removals are already done, and a line marked present needs no change.
        if (item.status != ItemStatus::new_ && item.status != ItemStatus::disabledInProfile)
            continue;
        if (const auto* rule = std::get_if<ExclusionRule>(&item.kind)) {
            // The rule gets a fresh id instead of the template's, so applying one template to
            // several profiles does not repeat ids. It starts enabled, whatever flag the
            // template's rule carries.
            ExclusionRule created{QStringLiteral("custom.") + newUuidText(UuidCase::upper),
                                  rule->kind, rule->pattern, true};
            addOrReenable(changed.exclusionRules, exclusions, *rule, std::move(created),
                          report.exclusions, report);
        } else if (const auto* rule = std::get_if<ProtectionRule>(&item.kind)) {
            ProtectionRule created{newUuidText(UuidCase::upper),
                                   rule->name,
                                   rule->category,
                                   rule->kind,
                                   rule->pattern,
                                   true,
                                   std::nullopt};
            addOrReenable(changed.protectionRules, protections, *rule, std::move(created),
                          report.protections, report);
        }
    }

    // Normalisation comes last because it returns new lists, after which the indexes no longer
    // apply. The report is already complete and describes the edits, not what normalisation does
    // to them.
    changed.protectionRules = normalizedProtectionRules(changed.protectionRules);
    changed.exclusionRules = normalizedExclusionRules(changed.exclusionRules);
    return {std::move(changed), std::move(report)};
}

} // namespace vistrel
