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

struct Line {
    QString id;
    ItemStatus status;
    friend bool operator==(const Line&, const Line&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Line& line) {
        return out << line.id.toStdString() << " (" << static_cast<int>(line.status) << ")";
    }
};

std::vector<Line> linesOf(const std::vector<RuleApplicationItem>& items) {
    std::vector<Line> lines;
    for (const auto& item : items)
        lines.push_back({item.id, item.status});
    return lines;
}

// A new profile (built-ins and all presets) with custom rules appended.
SyncProfile profileWith(const std::vector<ProtectionRule>& protections,
                        const std::vector<ExclusionRule>& exclusions) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Site"));
    profile.protectionRules.insert(profile.protectionRules.end(), protections.begin(),
                                   protections.end());
    profile.exclusionRules.insert(profile.exclusionRules.end(), exclusions.begin(),
                                  exclusions.end());
    return profile;
}

RuleTemplate templateWith(const std::vector<ProtectionRule>& protections,
                          const std::vector<ExclusionRule>& exclusions) {
    return RuleTemplate::make(QStringLiteral("Modèle"), protections, exclusions, Date{790000000});
}

void setEnabled(std::vector<ExclusionRule>& rules, const QString& id, bool isEnabled) {
    for (auto& rule : rules) {
        if (rule.id == id)
            rule.isEnabled = isEnabled;
    }
}

