// The deployment section's view model against the model: what it projects, how often it says
// so, and that its commands reach the model (a real analysis and transfer into a local target).
#include "app/viewmodels/DeploymentViewModel.h"

#include "app/LocalAnalysis.h"
#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LocalAnalysis;

// The total is the same in each call, so two results differ in the completed count alone.
TransferProgress progressAt(int completedFiles) {
    TransferProgress progress;
    progress.totalFiles = 100'000;
    progress.completedFiles = completedFiles;
    return progress;
}

TEST(DeploymentViewModelTest, ABurstOfChangesInOneTurnGivesOneChange) {
    // Locals are destroyed in reverse order, so the view model goes before the model it was built
    // on, and the model before the services that made it. Keep this order when adding objects.
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    int projections = 0;
    DeploymentViewModel viewModel(*model);
    ViewModel countedOwner;
    // The view model's own binding offers no count from outside, so a second one runs the same
    // projection on the same model and counts its runs. The lambda captures the counter by
    // reference, which is why the counter is declared first.
    ViewModelBinding<DeploymentViewModel::State> counted(countedOwner, [&] {
        ++projections;
        return DeploymentViewModel::project(*model);
    });
    counted.watch(model.get(), &AppModel::progressChanged);
    // Projections made while the binding was being set up are not part of the burst.
    projections = 0;
    QSignalSpy changed(&viewModel, &ViewModel::changed);

    AppModelTestAccess(*model).setPhase(AppPhase::Kind::transferring);
    for (int file = 1; file <= 100'000; ++file)
        AppModelTestAccess(*model).setProgress(progressAt(file));
    EXPECT_EQ(changed.count(), 0) << "nothing is projected before the turn ends";
    // This ends the turn. The 100,000 signals before it have only marked the state as out of date;
    // the redraw they asked for happens here, once.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(projections, 1);
    // The single projection reads the model when it runs, so it shows the last file and not the
    // first.
    EXPECT_EQ(viewModel.state().progress.completedFiles, 100'000);
    EXPECT_EQ(viewModel.state().phase.kind(), AppPhase::Kind::transferring);
    EXPECT_TRUE(viewModel.state().isBusy);
}

TEST(DeploymentViewModelTest, AChangeThatLeavesTheStateAloneSaysNothing) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    SyncProfile profile = testing::completeProfile(QStringLiteral("Site"));
    // The local copy of the profile is kept, so that one field can be changed below while the rest
    // stays equal to what was opened.
    testing::openTrustedProfile(*model, profile);
    DeploymentViewModel viewModel(*model);
    QSignalSpy changed(&viewModel, &ViewModel::changed);

    // The profile changes, but in nothing the deployment section shows.
    profile.confirmManualUpload = !profile.confirmManualUpload;
    // The flag was negated rather than set to a fixed value, so the profile differs from the
    // opened one whatever that started with.
    AppModelTestAccess(*model).setProfile(profile);
    // Properties it does not read at all.
    AppModelTestAccess(*model).setHistory({DeploymentRecord{}});
    AppModelTestAccess(*model).setAppTextSize(AppTextSize::large);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);

    // The counterpart to the silence above: the same spy does hear a change in something the
    // section shows, so the zero was not a dead connection.
    AppModelTestAccess(*model).setStatusDetail(QStringLiteral("Analyse en cours…"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(viewModel.state().statusDetail, QStringLiteral("Analyse en cours…"));
}

TEST(DeploymentViewModelTest, TheConfirmationIsClosedOrConfirmedThroughTheModel) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    DeploymentViewModel viewModel(*model);
    AppModelTestAccess(*model).setShowTransferConfirmation(true);
    // The view model's state follows at the next turn, so events are processed before it is read.
    // The model itself can be read right after a command, as below.
    QCoreApplication::processEvents();
    ASSERT_TRUE(viewModel.state().showsTransferConfirmation);
    viewModel.cancelTransfer();
    EXPECT_FALSE(model->showTransferConfirmation());

    // Nothing can be transferred: the model refuses, and still closes the sheet.
    AppModelTestAccess(*model).setShowTransferConfirmation(true);
    viewModel.confirmTransfer();
    EXPECT_FALSE(model->showTransferConfirmation());
    EXPECT_EQ(model->phase().kind(), AppPhase::Kind::ready);
    // A refused command changes nothing: no analysis without a verified connection.
    viewModel.analyzeOrTransfer();
    EXPECT_EQ(model->phase().kind(), AppPhase::Kind::ready);
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewModel.state().canAnalyze);
}

