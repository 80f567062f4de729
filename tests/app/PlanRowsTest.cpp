// The plan and the transfer report announced by rows: a toggle changes one row in place, a
// settlement of every conflict publishes once, a new plan comes as removal then insertion and
// what a transfer leaves as removals, the report's events name their row.
#include "app/AppModelFixture.h"
#include "app/AppTestSupport.h"
#include "app/LocalAnalysis.h"
#include "app/viewmodels/PageWindowModel.h"
#include "app/viewmodels/PlanGroupModel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LocalAnalysis;

// Builds one row without touching the disk. The snapshot is made as the local side, then moved to
// the remote side for a deletion, which leaves nothing local to upload.
SyncChange planned(const QString& path, ChangeAction action, bool selected, qint64 size = 10,
                   std::optional<RemoteConflict> conflict = std::nullopt) {
    SyncChange change{path, action};
    change.local = FileSnapshot{path, size, std::nullopt, std::nullopt, SnapshotKind::regularFile};
    if (action == ChangeAction::delete_) {
        change.remote = change.local;
        change.local.reset();
    }
    change.isSelected = selected;
    change.remoteConflict = conflict;
    return change;
}

// A model holding a plan set by hand, its profile selected and trusted.
struct PlanRowsModel {
    // Declared before the model, which is made from these services, so that they are destroyed
    // after it.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();

    explicit PlanRowsModel(std::vector<SyncChange> plan) {
        testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
        AppModelTestAccess(*model).setChanges(std::move(plan));
        AppModelTestAccess(*model).setPhase(AppPhase::Kind::awaitingConfirmation);
    }
};

// Every change is an addition of `size` bytes but each `conflictEvery`-th, a modification with
// a conflict; "f<n>.txt", in plan order.
std::vector<SyncChange> generatedPlan(int count, int conflictEvery = 0) {
    std::vector<SyncChange> plan;
    plan.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Six padded digits keep the order of the names equal to the order of the rows and let a
        // test name a row by its index: row 54 is f000054.txt.
        const QString path = QStringLiteral("f%1.txt").arg(i, 6, 10, QLatin1Char('0'));
        // The first test keeps the default of 0 away from the modulo. Counting starts at row 0, so
        // a value of 10 puts conflicts at rows 0, 10, 20 and so on.
        if (conflictEvery > 0 && i % conflictEvery == 0)
            plan.push_back(planned(path, ChangeAction::modify, false, 7,
                                   RemoteConflict::modifiedSinceLastTransfer));
        else
            plan.push_back(planned(path, ChangeAction::add, true, 3));
    }
    return plan;
}

