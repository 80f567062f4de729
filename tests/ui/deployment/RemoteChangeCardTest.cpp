// The remote-change card in the deployment section, offscreen, on the real model: 45 files
// deployed into a local target folder and then changed there give 45 conflicts with the
// policy "ask". The card lists the first 30, a choice brings the next one up, the menu settles
// all of them, and while a transfer runs (held at a gate) the choices wait.
#include "ui/deployment/RemoteChangeCard.h"

#include "app/HeldTransport.h"
#include "app/LocalAnalysis.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "support/ScreenPictures.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/WrappedPlainText.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Gates = testing::HeldTransport::Gates;

// Deploys a small site into a local folder, then makes the two sides disagree and works the card
// with real mouse clicks. SetUp runs two analyses: the first deploys everything, the second finds
// the pages edited in the target and three stylesheets edited in the source, and stops at the
// plan. Each test then clicks and compares what the card shows with what the model holds. The
// gates, shared with every transport the factory wraps, hold a scan or a transfer midway; TearDown
// opens them again.
constexpr int conflictCount = 45;

// A failed assertion leaves only this helper, not the caller. The folder is made first because the
// pages lie one level down.
void writeCardFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    testing::writeBytes(path, bytes);
}

// page(7) gives "pages/page-07.html". The same index names the page in the source, in the target
// and in the model's plan.
QString page(int index) {
    return QStringLiteral("pages/page-%1.html").arg(index, 2, 10, QLatin1Char('0'));
}

