// The list of the changes that wait for a remote-change choice: the plan's conflicting
// positions in plan order, under QAbstractItemModelTester, following the plan by rows as the
// choices settle them, as a conflict comes to a row in place and as a new plan replaces it.
#include "app/viewmodels/RemoteConflictsModel.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/PlanListRoles.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

SyncChange planned(const char* path, ChangeAction action, bool conflict) {
    SyncChange made{QString::fromUtf8(path), action};
    made.local = FileSnapshot{made.relativePath, 4};
    made.isSelected = !conflict;
    if (conflict)
        made.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    return made;
}

QStringList rows(const RemoteConflictsModel& conflicts) {
    QStringList paths;
    for (int row = 0; row < conflicts.rowCount(); ++row)
        paths << conflicts.index(row).data(RelativePathRole).toString();
    return paths;
}

// The row ranges one signal of `spy` announced, "first-last".
QStringList ranges(const QSignalSpy& spy) {
    QStringList announced;
    for (const QList<QVariant>& signal : spy)
        announced << QStringLiteral("%1-%2").arg(signal[1].toInt()).arg(signal[2].toInt());
    return announced;
}

TEST(RemoteConflictsModelTest, ChoicesTakeTheirRowsOutAndTheRestMovesUp) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
    using A = ChangeAction;
    AppModelTestAccess(*model).setChanges({
        planned("index.html", A::add, false),
        planned("a.html", A::modify, true),
        planned("old.html", A::delete_, true),
        planned("b.html", A::modify, false),
        planned("c.html", A::add, true),
        planned("logo.png", A::unmanagedRemote, false),
        planned("d.html", A::modify, true),
    });
    RemoteConflictsModel conflicts(*model);
    QAbstractItemModelTester tester(&conflicts,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(rows(conflicts), (QStringList{QStringLiteral("a.html"), QStringLiteral("old.html"),
                                            QStringLiteral("c.html"), QStringLiteral("d.html")}));
    EXPECT_EQ(conflicts.index(1).data(ActionRole).toInt(), int(A::delete_));
    QSignalSpy removed(&conflicts, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&conflicts, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&conflicts, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&conflicts, &QAbstractItemModel::modelReset);

    // A change without a conflict is not this list's.
    model->toggleChangeSelection(QStringLiteral("b.html"));
    EXPECT_TRUE(removed.isEmpty() && inserted.isEmpty() && changed.isEmpty());

    model->setChangeSelected(QStringLiteral("old.html"), true);
    EXPECT_EQ(ranges(removed), QStringList{QStringLiteral("1-1")});
    EXPECT_EQ(rows(conflicts), (QStringList{QStringLiteral("a.html"), QStringLiteral("c.html"),
                                            QStringLiteral("d.html")}));

    // A conflict that comes to a row in place joins the list at its place in plan order.
    AppModelTestAccess(*model).editChange(3, [](SyncChange& change) {
        change.remoteConflict = RemoteConflict::deletedSinceLastTransfer;
        change.isSelected = false;
    });
    EXPECT_EQ(ranges(inserted), QStringList{QStringLiteral("1-1")});
    EXPECT_EQ(rows(conflicts), (QStringList{QStringLiteral("a.html"), QStringLiteral("b.html"),
                                            QStringLiteral("c.html"), QStringLiteral("d.html")}));

    // Every conflict at once: one removal of the whole list.
    removed.clear();
    model->setAllChangesSelected(false);
    EXPECT_EQ(ranges(removed), QStringList{QStringLiteral("0-3")});
    EXPECT_EQ(conflicts.rowCount(), 0);
    EXPECT_TRUE(changed.isEmpty());

    // A new plan: its conflicts come in one insertion.
    inserted.clear();
    AppModelTestAccess(*model).setChanges({planned("e.html", A::modify, true),
                                           planned("f.html", A::add, false),
                                           planned("g.html", A::modify, true)});
    EXPECT_EQ(ranges(inserted), QStringList{QStringLiteral("0-1")});
    EXPECT_EQ(rows(conflicts), (QStringList{QStringLiteral("e.html"), QStringLiteral("g.html")}));
    EXPECT_TRUE(reset.isEmpty());
}

} // namespace
} // namespace vistrel
