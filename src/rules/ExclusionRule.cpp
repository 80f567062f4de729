/*
 * Turns stored exclusion rules into a checked, complete list and then into a matcher for scans.
 * normalizedExclusionRules rebuilds the presets from the suggestion groups, takes over their
 * stored states by id and puts the custom rules behind them. ExclusionPolicy keeps the enabled
 * rules of such a list and compiles them into a RuleMatcher. Validation and pattern normalisation
 * go through asProtectionRule, so exclusions follow the same pattern rules as protection.
 */
#include "rules/ExclusionRule.h"

#include "core/LocalizedText.h"
#include "core/Unicode.h"
#include "core/ValueNames.h"

#include <QHash>
#include <QSet>

namespace vistrel {

namespace {

// An id with this prefix marks a preset: normalizedExclusionRules keeps only its enabled state, so
// a custom rule stored under such an id would lose its kind and pattern. The legacy tools prefix
// starts the same way, which sends those ids through the same branch.
constexpr char16_t suggestedPrefix[] = u"suggested.";
constexpr char16_t legacyToolsPrefix[] = u"suggested.tools.";

} // namespace

std::span<const ExclusionRuleError::CaseText> ExclusionRuleError::texts() {
    static constexpr CaseText table[] = {
        {Case::tooManyRules,
         QT_TRANSLATE_NOOP("Fr", "Un profil peut contenir au maximum 500 exclusions.")},
        {Case::duplicateIdentifier,
         QT_TRANSLATE_NOOP(
             "Fr", "Deux exclusions possèdent le même identifiant. L’importation a été annulée.")},
        {Case::invalidRule,
         QT_TRANSLATE_NOOP("Fr", "Une exclusion contient un chemin ou un nom invalide.")},
    };
    static_assert(listsEveryErrorCase(table));
    return table;
}

// Only kind and pattern carry over. The result is enabled even when the exclusion is switched off,
// so callers must test isEnabled themselves, as the ExclusionPolicy constructor does.
ProtectionRule ExclusionRule::asProtectionRule() const {
    return ProtectionRule{QStringLiteral("exclusion"),
                          QStringLiteral("Exclusion"),
                          ProtectionCategory::siteData,
                          kind,
                          pattern,
                          true,
                          std::nullopt};
}

std::optional<QString> ExclusionRule::validationMessage() const {
    // The id is checked here because asProtectionRule replaces it with a fixed one, so the
    // validation it is passed to would not see it.
    if (id.isEmpty() || !unicode::fitsGraphemeLimit(id, maximumRuleIDLength))
        return Fr::text("L’identifiant de l’exclusion est invalide.");
    return asProtectionRule().validationMessage();
}

bool ExclusionRule::matches(const QString& relativePath) const {
    return asProtectionRule().matches(relativePath);
}

QJsonObject ExclusionRule::toJson() const {
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("kind"), rawValue(kind)},
        {QStringLiteral("pattern"), pattern},
        {QStringLiteral("isEnabled"), isEnabled},
    };
}

// Reads the fields as they are; limits, duplicates and patterns are checked in
// normalizedExclusionRules.
ExclusionRule ExclusionRule::fromJson(const JsonReader& reader) {
    ExclusionRule rule;
    rule.id = reader.string(QStringLiteral("id"));
    rule.kind = reader.enumeration(QStringLiteral("kind"), &protectionRuleKindFromRawValue);
    rule.pattern = reader.string(QStringLiteral("pattern"));
    rule.isEnabled = reader.boolean(QStringLiteral("isEnabled"));
    return rule;
}

bool operator==(const ExclusionRule& a, const ExclusionRule& b) {
    return unicode::canonicallyEqual(a.id, b.id) && a.kind == b.kind &&
           unicode::canonicallyEqual(a.pattern, b.pattern) && a.isEnabled == b.isEnabled;
}

// These names become part of the preset ids through ruleIDPrefix. Changing one would cut the
// presets of that group off from the states already stored for them.
constexpr auto exclusionSuggestionNames = valueNames<ExclusionSuggestion>(
    {u"versionControl", u"codingAssistants", u"assistantNotes", u"editors"});

QString rawValue(ExclusionSuggestion group) {
    return exclusionSuggestionNames.nameOf(group);
}

QString ruleIDPrefix(ExclusionSuggestion group) {
    // versionControl gives "suggested.versionControl.". The closing dot keeps a group from
    // claiming the ids of another group whose name merely begins with the same letters.
    return QString::fromUtf16(suggestedPrefix) + rawValue(group) + u'.';
}

