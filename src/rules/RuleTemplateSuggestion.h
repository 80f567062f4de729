#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/LocalizedText.h"
#include "core/ValueNames.h"
#include "rules/ExclusionRule.h"
#include "rules/ProtectionRule.h"
#include "rules/RuleTemplate.h"

#include <QString>
#include <QUuid>

#include <array>
#include <optional>

namespace vistrel {

// The ready-made templates offered by the templates menu, built on demand in the interface
// language and never stored.
enum class RuleTemplateSuggestion { wordpress, laravel, staticSite };

inline constexpr auto ruleTemplateSuggestionNames =
    valueNames<RuleTemplateSuggestion>({u"wordpress", u"laravel", u"staticSite"});
inline constexpr auto allRuleTemplateSuggestions = ruleTemplateSuggestionNames.values();

QString rawValue(RuleTemplateSuggestion suggestion);
std::optional<RuleTemplateSuggestion> ruleTemplateSuggestionFromRawValue(const QString& raw);

// Fixed, so that a suggestion keeps its identity every time it is built.
QUuid suggestionTemplateID(RuleTemplateSuggestion suggestion);

// The suggestion's template with its name and protection-rule names in `language`.
RuleTemplate suggestionTemplate(RuleTemplateSuggestion suggestion, AppLanguage language,
                                const TranslationTables& tables = TranslationTables::bundled());

// An enabled exclusion with the id "suggestion." + raw value + "." + pattern.
ExclusionRule suggestionExclusionRule(RuleTemplateSuggestion suggestion, ProtectionRuleKind kind,
                                      const QString& pattern);

} // namespace vistrel
