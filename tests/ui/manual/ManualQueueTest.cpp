// The transfer queue: its list model changes by ranges as the model's rows change (checked
// by QAbstractItemModelTester), its counters follow each change, and the card's list keeps
// within two rows and its content.
#include "app/viewmodels/ManualQueueModel.h"
#include "app/viewmodels/ManualQueueViewModel.h"
#include "ui/manual/ManualQueuePanel.h"
#include "ui/manual/ManualScreenFixture.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

#include <cmath>
#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using RowState = ManualTransferRow::State;

ManualTransferRow queued(const QString& id) {
    ManualTransferRow row;
    row.id = id;
    row.path = id;
    return row;
}

class ManualQueueTest : public ManualScreenTest {
protected:
    QStringList shownIDs(const ManualQueueModel& model) const {
        QStringList ids;
        for (const ManualTransferRow& row : model.shownRows())
            ids << row.id;
        return ids;
    }
    // Changes one row in place as a run does, announced as that row's change.
    void changeRow(int index, const std::function<void(ManualTransferRow&)>& change) {
        auto& rows = const_cast<std::vector<ManualTransferRow>&>(manual->rows());
        change(rows[std::size_t(index)]);
        Q_EMIT manual->rowChanged(index);
    }
};

TEST_F(ManualQueueTest, TheListFollowsTheQueueByRangesInDisplayOrder) {
    open(serverProfile());
    ManualQueueModel model(*manual);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy tally(&model, &ManualQueueModel::tallyChanged);

    manual->setRows({queued("a"), queued("b"), queued("c")});
    EXPECT_EQ(shownIDs(model), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(model.tally().toTransfer, 3);

    // "b" starts: it moves to the top, one move and one change.
    changeRow(1, [](ManualTransferRow& row) { row.state = RowState::transferring; });
    EXPECT_EQ(shownIDs(model), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(moves.count(), 1);
    // A byte count only: no move, the counters unchanged.
    const int tallies = int(tally.count());
    changeRow(1, [](ManualTransferRow& row) { row.completedBytes = 10; });
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(tally.count(), tallies);
    // "b" and then "a" finish: the last finished shows first among the finished.
    changeRow(1, [](ManualTransferRow& row) {
        row.state = RowState::succeeded;
        row.finishedAt = Date{10};
    });
    changeRow(0, [](ManualTransferRow& row) {
        row.state = RowState::failed;
        row.finishedAt = Date{20};
        row.message = QStringLiteral("Refusé\npar le serveur");
    });
    EXPECT_EQ(shownIDs(model), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(model.tally().sent, 1);
    EXPECT_EQ(model.tally().failed, 1);
    EXPECT_EQ(model.tally().toTransfer, 1);
    EXPECT_TRUE(model.flags(model.index(1)).testFlag(Qt::ItemIsEditable));

    // A new list: rows gone, rows added, the rest moved; never a reset.
    std::vector<ManualTransferRow> next = manual->rows();
    next.erase(next.begin() + 1);
    next.push_back(queued("d"));
    next.push_back(queued("e"));
    manual->setRows(next);
    EXPECT_EQ(shownIDs(model), (QStringList{"c", "d", "e", "a"}));
    EXPECT_EQ(model.tally(), manualQueue::Tally::of(manual->rows()));
    manual->setRows({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(ManualQueueTest, TheCardKeepsRoomForTwoRowsAndNoMoreThanItsRows) {
    show(serverProfile());
    ManualQueuePanel* panel = view->queuePanel();
    ASSERT_TRUE(panel);
    // Empty at the standard size: 2 × 73.6 + 12.
    EXPECT_DOUBLE_EQ(panel->minimumListHeight(), 159.2);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("empty"))->text(),
              text("Aucun transfert pour le moment"));
    EXPECT_FALSE(panel->findChild<QToolButton*>(QStringLiteral("clear"))->isEnabled());
    for (const char* hidden : {"toDelete", "deleted", "skipped"})
        EXPECT_FALSE(panel->findChild<QWidget*>(QString::fromLatin1(hidden))->isVisibleTo(panel));

    std::vector<ManualTransferRow> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back(queued(QStringLiteral("f%1.txt").arg(i)));
    rows[0].state = RowState::succeeded;
    rows[0].finishedAt = Date{1};
    manual->setRows(rows);
    settleScreen();
    EXPECT_TRUE(panel->findChild<QToolButton*>(QStringLiteral("clear"))->isEnabled());
    const double minimum = panel->minimumListHeight();
    EXPECT_DOUBLE_EQ(panel->shownListHeight(), minimum);
    // Dragging the handle far down stops at the content, far up at the minimum.
    ManualQueueGrip* grip = panel->grip();
    Q_EMIT grip->dragged(5000);
    Q_EMIT grip->dragEnded();
    const double content = panel->contentHeight(1e9);
    EXPECT_DOUBLE_EQ(panel->shownListHeight(), content);
    EXPECT_EQ(panel->list()->height(), int(std::lround(content)));
    Q_EMIT grip->dragged(-5000);
    Q_EMIT grip->dragEnded();
    EXPECT_DOUBLE_EQ(panel->shownListHeight(), minimum);
    // The keyboard steps by one row floor.
    QTest::keyClick(grip, Qt::Key_Down);
    EXPECT_NEAR(panel->shownListHeight(), minimum + 73.6, 0.001);
}

TEST_F(ManualQueueTest, TheGripIsASliderOverTheListHeightForKeysAndReaders) {
    show(serverProfile());
    ManualQueuePanel* panel = view->queuePanel();
    std::vector<ManualTransferRow> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back(queued(QStringLiteral("f%1.txt").arg(i)));
    manual->setRows(rows);
    settleScreen();
    ManualQueueGrip* grip = panel->grip();
    const double minimum = panel->minimumListHeight();
    const double content = panel->contentHeight(1e9);
    const double step = 73.6;
    ASSERT_GT(content, minimum + 5 * step);

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(grip);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->role(), QAccessible::Slider);
    EXPECT_EQ(reader->text(QAccessible::Name), text("Redimensionner la liste des transferts"));
    QAccessibleValueInterface* value = reader->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), minimum);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), content);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), step);

    // Each key from where the one before left the list; Down makes it higher, as a drag down.
    struct KeyCase {
        Qt::Key key;
        double height;
    };
    const KeyCase keys[] = {
        {Qt::Key_Down, minimum + step},
        {Qt::Key_PageDown, minimum + 5 * step},
        {Qt::Key_PageDown, content},
        {Qt::Key_Down, content},
        {Qt::Key_Up, content - step},
        {Qt::Key_Home, minimum},
        {Qt::Key_PageUp, minimum},
        {Qt::Key_End, content},
        {Qt::Key_PageUp, content - 4 * step},
    };
    for (const KeyCase& key : keys) {
        QTest::keyClick(grip, key.key);
        EXPECT_NEAR(panel->shownListHeight(), key.height, 0.001) << key.key;
        EXPECT_NEAR(value->currentValue().toDouble(), key.height, 0.001) << key.key;
        EXPECT_EQ(panel->list()->height(), int(std::lround(key.height))) << key.key;
    }

    // A reader's value is kept within the bounds; its actions step as the arrows do.
    const std::pair<double, double> values[] = {
        {300, 300}, {0, minimum}, {1e9, content}, {std::nan(""), content}};
    for (const auto& [asked, kept] : values) {
        value->setCurrentValue(asked);
        EXPECT_NEAR(panel->shownListHeight(), kept, 0.001) << asked;
    }
    QAccessibleActionInterface* actions = reader->actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_NEAR(panel->shownListHeight(), content - step, 0.001);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_NEAR(panel->shownListHeight(), content, 0.001);
    EXPECT_EQ(reader->text(QAccessible::Value), QString::number(std::lround(content)));
}

} // namespace
} // namespace vistrel::testing
