/*
 * Checks feature state that an AppModel holds beside its transfers: the values a fresh model
 * starts with, when an automatic deployment report is offered, what a protection change clears,
 * and how closing the badge sheet marks badges seen. Each test takes its model from its own
 * ModelServices, so no state passes between tests. AppModelTestAccess puts state in directly,
 * without running a deployment or an analysis, and the checks read it back through the model's
 * getters and the feature objects it returns.
 */
#include "app/AppModelFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vistrel {
namespace {

using testing::ModelServices;

TEST(AppModelFeatureStateTest, FirstValuesAreEmpty) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    EXPECT_FALSE(model->updates().updateNotice());
    EXPECT_EQ(model->remoteFindings(), RemoteFindingsProposal{});
    EXPECT_FALSE(model->remoteHousekeepingRequest());
    EXPECT_FALSE(model->remoteHousekeeping());
    EXPECT_FALSE(model->autoDeploymentReport());
    const AnalysisProgress& analysis = model->analysisProgress();
    EXPECT_EQ(analysis.fraction, 0);
    EXPECT_EQ(analysis.localFiles + analysis.remoteFiles + analysis.verifiedFiles, 0);
    EXPECT_TRUE(analysis.currentPath.isEmpty());
    EXPECT_FALSE(analysis.startedAt || analysis.finishedAt);

    const FeedbackDraft& draft = model->feedback().feedbackDraft();
    EXPECT_EQ(draft.kind, FeedbackKind::bug);
    EXPECT_TRUE(draft.message.isEmpty() && draft.email.isEmpty());
    EXPECT_FALSE(draft.includesLastError || draft.hasLoadedEmail);
    EXPECT_FALSE(draft.id.isNull());
    // Every draft has an identity of its own.
    EXPECT_NE(fakes.makeModel()->feedback().feedbackDraft().id, draft.id);
    EXPECT_FALSE(model->feedback().feedbackResult());

    EXPECT_EQ(model->badges().badgeProgress(), BadgeProgress{});
    EXPECT_TRUE(model->badges().badgeProgress().unlocked.isEmpty());
    EXPECT_FALSE(model->badges().badgeAnnouncement() || model->badges().selectedBadge());
    EXPECT_TRUE(model->badges().unseenBadges().isEmpty() &&
                model->badges().badgesShownInSheet().isEmpty());
    EXPECT_FALSE(model->badges().badgesLoaded());

    EXPECT_FALSE(model->cloudSync().cloudSyncState().isEnabled);
    EXPECT_EQ(model->cloudSync().cloudSyncActivity().kind, CloudSyncActivity::Kind::idle);
    EXPECT_FALSE(model->cloudSync().cloudSyncActivation() || model->cloudSync().cloudSyncNotice() ||
                 model->cloudSync().cloudRestore());
    EXPECT_FALSE(model->cloudSync().profileHighlight());

    // Compared with the model's own preferences rather than with fixed values, so the check holds
    // whatever the defaults are.
    EXPECT_EQ(model->fileOpeningPreferences().defaults(), model->preferences());
    EXPECT_FALSE(model->fileOpeningPreferences().defaultDirectory());
}

TEST(AppModelFeatureStateTest, AutoDeploymentReportNeedsARowAndAnIdleModel) {
    // One default-built row is enough: the cases below turn on whether there is a row, not on what
    // it says.
    AutoDeploymentReport oneRow;
    oneRow.rows.push_back(AutoDeploymentReport::Row{});
    struct Case {
        const char* name;
        std::optional<AutoDeploymentReport> report;
        std::function<void(AppModel&)> arrange;
        bool shown;
    };
    // "one row" is the base case; "busy" and "terminating" each change one thing about it and hide
    // the report. partialFailure is a finished phase, so the report shows there too: a test for
    // the ready phase alone would be too strict.
    const std::vector<Case> cases{
        {"no report", std::nullopt, [](AppModel&) {}, false},
        {"no row", AutoDeploymentReport{}, [](AppModel&) {}, false},
        {"one row", oneRow, [](AppModel&) {}, true},
        {"busy", oneRow,
         [](AppModel& m) { AppModelTestAccess(m).setPhase(AppPhase::Kind::transferring); }, false},
        {"terminating", oneRow, [](AppModel& m) { AppModelTestAccess(m).setIsTerminating(true); },
         false},
        {"finished with a failure", oneRow,
         [](AppModel& m) { AppModelTestAccess(m).setPhase(AppPhase::Kind::partialFailure); }, true},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT line, so the trace is what names the failing case.
        SCOPED_TRACE(c.name);
        // A new model for each case keeps the phase or the terminating flag of one case out of the
        // next.
        ModelServices fakes;
        auto model = fakes.makeModel();
        AppModelTestAccess(*model).setAutoDeploymentReport(c.report);
        c.arrange(*model);
        EXPECT_EQ(model->hasAutoDeploymentReport(), c.shown);
    }
}

