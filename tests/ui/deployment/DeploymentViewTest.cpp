// The deployment screen offscreen on a real model (a local target folder, or a server profile
// on fake services): the arrangement thresholds of its cards, the elapsed tile on the fake
// clock, the header with and without a profile, the path column's taps and folding, and the
// keyboard and screen-reader reach of its controls.
#include "ui/deployment/DeploymentView.h"

#include "app/HeldTransport.h"
#include "app/LocalAnalysis.h"
#include "app/viewmodels/ConnectionStatusViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "support/ScreenPictures.h"
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentActionBar.h"
#include "ui/deployment/DeploymentErrorList.h"
#include "ui/deployment/DeploymentFrameTexts.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentLayoutRules.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/deployment/DeploymentPathsCard.h"
#include "ui/deployment/DeploymentProgressCard.h"
#include "ui/deployment/PlanCard.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/AppErrorBanner.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/Card.h"
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/DeploymentMetricTile.h"
#include "ui/design/DeploymentPathText.h"
#include "ui/design/DeploymentStateBadge.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/PlainToolTip.h"
#include "ui/design/StatusPill.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace vistrel {
namespace {

// A window holding one widget, laid out as a screen holds it.
struct Host {
    QWidget window;
    // The layout gives the content to the window as its child, so tests pass a bare new and never
    // delete it; the window takes it down with itself. With no margins the content is exactly as
    // wide as the window, which the width sums of the tests rely on.
    explicit Host(QWidget* content) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }
    // Waits for the window to be exposed before settling, since visibility and geometry mean
    // little until then. The check is an EXPECT, so a window that never shows is reported and the
    // test still runs on.
    void showAt(int width, int height) {
        window.resize(width, height);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    void resizeTo(int width, int height) {
        window.resize(width, height);
        settle();
    }
    // Several turns, because handling one event can queue more: a changed text asks for a layout,
    // and the layout moves children. No real time is waited for; tests that need time to pass move
    // the fake clock first and settle afterwards.
    static void settle() {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }
};

// Gives each test a real model on a local source and target, with a fake clock and with held
// transports. Members are built in the order they stand and destroyed in reverse, so the gates
// come before the analysis that captures them, and the view model factory goes before the model it
// refers to.
class DeploymentViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    // Open unless a test closes one, to look at an operation while it runs.
    std::shared_ptr<testing::HeldTransport::Gates> gates =
        std::make_shared<testing::HeldTransport::Gates>();
    // Each transport made for the model is wrapped, and all the wrappers share the same gates, so
    // a test closes or opens a gate without having to reach the transport itself. The lambda keeps
    // its own share of the gates.
    testing::LocalAnalysis analysis{[gates = gates](std::unique_ptr<DestinationTransport> made) {
        return std::make_unique<testing::HeldTransport>(std::move(made), gates);
    }};
    // This and the clock are references into the analysis above, so they must stay declared after
    // it.
    AppModel& model = *analysis.model;
    testing::FakeClock& clock = *analysis.fakes.clock;
    ViewModelFactory viewModels{model};
};

// Both thresholds are inclusive, and half a point less is already too narrow. A width of 0, as
// before any layout, takes the narrow arrangement in both rules.
TEST(DeploymentLayoutRulesTest, TheThresholdsAre620And710PointsOfContent) {
    EXPECT_TRUE(pathColumnsSideBySide(620));
    EXPECT_FALSE(pathColumnsSideBySide(619.5));
    EXPECT_FALSE(pathColumnsSideBySide(0)) << "before the first measure";
    // Two columns of 285.5 take 571 of the 620 points, which leaves 49 for what stands between
    // them.
    EXPECT_DOUBLE_EQ(pathColumnWidth(620), 285.5);
    EXPECT_EQ(metricColumns(710), 4);
    EXPECT_EQ(metricColumns(709.5), 2);
    EXPECT_EQ(metricColumns(0), 2);
}