// Each pattern is also the tail of its preset's id, so an edited pattern no longer finds its own
// stored state and takes the group's instead.
QStringList suggestionPatterns(ExclusionSuggestion group) {
    switch (group) {
    case ExclusionSuggestion::versionControl:
        return {QStringLiteral(".git"), QStringLiteral(".svn"), QStringLiteral(".hg"),
                QStringLiteral(".bzr")};
    case ExclusionSuggestion::codingAssistants:
        return {QStringLiteral(".claude"),
                QStringLiteral(".cursor"),
                QStringLiteral(".windsurf"),
                QStringLiteral(".continue"),
                QStringLiteral(".codeium"),
                QStringLiteral(".kiro"),
                QStringLiteral(".roo"),
                QStringLiteral(".cline"),
                QStringLiteral(".clinerules"),
                QStringLiteral(".cursorrules"),
                QStringLiteral(".windsurfrules"),
                QStringLiteral(".aider.conf.yml"),
                QStringLiteral(".aider.tags.cache.v3")};
    case ExclusionSuggestion::assistantNotes:
        return {QStringLiteral("CLAUDE.md"),
                QStringLiteral("CLAUDE.local.md"),
                QStringLiteral("AGENTS.md"),
                QStringLiteral("SKILL.md"),
                QStringLiteral("GEMINI.md"),
                QStringLiteral("copilot-instructions.md"),
                QStringLiteral(".aider.chat.history.md"),
                QStringLiteral(".aider.input.history")};
    case ExclusionSuggestion::editors:
        return {QStringLiteral(".idea"), QStringLiteral(".vscode"), QStringLiteral(".fleet"),
                QStringLiteral(".zed"), QStringLiteral(".nova")};
    }
    return {};
}

ProtectionRuleKind suggestionKind(ExclusionSuggestion group) {
    // In kindMatches directoryName compares every component, the last one included, so an entry
    // such as .cursorrules matches a plain file as well as a folder. fileName compares the last
    // component only.
    return group == ExclusionSuggestion::assistantNotes ? ProtectionRuleKind::fileName
                                                        : ProtectionRuleKind::directoryName;
}

std::vector<ExclusionRule> suggestionRules(ExclusionSuggestion group) {
    std::vector<ExclusionRule> rules;
    for (const QString& pattern : suggestionPatterns(group))
        rules.push_back({ruleIDPrefix(group) + pattern, suggestionKind(group), pattern, true});
    return rules;
}

std::vector<ExclusionRule> allSuggestedExclusionRules() {
    std::vector<ExclusionRule> rules;
    for (ExclusionSuggestion group : allExclusionSuggestions) {
        auto groupRules = suggestionRules(group);
        rules.insert(rules.end(), groupRules.begin(), groupRules.end());
    }
    return rules;
}

std::optional<ExclusionSuggestion> suggestionForRuleID(const QString& id) {
    for (ExclusionSuggestion group : allExclusionSuggestions) {
        // An id under the legacy tools prefix belongs to none of today's groups and ends in
        // nullopt, like a custom id.
        if (id.startsWith(ruleIDPrefix(group)))
            return group;
    }
    return std::nullopt;
}

QString suggestionPatternList(ExclusionSuggestion group) {
    return suggestionPatterns(group).join(QStringLiteral(" · "));
}

