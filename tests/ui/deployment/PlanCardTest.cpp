// The plan card on its own in a window, on the real model: plans from real analyses to a local
// target folder, the transfer report of real transfers, the keys and clicks a person uses, and
// pictures of each state through the shared harness.
#include "ui/deployment/PlanCard.h"

#include "app/LocalAnalysis.h"
#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/DeploymentViewModel.h"
#include "app/viewmodels/PlanListRoles.h"
#include "support/ScreenPictures.h"
#include "ui/deployment/AutoDeploymentReportView.h"
#include "ui/deployment/ChangeRowDelegate.h"
#include "ui/deployment/ContentUnavailableView.h"
#include "ui/deployment/ExcludedItemsSection.h"
#include "ui/deployment/PlanListView.h"
#include "ui/deployment/PlanRowTexts.h"
#include "ui/deployment/ReportRowDelegate.h"
#include "ui/design/BrandButtonStyle.h"
#include "ui/design/ChangePaginationBar.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DesignPalette.h"
#include "ui/design/ListPageBar.h"
#include "ui/design/Switch.h"
#include "ui/design/ValueFormatters.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LocalAnalysis;

// Drives a real plan card in a French window through plans, transfers and reports, and checks what
// its lists, bars and buttons show. Except in the last test, which puts its changes straight into
// the model, files are written to a source and a target folder first, then analysed and, where
// needed, transferred. Each of those steps ends in the fixture's settling, because the card shows
// a change only after the event loop and the fake clock have moved on. Assertions then read both
// the widgets and the model behind them, and pictures are taken once a state has been checked.
void write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    testing::writeBytes(path, bytes);
}

