// The deployment section's view model against the model: what it projects, how often it says
// so, and that its commands reach the model (a real analysis and transfer into a local target).
#include "app/viewmodels/DeploymentViewModel.h"

#include "app/LocalAnalysis.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LocalAnalysis;

TransferProgress progressAt(int completedFiles) {
    TransferProgress progress;
    progress.totalFiles = 100'000;
    progress.completedFiles = completedFiles;
    return progress;
}

TEST(DeploymentViewModelTest, ABurstOfChangesInOneTurnGivesOneChange) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    int projections = 0;
    DeploymentViewModel viewModel(*model);
    ViewModelBinding<DeploymentViewModel::State> counted(
        [&] {
            ++projections;
            return DeploymentViewModel::project(*model);
        },
        [] {});
    counted.watch(model.get(), &AppModel::progressChanged);
    projections = 0;
    QSignalSpy changed(&viewModel, &ViewModel::changed);

    AppModelTestAccess(*model).setPhase(AppPhase::Kind::transferring);
    for (int file = 1; file <= 100'000; ++file)
        AppModelTestAccess(*model).setProgress(progressAt(file));
    EXPECT_EQ(changed.count(), 0) << "nothing is projected before the turn ends";
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(projections, 1);
    EXPECT_EQ(viewModel.state().progress.completedFiles, 100'000);
    EXPECT_EQ(viewModel.state().phase.kind(), AppPhase::Kind::transferring);
    EXPECT_TRUE(viewModel.state().isBusy);
}

TEST(DeploymentViewModelTest, AChangeThatLeavesTheStateAloneSaysNothing) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    SyncProfile profile = testing::completeProfile(QStringLiteral("Site"));
    testing::openTrustedProfile(*model, profile);
    DeploymentViewModel viewModel(*model);
    QSignalSpy changed(&viewModel, &ViewModel::changed);

    // The profile changes, but in nothing the deployment section shows.
    profile.confirmManualUpload = !profile.confirmManualUpload;
    AppModelTestAccess(*model).setProfile(profile);
    // Properties it does not read at all.
    AppModelTestAccess(*model).setHistory({DeploymentRecord{}});
    AppModelTestAccess(*model).setAppTextSize(AppTextSize::large);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);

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
    ASSERT_TRUE(viewModel.state().canAnalyze);
    EXPECT_TRUE(viewModel.state().isLocalTarget);
    ASSERT_TRUE(viewModel.state().combinedTransfer);

    viewModel.analyzeOrTransfer();
    EXPECT_TRUE(analysis.model->phase().isBusy());
    analysis.settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.state().phase.kind(), AppPhase::Kind::completed);
    EXPECT_FALSE(viewModel.state().isBusy);
    EXPECT_EQ(viewModel.state().progress.completedFiles, 1);
    EXPECT_EQ(testing::fileBytes(analysis.target() + QStringLiteral("/index.html")),
              QByteArray("<html></html>"));
}

TEST(DeploymentViewModelTest, StopReachesTheRunningAnalysis) {
    LocalAnalysis analysis;
    for (int file = 0; file < 200; ++file)
        testing::writeBytes(analysis.source() + QStringLiteral("/f%1.txt").arg(file), "x");
    DeploymentViewModel viewModel(*analysis.model);
    viewModel.stop();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::ready) << "nothing to stop";
    analysis.model->startAnalysis(false);
    ASSERT_TRUE(analysis.model->phase().isBusy());
    viewModel.stop();
    analysis.settle();
    EXPECT_EQ(analysis.model->phase().kind(), AppPhase::Kind::cancelled);
}

} // namespace
} // namespace vistrel