const ProtectionRule* protectionWithID(const SyncProfile& profile, const QString& id) {
    for (const auto& rule : profile.protectionRules) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

const ExclusionRule* exclusionWithID(const SyncProfile& profile, const QString& id) {
    for (const auto& rule : profile.exclusionRules) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

TEST(RuleApplicationTest, PreviewMatchesByKindAndNormalisedPatternIgnoringCase) {
    auto profile = profileWith({protectionRule("wp", K::fileName, "wp-config.php"),
                                protectionRule("ext", K::fileExtension, "php", false),
                                protectionRule("cafe", K::directoryPath, cafeComposed),
                                protectionRule("first", K::exactFile, "a.txt", false),
                                protectionRule("second", K::exactFile, "A.TXT")},
                               {exclusionRule("custom.build", K::directoryName, "build", false)});
    profile.protectionRules[1].isEnabled = false; // a stored built-in copy switched off
    setEnabled(profile.exclusionRules, "suggested.versionControl..svn", false);

    const auto ruleTemplate =
        templateWith({protectionRule("t-upper", K::fileName, "WP-CONFIG.PHP "),
                      protectionRule("t-kind", K::exactFile, "wp-config.php"),
                      protectionRule("t-dot", K::fileExtension, ".PHP"),
                      protectionRule("t-htaccess", K::fileName, ".htaccess"),
                      protectionRule("t-logs", K::fileExtension, "log"),
                      protectionRule("t-cafe", K::directoryPath, cafeDecomposed),
                      protectionRule("t-first", K::exactFile, "a.TXT")},
                     {exclusionRule("e-git", K::directoryName, ".GIT"),
                      exclusionRule("e-svn", K::directoryName, ".svn"),
                      exclusionRule("e-build", K::directoryName, " build"),
                      exclusionRule("e-build-file", K::fileName, "build"),
                      exclusionRule("e-new", K::directoryName, "node_modules")});

    const auto items = applicationItems(ruleTemplate, profile, false);

    const std::vector<Line> expected = {
        {"protection:t-upper", ItemStatus::present},
        {"protection:t-kind", ItemStatus::new_},
        {"protection:t-dot", ItemStatus::disabledInProfile},
        {"protection:t-htaccess", ItemStatus::present},
        {"protection:t-logs", ItemStatus::present}, // built-ins count as on whatever they say
        {"protection:t-cafe", ItemStatus::present},
        {"protection:t-first", ItemStatus::disabledInProfile}, // the first match counts
        {"exclusion:e-git", ItemStatus::present},
        {"exclusion:e-svn", ItemStatus::disabledInProfile},
        {"exclusion:e-build", ItemStatus::disabledInProfile},
        {"exclusion:e-build-file", ItemStatus::new_},
        {"exclusion:e-new", ItemStatus::new_},
    };
    EXPECT_EQ(linesOf(items), expected);
    // Lines carry the template's rules.
    EXPECT_EQ(std::get<ProtectionRule>(items[0].kind), ruleTemplate.profileProtectionRules()[0]);
    EXPECT_EQ(std::get<ExclusionRule>(items[11].kind), ruleTemplate.exclusionRules[4]);
}

TEST(RuleApplicationTest, ReplaceModeOffersTheCustomRulesTheTemplateLacks) {
    auto profile = profileWith({protectionRule("keep", K::fileName, "wp-config.php"),
                                protectionRule("old", K::directoryPath, "old", false),
                                protectionRule("x", K::exactFile, "x")},
                               {exclusionRule("custom.keep", K::directoryName, "node_modules"),
                                exclusionRule("custom.notes", K::fileName, "notes.txt", false)});
    setEnabled(profile.exclusionRules, "suggested.versionControl..git", false);
    const auto ruleTemplate = templateWith({protectionRule("t", K::fileName, "WP-CONFIG.PHP")},
                                           {exclusionRule("e1", K::directoryName, "node_modules"),
                                            exclusionRule("e2", K::directoryName, "dist")});

    const auto items = applicationItems(ruleTemplate, profile, true);

    const std::vector<Line> expected = {
        {"protection:t", ItemStatus::present},
        {"remove-protection:old", ItemStatus::removed}, // disabled custom rules go too
        {"remove-protection:x", ItemStatus::removed},
        {"exclusion:e1", ItemStatus::present},
        {"exclusion:e2", ItemStatus::new_},
        {"remove-exclusion:custom.notes", ItemStatus::removed},
    };
    EXPECT_EQ(linesOf(items), expected);
    EXPECT_EQ(std::get<ProtectionRule>(items[1].kind), profile.protectionRules[3]);
    EXPECT_EQ(std::get<ExclusionRule>(items[5].kind), profile.exclusionRules.back());

    const SyncProfile fresh(QUuid::createUuid(), QStringLiteral("Neuf"));
    for (const auto& line : linesOf(applicationItems(ruleTemplate, fresh, true)))
        EXPECT_NE(line.status, ItemStatus::removed) << line;
    for (const auto& line : linesOf(applicationItems(ruleTemplate, profile, false)))
        EXPECT_NE(line.status, ItemStatus::removed) << line;
}

TEST(RuleApplicationTest, ApplyingThePreviewRemovesAddsAndReenables) {
    const auto profile =
        profileWith({protectionRule("keep", K::fileName, "wp-config.php", false),
                     protectionRule("old", K::directoryPath, "old/", false),
                     protectionRule("x", K::exactFile, "x")},
                    {exclusionRule("custom.keep", K::directoryName, "node_modules"),
                     exclusionRule("custom.notes", K::fileName, "notes.txt", false)});
    auto dump =
        protectionRule("t-sql", K::fileExtension, " .SQL", true, ProtectionCategory::archives);
    dump.name = QStringLiteral("  Dumps ");
    const auto ruleTemplate =
        templateWith({protectionRule("t-keep", K::fileName, "WP-CONFIG.PHP"), dump},
                     {exclusionRule("e1", K::directoryName, "node_modules"),
                      exclusionRule("e2", K::directoryName, "dist")});
    const auto before = profile;

    const auto [changed, report] =
        applyRuleItems(applicationItems(ruleTemplate, profile, true), profile);

    EXPECT_EQ(profile, before);
    EXPECT_EQ(report.templateName, std::nullopt);
    EXPECT_EQ(report.protections, (RuleChangeReport::Counts{1, 1, 2}));
    EXPECT_EQ(report.exclusions, (RuleChangeReport::Counts{1, 0, 1}));
    EXPECT_EQ(report.removedPatterns, (QStringList{"old/", "x", "notes.txt"}));
    EXPECT_EQ(report.reenabledIDs, (std::set<QString>{"keep"}));
    ASSERT_EQ(report.addedIDs.size(), 2u);

    // Built-ins first, then the kept rule switched on, then the new one, normalised.
    ASSERT_EQ(changed.protectionRules.size(), 4u);
    EXPECT_EQ(changed.protectionRules[0].id, QStringLiteral("builtin.htaccess"));
    EXPECT_EQ(changed.protectionRules[2].id, QStringLiteral("keep"));
    EXPECT_TRUE(changed.protectionRules[2].isEnabled);
    const ProtectionRule& added = changed.protectionRules[3];
    EXPECT_TRUE(report.addedIDs.contains(added.id));
    EXPECT_EQ(uuidText(*parseUuid(added.id), UuidCase::upper), added.id); // a bare upper UUID
    EXPECT_EQ(added, (ProtectionRule{added.id, "Dumps", ProtectionCategory::archives,
                                     K::fileExtension, "SQL", true, std::nullopt}));

    ASSERT_EQ(changed.exclusionRules.size(), 32u); // 30 presets, the kept rule, the new one
    EXPECT_EQ(changed.exclusionRules[30].id, QStringLiteral("custom.keep"));
    const ExclusionRule& addedExclusion = changed.exclusionRules[31];
    EXPECT_TRUE(report.addedIDs.contains(addedExclusion.id));
    static const QRegularExpression customID(
        QStringLiteral("^custom\\.[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(customID.match(addedExclusion.id).hasMatch()) << qPrintable(addedExclusion.id);
    EXPECT_EQ(addedExclusion, exclusionRule(addedExclusion.id, K::directoryName, "dist"));
}

TEST(RuleApplicationTest, ApplyingPresentLinesOnlyNormalisesAndReportsNothing) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Ancien"));
    profile.protectionRules = {protectionRule("own", K::exactFile, " a.txt ")};
    profile.exclusionRules = {};
    const auto ruleTemplate = templateWith({protectionRule("t", K::exactFile, "A.txt")}, {});
    const auto items = applicationItems(ruleTemplate, profile, false);
    ASSERT_EQ(linesOf(items), (std::vector<Line>{{"protection:t", ItemStatus::present}}));

    const auto [changed, report] = applyRuleItems(items, profile);

    EXPECT_EQ(report, RuleChangeReport{});
    EXPECT_EQ(changed.protectionRules, normalizedProtectionRules(profile.protectionRules));
    EXPECT_EQ(changed.exclusionRules, allSuggestedExclusionRules());
}

TEST(RuleApplicationTest, RemovalLinesCountOnceAndNeverTakeBuiltInsOrPresets) {
    const auto profile = profileWith({}, {});
    const std::vector<RuleApplicationItem> items = {
        {"remove-protection:gone", protectionRule("gone", K::fileName, "Gone.txt"),
         ItemStatus::removed},
        {"remove-protection:builtin.htaccess", builtInProtectionRules().front(),
         ItemStatus::removed},
        {"remove-exclusion:suggested.versionControl..git",
         exclusionRule("suggested.versionControl..git", K::directoryName, ".git"),
         ItemStatus::removed},
    };

    const auto [changed, report] = applyRuleItems(items, profile);

    EXPECT_EQ(changed.protectionRules, profile.protectionRules);
    EXPECT_EQ(changed.exclusionRules, profile.exclusionRules);
    EXPECT_EQ(report.protections.removed, 2);
    EXPECT_EQ(report.exclusions.removed, 1);
    EXPECT_EQ(report.removedPatterns, (QStringList{"Gone.txt", ".htaccess", ".git"}));
}

TEST(RuleApplicationTest, EachLineIsMatchedAgainstTheProfileAsItStands) {
    // Two identical template rules, both new: the second finds the rule the first added.
    const auto ruleTemplate = templateWith({protectionRule("p1", K::fileName, "secret.txt"),
                                            protectionRule("p2", K::fileName, "SECRET.TXT")},
                                           {exclusionRule("e1", K::directoryName, "dist"),
                                            exclusionRule("e2", K::directoryName, "dist ")});
    const auto profile = profileWith({}, {});
    const auto items = applicationItems(ruleTemplate, profile, false);
    for (const auto& line : linesOf(items))
        ASSERT_EQ(line.status, ItemStatus::new_) << line;

    const auto [changed, report] = applyRuleItems(items, profile);

    EXPECT_EQ(report.protections, (RuleChangeReport::Counts{1, 1, 0}));
    EXPECT_EQ(report.exclusions, (RuleChangeReport::Counts{1, 1, 0}));
    EXPECT_EQ(report.addedIDs, report.reenabledIDs);
    EXPECT_EQ(changed.protectionRules.size(), 3u);
    EXPECT_EQ(changed.exclusionRules.size(), 31u);

    // A stale line marked new re-enables the rule that now matches; present lines are skipped
    // even when stale.
    auto laterProfile =
        profileWith({protectionRule("mine", K::fileName, "secret.txt", false)},
                    {exclusionRule("custom.mine", K::directoryName, "dist", false)});
    const auto [later, laterReport] = applyRuleItems(
        {items[0], {"exclusion:e1", items[2].kind, ItemStatus::present}}, laterProfile);
    EXPECT_TRUE(protectionWithID(later, "mine")->isEnabled);
    EXPECT_FALSE(exclusionWithID(later, "custom.mine")->isEnabled);
    EXPECT_EQ(laterReport.reenabledIDs, (std::set<QString>{"mine"}));
    EXPECT_TRUE(laterReport.addedIDs.empty());
}

TEST(RuleApplicationTest, ApplyingFailsWhenTheListsWouldBreakTheLimits) {
    std::vector<ProtectionRule> manyProtections;
    for (int i = 0; i < 497; ++i)
        manyProtections.push_back(protectionRule(QStringLiteral("p%1").arg(i), K::fileName,
                                                 QStringLiteral("f%1").arg(i)));
    const auto crowded = profileWith(manyProtections, {});
    const auto twoMore = templateWith(
        {protectionRule("a", K::fileName, "new-a"), protectionRule("b", K::fileName, "new-b")}, {});
    try {
        applyRuleItems(applicationItems(twoMore, crowded, false), crowded);
        ADD_FAILURE() << "501 protection rules were accepted";
    } catch (const ProtectionRuleError& error) {
        EXPECT_EQ(error.errorCase(), ProtectionRuleError::Case::tooManyRules);
    }
    const auto oneMore = templateWith({protectionRule("a", K::fileName, "new-a")}, {});
    EXPECT_EQ(applyRuleItems(applicationItems(oneMore, crowded, false), crowded)
                  .profile.protectionRules.size(),
              500u);

    std::vector<ExclusionRule> manyExclusions;
    for (int i = 0; i < 470; ++i)
        manyExclusions.push_back(exclusionRule(QStringLiteral("custom.%1").arg(i), K::fileName,
                                               QStringLiteral("f%1").arg(i)));
    const auto full = profileWith({}, manyExclusions);
    const auto oneExclusion = templateWith({}, {exclusionRule("e", K::fileName, "new")});
    try {
        applyRuleItems(applicationItems(oneExclusion, full, false), full);
        ADD_FAILURE() << "501 exclusion rules were accepted";
    } catch (const ExclusionRuleError& error) {
        EXPECT_EQ(error.errorCase(), ExclusionRuleError::Case::tooManyRules);
    }
}

} // namespace
} // namespace vistrel
