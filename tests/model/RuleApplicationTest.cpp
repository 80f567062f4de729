/*
 * Tests how a rule template is brought into a profile in two steps. applicationItems() compares
 * the two and yields preview lines, each with an id, a status and the rule concerned;
 * applyRuleItems() then turns such lines into a changed profile and a report. The profile can
 * differ from the one that was previewed, so applying matches again and does not rely on the
 * status alone. Many expectations use fixed indices, which depend on a new profile starting with 2
 * built-in protections and 30 preset exclusions.
 */
#include "model/RuleApplication.h"

#include "core/Uuid.h"
#include "rules/RuleFixtures.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::cafeComposed;
using testing::cafeDecomposed;
using testing::exclusionRule;
using testing::protectionRule;
using K = ProtectionRuleKind;
using ItemStatus = RuleApplicationItem::Status;

// The part of a preview item that most tests compare. Equality lets whole vectors be checked at
// once, and the stream operator makes a mismatch readable, with the status shown as its number.
struct Line {
    QString id;
    ItemStatus status;
    friend bool operator==(const Line&, const Line&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Line& line) {
        return out << line.id.toStdString() << " (" << static_cast<int>(line.status) << ")";
    }
};

// Keeps the order of the items, which the tests check too, and drops the rule each one carries.
std::vector<Line> linesOf(const std::vector<RuleApplicationItem>& items) {
    std::vector<Line> lines;
    for (const auto& item : items)
        lines.push_back({item.id, item.status});
    return lines;
}

// A new profile (built-ins and all presets) with custom rules appended.
SyncProfile profileWith(const std::vector<ProtectionRule>& protections,
                        const std::vector<ExclusionRule>& exclusions) {
    // The constructor supplies the built-ins and presets, so the first custom protection lands at
    // index 2 and the first custom exclusion at index 30.
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Site"));
    profile.protectionRules.insert(profile.protectionRules.end(), protections.begin(),
                                   protections.end());
    profile.exclusionRules.insert(profile.exclusionRules.end(), exclusions.begin(),
                                  exclusions.end());
    return profile;
}

RuleTemplate templateWith(const std::vector<ProtectionRule>& protections,
                          const std::vector<ExclusionRule>& exclusions) {
    // The creation date is fixed, so it does not vary between runs.
    return RuleTemplate::make(QStringLiteral("Modèle"), protections, exclusions, Date{790000000});
}

// An id that is not in the list changes nothing and raises no error.
void setEnabled(std::vector<ExclusionRule>& rules, const QString& id, bool isEnabled) {
    for (auto& rule : rules) {
        if (rule.id == id)
            rule.isEnabled = isEnabled;
    }
}

