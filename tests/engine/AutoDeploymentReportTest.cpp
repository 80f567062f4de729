/*
 * Checks how a deployment report follows the files of a plan, and how a plan's remote conflicts
 * are settled by policy. A report is built from a list of changes, one row each, then moved along
 * by transfer events matched by path, and closed by finishUnconfirmed. Finished rows take their
 * number from one counter, completions, and the display order is worked out from the states and
 * those numbers. The last two tests need no report: they call applyAutoDeploymentAction on a
 * hand-built plan and hasPendingTransfer on bare phases.
 */
#include "model/AutoDeploymentReport.h"

#include "engine/AutoDeploymentAction.h"
#include "engine/DeploymentState.h"

#include <gtest/gtest.h>
#include <vector>

namespace vistrel {
namespace {

using State = AutoDeploymentReport::State;
using T = TransferEvent;

// Leaves the local and remote snapshots unset, so a row built from this has no size unless the
// test adds one.
SyncChange change(const QString& path, ChangeAction action = ChangeAction::add) {
    SyncChange c;
    c.relativePath = path;
    c.action = action;
    c.isSelected = true;
    return c;
}

// Keeps the order given and any repeated path, which the tests on row indices and duplicates rely
// on.
std::vector<SyncChange> changes(std::initializer_list<const char*> paths) {
    std::vector<SyncChange> result;
    for (const char* path : paths)
        result.push_back(change(QString::fromUtf8(path)));
    return result;
}

QStringList displayedPaths(const AutoDeploymentReport& report) {
    QStringList paths;
    for (const auto& row : report.displayRows())
        paths << row.change.relativePath;
    return paths;
}

TEST(AutoDeploymentReportTest, StartsWithOneWaitingRowPerChange) {
    const AutoDeploymentReport report(changes({"a", "b", "c"}));
    ASSERT_EQ(report.rows.size(), 3u);
    EXPECT_EQ(report.completions, 0);
    EXPECT_EQ(report.rowIndices.size(), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(report.rows[i].state, State::waiting);
        EXPECT_EQ(report.rows[i].message, std::nullopt);
        EXPECT_EQ(report.rows[i].completion, std::nullopt);
        // value() gives 0 for an absent key, so for "a" this says something only together with the
        // size check above.
        EXPECT_EQ(report.rowIndices.value(report.rows[i].change.relativePath), qint64(i));
    }
    EXPECT_EQ(report.state(QStringLiteral("b")), State::waiting);
    EXPECT_EQ(report.state(QStringLiteral("z")), std::nullopt);
}

// A row keeps what it shows of its change: the path, the action and the size beside them.
TEST(AutoDeploymentReportTest, RowsKeepThePathActionAndShownSize) {
    // The snapshot's own path, "x", differs from the change's, so a row that took its path from a
    // snapshot would be caught below.
    const auto snapshot = [](qint64 size) {
        return FileSnapshot{QStringLiteral("x"), size, std::nullopt, QString(64, u'a'),
                            SnapshotKind::regularFile};
    };
    struct Case {
        ChangeAction action;
        std::optional<qint64> local;
        std::optional<qint64> remote;
        std::optional<qint64> shown;
    };
    // Add and modify show the local size, deletion the remote one: modify with 10 local and 20
    // remote shows 10. There is no falling back to the other side, so a deletion that knows only a
    // local 10 shows nothing. A size of 0 is not shown either, nor any size for identical and
    // protected changes.
    const Case cases[] = {
        {ChangeAction::add, 10, std::nullopt, 10},
        {ChangeAction::modify, 10, 20, 10},
        {ChangeAction::delete_, std::nullopt, 20, 20},
        {ChangeAction::delete_, 10, std::nullopt, std::nullopt},
        {ChangeAction::add, 0, std::nullopt, std::nullopt},
        {ChangeAction::add, std::nullopt, 20, std::nullopt},
        {ChangeAction::identical, 10, 10, std::nullopt},
        {ChangeAction::protected_, 10, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SyncChange planned = change(QStringLiteral("dir/file"), c.action);
        if (c.local)
            planned.local = snapshot(*c.local);
        if (c.remote)
            planned.remote = snapshot(*c.remote);
        const AutoDeploymentReport report(std::vector{planned});
        ASSERT_EQ(report.rows.size(), 1u);
        const AutoDeploymentReport::Change& row = report.rows[0].change;
        EXPECT_EQ(row.relativePath, QStringLiteral("dir/file"));
        EXPECT_EQ(row.action, c.action);
        EXPECT_EQ(row.size, c.shown) << rawValue(c.action).toStdString();
    }
}

// Each sequence is applied to a fresh report of p, q and r; then the rows are compared.
TEST(AutoDeploymentReportTest, MovesRowsByTheirEvents) {
    struct Expected {
        State state;
        std::optional<QString> message;
        std::optional<qint64> completion;
    };
    struct Case {
        const char* name;
        std::vector<TransferEvent> events;
        Expected p;
        qint64 completions;
    };
    const QString p = QStringLiteral("p");
    const QString disk = QStringLiteral("Disque plein");
    // The reason given with a retry is not kept as a message; only a failure leaves one. In the
    // final-row case the first event fixes the failed state, the message and number 1, and the
    // three after it change neither the row nor the counter.
    const Case cases[] = {
        {"an attempt begins", {T::started(p, 1)}, {State::transferring, {}, {}}, 0},
        {"bytes and retries keep it transferring",
         {T::started(p, 1), T::transferred(p, 10), T::retrying(p, 2, disk)},
         {State::transferring, {}, {}},
         0},
        {"success takes the next number",
         {T::started(p, 1), T::retrying(p, 2, disk), T::succeeded(p, 3)},
         {State::successful, {}, 1},
         1},
        {"straight from waiting to failed", {T::failed(p, disk)}, {State::failed, disk, 1}, 1},
        {"a final row ignores later events",
         {T::failed(p, disk), T::succeeded(p, 3), T::started(p, 2), T::failed(p, QString())},
         {State::failed, disk, 1},
         1},
        {"an unknown path changes nothing",
         {T::succeeded(QStringLiteral("z"), 1)},
         {State::waiting, {}, {}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoDeploymentReport report(changes({"p", "q", "r"}));
        for (const TransferEvent& event : c.events)
            report.apply(event);
        EXPECT_EQ(report.rows[0].state, c.p.state);
        EXPECT_EQ(report.rows[0].message, c.p.message);
        EXPECT_EQ(report.rows[0].completion, c.p.completion);
        EXPECT_EQ(report.completions, c.completions);
        for (std::size_t i = 1; i < 3; ++i)
            EXPECT_EQ(report.rows[i].state, State::waiting);
    }

    // The plan's spelling is precomposed, the event's decomposed: the same file.
    AutoDeploymentReport accented(changes({"caf\u00e9.txt"}));
    // Matching the raw strings would miss the row and leave it waiting, as the unknown path "z"
    // does above.
    accented.apply(T::succeeded(QStringLiteral("cafe\u0301.txt"), 4));
    EXPECT_EQ(accented.rows[0].state, State::successful);
}

TEST(AutoDeploymentReportTest, AnEventThatChangesNothingWritesNothing) {
    AutoDeploymentReport report(changes({"p"}));
    report.apply(T::started(QStringLiteral("p"), 1));
    const AutoDeploymentReport transferring = report;
    report.apply(T::retrying(QStringLiteral("p"), 2, QStringLiteral("délai dépassé")));
    report.apply(T::transferred(QStringLiteral("p"), 99));
    EXPECT_EQ(report, transferring);
}

TEST(AutoDeploymentReportTest, ADuplicatePathReportsThroughItsFirstRowOnly) {
    AutoDeploymentReport report(changes({"same", "other", "same"}));
    ASSERT_EQ(report.rows.size(), 3u);
    // Three rows but two keys: "same" stays mapped to row 0, and the later duplicate at row 2
    // cannot be reached by path.
    EXPECT_EQ(report.rowIndices.size(), 2);
    EXPECT_EQ(report.rowIndices.value(QStringLiteral("same")), 0);
    report.apply(T::succeeded(QStringLiteral("same"), 1));
    report.apply(T::succeeded(QStringLiteral("other"), 1));
    // Closing is what ends row 2. The events took numbers 1 and 2, so it gets 3.
    report.finishUnconfirmed();
    EXPECT_EQ(report.rows[0].state, State::successful);
    EXPECT_EQ(report.rows[2].state, State::unconfirmed);
    EXPECT_EQ(report.rows[2].completion, 3);
}

TEST(AutoDeploymentReportTest, ClosingMarksUnfinishedRowsTogether) {
    AutoDeploymentReport report(changes({"a", "b", "c", "d"}));
    report.apply(T::succeeded(QStringLiteral("a"), 1));
    report.apply(T::started(QStringLiteral("c"), 1));
    // "a" has taken number 1; b, c and d then share the single number 2, whether they were waiting
    // or, like c, already transferring.
    report.finishUnconfirmed();
    EXPECT_EQ(report.completions, 2);
    EXPECT_EQ(report.rows[0].completion, 1);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(report.rows[i].state, State::unconfirmed);
        EXPECT_EQ(report.rows[i].completion, 2);
    }
    // A report with nothing left open still counts the closing step.
    report.finishUnconfirmed();
    EXPECT_EQ(report.completions, 3);
    // Rows closed earlier keep their number; only the counter moves from 2 to 3.
    EXPECT_EQ(report.rows[1].completion, 2);
}

TEST(AutoDeploymentReportTest, ListsRunningThenWaitingThenLatestFinishedFirst) {
    AutoDeploymentReport report(changes({"A", "B", "C", "D"}));
    report.apply(T::succeeded(QStringLiteral("A"), 1));
    report.apply(T::failed(QStringLiteral("B"), QStringLiteral("refusé")));
    report.finishUnconfirmed();
    // C and D were closed together with number 3, B failed as 2 and A succeeded as 1, so the
    // highest number comes first and the tie between C and D falls back to plan order.
    EXPECT_EQ(displayedPaths(report), QStringList({QStringLiteral("C"), QStringLiteral("D"),
                                                   QStringLiteral("B"), QStringLiteral("A")}));

    AutoDeploymentReport running(changes({"w1", "done", "t", "w2", "t2"}));
    running.apply(T::succeeded(QStringLiteral("done"), 1));
    running.apply(T::started(QStringLiteral("t2"), 1));
    running.apply(T::started(QStringLiteral("t"), 2));
    // "t2" started before "t" yet comes after it: running rows are listed in plan order, not by
    // when they began.
    EXPECT_EQ(displayedPaths(running),
              QStringList({QStringLiteral("t"), QStringLiteral("t2"), QStringLiteral("w1"),
                           QStringLiteral("w2"), QStringLiteral("done")}));
    // The screen's order is computed; the rows themselves stay in plan order.
    EXPECT_EQ(running.rows[0].change.relativePath, QStringLiteral("w1"));
}

TEST(AutoDeploymentActionTest, SettlesOnlyUnprotectedConflictsOfTransferringChanges) {
    auto conflicting = [](ChangeAction action, bool selected, bool protectedArea = false) {
        SyncChange c = change(QStringLiteral("x"), action);
        c.isSelected = selected;
        c.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
        if (protectedArea)
            c.protectionAreas.insert(allProtectedAreas.front());
        return c;
    };
    // Has no conflict and is not selected: the local policy must not select it along the way.
    SyncChange plain = change(QStringLiteral("plain"), ChangeAction::modify);
    plain.isSelected = false;
    // The order matters to the loops below: the first three are to be settled, the rest must come
    // back untouched. The fourth is a selected modify, left alone because of its protected area.
    const std::vector<SyncChange> plan{
        conflicting(ChangeAction::modify, false),
        conflicting(ChangeAction::delete_, true),
        conflicting(ChangeAction::add, false),
        conflicting(ChangeAction::modify, true, true),
        conflicting(ChangeAction::protected_, false),
        conflicting(ChangeAction::identical, true),
        plain,
    };
    using P = AutoRemoteConflictPolicy;
    EXPECT_EQ(applyAutoDeploymentAction(plan, P::ask), plan);
    for (const P policy : {P::local, P::remote}) {
        SCOPED_TRACE(qPrintable(rawValue(policy)));
        const auto settled = applyAutoDeploymentAction(plan, policy);
        ASSERT_EQ(settled.size(), plan.size());
        for (std::size_t i = 0; i < 3; ++i) {
            SyncChange expected = plan[i];
            expected.remoteConflict.reset();
            // The selection is overwritten, not kept: local selects the first entry, which was
            // unselected, and remote unselects the second, which was selected.
            expected.isSelected = policy == P::local;
            EXPECT_EQ(settled[i], expected) << i;
        }
        for (std::size_t i = 3; i < plan.size(); ++i)
            EXPECT_EQ(settled[i], plan[i]) << i;
    }
}

TEST(AutoDeploymentActionTest, OnlyAWaitingPlanOrRemainingFailuresArePending) {
    using K = AppPhase::Kind;
    for (const K kind :
         {K::failed, K::ready, K::testingConnection, K::analyzing, K::awaitingConfirmation,
          K::transferring, K::stopping, K::completed, K::partialFailure, K::cancelled})
        EXPECT_EQ(hasPendingTransfer(AppPhase(kind)),
                  kind == K::awaitingConfirmation || kind == K::partialFailure)
            << int(kind);
    // A failure that carries a message counts the same as the bare kind.
    EXPECT_FALSE(hasPendingTransfer(AppPhase::failed(QStringLiteral("Échec"))));
}

} // namespace
} // namespace vistrel
