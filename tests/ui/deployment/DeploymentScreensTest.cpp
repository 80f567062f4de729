// Pictures of the deployment screen in each state of a deployment, through the picture
// harness (French light and dark, Italian, the long-text table; cut-off texts fail). The
// plans come from real analyses and transfers into a local target folder; the moments in the
// middle of an analysis or a transfer are set as the model's own operations leave them.
#include "app/LocalAnalysis.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "support/HelpPictures.h"
#include "support/ScreenPictures.h"
#include "ui/deployment/DeploymentPathsCard.h"
#include "ui/deployment/DeploymentProgressCard.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/design/DeploymentMetricTile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class DeploymentScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    // The section as it stands beside the sidebar of a 1440 × 900 main window.
    void SetUp() override {
        for (int file = 0; file < 12; ++file)
            testing::writeBytes(analysis.source() + QStringLiteral("/page-%1.html").arg(file),
                                QByteArray(200 * (file + 1), 'x'));
        ASSERT_TRUE(QDir().mkpath(analysis.source() + QStringLiteral("/assets")));
        testing::writeBytes(analysis.source() + QStringLiteral("/assets/site.css"), "body{}");
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(1180, 860);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void picture(const char* state) {
        QCoreApplication::processEvents();
        testing::pictureStandardVariants(window, QString::fromLatin1(state));
    }

    testing::LocalAnalysis analysis;
    AppModel& model = *analysis.model;
    ViewModelFactory viewModels{model};
    QWidget window;
    DeploymentView* view = new DeploymentView(viewModels);
};

TEST_F(DeploymentScreensTest, IdleAnalysingAndThePlanShown) {
    picture("idle");
    EXPECT_EQ(view->pathsCard()->summaryLabel()->text(), model.statusDetail());

    AppModelTestAccess access(model);
    AnalysisProgress analysing;
    analysing.startedAt = analysis.fakes.clock->now();
    analysing.fraction = 0.42;
    analysing.localFiles = 1240;
    analysing.remoteFiles = 816;
    access.setAnalysisProgress(analysing);
    access.setShowsAnalysisProgress(true);
    access.setStatusDetail(WordedText::key(QStringLiteral("Analyse du dossier local source…")));
    access.setPhase(AppPhase::Kind::analyzing);
    analysis.fakes.clock->advance(75);
    picture("analysing");
    EXPECT_TRUE(view->progressCard()->counters()->isVisible());

    access.setPhase(AppPhase::Kind::ready);
    analysis.analyse();
    ASSERT_EQ(model.phase().kind(), AppPhase::Kind::awaitingConfirmation);
    picture("plan-shown");
    EXPECT_TRUE(view->pathsCard()->summaryLabel()->text().startsWith(
        QStringLiteral("Analyse terminée • 1")))
        << view->pathsCard()->summaryLabel()->text().toStdString();
    // The manual shows this moment: the paths, the figures and the plan's first rows, the
    // summary worded by an analysis in the language of each picture.
    testing::pictureForHelp(window, QStringLiteral("plan"), QSize(860, 720),
                            [&](AppLanguage language) {
                                access.setAppLanguage(language);
                                analysis.analyse();
                            });
    access.setAppLanguage(AppLanguage::french);
    analysis.analyse();

    // The smallest section beside the sidebar: the cards and the bar stack.
    window.resize(585, 480);
    picture("plan-shown-narrow");
    EXPECT_FALSE(view->pathsCard()->columnsSideBySide());
    EXPECT_EQ(view->progressCard()->tileColumns(), 2);
}

TEST_F(DeploymentScreensTest, TransferringAndCompleted) {
    analysis.analyse();
    ASSERT_EQ(model.phase().kind(), AppPhase::Kind::awaitingConfirmation);
    // The first files of the run, as its events leave the progress.
    AppModelTestAccess access(model);
    const TransferProgress planned = model.progress();
    TransferProgress running = planned;
    running.completedFiles = 5;
    running.successfulFiles = 5;
    running.transferredBytes = running.totalBytes / 3;
    running.currentPath = QStringLiteral("page-5.html");
    running.bytesPerSecond = 2'400'000;
    running.startedAt = analysis.fakes.clock->now();
    access.setProgress(running);
    access.setShowsAnalysisProgress(false);
    access.setStatusDetail(QStringLiteral("Transfert vers le dossier local cible…"));
    access.setPhase(AppPhase::Kind::transferring);
    analysis.fakes.clock->advance(8);
    picture("transferring");

    access.setPhase(AppPhase::Kind::awaitingConfirmation);
    access.setProgress(planned);
    model.startTransfer();
    analysis.settle();
    ASSERT_EQ(model.phase().kind(), AppPhase::Kind::completed);
    picture("completed");
    EXPECT_TRUE(view->progressCard()->finishedRow()->isVisible());
}

TEST_F(DeploymentScreensTest, PartialFailureAndFailure) {
    analysis.analyse();
    ASSERT_EQ(model.phase().kind(), AppPhase::Kind::awaitingConfirmation);
    // A file of the plan became a folder before the transfer: that one fails, the rest land.
    const QString turned = analysis.source() + QStringLiteral("/page-3.html");
    ASSERT_TRUE(QFile::remove(turned));
    ASSERT_TRUE(QDir().mkpath(turned));
    model.startTransfer();
    analysis.settle();
    ASSERT_EQ(model.phase().kind(), AppPhase::Kind::partialFailure);
    picture("partial-failure");
    EXPECT_EQ(view->progressCard()->tiles()[2]->value(), QStringLiteral("1"));

    // The target folder is gone: the analysis fails.
    ASSERT_TRUE(QDir(analysis.target()).removeRecursively());
    analysis.analyse();
    ASSERT_EQ(model.phase().kind(), AppPhase::Kind::failed);
    picture("failed");
}

} // namespace
} // namespace vistrel