TEST_F(DeploymentViewTest, ThePathsStandSideBySideFrom620PointsOfContent) {
    // Made without a parent, so the unique pointer is the sole owner. Both view models are
    // declared before the host, so the window and the card that refers to them are destroyed
    // first.
    const std::unique_ptr<DeploymentPathsViewModel> paths(viewModels.deploymentPaths(nullptr));
    const std::unique_ptr<DeploymentViewModel> deployment(viewModels.deployment(nullptr));
    auto* card = new DeploymentPathsCard(*paths, *deployment);
    Host host(card);
    // The card's padding is added on both sides so that its content measures exactly 620. The
    // assertion that follows checks this sum, as the arrangement proves nothing about the
    // threshold at another width.
    host.showAt(620 + 2 * Card::padding, 400);
    ASSERT_EQ(card->contentWidth(), 620);
    EXPECT_TRUE(card->columnsSideBySide());
    // The rule's 285.5 in whole pixels.
    EXPECT_EQ(card->sourceColumn()->width(), 285);
    EXPECT_EQ(card->targetColumn()->width(), 285);
    EXPECT_EQ(card->sourceColumn()->y(), card->targetColumn()->y());
    // QRect::right() is the last pixel inside, x + width - 1. For a source column starting at 0
    // that is 284, so the target must start at 333 or later: at least 48 free pixels after the
    // column's end at 285.
    EXPECT_GT(card->targetColumn()->x(), card->sourceColumn()->geometry().right() + 48);

    // One pixel less stacks the columns: each takes the whole 619, and the target starts below the
    // source's last row of pixels.
    host.resizeTo(619 + 2 * Card::padding, 400);
    ASSERT_EQ(card->contentWidth(), 619);
    EXPECT_FALSE(card->columnsSideBySide());
    EXPECT_EQ(card->sourceColumn()->width(), 619);
    EXPECT_GT(card->targetColumn()->y(), card->sourceColumn()->geometry().bottom());

    // The local target's columns, their paths shown as they are.
    EXPECT_EQ(card->sourceColumn()->titleLabel()->text(), QStringLiteral("Dossier local source"));
    EXPECT_EQ(card->targetColumn()->titleLabel()->text(), QStringLiteral("Dossier local cible"));
    EXPECT_EQ(card->targetColumn()->fullPath(), analysis.target());
    // The model's own hint, as it stands before an analysis.
    EXPECT_FALSE(model.statusDetail().isEmpty());
    EXPECT_EQ(card->summaryLabel()->text(), model.statusDetail());
    EXPECT_EQ(card->summaryBadge()->toolTip(), plainToolTip(card->summaryLabel()->text()));
}

TEST_F(DeploymentViewTest, FourTilesStandInOneRowFrom710PointsOfContent) {
    const std::unique_ptr<DeploymentViewModel> deployment(viewModels.deployment(nullptr));
    auto* card = new DeploymentProgressCard(*deployment);
    Host host(card);
    host.showAt(710 + 2 * Card::padding, 400);
    ASSERT_EQ(card->contentWidth(), 710);
    EXPECT_EQ(card->tileColumns(), 4);
    // The distinct tops of the tiles count the rows: four tiles side by side give one value, two
    // rows of two give two.
    std::set<int> rows;
    for (const DeploymentMetricTile* tile : card->tiles())
        rows.insert(tile->y());
    EXPECT_EQ(rows.size(), 1u);

    host.resizeTo(709 + 2 * Card::padding, 400);
    EXPECT_EQ(card->tileColumns(), 2);
    // The tops from the wide arrangement must go, or they would be counted along with the new
    // ones.
    rows.clear();
    for (const DeploymentMetricTile* tile : card->tiles())
        rows.insert(tile->y());
    EXPECT_EQ(rows.size(), 2u);
    // The columns share the width, the last taking a pixel left over.
    EXPECT_LE(std::abs(card->tiles()[0]->width() - card->tiles()[1]->width()), 1);
    EXPECT_EQ(card->tiles()[0]->height(), card->tiles()[3]->height());
}

