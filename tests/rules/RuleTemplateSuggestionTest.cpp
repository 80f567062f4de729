/*
 * Pins down the built-in template suggestions: raw values, fixed ids, rule lists with their order,
 * the shared date and the translated names. The tests build templates through built(), which hands
 * a suggestion, a language and one shared set of translation tables to suggestionTemplate(), and
 * compare them with rules written out by hand through rule() and exclusion(). Rule ids are
 * compared as literals made of "suggestion", the raw value and the pattern joined by dots, so a
 * changed raw value or pattern shows up here as a changed id.
 */
#include "rules/RuleTemplateSuggestion.h"

#include "core/Uuid.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using K = ProtectionRuleKind;
using C = ProtectionCategory;
using S = RuleTemplateSuggestion;

// English entries for "Site statique", "Médias envoyés" and "Mises à jour" only.
const TranslationTables& fixtureTables() {
    // Loaded on the first call and kept until the program ends, so the returned reference stays
    // valid across tests and the directory is read through one object.
    static const TranslationTables tables(QStringLiteral(VISTREL_RULES_TEST_TRANSLATIONS_DIR));
    return tables;
}

// French is the default because the expected names below are the French keys, which need no table
// entry.
RuleTemplate built(S suggestion, AppLanguage language = AppLanguage::french) {
    return suggestionTemplate(suggestion, language, fixtureTables());
}

ArchiveProtectionRule rule(const char* id, const QString& name, C category, K kind,
                           const char* pattern) {
    // The closing true is the enabled flag: suggested rules are expected to come switched on.
    return {QString::fromUtf8(id), name, category, kind, QString::fromUtf8(pattern), true};
}

ExclusionRule exclusion(const char* id, K kind, const char* pattern) {
    return {QString::fromUtf8(id), kind, QString::fromUtf8(pattern), true};
}

TEST(RuleTemplateSuggestionTest, RawValuesAndFixedIdentities) {
    const std::pair<S, const char*> expected[] = {
        {S::wordpress, "6C1C0B3E-6D0A-4E7B-9E3E-000000000001"},
        {S::laravel, "6C1C0B3E-6D0A-4E7B-9E3E-000000000002"},
        {S::staticSite, "6C1C0B3E-6D0A-4E7B-9E3E-000000000003"},
    };
    for (const auto& [suggestion, id] : expected) {
        // A round trip through the raw value must give back the same suggestion.
        EXPECT_EQ(ruleTemplateSuggestionFromRawValue(rawValue(suggestion)), suggestion);
        EXPECT_EQ(uuidText(suggestionTemplateID(suggestion)), QString::fromUtf8(id));
        EXPECT_EQ(built(suggestion).id, suggestionTemplateID(suggestion));
    }
    EXPECT_EQ(rawValue(S::staticSite), QStringLiteral("staticSite"));
    // The lookup is case-sensitive, so the display name "WordPress" finds nothing; an empty string
    // gives no suggestion either.
    EXPECT_EQ(ruleTemplateSuggestionFromRawValue(QStringLiteral("WordPress")), std::nullopt);
    EXPECT_EQ(ruleTemplateSuggestionFromRawValue(QString()), std::nullopt);
}

TEST(RuleTemplateSuggestionTest, TheDistantPastIsTheFirstDayOfYearOneInTheJulianCalendar) {
    // QDate has no year zero, so year -1 directly precedes year 1. Its Gregorian 30 December is
    // the Julian 1 January of year 1, two days before the Gregorian one.
    const QDateTime julianYearOne(QDate(-1, 12, 30), QTime(0, 0), QTimeZone::utc());
    EXPECT_EQ(Date::fromDateTime(julianYearOne), distantPast);
    // Counted back from 1 January 2001: 2000 Gregorian years are 730485 days, two more reach the
    // Julian date, and 730487 × 86400 gives 63114076800 seconds.
    EXPECT_EQ(distantPast.secondsSinceReferenceDate, -63114076800.0);
    for (S suggestion : allRuleTemplateSuggestions)
        EXPECT_EQ(built(suggestion).modifiedAt, distantPast);
}

