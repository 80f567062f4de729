// The deployment section end to end in the program's main window, 1440 × 900, on a real X
// server (scripts/with-xvfb), deploying a site of 60 files into a local target folder. The
// profile is made through the model; then only clicks: the folder check, an analysis, a box
// unticked on the second page of additions, the transfer, a file turned into a folder for a
// partial failure and its retry, and the target folder gone for a failure. Each state is
// pictured from the model's signals.
#include "app/LocalAnalysis.h"
#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/PlanListRoles.h"
#include "ui/deployment/AutoDeploymentReportView.h"
#include "ui/deployment/ChangeRowDelegate.h"
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentActionBar.h"
#include "ui/deployment/DeploymentErrorList.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentPathsCard.h"
#include "ui/deployment/PlanCard.h"
#include "ui/deployment/PlanListView.h"
#include "ui/deployment/ProgramWindow.h"
#include "ui/deployment/ReportRowDelegate.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/deployment/SiteTree.h"
#include "ui/design/AppErrorBanner.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/ChangePaginationBar.h"
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/ListPageBar.h"

#include <QLabel>
#include <QPushButton>

namespace vistrel {
namespace {

using Kind = AppPhase::Kind;

class DeploymentScreenLocalLive : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        site = testing::writeSite(analysis.source());
        // Separate analysis and transfer, the transfer without a confirmation.
        SyncProfile profile = model.profile();
        profile.combinedTransferEnabled = false;
        profile.confirmAutoTransfer = false;
        AppModelTestAccess(model).setProfiles({profile});
        AppModelTestAccess(model).setProfile(profile);
        AppModelTestAccess(model).setConnectionState(ConnectionState::Kind::disconnected);
        program.show();
    }

    DeploymentView& view() const { return program.deployment(); }
    PlanCard& planCard() const { return *view().planCardSlot()->findChild<PlanCard*>(); }
    void click(QWidget* button) {
        ASSERT_TRUE(button->isVisible() && button->isEnabled())
            << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        testing::settleOperation(model);
        // The report's page follows its rows a tenth of a second later on the model's clock.
        analysis.fakes.clock->advance(DeploymentPlanViewModel::reportPace);
        QCoreApplication::processEvents();
    }
    void pictureWhenPhase(Kind kind, const char* state) {
        testing::pictureWhen(model, &AppModel::phaseChanged, *analysis.fakes.clock,
                             program.window(), QString::fromLatin1(state),
                             [this, kind] { return model.phase().kind() == kind; });
    }
    // The report row of `path` on the page shown.
    QModelIndex reportRow(const QString& path) const {
        QAbstractItemModel* rows = planCard().reportView()->list()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data(RelativePathRole).toString() == path)
                return rows->index(row, 0);
        return {};
    }

    testing::LocalAnalysis analysis;
    AppModel& model = *analysis.model;
    QStringList site;
    testing::ProgramWindow program{model};
};