// Follows one toggle through the model, the group and the page over it. With a hundred thousand
// rows, a reset or a new layout would be costly for a view, so each level must announce just the
// row that changed.
TEST(PlanRowsTest, ATogglePublishesItsOneRowInPlace) {
    PlanRowsModel fixture(generatedPlan(100'000));
    AppModel& model = *fixture.model;
    PlanGroupModel additions(model, ChangeGroup::add);
    PageWindowModel page(10);
    page.setSourceModel(&additions);
    // Pages count from 0, ten rows each, so this one starts at row 50.
    page.setRequestedPage(5);
    QSignalSpy updated(&model, &AppModel::changesUpdated);
    QSignalSpy published(&model, &AppModel::changesChanged);
    QSignalSpy rows(&additions, &QAbstractItemModel::dataChanged);
    QSignalSpy pageRows(&page, &QAbstractItemModel::dataChanged);
    // Nothing of either list is reset, laid out again, removed or inserted.
    std::vector<std::unique_ptr<QSignalSpy>> resets;
    // Eight spies in all, four for each list. They are held by pointer because a QSignalSpy is a
    // QObject and can't be moved into the vector.
    for (QAbstractItemModel* list : std::initializer_list<QAbstractItemModel*>{&additions, &page}) {
        resets.push_back(std::make_unique<QSignalSpy>(list, &QAbstractItemModel::modelReset));
        resets.push_back(std::make_unique<QSignalSpy>(list, &QAbstractItemModel::layoutChanged));
        resets.push_back(std::make_unique<QSignalSpy>(list, &QAbstractItemModel::rowsRemoved));
        resets.push_back(std::make_unique<QSignalSpy>(list, &QAbstractItemModel::rowsInserted));
    }

    model.toggleChangeSelection(QStringLiteral("f000054.txt"));

    EXPECT_FALSE(model.changes()[54].isSelected);
    // An assertion rather than an expectation, since the next line reads the first signal.
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(updated[0][0].value<std::vector<qsizetype>>(), std::vector<qsizetype>{54});
    EXPECT_EQ(published.size(), 1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toModelIndex().row(), 54);
    EXPECT_EQ(rows[0][1].toModelIndex().row(), 54);
    // On page 5 (rows 50 to 59), the row is the fifth.
    ASSERT_EQ(pageRows.size(), 1);
    EXPECT_EQ(pageRows[0][0].toModelIndex().row(), 4);
    EXPECT_EQ(page.index(4, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    for (const auto& spy : resets)
        EXPECT_EQ(spy->size(), 0);
    // One addition of three bytes has left the selection: 99,999 rows and 299,997 bytes remain.
    EXPECT_EQ(model.plan().selectedPendingCount(), 99'999);
    EXPECT_EQ(model.plan().selectedUploadBytes(), qint64(99'999) * 3);
    // A change the model refuses (a conflict, a protected item, an unknown path) is not
    // announced.
    model.toggleChangeSelection(QStringLiteral("absent.txt"));
    EXPECT_EQ(updated.size(), 1);
}

// Covers sharing of the plan between the model and a run. While a selection holds the same rows, a
// toggle has to write to a copy; once the model is the sole holder, it must not copy again.
TEST(PlanRowsTest, ATransferRunKeepsThePlanItWasGivenWhileARowChanges) {
    PlanRowsModel fixture(generatedPlan(20));
    AppModel& model = *fixture.model;
    // Keeps a hold on the shared plan, so the toggle that follows can't write to it without
    // changing what was confirmed.
    const ChangeSelection confirmed = selectedPendingChanges(model.plan().shared());
    model.toggleChangeSelection(QStringLiteral("f000003.txt"));
    EXPECT_FALSE(model.changes()[3].isSelected);
    EXPECT_TRUE(confirmed[3].isSelected);
    // Nobody else holds the copy: the next change is made in place.
    const SyncChange* before = &model.changes()[0];
    model.toggleChangeSelection(QStringLiteral("f000004.txt"));
    // The same address means the rows were not copied. The pointer had to be taken after the first
    // toggle, because that one moved the model to new storage.
    EXPECT_EQ(&model.changes()[0], before);
}

TEST(PlanRowsTest, SettlingEveryConflictPublishesOnceWithTheTotalsOfThePlan) {
    PlanRowsModel fixture(generatedPlan(10'000, 10));
    AppModel& model = *fixture.model;
    // Loaded ahead of the settlement because the last check on the badges expects them to have
    // noted it.
    model.loadBadges();
    ASSERT_EQ(model.conflictingChanges().size(), 1000u);
    PlanGroupModel modifications(model, ChangeGroup::modify);
    // Stays attached to the group and checks its consistency as it signals changes, besides the
    // explicit expectations.
    QAbstractItemModelTester tester(&modifications);
    QSignalSpy updated(&model, &AppModel::changesUpdated);
    QSignalSpy published(&model, &AppModel::changesChanged);
    QSignalSpy progress(&model, &AppModel::progressChanged);
    QSignalSpy rows(&modifications, &QAbstractItemModel::dataChanged);

    // The 9,000 additions are selected already, so the thousand conflicts are the rows that change
    // and the ones the signal lists.
    model.setAllChangesSelected(true);

    EXPECT_EQ(updated.size(), 1);
    EXPECT_EQ(updated[0][0].value<std::vector<qsizetype>>().size(), 1000u);
    EXPECT_EQ(published.size(), 1);
    EXPECT_EQ(progress.size(), 1);
    // The thousand modifications are the whole group, one run of rows.
    ASSERT_EQ(rows.size(), 1);
    // The conflicts lie ten rows apart in the plan but next to each other in the group, so a
    // single range from 0 to 999 covers them.
    EXPECT_EQ(rows[0][1].toModelIndex().row(), 999);
    EXPECT_FALSE(model.hasConflictingChanges());
    EXPECT_TRUE(model.conflictingChanges().empty());
    // The totals are compared twice: with a count over all the rows, then with fixed figures, so
    // that an error shared by both ways of counting would still show.
    EXPECT_EQ(model.progress().totalFiles, int(countSelectedPendingChanges(model.changes())));
    EXPECT_EQ(model.progress().totalFiles, 10'000);
    EXPECT_EQ(model.progress().totalBytes, selectedUploadBytes(model.changes()));
    // 27,000 bytes of additions and 7,000 of settled modifications make 34,000.
    EXPECT_EQ(model.progress().totalBytes, qint64(9000) * 3 + 1000 * 7);
    EXPECT_TRUE(model.canTransfer());
    EXPECT_TRUE(model.badges().badgeProgress().hasHandledConflict);

    // Nothing left to settle: nothing published.
    model.setAllChangesSelected(false);
    // The additions are still selected when false is passed, so silence here also shows that the
    // call settles conflicts and does not deselect ordinary rows.
    EXPECT_EQ(updated.size(), 1);
}

TEST(PlanRowsTest, TheTotalsFollowEveryKindOfRowChange) {
    // Sizes past the range of the sum saturate rather than wrap, as the counting over the
    // whole plan does.
    const qint64 huge = std::numeric_limits<qint64>::max() - 5;
    // The first two rows alone pass the largest value by 95: the maximum less 5, plus 100. The
    // deletion and the protected row are there to show which rows the totals leave out.
    PlanRowsModel fixture({
        planned(QStringLiteral("a"), ChangeAction::add, true, huge),
        planned(QStringLiteral("b"), ChangeAction::modify, true, 100),
        planned(QStringLiteral("c"), ChangeAction::delete_, true, 40),
        planned(QStringLiteral("d"), ChangeAction::modify, true, 5,
                RemoteConflict::modifiedSinceLastTransfer),
        planned(QStringLiteral("e"), ChangeAction::protected_, false, 9),
    });
    AppModel& model = *fixture.model;
    // Compares what the plan reports with a fresh count over its rows after each step; the trace
    // names the step in a failure message.
    const auto expectCounted = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(model.plan().selectedPendingCount(),
                  countSelectedPendingChanges(model.changes()));
        EXPECT_EQ(model.plan().selectedUploadBytes(), selectedUploadBytes(model.changes()));
        EXPECT_EQ(model.hasConflictingChanges(), !model.conflictingChanges().empty());
        // Selected or not, the four changes that are not protected are the plan's proposals.
        EXPECT_EQ(model.plan().mutationCount(), 4);
    };
    expectCounted("as planned");
    EXPECT_FALSE(model.canTransfer()) << "a selected change with a conflict blocks the transfer";
    // Leaving a saturated sum is the hard case. Subtracting the huge size from the maximum would
    // give 5, not the bytes of the rows still selected, so the total can't be kept by plain
    // subtraction.
    model.toggleChangeSelection(QStringLiteral("a"));
    expectCounted("the huge addition left out");
    model.toggleChangeSelection(QStringLiteral("c"));
    expectCounted("the deletion left out");
    // A toggle is refused on a conflict, so the row is settled by an explicit choice; false leaves
    // the destination's file as it is.
    model.setChangeSelected(QStringLiteral("d"), false);
    expectCounted("the conflict settled for the destination");
    EXPECT_TRUE(model.canTransfer());
    // Takes the sum past the maximum again, this time from a small total, so saturation is checked
    // on the way up too.
    model.toggleChangeSelection(QStringLiteral("a"));
    expectCounted("the huge addition back");
}

// Views rely on this order: the old rows must still be readable when their removal is announced
// and gone when it is done, and the general signal comes last.
TEST(PlanRowsTest, ANewPlanComesAsTheRemovalOfTheOldRowsThenTheInsertionOfTheNew) {
    PlanRowsModel fixture(generatedPlan(30));
    AppModel& model = *fixture.model;
    PlanGroupModel additions(model, ChangeGroup::add);
    PageWindowModel page(10);
    page.setSourceModel(&additions);
    page.setRequestedPage(2);
    QAbstractItemModelTester groupTester(&additions);
    QAbstractItemModelTester pageTester(&page);
    // Each entry holds the number of rows at the moment of its signal, so the list checks the
    // state of the plan as well as the order.
    QStringList order;
    QObject::connect(&model, &AppModel::changesAboutToBeRemoved, [&] {
        order << QStringLiteral("about to remove %1").arg(model.changes().size());
    });
    QObject::connect(&model, &AppModel::changesRemoved,
                     [&] { order << QStringLiteral("removed %1").arg(model.changes().size()); });
    // Both ends are included, so twelve new rows are announced as 0 to 11.
    QObject::connect(&model, &AppModel::changesInserted, [&](qsizetype first, qsizetype last) {
        order << QStringLiteral("inserted %1–%2").arg(first).arg(last);
    });
    QObject::connect(&model, &AppModel::changesChanged, [&] { order << QStringLiteral("plan"); });

    AppModelTestAccess(model).setChanges(generatedPlan(12));

    EXPECT_EQ(order, (QStringList{QStringLiteral("about to remove 30"), QStringLiteral("removed 0"),
                                  QStringLiteral("inserted 0–11"), QStringLiteral("plan")}));
    EXPECT_EQ(additions.rowCount(), 12);
    // Page 2 of twelve rows is the last one, rows 11 and 12; the request stays as it was.
    EXPECT_EQ(page.rowCount(), 2);
    // Request 2 would start at row 20, past the twelve rows, so the page shown falls back to index
    // 1, whose first row is 10 counted from zero.
    EXPECT_EQ(page.bounds().index, 1);
    EXPECT_EQ(page.requestedPage(), 2);
    EXPECT_EQ(page.index(0, 0).data().toString(), QStringLiteral("f000010.txt"));
    order.clear();
    // The rows are built anew, so the plan has to be recognised as the same by its contents, not
    // by its address.
    AppModelTestAccess(model).setChanges(generatedPlan(12));
    EXPECT_TRUE(order.isEmpty()) << "the same plan is no news";
}

// Runs a real transfer over files on disk, where ten files succeed and two fail, to check that the
// plan shrinks by removals and is not replaced.
TEST(PlanRowsTest, WhatATransferDidLeavesThePlanByRowsAndTheFailuresStay) {
    LocalAnalysis analysis;
    for (int i = 0; i < 12; ++i)
        testing::writeBytes(analysis.source() +
                                QStringLiteral("/f%1.txt").arg(i, 2, 10, QLatin1Char('0')),
                            QByteArray("content ") + QByteArray::number(i));
    analysis.analyse();
    AppModel& model = *analysis.model;
    ASSERT_EQ(model.phase(), AppPhase(AppPhase::Kind::awaitingConfirmation));
    // Two source files become folders after the analysis: their transfer fails.
    for (const char* blocked : {"/f03.txt", "/f08.txt"}) {
        const QString path = analysis.source() + QString::fromLatin1(blocked);
        // The file has to go first, as a folder can't be made at a path a file still holds.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path));
    }
    PlanGroupModel additions(model, ChangeGroup::add);
    QAbstractItemModelTester tester(&additions);
    // Hides the helper of the same name for the rest of this test. Later counts are relative to
    // it, so they don't depend on the exact number of additions the analysis found.
    const int planned = additions.rowCount();
    ASSERT_GE(planned, 10);
    QSignalSpy inserted(&model, &AppModel::changesInserted);
    QSignalSpy removed(&model, &AppModel::changesRemoved);
    QSignalSpy groupRemoved(&additions, &QAbstractItemModel::rowsRemoved);

    model.startTransfer();
    analysis.settle();

    ASSERT_EQ(model.phase(), AppPhase(AppPhase::Kind::partialFailure))
        << model.statusDetail().toStdString();
    EXPECT_EQ(inserted.size(), 0) << "the plan that remains is not a new plan";
    ASSERT_EQ(removed.size(), 1);
    // Three runs of done files around the two failures.
    EXPECT_EQ(removed[0][0].value<std::vector<PlanRange>>().size(), 3u);
    // The runs are f00 to f02, f04 to f07 and f09 to f11, ten rows in all. The model names them in
    // one signal, while the group announces a removal for each.
    EXPECT_EQ(groupRemoved.size(), 3);
    QStringList left;
    for (int row = 0; row < additions.rowCount(); ++row)
        left << additions.index(row).data().toString();
    EXPECT_EQ(left.size(), planned - 10);
    EXPECT_EQ(model.plan().mutationCount(), planned - 10) << "the count follows the rows left";
    EXPECT_TRUE(left.contains(QStringLiteral("f03.txt")));
    EXPECT_TRUE(left.contains(QStringLiteral("f08.txt")));
    // Removing rows shifts the ones behind them: f03 moves up three places once f00 to f02 are
    // gone. A lookup by path left from before the removal would point at the wrong row.
    for (const QString& path : left)
        EXPECT_EQ(model.changes()[model.plan().position(path).value()].relativePath, path);
}

// Rows touched by events are gathered and sent when the event loop next turns, while progress is
// signalled at once. That is why the test alternates between sending events and processing the
// loop.
TEST(PlanRowsTest, ReportEventsNameTheirRowsOnceATurnAndByteCountsOfARunningRowNothing) {
    PlanRowsModel fixture(generatedPlan(4));
    AppModel& model = *fixture.model;
    AppModelTestAccess(model).setAutoDeploymentReport(
        AutoDeploymentReport(ChangeSelection(model.changes())));
    QSignalSpy rows(&model, &AppModel::autoDeploymentReportRowsChanged);
    QSignalSpy report(&model, &AppModel::autoDeploymentReportChanged);
    QSignalSpy progress(&model, &AppModel::progressChanged);
    using Event = TransferEvent;
    // Unpacks the row numbers carried by the given signal; callers check first that it was sent.
    const auto sentRows = [&](qsizetype signal) {
        return rows[signal][0].value<std::vector<qsizetype>>();
    };
    model.handleTransferEvent(Event::started(QStringLiteral("f000002.txt"), 1));
    model.handleTransferEvent(Event::started(QStringLiteral("f000001.txt"), 1));
    // Neither byte count adds a row, as row 1 is already running. The unknown path after them has
    // no row to name, yet all three still count as progress.
    model.handleTransferEvent(Event::transferred(QStringLiteral("f000001.txt"), 2));
    model.handleTransferEvent(Event::transferred(QStringLiteral("f000001.txt"), 3));
    model.handleTransferEvent(Event::succeeded(QStringLiteral("unknown.txt"), 3));
    // Row 2 is already gathered from its start, so its failure adds no second entry and does not
    // move it behind row 1.
    model.handleTransferEvent(Event::failed(QStringLiteral("f000002.txt"), QStringLiteral("no")));
    EXPECT_EQ(rows.size(), 0) << "the rows of a turn come on the next";
    EXPECT_EQ(progress.size(), 6) << "the progress follows each event";
    QCoreApplication::processEvents();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(sentRows(0), (std::vector<qsizetype>{2, 1})) << "each row once, as it first came";
    EXPECT_EQ(report.size(), 1);

    // The run's end closes the rows still open with those of its last events, in one batch.
    model.handleTransferEvent(Event::succeeded(QStringLiteral("f000001.txt"), 3));
    // Rows 0 and 3 never started, so closing the report settles them and they follow row 1. Row 2
    // failed in the earlier batch and is not sent again.
    AppModelTestAccess(model).closeAutoDeploymentReport();
    QCoreApplication::processEvents();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(sentRows(1), (std::vector<qsizetype>{1, 0, 3}));

    // A report replaced before the turn ends takes nothing of the rows gathered for the last.
    const AutoDeploymentReport fresh{ChangeSelection(model.changes())};
    AppModelTestAccess(model).setAutoDeploymentReport(fresh);
    model.handleTransferEvent(Event::started(QStringLiteral("f000003.txt"), 1));
    // Even an equal report drops the row gathered just before; otherwise the next turn would send
    // a third batch about an event this report never received.
    AppModelTestAccess(model).setAutoDeploymentReport(fresh);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows.size(), 2);
}

// Separates the visible list from the report behind it: clearing empties the rows and their index,
// while the report itself and its count of completions remain.
TEST(PlanRowsTest, ClearingTheReportListKeepsTheReportAndItsCompletions) {
    PlanRowsModel fixture(generatedPlan(3));
    AppModel& model = *fixture.model;
    AutoDeploymentReport finished(ChangeSelection(model.changes()));
    finished.apply(TransferEvent::succeeded(QStringLiteral("f000000.txt"), 3));
    // Closes the two rows that received no event, so the report is finished before it is handed to
    // the model.
    finished.finishUnconfirmed();
    AppModelTestAccess(model).setAutoDeploymentReport(finished);

    // Refused while an operation runs, and once the list is empty.
    AppModelTestAccess(model).setPhase(AppPhase::Kind::analyzing);
    model.clearAutoDeploymentReportList();
    EXPECT_EQ(model.autoDeploymentReport()->rows.size(), 3u);
    AppModelTestAccess(model).setPhase(AppPhase::Kind::completed);
    // Created after the refused attempt and the phase change, so it counts just the clearings that
    // follow.
    QSignalSpy replaced(&model, &AppModel::autoDeploymentReportReplaced);
    model.clearAutoDeploymentReportList();

    ASSERT_TRUE(model.autoDeploymentReport());
    EXPECT_TRUE(model.autoDeploymentReport()->rows.empty());
    // The index has to be emptied along with the rows, or a path would still lead to a row that is
    // gone.
    EXPECT_TRUE(model.autoDeploymentReport()->rowIndices.isEmpty());
    EXPECT_EQ(model.autoDeploymentReport()->completions, 2);
    EXPECT_EQ(replaced.size(), 1);
    // False although the report still exists: with no rows left, there is no list to show or
    // clear.
    EXPECT_FALSE(model.hasAutoDeploymentReport());
    model.clearAutoDeploymentReportList();
    EXPECT_EQ(replaced.size(), 1);
}

} // namespace
} // namespace vistrel
