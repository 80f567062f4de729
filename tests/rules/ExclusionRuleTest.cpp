/*
 * Checks how stored exclusion rules turn into the list a profile uses, and how that list then
 * decides about paths. The centre is normalizedExclusionRules(), which rebuilds the 30 presets,
 * appends the custom rules and throws an ExclusionRuleError for a list it refuses. Small helpers
 * build custom rules in bulk, turn that exception into a comparable value and read the enabled
 * states of one preset group. The policy test feeds a normalised list to ExclusionPolicy, and the
 * last test covers the JSON form and validation of a single rule.
 */
#include "rules/ExclusionRule.h"

#include "RuleFixtures.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::cafeComposed;
using testing::exclusionRule;
using K = ProtectionRuleKind;
using Case = ExclusionRuleError::Case;

// Numbers both ids and patterns, so the rules are valid and distinct: customRules(2) gives
// custom.0 for file0.tmp and custom.1 for file1.tmp. A list built this way can then be refused
// only for its length, unless a test alters it.
std::vector<ExclusionRule> customRules(int count, int first = 0) {
    std::vector<ExclusionRule> rules;
    for (int i = first; i < first + count; ++i)
        rules.push_back(exclusionRule(QStringLiteral("custom.%1").arg(i), K::fileName,
                                      QStringLiteral("file%1.tmp").arg(i)));
    return rules;
}

// Returns nullopt when the list is accepted. Only ExclusionRuleError is caught; an exception of
// another type escapes and fails the calling test.
std::optional<Case> errorOf(const std::vector<ExclusionRule>& rules) {
    try {
        normalizedExclusionRules(rules);
        return std::nullopt;
    } catch (const ExclusionRuleError& error) {
        return error.errorCase();
    }
}

// Keeps the order of the list, so callers can compare by position. Custom rules have no group:
// their nullopt compares unequal to the requested one, and they are skipped.
std::vector<bool> enabledStates(const std::vector<ExclusionRule>& rules,
                                ExclusionSuggestion group) {
    std::vector<bool> states;
    for (const auto& rule : rules) {
        if (suggestionForRuleID(rule.id) == group)
            states.push_back(rule.isEnabled);
    }
    return states;
}

TEST(ExclusionSuggestionTest, PresetsHaveStableIdsKindsAndOrder) {
    const auto all = allSuggestedExclusionRules();
    ASSERT_EQ(all.size(), 30u);
    // The id ends in a dot and the pattern itself, hence two dots in a row for a pattern such as
    // .git.
    EXPECT_EQ(all.front().id, QStringLiteral("suggested.versionControl..git"));
    EXPECT_EQ(all.back().id, QStringLiteral("suggested.editors..nova"));
    EXPECT_EQ(suggestionRules(ExclusionSuggestion::assistantNotes).front().kind, K::fileName);
    // "tools" is not a current group, although stored lists may still carry such ids; the
    // normalisation tests show what becomes of them.
    EXPECT_EQ(suggestionForRuleID(QStringLiteral("suggested.tools..idea")), std::nullopt);
    EXPECT_EQ(suggestionForRuleID(QStringLiteral("custom.1")), std::nullopt);
    EXPECT_EQ(suggestionPatternList(ExclusionSuggestion::versionControl),
              QStringLiteral(".git · .svn · .hg · .bzr"));
    for (const auto& rule : all) {
        EXPECT_TRUE(rule.isEnabled);
        EXPECT_EQ(rule.validationMessage(), std::nullopt) << qPrintable(rule.id);
    }
}