TEST(DeploymentViewModelTest, TheMainActionAnalysesAndTransfersIntoTheLocalTarget) {
    LocalAnalysis analysis;
    testing::writeBytes(analysis.source() + QStringLiteral("/index.html"), "<html></html>");
    DeploymentViewModel viewModel(*analysis.model);
    QCoreApplication::processEvents();
    // The command refuses without this, as the previous test shows, so there is no point in going
    // on if it is false.
    ASSERT_TRUE(viewModel.state().canAnalyze);
    EXPECT_TRUE(viewModel.state().isLocalTarget);
    // The run to completion below depends on this mode; with separate steps an analysis stops at
    // the plan and waits.
    ASSERT_TRUE(viewModel.state().combinedTransfer);

    viewModel.analyzeOrTransfer();
    // The phase changes within the call itself, before any event is processed.
    EXPECT_TRUE(analysis.model->phase().isBusy());
    analysis.settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.state().phase.kind(), AppPhase::Kind::completed);
    EXPECT_FALSE(viewModel.state().isBusy);
    EXPECT_EQ(viewModel.state().progress.completedFiles, 1);
    // Read back from the target folder, so this checks the copied file and not only what the model
    // reports.
    EXPECT_EQ(testing::fileBytes(analysis.target() + QStringLiteral("/index.html")),
              QByteArray("<html></html>"));
}

TEST(DeploymentViewModelTest, StopReachesTheRunningAnalysis) {
    LocalAnalysis analysis;
    // Enough files for the analysis to have work left when stop() arrives right after the start.
    for (int file = 0; file < 200; ++file)
        testing::writeBytes(analysis.source() + QStringLiteral("/f%1.txt").arg(file), "x");
    DeploymentViewModel viewModel(*analysis.model);
    // Stopping while idle must leave the phase at ready; it must not turn into cancelled.
    viewModel.stop();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::ready) << "nothing to stop";
    // Started on the model directly, so stop() has to act on a run the view model did not begin.
    analysis.model->startAnalysis(false);
    ASSERT_TRUE(analysis.model->phase().isBusy());
    viewModel.stop();
    analysis.settle();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::cancelled);
}

SyncChange plannedChange(const QString& path, ChangeAction action, bool selected = true) {
    SyncChange change;
    change.relativePath = path;
    change.action = action;
    change.isSelected = selected;
    return change;
}

// What moves with every file is redrawn from the latest values at most every tenth of a
// second on the model's clock; a change of phase is redrawn at the next turn regardless.
TEST(DeploymentViewModelTest, ProgressIsRedrawnAtMostEveryTenthOfASecond) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess access(*model);
    DeploymentViewModel viewModel(*model);
    QSignalSpy changed(&viewModel, &ViewModel::changed);
    access.setPhase(AppPhase::Kind::transferring);
    // The redraw for the phase is also the starting point of the pace: the tenth of a second is
    // counted from here.
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);

    access.setProgress(progressAt(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1) << "redrawn a moment ago with the phase";
    // One thousandth short of the tenth, so none of the files set below may cause a redraw yet.
    fakes.clock->advance(0.099);
    // Files over several turns within the pace: the last one is what the redraw shows.
    for (int file = 2; file <= 40; ++file) {
        access.setProgress(progressAt(file));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(changed.count(), 1);
    // Just past the tenth (a date of 790,000,000 seconds holds no finer step).
    fakes.clock->advance(0.002);
    // 0.099 + 0.002 = 0.101 seconds since the last redraw. Nothing was set after file 40, so the
    // redraw comes from the clock and not from a new change.
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(viewModel.state().progress.completedFiles, 40) << "the latest value";
    // The total of the transfer, not what is left: with 40 files done the remainder would be
    // 99960.
    EXPECT_EQ(viewModel.state().filesToTransfer, QStringLiteral("100000"));

    // A quiet tenth later, the next file is redrawn at the next turn.
    fakes.clock->advance(0.5);
    // Progress of the analysis is drawn as well. More than a tenth has passed since the last
    // redraw, so this one need not wait.
    access.setAnalysisProgress(AnalysisProgress{0.5, 3, 4});
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 3);
    // A change of phase does not wait for the pace.
    access.setProgress(progressAt(3));
    // On its own the progress just set would have to wait, as a redraw has only now taken place.
    // The change of phase brings it along, so the state below already shows 3 files.
    access.setPhase(AppPhase::Kind::stopping);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(viewModel.state().progress.completedFiles, 3);
    EXPECT_EQ(viewModel.state().actionBar.primary->title, QStringLiteral("Arrêter le transfert"));
}

