// The change banner's words without a widget: the count phrase of one family, the summary
// under the title, the mark a row shows, and the two-number format they lean on.
#include "model/RuleChangeSummary.h"

#include "model/MessageFormat.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The counts are phrased in the order added, re-enabled, removed, and a zero is dropped together
// with its comma: 1, 0, 2 reads "1 added, 2 removed". Each French word agrees with its own count,
// so 1 gives "ajoutée" and 2 gives "ajoutées".
TEST(RuleChangeSummaryTest, CountPhraseNamesOnlyWhatChanged) {
    const struct {
        qint64 added, reenabled, removed;
        AppLanguage language;
        std::optional<QString> expected;
    } cases[] = {
        {1, 0, 2, AppLanguage::french, QStringLiteral("1 ajoutée, 2 retirées")},
        {2, 1, 1, AppLanguage::french, QStringLiteral("2 ajoutées, 1 réactivée, 1 retirée")},
        {0, 3, 0, AppLanguage::french, QStringLiteral("3 réactivées")},
        {1, 0, 2, AppLanguage::english, QStringLiteral("1 added, 2 removed")},
        {0, 0, 0, AppLanguage::french, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.added << c.reenabled << c.removed);
        EXPECT_EQ(ruleChangeCountPhrase(c.added, c.reenabled, c.removed, c.language), c.expected);
    }
    // With nothing changed the phrase is absent rather than an empty string, whatever the
    // language, so a caller can test for it before building a sentence around it.
    for (const AppLanguage language : allAppLanguages)
        EXPECT_FALSE(ruleChangeCountPhrase(0, 0, 0, language));
}

TEST(RuleChangeSummaryTest, SummaryListsFamiliesThenFiveRemovedPatternsThenTheReminder) {
    RuleChangeReport report;
    EXPECT_EQ(ruleChangeSummary(report, AppLanguage::french),
              QStringLiteral("Relancez l’analyse avant tout transfert."));

    report.protections.added = 1;
    // The count and the names come from separate fields: this 7 is what "7 retirées" prints, while
    // removedPatterns supplies the list, cut after five of its seven entries with an ellipsis.
    report.exclusions.removed = 7;
    // Patterns go in as written: a "%@" or "%d" in one is never filled.
    report.removedPatterns = {QStringLiteral("a%@"), QStringLiteral("b%d"), QStringLiteral("c"),
                              QStringLiteral("d"),   QStringLiteral("e"),   QStringLiteral("f"),
                              QStringLiteral("g")};
    EXPECT_EQ(ruleChangeSummary(report, AppLanguage::french),
              QStringLiteral("Protections : 1 ajoutée. Exclusions : 7 retirées. Retirées : a%@, "
                             "b%d, c, d, e…. Relancez l’analyse avant tout transfert."));

    // Five is the limit itself: the five names show without an ellipsis, yet the count still reads
    // 7, because resizing the list leaves exclusions.removed alone.
    report.removedPatterns.resize(5);
    EXPECT_EQ(ruleChangeSummary(report, AppLanguage::italian),
              QStringLiteral("Protezioni: 1 aggiunta. Esclusioni: 7 rimosse. Rimosse: a%@, b%d, c, "
                             "d, e. Avvia di nuovo l’analisi prima di qualsiasi trasferimento."));
}

TEST(RuleChangeSummaryTest, BadgeSaysNewBeforeReenabledAndNothingWithoutAReport) {
    RuleChangeReport report;
    // One ID is added and another re-enabled, so a group holding both has to pick one mark. That
    // case lists the re-enabled ID first, which shows that added wins by rank and not by position.
    report.addedIDs = {QStringLiteral("custom.a")};
    report.reenabledIDs = {QStringLiteral("custom.b")};
    const struct {
        const char* name;
        QStringList ids;
        RuleChangeMark expected;
    } cases[] = {
        {"added", {QStringLiteral("custom.a")}, RuleChangeMark::added},
        {"reenabled", {QStringLiteral("custom.b")}, RuleChangeMark::reenabled},
        {"group with both",
         {QStringLiteral("custom.b"), QStringLiteral("custom.a")},
         RuleChangeMark::added},
        {"untouched", {QStringLiteral("custom.c")}, RuleChangeMark::none},
        {"no ids", {}, RuleChangeMark::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ruleChangeBadge(report, c.ids), c.expected);
    }
    EXPECT_EQ(ruleChangeBadge(std::nullopt, {QStringLiteral("custom.a")}), RuleChangeMark::none);
    EXPECT_EQ(ruleChangeBadgeText(RuleChangeMark::added), QStringLiteral("Nouveau"));
    EXPECT_EQ(ruleChangeBadgeText(RuleChangeMark::reenabled), QStringLiteral("Réactivée"));
}

TEST(RuleChangeSummaryTest, OnePassFillLeavesInsertedPlaceholdersAlone) {
    // Texts and numbers are consumed from separate lists, "%@" from the first and "%d" from the
    // second. The inserted text holds a "%d" of its own: filling the texts first and then the
    // numbers over the result would put the 3 there instead of before "règles".
    EXPECT_EQ(fillMessage(QStringLiteral("%@ (%d règles)"), {QStringLiteral("%d %@ \u202Ex")}, {3}),
              QStringLiteral("%d %@ \u202Ex (3 règles)"));
    EXPECT_EQ(formatMessage(QStringLiteral("%d protections · %d exclusions"), 2, 0),
              QStringLiteral("2 protections · 0 exclusions"));
    // A marker without a value stays as written.
    EXPECT_EQ(fillMessage(QStringLiteral("%d et %d"), {}, {1}), QStringLiteral("1 et %d"));
}

} // namespace
} // namespace vistrel
