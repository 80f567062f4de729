// The history page driven as a person drives it, with clicks and keys, on the real model over
// a temporary folder: the empty state, paging, opening rows one at a time (animated or not),
// the reset a new record brings, the clearing and its confirmation, the keyboard and what
// screen readers are told, and records no version of ours would write.
#include "app/AppTestSupport.h"
#include "app/GatedHistoryStore.h"
#include "app/viewmodels/HistoryFileResultsModel.h"
#include "support/ClippedTexts.h"
#include "support/WaitFor.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/Card.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/ValueFormatters.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/history/ElidedText.h"
#include "ui/history/HeaderIcon.h"
#include "ui/history/HistoryButton.h"
#include "ui/history/HistoryClearConfirmation.h"
#include "ui/history/HistoryDetailsPanel.h"
#include "ui/history/HistoryDetailsReveal.h"
#include "ui/history/HistoryPageFixture.h"
#include "ui/history/HistoryPagingBar.h"
#include "ui/history/HistoryRow.h"
#include "ui/history/SymbolMark.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVariantAnimation>

#include <numbers>

namespace vistrel {
namespace {

using Outcome = DeploymentRecord::Outcome;
using Status = DeploymentRecord::FileResult::Status;

// The steps the tests below share, on top of the fixture's open(), click() and settle(). Rows are
// named by their place on the page shown, so the same index gives another record once the page has
// turned. A test that checks end states uses toggle(); one that looks inside a movement uses
// toggleHeld() and then animateTo(), which stand still until told to move.
class HistoryPageTest : public testing::HistoryPageFixture {
protected:
    // Counts from 0 within the shown page: on the third page, row(4) is position 24 of the
    // history. Past the last row it gives nullptr, which the toggles would dereference, so callers
    // name a row that exists.
    HistoryRow* row(int index) const {
        return index < int(page->rows().size()) ? page->rows()[std::size_t(index)] : nullptr;
    }
    void toggle(int index) { click(row(index)->summaryButton()); }
    // Presses a summary and holds the movement it starts where it begins: the test moves it
    // on (`animateTo`) rather than wait for it.
    void toggleHeld(int index) {
        // Sent directly and not through click(), which settles: events handled before the pause
        // below would let the animation leave its starting point.
        QTest::mouseClick(row(index)->summaryButton(), Qt::LeftButton);
        // A failed ASSERT here leaves only this helper, not the test that called it. It needs
        // motion to be allowed, as reduced motion starts no animation.
        ASSERT_EQ(page->animation()->state(), QAbstractAnimation::Running);
        page->animation()->pause();
        settle();
    }
    void animateTo(int milliseconds) {
        // Setting the time applies the values for that moment even while the animation is paused.
        // Reaching the full duration makes Qt stop it, which is how tests that never wait can
        // still expect the Stopped state.
        page->animation()->setCurrentTime(milliseconds);
        settle();
    }
    void record(const QString& profile) {
        // Describes a finished transfer of one file out of one. It is set before the recording
        // starts, so the model does not record on top of an empty progress.
        TransferProgress progress;
        progress.totalFiles = progress.successfulFiles = progress.completedFiles = 1;
        AppModelTestAccess(*model).setProgress(progress);
        // The recording is asynchronous: it is waited for first, then settle() lets the page
        // follow, so callers can check the page as soon as this returns.
        testing::waitFor(
            model->recordDeployment(Outcome::successful, testing::completeProfile(profile)));
        settle();
    }
    QString historyFile() const { return services.services.historyStore->filePath(); }
};

TEST_F(HistoryPageTest, AnEmptyHistoryShowsItsCardAndNothingToClearOrPage) {
    open({});
    // isVisible() is true only when every parent is shown as well, so these checks depend on
    // open() having shown the window and waited for it.
    EXPECT_TRUE(page->emptyCard()->isVisible());
    EXPECT_GE(page->emptyCard()->height(), HistoryPage::emptyCardMinimumHeight);
    EXPECT_FALSE(page->listCard()->isVisible());
    EXPECT_FALSE(page->pagingBar()->isVisible());
    EXPECT_FALSE(page->clearButton()->isEnabled());
    EXPECT_TRUE(page->rows().empty());
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("emptyTitle"))->text(),
              QStringLiteral("Aucun déploiement"));
    // The clear button, disabled, cannot open the confirmation.
    click(page->clearButton());
    EXPECT_EQ(page->confirmation(), nullptr);
}

