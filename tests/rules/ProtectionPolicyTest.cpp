/*
 * Checks how a ProtectionPolicy decides whether a path may be changed. It combines profile rules,
 * unlocked legacy areas, suspended rule ids, session rules and per-path overrides, passed to the
 * constructor in that order, and each test fills only those it needs. An override is decided
 * before the rules, the legacy areas take over when no rule list is given, and refused input
 * blocks changes altogether. Besides the yes or no answer, the tests read which rules or areas a
 * path matched, and whether a transport may enter a folder.
 */
#include "rules/ProtectionPolicy.h"

#include "RuleFixtures.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::cafeComposed;
using testing::protectionRule;
using K = ProtectionRuleKind;
using Override = SessionPathProtectionOverride;

// One row of a table: true means the change goes through, false that the path is protected or
// refused.
struct PathExpectation {
    const char16_t* path;
    bool allowsChange;
};

// Failures in this helper share one source line, so the path is printed to tell the rows apart.
void expectAllows(const ProtectionPolicy& policy, std::initializer_list<PathExpectation> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(policy.allowsChange(QString::fromUtf16(c.path)), c.allowsChange)
            << qPrintable(QString::fromUtf16(c.path));
}

TEST(ProtectionPolicyTest, RulesProtectTheirItemsAndEverythingBelowThem) {
    const ProtectionPolicy policy(std::vector<ProtectionRule>{
        protectionRule(QStringLiteral("config"), K::exactFile, QStringLiteral("wp-config.php")),
        protectionRule(QStringLiteral("uploads"), K::directoryPath,
                       QStringLiteral("wp-content/uploads")),
        protectionRule(QStringLiteral("off"), K::fileName, QStringLiteral("index.php"), false),
        protectionRule(QStringLiteral("menu"), K::directoryName, cafeComposed),
    });
    // The list above names neither .htaccess nor log files; they are protected because the
    // built-in rules apply as well. Rules ignore case, as WP-Content shows, but end at a component
    // boundary, which leaves uploads-old free.
    expectAllows(policy, {
                             {u"wp-config.php", false},
                             {u"wp-config.php/x", false}, // a leading portion matches
                             {u"WP-Content/Uploads/2024/a.jpg", false},
                             {u"wp-content/uploads-old/a.jpg", true},
                             {u"index.php", true}, // the rule is disabled
                             {u".htaccess", false},
                             {u"logs/error.log.1", false},
                             {u"site/cafe\u0301/menu.pdf", false}, // decomposed path, composed rule
                             {u"site/cafe/menu.pdf", true},
                         });
    EXPECT_FALSE(policy.hasInvalidRules());
}

TEST(ProtectionPolicyTest, MalformedAndInternalPathsAreNeverChanged) {
    // With no profile rule in play, it is the form of the path that decides: empty, absolute, with
    // an empty or dot component, or with a backslash. The names used for backups and temporary
    // files are refused too, and a/b.txt shows that an ordinary path still passes.
    const ProtectionPolicy policy(std::vector<ProtectionRule>{});
    expectAllows(policy, {
                             {u"", false},
                             {u"/a", false},
                             {u"a/", false},
                             {u"a//b", false},
                             {u"a/./b", false},
                             {u"a/../b", false},
                             {u"a\\b", false},
                             {u"a/.vistrel-backups/x", false},
                             {u"a/x.vistrel-temp-123", false},
                             {u"a/b.txt", true},
                         });
}

TEST(ProtectionPolicyTest, SuspensionsApplyToCustomRulesAndHtaccessButNotToLogs) {
    const std::vector<ProtectionRule> rules{
        protectionRule(QStringLiteral("env"), K::fileName, QStringLiteral(".env"))};
    // The unlocked areas stay empty; the third argument names the suspended rules. All three ids
    // are requested, but only two take effect.
    const ProtectionPolicy policy(rules, {},
                                  {QStringLiteral("builtin.logs"),
                                   QStringLiteral("builtin.htaccess"), QStringLiteral("env")});
    expectAllows(policy, {{u"error.log", false}, {u".htaccess", true}, {u".env", true}});
    // The logs id is removed from the stored set itself, so a caller reading the set sees what is
    // really suspended.
    EXPECT_FALSE(policy.temporarilySuspendedRuleIDs().contains(QStringLiteral("builtin.logs")));
}