// Holds everything one test needs; gtest builds a new fixture for each test, so no plan, page or
// open switch carries over from one to the next.
class PlanCardTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, whereas SetUp runs again for each test.
    static void SetUpTestSuite() { testing::preparePictures(); }

    // Builds the chain from the model to the view model to the card, then shows it in a scroll
    // area. The language is set before the window is shown, so the French texts the tests compare
    // are there from the start. A window that is never exposed fails here, before the test body
    // runs.
    void SetUp() override {
        applyAppearance(*qApp, AppAppearance::light, false);
        deployment = std::make_unique<DeploymentViewModel>(*analysis.model);
        window = std::make_unique<QScrollArea>();
        window->setWidgetResizable(true);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(24, 16, 24, 24);
        // The card reads the view model that deployment owns, so deployment must exist first. The
        // layout gives the card its parent, and the window deletes it along with the content.
        card = new PlanCard(deployment->plan());
        layout->addWidget(card);
        // The stretch takes the spare height, so the card stays at the top at its own height
        // instead of being pulled over the whole window.
        layout->addStretch(1);
        window->setWidget(content);
        setEnvironmentLanguage(window.get(), AppLanguage::french);
        window->resize(900, 1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The view model projects on the next turn of the event loop; the report's page follows
    // its rows at its pace on the model's clock.
    void settle() {
        // One turn can queue work for the next, so a few are run before the clock moves.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        // Moves the fake clock by exactly one pace of the report instead of waiting in real time.
        // The turns after it deliver whatever that step queued.
        analysis.fakes.clock->advance(DeploymentPlanViewModel::reportPace);
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
    void analyse() {
        analysis.analyse();
        settle();
    }
    // Needs an analysis before it, since it transfers the plan the model holds. The analysis
    // helper settles the model's side first; the fixture's own settle then brings the card up to
    // date.
    void transfer() {
        analysis.model->startTransfer();
        analysis.settle();
        settle();
    }
    DeploymentPlanViewModel& plan() { return deployment->plan(); }
    PlanGroupSection& section(ChangeGroup group) { return *card->section(group); }
    // Asks whether the widget would show if the window did: a hidden parent inside the window
    // makes it false, while a row merely scrolled out of sight still counts as shown.
    bool shown(const QWidget* widget) const { return widget->isVisibleTo(window.get()); }
    void file(const QString& path, const QByteArray& bytes) {
        write(analysis.source() + QLatin1Char('/') + path, bytes);
    }
    void targetFile(const QString& path, const QByteArray& bytes) {
        write(analysis.target() + QLatin1Char('/') + path, bytes);
    }
    // 25 files that changed since the target got them and 3 new ones.
    void plannedSite() {
        for (int i = 0; i < 25; ++i) {
            // Pads the number to two digits, so 3 gives page03.html and text order is the same as
            // number order. The tests count on page00 coming first.
            const QString name =
                QStringLiteral("pages/page%1.html").arg(i, 2, 10, QLatin1Char('0'));
            // The two sides differ in length as well as in content: "new 0" is 5 bytes and "old"
            // is 3.
            file(name, "new " + QByteArray::number(i));
            targetFile(name, "old");
        }
        // These exist only in the source, which makes them additions rather than modifications.
        for (const char* added : {"css/site.css", "img/logo.svg", "index.html"})
            file(QString::fromLatin1(added), QByteArray("added ") + added);
    }
    // Gives a point in the list's viewport coordinates, so clicks on it must go to viewport() and
    // not to the list itself. The rectangle comes from the delegate's own function, so the test
    // follows the box if its place changes.
    QPoint boxCentre(PlanListView& list, int row) {
        return ChangeRowDelegate::boxRect(list.visualRect(list.model()->index(row, 0))).center();
    }

    // Members are destroyed in reverse order: the window goes first and takes the card with it,
    // then the view model the card reads, then the model under both. Keep this order when adding
    // members.
    LocalAnalysis analysis;
    std::unique_ptr<DeploymentViewModel> deployment;
    std::unique_ptr<QScrollArea> window;
    PlanCard* card = nullptr;
};

// Goes from the empty card to a plan of 28 changes, then through selection, paging and a second
// analysis.
TEST_F(PlanCardTest, APlanShowsItsGroupsAPageAtATime) {
    settle();
    ASSERT_TRUE(shown(card->placeholder()));
    EXPECT_EQ(card->placeholder()->title()->text(), QStringLiteral("Aucun changement préparé"));
    EXPECT_EQ(card->placeholder()->description()->text(),
              QStringLiteral("Vérifiez le dossier local cible, puis lancez une nouvelle analyse."));
    plannedSite();
    analyse();

    EXPECT_FALSE(shown(card->placeholder()));
    PlanGroupSection& modify = section(ChangeGroup::modify);
    EXPECT_EQ(modify.title()->text(), QStringLiteral("À modifier (25)"));
    // With 10 rows to a page, 25 changes make pages of 10, 10 and 5.
    EXPECT_EQ(modify.list()->model()->rowCount(), 10);
    // The list is as tall as its rows, so it has nothing to scroll by itself; the window around it
    // does the scrolling.
    EXPECT_EQ(modify.list()->height(), modify.list()->rowsHeight());
    ASSERT_TRUE(shown(modify.pageBar()));
    EXPECT_EQ(modify.pageBar()->rowText(), QStringLiteral("1–10 sur 25"));
    PlanGroupSection& add = section(ChangeGroup::add);
    EXPECT_EQ(add.title()->text(), QStringLiteral("À ajouter (3)"));
    EXPECT_EQ(add.list()->model()->rowCount(), 3);
    // Three rows fit on one page, so there is nothing to page through and the bar stays away.
    EXPECT_FALSE(shown(add.pageBar()));
    EXPECT_FALSE(shown(&section(ChangeGroup::delete_)));
    EXPECT_FALSE(shown(&section(ChangeGroup::protected_)));
    EXPECT_FALSE(shown(card->clearButton()));
    // 25 modified and 3 added files, all selected at the start, make 28.
    EXPECT_TRUE(card->selectionSummary().startsWith(QStringLiteral("28 sélectionné(s) • ")));
    // A row reads as its tag, its path and its size: a file of 5 bytes is not nothing.
    const QModelIndex first = modify.list()->model()->index(0, 0);
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("MODIFIER, pages/page00.html, 1 Ko"));
    testing::pictureStandardVariants(*window, QStringLiteral("plan-shown"));

    // Space toggles the current row; a click on the box toggles it back.
    modify.list()->setCurrentIndex(modify.list()->model()->index(1, 0));
    QTest::keyClick(modify.list(), Qt::Key_Space);
    // The model changes during the key press itself, so it is read at once. The card's summary
    // follows only on a later turn, hence the settle before the next check.
    EXPECT_FALSE(analysis.change(QStringLiteral("pages/page01.html"))->isSelected);
    settle();
    EXPECT_TRUE(card->selectionSummary().startsWith(QStringLiteral("27 sélectionné(s) • ")));
    QTest::mouseClick(modify.list()->viewport(), Qt::LeftButton, {}, boxCentre(*modify.list(), 1));
    EXPECT_TRUE(analysis.change(QStringLiteral("pages/page01.html"))->isSelected);

    // The third page, then a new analysis: back to the first.
    QTest::mouseClick(modify.pageBar()->nextButton(), Qt::LeftButton);
    settle();
    // The page is settled after each click, so the second click starts from page two and ends on
    // rows 21 to 25.
    QTest::mouseClick(modify.pageBar()->nextButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(modify.pageBar()->rowText(), QStringLiteral("21–25 sur 25"));
    EXPECT_EQ(modify.list()->model()->rowCount(), 5);
    EXPECT_FALSE(modify.pageBar()->nextButton()->isEnabled());
    analyse();
    EXPECT_EQ(modify.pageBar()->rowText(), QStringLiteral("1–10 sur 25"));
    EXPECT_EQ(modify.list()->model()->index(0, 0).data().toString(),
              QStringLiteral("pages/page00.html"));
}

TEST_F(PlanCardTest, ProtectedItemsOpenBehindTheirSwitchAndExcludedItemsShowTheirGroup) {
    file(QStringLiteral("index.html"), "home");
    // Files present only in the target, which the plan lists as unmanaged and keeps apart from the
    // changes.
    for (int i = 0; i < 12; ++i)
        targetFile(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')), "jpg");
    file(QStringLiteral(".git/config"), "[core]");
    file(QStringLiteral("CLAUDE.md"), "notes");
    analyse();

    PlanGroupSection& protectedItems = section(ChangeGroup::protected_);
    ASSERT_TRUE(shown(&protectedItems));
    EXPECT_EQ(protectedItems.title()->text(),
              QStringLiteral("Afficher les éléments protégés (12)"));
    EXPECT_FALSE(shown(protectedItems.list()));
    EXPECT_EQ(protectedItems.toggle()->accessibleName(),
              QStringLiteral("Afficher les éléments protégés"));
    ExcludedItemsSection& excluded = *card->excludedSection();
    ASSERT_TRUE(shown(&excluded));
    EXPECT_EQ(excluded.title()->text(), QStringLiteral("Afficher les éléments exclus (2)"));
    EXPECT_FALSE(shown(excluded.list()));

    // This switch is worked from the keyboard and the excluded one below with the mouse, so both
    // ways in are covered.
    protectedItems.toggle()->setFocus();
    QTest::keyClick(protectedItems.toggle(), Qt::Key_Space);
    settle();
    ASSERT_TRUE(shown(protectedItems.list()));
    EXPECT_TRUE(plan().showsProtectedChanges());
    EXPECT_EQ(protectedItems.list()->model()->rowCount(), 10);
    EXPECT_EQ(protectedItems.pageBar()->rowText(), QStringLiteral("1–10 sur 12"));
    const QModelIndex photo = protectedItems.list()->model()->index(0, 0);
    // An invalid check state means the row has no box at all, which is different from an unticked
    // one: a protected item can't be selected.
    EXPECT_FALSE(photo.data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(photo.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("NON GÉRÉ, photo00.jpg"));
    testing::pictureStandardVariants(*window, QStringLiteral("protected-open"));

    QTest::mouseClick(excluded.toggle(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(shown(excluded.list()));
    EXPECT_FALSE(shown(excluded.pageBar()));
    QStringList groups;
    for (int row = 0; row < excluded.list()->model()->rowCount(); ++row) {
        const QModelIndex item = excluded.list()->model()->index(row, 0);
        groups << item.data().toString() + QStringLiteral(" · ") +
                      item.data(ExclusionGroupRole).toString();
    }
    // Sorting leaves the list's own order out of the check. The .git folder counts as one item,
    // named by the folder and not by the config file inside it.
    groups.sort();
    EXPECT_EQ(groups, (QStringList{QStringLiteral(".git/ · Historique de versions"),
                                   QStringLiteral("CLAUDE.md · Notes d’assistant IA")}));
    testing::pictureStandardVariants(*window, QStringLiteral("excluded-shown"));

    // Another analysis keeps the protected items open and the excluded ones shown.
    analyse();
    EXPECT_TRUE(shown(protectedItems.list()));
    EXPECT_TRUE(shown(excluded.list()));
}

// Transfers 45 files, enough for two pages of 30 and 15, then clears the list and checks that only
// the display is emptied.
TEST_F(PlanCardTest, TheReportOfATransferPagesAndItsListCanBeCleared) {
    for (int i = 0; i < 45; ++i)
        file(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')),
             "x" + QByteArray::number(i));
    analyse();
    transfer();
    ASSERT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::completed));

    AutoDeploymentReportView& report = *card->reportView();
    ASSERT_TRUE(shown(&report));
    // The report takes the place of the plan's groups, and the selection summary empties with
    // them.
    EXPECT_FALSE(shown(&section(ChangeGroup::add)));
    EXPECT_TRUE(card->selectionSummary().isEmpty());
    ASSERT_TRUE(shown(card->clearButton()));
    EXPECT_TRUE(card->clearButton()->isEnabled());
    EXPECT_EQ(card->clearButton()->accessibleName(), QStringLiteral("Effacer la liste"));
    EXPECT_EQ(report.list()->model()->rowCount(), 30);
    ASSERT_TRUE(shown(report.pager()));
    EXPECT_EQ(report.pager()->captionText(), QStringLiteral("Page 1 sur 2"));
    // Finished rows show newest first: the order the model's report gives.
    const std::vector<AutoDeploymentReport::Row> order =
        analysis.model->autoDeploymentReport()->displayRows();
    EXPECT_EQ(report.list()->model()->index(0, 0).data(RelativePathRole).toString(),
              order[0].change.relativePath);

    QTest::mouseClick(report.pager()->nextButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(plan().requestedPage(), 1);
    EXPECT_EQ(report.list()->model()->rowCount(), 15);
    EXPECT_EQ(report.pager()->captionText(), QStringLiteral("Page 2 sur 2"));
    // Row 14 of the second page is row 30 + 14 = 44 of the whole report, the last of the 45.
    EXPECT_EQ(report.list()->model()->index(14, 0).data(RelativePathRole).toString(),
              order[44].change.relativePath);
    // Kept from before the click, to show that clearing leaves the model's report and its count as
    // they were.
    const qint64 completions = analysis.model->autoDeploymentReport()->completions;

    QTest::mouseClick(card->clearButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(analysis.model->autoDeploymentReport());
    EXPECT_EQ(analysis.model->autoDeploymentReport()->completions, completions);
    EXPECT_TRUE(shown(report.emptyState()));
    EXPECT_EQ(report.emptyState()->title()->text(), QStringLiteral("Liste effacée"));
    EXPECT_FALSE(shown(report.list()));
    EXPECT_FALSE(shown(report.pager()));
    EXPECT_FALSE(card->clearButton()->isEnabled());
    EXPECT_FALSE(shown(&section(ChangeGroup::add))) << "the plan comes back only with the model";
    testing::pictureStandardVariants(*window, QStringLiteral("report-cleared"));
}

TEST_F(PlanCardTest, AFailedFileShowsItsMessageAndItsRetrySwitch) {
    for (int i = 0; i < 6; ++i)
        file(QStringLiteral("f%1.txt").arg(i), "x" + QByteArray::number(i));
    analyse();
    // The file is planned as a regular file, then replaced by a folder of the same name, so the
    // transfer meets something it can't send. The file has to go first: a folder can't be made
    // where it stands.
    ASSERT_TRUE(QFile::remove(analysis.source() + QStringLiteral("/f2.txt")));
    ASSERT_TRUE(QDir().mkpath(analysis.source() + QStringLiteral("/f2.txt")));
    transfer();
    // One file fails and the run still goes on to the others, so it ends as a partial failure with
    // all six rows in the report.
    ASSERT_EQ(analysis.model->phase(), AppPhase(AppPhase::Kind::partialFailure));

    PlanListView& rows = *card->reportView()->list();
    ASSERT_EQ(rows.model()->rowCount(), 6);
    // These are plain indexes, not persistent ones: a step that resets or reorders the rows would
    // mean looking them up again.
    QModelIndex failed;
    QModelIndex succeeded;
    for (int row = 0; row < 6; ++row) {
        const QModelIndex index = rows.model()->index(row, 0);
        if (index.data(RelativePathRole).toString() == QStringLiteral("f2.txt"))
            failed = index;
        else
            succeeded = index;
    }
    ASSERT_TRUE(failed.isValid());
    EXPECT_EQ(failed.data(ReportStateRole).toInt(), int(AutoDeploymentReport::State::failed));
    const QString french = QStringLiteral(
        "« f2.txt » est un lien symbolique ou un type de fichier non pris en charge.");
    EXPECT_EQ(failed.data(MessageRole).toString(), french);
    EXPECT_EQ(analysis.model->errorMessage(), french);
    // The failed row starts ticked for a retry, while a row that succeeded has no switch to offer.
    EXPECT_EQ(failed.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(succeeded.data(Qt::CheckStateRole).isValid());
    // Before, the row and the banner kept the words of the run's language.
    analysis.model->chooseLanguage(AppLanguage::english);
    // Read with no settle in between: the message is worded in the current language when asked
    // for, not stored as text.
    const QString english =
        QStringLiteral("“f2.txt” is a symbolic link or an unsupported file type.");
    EXPECT_EQ(failed.data(MessageRole).toString(), english);
    EXPECT_EQ(analysis.model->errorMessage(), english);
    analysis.model->chooseLanguage(AppLanguage::french);
    testing::pictureStandardVariants(*window, QStringLiteral("report-with-failures"));

    // The cast isn't checked at run time, so it holds only while the report's list uses this
    // delegate.
    auto* delegate = static_cast<ReportRowDelegate*>(rows.itemDelegate());
    // Laying the row out in its visible rectangle gives the switch's place in viewport
    // coordinates. A null rectangle would mean the row has no switch, and the click would land
    // elsewhere.
    const QRect retry = delegate->layout(rows.visualRect(failed), failed).retry;
    ASSERT_FALSE(retry.isNull());
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, retry.center());
    EXPECT_FALSE(analysis.change(QStringLiteral("f2.txt"))->isSelected);
    EXPECT_EQ(failed.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    rows.setFocus();
    rows.setCurrentIndex(failed);
    QTest::keyClick(&rows, Qt::Key_Space);
    EXPECT_TRUE(analysis.change(QStringLiteral("f2.txt"))->isSelected);
}

// Puts the changes straight into the model, so names and sizes that would be awkward to create on
// disk can be tried.
TEST_F(PlanCardTest, NamesFromDiskAreShownAsTextWhateverTheyHold) {
    const QString longName = QString(255, QLatin1Char('n'));
    QString longPath;
    // Each piece is 16 characters, so the loop stops at exactly 4000 after 250 of them, and the
    // file name brings the path to 4007.
    while (longPath.size() < 4000)
        longPath += QStringLiteral("dossier-profond/");
    longPath += QStringLiteral("fin.txt");
    std::vector<SyncChange> changes;
    // In order: markup, an entity, a right-to-left override with a size beyond 32 bits, a very
    // long name and a very long path. The checks below find each by its position here.
    const std::pair<QString, qint64> entries[] = {
        {QStringLiteral("<b>x</b>.html"), 0},
        {QStringLiteral("&amp;.txt"), 1},
        {QStringLiteral("\u202Etxt.exe"), 2'500'000'000'000},
        {longName, 1024},
        {longPath, 5},
    };
    for (const auto& [path, size] : entries) {
        SyncChange change{path, ChangeAction::add};
        change.local =
            FileSnapshot{path, size, std::nullopt, std::nullopt, SnapshotKind::regularFile};
        change.isSelected = true;
        changes.push_back(change);
    }
    AppModelTestAccess(*analysis.model).setChanges(changes);
    AppModelTestAccess(*analysis.model).setPhase(AppPhase::Kind::awaitingConfirmation);
    settle();

    const QAbstractItemModel& rows = *section(ChangeGroup::add).list()->model();
    ASSERT_EQ(rows.rowCount(), 5);
    EXPECT_FALSE(rows.index(0, 0).data(SizeRole).isValid()) << "an empty file shows no size";
    EXPECT_EQ(rows.index(0, 0).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("AJOUTER, <b>x</b>.html"));
    // Tooltips are rich text, so the name's own markup is escaped to be read as typed. The
    // zero-width space after the slash lets a long path wrap there.
    EXPECT_EQ(rows.index(0, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("<p>&lt;b&gt;x&lt;/\u200Bb&gt;.html</p>"));
    // The name already holds an entity, so its ampersand is escaped again; otherwise the tooltip
    // would show a bare "&".
    EXPECT_EQ(rows.index(1, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("<p>&amp;amp;.txt</p>"));
    EXPECT_EQ(rows.index(2, 0).data(SizeRole).toLongLong(), 2'500'000'000'000);
    // A direction control in a name is written out, not obeyed: "txt.exe" never reads as a
    // text file.
    EXPECT_EQ(visibleText(rows.index(2, 0).data(RelativePathRole).toString()),
              QStringLiteral("[U+202E]txt.exe"));
    EXPECT_EQ(rows.index(2, 0).data(Qt::ToolTipRole).toString(),
              QStringLiteral("<p>[U+202E]txt.exe</p>"));
    // The end of a path of 4007 characters is still in the tooltip, so the file's own name can be
    // read there.
    EXPECT_TRUE(
        rows.index(4, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("fin.txt")));
    // Every row keeps one line's height, however long its path.
    const PlanListView& list = *section(ChangeGroup::add).list();
    EXPECT_EQ(list.sizeHintForRow(4), list.sizeHintForRow(0));
    testing::pictureStandardVariants(*window, QStringLiteral("names-as-text"));
}

} // namespace
} // namespace vistrel