TEST_F(HistoryPageTest, TheArrowsMoveTenRecordsAtATimeAndOnlyThoseRowsExist) {
    // `nexts` is the number of clicks on the next arrow, and the last two fields say which arrows
    // stay enabled. Eleven records make two pages: one click leads to a page with the single row
    // "Site 11". With a hundred, nine clicks lead to the tenth page, which starts at 9 × 10 + 1 =
    // 91.
    const struct {
        int records;
        int nexts;
        int rows;
        const char* firstProfile;
        const char* label;
        bool previous, next;
    } cases[] = {
        {1, 0, 1, "Site 1", "Page 1 sur 1", false, false},
        {10, 0, 10, "Site 1", "Page 1 sur 1", false, false},
        {11, 0, 10, "Site 1", "Page 1 sur 2", false, true},
        {11, 1, 1, "Site 11", "Page 2 sur 2", true, false},
        {100, 9, 10, "Site 91", "Page 10 sur 10", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.records << " records, " << c.nexts << " pages on");
        // Each case gets a new model and page. The page of the last case stays open after the
        // loop, and the checks below it count on those hundred records at page ten: keep that case
        // last.
        open(testing::historyRecords(c.records));
        for (int i = 0; i < c.nexts; ++i)
            click(page->pagingBar()->nextButton());
        ASSERT_EQ(int(page->rows().size()), c.rows);
        // Counts the row widgets in the whole widget tree, so rows of a page already left must be
        // gone, not just hidden or missing from rows().
        EXPECT_EQ(page->findChildren<HistoryRow*>().size(), c.rows);
        EXPECT_EQ(row(0)->profileText(), QString::fromUtf8(c.firstProfile));
        EXPECT_EQ(page->pagingBar()->pageLabel()->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(page->pagingBar()->countLabel()->text(),
                  QStringLiteral("%1 opération(s)").arg(c.records));
        EXPECT_EQ(page->pagingBar()->previousButton()->isEnabled(), c.previous);
        EXPECT_EQ(page->pagingBar()->nextButton()->isEnabled(), c.next);
        EXPECT_TRUE(page->pagingBar()->isVisible());
    }
    // Back from the last page, and a page asked for past the end: the last one is shown and
    // the request kept.
    click(page->pagingBar()->previousButton());
    // The ninth page has index 8 and starts after 80 records, hence "Site 81".
    EXPECT_EQ(row(0)->profileText(), QStringLiteral("Site 81"));
    // Page numbers count from 0 here while the label counts from 1: a hundred records have pages 0
    // to 9, so 50 is shown as 9, the page labelled 10.
    page->showPage(50);
    EXPECT_EQ(page->requestedPage(), 50);
    EXPECT_EQ(page->shownPage().index, 9);
    EXPECT_EQ(row(9)->profileText(), QStringLiteral("Site 100"));
}

TEST_F(HistoryPageTest, OpeningARowThenAnotherMovesBothInOneAnimation) {
    std::vector<DeploymentRecord> records = testing::historyRecords(3);
    // historyRecords() leaves the file results empty; two for each record give every panel a list
    // to unfold.
    for (DeploymentRecord& record : records)
        record.fileResults = testing::fileResults(2);
    open(std::move(records));
    // Both pointers are used to the end of the test, so opening and closing must keep the row
    // widgets and not rebuild them.
    HistoryRow* a = row(0);
    HistoryRow* b = row(1);
    EXPECT_FALSE(a->reveal()->isVisible()) << "closed details are hidden";
    EXPECT_EQ(a->summaryButton()->accessibleDescription(), QStringLiteral("Détails masqués"));

    toggleHeld(0);
    // The position changes with the click, while the movement is still held at its start. The
    // accessible description of the row being closed follows the same rule further down.
    EXPECT_EQ(page->expandedPosition(), 0);
    animateTo(HistoryPage::openingMilliseconds);
    EXPECT_EQ(page->animation()->state(), QAbstractAnimation::Stopped);
    EXPECT_DOUBLE_EQ(a->revealProgress(), 1);
    // The natural height is asked for at the current width, since wrapped text needs more height
    // when it has less room.
    EXPECT_EQ(a->reveal()->height(), a->reveal()->naturalHeight(a->reveal()->width()));
    EXPECT_DOUBLE_EQ(a->chevron()->angle(), std::numbers::pi);
    EXPECT_EQ(a->summaryButton()->accessibleDescription(), QStringLiteral("Détails affichés"));

    toggleHeld(1);
    EXPECT_EQ(page->expandedPosition(), 1);
    EXPECT_EQ(a->summaryButton()->accessibleDescription(), QStringLiteral("Détails masqués"));
    animateTo(HistoryPage::openingMilliseconds / 2);
    // One clock drives both rows: at half time one has gone from 1 down to 0.5 and the other from
    // 0 up to 0.5. The easing must therefore pass through one half at half time.
    EXPECT_NEAR(a->revealProgress(), 0.5, 0.01);
    EXPECT_NEAR(b->revealProgress(), 0.5, 0.01);
    EXPECT_NEAR(b->chevron()->angle(), std::numbers::pi / 2, 0.05);
    // The details keep their full height throughout and only the reveal around them grows. With a
    // natural height of 200, the reveal would be about 100 high here and the details still 200;
    // the margin of 2 absorbs rounding.
    const int natural = b->reveal()->naturalHeight(b->reveal()->width());
    EXPECT_NEAR(b->reveal()->height(), natural / 2, 2) << "the panel is cut, not squeezed";
    EXPECT_EQ(b->details()->height(), natural);
    animateTo(HistoryPage::openingMilliseconds);
    EXPECT_DOUBLE_EQ(a->revealProgress(), 0);
    EXPECT_FALSE(a->reveal()->isVisible());
    EXPECT_DOUBLE_EQ(b->revealProgress(), 1);

    // Its summary again closes it.
    toggleHeld(1);
    animateTo(HistoryPage::openingMilliseconds);
    // No open row is an empty value, not 0: 0 is the first record of the history, as the check
    // after the first toggle shows.
    EXPECT_FALSE(page->expandedPosition());
    EXPECT_DOUBLE_EQ(b->revealProgress(), 0);
    EXPECT_DOUBLE_EQ(b->chevron()->angle(), 0);
}

TEST_F(HistoryPageTest, UnderReducedMotionARowOpensAndClosesAtOnce) {
    // This setting belongs to the whole application; TearDown puts it back, so the tests that need
    // movement are not affected.
    setApplicationReducesMotion(true);
    open(testing::historyRecords(2));
    toggle(0);
    // Accepts any state but Running, so it does not matter whether the animation was never started
    // or has already ended.
    EXPECT_NE(page->animation()->state(), QAbstractAnimation::Running);
    HistoryDetailsReveal* reveal = row(0)->reveal();
    EXPECT_GT(reveal->height(), 0);
    EXPECT_EQ(reveal->height(), reveal->naturalHeight(reveal->width()));
    EXPECT_DOUBLE_EQ(row(0)->chevron()->angle(), std::numbers::pi);
    toggle(1);
    EXPECT_FALSE(reveal->isVisible());
    EXPECT_DOUBLE_EQ(row(1)->revealProgress(), 1);

    // Asked for while a row moves, reduced motion ends the movement where it was going.
    setApplicationReducesMotion(false);
    // Row 1 is open at this point, so this starts closing it while row 0 opens. The movement is
    // paused at its start and cannot finish by itself: only the change of setting below can bring
    // the rows to 1 and 0.
    toggleHeld(0);
    setApplicationReducesMotion(true);
    settle();
    EXPECT_NE(page->animation()->state(), QAbstractAnimation::Running);
    EXPECT_DOUBLE_EQ(row(0)->revealProgress(), 1);
    EXPECT_DOUBLE_EQ(row(1)->revealProgress(), 0);
}

TEST_F(HistoryPageTest, ANewRecordBringsThePageBackToTheFirstWithEveryRowClosed) {
    // The store is given the same thirty records the model will show, so that file and model agree
    // when another is added: 31 records make the four pages expected at the end.
    services.services.historyStore->write(testing::historyRecords(30));
    open(services.services.historyStore->load());
    click(page->pagingBar()->nextButton());
    click(page->pagingBar()->nextButton());
    ASSERT_EQ(page->shownPage().index, 2);
    toggle(4);
    // The position counts over the whole history, not the page: 2 pages × 10 rows + 4 = 24.
    ASSERT_EQ(page->expandedPosition(), 24);

    record(QStringLiteral("Nouveau"));
    EXPECT_EQ(page->shownPage().index, 0);
    EXPECT_EQ(page->requestedPage(), 0);
    EXPECT_FALSE(page->expandedPosition());
    ASSERT_EQ(page->rows().size(), 10u);
    EXPECT_EQ(row(0)->profileText(), QStringLiteral("Nouveau"));
    for (HistoryRow* shown : page->rows())
        EXPECT_DOUBLE_EQ(shown->revealProgress(), 0);
    EXPECT_EQ(page->pagingBar()->pageLabel()->text(), QStringLiteral("Page 1 sur 4"));
}

TEST_F(HistoryPageTest, TheConfirmationCancelsByDefaultAndClearAllClears) {
    // This store holds a clearing back until its `release` is set, which gives the test time to
    // look at the page while the clearing is under way.
    auto store = std::make_shared<testing::GatedHistoryStore>(services.folder.path() +
                                                              QStringLiteral("/gated"));
    // Replaced before open(), because the model is made there from the services as they stand.
    services.services.historyStore = store;
    open(testing::historyRecords(12));

    // Escape, then Return (the default button), then "Annuler": nothing is cleared.
    for (const char* answer : {"escape", "return", "cancel"}) {
        SCOPED_TRACE(answer);
        click(page->clearButton());
        // click() has returned with the box still up, so the page must show it without a nested
        // event loop: a blocking exec() would leave the test stuck in that click.
        HistoryClearConfirmation* box = page->confirmation();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        // Return presses the default button and Escape the escape button. Both must be the cancel
        // button, so that a key pressed by habit erases nothing.
        EXPECT_EQ(box->defaultButton(), box->cancelButton());
        EXPECT_EQ(box->escapeButton(), box->cancelButton());
        EXPECT_EQ(box->text(), QStringLiteral("Effacer tout l’historique ?"));
        EXPECT_EQ(box->cancelButton()->text(), QStringLiteral("Annuler"));
        EXPECT_EQ(box->clearButton()->text(), QStringLiteral("Tout effacer"));
        EXPECT_EQ(box->buttonRole(box->clearButton()), QMessageBox::DestructiveRole);
        if (std::string_view(answer) == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (std::string_view(answer) == "return")
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
        settle();
        // The page lets go of the box once it is answered, so `box` must not be used after
        // settle(). The next round asks for a new one.
        EXPECT_EQ(page->confirmation(), nullptr);
        EXPECT_FALSE(model->deploymentHistory().isClearingHistory());
        EXPECT_EQ(model->deploymentHistory().history().size(), 12u);
    }

    click(page->clearButton());
    QTest::mouseClick(page->confirmation()->clearButton(), Qt::LeftButton);
    settle();
    // The store has not been released, so the clearing is still pending however many events
    // settle() handles.
    EXPECT_TRUE(model->deploymentHistory().isClearingHistory());
    EXPECT_TRUE(page->clearingIndicator()->isVisible());
    EXPECT_FALSE(page->clearButton()->isEnabled());
    // Ten of the twelve records, the first page: the rows leave only after the clearing has
    // succeeded, since a failure must keep them.
    EXPECT_EQ(page->rows().size(), 10u) << "shown until the store has answered";

    store->release.set_value();
    testing::waitFor(model->deploymentHistory().waitForHistoryClearing());
    settle();
    EXPECT_FALSE(page->clearingIndicator()->isVisible());
    EXPECT_TRUE(page->emptyCard()->isVisible());
    EXPECT_FALSE(page->pagingBar()->isVisible());
    EXPECT_TRUE(page->rows().empty());
    EXPECT_FALSE(page->clearError()->isVisible());
}

TEST_F(HistoryPageTest, AClearingThatFailsKeepsTheRecordsAndSaysSo) {
    auto store = std::make_shared<testing::GatedHistoryStore>(services.folder.path() +
                                                              QStringLiteral("/gated"));
    // Both are set before the clearing starts, so the store answers without being held, and
    // answers with a failure.
    store->fails = true;
    store->release.set_value();
    services.services.historyStore = store;
    open(testing::historyRecords(3));
    EXPECT_FALSE(page->clearError()->isVisible());
    click(page->clearButton());
    QTest::mouseClick(page->confirmation()->clearButton(), Qt::LeftButton);
    settle();
    testing::waitFor(model->deploymentHistory().waitForHistoryClearing());
    settle();
    ASSERT_TRUE(page->clearError()->isVisible());
    EXPECT_EQ(page->clearErrorLabel()->text(), *model->deploymentHistory().historyClearError());
    // Only the beginning is compared, which leaves room for a reason after the fixed sentence.
    EXPECT_TRUE(page->clearErrorLabel()->text().startsWith(
        QStringLiteral("L’historique n’a pas pu être effacé.")));
    EXPECT_EQ(page->rows().size(), 3u);
    EXPECT_TRUE(page->clearButton()->isEnabled()) << "the user may try again";
}

// Under the sanitizers of the test preset, any read of the replaced list fails here.
TEST_F(HistoryPageTest, ARecordingWhileARowOfAThousandResultsIsOpenReadsNothingStale) {
    std::vector<DeploymentRecord> records = testing::historyRecords(5);
    records[0].fileResults = testing::fileResults(1000);
    services.services.historyStore->write(records);
    setApplicationReducesMotion(true);
    open(services.services.historyStore->load());
    toggle(0);
    QListView* list = row(0)->details()->fileList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->rowCount(), 1000);
    settle();
    // The model's list is replaced; before the page follows on the next turn, the open list
    // is drawn from the new one.
    std::vector<DeploymentRecord> replaced = services.services.historyStore->load();
    // Inserting in front moves the open record from position 0 to 1. A list that found its results
    // by position would now read those of the new record, which has none, instead of the thousand.
    replaced.insert(replaced.begin(), testing::historyRecord(QStringLiteral("Nouveau")));
    // The records the open list was built from are replaced here. There is no settle() before the
    // grab, so the page has not yet heard of the change when it is painted.
    AppModelTestAccess(*model).setHistory(std::move(replaced));
    // grab() paints at once, without returning to the event loop, so the stale moment cannot slip
    // by.
    window->grab();
    // `list` may be used up to here only: the settle() below lets the page follow the new history
    // and close the row.
    EXPECT_EQ(list->model()->rowCount(), 1000);
    EXPECT_EQ(list->model()->index(999, 0).data(), QStringLiteral("pages/page-999.html"));
    settle();
    EXPECT_FALSE(page->expandedPosition());

    // The same through the model's own recording, the row open again.
    toggle(1);
    ASSERT_NE(row(1)->details()->fileList(), nullptr);
    record(QStringLiteral("Encore"));
    window->grab();
    EXPECT_EQ(row(0)->profileText(), QStringLiteral("Encore"));
    EXPECT_FALSE(page->expandedPosition());
}

TEST_F(HistoryPageTest, TabGoesThroughHeaderRowsAndPagingAndSpaceOrReturnToggles) {
    open(testing::historyRecords(12));
    // An unseen badge gives the badges button its dot and its spoken description, both checked
    // further down.
    AppModelTestAccess(*model).setUnseenBadges({Badge::firstDeployment});
    settle();
    // Without an active window no widget has the focus, and the keys below are sent to whichever
    // widget has it.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Thirteen stops: two header buttons, ten summaries and the next arrow. The twelve records are
    // what make a second page, and so an enabled next arrow.
    std::vector<QWidget*> expected{page->badgesButton(), page->clearButton()};
    for (HistoryRow* shown : page->rows())
        expected.push_back(shown->summaryButton());
    // The previous arrow is disabled on the first page.
    expected.push_back(page->pagingBar()->nextButton());
    page->badgesButton()->setFocus(Qt::TabFocusReason);
    // The first stop is focused by hand, so the loop starts at 1 and presses Tab twelve times.
    std::vector<QWidget*> reached{QApplication::focusWidget()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    // Compares the widgets themselves in order, so an extra stop, such as something inside a
    // closed row, fails as surely as a missing one.
    EXPECT_EQ(reached, expected);

    HistoryButton* summary = row(2)->summaryButton();
    summary->setFocus(Qt::TabFocusReason);
    QTest::keyClick(summary, Qt::Key_Space);
    settle();
    // Motion is allowed in this test, yet nothing waits for it: the position follows the key
    // press, not the end of the movement.
    EXPECT_EQ(page->expandedPosition(), 2);
    QTest::keyClick(summary, Qt::Key_Return);
    settle();
    EXPECT_FALSE(page->expandedPosition());

    // What screen readers are told.
    EXPECT_EQ(page->badgesButton()->accessibleName(), QStringLiteral("Badges"));
    EXPECT_EQ(page->badgesButton()->accessibleDescription(), QStringLiteral("Nouveau badge"));
    EXPECT_TRUE(page->badgesIcon()->showsDot());
    EXPECT_EQ(page->clearButton()->accessibleName(), QStringLiteral("Effacer l’historique"));
    EXPECT_EQ(page->pagingBar()->previousButton()->accessibleName(),
              QStringLiteral("Page précédente"));
    EXPECT_EQ(page->pagingBar()->nextButton()->accessibleName(), QStringLiteral("Page suivante"));
    const QString name = row(0)->summaryButton()->accessibleName();
    // The spoken name starts with the status, holds the profile and ends with the date as the row
    // itself words it.
    EXPECT_TRUE(name.startsWith(QStringLiteral("Réussi, "))) << name.toStdString();
    EXPECT_TRUE(name.contains(QStringLiteral("Site 1"))) << name.toStdString();
    EXPECT_TRUE(name.endsWith(row(0)->dateText())) << name.toStdString();

    AppModelTestAccess(*model).setUnseenBadges({});
    settle();
    EXPECT_TRUE(page->badgesButton()->accessibleDescription().isEmpty());
    EXPECT_FALSE(page->badgesIcon()->showsDot());

    click(page->badgesButton());
    EXPECT_TRUE(model->badges().showsBadges());
}

TEST_F(HistoryPageTest, TheRowAndItsDetailsWordTheRecord) {
    std::vector<DeploymentRecord> records = testing::historyRecords(4);
    records[0].outcome = Outcome::partial;
    records[0].status = QStringLiteral("Partiel");
    records[0].successfulFiles = 7;
    records[0].totalFiles = 9;
    records[0].failedFiles = 2;
    // The duration covers the transfer alone. Adding the analysis gives the elapsed time shown on
    // the row: 30 + 12 = 42 seconds, "00:42".
    records[0].duration = 30;
    records[0].analysisDuration = 12;
    records[0].isLocalDestination = true;
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. Hours appear only when there
    // are some, as "00:42" above has none.
    records[1].duration = 3725;
    records[1].sourcePath.reset();
    records[1].targetPath.reset();
    // An absent list differs from an empty one: absent says that the details were not kept, empty
    // says that no file was transferred. Each has its own notice, checked below.
    records[2].fileResults.reset();
    records[3].fileResults = testing::fileResults(1);
    setApplicationReducesMotion(true);
    open(std::move(records));

    HistoryRow* partial = row(0);
    EXPECT_EQ(partial->titleText(), QStringLiteral("Partiel"));
    EXPECT_EQ(partial->statusMark()->symbol(), Symbol::exclamationmarkTriangleFill);
    EXPECT_EQ(partial->statusMark()->color(), DesignColor::systemOrange);
    EXPECT_EQ(partial->fileCountText(), QStringLiteral("7/9 réussis"));
    EXPECT_EQ(partial->elapsedText(), QStringLiteral("00:42"));
    EXPECT_EQ(row(1)->statusMark()->symbol(), Symbol::checkmarkCircleFill);
    EXPECT_EQ(row(1)->elapsedText(), QStringLiteral("01:02:05"));
    using Lines = std::vector<std::pair<QString, QString>>;
    // Compares the order of the lines as well as their words. The volume uses decimal units: 1 234
    // 567 bytes are 1.23 million, shown as "1,2 Mo".
    EXPECT_EQ(partial->details()->lines(),
              (Lines{{QStringLiteral("Réussis"), QStringLiteral("7")},
                     {QStringLiteral("Échecs"), QStringLiteral("2")},
                     {QStringLiteral("Volume transféré"), QStringLiteral("1,2 Mo")},
                     {QStringLiteral("Écoulé"), QStringLiteral("00:42")},
                     {QStringLiteral("Analyse"), QStringLiteral("00:12")},
                     {QStringLiteral("Transfert"), QStringLiteral("00:30")}}));
    QStringList texts;
    for (const QLabel* label : partial->details()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Dossier local source")));
    // The target is called a local folder because the record is marked as having a local
    // destination.
    EXPECT_TRUE(texts.contains(QStringLiteral("Dossier local cible")));
    EXPECT_EQ(partial->details()->notice()->text(), QStringLiteral("Aucun fichier transféré."));
    // No paths kept, no folder blocks; no file results kept, the older operation's notice.
    EXPECT_TRUE(row(1)->details()->findChildren<WrappedPlainText*>().isEmpty());
    EXPECT_EQ(row(2)->details()->notice()->text(),
              QStringLiteral("Le détail par fichier n’est pas disponible pour cette ancienne "
                             "opération."));
    // One result: a list one row high, built only once the row opens.
    EXPECT_EQ(row(3)->details()->fileList(), nullptr);
    toggle(3);
    QListView* list = row(3)->details()->fileList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->height(), HistoryDetailsPanel::fileRowHeight);
    // In batched mode the view lays its items out in portions between events, so a long list does
    // not block the window while it opens.
    EXPECT_EQ(list->layoutMode(), QListView::Batched);
}

TEST_F(HistoryPageTest, RecordsNoVersionWroteShowAsTheyAreAndNothingIsWritten) {
    std::vector<DeploymentRecord> records = testing::historyRecords(6);
    // Holds markup, an ampersand that a button or label could take for a shortcut, and U+202E,
    // which makes the text after it display from right to left.
    records[0].profileName = QStringLiteral("<b>Site</b> & co\u202Etxt.exe");
    records[1].profileName = QStringLiteral("Ligne 1\nLigne 2");
    // The slash and 4095 letters make a path of 4096 characters without a space, so wrapping
    // cannot rely on word breaks.
    records[1].sourcePath = QStringLiteral("/") + QString(4095, u'a');
    records[2].outcome.reset();
    records[2].status = QStringLiteral("Statut d’une autre version");
    records[3].date = *Date::fromIso8601(QStringLiteral("0001-01-01T00:00:00Z"));
    records[4].date = *Date::fromIso8601(QStringLiteral("9999-12-31T23:59:59Z"));
    records[4].profileName.reset();
    records[4].sourcePath.reset();
    records[4].targetPath.reset();
    records[4].fileResults.reset();
    records[4].analysisDuration.reset();
    // Two records share an id, so rows cannot be found or merged by it.
    records[5].id = records[4].id;
    // The same path twice, with different results. The second one has a message that is present
    // but empty, unlike the absent one that fileResults() gives.
    records[5].fileResults = std::vector<DeploymentRecord::FileResult>{
        {QStringLiteral("a.html"), ChangeAction::add, Status::failed, QStringLiteral("refusé")},
        {QStringLiteral("a.html"), ChangeAction::add, Status::successful, QString()},
    };
    services.services.historyStore->write(records);
    // Read after the test's own write, so any difference at the end comes from showing the
    // records.
    const std::optional<QByteArray> before = testing::fileBytes(historyFile());
    setApplicationReducesMotion(true);
    // In this order, not the file's newest first, so each row is the case it stands for.
    open(records);
    ASSERT_EQ(page->rows().size(), 6u) << "two records with one id both show";

    const auto* html = row(0)->findChild<ElidedText*>(QStringLiteral("profileName"));
    // `records` was passed to open() as a copy, not moved, so it can still serve as the expected
    // value here.
    EXPECT_EQ(html->text(), *records[0].profileName) << "plain text, never markup";
    const auto* lines = row(1)->findChild<ElidedText*>(QStringLiteral("profileName"));
    EXPECT_EQ(lines->shownText().count(u'\n'), 0);
    EXPECT_EQ(lines->height(), lines->fontMetrics().height()) << "one line";
    EXPECT_EQ(row(2)->titleText(), QStringLiteral("Statut d’une autre version"));
    // With no outcome and a status no rule knows, the mark has to come from the counts.
    EXPECT_EQ(row(2)->statusMark()->symbol(), Symbol::checkmarkCircleFill) << "3 of 3";
    EXPECT_FALSE(row(3)->dateText().isEmpty());
    EXPECT_TRUE(row(4)->dateText().contains(QStringLiteral("9999")))
        << row(4)->dateText().toStdString();
    EXPECT_TRUE(row(4)->profileText().isEmpty());

    toggle(1);
    auto* path = row(1)->details()->findChild<WrappedPlainText*>(QStringLiteral("folderPath"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->text().size(), 4096);
    EXPECT_GT(path->height(), 10 * path->fontMetrics().height()) << "it wraps";
    // The height alone would not show that the path stays inside its panel, so its right edge is
    // checked too.
    EXPECT_LE(path->geometry().right(), row(1)->details()->width());
    toggle(5);
    QListView* list = row(5)->details()->fileList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->rowCount(), 2) << "a repeated path is a row of its own";
    EXPECT_EQ(list->height(), 2 * HistoryDetailsPanel::fileRowHeight);
    toggle(4);
    EXPECT_TRUE(row(4)->details()->findChildren<WrappedPlainText*>().isEmpty());
    // Painting the window brings its layout up to date before the texts are measured for clipping.
    window->grab();
    EXPECT_TRUE(testing::clippedTexts(*window).empty());
    EXPECT_EQ(testing::fileBytes(historyFile()), before);
}

TEST_F(HistoryPageTest, TenThousandRecordsAndAHundredThousandResultsOpenAtOnce) {
    std::vector<DeploymentRecord> records = testing::historyRecords(10'000);
    records[0].fileResults = testing::fileResults(100'000);
    services.services.historyStore->write(records);
    // Drops the generated records before loading them back, so that the hundred thousand results
    // are not held twice.
    records.clear();
    const std::optional<QByteArray> before = testing::fileBytes(historyFile());
    std::vector<DeploymentRecord> loaded = services.services.historyStore->load();
    ASSERT_EQ(loaded.size(), 10'000u) << "only appends cap the history";
    setApplicationReducesMotion(true);
    open(std::move(loaded));
    // The number of row widgets depends on the page size, not on the history: ten for ten thousand
    // records, which make 10 000 / 10 = 1000 pages.
    EXPECT_EQ(page->findChildren<HistoryRow*>().size(), 10);
    EXPECT_EQ(page->pagingBar()->pageLabel()->text(), QStringLiteral("Page 1 sur 1000"));
    EXPECT_EQ(page->pagingBar()->countLabel()->text(), QStringLiteral("10000 opération(s)"));
    toggle(0);
    QListView* list = row(0)->details()->fileList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->rowCount(), 100'000);
    // The list grows with its rows only up to this maximum, then scrolls; the one-row and two-row
    // lists in the tests above stay below it.
    EXPECT_EQ(list->height(), HistoryDetailsPanel::fileListMaximumHeight);
    window->grab();
    EXPECT_EQ(testing::fileBytes(historyFile()), before);
}

} // namespace
} // namespace vistrel