// Each value gets a content that differs from its default first; a check on a value that was empty
// all along would pass without protectionsChanged doing anything.
TEST(AppModelFeatureStateTest, AProtectionChangeDropsFindingsReportAndProgress) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    AutoDeploymentReport report;
    report.rows.push_back(AutoDeploymentReport::Row{});
    AppModelTestAccess(*model).setAutoDeploymentReport(report);
    RemoteFindingsProposal findings;
    findings.names.push_back(RemoteFinding{QStringLiteral("Cafe\u0301.txt"), false, 3, {}});
    AppModelTestAccess(*model).setRemoteFindings(findings);
    AnalysisProgress analysis;
    analysis.fraction = 0.5;
    analysis.localFiles = 12;
    analysis.startedAt = Date{10};
    AppModelTestAccess(*model).setAnalysisProgress(analysis);
    AppModelTestAccess(*model).setShowsAnalysisProgress(true);
    AppModelTestAccess(*model).setShowTransferConfirmation(true);
    TransferProgress transfer;
    transfer.totalFiles = 4;
    AppModelTestAccess(*model).setProgress(transfer);
    // The model is left waiting for a confirmation, so the change must also withdraw that question
    // and bring the phase back to ready.
    AppModelTestAccess(*model).setPhase(AppPhase::Kind::awaitingConfirmation);

    model->protectionsChanged();
    EXPECT_FALSE(model->autoDeploymentReport());
    EXPECT_EQ(model->remoteFindings(), RemoteFindingsProposal{});
    EXPECT_EQ(model->analysisProgress(), AnalysisProgress{});
    EXPECT_EQ(model->progress(), TransferProgress{});
    EXPECT_FALSE(model->showsAnalysisProgress());
    EXPECT_FALSE(model->showTransferConfirmation());
    EXPECT_EQ(model->phase(), AppPhase(AppPhase::Kind::ready));
}

// The unseen set loses what the sheet showed: three unseen less the two shown leaves safetyNet,
// which the user has not been shown yet.
TEST(AppModelFeatureStateTest, ClosingTheBadgeSheetMarksTheShownBadgesSeen) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setUnseenBadges(
        {Badge::firstDeployment, Badge::month1, Badge::safetyNet});
    AppModelTestAccess(*model).setBadgesShownInSheet({Badge::firstDeployment, Badge::month1});

    AppModelTestAccess(*model).setShowsBadges(true);
    EXPECT_EQ(model->badges().unseenBadges().size(), 3);
    // Setting true a second time is no closing, so the count stays at three.
    AppModelTestAccess(*model).setShowsBadges(true);
    EXPECT_EQ(model->badges().unseenBadges().size(), 3);

    AppModelTestAccess(*model).setShowsBadges(false);
    EXPECT_EQ(model->badges().unseenBadges(), QSet<Badge>{Badge::safetyNet});
    EXPECT_TRUE(model->badges().badgesShownInSheet().isEmpty());

    // Closing a sheet that is already closed leaves the unseen badges alone.
    AppModelTestAccess(*model).setBadgesShownInSheet({Badge::safetyNet});
    // The flag is already false, so nothing closes. If each false counted as a closing, safetyNet
    // would be taken out here and the set would end up empty.
    AppModelTestAccess(*model).setShowsBadges(false);
    EXPECT_EQ(model->badges().unseenBadges(), QSet<Badge>{Badge::safetyNet});
}

} // namespace
} // namespace vistrel