// No analysis or transfer runs here: the model's progress, flag and phase are set by hand, so that
// only the fake clock moves the time and the figures come out exact.
TEST_F(DeploymentViewTest, TheElapsedTileFollowsTheClock) {
    const std::unique_ptr<DeploymentViewModel> deployment(viewModels.deployment(nullptr));
    auto* card = new DeploymentProgressCard(*deployment);
    Host host(card);
    host.showAt(900, 400);
    const DeploymentMetricTile* elapsed = card->tiles()[3];
    EXPECT_EQ(elapsed->value(), QStringLiteral("00:00"));
    EXPECT_EQ(elapsed->toolTip(), QStringLiteral("Écoulé")) << "no detail without both times";

    AppModelTestAccess access(model);
    AnalysisProgress analysing;
    analysing.startedAt = clock.now();
    access.setAnalysisProgress(analysing);
    access.setShowsAnalysisProgress(true);
    access.setPhase(AppPhase::Kind::analyzing);
    Host::settle();
    // The clock moves one second at a time, with the events handled in between, as on a running
    // screen. Going past 60 also checks the carry into minutes: 61 seconds read 01:01.
    for (int second = 1; second <= 61; ++second) {
        clock.advance(1);
        Host::settle();
    }
    EXPECT_EQ(elapsed->value(), QStringLiteral("01:01"));
    EXPECT_TRUE(card->progressBar()->isVisible());
    EXPECT_TRUE(card->counters()->isVisible());

    // A transfer after a finished analysis of 12 seconds: the sum, and both in the detail.
    AnalysisProgress analysed;
    analysed.startedAt = clock.now();
    // This end lies ahead of the fake clock, which moves only 5 seconds below. The analysis still
    // counts its full 12, since its length is the difference of its two dates and does not depend
    // on the present.
    analysed.finishedAt = Date{clock.now().secondsSinceReferenceDate + 12};
    analysed.fraction = 1;
    TransferProgress transferring;
    transferring.totalFiles = 3;
    transferring.startedAt = clock.now();
    access.setAnalysisProgress(analysed);
    access.setProgress(transferring);
    access.setShowsAnalysisProgress(false);
    access.setPhase(AppPhase::Kind::transferring);
    Host::settle();
    // The transfer has a start and no end, so it grows with the clock: 12 seconds of analysis plus
    // 5 of transfer make the 17 of the tile, and the tooltip keeps the two apart.
    for (int second = 1; second <= 5; ++second) {
        clock.advance(1);
        Host::settle();
    }
    EXPECT_EQ(elapsed->value(), QStringLiteral("00:17"));
    EXPECT_EQ(elapsed->toolTip(), QStringLiteral("Analyse 00:12 · Transfert 00:05"));
    EXPECT_FALSE(card->counters()->isVisible()) << "the counters belong to the analysis";
    EXPECT_EQ(card->badge()->text(), QStringLiteral("Synchronisation en cours"));
    EXPECT_FALSE(card->finishedRow()->isVisible());
}

