/*
 * Exercises the state the model keeps beside a transfer: the update notice, remote findings,
 * deployment report, analysis progress, feedback draft, badges and cloud sync. Each test builds
 * its own model from a ModelServices set of fakes, writes through the public setters and reads the
 * getters back, so no state passes from one test to the next. The checks go from the first values,
 * through the two signals around an assignment, to rules that join several values: when a report
 * may be shown, what a protection change throws away, and what closing the badge sheet marks as
 * seen. The fakes are declared before the model, so they are destroyed after it.
 */
#include "app/AppModelFixture.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vistrel {
namespace {

using testing::ModelServices;

// Pins the values a model has before anything is set. Later tests lean on this: a check that a
// value went back to its default means something only if the test first moved it away from there.
TEST(AppModelNeighbourStateTest, FirstValuesAreEmpty) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    EXPECT_FALSE(model->updateNotice());
    EXPECT_EQ(model->remoteFindings(), RemoteFindingsProposal{});
    EXPECT_FALSE(model->remoteHousekeepingRequest());
    EXPECT_FALSE(model->remoteHousekeeping());
    EXPECT_FALSE(model->autoDeploymentReport());
    const AnalysisProgress& analysis = model->analysisProgress();
    EXPECT_EQ(analysis.fraction, 0);
    // The three counters are summed into one check; on a failure the message gives the total, not
    // which counter was off.
    EXPECT_EQ(analysis.localFiles + analysis.remoteFiles + analysis.verifiedFiles, 0);
    EXPECT_TRUE(analysis.currentPath.isEmpty());
    EXPECT_FALSE(analysis.startedAt || analysis.finishedAt);

    const FeedbackDraft& draft = model->feedbackDraft();
    EXPECT_EQ(draft.kind, FeedbackKind::bug);
    EXPECT_TRUE(draft.message.isEmpty() && draft.email.isEmpty());
    EXPECT_FALSE(draft.includesLastError || draft.hasLoadedEmail);
    // A null QUuid would be shared by every draft that has one, so the identifier must already be
    // set on a new model, before the user types anything.
    EXPECT_FALSE(draft.id.isNull());
    // Every draft has an identity of its own.
    EXPECT_NE(fakes.makeModel()->feedbackDraft().id, draft.id);
    EXPECT_FALSE(model->feedbackResult());

    EXPECT_EQ(model->badgeProgress(), BadgeProgress{});
    EXPECT_TRUE(model->badgeProgress().unlocked.isEmpty());
    EXPECT_FALSE(model->badgeAnnouncement() || model->selectedBadge());
    EXPECT_TRUE(model->unseenBadges().isEmpty() && model->badgesShownInSheet().isEmpty());
    EXPECT_FALSE(model->badgesLoaded());

    EXPECT_FALSE(model->cloudSyncState().isEnabled);
    EXPECT_EQ(model->cloudSyncActivity().kind, CloudSyncActivity::Kind::idle);
    EXPECT_FALSE(model->cloudSyncActivation() || model->cloudSyncNotice() || model->cloudRestore());
    EXPECT_FALSE(model->profileHighlight());

    // The file opening defaults are compared with the model's own preferences instead of fixed
    // values, so this line keeps holding when a default preference changes, as long as both sides
    // agree.
    EXPECT_EQ(model->fileOpeningPreferences().defaults(), model->preferences());
    EXPECT_FALSE(model->fileOpeningPreferences().defaultDirectory());
}

