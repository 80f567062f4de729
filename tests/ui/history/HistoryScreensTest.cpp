// The history page as a person sees it, each state pictured by the shared harness in French
// light and dark, Italian and the long-text table, and checked for cut-off texts: empty, a
// full page, the second of two, rows open on every kind of file result, older records, the
// clearing under way and failed, the unseen-badge dot, and the confirmation.
#include "support/ScreenPictures.h"
#include "ui/design/GlyphPainting.h"
#include "ui/history/HeaderIcon.h"
#include "ui/history/HistoryButton.h"
#include "ui/history/HistoryClearConfirmation.h"
#include "ui/history/HistoryPageFixture.h"
#include "ui/history/HistoryPagingBar.h"
#include "ui/history/HistoryRow.h"

#include <QPushButton>

namespace vistrel {
namespace {

using Outcome = DeploymentRecord::Outcome;
using Status = DeploymentRecord::FileResult::Status;

const QSize pictureSize(960, 820);

// Each test hands its records to open(), brings the page to one state by clicks or by setting the
// model directly, settles, and pictures it. Settling comes before the picture, which otherwise
// could catch the page before it has taken the change in.
class HistoryScreensTest : public testing::HistoryPageFixture {
protected:
    void SetUp() override {
        HistoryPageFixture::SetUp();
        // Rows show their end state at once, as a person sees them once they stopped moving.
        setApplicationReducesMotion(true);
    }
    // Takes one image per standard variant and asks each for more than 20 distinct colours, so a
    // page that failed to draw is caught without a reference image. The check does not stop at the
    // first blank variant, so one run reports them all under the state's name.
    void picture(const QString& state) {
        const std::vector<QImage> pictures = testing::pictureStandardVariants(*window, state);
        for (const QImage& image : pictures)
            EXPECT_GT(testing::distinctColours(image), 20) << state.toStdString() << " looks blank";
    }
    // The index counts within the page being shown, not within all records, and is not
    // bounds-checked: it must be below page->rows().size().
    void openRow(int index) {
        QTest::mouseClick(page->rows()[std::size_t(index)]->summaryButton(), Qt::LeftButton);
        settle();
    }
};

// A page as deployments leave it: every outcome, local and server targets, one older record.
std::vector<DeploymentRecord> variedPage(int count) {
    std::vector<DeploymentRecord> records = testing::historyRecords(count);
    const Outcome outcomes[] = {Outcome::successful, Outcome::partial, Outcome::stopped,
                                Outcome::failed};
    for (int i = 0; i < count; ++i) {
        DeploymentRecord& record = records[std::size_t(i)];
        // The outcomes repeat every four records: 0 is successful, 1 partial, 2 stopped, 3 failed,
        // and 4 is successful again.
        record.outcome = outcomes[i % 4];
        record.status = DeploymentRecord::statusText(*record.outcome);
        // Counts down from 40, so eleven records end at 30. More than 41 records would make it
        // negative.
        record.successfulFiles = 40 - i;
        record.totalFiles = 42;
        record.failedFiles = record.outcome == Outcome::partial ? 2 : 0;
        record.duration = 12.4 * (i + 1);
        // Records 0, 3, 6 and 9 get an analysis time, here 3.2, 12.8, 22.4 and 32; the others keep
        // what historyRecords gave them.
        if (i % 3 == 0)
            record.analysisDuration = 3.2 * (i + 1);
        // Odd indexes are also the partial and failed ones in the cycle of four, so those two
        // outcomes are pictured with a local destination.
        if (i % 2 == 1) {
            record.isLocalDestination = true;
            record.targetPath = QStringLiteral("/media/sauvegarde/site");
        }
    }
    // Writes to the second record, so count must be at least 2. The long name puts the row's text
    // under pressure in a page of otherwise ordinary names.
    records[1].profileName = QStringLiteral("Boutique en ligne — production européenne principale");
    return records;
}

TEST_F(HistoryScreensTest, EmptyFullPageAndSecondPage) {
    open({}, pictureSize);
    picture(QStringLiteral("empty"));

    open(variedPage(11), pictureSize);
    picture(QStringLiteral("full-page"));
    QTest::mouseClick(page->pagingBar()->nextButton(), Qt::LeftButton);
    settle();
    // Eleven records leave one row here, which means ten to a page. The test stops if the click
    // did not turn the page, rather than picture the first page under the second one's name.
    ASSERT_EQ(page->rows().size(), 1u);
    picture(QStringLiteral("page-2-of-11"));
}

TEST_F(HistoryScreensTest, RowsOpenOnTheirResults) {
    std::vector<DeploymentRecord> records = variedPage(3);
    std::vector<DeploymentRecord::FileResult> results;
    const ChangeAction actions[] = {ChangeAction::add,        ChangeAction::modify,
                                    ChangeAction::delete_,    ChangeAction::identical,
                                    ChangeAction::protected_, ChangeAction::unmanagedRemote};
    const Status statuses[] = {Status::successful, Status::failed, Status::notTransferred};
    int n = 0;
    // Six actions by three statuses give 18 results, so each action is seen with each status. The
    // running number keeps the paths distinct, and a message goes with the failed ones alone.
    for (const ChangeAction action : actions) {
        for (const Status status : statuses) {
            results.push_back({QStringLiteral("site/%1/page-%2.html").arg(rawValue(action)).arg(n),
                               action, status,
                               status == Status::failed
                                   ? std::optional(QStringLiteral("Permission refusée par le "
                                                                  "serveur (550)."))
                                   : std::nullopt});
            ++n;
        }
    }
    // Index 4 is the second action with the second status, a modified file that failed, so the
    // path of over 300 characters shares its row with an error message.
    results[4].relativePath =
        QStringLiteral("site/") + QString(300, u'x') + QStringLiteral(".html");
    records[0].fileResults = results;
    // variedPage left this record successful with no failed file. The outcome, its text and the
    // count are changed together to agree with the results: one failure for each of the six
    // actions makes 6.
    records[0].outcome = Outcome::partial;
    records[0].status = QStringLiteral("Partiel");
    records[0].failedFiles = 6;
    records[0].analysisDuration = 8;
    open(records, pictureSize);
    openRow(0);
    picture(QStringLiteral("open-on-every-result"));
}

TEST_F(HistoryScreensTest, OlderRecordsAndARunWithoutFiles) {
    std::vector<DeploymentRecord> records = testing::historyRecords(3);
    // Written by an older version: its own status, no outcome, no results, no folders.
    records[0].outcome.reset();
    records[0].status = QStringLiteral("Terminé");
    records[0].fileResults.reset();
    records[0].analysisDuration.reset();
    records[0].sourcePath.reset();
    // The list is present but empty, which is not the same as the absent list of record 0: here
    // the results are known and there are none.
    records[1].fileResults = std::vector<DeploymentRecord::FileResult>{};
    records[1].totalFiles = records[1].successfulFiles = 0;
    records[1].transferredBytes = 0;
    open(records, pictureSize);
    openRow(0);
    picture(QStringLiteral("legacy-record"));
    openRow(1);
    picture(QStringLiteral("no-file"));
}

TEST_F(HistoryScreensTest, ClearingItsFailureTheBadgeDotAndTheConfirmation) {
    open(variedPage(4), pictureSize);
    // The state is set on the model directly, so no real clearing runs and the page stays in it
    // for as long as the pictures take.
    AppModelTestAccess(*model).setIsClearingHistory(true);
    settle();
    picture(QStringLiteral("clearing"));

    AppModelTestAccess(*model).setIsClearingHistory(false);
    AppModelTestAccess(*model).setHistoryClearError(
        WordedText::key(QStringLiteral("L’historique n’a pas pu être effacé. Aucune opération n’a "
                                       "été retirée de l’affichage. Vérifiez l’accès au stockage, "
                                       "puis réessayez.")));
    settle();
    picture(QStringLiteral("clear-error"));

    // The error is withdrawn first, so the next pictures show the badge's dot without the message.
    AppModelTestAccess(*model).setHistoryClearError(std::nullopt);
    AppModelTestAccess(*model).setUnseenBadges({Badge::firstDeployment});
    settle();
    // Calls the harness itself instead of picture(), because the images are needed afterwards to
    // read a pixel.
    const std::vector<QImage> dot =
        testing::pictureStandardVariants(*window, QStringLiteral("unseen-badge"));
    // The amber dot is drawn on the rosette's corner.
    const HeaderIcon* icon = page->badgesIcon();
    // The widget gives its position in logical points while the image is addressed in device
    // pixels, hence the ratio: at a ratio of 2, the point (900, 40) is read at pixel (1800, 80).
    const QPoint centre =
        icon->mapTo(window.get(), icon->dotRect().center().toPoint()) * dot[0].devicePixelRatio();
    const QColor seen = dot[0].pixelColor(centre);
    // Amber is told by much red and little blue. Bounds rather than an exact colour leave room for
    // small differences in shade.
    EXPECT_GT(seen.red(), 140) << seen.name().toStdString();
    EXPECT_LT(seen.blue(), 90) << seen.name().toStdString();

    // The click has to return with the box still open; a box running its own event loop would hold
    // the test here.
    QTest::mouseClick(page->clearButton(), Qt::LeftButton);
    settle();
    HistoryClearConfirmation* box = page->confirmation();
    ASSERT_NE(box, nullptr);
    const std::vector<QImage> alert =
        testing::pictureStandardVariants(*box, QStringLiteral("confirmation"));
    for (const QImage& image : alert)
        EXPECT_GT(testing::distinctColours(image), 10);
    box->reject();
    settle();
}

} // namespace
} // namespace vistrel
