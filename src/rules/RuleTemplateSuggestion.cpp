/*
 * Builds the ready-made templates from fixed tables of protection and exclusion entries.
 * suggestionTemplate fetches the entries of one suggestion, gives each rule an id made from the
 * suggestion's raw value and the pattern, translates the names and hands the lot to
 * RuleTemplate::make. Nothing is cached, and neither the template id nor the rule ids depend on
 * the language. A new suggestion needs a case in each switch here as well as a name in the
 * header's list.
 */
#include "rules/RuleTemplateSuggestion.h"

#include "core/Uuid.h"

#include <vector>

namespace vistrel {

namespace {

using Kind = ProtectionRuleKind;
using Category = ProtectionCategory;

// One table row before it becomes a ProtectionRule. The name is a translation key, and the pattern
// serves twice: as the rule's pattern and as the end of its id.
struct ProtectionEntry {
    QString frenchName;
    Category category;
    Kind kind;
    QString pattern;
};

struct ExclusionEntry {
    Kind kind;
    QString pattern;
};

// The names are French keys, looked up when the template is built.
std::vector<ProtectionEntry> protectionEntries(RuleTemplateSuggestion suggestion) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a forgotten one; the return after the switch covers values outside the enumeration.
    switch (suggestion) {
    case RuleTemplateSuggestion::wordpress:
        return {
            {Fr::text("wp-config.php"), Category::security, Kind::fileName,
             QStringLiteral("wp-config.php")},
            {Fr::text(".user.ini"), Category::security, Kind::fileName,
             QStringLiteral(".user.ini")},
            {Fr::text("Médias envoyés"), Category::siteData, Kind::directoryPath,
             QStringLiteral("wp-content/uploads")},
            {Fr::text("Cache"), Category::activity, Kind::directoryPath,
             QStringLiteral("wp-content/cache")},
            {Fr::text("Mises à jour"), Category::activity, Kind::directoryPath,
             QStringLiteral("wp-content/upgrade")},
        };
    case RuleTemplateSuggestion::laravel:
        return {
            {Fr::text(".env"), Category::security, Kind::fileName, QStringLiteral(".env")},
            {Fr::text("Stockage"), Category::siteData, Kind::directoryPath,
             QStringLiteral("storage")},
            {Fr::text("Cache de démarrage"), Category::activity, Kind::directoryPath,
             QStringLiteral("bootstrap/cache")},
        };
    // With no protections, this template rests entirely on its exclusions. Emptying those as well
    // would leave a template without rules, which importTemplate refuses when read from a file.
    case RuleTemplateSuggestion::staticSite:
        return {};
    }
    return {};
}

std::vector<ExclusionEntry> exclusionEntries(RuleTemplateSuggestion suggestion) {
    switch (suggestion) {
    case RuleTemplateSuggestion::wordpress:
        return {{Kind::directoryName, QStringLiteral("node_modules")}};
    case RuleTemplateSuggestion::laravel:
        return {{Kind::directoryName, QStringLiteral("node_modules")},
                {Kind::directoryName, QStringLiteral("tests")}};
    case RuleTemplateSuggestion::staticSite:
        return {{Kind::directoryName, QStringLiteral("node_modules")},
                {Kind::fileName, QStringLiteral("package.json")},
                {Kind::fileName, QStringLiteral("package-lock.json")}};
    }
    return {};
}

QString frenchTemplateName(RuleTemplateSuggestion suggestion) {
    switch (suggestion) {
    case RuleTemplateSuggestion::wordpress:
        return Fr::text("WordPress");
    case RuleTemplateSuggestion::laravel:
        return Fr::text("Laravel");
    case RuleTemplateSuggestion::staticSite:
        return Fr::text("Site statique");
    }
    return {};
}

QString ruleIDPrefix(RuleTemplateSuggestion suggestion) {
    // For laravel and "bootstrap/cache" the id is "suggestion.laravel.bootstrap/cache". The kind
    // is not part of it and both rule lists share the prefix, so a pattern used twice within one
    // suggestion would give two rules the same id. Renaming a raw value changes the ids as well.
    return QStringLiteral("suggestion.") + rawValue(suggestion) + u'.';
}

} // namespace

QString rawValue(RuleTemplateSuggestion suggestion) {
    return ruleTemplateSuggestionNames.nameOf(suggestion);
}

std::optional<RuleTemplateSuggestion> ruleTemplateSuggestionFromRawValue(const QString& raw) {
    // Uses the same table as rawValue, so the two stay inverse to each other.
    return ruleTemplateSuggestionNames.parse(raw);
}

QUuid suggestionTemplateID(RuleTemplateSuggestion suggestion) {
    switch (suggestion) {
    case RuleTemplateSuggestion::wordpress:
        // The parse result is dereferenced without a test, so each literal must remain a
        // well-formed UUID. The values differ in their last digit and must stay distinct, because
        // validateRuleTemplates requires distinct ids in a list.
        return *parseUuid(QStringLiteral("6C1C0B3E-6D0A-4E7B-9E3E-000000000001"));
    case RuleTemplateSuggestion::laravel:
        return *parseUuid(QStringLiteral("6C1C0B3E-6D0A-4E7B-9E3E-000000000002"));
    case RuleTemplateSuggestion::staticSite:
        return *parseUuid(QStringLiteral("6C1C0B3E-6D0A-4E7B-9E3E-000000000003"));
    }
    return {};
}

ExclusionRule suggestionExclusionRule(RuleTemplateSuggestion suggestion, ProtectionRuleKind kind,
                                      const QString& pattern) {
    // The same three arguments give the same rule each time, so a caller can rebuild an exclusion
    // of a suggested template and find it by id.
    return ExclusionRule{ruleIDPrefix(suggestion) + pattern, kind, pattern, true};
}

RuleTemplate suggestionTemplate(RuleTemplateSuggestion suggestion, AppLanguage language,
                                const TranslationTables& tables) {
    std::vector<ProtectionRule> protections;
    for (const ProtectionEntry& entry : protectionEntries(suggestion)) {
        // The fields are filled by position and must follow the order declared in ProtectionRule.
        // Only the name goes through translation; the id is taken from the untranslated pattern.
        protections.push_back(ProtectionRule{ruleIDPrefix(suggestion) + entry.pattern,
                                             localizedText(entry.frenchName, language, tables),
                                             entry.category, entry.kind, entry.pattern, true,
                                             std::nullopt});
    }
    std::vector<ExclusionRule> exclusions;
    for (const ExclusionEntry& entry : exclusionEntries(suggestion))
        exclusions.push_back(suggestionExclusionRule(suggestion, entry.kind, entry.pattern));
    // This is the overload that takes an explicit id; the shorter one would draw a random id on
    // each build. The constant date keeps the clock out, so repeated builds in one language with
    // the same tables carry the same values.
    return RuleTemplate::make(suggestionTemplateID(suggestion),
                              localizedText(frenchTemplateName(suggestion), language, tables),
                              protections, exclusions, distantPast);
}

} // namespace vistrel