// Listens to objectWillChange and to the property's own signal at once, recording both in one
// list, so that the order between the two signals is checked and not only that each was sent.
TEST(AppModelNeighbourStateTest, EveryAssignmentIsAnnouncedBeforeItsOwnSignal) {
    using Member = void (AppModel::*)();
    // The signals take no arguments and so share one pointer type, which lets a single loop
    // connect to a different one for each row. A new property with such a signal needs only a new
    // row.
    struct Case {
        const char* name;
        std::function<void(AppModel&)> reassign;
        Member changed;
    };
    // Each case stores the value already held: screens re-render on every set.
    const std::vector<Case> cases{
        {"updateNotice", [](AppModel& m) { m.setUpdateNotice(m.updateNotice()); },
         &AppModel::updateNoticeChanged},
        {"remoteFindings", [](AppModel& m) { m.setRemoteFindings(m.remoteFindings()); },
         &AppModel::remoteFindingsChanged},
        {"remoteHousekeepingRequest",
         [](AppModel& m) { m.setRemoteHousekeepingRequest(m.remoteHousekeepingRequest()); },
         &AppModel::remoteHousekeepingRequestChanged},
        {"remoteHousekeeping", [](AppModel& m) { m.setRemoteHousekeeping(m.remoteHousekeeping()); },
         &AppModel::remoteHousekeepingChanged},
        {"autoDeploymentReport",
         [](AppModel& m) { m.setAutoDeploymentReport(m.autoDeploymentReport()); },
         &AppModel::autoDeploymentReportChanged},
        {"analysisProgress", [](AppModel& m) { m.setAnalysisProgress(m.analysisProgress()); },
         &AppModel::analysisProgressChanged},
        {"feedbackDraft", [](AppModel& m) { m.setFeedbackDraft(m.feedbackDraft()); },
         &AppModel::feedbackDraftChanged},
        {"feedbackResult", [](AppModel& m) { m.setFeedbackResult(m.feedbackResult()); },
         &AppModel::feedbackResultChanged},
        {"badgeProgress", [](AppModel& m) { m.setBadgeProgress(m.badgeProgress()); },
         &AppModel::badgeProgressChanged},
        {"badgeAnnouncement", [](AppModel& m) { m.setBadgeAnnouncement(m.badgeAnnouncement()); },
         &AppModel::badgeAnnouncementChanged},
        {"selectedBadge", [](AppModel& m) { m.setSelectedBadge(m.selectedBadge()); },
         &AppModel::selectedBadgeChanged},
        {"unseenBadges", [](AppModel& m) { m.setUnseenBadges(m.unseenBadges()); },
         &AppModel::unseenBadgesChanged},
        {"cloudSyncState", [](AppModel& m) { m.setCloudSyncState(m.cloudSyncState()); },
         &AppModel::cloudSyncStateChanged},
        {"cloudSyncActivity", [](AppModel& m) { m.setCloudSyncActivity(m.cloudSyncActivity()); },
         &AppModel::cloudSyncActivityChanged},
        {"cloudSyncActivation",
         [](AppModel& m) { m.setCloudSyncActivation(m.cloudSyncActivation()); },
         &AppModel::cloudSyncActivationChanged},
        {"cloudSyncNotice", [](AppModel& m) { m.setCloudSyncNotice(m.cloudSyncNotice()); },
         &AppModel::cloudSyncNoticeChanged},
        {"cloudRestore", [](AppModel& m) { m.setCloudRestore(m.cloudRestore()); },
         &AppModel::cloudRestoreChanged},
        {"profileHighlight", [](AppModel& m) { m.setProfileHighlight(m.profileHighlight()); },
         &AppModel::profileHighlightChanged},
    };
    // One model serves the whole table. This works because each row writes back the value it has
    // just read, leaving the state as it was for the next row.
    ModelServices fakes;
    auto model = fakes.makeModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created afresh for each row, so signals heard for one property are not counted for the
        // next.
        std::vector<QString> heard;
        // Connected without a receiver object, the lambda runs directly inside the emission, so
        // the list is complete as soon as the setter returns and no event loop is needed.
        auto before = QObject::connect(model.get(), &AppModel::objectWillChange,
                                       [&] { heard.push_back(QStringLiteral("will")); });
        auto after = QObject::connect(model.get(), c.changed,
                                      [&] { heard.push_back(QStringLiteral("changed")); });
        // Assigned twice with an unchanged value: a setter that skipped equal values would leave
        // the list empty, and one that announced only the first assignment would leave two entries
        // instead of four.
        c.reassign(*model);
        c.reassign(*model);
        // Both lambdas hold a reference to this row's list, while the model lives on to the next
        // row. Left connected, they would write to a destroyed vector.
        QObject::disconnect(before);
        QObject::disconnect(after);
        EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("will"), QStringLiteral("changed"),
                                               QStringLiteral("will"), QStringLiteral("changed")}));
    }
}

