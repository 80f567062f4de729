/*
 * Checks the legacy protection areas from three sides: which paths an area claims, how a set of
 * unlocked areas becomes a list of protection rules, and whether the compact set type behaves like
 * std::set. The migration tests compare the resulting rules with the built-in ones and with the
 * areas' own path matching.
 */
#include "rules/ProtectedArea.h"

#include "rules/ProtectionRule.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using A = ProtectedArea;

TEST(ProtectedAreaTest, MatchesPathsByComponentsLastNameOrWholePath) {
    struct Case {
        const char* path;
        std::set<A> areas;
    };
    // Near misses sit beside the hits. A backups folder counts anywhere in the path, secret.key
    // only as the last name, and the OVH file only as the whole path, so a www/ in front defeats
    // it. A bare "lock" lacks the dot of the suffix, and slashes at either end are ignored.
    const Case cases[] = {
        {"site/Back-Up/db.sql", {A::backups}},
        {"session/x", {}},
        {"app/sessions", {A::sessions}},
        {"tmp/deploy.LOCK", {A::runtimeMarkers}},
        {"x.last_success", {A::runtimeMarkers}},
        {"lock", {}},
        {"locks/x", {}},
        {"a/b/secret.key", {A::secretKey}},
        {"secret.key/x", {}},
        {"Private/Config.OVH.php", {A::ovhConfiguration}},
        {"www/private/config.ovh.php", {}},
        {"vendor", {A::vendor}},
        {"storage/logs/app.log", {A::storage, A::appLog}},
        {"/uploads/download/.htaccess/", {A::uploads, A::download, A::htaccess}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(legacyAreasMatching(QString::fromUtf8(c.path)), c.areas) << c.path;
}

TEST(ProtectedAreaTest, MigrationGivesFourteenRulesDisabledWhereTheAreaWasUnlocked) {
    const auto allLocked = migrateLegacyProtectionAreas({});
    // The order is fixed: both built-in rules first, then the rules derived from areas, whose ids
    // join the area name and the pattern.
    ASSERT_EQ(allLocked.size(), 14u);
    EXPECT_EQ(allLocked[0], builtInProtectionRules()[0]);
    EXPECT_EQ(allLocked[1], builtInProtectionRules()[1]);
    EXPECT_EQ(allLocked[2].id, QStringLiteral("legacy.sessions.sessions"));
    EXPECT_EQ(allLocked[13].id, QStringLiteral("legacy.ovhConfiguration.private/config.ovh.php"));
    EXPECT_EQ(allLocked[13].kind, ProtectionRuleKind::exactFile);
    for (const auto& rule : allLocked) {
        EXPECT_TRUE(rule.isEnabled) << qPrintable(rule.id);
        EXPECT_TRUE(rule.legacyArea.has_value()) << qPrintable(rule.id);
        EXPECT_EQ(rule.validationMessage(), std::nullopt) << qPrintable(rule.id);
    }
    // Migrated rules must already be in normal form.
    EXPECT_EQ(normalizedProtectionRules(allLocked), allLocked);

    // Four areas are unlocked, but htaccess and appLog keep their rules enabled. The five disabled
    // rules all belong to backups and runtimeMarkers.
    const auto unlocked =
        migrateLegacyProtectionAreas({A::backups, A::runtimeMarkers, A::htaccess, A::appLog});
    int disabled = 0;
    for (const auto& rule : unlocked) {
        const bool shouldBeDisabled =
            rule.legacyArea == A::backups || rule.legacyArea == A::runtimeMarkers;
        EXPECT_EQ(rule.isEnabled, !shouldBeDisabled) << qPrintable(rule.id);
        disabled += rule.isEnabled ? 0 : 1;
    }
    EXPECT_EQ(disabled, 5);
}

TEST(ProtectedAreaTest, TheMigratedSecretKeyRuleAgreesWithItsArea) {
    const auto rules = migrateLegacyProtectionAreas({});
    const auto& secretKey = rules[8];
    ASSERT_EQ(secretKey.legacyArea, A::secretKey);
    // The second path matters most: secret.key is a folder there, and the area does not claim what
    // lies inside it.
    for (const char* path : {"a/b/secret.key", "secret.key/x", "secret.keys"})
        EXPECT_EQ(secretKey.matches(QString::fromUtf8(path)),
                  areaMatches(A::secretKey, QString::fromUtf8(path)))
            << path;
}

// Every subset of the areas, through the word and back, iterates and compares as the set.
TEST(ProtectedAreaTest, TheCompactSetHoldsEverySubsetAsTheStandardSetDoes) {
    // Shifts bind tighter than the comparison and the &, so the bound is 1u << size and bit i
    // selects area i. Mask 5, for example, inserts areas 0 and 2.
    for (unsigned mask = 0; mask < 1u << allProtectedAreas.size(); ++mask) {
        std::set<A> expected;
        for (std::size_t i = 0; i < allProtectedAreas.size(); ++i)
            if (mask >> i & 1)
                expected.insert(allProtectedAreas[i]);
        const ProtectedAreaSet compact = expected;
        ASSERT_EQ(std::set<A>(compact), expected) << mask;
        // Comparing vectors checks the order of iteration as well as the members.
        ASSERT_EQ(std::vector<A>(compact.begin(), compact.end()),
                  std::vector<A>(expected.begin(), expected.end()))
            << mask;
        ASSERT_EQ(compact.size(), expected.size()) << mask;
        ASSERT_EQ(compact.empty(), expected.empty()) << mask;
        for (const A area : allProtectedAreas) {
            ProtectedAreaSet edited = compact;
            edited.erase(area);
            ASSERT_FALSE(edited.contains(area));
            // Erasing changes the set only if the area was in it, and the insertion below restores
            // the original only in that same case.
            ASSERT_EQ(edited == compact, !expected.contains(area)) << mask;
            edited.insert(area);
            ASSERT_TRUE(edited.contains(area));
            ASSERT_EQ(edited == compact, expected.contains(area)) << mask;
        }
    }
}

} // namespace
} // namespace vistrel
