/*
 * Checks how analysis events move a progress value, and how durations are turned into text. The
 * events of each stage are folded through apply into a fraction, three counters and a current
 * path, with each stage confined to its own band of the fraction. The cases concentrate on late,
 * repeated and impossible reports, because the fraction must not run backwards and a finished
 * analysis must not change.
 */
#include "model/AnalysisProgress.h"

#include "engine/DeploymentTexts.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace vistrel {
namespace {

using E = AnalysisEvent;

QString path(const char* text) {
    return QString::fromUtf8(text);
}

// Starts a case partway through, as if earlier stages had already reported.
AnalysisProgress withFraction(double fraction) {
    AnalysisProgress progress;
    progress.fraction = fraction;
    return progress;
}

// Each case folds its events into `start` and compares the whole value, bit for bit.
TEST(AnalysisProgressTest, FoldsEventsIntoTheBandsOfTheirStages) {
    // The expected fraction is written with the same arithmetic as the bands, since the comparison
    // is exact and a rounded decimal could differ in the last bit.
    struct Case {
        const char* name;
        AnalysisProgress start;
        std::vector<AnalysisEvent> events;
        double fraction;
        qint64 localFiles, remoteFiles, verifiedFiles;
        const char* currentPath;
    };
    // Kept as a sum on purpose: in doubles it comes out slightly below 0.4, so the literal would
    // not match.
    const double localTop = 0.05 + 0.35;
    // A fraction is the bottom of the band plus its width times the ratio done, with the ratio
    // held between 0 and 1. Three of four digested gives 0.05 + 0.35 * 0.75 = 0.3125, and nine of
    // four stops at the top. A lower proposal leaves the fraction where it is. The local and
    // remote counts keep their highest value, but verifiedFiles takes the latest report, so it
    // falls from 40 to 2 in the row on the last stage, while the fraction stays at 0.86.
    const Case cases[] = {
        {"listing the source",
         {},
         {E::localInventory(10, path("docs/a.txt"))},
         0.02,
         10,
         0,
         0,
         "docs/a.txt"},
        {"a smaller local count does not lower the counter",
         {},
         {E::localInventory(10, path("a")), E::localInventory(5, path("b"))},
         0.02,
         10,
         0,
         0,
         "b"},
        {"digesting three of four",
         withFraction(0.02),
         {E::localVerification(3, 4, path("c"))},
         0.05 + 0.35 * 0.75,
         0,
         0,
         3,
         "c"},
        {"more digested than announced caps the ratio",
         {},
         {E::localVerification(9, 4, path("c"))},
         localTop,
         0,
         0,
         9,
         "c"},
        {"nothing to digest is the top of the band at once",
         {},
         {E::localVerification(0, 0, path(""))},
         localTop,
         0,
         0,
         0,
         ""},
        {"a negative total is the top of the band",
         {},
         {E::localVerification(2, -1, path(""))},
         localTop,
         0,
         0,
         2,
         ""},
        {"a negative count proposes the bottom of the band",
         {},
         {E::verification(-1, 10, path("v"))},
         0.5,
         0,
         0,
         0,
         "v"},
        {"listing the destination lifts to its stage",
         withFraction(0.3),
         {E::remoteInventory(7, path("r"))},
         0.4,
         0,
         7,
         0,
         "r"},
        {"a late local event moves counters and path only",
         withFraction(0.3),
         {E::remoteInventory(7, path("r")), E::localVerification(1, 2, path("l"))},
         0.4,
         0,
         7,
         1,
         "l"},
        {"destination verification stays below 0.95",
         {},
         {E::remoteInventory(3, path("")), E::verification(1, 4, path("x")),
          E::verification(4, 4, path("y")), E::verification(8, 4, path("z"))},
         0.95,
         0,
         3,
         8,
         "z"},
        {"a smaller remote count does not lower the counter",
         {},
         {E::remoteInventory(8, path("")), E::remoteInventory(2, path(""))},
         0.4,
         0,
         8,
         0,
         ""},
        {"verified files follow the stage that reported last",
         {},
         {E::verification(40, 50, path("")), E::localVerification(2, 50, path(""))},
         0.5 + 0.45 * (40.0 / 50.0),
         0,
         0,
         2,
         ""},
        {"a huge count over a huge total still caps at one",
         {},
         {E::verification(std::numeric_limits<qint64>::max(), 1, path(""))},
         0.95,
         0,
         0,
         std::numeric_limits<qint64>::max(),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folds into a copy, so the table itself stays unchanged.
        AnalysisProgress progress = c.start;
        for (const AnalysisEvent& event : c.events)
            progress.apply(event);
        EXPECT_EQ(progress.fraction, c.fraction);
        EXPECT_EQ(progress.localFiles, c.localFiles);
        EXPECT_EQ(progress.remoteFiles, c.remoteFiles);
        EXPECT_EQ(progress.verifiedFiles, c.verifiedFiles);
        EXPECT_EQ(progress.currentPath, path(c.currentPath));
    }
    // The top of the local band is just under the destination's inventory stage.
    EXPECT_EQ(localTop, 0.39999999999999997);
    EXPECT_LT(localTop, 0.4);
}

// The analysis is finished by hand after one ordinary event. Each late event would normally change
// a counter or the path, so comparing the whole value after every one shows that none gets
// through.
TEST(AnalysisProgressTest, AFinishedAnalysisIgnoresLateEvents) {
    AnalysisProgress progress;
    progress.startedAt = Date{100};
    progress.apply(E::localInventory(4, path("a")));
    progress.fraction = 1;
    progress.currentPath.clear();
    progress.finishedAt = Date{160};
    const AnalysisProgress finished = progress;
    for (const AnalysisEvent& event :
         {E::localInventory(50, path("late")), E::localVerification(1, 2, path("late")),
          E::remoteInventory(9, path("late")), E::verification(-3, 0, path("late"))}) {
        progress.apply(event);
        EXPECT_EQ(progress, finished);
    }
}

// Without one of the two durations there is no text at all, rather than a half-filled one.
TEST(AnalysisProgressTest, DurationTextNeedsBothDurations) {
    // 65.4 seconds round to 01:05, and 3725 are 1 hour, 2 minutes and 5 seconds, which adds the
    // hours field.
    const auto texts = analysisAndTransferDurationText(AppLanguage::french, 65.4, 3725.0);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->detail, QString::fromUtf8("Analyse 01:05 · Transfert 01:02:05"));
    EXPECT_EQ(texts->sum, QStringLiteral("01:05 + 01:02:05"));
    EXPECT_EQ(analysisAndTransferDurationText(AppLanguage::french, std::nullopt, 3.0),
              std::nullopt);
    EXPECT_EQ(analysisAndTransferDurationText(AppLanguage::english, 3.0, std::nullopt),
              std::nullopt);
    // A language whose table lacks the format keeps the French wording but still fills it in.
    const TranslationTables none(QStringLiteral("/nonexistent"));
    // 59.5 rounds up to a full minute, so the French fallback is filled with 01:00.
    const auto dutch = analysisAndTransferDurationText(AppLanguage::dutch, 0.0, 59.5, none);
    ASSERT_TRUE(dutch);
    EXPECT_EQ(dutch->detail, QString::fromUtf8("Analyse 00:00 · Transfert 01:00"));
}

TEST(AnalysisProgressTest, ElapsedTimeRoundsAndSwitchesToHours) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},
        {-5, "00:00"},
        {-0.4, "00:00"},
        {0.5, "00:01"},
        {59.49, "00:59"},
        {59.5, "01:00"},
        {65.4, "01:05"},
        {3599.4, "59:59"},
        {3599.5, "01:00:00"},
        {3725, "01:02:05"},
        {360000, "100:00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
        {-std::numeric_limits<double>::infinity(), "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatElapsedTime(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    // An impossible duration still gives a text rather than an overflow.
    EXPECT_FALSE(formatElapsedTime(std::numeric_limits<double>::infinity()).isEmpty());
}

} // namespace
} // namespace vistrel