std::vector<ExclusionRule> normalizedExclusionRules(const std::vector<ExclusionRule>& rules) {
    using Case = ExclusionRuleError::Case;
    if (rules.size() > static_cast<std::size_t>(maximumRuleCount))
        throw ExclusionRuleError(Case::tooManyRules);

    QSet<QString> seen;
    QHash<QString, bool> storedPresetStates;
    std::vector<ExclusionRule> custom;
    for (const ExclusionRule& rule : rules) {
        // Tested before presets are told apart from custom rules, so a repeated preset id is
        // refused too.
        if (seen.contains(rule.id))
            throw ExclusionRuleError(Case::duplicateIdentifier);
        seen.insert(rule.id);
        if (rule.id.startsWith(QStringView(suggestedPrefix))) {
            // The stored kind and pattern are dropped, since the preset is rebuilt from the
            // current lists. An id that no longer names a preset can still decide its group's
            // state below.
            storedPresetStates.insert(rule.id, rule.isEnabled);
            continue;
        }
        if (rule.validationMessage())
            throw ExclusionRuleError(Case::invalidRule);
        ExclusionRule kept = rule;
        // Storing the normalised pattern lets a second pass over the returned list leave it
        // unchanged.
        kept.pattern = rule.asProtectionRule().normalizedPattern();
        custom.push_back(std::move(kept));
    }

    // A group's state: any stored state of its own prefix decides (on when any is on); for
    // the groups that older versions stored as one "tools" group, those ids decide instead.
    auto groupState = [&](ExclusionSuggestion group) {
        // Tells "nothing stored" from "stored as off": states off and on give true, off and off
        // give false, and no id under the prefix gives nullopt, so that the caller can try the
        // next source.
        auto stateOf = [&](const QString& prefix) -> std::optional<bool> {
            std::optional<bool> state;
            for (auto it = storedPresetStates.cbegin(); it != storedPresetStates.cend(); ++it) {
                if (it.key().startsWith(prefix))
                    state = state.value_or(false) || it.value();
            }
            return state;
        };
        if (auto own = stateOf(ruleIDPrefix(group)))
            return *own;
        if (group == ExclusionSuggestion::codingAssistants ||
            group == ExclusionSuggestion::editors) {
            if (auto tools = stateOf(QString::fromUtf16(legacyToolsPrefix)))
                return *tools;
        }
        // With nothing stored the group is on, so an empty input returns the 30 presets, all
        // enabled.
        return true;
    };

    std::vector<ExclusionRule> result;
    for (ExclusionSuggestion group : allExclusionSuggestions) {
        const bool state = groupState(group);
        for (ExclusionRule preset : suggestionRules(group)) {
            // A preset without a stored state follows its group. If
            // "suggested.versionControl..git" is the group's only stored id and is off, the group
            // counts as off, and .svn, .hg and .bzr are added switched off as well.
            preset.isEnabled = storedPresetStates.value(preset.id, state);
            result.push_back(std::move(preset));
        }
    }
    // The 30 presets leave room for 470 custom rules: 471 of them pass the first size check but
    // make 501 here and are refused.
    result.insert(result.end(), custom.begin(), custom.end());
    // The presets are added here, so the limit must hold for the result: a list accepted
    // with more than 500 rules would fail to decode at the next start.
    if (result.size() > static_cast<std::size_t>(maximumRuleCount))
        throw ExclusionRuleError(Case::tooManyRules);
    return result;
}

// Delegates so that m_state is set here too; the accessors dereference it without a null test.
ExclusionPolicy::ExclusionPolicy()
    : ExclusionPolicy(std::vector<ExclusionRule>{}) {}

ExclusionPolicy::ExclusionPolicy(const std::vector<ExclusionRule>& rules) {
    auto state = std::make_shared<State>();
    std::vector<RuleMatcher::Entry> entries;
    for (const ExclusionRule& rule : rules) {
        if (!rule.isEnabled)
            continue;
        // The rule and its matcher entry are added together and disabled rules skip both, so index
        // i in the matcher is always rules[i]. firstRuleMatchingItself relies on this. The kept
        // rule retains its pattern as given; only the matcher gets the normalised one.
        state->rules.push_back(rule);
        // The fixed protection id of an exclusion never takes the log rule's special case.
        entries.push_back({rule.kind, rule.asProtectionRule().normalizedPattern(), false});
    }
    state->matcher = RuleMatcher(entries);
    // The state is const from here on, so copies of a policy can share it instead of compiling the
    // rules again.
    m_state = std::move(state);
}

const ExclusionPolicy& ExclusionPolicy::none() {
    static const ExclusionPolicy policy;
    return policy;
}

const std::vector<ExclusionRule>& ExclusionPolicy::rules() const {
    return m_state->rules;
}

bool ExclusionPolicy::excludes(const QString& relativePath) const {
    if (relativePath.isEmpty())
        return false;
    return m_state->matcher.matchesAnyPortion(relativePath);
}

// The returned pointer refers into the shared state and stays valid only while this policy or a
// copy of it holds that state.
const ExclusionRule* ExclusionPolicy::firstRuleMatchingItself(const QString& relativePath) const {
    if (relativePath.isEmpty())
        return nullptr;
    const std::optional<std::size_t> index = m_state->matcher.firstMatchOfItself(relativePath);
    return index ? &m_state->rules[*index] : nullptr;
}

} // namespace vistrel