TEST(ExclusionNormalisationTest, RebuildsPresetsFromStoredGroupStates) {
    // An empty list means that no state was stored, so every preset comes back enabled.
    EXPECT_EQ(normalizedExclusionRules({}), allSuggestedExclusionRules());

    // The only stored member of the group is disabled, so the group counts as off and its three
    // other presets follow. Editors have no stored state and stay on.
    const auto gitOff =
        normalizedExclusionRules({exclusionRule(QStringLiteral("suggested.versionControl..git"),
                                                K::directoryName, QStringLiteral(".git"), false)});
    EXPECT_EQ(enabledStates(gitOff, ExclusionSuggestion::versionControl),
              std::vector<bool>(4, false));
    EXPECT_EQ(enabledStates(gitOff, ExclusionSuggestion::editors), std::vector<bool>(5, true));

    // A rule of the old "tools" group hands its state to both codingAssistants and editors. The
    // four groups add up to the whole preset list: 4 + 13 + 8 + 5 = 30.
    const auto toolsOff = normalizedExclusionRules(
        {exclusionRule(QStringLiteral("suggested.tools..cursor"), K::directoryName,
                       QStringLiteral(".cursor"), false)});
    ASSERT_EQ(toolsOff.size(), 30u); // the legacy rule itself is gone
    EXPECT_EQ(enabledStates(toolsOff, ExclusionSuggestion::codingAssistants),
              std::vector<bool>(13, false));
    EXPECT_EQ(enabledStates(toolsOff, ExclusionSuggestion::editors), std::vector<bool>(5, false));
    EXPECT_EQ(enabledStates(toolsOff, ExclusionSuggestion::versionControl),
              std::vector<bool>(4, true));
    EXPECT_EQ(enabledStates(toolsOff, ExclusionSuggestion::assistantNotes),
              std::vector<bool>(8, true));

    // A stored state of the preset itself wins over its group's; any enabled member turns a
    // group on for the presets that have no stored state.
    const auto mixed = normalizedExclusionRules({
        exclusionRule(QStringLiteral("suggested.editors..idea"), K::directoryName,
                      QStringLiteral(".idea"), false),
        exclusionRule(QStringLiteral("suggested.editors..zed"), K::directoryName,
                      QStringLiteral(".zed"), true),
        exclusionRule(QStringLiteral("suggested.editors..retired"), K::directoryName,
                      QStringLiteral(".retired"), false),
    });
    // Only .idea is false, by its own stored state. The enabled .zed turns the group on for the
    // three presets without one, and the disabled .retired does not count against that.
    EXPECT_EQ(enabledStates(mixed, ExclusionSuggestion::editors),
              (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(mixed.size(), 30u); // a preset that no group produces vanishes
}

TEST(ExclusionNormalisationTest, KeepsCustomRulesNormalisedAfterThePresets) {
    // The ids are deliberately out of alphabetical order: custom rules must keep the order in
    // which they were given, starting at index 30, right behind the presets. The extension " .log
    // " loses both its spaces and its leading dot.
    const auto normalized = normalizedExclusionRules({
        exclusionRule(QStringLiteral("custom.b"), K::fileExtension, QStringLiteral(" .log "),
                      false),
        exclusionRule(QStringLiteral("custom.a"), K::directoryPath, QStringLiteral("node_modules")),
    });
    ASSERT_EQ(normalized.size(), 32u);
    EXPECT_EQ(normalized[30], exclusionRule(QStringLiteral("custom.b"), K::fileExtension,
                                            QStringLiteral("log"), false));
    EXPECT_EQ(normalized[31].id, QStringLiteral("custom.a"));
}

TEST(ExclusionNormalisationTest, RefusesBadListsAsAWhole) {
    // The two rules keep different patterns, so a shared id alone is enough for refusal.
    auto duplicate = customRules(2);
    duplicate[1].id = duplicate[0].id;
    EXPECT_EQ(errorOf(duplicate), Case::duplicateIdentifier);
    // Even an exact copy of a preset is refused rather than merged, although presets are rebuilt
    // anyway.
    auto presetTwice = allSuggestedExclusionRules();
    presetTwice.push_back(presetTwice.front());
    EXPECT_EQ(errorOf(presetTwice), Case::duplicateIdentifier);
    EXPECT_EQ(
        errorOf({exclusionRule(QStringLiteral("custom.x"), K::fileName, QStringLiteral("*.bak"))}),
        Case::invalidRule);
    EXPECT_EQ(errorOf({exclusionRule(QString(), K::fileName, QStringLiteral("x"))}),
              Case::invalidRule);
    EXPECT_EQ(errorOf(customRules(501)), Case::tooManyRules);
    // The check above has already established that this list throws; here only the message shown
    // to the user is compared.
    try {
        normalizedExclusionRules(customRules(501));
    } catch (const ExclusionRuleError& error) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("Un profil peut contenir au maximum 500 exclusions."));
    }
}

// 30 presets are always added, so at most 470 custom rules fit. A longer list used to be
// accepted and stored with more than 500 rules, which then failed to decode at the next
// start and locked the user out of the profile.
TEST(ExclusionNormalisationTest, TheLimitHoldsForTheNormalisedList) {
    EXPECT_EQ(normalizedExclusionRules(customRules(470)).size(), 500u);
    // None of these counts exceeds 500 by itself. It is the 30 added presets that push them over,
    // beginning with 471 + 30 = 501.
    for (int count : {471, 480, 500})
        EXPECT_EQ(errorOf(customRules(count)), Case::tooManyRules) << count;

    // Presets already in the input must not be counted a second time: 30 + 470 is exactly 500, and
    // the list comes back unchanged.
    auto fullList = allSuggestedExclusionRules();
    const auto custom = customRules(470);
    fullList.insert(fullList.end(), custom.begin(), custom.end());
    EXPECT_EQ(normalizedExclusionRules(fullList), fullList);
}