// Handling one event can post another, hence several turns. It does not wait for running work:
// where a run has to end first, the tests call analysis.settle() before it.
void settle() {
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

class RemoteChangeCardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        for (int i = 0; i < conflictCount; ++i)
            writeCardFile(analysis.source() + u'/' + page(i), "deployed");
        // Three files that will change in the source only, so that the plan also holds ordinary
        // changes beside the conflicts.
        for (const char* other : {"a.css", "b.css", "c.css"})
            writeCardFile(analysis.source() + u'/' + QString::fromLatin1(other), "old style");
        analysis.analyse(true);
        // The pages must have been deployed before they are edited in the target; otherwise there
        // would be no deployed version for the edit to differ from.
        ASSERT_EQ(analysis.model->phase().kind(), AppPhase::Kind::completed);
        for (int i = 0; i < conflictCount; ++i)
            writeCardFile(analysis.target() + u'/' + page(i), "changed in the target");
        for (const char* other : {"a.css", "b.css", "c.css"})
            writeCardFile(analysis.source() + u'/' + QString::fromLatin1(other), "new style");
        // Set before the second analysis, so that its plan is made under this policy.
        analysis.setConflictPolicy(AutoRemoteConflictPolicy::ask);
        analysis.analyse();
        ASSERT_EQ(model.phase().kind(), AppPhase::Kind::awaitingConfirmation);
        ASSERT_EQ(model.conflictingChanges().size(), std::size_t(conflictCount));

        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout makes the window the parent of the view, which the window then deletes.
        layout->addWidget(view);
        window.resize(1180, 860);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    void TearDown() override {
        // A test that stops on a failed assertion can leave a gate closed. Both are opened before
        // settling, so that held work can go on.
        gates->scan.open();
        gates->transfer.open();
        analysis.settle();
    }

    // The conflicting paths in plan order.
    QStringList conflictPaths() const {
        QStringList paths;
        for (const SyncChange& change : model.conflictingChanges())
            paths << change.relativePath;
        return paths;
    }
    // Reads the labels' text rather than the blocks' paths, so the comparison is with what is on
    // screen.
    QStringList shownPaths() const {
        QStringList paths;
        for (const RemoteChangeBlock* block : card()->blocks())
            paths << block->pathText()->text();
        return paths;
    }
    RemoteChangeCard* card() const { return view->remoteChangeCard(); }
    // Item 0 keeps the target's versions, item 1 replaces them with the source's. The menu is
    // opened and its entry pressed by mouse, as a user would.
    void chooseInMenu(int item) {
        QPushButton* button = card()->applyToAllButton();
        QTest::mouseClick(button, Qt::LeftButton);
        QMenu* menu = card()->applyToAllMenu();
        ASSERT_TRUE(menu->isVisible());
        QAction* action = menu->actions().at(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        settle();
    }

    // Declared before the analysis, whose factory captures it. The fixture and the transports
    // share the same gates.
    std::shared_ptr<Gates> gates = std::make_shared<Gates>();
    testing::LocalAnalysis analysis{[gates = gates](std::unique_ptr<DestinationTransport> made) {
        return std::make_unique<testing::HeldTransport>(std::move(made), gates);
    }};
    AppModel& model = *analysis.model;
    ViewModelFactory viewModels{model};
    // Members are destroyed in reverse order, so the window and the view inside it go before the
    // view models and the model.
    QWidget window;
    DeploymentView* view = new DeploymentView(viewModels);
};

TEST_F(RemoteChangeCardTest, ThirtyBlocksListTheFirstConflictsAndAChoiceBringsTheNext) {
    ASSERT_TRUE(card()->isVisible());
    EXPECT_TRUE(view->slot(QStringLiteral("remoteChangeCardSlot"))->isVisible());
    // Taken before any choice: conflictPaths() shrinks as conflicts are settled, and the checks
    // below index into this first list.
    const QStringList before = conflictPaths();
    EXPECT_EQ(shownPaths(), before.mid(0, 30));
    // The local target's wording throughout.
    EXPECT_EQ(card()->title()->text(),
              QStringLiteral("Modifications détectées dans le dossier local cible"));
    const RemoteChangeBlock* first = card()->blocks().front();
    EXPECT_EQ(first->keepButton()->text(), QStringLiteral("Conserver la version de la cible"));
    EXPECT_EQ(first->replaceButton()->text(),
              QStringLiteral("Remplacer par la version de la source"));
    EXPECT_EQ(card()->applyToAllMenu()->actions().at(1)->text(), first->replaceButton()->text());
    EXPECT_EQ(appFontOf(first->pathText())->design, FontDesign::monospaced);
    EXPECT_TRUE(first->pathText()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(card()->applyToAllButton()->isEnabled());
    testing::pictureStandardVariants(window, QStringLiteral("conflicts-local"));
    // Only the three stylesheets count.
    const qsizetype others = model.progress().totalFiles;
    EXPECT_EQ(others, 3) << "the conflicts wait, deselected";

    // Keeping the target's version: the file stays out, and the 31st comes up.
    QTest::mouseClick(card()->blocks().front()->keepButton(), Qt::LeftButton);
    settle();
    // The conflict is settled but the file is not selected, so the total stays at 3.
    EXPECT_FALSE(analysis.change(before[0])->remoteConflict);
    EXPECT_FALSE(analysis.change(before[0])->isSelected);
    // Entries 1 to 30 of the first list: the settled one is gone and the 31st conflict fills the
    // last place.
    EXPECT_EQ(shownPaths(), before.mid(1, 30));
    EXPECT_EQ(model.progress().totalFiles, others);

    // Replacing it: the change goes with the transfer.
    QTest::mouseClick(card()->blocks().front()->replaceButton(), Qt::LeftButton);
    settle();
    // The front block is now before[1], since before[0] left the card.
    EXPECT_TRUE(analysis.change(before[1])->isSelected);
    EXPECT_EQ(shownPaths(), before.mid(2, 30));
    // Three stylesheets and one replaced page make 4, while 43 conflicts remain.
    EXPECT_EQ(model.progress().totalFiles, others + 1);
    EXPECT_EQ(conflictPaths().size(), conflictCount - 2);
}

// The menu settles every conflict, not only the 30 listed.
TEST_F(RemoteChangeCardTest, TheMenuSettlesEveryConflictOneWayOrTheOther) {
    chooseInMenu(0);
    EXPECT_TRUE(model.conflictingChanges().empty());
    EXPECT_FALSE(card()->isVisible());
    EXPECT_FALSE(view->slot(QStringLiteral("remoteChangeCardSlot"))->isVisible());
    for (int i = 0; i < conflictCount; ++i)
        EXPECT_FALSE(analysis.change(page(i))->isSelected) << i;
    EXPECT_EQ(model.progress().totalFiles, 3);

    // Nothing was sent: a new analysis finds the same conflicts, and the card is back.
    analysis.analyse();
    settle();
    ASSERT_EQ(model.conflictingChanges().size(), std::size_t(conflictCount));
    ASSERT_TRUE(card()->isVisible());
    EXPECT_EQ(card()->blocks().size(), std::size_t(RemoteChangeCard::listedBlocks));
    chooseInMenu(1);
    EXPECT_FALSE(card()->isVisible());
    for (int i = 0; i < conflictCount; ++i)
        EXPECT_TRUE(analysis.change(page(i))->isSelected) << i;
    // All 45 pages join the three stylesheets: 48 files.
    EXPECT_EQ(model.progress().totalFiles, 3 + conflictCount);
}

// While an analysis runs there is no plan and so no card; while a transfer of the other
// changes runs, the menu is disabled and a block's choice changes nothing.
TEST_F(RemoteChangeCardTest, WhileWorkRunsTheChoicesWait) {
    // Closed before the analysis starts, so the scan cannot get past the gate before the phase is
    // checked.
    gates->scan.close();
    model.startAnalysis(false);
    settle();
    ASSERT_EQ(model.phase().kind(), AppPhase::Kind::analyzing);
    EXPECT_FALSE(card()->isVisible());
    gates->scan.open();
    analysis.settle();
    settle();
    ASSERT_TRUE(card()->isVisible());

    gates->transfer.close();
    model.startTransfer();
    settle();
    ASSERT_EQ(model.phase().kind(), AppPhase::Kind::transferring);
    ASSERT_TRUE(card()->isVisible()) << "the conflicts stay out of the transfer and wait";
    EXPECT_FALSE(card()->applyToAllButton()->isEnabled());
    // Kept before the click, so the check afterwards asks about the same file whatever the card
    // lists by then.
    const QString path = card()->blocks().front()->path();
    QTest::mouseClick(card()->blocks().front()->replaceButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(analysis.change(path)->remoteConflict);
    EXPECT_EQ(model.conflictingChanges().size(), std::size_t(conflictCount));

    gates->transfer.open();
    analysis.settle();
    settle();
    // The transfer completes with the 45 conflicts still open, and the card takes choices again.
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::completed);
    EXPECT_TRUE(card()->applyToAllButton()->isEnabled());
    EXPECT_EQ(card()->blocks().size(), std::size_t(RemoteChangeCard::listedBlocks));
}

} // namespace
} // namespace vistrel