// A report is offered when it has at least one row and the model is neither at work nor shutting
// down. A phase that ends in partial failure counts as idle, so the report shows there, while
// transferring hides it.
TEST(AppModelNeighbourStateTest, AutoDeploymentReportNeedsARowAndAnIdleModel) {
    AutoDeploymentReport oneRow;
    oneRow.rows.push_back(AutoDeploymentReport::Row{});
    struct Case {
        const char* name;
        std::optional<AutoDeploymentReport> report;
        std::function<void(AppModel&)> arrange;
        bool shown;
    };
    const std::vector<Case> cases{
        {"no report", std::nullopt, [](AppModel&) {}, false},
        {"no row", AutoDeploymentReport{}, [](AppModel&) {}, false},
        {"one row", oneRow, [](AppModel&) {}, true},
        {"busy", oneRow, [](AppModel& m) { m.setPhase(AppPhase::Kind::transferring); }, false},
        {"terminating", oneRow, [](AppModel& m) { m.setIsTerminating(true); }, false},
        {"finished with a failure", oneRow,
         [](AppModel& m) { m.setPhase(AppPhase::Kind::partialFailure); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelServices fakes;
        auto model = fakes.makeModel();
        // The report is stored first and the phase or termination flag changes afterwards, so the
        // answer must follow the state at the time of the question, not the state when the report
        // arrived.
        model->setAutoDeploymentReport(c.report);
        c.arrange(*model);
        EXPECT_EQ(model->hasAutoDeploymentReport(), c.shown);
    }
}

// Gives each value something other than its default and puts the model in the confirmation phase,
// then makes a single call. Without that preparation the comparisons with empty values would pass
// even if protectionsChanged did nothing.
TEST(AppModelNeighbourStateTest, AProtectionChangeDropsFindingsReportAndProgress) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    AutoDeploymentReport report;
    report.rows.push_back(AutoDeploymentReport::Row{});
    model->setAutoDeploymentReport(report);
    RemoteFindingsProposal findings;
    // The name is written as a plain e followed by the combining accent U+0301, which is a
    // different string from one using the single accented letter. Here it only has to make the
    // proposal differ from an empty one.
    findings.names.push_back(RemoteFinding{QStringLiteral("Cafe\u0301.txt"), false, 3, {}});
    model->setRemoteFindings(findings);
    AnalysisProgress analysis;
    analysis.fraction = 0.5;
    analysis.localFiles = 12;
    analysis.startedAt = Date{10};
    model->setAnalysisProgress(analysis);
    model->setShowsAnalysisProgress(true);
    model->setShowTransferConfirmation(true);
    TransferProgress transfer;
    transfer.totalFiles = 4;
    model->setProgress(transfer);
    model->setPhase(AppPhase::Kind::awaitingConfirmation);

    // Results computed under the old protections no longer hold, so the phase falls back from
    // awaitingConfirmation to ready and the open confirmation is withdrawn with them.
    model->protectionsChanged();
    EXPECT_FALSE(model->autoDeploymentReport());
    EXPECT_EQ(model->remoteFindings(), RemoteFindingsProposal{});
    EXPECT_EQ(model->analysisProgress(), AnalysisProgress{});
    EXPECT_EQ(model->progress(), TransferProgress{});
    EXPECT_FALSE(model->showsAnalysisProgress());
    EXPECT_FALSE(model->showTransferConfirmation());
    EXPECT_EQ(model->phase(), AppPhase(AppPhase::Kind::ready));
}

// Marking as seen happens on the change from open to closed, and covers only the badges listed as
// shown. Of three unseen badges two are shown, so closing leaves safetyNet, which the user has not
// had in front of them.
TEST(AppModelNeighbourStateTest, ClosingTheBadgeSheetMarksTheShownBadgesSeen) {
    ModelServices fakes;
    auto model = fakes.makeModel();
    model->setUnseenBadges({Badge::firstDeployment, Badge::month1, Badge::safetyNet});
    model->setBadgesShownInSheet({Badge::firstDeployment, Badge::month1});

    model->setShowsBadges(true);
    EXPECT_EQ(model->unseenBadges().size(), 3);
    // Opening again while already open must not count as a close, so the three unseen badges
    // remain.
    model->setShowsBadges(true);
    EXPECT_EQ(model->unseenBadges().size(), 3);

    // Closing takes the shown set away from the unseen set, then empties the shown set so that it
    // cannot be applied again at a later close.
    model->setShowsBadges(false);
    EXPECT_EQ(model->unseenBadges(), QSet<Badge>{Badge::safetyNet});
    EXPECT_TRUE(model->badgesShownInSheet().isEmpty());

    // Closing a sheet that is already closed leaves the unseen badges alone.
    model->setBadgesShownInSheet({Badge::safetyNet});
    // The flag goes from false to false. If the setter acted on the value alone, safetyNet would
    // be removed here because it is now listed as shown.
    model->setShowsBadges(false);
    EXPECT_EQ(model->unseenBadges(), QSet<Badge>{Badge::safetyNet});
}

} // namespace
} // namespace vistrel