TEST(ExclusionNormalisationTest, NormalisingTwiceGivesTheSameList) {
    // The inputs cover what normalising alters: missing presets, an old group, a disabled group,
    // surrounding spaces and leading dots. If one pass removed a single dot, "..bak" would become
    // ".bak" and then "bak", and the two results would differ.
    const std::vector<std::vector<ExclusionRule>> inputs{
        {},
        {exclusionRule(QStringLiteral("suggested.tools.x"), K::directoryName, QStringLiteral("x"),
                       false),
         exclusionRule(QStringLiteral("custom.1"), K::fileExtension, QStringLiteral("..bak"))},
        {exclusionRule(QStringLiteral("custom.2"), K::directoryName, QStringLiteral(" build ")),
         exclusionRule(QStringLiteral("suggested.assistantNotes.CLAUDE.md"), K::fileName,
                       QStringLiteral("CLAUDE.md"), false)},
        customRules(470),
    };
    for (const auto& input : inputs) {
        const auto once = normalizedExclusionRules(input);
        EXPECT_EQ(normalizedExclusionRules(once), once);
    }
}

TEST(ExclusionPolicyTest, ExcludesMatchingItemsAndEverythingInsideThem) {
    const ExclusionPolicy policy(normalizedExclusionRules({
        exclusionRule(QStringLiteral("custom.cache"), K::directoryPath,
                      QStringLiteral("var/cache")),
        exclusionRule(QStringLiteral("custom.bak"), K::fileExtension, QStringLiteral("bak")),
        exclusionRule(QStringLiteral("custom.off"), K::fileName, QStringLiteral("notes.txt"),
                      false),
        exclusionRule(QStringLiteral("custom.menu"), K::fileName, cafeComposed),
    }));
    // Inside this test the name hides the file's Case alias for error cases. The paths are UTF-16
    // literals, so the combining accent reaches the policy as written.
    struct Case {
        const char16_t* path;
        bool excluded;
    };
    // Names match as whole components and regardless of case, so docs/claude.md is excluded but
    // .gitignore is not caught by .git. A folder pattern likewise ends at a component boundary,
    // which leaves var/cached alone.
    const Case cases[] = {
        {u"", false},
        {u"CLAUDE.md", true},
        {u"docs/claude.md", true},
        {u"CLAUDE.md/inside.txt", true}, // a name rule excludes what lies inside it
        {u"a/.git/objects/x", true},
        {u".gitignore", false},
        {u"var/cache/x/y", true},
        {u"var/cached", false},
        {u"old.bak/readme", true},
        {u"notes.txt", false},      // disabled rules are not part of the policy
        {u"menu/cafe\u0301", true}, // decomposed name, composed rule
        {u"menu/cafe", false},
        {u"error.log.1", false}, // the log rule's special case is for protections only
    };
    for (const auto& c : cases)
        EXPECT_EQ(policy.excludes(QString::fromUtf16(c.path)), c.excluded)
            << qPrintable(QString::fromUtf16(c.path));
    // The 30 presets and three enabled custom rules remain; custom.off has been dropped.
    EXPECT_EQ(policy.rules().size(), 33u);
    // The empty policy leaves out even the presets, so .git passes.
    EXPECT_FALSE(ExclusionPolicy::none().excludes(QStringLiteral(".git")));
}

TEST(ExclusionRuleTest, EncodesToJsonWithTheFourRequiredKeys) {
    const auto rule =
        exclusionRule(QStringLiteral("custom.1"), K::fileExtension, QStringLiteral("log"), false);
    const QJsonObject json = rule.toJson();
    // A count of exactly four also rules out extra keys in the stored form.
    EXPECT_EQ(json.size(), 4);
    EXPECT_EQ(ExclusionRule::fromJson(JsonReader(json)), rule);
    // Each round starts from a fresh copy, so one key is missing at a time and none can fall back
    // to a default.
    for (const char* key : {"id", "kind", "pattern", "isEnabled"}) {
        QJsonObject incomplete = json;
        incomplete.remove(QString::fromUtf8(key));
        EXPECT_THROW(ExclusionRule::fromJson(JsonReader(incomplete)), JsonDecodingError) << key;
    }
    // Kind and pattern are valid here, so the message can only come from the id of 101 characters.
    EXPECT_EQ(
        exclusionRule(QString(101, u'x'), K::fileName, QStringLiteral("a")).validationMessage(),
        QStringLiteral("L’identifiant de l’exclusion est invalide."));
}

} // namespace
} // namespace vistrel