TEST(DeploymentViewModelTest, TheElapsedTileMovesWithTheClockWhileATimeRuns) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess access(*model);
    // The model may have wake-ups of its own, so later counts are compared with this number and
    // not with zero. It has to be read before the view model exists.
    const std::size_t modelsOwn = fakes.clock->pendingWakeUps();
    DeploymentViewModel viewModel(*model);
    EXPECT_FALSE(viewModel.state().elapsedAdvances);
    EXPECT_EQ(fakes.clock->pendingWakeUps(), modelsOwn) << "nothing ticks while no time runs";

    AnalysisProgress started;
    // Taken from the fake clock, the same one that is advanced below, so the elapsed seconds come
    // out exact.
    started.startedAt = fakes.clock->now();
    access.setAnalysisProgress(started);
    access.setShowsAnalysisProgress(true);
    access.setPhase(AppPhase::Kind::analyzing);
    QCoreApplication::processEvents();
    // Zero seconds is a value here, unlike the transfer time below, which stays empty because no
    // transfer has started.
    EXPECT_EQ(viewModel.state().analysisSeconds, 0.0);
    // No setter is called in this loop; advancing the clock alone has to move the time on by one
    // second per round.
    for (const double second : {1.0, 2.0, 3.0}) {
        fakes.clock->advance(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(viewModel.state().analysisSeconds, second);
        EXPECT_FALSE(viewModel.state().transferSeconds);
    }

    // The analysis ends: once redrawn, the time stands and nothing ticks any more.
    AnalysisProgress finished = started;
    // Three rounds of one second have passed, so the end lies 3 seconds after the start, which is
    // the value expected at the bottom.
    finished.finishedAt = fakes.clock->now();
    finished.fraction = 1;
    access.setAnalysisProgress(finished);
    // The end date arrives as progress, which is paced, so the clock must move past the tenth
    // before the redraw takes place.
    fakes.clock->advance(0.2);
    QCoreApplication::processEvents();
    ASSERT_FALSE(viewModel.state().elapsedAdvances);
    EXPECT_EQ(fakes.clock->pendingWakeUps(), modelsOwn);
    fakes.clock->advance(5);
    QCoreApplication::processEvents();
    // The clock has gone on by 5.2 seconds since the end, yet the time is still the difference
    // between the two dates.
    EXPECT_EQ(viewModel.state().analysisSeconds, 3.0);
}

TEST(DeploymentViewModelTest, TheSummaryCountsThePlansChangesAndGivesWayToAnEqualError) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
    AppModelTestAccess access(*model);
    std::vector<SyncChange> plan;
    // Only the first three actions count as changes: 3 + 2 + 1 = 6. The 4 identical and 2
    // protected entries are in the plan to show that they are left out.
    for (const auto& [action, count] :
         {std::pair{ChangeAction::add, 3}, std::pair{ChangeAction::modify, 2},
          std::pair{ChangeAction::delete_, 1}, std::pair{ChangeAction::identical, 4},
          std::pair{ChangeAction::protected_, 2}}) {
        // Even numbers are selected: two additions, one modification and one deletion, so 4 of the
        // 6 changes. A count of selected entries alone would therefore give 4.
        for (int n = 0; n < count; ++n)
            plan.push_back(plannedChange(QStringLiteral("%1-%2").arg(rawValue(action)).arg(n),
                                         action, n % 2 == 0));
    }
    access.setChanges(plan);
    access.setStatusDetail(QStringLiteral("Analyse terminée"));
    access.setPhase(AppPhase::Kind::awaitingConfirmation);
    // Built after the plan is set, so its first state already holds it and no event needs
    // processing.
    DeploymentViewModel viewModel(*model);
    // Deselected ones count too.
    EXPECT_EQ(viewModel.state().summary.text.in(AppLanguage::french),
              QStringLiteral("Analyse terminée • 6 changement(s) détecté(s)"));
    EXPECT_TRUE(viewModel.state().showsSummary);

    const QString refused = QStringLiteral("La connexion a été refusée.");
    access.setPhase(AppPhase::failed(refused));
    // In a failed phase the summary shows the status line, so this makes the summary say the same
    // as the error.
    access.setStatusDetail(refused);
    // The extra spaces make the two strings unequal as they stand; they must still be taken for
    // the same message.
    access.setConnectionErrorMessage(QStringLiteral("  ") + refused);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel.state().showsSummary)
        << "the connection's text shows only once it failed";
    access.setConnectionState(ConnectionState::failed(refused));
    QCoreApplication::processEvents();
    // A single entry without the leading spaces, although the phase, the connection's error text
    // and the connection state all carry the message.
    EXPECT_EQ(viewModel.state().errorMessages, QStringList{refused});
    EXPECT_FALSE(viewModel.state().showsSummary);
}