// Sets the progress of a run that is over, then reads the row shown for it. The path carries
// markup and the speed a fraction, to see that the one stays literal and the other is rounded.
TEST_F(DeploymentViewTest, TheFinishedTransferRowTellsTheLastFileTheSpeedAndTheTimeLeft) {
    const std::unique_ptr<DeploymentViewModel> deployment(viewModels.deployment(nullptr));
    auto* card = new DeploymentProgressCard(*deployment);
    Host host(card);
    host.showAt(900, 400);
    TransferProgress ended;
    ended.totalFiles = 2;
    ended.completedFiles = 2;
    ended.successfulFiles = 2;
    ended.startedAt = clock.now();
    ended.finishedAt = clock.now();
    ended.currentPath = QStringLiteral("assets/<b>x</b>.html");
    ended.bytesPerSecond = 1'536'000.7;
    AppModelTestAccess access(model);
    access.setProgress(ended);
    access.setPhase(AppPhase::Kind::completed);
    clock.advance(1);
    Host::settle();
    ASSERT_TRUE(card->finishedRow()->isVisible());
    // Whole in the tooltip, and never read as markup there either.
    EXPECT_EQ(card->lastItem()->toolTip(), plainToolTip(ended.currentPath));
    // Qt shows a tooltip as rich text when it looks like markup, so the path is escaped there. The
    // accessible name and the plain-text label below take it unescaped, as neither is parsed.
    EXPECT_TRUE(card->lastItem()->toolTip().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_EQ(card->lastItem()->accessibleName(), ended.currentPath);
    EXPECT_EQ(card->lastItem()->textFormat(), Qt::PlainText);
    // One decimal is kept, with the French comma: 1 536 000.7 bytes per second read 1,5. The
    // English wording of nearly the same speed further down has a point and its own unit.
    EXPECT_EQ(card->speed()->text(), QStringLiteral("1,5 Mo/s"));
    // Nothing is left to estimate once the run has ended, so a dash takes the place of the time.
    EXPECT_EQ(card->remainingTime()->text(), QStringLiteral("Temps restant -"));
    EXPECT_EQ(card->tiles()[1]->value(), QStringLiteral("2"));
    // Without a speed the number becomes a dash, but the unit remains and still follows the
    // language.
    EXPECT_EQ(transferSpeedText(std::nullopt, AppLanguage::english, TranslationTables::bundled()),
              QStringLiteral("- MB/s"));
    EXPECT_EQ(transferSpeedText(std::nullopt, AppLanguage::french, TranslationTables::bundled()),
              QStringLiteral("- Mo/s"));
    EXPECT_EQ(transferSpeedText(1'536'000, AppLanguage::english, TranslationTables::bundled()),
              QStringLiteral("1.5 MB/s"));
}

// Takes one header through a local profile, a running test, a narrow window, a server profile and
// no profile at all. The steps build on each other: each starts from the state the one before
// left.
TEST_F(DeploymentViewTest, TheHeaderNamesTheProfileAndOffersTheTestThatFitsItsDestination) {
    const std::unique_ptr<ConnectionStatusViewModel> status(viewModels.connectionStatus(nullptr));
    auto* header = new DeploymentHeader(*status, QStringLiteral("Auto-déploiement"), {}, true);
    Host host(header);
    host.showAt(1000, 200);
    EXPECT_EQ(header->titleLabel()->text(), QStringLiteral("Auto-déploiement"));
    EXPECT_EQ(header->firstLine()->text(), QStringLiteral("Profil utilisé « Site local »"));
    ASSERT_TRUE(header->status()->isVisible());
    EXPECT_TRUE(header->statusBesideTitle());
    BrandButtonStyle* check = header->status()->testButton();
    EXPECT_EQ(check->objectName(), QStringLiteral("checkTargetFolder"));
    EXPECT_EQ(check->toolTip(), QStringLiteral("Vérifier le dossier local cible"));
    EXPECT_EQ(check->accessibleName(), check->toolTip());
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(header->status()->pill()->title(), QStringLiteral("Dossier cible prêt"));

    // A press tests, and the button waits while the test runs.
    gates->connection.close();
    // The connection gate is closed before the press, so the test stays in progress while its look
    // is checked. The phase has changed as soon as the click returns; the button and the pill are
    // read after the events are handled.
    QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
    EXPECT_EQ(model.phase().kind(), AppPhase::Kind::testingConnection);
    Host::settle();
    EXPECT_FALSE(check->isEnabled());
    EXPECT_EQ(header->status()->pill()->title(), QStringLiteral("Vérification…"));
    // First the model's operation is let through to its end, then the widgets get their turns to
    // show the result. The button is only enabled again after both.
    gates->connection.open();
    analysis.settle();
    Host::settle();
    EXPECT_TRUE(check->isEnabled());

    // Too narrow for both: the status goes under the title, at the trailing edge.
    host.resizeTo(330, 300);
    EXPECT_FALSE(header->statusBesideTitle());
    // The last pixel inside a header of width w is w - 1, so this puts the status flush with the
    // trailing edge.
    EXPECT_EQ(header->status()->geometry().right(), header->width() - 1);
    EXPECT_GT(header->status()->y(), header->titleLabel()->y());

    // A server profile whose name is markup: the circular button, the name as written.
    SyncProfile server = testing::completeProfile(QStringLiteral("<b>Boutique</b> &amp;"));
    testing::openTrustedProfile(model, server);
    Host::settle();
    EXPECT_EQ(header->firstLine()->text(),
              QStringLiteral("Profil utilisé « <b>Boutique</b> &amp; »"));
    // With plain text the label shows the tags and the five characters of &amp; as they were
    // typed, instead of bold text and a lone ampersand.
    EXPECT_EQ(header->firstLine()->textFormat(), Qt::PlainText);
    EXPECT_EQ(header->status()->testButton()->objectName(), QStringLiteral("testConnection"));
    EXPECT_EQ(header->status()->testButton()->toolTip(), QStringLiteral("Tester la connexion"));
    // The local folder's button still exists and is merely hidden; testButton() now answers with
    // the other one. A pointer kept from before the change of destination, such as check, is no
    // longer the button on show.
    EXPECT_FALSE(header->findChild<QWidget*>(QStringLiteral("checkTargetFolder"))->isVisible());

    // No selected profile: the title alone.
    AppModelTestAccess(model).setSelectedProfileID(std::nullopt);
    Host::settle();
    EXPECT_FALSE(header->firstLine()->isVisible());
    EXPECT_FALSE(header->status()->isVisible());
}

// Follows one column through taps, its timer, a new path, editing allowed, busy and editing.
// Whether the path is folded carries over from step to step, so moving a step changes what the
// next one starts from.
TEST_F(DeploymentViewTest, ATapUnfoldsThePathOnceNoDoubleTapFollowsAndItFoldsAgainAfterTenSeconds) {
    auto* text = new DeploymentPathText;
    auto* column = new DeploymentPathColumn(analysis.fakes.clock, text);
    Host host(column);
    const QString path = QStringLiteral("/srv/www/<b>x</b>.html");
    // The path is given twice: the column keeps it for the full box and for telling a new path
    // from the same one, while the text widget has its own copy to show.
    column->setColumn(QStringLiteral("Dossier local cible"), QStringLiteral("folder.target"), path);
    text->setPath(path);
    host.showAt(400, 200);
    // The clicks go to the widget around the text, which takes the taps, and not to the text
    // itself.
    QWidget* area = text->parentWidget();
    const QPoint middle = area->rect().center();
    const double wait = DeploymentPathColumn::doubleTapInterval();

    QTest::mouseClick(area, Qt::LeftButton, {}, middle);
    Host::settle();
    EXPECT_FALSE(column->showsFullPath()) << "a second tap may still come";
    // The wait for a second tap runs on the fake clock, so moving it by exactly the interval is
    // enough for the single tap to take effect.
    clock.advance(wait);
    Host::settle();
    ASSERT_TRUE(column->showsFullPath());
    const auto* box = column->findChild<QPlainTextEdit*>(QStringLiteral("fullPath"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->toPlainText(), path) << "every character, never read as markup";
    EXPECT_EQ(column->fullPathButton()->accessibleName(),
              QStringLiteral("Masquer le chemin complet"));

    // Folding and unfolding within the ten seconds starts them again.
    clock.advance(6);
    column->fullPathButton()->click();
    column->fullPathButton()->click();
    ASSERT_TRUE(column->showsFullPath());
    // That makes 12 seconds since the first unfolding but 6 since the second, so the path stays
    // open; without the restart it would have folded at 10. The 4 seconds that follow complete the
    // second count.
    clock.advance(6);
    Host::settle();
    EXPECT_TRUE(column->showsFullPath());
    clock.advance(4);
    Host::settle();
    EXPECT_FALSE(column->showsFullPath());
    EXPECT_EQ(column->fullPathButton()->accessibleName(),
              QStringLiteral("Afficher le chemin complet"));

    // Not editable: a double tap toggles at once, and the tap of its release does nothing more.
    QSignalSpy edits(column, &DeploymentPathColumn::editRequested);
    QTest::mouseDClick(area, Qt::LeftButton, {}, middle);
    Host::settle();
    EXPECT_TRUE(column->showsFullPath());
    // Had the release left a single tap waiting, it would take effect at the end of this interval
    // and fold the path again.
    clock.advance(wait);
    Host::settle();
    EXPECT_TRUE(column->showsFullPath());
    EXPECT_EQ(edits.count(), 0);

    // Another path folds at once.
    column->setColumn(QStringLiteral("Dossier local cible"), QStringLiteral("folder.target"),
                      QStringLiteral("/srv/autre"));
    // Neither the clock nor the event loop has moved: the fold happens inside setColumn, so the
    // full box never keeps an earlier path.
    EXPECT_FALSE(column->showsFullPath());

    // Editable and idle: a double tap folds and asks to edit; busy, it only toggles.
    column->setEditable(true);
    // Asks only whether the button is hidden within the column, whatever the state of the window
    // around it.
    EXPECT_TRUE(column->chooseButton()->isVisibleTo(column));
    EXPECT_EQ(column->chooseButton()->toolTip(), QStringLiteral("Configurer le dossier distant"));
    // Unfolded first, as the fold that comes with the edit could not be seen otherwise.
    column->fullPathButton()->click();
    QTest::mouseDClick(area, Qt::LeftButton, {}, middle);
    EXPECT_EQ(edits.count(), 1);
    EXPECT_FALSE(column->showsFullPath());
    column->setBusy(true);
    EXPECT_FALSE(column->chooseButton()->isEnabled());
    // The path was folded by the edit before, so the toggle of a busy column unfolds it, and the
    // count of edits stays at the one already made.
    QTest::mouseDClick(area, Qt::LeftButton, {}, middle);
    EXPECT_EQ(edits.count(), 1);
    EXPECT_TRUE(column->showsFullPath());

    // While editing, taps belong to the editor.
    column->setBusy(false);
    column->setEditing(true);
    QTest::mouseDClick(area, Qt::LeftButton, {}, middle);
    QTest::mouseClick(area, Qt::LeftButton, {}, middle);
    // Gives the single click the time it would need to act if it still counted as a tap. The path
    // was left unfolded by the busy double tap and must be found so.
    clock.advance(wait);
    Host::settle();
    EXPECT_EQ(edits.count(), 1);
    EXPECT_TRUE(column->showsFullPath());
}

// The edit a double tap starts is also offered to the keyboard: the path is a stop of Tab
// where it may be edited, and Return, Enter or F2 there asks for the edit, folding the path.
TEST_F(DeploymentViewTest, ReturnOrF2OnAnEditablePathStartsItsEdit) {
    auto* text = new DeploymentPathText;
    auto* column = new DeploymentPathColumn(analysis.fakes.clock, text);
    Host host(column);
    column->setColumn(QStringLiteral("Dossier distant"), QStringLiteral("network"),
                      QStringLiteral("/www"));
    text->setPath(QStringLiteral("/www"));
    host.showAt(400, 200);
    // Keyboard focus belongs to the active window. Without this QApplication::focusWidget() could
    // be null, and the keys below would have no widget to go to; hence the assertion that follows.
    QApplication::setActiveWindow(&host.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    QWidget* area = column->pathArea();
    // Readers hear the column's title as the name of the area and the path as its description.
    EXPECT_EQ(area->accessibleName(), QStringLiteral("Dossier distant"));
    EXPECT_EQ(area->accessibleDescription(), QStringLiteral("/www"));

    // The three states are what a case sets; edits is what it expects, both for the Tab stop and
    // for the keys.
    struct Case {
        const char* name;
        bool editable;
        bool busy;
        bool editing;
        bool edits;
    };
    const Case cases[] = {
        {"editable and idle", true, false, false, true},
        {"read-only", false, false, false, false},
        {"busy", true, true, false, false},
        {"already editing", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three states are set in each round, so nothing is left over from the case before.
        column->setEditable(c.editable);
        column->setBusy(c.busy);
        column->setEditing(c.editing);
        // The area is a Tab stop only while an edit could start there, so the keyboard never stops
        // on a path that would ignore its keys. The flag is tested by itself because a focus
        // policy may combine several.
        EXPECT_EQ(bool(area->focusPolicy() & Qt::TabFocus), c.edits);
        if (c.edits) {
            // The area comes just before the full-path button in the Tab order, so one step back
            // from the button lands on it.
            column->fullPathButton()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(QApplication::focusWidget(), area) << "reached with the keyboard";
        }
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2}) {
            // A new spy for each key, so the count is 0 or 1 for that key and not a running total.
            QSignalSpy edits(column, &DeploymentPathColumn::editRequested);
            column->fullPathButton()->click();
            ASSERT_TRUE(column->showsFullPath());
            // Sent to the area itself, whether or not it has the focus, so the cases that refuse
            // an edit check the handling of the key and not just the missing Tab stop.
            QTest::keyClick(area, key);
            EXPECT_EQ(edits.count(), c.edits ? 1 : 0) << int(key);
            EXPECT_EQ(column->showsFullPath(), !c.edits) << "an edit folds the path";
            // A refused key leaves the path open. It is folded here because the next round begins
            // with a click that must unfold it.
            if (column->showsFullPath())
                column->fullPathButton()->click();
        }
    }
}

// Only the two folder icons follow the chosen colour; the network icon stays blue even when yellow
// is chosen. With the blue choice both kinds look the same, so the yellow one is what tells them
// apart.
TEST(DeploymentPathColumnTest, FoldersTakeTheChosenColourAndTheChooseButtonItsHelp) {
    using C = ManualFolderColor;
    EXPECT_EQ(pathColumnIconColor(QStringLiteral("folder.fill"), C::windowsYellow),
              DesignColor::systemYellow);
    EXPECT_EQ(pathColumnIconColor(QStringLiteral("folder.target"), C::windowsYellow),
              DesignColor::systemYellow);
    EXPECT_EQ(pathColumnIconColor(QStringLiteral("network"), C::windowsYellow),
              DesignColor::brandBlue);
    EXPECT_EQ(pathColumnIconColor(QStringLiteral("folder.fill"), C::macOSBlue),
              DesignColor::brandBlue);
    EXPECT_EQ(pathColumnChooseHelp(QStringLiteral("Dossier local"), std::nullopt),
              QStringLiteral("Choisir le dossier local"));
    // The whole title counts and not its beginning: a longer title that starts with the same words
    // gets the other help. A help given by the caller, as in the last case, replaces both.
    EXPECT_EQ(pathColumnChooseHelp(QStringLiteral("Dossier local source"), std::nullopt),
              QStringLiteral("Configurer le dossier distant"));
    EXPECT_EQ(pathColumnChooseHelp(QStringLiteral("Dossier local"), QStringLiteral("Autre")),
              QStringLiteral("Autre"));
}

// Tab reaches every button of the screen that may be pressed, and icon-only controls and the
// bar are named for screen readers.
TEST_F(DeploymentViewTest, TabReachesEveryButtonAndReadersHearEveryControlsName) {
    // The view is built anew for the combined and the separate transfer, and what may be pressed
    // is collected from the screen each time, so a button added later is checked without being
    // listed here.
    for (const bool combined : {true, false}) {
        SyncProfile profile = model.profile();
        profile.combinedTransferEnabled = combined;
        AppModelTestAccess(model).setProfiles({profile});
        AppModelTestAccess(model).setProfile(profile);
        auto* view = new DeploymentView(viewModels);
        Host host(view);
        host.showAt(1100, 800);
        QApplication::setActiveWindow(&host.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));

        std::set<QAbstractButton*> pressable;
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled())
                pressable.insert(button);
            if (button->isVisible()) {
                // A visible text is enough as a name; a button that shows just an icon needs an
                // accessible one. Disabled buttons are checked too, though Tab need not reach
                // them.
                EXPECT_FALSE(button->accessibleName().isEmpty() && button->text().isEmpty())
                    << button->objectName().toStdString() << " has no name";
            }
        }
        // Without a minimum, a screen with no usable button would pass the loop below with nothing
        // to check.
        ASSERT_GE(pressable.size(), 4u) << "paths, test, actions";
        view->header()->status()->testButton()->setFocus(Qt::TabFocusReason);
        std::set<QAbstractButton*> reached;
        // A fixed number of presses ends the walk even if the focus got stuck. The focused widget
        // is noted before each press, so the starting button counts, and stops that are no
        // buttons, such as an editable path, are passed over.
        for (int press = 0; press < 40; ++press) {
            if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
                reached.insert(button);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QAbstractButton* button : pressable)
            EXPECT_TRUE(reached.count(button) == 1)
                << button->objectName().toStdString() << " is never reached"
                << (combined ? " (combined)" : " (separate)");

        EXPECT_EQ(view->progressCard()->progressBar()->accessibleName(),
                  QStringLiteral("Progression"));
        for (const DeploymentPathColumn* column :
             {view->pathsCard()->sourceColumn(), view->pathsCard()->targetColumn()}) {
            EXPECT_EQ(column->fullPathButton()->accessibleName(),
                      QStringLiteral("Afficher le chemin complet"));
            EXPECT_EQ(column->content()->accessibleName(), column->fullPath());
        }
        // Deleting a child takes it out of its parent, so the host's window does not delete it a
        // second time when this round ends.
        delete view;
    }
}

