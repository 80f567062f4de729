// The plan card's pieces without a window: paging, groups, the report's page and retry rule,
// the item models under QAbstractItemModelTester, the report's order kept as events come, and
// the page state with its resets.
#include "app/AppModelFixture.h"
#include "app/viewmodels/AutoDeploymentReportModel.h"
#include "app/viewmodels/ChangeGroup.h"
#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/ExcludedItemsModel.h"
#include "app/viewmodels/ListPage.h"
#include "app/viewmodels/PacedPageModel.h"
#include "app/viewmodels/PageWindowModel.h"
#include "app/viewmodels/PlanGroupModel.h"
#include "app/viewmodels/PlanListRoles.h"
#include "rules/ExclusionRule.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace vistrel {
namespace {

using State = AutoDeploymentReport::State;

// Every change gets a local file of 5 bytes unless told otherwise, deletions included. The totals
// checked further down rest on that size: 40 selected changes make 200 bytes.
SyncChange change(const QString& path, ChangeAction action, bool selected = true, qint64 size = 5) {
    SyncChange made{path, action};
    made.local = FileSnapshot{path, size, std::nullopt, std::nullopt, SnapshotKind::regularFile};
    made.isSelected = selected;
    return made;
}

// An application model on fake services with a complete profile already open. Tests push plans and
// phases straight into it, so no analysis or transfer has to run.
struct PlanListsModel {
    // Declared before the model so that it is destroyed after it: members go in reverse order, and
    // the model is built from these services.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();