// The frame's buttons on a real analysis into a local target, in the separate mode.
TEST(DeploymentViewModelTest, TheFrameCommandsAnalyseTransferAndStopAsTheirButtonsSay) {
    LocalAnalysis analysis;
    testing::writeBytes(analysis.source() + QStringLiteral("/index.html"), "<html></html>");
    SyncProfile separate = analysis.model->profile();
    separate.combinedTransferEnabled = false;
    separate.confirmAutoTransfer = true;
    // The list and the current profile are both replaced, so the two agree on the changed
    // settings.
    AppModelTestAccess(*analysis.model).setProfiles({separate});
    AppModelTestAccess(*analysis.model).setProfile(separate);
    DeploymentViewModel viewModel(*analysis.model);
    ASSERT_TRUE(viewModel.state().actionBar.analysis);
    ASSERT_TRUE(viewModel.state().actionBar.analysis->enabled);
    ASSERT_FALSE(viewModel.state().actionBar.transfer->enabled);
    // The button is disabled, and the command checks for itself as well: calling it must not start
    // anything.
    viewModel.requestTransfer();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::ready) << "nothing to transfer";

    viewModel.analyze();
    analysis.settle();
    QCoreApplication::processEvents();
    ASSERT_EQ(analysis.model->phase().kind(), AppPhase::Kind::awaitingConfirmation)
        << "the plan is shown, not transferred";
    EXPECT_TRUE(viewModel.state().actionBar.transfer->enabled);
    EXPECT_FALSE(viewModel.state().actionBar.showsNoConfirmationNote);
    // The profile asks for a confirmation: the sheet opens.
    viewModel.requestTransfer();
    // Asking for a confirmation only opens the sheet; the phase stays where it was until someone
    // confirms.
    EXPECT_TRUE(analysis.model->showTransferConfirmation());
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::awaitingConfirmation);
    // Closing the sheet leaves the plan in place: the transfer below starts from it without a
    // second analysis.
    viewModel.cancelTransfer();

    separate.confirmAutoTransfer = false;
    AppModelTestAccess(*analysis.model).setProfiles({separate});
    AppModelTestAccess(*analysis.model).setProfile(separate);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewModel.state().actionBar.showsNoConfirmationNote);
    viewModel.requestTransfer();
    // No event is processed and no sheet is answered between the request and this check.
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::transferring) << "at once";
    analysis.settle();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::completed);
    EXPECT_EQ(testing::fileBytes(analysis.target() + QStringLiteral("/index.html")),
              QByteArray("<html></html>"));

    // The primary button stops an analysis, and is not asked twice.
    for (int file = 0; file < 200; ++file)
        testing::writeBytes(analysis.source() + QStringLiteral("/f%1.txt").arg(file), "x");
    // The finished transfer has left nothing to do, so the files just written give this analysis
    // something to work through.
    viewModel.analyze();
    ASSERT_EQ(analysis.model->phase().kind(), AppPhase::Kind::analyzing);
    // No event has been processed since analyze(), so the view model's state has not been redrawn
    // yet; the command must still find the running analysis and stop it.
    viewModel.performPrimaryAction();
    ASSERT_EQ(analysis.model->phase().kind(), AppPhase::Kind::stopping);
    // Kept for comparison: a second press while stopping must leave even the status line as it is.
    // The phase reaches cancelled once the work has settled.
    const QString stopping = analysis.model->statusDetail();
    viewModel.performPrimaryAction();
    EXPECT_EQ(analysis.model->statusDetail(), stopping);
    analysis.settle();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::cancelled);
}