TEST_F(DeploymentViewTest, TheScreenShowsTheProfileCardsOrTheSlotForNone) {
    auto* view = new DeploymentView(viewModels);
    Host host(view);
    host.showAt(1100, 800);
    EXPECT_TRUE(view->pathsCard()->isVisible());
    EXPECT_TRUE(view->progressCard()->isVisible());
    for (const char* name :
         {"errorListSlot", "badgeBannerSlot", "cloudBannersSlot", "remoteNamesBannerSlot",
          "interruptedUploadsBannerSlot", "remoteChangeCardSlot", "noProfileCardSlot",
          "saveChangesButtonSlot"}) {
        const ScreenSlot* slot = view->slot(QString::fromLatin1(name));
        ASSERT_NE(slot, nullptr) << name;
        EXPECT_FALSE(slot->isVisible()) << name << " shows nothing yet";
    }
    // The plan card is the screen's own; a card for no profile waits for there to be none.
    ASSERT_NE(view->planCardSlot()->findChild<PlanCard*>(), nullptr);
    // The slot has content now and must stay hidden all the same while a profile is selected. This
    // also gives it something to show once the profile is gone.
    view->slot(QStringLiteral("noProfileCardSlot"))
        ->slotLayout()
        ->addWidget(new QLabel(QStringLiteral("aucun profil")));
    Host::settle();
    EXPECT_TRUE(view->planCardSlot()->isVisible());
    EXPECT_FALSE(view->slot(QStringLiteral("noProfileCardSlot"))->isVisible());

    // Dropping the selection swaps the three cards for the slot, while the header and the action
    // bar stay in both cases.
    AppModelTestAccess(model).setSelectedProfileID(std::nullopt);
    Host::settle();
    EXPECT_FALSE(view->pathsCard()->isVisible());
    EXPECT_FALSE(view->progressCard()->isVisible());
    EXPECT_FALSE(view->planCardSlot()->isVisible());
    EXPECT_TRUE(view->slot(QStringLiteral("noProfileCardSlot"))->isVisible());
    EXPECT_TRUE(view->header()->isVisible());
    EXPECT_TRUE(view->actionBar()->isVisible());
}

