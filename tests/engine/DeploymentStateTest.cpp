/*
 * Checks two things about deployment state: what resetProgress clears, and how durations are
 * derived from the start and finish dates kept in it. operationDurations gives the time of a
 * completed analysis, and updateElapsedTimes gives the pair of analysis and transfer times for a
 * given moment. No clock is read; the moment is passed in, so the expected figures can be worked
 * out by hand.
 */
#include "engine/DeploymentState.h"

#include "engine/DeploymentTexts.h"

#include <gtest/gtest.h>
#include <limits>

namespace vistrel {
namespace {

AnalysisProgress analysis(std::optional<Date> started, std::optional<Date> finished,
                          double fraction) {
    AnalysisProgress progress;
    progress.startedAt = started;
    progress.finishedAt = finished;
    progress.fraction = fraction;
    return progress;
}

TEST(DeploymentStateTest, ResetClearsProgressButLeavesPlanPhaseAndStatus) {
    // Gives the members set here values other than their defaults, so that both a forgotten reset
    // and one that goes too far show up.
    DeploymentState state;
    state.phase = AppPhase::Kind::partialFailure;
    SyncChange change;
    change.relativePath = QStringLiteral("index.html");
    change.action = ChangeAction::modify;
    state.changes.push_back(change);
    state.statusDetail = QStringLiteral("1 échec");
    state.progress.totalFiles = 4;
    state.progress.transferredBytes = 99;
    state.progress.inFlightBytes.insert(QStringLiteral("index.html"), 9);
    state.progress.startedAt = Date{5};
    state.progress.rowFraction = 0.5;
    state.analysisProgress = analysis(Date{1}, Date{2}, 1);
    state.showsAnalysisProgress = true;
    state.showTransferConfirmation = true;
    state.autoDeploymentReport.emplace(state.changes);
    state.transferFileResults.push_back(
        {change.relativePath, change.action, DeploymentRecord::FileResult::Status::failed, {}});

    // Starts from a copy and resets only the progress members, so the plan, phase, status text and
    // file results are required to survive.
    DeploymentState expected = state;
    expected.progress = TransferProgress{};
    expected.analysisProgress = AnalysisProgress{};
    expected.showsAnalysisProgress = false;
    expected.showTransferConfirmation = false;
    expected.autoDeploymentReport.reset();

    resetProgress(state);
    EXPECT_EQ(state, expected);
    // Read directly, so these two do not depend on how the states' equality is defined.
    EXPECT_EQ(state.analysisProgress.startedAt, std::nullopt);
    EXPECT_TRUE(state.progress.inFlightBytes.isEmpty());
}

TEST(DeploymentStateTest, AnalysisDurationOnlyForACompletedAnalysis) {
    // NaN compares false with everything, so a clamp to zero holds for it only in one order of
    // arguments: std::max(0.0, x) gives 0 and std::max(x, 0.0) gives NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both dates and a fraction of 1 are needed: 42.5 - 10 gives 32.5, while a fraction of 0.95
    // gives nothing. A negative difference, 4 - 10, becomes 0.
    const struct {
        const char* name;
        AnalysisProgress progress;
        std::optional<double> duration;
    } cases[] = {
        {"completed", analysis(Date{10}, Date{42.5}, 1), 32.5},
        {"stopped or failed", analysis(Date{10}, Date{42.5}, 0.95), std::nullopt},
        {"never started", analysis(std::nullopt, Date{42.5}, 1), std::nullopt},
        {"still running", analysis(Date{10}, std::nullopt, 1), std::nullopt},
        {"the clock went backwards", analysis(Date{10}, Date{4}, 1), 0.0},
        {"a date that is no number", analysis(Date{nan}, Date{4}, 1), 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(operationDurations(c.progress), c.duration) << c.name;
}

TEST(DeploymentStateTest, ElapsedTimesFollowWhatTheScreenShows) {
    const Date now{1000};
    const auto during = [](AnalysisProgress progress) {
        DeploymentState state;
        state.showsAnalysisProgress = true;
        state.analysisProgress = progress;
        state.progress.startedAt = Date{0}; // ignored while the analysis shows
        return state;
    };
    const auto after = [](AnalysisProgress progress, std::optional<Date> transferStart,
                          std::optional<Date> transferEnd) {
        DeploymentState state;
        state.analysisProgress = progress;
        state.progress.startedAt = transferStart;
        state.progress.finishedAt = transferEnd;
        return state;
    };
    // An analysis on screen is timed up to now, 1000 - 940 = 60, or to its finish, 970 - 940 = 30,
    // and is cut off at zero. Once a transfer has started, a complete analysis keeps its 30 and
    // the transfer has its own time, 1000 - 950 = 50. Without a transfer start both times are
    // empty, even after a complete analysis.
    const struct {
        const char* name;
        DeploymentState state;
        ElapsedTimes times;
    } cases[] = {
        {"an analysis without a start yet", during({}), {0.0, std::nullopt}},
        {"a running analysis",
         during(analysis(Date{940}, std::nullopt, 0.3)),
         {60.0, std::nullopt}},
        {"a finished analysis still shown",
         during(analysis(Date{940}, Date{970}, 1)),
         {30.0, std::nullopt}},
        {"a start in the future",
         during(analysis(Date{1010}, std::nullopt, 0)),
         {0.0, std::nullopt}},
        {"no transfer started", after(analysis(Date{1}, Date{2}, 1), std::nullopt, Date{3}), {}},
        {"a running transfer after a complete analysis",
         after(analysis(Date{900}, Date{930}, 1), Date{950}, std::nullopt),
         {30.0, 50.0}},
        {"a finished transfer after a stopped analysis",
         after(analysis(Date{900}, Date{930}, 0.5), Date{950}, Date{990}),
         {std::nullopt, 40.0}},
        {"a transfer time is not clamped",
         after({}, Date{1010}, std::nullopt),
         {std::nullopt, -10.0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(updateElapsedTimes(c.state, now), c.times) << c.name;
}

} // namespace
} // namespace vistrel