TEST(DeploymentViewModelTest, ThePathColumnsNameTheProfilesFolders) {
    SyncProfile server(QUuid::createUuid(), QStringLiteral("Serveur"));
    using Paths = DeploymentPathsViewModel;
    EXPECT_EQ(Paths::sourceColumn(server),
              (Paths::Column{QStringLiteral("Dossier local"), QStringLiteral("folder.fill"),
                             ShownText::verbatim(QString())}))
        << "a server profile without a source shows it empty";
    // An empty root, a blank one with a slash inside and a lone slash all come out as "/".
    for (const char* root : {"", "  /  ", "/"})
        EXPECT_EQ(Paths::targetColumn([&] {
                      // A copy is changed for each root, so the server profile used further down
                      // is not affected.
                      SyncProfile p = server;
                      p.remoteRoot = QString::fromUtf8(root);
                      return p;
                  }()),
                  (Paths::Column{QStringLiteral("Dossier distant"), QStringLiteral("network"),
                                 ShownText::verbatim(QStringLiteral("/"))}))
            << root;
    // The spaces and the closing slash are dropped and a leading slash is added: " www/site/ "
    // becomes "/www/site".
    server.remoteRoot = QStringLiteral(" www/site/ ");
    EXPECT_EQ(Paths::targetColumn(server).fullPath.in(AppLanguage::french),
              QStringLiteral("/www/site"));

    // The copy still carries the remote root set above, yet the target column below reports no
    // folder: a local profile is read from targetPath.
    SyncProfile local = server;
    local.connectionProtocol = RemoteProtocol::local;
    const Paths::Column source = Paths::sourceColumn(local);
    EXPECT_EQ(source.title, QStringLiteral("Dossier local source"));
    // A missing folder of a local profile gets a translated sentence, unlike the server profile
    // above, whose missing source stays empty.
    EXPECT_EQ(source.fullPath.in(AppLanguage::italian),
              QStringLiteral("Nessuna cartella locale di origine selezionata"));
    const Paths::Column target = Paths::targetColumn(local);
    EXPECT_EQ(target.symbol, QStringLiteral("folder.target"));
    EXPECT_EQ(target.fullPath.in(AppLanguage::english),
              QStringLiteral("No local target folder selected"));
    // A chosen path is shown character for character, markup included, and is the same in English
    // as it was entered.
    local.targetPath = QStringLiteral("/media/nas/<b>site</b>");
    EXPECT_EQ(Paths::targetColumn(local).fullPath.in(AppLanguage::english), local.targetPath);
}

TEST(DeploymentViewModelTest, TheConnectionTestIsRefusedWhileTheButtonIsDisabled) {
    LocalAnalysis analysis;
    ConnectionStatusViewModel status(*analysis.model);
    EXPECT_TRUE(status.state().hasSelectedProfile);
    EXPECT_EQ(status.state().profileName, QStringLiteral("Site local"));
    EXPECT_EQ(status.state().testTitle, QStringLiteral("Vérifier le dossier local cible"));
    ASSERT_TRUE(status.state().canTestConnection);

    for (int file = 0; file < 200; ++file)
        testing::writeBytes(analysis.source() + QStringLiteral("/f%1.txt").arg(file), "x");
    analysis.model->startAnalysis(false);
    // Read at once, while the analysis surely runs.
    EXPECT_TRUE(ConnectionStatusViewModel::project(*analysis.model).isBusy);
    // Projected straight from the model, because status.state() would not follow until events are
    // processed.
    EXPECT_FALSE(ConnectionStatusViewModel::project(*analysis.model).canTestConnection);
    // The command repeats the button's check on its own, so a call during the analysis leaves the
    // phase alone.
    status.testConnection();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::analyzing) << "refused";
    analysis.settle();
    QCoreApplication::processEvents();

    // With the analysis over the button comes back, and the same command is now accepted.
    ASSERT_TRUE(status.state().canTestConnection);
    status.testConnection();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::testingConnection);
    EXPECT_EQ(analysis.model->connectionState().kind(), ConnectionState::Kind::checking);
    analysis.settle();
    QCoreApplication::processEvents();
    // The check moves the connection from checking to trusted; the state shows it only after the
    // work has settled and events have been processed.
    EXPECT_EQ(status.state().connectionState.kind(), ConnectionState::Kind::trusted);
}

} // namespace
} // namespace vistrel