// A failure the error list shows is not said twice: the summary gives way to its banner.
TEST_F(DeploymentViewTest, TheSummaryGivesWayToAnEqualErrorTheListShows) {
    auto* view = new DeploymentView(viewModels);
    Host host(view);
    host.showAt(1100, 800);
    EXPECT_FALSE(view->slot(QStringLiteral("errorListSlot"))->isVisible()) << "no error yet";
    const QString message = QStringLiteral("Le dossier local cible est introuvable.");
    AppModelTestAccess access(model);
    // The same message goes into the error, the status line and the phase, as the summary gives
    // way only to an equal error. Changing just the status line further down brings the summary
    // back while the error still stands.
    access.setErrorMessage(message);
    access.setStatusDetail(message);
    access.setPhase(AppPhase::failed(message));
    Host::settle();
    ASSERT_FALSE(view->viewModel().state().showsSummary);
    // Asserted, since the next line takes the first banner and would read past the end of an empty
    // list.
    ASSERT_EQ(view->errorList()->banners().size(), 1u);
    EXPECT_TRUE(view->errorList()->banners()[0]->isVisible());
    EXPECT_FALSE(view->pathsCard()->summaryLabel()->isVisible());
    access.setStatusDetail(QStringLiteral("Autre chose"));
    Host::settle();
    EXPECT_TRUE(view->pathsCard()->summaryLabel()->isVisible());
}

