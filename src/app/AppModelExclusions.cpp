/*
 * Edits the exclusion rules of the current profile and its option to show excluded remote items.
 * Each edit is refused unless rulesAreIdle() holds, is made on a copy of m_profile and goes back
 * whole through setProfile(). Rule edits then end in exclusionsDidChange(), which drops the plan;
 * the display option keeps the plan and reloads the other pane.
 */
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "core/Uuid.h"

#include <algorithm>

namespace vistrel {

// The loop runs to the end because several rules may belong to one suggestion. The plan is
// discarded even when no rule matched or the value was already set.
void AppModel::setExclusionSuggestionEnabled(ExclusionSuggestion group, bool enabled) {
    if (!rulesAreIdle())
        return;
    SyncProfile edited = m_profile;
    for (ExclusionRule& rule : edited.exclusionRules) {
        if (suggestionForRuleID(rule.id) == group)
            rule.isEnabled = enabled;
    }
    setProfile(std::move(edited));
    exclusionsDidChange();
}

// Returns the message to show when the rule is refused, or nullopt once it is added.
std::optional<QString> AppModel::addExclusionRule(ProtectionRuleKind kind, const QString& pattern) {
    // Said, not silent: a form that heard nothing would close as if the item were excluded,
    // and the next deployment would send it.
    if (!rulesAreIdle())
        return Fr::text("Les exclusions ne peuvent pas être modifiées pour le moment.");
    ExclusionRule rule{QStringLiteral("custom.") + uuidText(QUuid::createUuid()), kind, pattern,
                       true};
    if (auto message = rule.validationMessage())
        return message;
    // Tested before duplicates, so repeating a pattern in a full list reports the limit.
    if (m_profile.exclusionRules.size() >= static_cast<std::size_t>(maximumRuleCount))
        return ExclusionRuleError(ExclusionRuleError::Case::tooManyRules).description();
    const QString normalized = rule.asProtectionRule().normalizedPattern();
    // Used for comparison only: "Été" and "été" give one key, whether the accents are precomposed
    // or combining. The same pattern under another kind is accepted, while a disabled rule still
    // counts as a duplicate.
    const QString key = unicode::nfc(unicode::lowercased(normalized));
    const bool exists =
        std::any_of(m_profile.exclusionRules.begin(), m_profile.exclusionRules.end(),
                    [&](const ExclusionRule& existing) {
                        return existing.kind == kind &&
                               unicode::nfc(unicode::lowercased(
                                   existing.asProtectionRule().normalizedPattern())) == key;
                    });
    if (exists)
        return Fr::text("Cette exclusion existe déjà.");
    // The normalized pattern is stored, not the lower-cased key.
    rule.pattern = normalized;
    SyncProfile edited = m_profile;
    edited.exclusionRules.push_back(std::move(rule));
    setProfile(std::move(edited));
    exclusionsDidChange();
    return std::nullopt;
}

void AppModel::setExclusionRuleEnabled(const QString& id, bool enabled) {
    if (!rulesAreIdle())
        return;
    SyncProfile edited = m_profile;
    const auto found = std::find_if(edited.exclusionRules.begin(), edited.exclusionRules.end(),
                                    [&](const ExclusionRule& r) { return r.id == id; });
    // An unknown id leaves before setProfile(), so the plan survives.
    if (found == edited.exclusionRules.end())
        return;
    found->isEnabled = enabled;
    setProfile(std::move(edited));
    exclusionsDidChange();
}

void AppModel::removeExclusionRule(const QString& id) {
    if (!rulesAreIdle())
        return;
    // Presets are switched off, never removed.
    if (suggestionForRuleID(id))
        return;
    SyncProfile edited = m_profile;
    // std::erase_if returns how many rules went; at zero the untouched copy is dropped and the
    // plan stays.
    if (std::erase_if(edited.exclusionRules, [&](const ExclusionRule& r) { return r.id == id; }) ==
        0)
        return;
    setProfile(std::move(edited));
    exclusionsDidChange();
}

void AppModel::setExclusionOption(bool value) {
    if (!rulesAreIdle() || m_profile.showsRemoteExcludedItems == value)
        return;
    SyncProfile edited = m_profile;
    edited.showsRemoteExcludedItems = value;
    setProfile(std::move(edited));
    noteConfigurationChange();
    // The option only changes what the manual deployment lists; the analysis stays valid.
    manualDeployment().reloadPane(ManualDeploymentModel::PaneSide::remote, true);
}

// Called after setProfile(): a plan made under the old rules could still send an item just
// excluded.
void AppModel::exclusionsDidChange() {
    discardPlan(WordedText::key(
        Fr::text("Exclusions modifiées. Relancez l’analyse avant tout transfert.")));
    noteConfigurationChange();
    manualDeployment().reloadPane(ManualDeploymentModel::PaneSide::local, true);
}

} // namespace vistrel