TEST(ProtectionPolicyTest, SessionRulesAlwaysProtectAndComeAfterProfileRules) {
    const std::vector<ProtectionRule> rules{
        protectionRule(QStringLiteral("media"), K::directoryName, QStringLiteral("media"))};
    // The last argument marks this rule as disabled, yet it is expected among the matches below:
    // for session rules the flag does not count.
    const std::vector<ProtectionRule> session{protectionRule(
        QStringLiteral("session:1"), K::directoryPath, QStringLiteral("media/a"), false)};
    const ProtectionPolicy policy(rules, {}, {}, session);
    const auto matching = policy.matchingRules(QStringLiteral("media/a/b.jpg"));
    ASSERT_EQ(matching.size(), 2u);
    EXPECT_EQ(matching[0].id, QStringLiteral("media"));
    EXPECT_EQ(matching[1].id, QStringLiteral("session:1"));
    // The profile rule goes by folder name, so it also covers a path that ends in media, under
    // another parent.
    EXPECT_FALSE(policy.allowsChange(QStringLiteral("other/media")));
}

TEST(ProtectionPolicyTest, TheLongestGoverningOverrideWins) {
    const std::vector<ProtectionRule> rules{
        protectionRule(QStringLiteral("b"), K::exactFile, QStringLiteral("a/b.txt"))};
    // An override holds a path, whether it is a folder, and whether it protects. So "a" is freed
    // as a folder, "a/sub" inside it is protected again, and "f.txt" is protected as a file.
    const ProtectionPolicy policy(rules, {}, {}, {},
                                  {Override{QStringLiteral("a"), true, false},
                                   Override{QStringLiteral("a/sub"), true, true},
                                   Override{QStringLiteral("f.txt"), false, true}});
    // Both "a" and "a/sub" govern a/sub/c, and the longer one decides. A/b.txt falls under no
    // override because of its capital letter, so the rule for a/b.txt, which ignores case,
    // protects it.
    expectAllows(policy, {
                             {u"a/b.txt", true},  // the folder override frees it despite the rule
                             {u"a/sub/c", false}, // the longer override protects
                             {u"a/x", true},
                             {u"f.txt", false},
                             {u"f.txt.bak", true}, // a file override governs only its own path
                             {u"f.txt/c", true},
                             {u"A/b.txt", false}, // overrides compare case-sensitively
                         });
    // A protecting override is reported as a rule made up for the occasion: a fixed id, the last
    // path component as name, and a kind that follows from the folder flag.
    const auto matching = policy.matchingRules(QStringLiteral("a/sub/c"));
    ASSERT_EQ(matching.size(), 1u);
    EXPECT_EQ(matching[0].id, QStringLiteral("session-path"));
    EXPECT_EQ(matching[0].name, QStringLiteral("sub"));
    EXPECT_EQ(matching[0].kind, K::directoryPath);
    EXPECT_EQ(matching[0].pattern, QStringLiteral("a/sub"));
    // The freed path reports no match at all, although rule "b" names it exactly.
    EXPECT_TRUE(policy.matchingRules(QStringLiteral("a/b.txt")).empty());
}

TEST(ProtectionPolicyTest, RefusedInputStopsEveryChange) {
    struct Case {
        const char* name;
        std::vector<ProtectionRule> rules;
        std::vector<ProtectionRule> session;
        std::vector<Override> overrides;
    };
    const auto valid = protectionRule(QStringLiteral("x"), K::exactFile, QStringLiteral("x"));
    const Case cases[] = {
        {"invalid profile rule",
         {protectionRule(QStringLiteral("bad"), K::fileName, QStringLiteral("*"))},
         {},
         {}},
        {"session rule of a name kind",
         {},
         {protectionRule(QStringLiteral("s"), K::fileName, QStringLiteral("x"))},
         {}},
        {"session rule with a built-in id",
         {},
         {protectionRule(QStringLiteral("builtin.x"), K::exactFile, QStringLiteral("x"))},
         {}},
        {"duplicate session rules", {}, {valid, valid}, {}},
        {"duplicate overrides",
         {},
         {},
         {Override{QStringLiteral("a"), false, false}, Override{QStringLiteral("a"), true, true}}},
        {"override with a dot component",
         {},
         {},
         {Override{QStringLiteral("a/./b"), false, false}}},
        {"override with a control character",
         {},
         {},
         {Override{QStringLiteral("a\u200b"), false, false}}},
        {"empty override", {}, {}, {Override{QString(), true, false}}},
    };
    for (const auto& c : cases) {
        const ProtectionPolicy policy(c.rules, {}, {}, c.session, c.overrides);
        EXPECT_TRUE(policy.hasInvalidRules()) << c.name;
        // No rule or override in the table covers this path, so the refusal comes from the invalid
        // input alone.
        EXPECT_FALSE(policy.allowsChange(QStringLiteral("free/file.txt"))) << c.name;
        EXPECT_FALSE(policy.allowsTransportChange(QStringLiteral("free"))) << c.name;
    }
    const ProtectionPolicy fallBack(std::vector<ProtectionRule>{
        protectionRule(QStringLiteral("bad"), K::fileName, QStringLiteral("*"))});
    // One bad profile rule discards the given list, and the built-in rules stand in for it.
    EXPECT_EQ(fallBack.rules(), builtInProtectionRules());
}