TEST_F(DeploymentViewTest, TheScreenFollowsTheWindowsLanguage) {
    // Without a status line of the model's, the summary is a key worded by the window.
    AppModelTestAccess(model).setStatusDetail(QString());
    auto* view = new DeploymentView(viewModels);
    Host host(view);
    host.showAt(1100, 800);
    // The language is set on the window after the screen was built and shown, so the texts checked
    // below must have been reworded in place and not just worded correctly when made.
    setEnvironmentLanguage(&host.window, AppLanguage::italian);
    Host::settle();
    EXPECT_EQ(view->pathsCard()->summaryLabel()->text(),
              QStringLiteral("Nessuna analisi disponibile"));
    EXPECT_EQ(
        view->header()->status()->testButton()->toolTip(),
        localizedText(QStringLiteral("Vérifier le dossier local cible"), AppLanguage::italian));
    EXPECT_EQ(view->actionBar()->primaryButton()->title(),
              localizedText(QStringLiteral("Analyser et transférer"), AppLanguage::italian));
    EXPECT_EQ(view->pathsCard()->sourceColumn()->titleLabel()->text(),
              QStringLiteral("Cartella locale di origine"));
    // The progress card's own words too.
    const DeploymentProgressCard& progress = *view->progressCard();
    EXPECT_EQ(progress.findChild<QLabel*>(QStringLiteral("stateTitle"))->text(),
              QStringLiteral("Stato"));
    EXPECT_EQ(progress.analyzeButton()->text(), QStringLiteral("Analizza"));
    EXPECT_EQ(progress.progressBar()->accessibleName(), QStringLiteral("Avanzamento"));
}

} // namespace
} // namespace vistrel