// Returns a pointer into the profile's own vector, or null when no rule has the id. It stays valid
// as long as the profile lives and its list is not modified.
const ProtectionRule* protectionWithID(const SyncProfile& profile, const QString& id) {
    for (const auto& rule : profile.protectionRules) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

// Same contract as protectionWithID(), for the exclusion list.
const ExclusionRule* exclusionWithID(const SyncProfile& profile, const QString& id) {
    for (const auto& rule : profile.exclusionRules) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

// A rule matches when the kind is equal and the patterns agree after trimming, dropping the
// leading dot of an extension, Unicode normalisation and case folding. The status then tells
// whether the matching profile rule is on or off.
TEST(RuleApplicationTest, PreviewMatchesByKindAndNormalisedPatternIgnoringCase) {
    auto profile = profileWith(
        {protectionRule(QStringLiteral("wp"), K::fileName, QStringLiteral("wp-config.php")),
         protectionRule(QStringLiteral("ext"), K::fileExtension, QStringLiteral("php"), false),
         protectionRule(QStringLiteral("cafe"), K::directoryPath, cafeComposed),
         protectionRule(QStringLiteral("first"), K::exactFile, QStringLiteral("a.txt"), false),
         protectionRule(QStringLiteral("second"), K::exactFile, QStringLiteral("A.TXT"))},
        {exclusionRule(QStringLiteral("custom.build"), K::directoryName, QStringLiteral("build"),
                       false)});
    // Index 1 is the built-in that covers the log extension. Its line must still come out as
    // present.
    profile.protectionRules[1].isEnabled = false; // a stored built-in copy switched off
    setEnabled(profile.exclusionRules, QStringLiteral("suggested.versionControl..svn"), false);

    // Ids say what is varied: "t-upper" differs in case and has a trailing space, "t-kind" has a
    // known pattern under another kind and so is new, and "t-cafe" is the decomposed form of a
    // composed pattern. "t-first" matches both "first", which is off, and "second", which is on;
    // the earlier one decides.
    const auto ruleTemplate = templateWith(
        {protectionRule(QStringLiteral("t-upper"), K::fileName, QStringLiteral("WP-CONFIG.PHP ")),
         protectionRule(QStringLiteral("t-kind"), K::exactFile, QStringLiteral("wp-config.php")),
         protectionRule(QStringLiteral("t-dot"), K::fileExtension, QStringLiteral(".PHP")),
         protectionRule(QStringLiteral("t-htaccess"), K::fileName, QStringLiteral(".htaccess")),
         protectionRule(QStringLiteral("t-logs"), K::fileExtension, QStringLiteral("log")),
         protectionRule(QStringLiteral("t-cafe"), K::directoryPath, cafeDecomposed),
         protectionRule(QStringLiteral("t-first"), K::exactFile, QStringLiteral("a.TXT"))},
        {exclusionRule(QStringLiteral("e-git"), K::directoryName, QStringLiteral(".GIT")),
         exclusionRule(QStringLiteral("e-svn"), K::directoryName, QStringLiteral(".svn")),
         exclusionRule(QStringLiteral("e-build"), K::directoryName, QStringLiteral(" build")),
         exclusionRule(QStringLiteral("e-build-file"), K::fileName, QStringLiteral("build")),
         exclusionRule(QStringLiteral("e-new"), K::directoryName, QStringLiteral("node_modules"))});

    const auto items = applicationItems(ruleTemplate, profile, false);

    const std::vector<Line> expected = {
        {QStringLiteral("protection:t-upper"), ItemStatus::present},
        {QStringLiteral("protection:t-kind"), ItemStatus::new_},
        {QStringLiteral("protection:t-dot"), ItemStatus::disabledInProfile},
        {QStringLiteral("protection:t-htaccess"), ItemStatus::present},
        {QStringLiteral("protection:t-logs"),
         ItemStatus::present}, // built-ins count as on whatever they say
        {QStringLiteral("protection:t-cafe"), ItemStatus::present},
        {QStringLiteral("protection:t-first"),
         ItemStatus::disabledInProfile}, // the first match counts
        {QStringLiteral("exclusion:e-git"), ItemStatus::present},
        {QStringLiteral("exclusion:e-svn"), ItemStatus::disabledInProfile},
        {QStringLiteral("exclusion:e-build"), ItemStatus::disabledInProfile},
        {QStringLiteral("exclusion:e-build-file"), ItemStatus::new_},
        {QStringLiteral("exclusion:e-new"), ItemStatus::new_},
    };
    EXPECT_EQ(linesOf(items), expected);
    // Lines carry the template's rules.
    EXPECT_EQ(std::get<ProtectionRule>(items[0].kind), ruleTemplate.profileProtectionRules()[0]);
    // Seven protection lines come first, so index 11 is the fifth exclusion, "e-new".
    EXPECT_EQ(std::get<ExclusionRule>(items[11].kind), ruleTemplate.exclusionRules[4]);
}

// In replace mode, custom rules without a counterpart in the template get a removal line.
// Built-ins and presets get none although the template lacks them too.
TEST(RuleApplicationTest, ReplaceModeOffersTheCustomRulesTheTemplateLacks) {
    auto profile = profileWith(
        {protectionRule(QStringLiteral("keep"), K::fileName, QStringLiteral("wp-config.php")),
         protectionRule(QStringLiteral("old"), K::directoryPath, QStringLiteral("old"), false),
         protectionRule(QStringLiteral("x"), K::exactFile, QStringLiteral("x"))},
        {exclusionRule(QStringLiteral("custom.keep"), K::directoryName,
                       QStringLiteral("node_modules")),
         exclusionRule(QStringLiteral("custom.notes"), K::fileName, QStringLiteral("notes.txt"),
                       false)});
    // A preset that is switched off is still a preset, so it must not show up among the removals.
    setEnabled(profile.exclusionRules, QStringLiteral("suggested.versionControl..git"), false);
    const auto ruleTemplate = templateWith(
        {protectionRule(QStringLiteral("t"), K::fileName, QStringLiteral("WP-CONFIG.PHP"))},
        {exclusionRule(QStringLiteral("e1"), K::directoryName, QStringLiteral("node_modules")),
         exclusionRule(QStringLiteral("e2"), K::directoryName, QStringLiteral("dist"))});

    const auto items = applicationItems(ruleTemplate, profile, true);

    // Removal lines follow the template lines of their own list: protections, their removals,
    // exclusions, their removals. "keep" and "custom.keep" have a match in the template and are
    // therefore not offered for removal.
    const std::vector<Line> expected = {
        {QStringLiteral("protection:t"), ItemStatus::present},
        {QStringLiteral("remove-protection:old"),
         ItemStatus::removed}, // disabled custom rules go too
        {QStringLiteral("remove-protection:x"), ItemStatus::removed},
        {QStringLiteral("exclusion:e1"), ItemStatus::present},
        {QStringLiteral("exclusion:e2"), ItemStatus::new_},
        {QStringLiteral("remove-exclusion:custom.notes"), ItemStatus::removed},
    };
    EXPECT_EQ(linesOf(items), expected);
    // Index 3 is "old": two built-ins, then "keep", then "old". A removal line carries the
    // profile's rule, not one from the template.
    EXPECT_EQ(std::get<ProtectionRule>(items[1].kind), profile.protectionRules[3]);
    EXPECT_EQ(std::get<ExclusionRule>(items[5].kind), profile.exclusionRules.back());

    // A fresh profile has no custom rules, so replace mode finds nothing to remove. The second
    // loop shows that the same custom rules are left alone when replace mode is off.
    const SyncProfile fresh(QUuid::createUuid(), QStringLiteral("Neuf"));
    for (const auto& line : linesOf(applicationItems(ruleTemplate, fresh, true)))
        EXPECT_NE(line.status, ItemStatus::removed) << line;
    for (const auto& line : linesOf(applicationItems(ruleTemplate, profile, false)))
        EXPECT_NE(line.status, ItemStatus::removed) << line;
}

TEST(RuleApplicationTest, ApplyingThePreviewRemovesAddsAndReenables) {
    const auto profile = profileWith(
        {protectionRule(QStringLiteral("keep"), K::fileName, QStringLiteral("wp-config.php"),
                        false),
         protectionRule(QStringLiteral("old"), K::directoryPath, QStringLiteral("old/"), false),
         protectionRule(QStringLiteral("x"), K::exactFile, QStringLiteral("x"))},
        {exclusionRule(QStringLiteral("custom.keep"), K::directoryName,
                       QStringLiteral("node_modules")),
         exclusionRule(QStringLiteral("custom.notes"), K::fileName, QStringLiteral("notes.txt"),
                       false)});
    // Untidy on purpose: the pattern has a space and a dot in front, and the name has spaces
    // around it. Both must be cleaned when the rule is added.
    auto dump = protectionRule(QStringLiteral("t-sql"), K::fileExtension, QStringLiteral(" .SQL"),
                               true, ProtectionCategory::archives);
    dump.name = QStringLiteral("  Dumps ");
    const auto ruleTemplate = templateWith(
        {protectionRule(QStringLiteral("t-keep"), K::fileName, QStringLiteral("WP-CONFIG.PHP")),
         dump},
        {exclusionRule(QStringLiteral("e1"), K::directoryName, QStringLiteral("node_modules")),
         exclusionRule(QStringLiteral("e2"), K::directoryName, QStringLiteral("dist"))});
    // Kept to show that applying works on a copy and leaves its argument as it was.
    const auto before = profile;

    const auto [changed, report] =
        applyRuleItems(applicationItems(ruleTemplate, profile, true), profile);

    EXPECT_EQ(profile, before);
    // The items do not say which template they came from, so the name stays unset.
    EXPECT_EQ(report.templateName, std::nullopt);
    // Counts are added, re-enabled, removed. For protections, the dump rule is added, "keep" is
    // switched on, and "old" and "x" are removed. For exclusions, "dist" is added and the notes
    // rule removed; "node_modules" was already on and counts for nothing.
    EXPECT_EQ(report.protections, (RuleChangeReport::Counts{1, 1, 2}));
    EXPECT_EQ(report.exclusions, (RuleChangeReport::Counts{1, 0, 1}));
    // Protections come before exclusions, and a pattern is reported as the profile held it, so
    // "old/" keeps its slash.
    EXPECT_EQ(report.removedPatterns, (QStringList{QStringLiteral("old/"), QStringLiteral("x"),
                                                   QStringLiteral("notes.txt")}));
    // This is the id of the profile's rule, not the template's "t-keep".
    EXPECT_EQ(report.reenabledIDs, (std::set<QString>{QStringLiteral("keep")}));
    // One added protection and one added exclusion share this set.
    ASSERT_EQ(report.addedIDs.size(), 2u);

    // Built-ins first, then the kept rule switched on, then the new one, normalised.
    ASSERT_EQ(changed.protectionRules.size(), 4u);
    // Built-ins hold indices 0 and 1. "keep" stays in its place with its own id when it is
    // re-enabled, and the removed rules leave no gap.
    EXPECT_EQ(changed.protectionRules[0].id, QStringLiteral("builtin.htaccess"));
    EXPECT_EQ(changed.protectionRules[2].id, QStringLiteral("keep"));
    EXPECT_TRUE(changed.protectionRules[2].isEnabled);
    const ProtectionRule& added = changed.protectionRules[3];
    EXPECT_TRUE(report.addedIDs.contains(added.id));
    EXPECT_EQ(uuidText(*parseUuid(added.id), UuidCase::upper), added.id); // a bare upper UUID
    // Added rules get a new id instead of the template's. " .SQL" is stored as "SQL": space and
    // dot go, the letter case stays.
    EXPECT_EQ(added,
              (ProtectionRule{added.id, QStringLiteral("Dumps"), ProtectionCategory::archives,
                              K::fileExtension, QStringLiteral("SQL"), true, std::nullopt}));

    ASSERT_EQ(changed.exclusionRules.size(), 32u); // 30 presets, the kept rule, the new one
    EXPECT_EQ(changed.exclusionRules[30].id, QStringLiteral("custom.keep"));
    const ExclusionRule& addedExclusion = changed.exclusionRules[31];
    EXPECT_TRUE(report.addedIDs.contains(addedExclusion.id));
    // Added exclusions have the prefix "custom." before the upper-case UUID, whereas added
    // protections use the bare UUID.
    static const QRegularExpression customID(
        QStringLiteral("^custom\\.[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(customID.match(addedExclusion.id).hasMatch()) << qPrintable(addedExclusion.id);
    EXPECT_EQ(addedExclusion,
              exclusionRule(addedExclusion.id, K::directoryName, QStringLiteral("dist")));
}

// Applying also tidies the profile when no line asks for a change, and that tidying is not
// reported.
TEST(RuleApplicationTest, ApplyingPresentLinesOnlyNormalisesAndReportsNothing) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Ancien"));
    // Overwrites the lists the constructor filled, leaving one untrimmed rule, no built-ins and no
    // presets.
    profile.protectionRules = {
        protectionRule(QStringLiteral("own"), K::exactFile, QStringLiteral(" a.txt "))};
    profile.exclusionRules = {};
    const auto ruleTemplate = templateWith(
        {protectionRule(QStringLiteral("t"), K::exactFile, QStringLiteral("A.txt"))}, {});
    const auto items = applicationItems(ruleTemplate, profile, false);
    ASSERT_EQ(linesOf(items),
              (std::vector<Line>{{QStringLiteral("protection:t"), ItemStatus::present}}));

    const auto [changed, report] = applyRuleItems(items, profile);

    // Equal to an empty report, although both lists differ from those passed in.
    EXPECT_EQ(report, RuleChangeReport{});
    EXPECT_EQ(changed.protectionRules, normalizedProtectionRules(profile.protectionRules));
    // The exclusion list was empty and comes back holding the full set of presets.
    EXPECT_EQ(changed.exclusionRules, allSuggestedExclusionRules());
}

// The removal counts follow the lines handed in, not what actually left the profile.
TEST(RuleApplicationTest, RemovalLinesCountOnceAndNeverTakeBuiltInsOrPresets) {
    const auto profile = profileWith({}, {});
    // Built by hand, since applicationItems() offers no removal for built-ins or presets. The
    // first line names a rule that the profile does not contain.
    const std::vector<RuleApplicationItem> items = {
        {QStringLiteral("remove-protection:gone"),
         protectionRule(QStringLiteral("gone"), K::fileName, QStringLiteral("Gone.txt")),
         ItemStatus::removed},
        {QStringLiteral("remove-protection:builtin.htaccess"), builtInProtectionRules().front(),
         ItemStatus::removed},
        {QStringLiteral("remove-exclusion:suggested.versionControl..git"),
         exclusionRule(QStringLiteral("suggested.versionControl..git"), K::directoryName,
                       QStringLiteral(".git")),
         ItemStatus::removed},
    };

    const auto [changed, report] = applyRuleItems(items, profile);

    EXPECT_EQ(changed.protectionRules, profile.protectionRules);
    EXPECT_EQ(changed.exclusionRules, profile.exclusionRules);
    // Two protection lines give 2 although the list is unchanged: "gone" was not there and the
    // built-in stays.
    EXPECT_EQ(report.protections.removed, 2);
    EXPECT_EQ(report.exclusions.removed, 1);
    EXPECT_EQ(report.removedPatterns,
              (QStringList{QStringLiteral("Gone.txt"), QStringLiteral(".htaccess"),
                           QStringLiteral(".git")}));
}

TEST(RuleApplicationTest, EachLineIsMatchedAgainstTheProfileAsItStands) {
    // Two identical template rules, both new: the second finds the rule the first added.
    const auto ruleTemplate = templateWith(
        {protectionRule(QStringLiteral("p1"), K::fileName, QStringLiteral("secret.txt")),
         protectionRule(QStringLiteral("p2"), K::fileName, QStringLiteral("SECRET.TXT"))},
        {exclusionRule(QStringLiteral("e1"), K::directoryName, QStringLiteral("dist")),
         exclusionRule(QStringLiteral("e2"), K::directoryName, QStringLiteral("dist "))});
    const auto profile = profileWith({}, {});
    // The preview compares with the untouched profile, so the second of two equal rules does not
    // see the first and both are marked new.
    const auto items = applicationItems(ruleTemplate, profile, false);
    for (const auto& line : linesOf(items))
        ASSERT_EQ(line.status, ItemStatus::new_) << line;

    const auto [changed, report] = applyRuleItems(items, profile);

    // The first line adds a rule. The second then matches it and is counted as re-enabled, even
    // though the rule was already on.
    EXPECT_EQ(report.protections, (RuleChangeReport::Counts{1, 1, 0}));
    EXPECT_EQ(report.exclusions, (RuleChangeReport::Counts{1, 1, 0}));
    // The added rules are the very ones found again, so both sets hold the same two ids.
    EXPECT_EQ(report.addedIDs, report.reenabledIDs);
    // 2 built-ins plus 1 rule, and below 30 presets plus 1: the duplicates are not stored.
    EXPECT_EQ(changed.protectionRules.size(), 3u);
    EXPECT_EQ(changed.exclusionRules.size(), 31u);

    // A stale line marked new re-enables the rule that now matches; present lines are skipped
    // even when stale.
    auto laterProfile = profileWith(
        {protectionRule(QStringLiteral("mine"), K::fileName, QStringLiteral("secret.txt"), false)},
        {exclusionRule(QStringLiteral("custom.mine"), K::directoryName, QStringLiteral("dist"),
                       false)});
    // items[0] is "p1", still marked new from the earlier preview, and items[2] is the exclusion
    // "e1", relabelled as present by hand. In this profile both have a match that is switched off,
    // so the first is re-enabled and the second stays off.
    const auto [later, laterReport] = applyRuleItems(
        {items[0], {QStringLiteral("exclusion:e1"), items[2].kind, ItemStatus::present}},
        laterProfile);
    EXPECT_TRUE(protectionWithID(later, QStringLiteral("mine"))->isEnabled);
    EXPECT_FALSE(exclusionWithID(later, QStringLiteral("custom.mine"))->isEnabled);
    EXPECT_EQ(laterReport.reenabledIDs, (std::set<QString>{QStringLiteral("mine")}));
    EXPECT_TRUE(laterReport.addedIDs.empty());
}

// Both lists may hold 500 rules, counting built-ins and presets; the 501st makes applying throw.
TEST(RuleApplicationTest, ApplyingFailsWhenTheListsWouldBreakTheLimits) {
    std::vector<ProtectionRule> manyProtections;
    // 497 custom rules and 2 built-ins make 499, so two more exceed the limit and one more just
    // reaches it. The patterns are all different, so that none is matched to another.
    for (int i = 0; i < 497; ++i)
        manyProtections.push_back(protectionRule(QStringLiteral("p%1").arg(i), K::fileName,
                                                 QStringLiteral("f%1").arg(i)));
    const auto crowded = profileWith(manyProtections, {});
    const auto twoMore =
        templateWith({protectionRule(QStringLiteral("a"), K::fileName, QStringLiteral("new-a")),
                      protectionRule(QStringLiteral("b"), K::fileName, QStringLiteral("new-b"))},
                     {});
    try {
        applyRuleItems(applicationItems(twoMore, crowded, false), crowded);
        ADD_FAILURE() << "501 protection rules were accepted";
    } catch (const ProtectionRuleError& error) {
        EXPECT_EQ(error.errorCase(), ProtectionRuleError::Case::tooManyRules);
    }
    // The accepted side of the limit: 499 plus 1 is exactly 500.
    const auto oneMore = templateWith(
        {protectionRule(QStringLiteral("a"), K::fileName, QStringLiteral("new-a"))}, {});
    EXPECT_EQ(applyRuleItems(applicationItems(oneMore, crowded, false), crowded)
                  .profile.protectionRules.size(),
              500u);

    std::vector<ExclusionRule> manyExclusions;
    // 470 custom rules and 30 presets already make 500, so a single new exclusion is too many.
    for (int i = 0; i < 470; ++i)
        manyExclusions.push_back(exclusionRule(QStringLiteral("custom.%1").arg(i), K::fileName,
                                               QStringLiteral("f%1").arg(i)));
    const auto full = profileWith({}, manyExclusions);
    const auto oneExclusion =
        templateWith({}, {exclusionRule(QStringLiteral("e"), K::fileName, QStringLiteral("new"))});
    try {
        applyRuleItems(applicationItems(oneExclusion, full, false), full);
        ADD_FAILURE() << "501 exclusion rules were accepted";
    } catch (const ExclusionRuleError& error) {
        // Exclusions have their own error type, so the handler for protection rules would not
        // catch this one.
        EXPECT_EQ(error.errorCase(), ExclusionRuleError::Case::tooManyRules);
    }
}

} // namespace
} // namespace vistrel
