/*
 * Checks the compiled RuleMatcher against a slow but simple reference. Random rules are handed to
 * the matcher as entries and also kept as ProtectionRule objects, then both are asked about the
 * same random paths. Positions in the two lists correspond, so an index reported by the matcher
 * can be compared directly with one found by the loop.
 */
#include "RuleFixtures.h"
#include "rules/ExclusionRule.h"
#include "rules/PathMatching.h"
#include "rules/ProtectionPolicy.h"

#include <gtest/gtest.h>
#include <random>

namespace vistrel {
namespace {

using K = ProtectionRuleKind;

// The compiled matcher must give exactly the answers of the rule-by-rule definition: each
// rule against the path and each of its leading portions. Random rules and paths drawn
// from a small vocabulary make collisions (shared names, nested folders, dotted suffixes,
// case and accent variants) common.
class RuleMatcherEquivalenceTest : public ::testing::Test {
protected:
    // The fixed seed makes a failure repeatable with the same standard library. All draws share
    // this engine, so adding or reordering one changes every later rule and path.
    std::mt19937 random{20261216};

    // The bounds of the distribution are inclusive, hence size() - 1. The list must not be empty.
    QString pick(const QStringList& words) {
        return words.at(std::uniform_int_distribution<qsizetype>(0, words.size() - 1)(random));
    }

    const QStringList names{
        QStringLiteral("a"),         QStringLiteral("B"),           QStringLiteral("cache"),
        QStringLiteral("Cache"),     QStringLiteral("index.php"),   QStringLiteral("INDEX.PHP"),
        QStringLiteral("x.tar.gz"),  QStringLiteral("error.log.1"), QStringLiteral(".env"),
        QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301"),  QStringLiteral("vendor"),
        QStringLiteral("a.b"),       QStringLiteral("php"),         QStringLiteral(".php")};
    // Includes tar.gz, a suffix with a dot of its own, and é, which has to meet the decomposed
    // spelling as well.
    const QStringList extensions{QStringLiteral("php"),    QStringLiteral("gz"),
                                 QStringLiteral("tar.gz"), QStringLiteral("1"),
                                 QStringLiteral("b"),      QStringLiteral("\u00e9")};

    QString randomPath(int maxDepth) {
        const int depth = std::uniform_int_distribution<int>(1, maxDepth)(random);
        QStringList parts;
        for (int i = 0; i < depth; ++i)
            parts.append(pick(names));
        return parts.join(u'/');
    }

    ProtectionRule randomRule(int index) {
        // Relies on the five kinds handled below having the values 0 to 4; a new kind needs a
        // wider range and its own case.
        const auto kind = static_cast<K>(std::uniform_int_distribution<int>(0, 4)(random));
        QString pattern;
        switch (kind) {
        case K::exactFile:
        case K::directoryPath:
            // Up to three segments, against paths of up to five, so a pattern can equal a leading
            // part of a path.
            pattern = randomPath(3);
            break;
        case K::directoryName:
        case K::fileName:
            pattern = pick(names);
            break;
        case K::fileExtension:
            pattern = pick(extensions);
            break;
        }
        return testing::protectionRule(QStringLiteral("r%1").arg(index), kind, pattern);
    }
};

TEST_F(RuleMatcherEquivalenceTest, AgreesWithRuleByRuleMatching) {
    for (int round = 0; round < 40; ++round) {
        std::vector<ProtectionRule> rules;
        std::vector<RuleMatcher::Entry> entries;
        const int ruleCount = std::uniform_int_distribution<int>(1, 12)(random);
        for (int i = 0; i < ruleCount; ++i) {
            rules.push_back(randomRule(i));
            // The matcher receives the pattern already normalised, while the reference rule starts
            // from the raw one.
            entries.push_back({rules.back().kind, rules.back().normalizedPattern(), false});
        }
        const RuleMatcher matcher(entries);
        for (int p = 0; p < 200; ++p) {
            const QString path = randomPath(5);
            // For a/b/c the portions are a, a/b and a/b/c, so a rule on a parent folder also
            // covers what lies below it.
            const QStringList portions = ProtectionPolicy::pathPrefixes(path);
            std::vector<std::size_t> expected;
            for (std::size_t i = 0; i < rules.size(); ++i) {
                for (const QString& portion : portions) {
                    if (rules[i].matches(portion)) {
                        expected.push_back(i);
                        // One matching portion is enough. Stopping here lists each rule once and
                        // keeps the indices in ascending order, which the comparison below
                        // requires.
                        break;
                    }
                }
            }
            ASSERT_EQ(matcher.matchingIndices(path), expected) << qPrintable(path);
            ASSERT_EQ(matcher.matchesAnyPortion(path), !expected.empty()) << qPrintable(path);
            // The first rule on the path itself, as the excluded items' groups name it.
            std::optional<std::size_t> itself;
            // The loop ends once a rule is found, so the lowest index wins when several rules
            // match.
            for (std::size_t i = 0; i < rules.size() && !itself; ++i) {
                if (rules[i].matches(path))
                    itself = i;
            }
            ASSERT_EQ(matcher.firstMatchOfItself(path), itself) << qPrintable(path);
        }
    }
}

TEST(RuleMatcherTest, EmptyPatternsAndPathsMatchNothing) {
    const RuleMatcher matcher(
        {{K::fileExtension, QString(), false}, {K::fileName, QStringLiteral("a"), false}});
    EXPECT_FALSE(matcher.matchesAnyPortion(QString()));
    EXPECT_FALSE(matcher.matchesAnyPortion(QStringLiteral("///")));
    // The name ends in a dot, so its extension is empty and would equal the empty pattern if that
    // were compared.
    EXPECT_FALSE(matcher.matchesAnyPortion(QStringLiteral("b.")));
    // Slashes around the path are ignored, and the result is the position in the entry list: the
    // empty pattern at 0 stays silent, a at 1 matches.
    EXPECT_EQ(matcher.matchingIndices(QStringLiteral("/a/")), std::vector<std::size_t>{1});
}

} // namespace
} // namespace vistrel