TEST_F(DeploymentScreenLocalLive, AnalyseUntickOnPageTwoTransferThenFailPartlyRetryAndFail) {
    ASSERT_EQ(model.selectedSection(), AppSection::deployment);
    testing::pictureStandardVariants(program.window(), QStringLiteral("idle"));

    click(view().header()->status()->testButton());
    EXPECT_EQ(model.connectionState().kind(), ConnectionState::Kind::trusted);

    // "Nouvelle analyse": the plan, its additions ten a page.
    DeploymentActionBar& actions = *view().actionBar();
    ASSERT_EQ(actions.analysisButton()->title(), QStringLiteral("Nouvelle analyse"));
    pictureWhenPhase(Kind::awaitingConfirmation, "plan-shown");
    click(actions.analysisButton());
    ASSERT_EQ(model.phase().kind(), Kind::awaitingConfirmation)
        << model.statusDetail().toStdString();
    PlanGroupSection& additions = *planCard().section(ChangeGroup::add);
    EXPECT_EQ(additions.title()->text(), QStringLiteral("À ajouter (60)"));
    QTest::mouseClick(additions.pageBar()->nextButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(additions.pageBar()->rowText(), QStringLiteral("11–20 sur 60"));
    PlanListView& page = *additions.list();
    const QModelIndex third = page.model()->index(2, 0);
    const QString unticked = third.data(RelativePathRole).toString();
    QTest::mouseClick(page.viewport(), Qt::LeftButton, {},
                      ChangeRowDelegate::boxRect(page.visualRect(third)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(third.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(analysis.change(unticked)->isSelected);

    // "Lancer le transfert", at once: everything but the unticked file.
    ASSERT_EQ(actions.transferButton()->title(), QStringLiteral("Lancer le transfert"));
    EXPECT_TRUE(actions.noConfirmationNote()->isVisible());
    pictureWhenPhase(Kind::completed, "completed");
    click(actions.transferButton());
    ASSERT_EQ(model.phase().kind(), Kind::completed) << model.statusDetail().toStdString();
    QMap<QString, QByteArray> expected = testing::filesUnder(analysis.source());
    expected.remove(unticked);
    EXPECT_EQ(testing::filesUnder(analysis.target()), expected);
    EXPECT_EQ(view().pathsCard()->summaryLabel()->text(),
              QStringLiteral("Analyse terminée • transfert appliqué"));
    AutoDeploymentReportView& report = *planCard().reportView();
    ASSERT_TRUE(report.pager()->isVisible());
    EXPECT_EQ(report.pager()->captionText(), QStringLiteral("Page 1 sur 2"));
    EXPECT_EQ(report.list()->model()->rowCount(), 30);
    EXPECT_EQ(model.deploymentHistory().history().size(), 1u);

    // Two files changed; one of them is a folder by the time the transfer reaches it.
    const QString turned = site[7];
    const QString changed = site[31];
    testing::writeBytes(analysis.source() + u'/' + changed, "changed page");
    testing::writeBytes(analysis.source() + u'/' + turned, "changed too");
    click(actions.analysisButton());
    ASSERT_EQ(model.phase().kind(), Kind::awaitingConfirmation);
    EXPECT_EQ(planCard().section(ChangeGroup::modify)->title()->text(),
              QStringLiteral("À modifier (2)"));
    EXPECT_EQ(additions.title()->text(), QStringLiteral("À ajouter (1)")) << "the unticked file";
    ASSERT_TRUE(QFile::remove(analysis.source() + u'/' + turned));
    ASSERT_TRUE(QDir().mkpath(analysis.source() + u'/' + turned));
    pictureWhenPhase(Kind::partialFailure, "partial-failure");
    click(actions.transferButton());
    ASSERT_EQ(model.phase().kind(), Kind::partialFailure) << model.statusDetail().toStdString();
    EXPECT_EQ(view().pathsCard()->summaryLabel()->text(),
              QStringLiteral("Analyse terminée • certains transferts sont à relancer"));
    const QModelIndex failed = reportRow(turned);
    ASSERT_TRUE(failed.isValid());
    EXPECT_EQ(failed.data(ReportStateRole).toInt(), int(AutoDeploymentReport::State::failed));
    EXPECT_FALSE(failed.data(MessageRole).toString().isEmpty());
    EXPECT_EQ(failed.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(reportRow(changed).data(ReportStateRole).toInt(),
              int(AutoDeploymentReport::State::successful));

    // The retry switch, off and on again.
    PlanListView& rows = *report.list();
    const auto* delegate = static_cast<const ReportRowDelegate*>(rows.itemDelegate());
    const QPoint retry = delegate->layout(rows.visualRect(failed), failed).retry.center();
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, retry);
    QCoreApplication::processEvents();
    EXPECT_FALSE(analysis.change(turned)->isSelected);
    EXPECT_FALSE(actions.transferButton()->isEnabled()) << "nothing left to retry";
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, retry);
    EXPECT_TRUE(analysis.change(turned)->isSelected);

    // The file back in place: the retry carries it, and the target is the source.
    ASSERT_TRUE(QDir(analysis.source() + u'/' + turned).removeRecursively());
    testing::writeBytes(analysis.source() + u'/' + turned, "changed too");
    QCoreApplication::processEvents();
    click(actions.transferButton());
    ASSERT_EQ(model.phase().kind(), Kind::completed) << model.statusDetail().toStdString();
    EXPECT_EQ(testing::filesUnder(analysis.target()), testing::filesUnder(analysis.source()));

    // The target folder gone: the analysis fails, and its banner says why.
    ASSERT_TRUE(QDir(analysis.target()).removeRecursively());
    pictureWhenPhase(Kind::failed, "failed");
    click(actions.analysisButton());
    ASSERT_EQ(model.phase().kind(), Kind::failed);
    ASSERT_EQ(view().errorList()->banners().size(), 1u);
    EXPECT_TRUE(view().errorList()->isVisible());
    EXPECT_EQ(view().errorList()->banners()[0]->message(),
              model.errorMessage().value_or(QString()));
    EXPECT_FALSE(view().pathsCard()->summaryLabel()->isVisible()) << "said once, by the banner";
}

} // namespace
} // namespace vistrel