TEST(RuleTemplateSuggestionTest, WordPressHoldsItsRulesInOrder) {
    const auto wordpress = built(S::wordpress);
    EXPECT_EQ(wordpress.name, QStringLiteral("WordPress"));
    // Vectors compare position by position, so reordering the rules fails too. The double dot in
    // the .user.ini id is the separator followed by the pattern's own leading dot.
    const std::vector<ArchiveProtectionRule> protections = {
        rule("suggestion.wordpress.wp-config.php", QStringLiteral("wp-config.php"), C::security,
             K::fileName, "wp-config.php"),
        rule("suggestion.wordpress..user.ini", QStringLiteral(".user.ini"), C::security,
             K::fileName, ".user.ini"),
        rule("suggestion.wordpress.wp-content/uploads", QStringLiteral("Médias envoyés"),
             C::siteData, K::directoryPath, "wp-content/uploads"),
        rule("suggestion.wordpress.wp-content/cache", QStringLiteral("Cache"), C::activity,
             K::directoryPath, "wp-content/cache"),
        rule("suggestion.wordpress.wp-content/upgrade", QStringLiteral("Mises à jour"), C::activity,
             K::directoryPath, "wp-content/upgrade"),
    };
    EXPECT_EQ(wordpress.protectionRules, protections);
    EXPECT_EQ(wordpress.exclusionRules,
              (std::vector<ExclusionRule>{exclusion("suggestion.wordpress.node_modules",
                                                    K::directoryName, "node_modules")}));
}

TEST(RuleTemplateSuggestionTest, LaravelAndStaticSiteHoldTheirRules) {
    const auto laravel = built(S::laravel);
    EXPECT_EQ(laravel.name, QStringLiteral("Laravel"));
    const std::vector<ArchiveProtectionRule> protections = {
        rule("suggestion.laravel..env", QStringLiteral(".env"), C::security, K::fileName, ".env"),
        rule("suggestion.laravel.storage", QStringLiteral("Stockage"), C::siteData,
             K::directoryPath, "storage"),
        rule("suggestion.laravel.bootstrap/cache", QStringLiteral("Cache de démarrage"),
             C::activity, K::directoryPath, "bootstrap/cache"),
    };
    EXPECT_EQ(laravel.protectionRules, protections);
    // The outer parentheses keep the macro from splitting its arguments at the comma between the
    // two braced elements.
    EXPECT_EQ(laravel.exclusionRules,
              (std::vector<ExclusionRule>{
                  exclusion("suggestion.laravel.node_modules", K::directoryName, "node_modules"),
                  exclusion("suggestion.laravel.tests", K::directoryName, "tests")}));

    const auto staticSite = built(S::staticSite);
    EXPECT_EQ(staticSite.name, QStringLiteral("Site statique"));
    EXPECT_TRUE(staticSite.protectionRules.empty());
    EXPECT_EQ(staticSite.exclusionRules,
              (std::vector<ExclusionRule>{
                  exclusion("suggestion.staticSite.node_modules", K::directoryName, "node_modules"),
                  exclusion("suggestion.staticSite.package.json", K::fileName, "package.json"),
                  exclusion("suggestion.staticSite.package-lock.json", K::fileName,
                            "package-lock.json")}));
    // A single rule can be built for a pattern outside the suggestion's own list, and its id
    // follows the same scheme.
    EXPECT_EQ(suggestionExclusionRule(S::laravel, K::fileName, QStringLiteral(".env.example")),
              exclusion("suggestion.laravel..env.example", K::fileName, ".env.example"));
}

TEST(RuleTemplateSuggestionTest, EverySuggestionIsAValidTemplateBuiltTheSameEachTime) {
    for (S suggestion : allRuleTemplateSuggestions) {
        for (AppLanguage language : allAppLanguages) {
            const auto suggestionTemplate = built(suggestion, language);
            EXPECT_NO_THROW(suggestionTemplate.validate()) << qPrintable(rawValue(suggestion));
            // Equality includes the id and the date, so a random id or the current time in the
            // builder would fail here.
            EXPECT_EQ(built(suggestion, language), suggestionTemplate);
        }
    }
}

TEST(RuleTemplateSuggestionTest, TheLanguageChangesOnlyTheNames) {
    const auto french = built(S::wordpress, AppLanguage::french);
    const auto english = built(S::wordpress, AppLanguage::english);
    // Positions 2 and 4 are the uploads and upgrade rules in the order checked above.
    EXPECT_EQ(english.protectionRules.at(2).name, QStringLiteral("Uploaded media"));
    EXPECT_EQ(english.protectionRules.at(4).name, QStringLiteral("Updates"));
    // Without a table entry the French key is shown.
    EXPECT_EQ(english.protectionRules.at(3).name, QStringLiteral("Cache"));
    EXPECT_EQ(english.name, QStringLiteral("WordPress"));

    // With the French rule names copied over, any difference left lies outside them. The
    // template's own name is not copied, as "WordPress" reads the same in both languages.
    auto renamed = english;
    for (std::size_t i = 0; i < renamed.protectionRules.size(); ++i)
        renamed.protectionRules[i].name = french.protectionRules[i].name;
    EXPECT_EQ(renamed, french);

    EXPECT_EQ(built(S::staticSite, AppLanguage::english).name, QStringLiteral("Static site"));
    // The fixture has no Italian entries, so the French key comes back.
    EXPECT_EQ(built(S::staticSite, AppLanguage::italian).name, QStringLiteral("Site statique"));
}

} // namespace
} // namespace vistrel