TEST(ProtectionPolicyTest, ScansWalkIntoProtectedFoldersOnlyToReachFreedItems) {
    const std::vector<ProtectionRule> rules{
        protectionRule(QStringLiteral("site"), K::directoryPath, QStringLiteral("site"))};
    // The whole site folder is protected, and one folder inside it is freed again.
    const ProtectionPolicy policy(rules, {}, {}, {},
                                  {Override{QStringLiteral("site/cache"), true, false}});
    // The two questions differ on purpose: a transport must be able to enter site to reach
    // site/cache, while site itself stays protected. Nothing is freed below site/other, so it
    // stays closed to both.
    EXPECT_TRUE(policy.allowsTransportChange(QStringLiteral("site")));
    EXPECT_TRUE(policy.allowsChange(QStringLiteral("site/cache/a")));
    EXPECT_FALSE(policy.allowsChange(QStringLiteral("site")));
    EXPECT_FALSE(policy.allowsTransportChange(QStringLiteral("site/other")));
    EXPECT_TRUE(policy.allowsTransportChange(QStringLiteral("sitemap"))); // not below "site"
}

TEST(ProtectionPolicyTest, ReportsTheLegacyAreasOfMatchingRules) {
    const ProtectionPolicy withRules(migrateLegacyProtectionAreas({ProtectedArea::vendor}));
    // One path can match several rules, and their areas are collected: the storage folder gives
    // one and the log file name the other.
    EXPECT_EQ(withRules.protectionAreas(QStringLiteral("storage/logs/app.log")),
              (std::set<ProtectedArea>{ProtectedArea::storage, ProtectedArea::appLog}));
    EXPECT_TRUE(withRules.protectionAreas(QStringLiteral("vendor/x")).empty()); // disabled rule
    EXPECT_TRUE(withRules.allowsChange(QStringLiteral("vendor/x")));
}

TEST(ProtectionPolicyTest, WithoutRulesTheLegacyAreasDecide) {
    // Passing nullopt instead of a list selects the legacy mode, in which the second argument
    // names the unlocked areas.
    const ProtectionPolicy policy(
        std::nullopt, {ProtectedArea::uploads}, {},
        {protectionRule(QStringLiteral("s"), K::exactFile, QStringLiteral("free.txt"))});
    expectAllows(policy, {
                             {u"vendor/autoload.php", false},
                             {u"uploads/a.jpg", true}, // unlocked for the session
                             {u"free.txt", true},      // session rules play no part in this mode
                             {u"a/b/secret.key", false},
                         });
    // In this mode an area is reported only while it is locked, so vendor appears and the unlocked
    // uploads does not, even for the folder itself.
    EXPECT_EQ(policy.protectionAreas(QStringLiteral("vendor/x")),
              std::set<ProtectedArea>{ProtectedArea::vendor});
    EXPECT_TRUE(policy.protectionAreas(QStringLiteral("site/x")).empty());
    EXPECT_TRUE(policy.protectionAreas(QStringLiteral("uploads")).empty());
}

TEST(ProtectionPolicyTest, LeadingPortionsDropEmptyComponents) {
    // The portions grow by whole components and end with the full path. They are what lets a rule
    // for a folder cover the items below it, as a/b does for a/b/c.
    EXPECT_EQ(ProtectionPolicy::pathPrefixes(QStringLiteral("/a//b/c/")),
              (QStringList{QStringLiteral("a"), QStringLiteral("a/b"), QStringLiteral("a/b/c")}));
    // An empty path has no portions, not one empty portion.
    EXPECT_TRUE(ProtectionPolicy::pathPrefixes(QString()).isEmpty());
}

} // namespace
} // namespace vistrel