    PlanListsModel() {
        testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
    }
    // The whole list is replaced at each call, selection included; nothing of the former plan is
    // merged in.
    void plan(std::vector<SyncChange> changes) {
        AppModelTestAccess(*model).setChanges(std::move(changes));
    }
    // Sets the phase alone. The plan and the report stay as they were, so a test has to set those
    // it needs itself.
    void phase(AppPhase::Kind kind) { AppModelTestAccess(*model).setPhase(kind); }
};

// A page out of range is answered with the nearest one that exists, and the caller's request is
// left alone. An empty list still has one page, so that there is always an index 0 to show.
TEST(PlanModelsTest, PagesAreCutAndHeldIntoRangeWithoutWritingBack) {
    struct Case {
        qsizetype count, requested, pageSize;
        // The first and last rows count from 1, for display, and are 0 when the list is empty;
        // start counts from 0, for slicing. Page 2 of 25 items by ten shows rows 21 to 25 and
        // starts at 20.
        ListPageBounds expected; // index, pageCount, totalCount, firstRow, lastRow, start, items
    };
    // The last case has a page size of 0, which counts as 1: three items then make three pages of
    // one, with no division by zero.
    const Case cases[] = {
        {0, 0, 10, {0, 1, 0, 0, 0, 0, 0}},      {0, 4, 10, {0, 1, 0, 0, 0, 0, 0}},
        {0, -2, 10, {0, 1, 0, 0, 0, 0, 0}},     {25, 0, 10, {0, 3, 25, 1, 10, 0, 10}},
        {25, 2, 10, {2, 3, 25, 21, 25, 20, 5}}, {25, 5, 10, {2, 3, 25, 21, 25, 20, 5}},
        {25, -3, 10, {0, 3, 25, 1, 10, 0, 10}}, {10, 1, 10, {0, 1, 10, 1, 10, 0, 10}},
        {11, 1, 10, {1, 2, 11, 11, 11, 10, 1}}, {31, 1, 30, {1, 2, 31, 31, 31, 30, 1}},
        {3, 0, 0, {0, 3, 3, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " items, page " << c.requested);
        EXPECT_EQ(ListPageBounds::of(c.count, c.requested, c.pageSize), c.expected);
    }
    std::vector<int> items(25);
    // Numbered from 1, the items equal their own row numbers, so the slice can be read directly.
    std::iota(items.begin(), items.end(), 1);
    // Page 9 is held to index 2, the last of three, which has only the 5 remaining items.
    const ListPage<int> last = ListPage<int>::paginate(items, 9, 10);
    EXPECT_EQ(last.items, (std::vector<int>{21, 22, 23, 24, 25}));
    EXPECT_EQ(last.index, 2);
}

// A group filters the plan without sorting it again. The protected group gathers two actions,
// protected and unmanaged on the remote side, which is why it gives "b,d"; an identical file falls
// in none of the groups asked here.
TEST(PlanModelsTest, GroupsPickTheirChangesInPlanOrder) {
    const std::vector<SyncChange> plan{
        change(QStringLiteral("a"), ChangeAction::modify),
        change(QStringLiteral("b"), ChangeAction::protected_),
        change(QStringLiteral("c"), ChangeAction::identical),
        change(QStringLiteral("d"), ChangeAction::unmanagedRemote),
        change(QStringLiteral("e"), ChangeAction::add),
        change(QStringLiteral("f"), ChangeAction::delete_),
    };
    // Joining the paths in one text checks the choice and the order together.
    const auto paths = [&](ChangeGroup group) {
        QStringList picked;
        for (const SyncChange& c : changesOf(group, plan))
            picked << c.relativePath;
        return picked.join(QLatin1Char(','));
    };
    EXPECT_EQ(paths(ChangeGroup::modify), QStringLiteral("a"));
    EXPECT_EQ(paths(ChangeGroup::add), QStringLiteral("e"));
    EXPECT_EQ(paths(ChangeGroup::delete_), QStringLiteral("f"));
    EXPECT_EQ(paths(ChangeGroup::protected_), QStringLiteral("b,d"));
    // Nothing in a plan of changes belongs to this group.
    EXPECT_EQ(paths(ChangeGroup::excluded), QString());
    // Each group must come back from its own raw value, so two groups sharing one would fail here.
    for (const ChangeGroup group : allChangeGroups)
        EXPECT_EQ(changeGroupFromRawValue(rawValue(group)), group);
    // The raw value has no trailing underscore: that belongs to the C++ name alone, where delete
    // is a keyword. The reading is exact, so "protected_" and a capital "Modify" give no group.
    EXPECT_EQ(rawValue(ChangeGroup::delete_), QStringLiteral("delete"));
    for (const char* none : {"Modify", "identical", "protected_", ""})
        EXPECT_FALSE(changeGroupFromRawValue(QString::fromLatin1(none))) << none;
}

TEST(PlanModelsTest, TheReportPageAndTheRetrySwitchFollowTheirRules) {
    struct PageCase {
        qsizetype rows, requested, page;
    };
    // Pages hold 30 rows. Thirty rows fill one page, so page 1 falls back to 0; the 31st row opens
    // page 1; 45 rows asked for page 7 stop at 1.
    for (const PageCase& c : {PageCase{0, 3, 0}, PageCase{30, 1, 0}, PageCase{31, 1, 1},
                              PageCase{45, 7, 1}, PageCase{45, -1, 0}, PageCase{90, 2, 2}})
        EXPECT_EQ(AutoDeploymentReportModel::currentPage(c.rows, c.requested), c.page)
            << c.rows << " rows, page " << c.requested;

    // The switch: a failed row, after a transfer that ended with failures, whose path the plan
    // still holds as an addition, modification or deletion.
    const IndexedPlan plan({change(QStringLiteral("add"), ChangeAction::add),
                            change(QStringLiteral("modify"), ChangeAction::modify),
                            change(QStringLiteral("delete"), ChangeAction::delete_),
                            change(QStringLiteral("protected"), ChangeAction::protected_),
                            change(QStringLiteral("identical"), ChangeAction::identical),
                            change(QStringLiteral("unmanaged"), ChangeAction::unmanagedRemote)});
    // The first three paths are those that can be retried, in the plan's order, so that the index
    // below serves both as the limit and as the position expected. The last path is in no plan.
    const QString paths[] = {QStringLiteral("add"),       QStringLiteral("modify"),
                             QStringLiteral("delete"),    QStringLiteral("protected"),
                             QStringLiteral("identical"), QStringLiteral("unmanaged"),
                             QStringLiteral("gone")};
    // Every state is crossed with every phase up to cancelled and with all seven paths, so a
    // switch offered in one combination too many is caught.
    for (const State state : {State::waiting, State::transferring, State::successful, State::failed,
                              State::unconfirmed}) {
        // The loop relies on the kinds being numbered without gaps from 0; one placed after
        // cancelled would not be visited.
        for (int kind = 0; kind <= int(AppPhase::Kind::cancelled); ++kind) {
            const AppPhase phase(static_cast<AppPhase::Kind>(kind));
            for (std::size_t p = 0; p < std::size(paths); ++p) {
                // All three conditions are needed together: a failed row, a partial failure, and
                // one of the first three paths.
                const bool expected = state == State::failed &&
                                      phase.kind() == AppPhase::Kind::partialFailure && p < 3;
                const std::optional<std::size_t> found =
                    AutoDeploymentReportModel::retryChange(state, phase, plan, paths[p]);
                EXPECT_EQ(found.has_value(), expected)
                    << int(state) << " " << kind << " " << paths[p].toStdString();
                if (found) {
                    // The answer is a position in the plan, through which the switch can reach the
                    // change itself.
                    EXPECT_EQ(*found, p);
                }
            }
        }
    }
}

// Two group models and a page over one of them are kept alive while the plan and the phase change
// under them. The testers watch every signal and check that rows and announcements agree.
TEST(PlanModelsTest, GroupAndPageModelsHoldUnderTheTesterThroughPlanChanges) {
    PlanListsModel fixture;
    AppModel& model = *fixture.model;
    PlanGroupModel modifications(model, ChangeGroup::modify);
    PlanGroupModel protectedItems(model, ChangeGroup::protected_);
    // The page is a proxy over the group: its row 0 on page 1 is row 10 of the group.
    PageWindowModel page(10);
    page.setSourceModel(&modifications);
    // Asked while the list is still empty, the page is remembered and takes effect as soon as
    // there are enough rows.
    page.setRequestedPage(1);
    // The testers are attached before any row exists, so the arrival of the first rows is checked
    // as well.
    QAbstractItemModelTester t1(&modifications);
    QAbstractItemModelTester t2(&protectedItems);
    QAbstractItemModelTester t3(&page);

    std::vector<SyncChange> plan;
    for (int i = 0; i < 25; ++i) {
        // The names have two digits, so m09 and m10 can be told apart from their place at a
        // glance. Modified and protected items alternate, which makes positions in the plan differ
        // from positions in the group.
        plan.push_back(
            change(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')), ChangeAction::modify));
        plan.push_back(change(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')),
                              i % 2 ? ChangeAction::protected_ : ChangeAction::unmanagedRemote,
                              false));
    }
    fixture.plan(plan);
    fixture.phase(AppPhase::Kind::awaitingConfirmation);
    EXPECT_EQ(modifications.rowCount(), 25);
    EXPECT_EQ(protectedItems.rowCount(), 25);
    // Asserted, since the lines below read rows of this page.
    ASSERT_EQ(page.rowCount(), 10);
    EXPECT_EQ(page.index(0, 0).data().toString(), QStringLiteral("m10"));
    // The bounds count rows from 1 for display: the first row of page 1 is the eleventh.
    EXPECT_EQ(page.bounds().firstRow, 11);
    // Locks carry no box; modifications are checkable until an operation runs.
    EXPECT_FALSE(protectedItems.index(0).data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(protectedItems.flags(protectedItems.index(0)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(page.flags(page.index(0, 0)) & Qt::ItemIsUserCheckable);
    // The transfer's start takes the boxes' use away without changing any row, so views learn of
    // it through one announcement over the page.
    QSignalSpy checkable(&page, &QAbstractItemModel::dataChanged);
    fixture.phase(AppPhase::Kind::transferring);
    EXPECT_EQ(checkable.size(), 1);
    EXPECT_FALSE(page.flags(page.index(0, 0)) & Qt::ItemIsUserCheckable);
    // The refusal is in the model as well as in the flags, so a caller that skips the flags cannot
    // change the selection during a transfer.
    EXPECT_FALSE(page.setData(page.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    // After a transfer that ended with failures, the boxes can be used again.
    fixture.phase(AppPhase::Kind::partialFailure);

    // setData toggles the change in the model, which announces the row back.
    EXPECT_TRUE(page.setData(page.index(3, 0), Qt::Unchecked, Qt::CheckStateRole));
    // Row 3 of page 1 is m13. Its place in the plan is 26, because of the protected items in
    // between, so it is looked up by path.
    EXPECT_FALSE(model.changes()[model.plan().position(QStringLiteral("m13")).value()].isSelected);
    EXPECT_EQ(page.index(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // Moving between pages, a page past the end, a shorter plan, then none.
    page.setRequestedPage(7);
    // Page 7 is held to the last one, index 2, with the rows m20 to m24.
    EXPECT_EQ(page.bounds().index, 2);
    EXPECT_EQ(page.rowCount(), 5);
    page.setRequestedPage(0);
    EXPECT_EQ(page.index(9, 0).data().toString(), QStringLiteral("m09"));
    // Ten entries remain, of which every other one is a modification: that leaves five, fewer than
    // one page.
    plan.erase(plan.begin() + 10, plan.end());
    fixture.plan(plan);
    EXPECT_EQ(modifications.rowCount(), 5);
    EXPECT_EQ(page.rowCount(), 5);
    fixture.plan({});
    EXPECT_EQ(page.rowCount(), 0);
    // An empty list keeps its single page, as the bounds above require.
    EXPECT_EQ(page.bounds().pageCount, 1);
}

// The list names, for each item, the group of the rule that excludes it. It is checked with the
// suggested rules and one of the user's own, then as that rule is turned off.
TEST(PlanModelsTest, ExcludedItemsNameTheirGroupAndHoldUnderTheTester) {
    PlanListsModel fixture;
    AppModel& model = *fixture.model;
    ExcludedItemsModel excluded(model);
    PageWindowModel page(10);
    page.setSourceModel(&excluded);
    QAbstractItemModelTester t1(&excluded);
    QAbstractItemModelTester t2(&page);
    SyncProfile profile = model.profile();
    profile.exclusionRules = allSuggestedExclusionRules();
    // Added last, so that back() reaches it further down.
    profile.exclusionRules.push_back(ExclusionRule{
        QStringLiteral("mine"), ProtectionRuleKind::fileName, QStringLiteral("debug.log")});
    AppModelTestAccess(model).setProfile(profile);
    // The flag marks a folder. The third item matches no rule, and the nine added below bring the
    // total past one page of ten.
    std::vector<ExcludedItem> items{{QStringLiteral(".git"), true},
                                    {QStringLiteral("debug.log"), false},
                                    {QStringLiteral("index.html"), false}};
    for (int i = 0; i < 9; ++i)
        items.push_back({QStringLiteral("z%1.log").arg(i), false});
    AppModelTestAccess(model).setExcludedItems(items);

    // The list holds all twelve items; only the page over it is cut to ten.
    ASSERT_EQ(excluded.rowCount(), 12);
    EXPECT_EQ(page.rowCount(), 10);
    // A folder is displayed with a final slash, while the tooltip keeps the path as it is stored.
    EXPECT_EQ(excluded.index(0).data().toString(), QStringLiteral(".git/"));
    EXPECT_EQ(excluded.index(0).data(Qt::ToolTipRole).toString(), QStringLiteral(".git"));
    EXPECT_EQ(excluded.index(0).data(ExclusionGroupRole).toString(),
              QStringLiteral("Historique de versions"));
    EXPECT_EQ(excluded.index(1).data(ExclusionGroupRole).toString(),
              QStringLiteral("Mes exclusions"));
    EXPECT_EQ(excluded.index(2).data(ExclusionGroupRole).toString(), QString());
    // The rules are compiled again when the profile's rules change: the groups follow.
    QSignalSpy groups(&excluded, &QAbstractItemModel::dataChanged);
    // Turning the rule off leaves debug.log without any group, since no suggested rule covers it,
    // but the item stays listed: the items and the rules are set separately.
    profile.exclusionRules.back().isEnabled = false;
    AppModelTestAccess(model).setProfile(profile);
    // One announcement covers the list, however many groups changed.
    EXPECT_EQ(groups.count(), 1);
    EXPECT_EQ(excluded.index(1).data(ExclusionGroupRole).toString(), QString());
    EXPECT_EQ(excluded.index(0).data(ExclusionGroupRole).toString(),
              QStringLiteral("Historique de versions"));
    // Another change of the profile leaves the groups as they are, and says nothing.
    profile.name = QStringLiteral("Renommé");
    AppModelTestAccess(model).setProfile(profile);
    // The count stays at 1: a new name does not touch the rules, and views need not draw the
    // groups again.
    EXPECT_EQ(groups.count(), 1);
    AppModelTestAccess(model).setExcludedItems({});
    EXPECT_EQ(excluded.rowCount(), 0);
    EXPECT_EQ(page.rowCount(), 0);
}

// The report list as the model keeps it: its rows in display order.
QStringList shownPaths(const QAbstractItemModel& list) {
    // The rows are read through data and a role, as a view would, so the same function serves the
    // report, its page and the paced page.
    QStringList paths;
    for (int row = 0; row < list.rowCount(); ++row)
        paths << list.index(row, 0).data(RelativePathRole).toString();
    return paths;
}

// The order computed afresh from the report, without any list model. It is the reference the
// lists, which only move rows about, are compared with.
QStringList displayPaths(const AutoDeploymentReport& report) {
    QStringList paths;
    for (const AutoDeploymentReport::Row& row : report.displayRows())
        paths << row.change.relativePath;
    return paths;
}

// Two thousand random events run over 500 rows, and after each the list must equal the order
// computed afresh. The list has to get there by moving rows, since resets and changes of layout
// are counted and must stay at zero.
TEST(PlanModelsTest, TheReportKeepsItsDisplayOrderEventByEvent) {
    PlanListsModel fixture;
    AppModel& model = *fixture.model;
    std::vector<SyncChange> plan;
    for (int i = 0; i < 500; ++i)
        plan.push_back(
            change(QStringLiteral("r%1").arg(i, 3, 10, QLatin1Char('0')), ChangeAction::add));
    fixture.plan(plan);
    AutoDeploymentReportModel report(model);
    PageWindowModel page(AutoDeploymentReportModel::pageSize);
    page.setSourceModel(&report);
    // Page 3 covers rows 90 to 119, which is what mid(90, 30) takes below. Rows moving above it
    // push others in and out of the page.
    page.setRequestedPage(3);
    // The page the card shows follows at its pace on the model's clock.
    PacedPageModel paced(AutoDeploymentReportModel::pageSize, RowIdentityRole, fixture.fakes.clock,
                         0.1);
    paced.setSourceModel(&report);
    paced.setRequestedPage(3);
    QAbstractItemModelTester t1(&report);
    QAbstractItemModelTester t2(&page);
    QAbstractItemModelTester t3(&paced);
    fixture.phase(AppPhase::Kind::transferring);
    // The report is set after the models are attached, so they must take in its 500 rows from the
    // signal alone.
    AppModelTestAccess(model).setAutoDeploymentReport(
        AutoDeploymentReport(ChangeSelection(model.changes())));
    ASSERT_EQ(report.rowCount(), 500);

    // The spies start after the rows have arrived, so that the filling of the list does not count.
    QSignalSpy moved(&report, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&report, &QAbstractItemModel::dataChanged);
    QSignalSpy layout(&report, &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(&report, &QAbstractItemModel::modelReset);
    // The seed is fixed, and the generator's sequence is defined by the standard, so a failing
    // step comes back at the same number on every run.
    std::mt19937 random(53);
    for (int step = 0; step < 2000; ++step) {
        // Any row may be drawn, finished ones included, so events also come late or twice.
        const QString path = plan[std::size_t(random() % 500)].relativePath;
        // Out of ten draws on average, four start a row, two carry bytes, one retries, two succeed
        // and one fails.
        const int kind = int(random() % 10);
        const qsizetype movesBefore = moved.size();
        const qsizetype changesBefore = changed.size();
        // Read before the event is sent: afterwards the row may already be in another state.
        const bool rowBefore = model.autoDeploymentReport()->state(path) == State::transferring;
        if (kind < 4)
            model.handleTransferEvent(TransferEvent::started(path, 1));
        else if (kind < 6)
            model.handleTransferEvent(TransferEvent::transferred(path, step));
        else if (kind < 7)
            model.handleTransferEvent(TransferEvent::retrying(path, 2, QStringLiteral("again")));
        else if (kind < 9)
            model.handleTransferEvent(TransferEvent::succeeded(path, 5));
        else
            model.handleTransferEvent(TransferEvent::failed(path, QStringLiteral("refused")));
        // The events of a turn reach the list on the next.
        QCoreApplication::processEvents();
        // The order is computed again at every step from the model's report, so an error shows at
        // the event that caused it, not at the end.
        const QStringList expected = displayPaths(*model.autoDeploymentReport());
        ASSERT_EQ(shownPaths(report), expected) << "after event " << step;
        ASSERT_EQ(shownPaths(page), expected.mid(90, 30)) << "after event " << step;
        // Every fiftieth event the clock moves by the whole pace of 0.1, which lets the paced page
        // catch up. Between these steps it may lag, so it is not compared.
        if (step % 50 == 49) {
            fixture.fakes.clock->advance(0.1);
            QCoreApplication::processEvents();
            ASSERT_EQ(shownPaths(paced), expected.mid(90, 30)) << "after event " << step;
        }
        // A list opened in the middle of the run (a screen shown meanwhile) starts in order.
        if (step % 400 == 399) {
            // It is built from the report as it stands, without having seen the earlier events,
            // and must agree with the one that followed them all.
            const AutoDeploymentReportModel opened(model);
            ASSERT_EQ(shownPaths(opened), expected) << "opened after event " << step;
        }
        // An event moves at most one row and announces it; bytes of a running row, nothing.
        EXPECT_LE(moved.size() - movesBefore, 1);
        // Bytes for a row already running change neither its place nor anything the list
        // announces. For a row in another state the same event may change that state, so the check
        // is left out.
        if (kind >= 4 && kind < 6 && rowBefore) {
            EXPECT_EQ(moved.size(), movesBefore);
            EXPECT_EQ(changed.size(), changesBefore);
        }
    }
    EXPECT_EQ(layout.size(), 0) << "one event a turn moves its row";
    // The run's end closes what never heard of its outcome, together, in report order.
    AutoDeploymentReport ended = *model.autoDeploymentReport();
    // The copy above is taken before the model closes its report, so the same closing can be
    // applied to it and give the expected order.
    QSignalSpy closing(&model, &AppModel::autoDeploymentReportRowsChanged);
    AppModelTestAccess(model).closeAutoDeploymentReport();
    QCoreApplication::processEvents();
    // Hundreds of rows may be closed here, yet the model sends a single signal for them all.
    EXPECT_EQ(closing.size(), 1);
    ended.finishUnconfirmed();
    EXPECT_EQ(shownPaths(report), displayPaths(ended));
    // Even the closing reached the list without a reset, so a view keeps its selection and scroll
    // position.
    EXPECT_EQ(reset.size(), 0);
}

// A plan of `count` additions, its report set as a transfer's start sets it.
void startReport(PlanListsModel& fixture, int count) {
    std::vector<SyncChange> plan;
    for (int i = 0; i < count; ++i)
        plan.push_back(
            change(QStringLiteral("r%1").arg(i, 2, 10, QLatin1Char('0')), ChangeAction::add));
    // The plan goes first: the report takes its rows from the model's changes, and would otherwise
    // be made from the former ones.
    fixture.plan(plan);
    fixture.phase(AppPhase::Kind::transferring);
    AppModelTestAccess(*fixture.model)
        .setAutoDeploymentReport(AutoDeploymentReport(ChangeSelection(fixture.model->changes())));
}

// The paced page holds back changes within a list for 0.1 on the model's clock, but shows at once
// a list that was emptied or replaced. The clock is a fake one, so time only passes where the test
// says so.
TEST(PlanModelsTest, TheReportsPageFollowsEventsAtItsPaceButANewOrEmptiedListAtOnce) {
    PlanListsModel fixture;
    startReport(fixture, 40);
    AppModel& model = *fixture.model;
    AutoDeploymentReportModel report(model);
    PacedPageModel paced(AutoDeploymentReportModel::pageSize, RowIdentityRole, fixture.fakes.clock,
                         0.1);
    paced.setSourceModel(&report);
    QAbstractItemModelTester tester(&paced);
    // Forty rows are cut to the first page of thirty.
    ASSERT_EQ(shownPaths(paced).size(), 30);
    const auto row = [](int r) { return QStringLiteral("r%1").arg(r, 2, 10, QLatin1Char('0')); };

    // The page was just brought up to date: an event waits for the pace.
    QSignalSpy pageChanged(&paced, &QAbstractItemModel::dataChanged);
    model.handleTransferEvent(TransferEvent::started(row(7), 1));
    // Two turns are run: the event reaches the report's list on the first, and the second gives
    // the page a chance to follow too early.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(pageChanged.size(), 0);
    fixture.fakes.clock->advance(0.1);
    QCoreApplication::processEvents();
    EXPECT_EQ(pageChanged.size(), 1);
    // A running row comes before the waiting ones, so row 7 now leads the page.
    EXPECT_EQ(shownPaths(paced).front(), row(7));

    // Still within the pace, the report emptied and then another set each show on the next
    // turn: a page of the old rows, or an empty one, is not what the model holds.
    fixture.phase(AppPhase::Kind::completed);
    // The report is cleared once the run is completed, and the clock is not moved from here on.
    model.clearAutoDeploymentReportList();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownPaths(paced).isEmpty());
    fixture.phase(AppPhase::Kind::transferring);
    std::vector<SyncChange> next;
    QStringList nextPaths;
    // The new rows have other names, so rows left over from the old report cannot pass for them.
    for (int i = 0; i < 5; ++i) {
        nextPaths << QStringLiteral("n%1").arg(i);
        next.push_back(change(nextPaths.back(), ChangeAction::add));
    }
    AppModelTestAccess(model).setAutoDeploymentReport(AutoDeploymentReport(ChangeSelection(next)));
    QCoreApplication::processEvents();
    // Five rows on the next turn, with no time passed on the clock.
    EXPECT_EQ(shownPaths(paced), nextPaths);
}

// Events are gathered over a turn and applied to the list together. Two models get the same
// events, one in a single turn and the other one event a turn, and both must end in the same
// order.
TEST(PlanModelsTest, TheEventsOfOneTurnEndInTheRowsTheyGiveOneByOne) {
    using Event = std::pair<int, TransferEvent::Kind>;
    using K = TransferEvent::Kind;
    // The amounts and messages are fixed for each kind, so the same pair gives the same event to
    // both models.
    const auto event = [](const Event& e) {
        const QString path = QStringLiteral("r%1").arg(e.first, 2, 10, QLatin1Char('0'));
        switch (e.second) {
        case K::started:
            return TransferEvent::started(path, 1);
        case K::transferred:
            return TransferEvent::transferred(path, 3);
        case K::retrying:
            return TransferEvent::retrying(path, 2, QStringLiteral("again"));
        case K::failed:
            return TransferEvent::failed(path, QStringLiteral("refused"));
        default:
            return TransferEvent::succeeded(path, 5);
        }
    };
    // Bursts over 40 rows, each sent in one turn; `closes` ends the run after it.
    struct Case {
        // Shown with a failure, as all cases run through the same loop.
        const char* name;
        std::vector<Event> burst;
        bool closes = false;
        // At most this many moves, and whether a change of layout may come.
        int moves;
        // One change of layout may replace many single moves. Where it is false, the turn has to
        // be told by moves within the limit.
        bool layout;
    };
    std::vector<Case> cases;
    {
        // Twelve rows end in another order than they began, and no single move is allowed: the
        // turn has to come as one change of layout.
        Case inOrder{"twelve rows started and finished in order", {}, false, 0, true};
        for (int r = 0; r < 12; ++r)
            inOrder.burst.insert(inOrder.burst.end(), {{r, K::started}, {r, K::succeeded}});
        cases.push_back(inOrder);
    }
    // Rows 5 and 9 go through several states in the turn, but each may move once at the most,
    // straight to its final place.
    cases.push_back({"two rows finish the other way round",
                     {{5, K::started}, {9, K::started}, {9, K::succeeded}, {5, K::failed}},
                     false,
                     2,
                     false});
    // These rows already lead the list, and starting them in order leaves them there, so nothing
    // may move.
    cases.push_back({"rows start at the head of the waiting ones",
                     {{0, K::started}, {1, K::started}, {2, K::started}, {1, K::transferred}},
                     false,
                     0,
                     false});
    // Rows closed without an outcome keep their order, so even the end of the run may not move
    // one.
    cases.push_back({"the run ends with rows still running",
                     {{0, K::started}, {1, K::started}, {2, K::started}},
                     true,
                     0,
                     false});
    cases.push_back({"a retry, then the end",
                     {{7, K::started}, {7, K::retrying}, {3, K::started}, {7, K::succeeded}},
                     true,
                     40,
                     true});
    // A fixed seed gives the same forty bursts each time.
    std::mt19937 random(66);
    for (int b = 0; b < 40; ++b) {
        // Every tenth burst also ends the run. The limits are wide here, one move for each of the
        // 40 rows, because it is the final order that matters.
        Case seeded{"seeded", {}, b % 10 == 9, 40, true};
        const int size = 1 + int(random() % 60);
        for (int e = 0; e < size; ++e) {
            // Drawn on its own line: two draws among the arguments of one call could be evaluated
            // in either order, and the bursts would differ between compilers.
            const int row = int(random() % 40);
            seeded.burst.emplace_back(row, K(random() % 5));
        }
        cases.push_back(seeded);
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets two fresh fixtures, so no state is carried over from the case before.
        PlanListsModel burst;
        PlanListsModel stepped;
        startReport(burst, 40);
        startReport(stepped, 40);
        AutoDeploymentReportModel rows(*burst.model);
        AutoDeploymentReportModel oneByOne(*stepped.model);
        PacedPageModel paced(AutoDeploymentReportModel::pageSize, RowIdentityRole,
                             burst.fakes.clock, 0.1);
        paced.setSourceModel(&rows);
        QAbstractItemModelTester tester(&rows);
        QAbstractItemModelTester pageTester(&paced);
        // A row held by a view follows its row through the turn's moves.
        const int heldAt = c.burst.empty() ? 0 : c.burst.front().first;
        // Qt updates a persistent index when the model announces its moves correctly, so it shows
        // whether the announcements match what was done.
        const QPersistentModelIndex held = rows.index(heldAt);
        // Before any event, row n of the list is simply the change numbered n.
        ASSERT_EQ(held.data(RelativePathRole).toString(),
                  QStringLiteral("r%1").arg(heldAt, 2, 10, QLatin1Char('0')));
        const QStringList initial = shownPaths(rows);
        QSignalSpy moved(&rows, &QAbstractItemModel::rowsMoved);
        QSignalSpy layout(&rows, &QAbstractItemModel::layoutChanged);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);

        // No events are processed in this loop, so the whole burst falls within one turn.
        for (const Event& e : c.burst)
            burst.model->handleTransferEvent(event(e));
        if (c.closes)
            AppModelTestAccess(*burst.model).closeAutoDeploymentReport();
        // The list is read here, before the stepped model runs: its processEvents serves the whole
        // application and would deliver the burst's changes too. The comparison can wait, the
        // reading cannot.
        const QStringList untouched = shownPaths(rows);
        for (const Event& e : c.burst) {
            stepped.model->handleTransferEvent(event(e));
            QCoreApplication::processEvents();
        }
        if (c.closes)
            AppModelTestAccess(*stepped.model).closeAutoDeploymentReport();
        EXPECT_EQ(untouched, initial) << "nothing reaches the list before the turn ends";
        // Delivers the closing, for which no turn has been run yet.
        QCoreApplication::processEvents();

        // The reference comes from the burst's report and both lists are held to it, so the
        // reports of the two models must agree as well.
        const QStringList expected = displayPaths(*burst.model->autoDeploymentReport());
        EXPECT_EQ(shownPaths(rows), expected);
        EXPECT_EQ(shownPaths(oneByOne), expected);
        burst.fakes.clock->advance(0.1);
        QCoreApplication::processEvents();
        EXPECT_EQ(shownPaths(paced), expected.mid(0, 30));
        // If the index is still valid, it must name the same path as at the start, wherever the
        // row is now.
        if (held.isValid()) {
            EXPECT_EQ(held.data(RelativePathRole).toString(),
                      QStringLiteral("r%1").arg(heldAt, 2, 10, QLatin1Char('0')));
        }
        // A spy counts signals, so these limits bear on how many times views are told, not on how
        // far rows travel.
        EXPECT_LE(moved.size(), c.moves);
        EXPECT_LE(layout.size(), c.layout ? 1 : 0);
        EXPECT_EQ(reset.size(), 0);
    }
}

// A failed row carries a box that is not its own: it shows and changes the selection of the change
// with the same path in the plan.
TEST(PlanModelsTest, TheRetrySwitchShowsAndTogglesThePlansSelection) {
    PlanListsModel fixture;
    AppModel& model = *fixture.model;
    fixture.plan({change(QStringLiteral("a"), ChangeAction::add),
                  change(QStringLiteral("b"), ChangeAction::modify)});
    // Made while the plan still holds both files. The plan is cut to the failed one afterwards, so
    // the report keeps a row for b that the plan no longer has.
    AutoDeploymentReport report(ChangeSelection(model.changes()));
    report.apply(TransferEvent::failed(QStringLiteral("a"), QStringLiteral("disk full")));
    report.apply(TransferEvent::succeeded(QStringLiteral("b"), 5));
    fixture.plan({change(QStringLiteral("a"), ChangeAction::add)});
    AppModelTestAccess(model).setAutoDeploymentReport(report);
    AutoDeploymentReportModel rows(model);
    QAbstractItemModelTester tester(&rows);
    // The newest first: b, then a.
    const QModelIndex failed = rows.index(1);
    ASSERT_EQ(failed.data(RelativePathRole).toString(), QStringLiteral("a"));
    EXPECT_EQ(failed.data(MessageRole).toString(), QStringLiteral("disk full"));
    // A completed run offers no retry, so the failed row has no box although the plan holds its
    // path.
    fixture.phase(AppPhase::Kind::completed);
    EXPECT_FALSE(failed.data(Qt::CheckStateRole).isValid());

    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    fixture.phase(AppPhase::Kind::partialFailure);
    // The phase alone makes the box appear, and views have to be told, since no row of the report
    // has changed.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(failed.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Row b succeeded and has left the plan, so it has no box.
    EXPECT_FALSE(rows.index(0).data(Qt::CheckStateRole).isValid());
    EXPECT_TRUE(rows.setData(failed, Qt::Unchecked, Qt::CheckStateRole));
    // The change was made in the plan itself; the row then reads it back from there.
    EXPECT_FALSE(model.changes()[0].isSelected);
    EXPECT_EQ(failed.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The second announcement is that of the toggle.
    EXPECT_EQ(changed.size(), 2);
    // While the application is closing, the box can no longer be used, and the model refuses the
    // change as well as the flags.
    AppModelTestAccess(model).setIsTerminating(true);
    EXPECT_FALSE(rows.flags(failed) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(rows.setData(failed, Qt::Checked, Qt::CheckStateRole));
}

// The view model keeps the pages asked for and the switches, and publishes a state worked out from
// them and the model. The test follows which events empty which of them.
TEST(PlanModelsTest, ThePageStateResetsAsThePlanItPagedThroughIsReplaced) {
    PlanListsModel fixture;
    AppModel& model = *fixture.model;
    std::vector<SyncChange> plan;
    for (int i = 0; i < 40; ++i)
        plan.push_back(
            change(QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')), ChangeAction::modify));
    // Not selected, so it counts neither in the selection nor in its bytes below.
    plan.push_back(change(QStringLiteral("p"), ChangeAction::protected_, false));
    fixture.plan(plan);
    fixture.phase(AppPhase::Kind::awaitingConfirmation);
    DeploymentPlanViewModel view(model);
    // The state is brought up to date on a later turn, so it is read after this. The pages and
    // switches themselves can be read at once.
    const auto settle = [&] { QCoreApplication::processEvents(); };

    view.setGroupPage(ChangeGroup::modify, 3);
    view.setShowsProtectedChanges(true);
    view.setShowsExcludedItems(true);
    view.setRequestedPage(2);
    settle();
    // Pages hold ten rows here: page 3 of forty begins at m30.
    EXPECT_EQ(view.state().page(ChangeGroup::modify).index, 3);
    EXPECT_EQ(view.groupPage(ChangeGroup::modify)->index(0, 0).data().toString(),
              QStringLiteral("m30"));
    // Asserted, since the optional is read on the next lines.
    ASSERT_TRUE(view.state().selection);
    EXPECT_EQ(view.state().selection->count, 40);
    // Forty selected changes of 5 bytes each; the protected one is left out.
    EXPECT_EQ(view.state().selection->bytes, 200);

    // An analysis empties the pages and keeps the switches.
    fixture.phase(AppPhase::Kind::analyzing);
    settle();
    EXPECT_EQ(view.groupPageIndex(ChangeGroup::modify), 0);
    EXPECT_EQ(view.requestedPage(), 0);
    EXPECT_TRUE(view.showsProtectedChanges());
    // A stored page over a shorter list shows the last page that exists, and is kept.
    fixture.phase(AppPhase::Kind::awaitingConfirmation);
    view.setGroupPage(ChangeGroup::modify, 2);
    // The protected change, last in the list, goes with the others: twelve modifications are left,
    // in two pages.
    plan.erase(plan.begin() + 12, plan.end());
    fixture.plan(plan);
    settle();
    // The state gives the page shown, index 1, and groupPageIndex the one asked for, 2. Keeping
    // them apart lets the request apply again if the list grows back.
    EXPECT_EQ(view.state().page(ChangeGroup::modify).index, 1);
    EXPECT_EQ(view.groupPageIndex(ChangeGroup::modify), 2);

    // Another profile empties the pages and closes the protected items; the excluded items'
    // switch stays.
    SyncProfile other = testing::completeProfile(QStringLiteral("Autre"));
    // The plan itself is not replaced here, so it is the change of profile that empties the pages.
    AppModelTestAccess(model).setProfile(other);
    settle();
    EXPECT_EQ(view.groupPageIndex(ChangeGroup::modify), 0);
    EXPECT_FALSE(view.showsProtectedChanges());
    EXPECT_TRUE(view.showsExcludedItems());

    // A report with other rows goes back to its first page; a row's state alone does not.
    AppModelTestAccess(model).setAutoDeploymentReport(
        AutoDeploymentReport(ChangeSelection(model.changes())));
    view.setRequestedPage(1);
    // A copy with one row moved on: the paths are the same, so this counts as the same report and
    // the page asked for is kept.
    AutoDeploymentReport progressed = *model.autoDeploymentReport();
    progressed.apply(TransferEvent::succeeded(QStringLiteral("m00"), 5));
    AppModelTestAccess(model).setAutoDeploymentReport(progressed);
    EXPECT_EQ(view.requestedPage(), 1);
    model.clearAutoDeploymentReportList();
    // Read before any turn is run: the page is reset with the signal itself, not with the state.
    EXPECT_EQ(view.requestedPage(), 0);
    settle();
    // The card still shows the report after its rows are cleared. With no rows left there is
    // nothing more to clear, and no selection is given.
    EXPECT_TRUE(view.state().showsReport);
    EXPECT_FALSE(view.state().selection);
    EXPECT_FALSE(view.state().canClearList);
}

} // namespace
} // namespace vistrel
