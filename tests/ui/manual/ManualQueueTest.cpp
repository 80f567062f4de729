// The transfer queue: its list model changes by ranges as the model's rows change (checked
// by QAbstractItemModelTester), takes a run's changes in together at its pace, its counters
// follow each change, and the card's list keeps within two rows and its content.
#include "app/ManualDeploymentModelTestAccess.h"
#include "app/viewmodels/ManualQueueModel.h"
#include "app/viewmodels/ManualQueueViewModel.h"
#include "core/Error.h"
#include "ui/manual/ManualQueueDelegate.h"
#include "ui/manual/ManualQueuePanel.h"
#include "ui/manual/ManualScreenFixture.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using RowState = ManualTransferRow::State;

// The path doubles as the id, and the other fields keep their defaults, which the queue counts as
// a row still to transfer.
ManualTransferRow queued(const QString& id) {
    ManualTransferRow row;
    row.id = id;
    row.path = id;
    return row;
}

// The display order as the queue states it: transferring rows, then those waiting, each in
// queue order, then the finished ones, last finished first.
QStringList referenceOrder(const std::vector<ManualTransferRow>& rows) {
    // Pointers into the caller's rows save copying them; they are done with once the ids are read
    // out below, before the function returns.
    std::vector<const ManualTransferRow*> transferring, waiting, finished;
    for (const ManualTransferRow& row : rows) {
        // A finish time alone is enough to count a row as finished, whatever its state, and so is
        // an inactive state without a time. This test has to come first, or a row that is still
        // marked transferring but has a finish time would land in the top group.
        if (row.finishedAt || !ManualTransferRow::isActive(row.state))
            finished.push_back(&row);
        else if (row.state == RowState::transferring)
            transferring.push_back(&row);
        else
            waiting.push_back(&row);
    }
    // The sort is stable, so rows that finished at the same time stay in queue order. A row
    // without a time counts as 0.0 and falls behind those with a later one: times 10, none and 20
    // give 20, 10, none.
    std::stable_sort(finished.begin(), finished.end(), [](const auto* a, const auto* b) {
        return a->finishedAt.value_or(0.0) > b->finishedAt.value_or(0.0);
    });
    QStringList ids;
    for (const auto* group : {&transferring, &waiting, &finished})
        for (const ManualTransferRow* row : *group)
            ids << row->id;
    return ids;
}

// The ids a view following the model's range signals holds.
class Replica {
public:
    // Takes the ids once, then changes them by the signals alone, so a range announced wrongly
    // shows up as a difference from the model. The connections last as long as the model and hold
    // `this`: the replica must stay where it is, and the model must not signal after the replica
    // is gone.
    explicit Replica(const ManualQueueModel& model) {
        for (int row = 0; row < model.rowCount(); ++row)
            ids << model.rowAt(row).id;
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this, &model](const QModelIndex&, int first, int last) {
                             // The signal comes once the rows are in, so they can be read at their
                             // new indexes. Going upwards puts each id at its final place.
                             for (int row = first; row <= last; ++row)
                                 ids.insert(row, model.rowAt(row).id);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             // `last` is part of the range, hence the one added.
                             ids.remove(first, last - first + 1);
                         });
        // Qt gives `to` in the numbering from before the move. With a b c d and rows 0 to 1 moved
        // to 4, taking the block out leaves c d, so it goes in at 4 - 2 = 2 and gives c d a b. A
        // move upwards needs no such shift, as nothing ahead of the target was taken out.
        QObject::connect(
            &model, &QAbstractItemModel::rowsMoved, &model,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                const QStringList block = ids.mid(first, last - first + 1);
                ids.remove(first, block.size());
                const int at = to > first ? to - int(block.size()) : to;
                for (int i = 0; i < block.size(); ++i)
                    ids.insert(at + i, block[i]);
            });
    }
    QStringList ids;
};

// Adds to the manual screen's fixture a way to read the order shown and a way to change a queue
// row as a run would.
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
        // The write goes straight into the queue's own row, so the signal below is all that tells
        // the followers of it. `index` counts in queue order, not in display order: "b" stays at 1
        // even when it is shown at the top.
        auto& rows = const_cast<std::vector<ManualTransferRow>&>(manual->rows());
        change(rows[std::size_t(index)]);
        Q_EMIT manual->rowChanged(index);
    }
};

// A message breaks at its own line breaks and between its words, as the editor that opens on
// it does; only a word wider than the row (a path) is cut, and every line fits the row.
TEST(ManualQueueMessageTest, AMessageBreaksBetweenWordsAndCutsOnlyAWordWiderThanTheRow) {
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString sentence =
        QStringLiteral("Le serveur a refusé l’envoi. Permission non accordée.");
    // 71 characters without a space, so there is no gap between words to break at.
    const QString path = QStringLiteral("assets/") + QString(60, u'x') + QStringLiteral(".png");
    // The width is measured in the same font the lines are laid out in, so it suits whatever font
    // the machine has. It ends inside "refusé", where a break by width alone would cut the word.
    const int width = metrics.horizontalAdvance(QStringLiteral("Le serveur a ref"));
    const struct {
        const char* label;
        QString message;
        bool cutsAWord;
    } cases[] = {
        {"words", sentence, false},
        {"a path wider than the row", path, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList lines = queueMessageLines(c.message, font, width);
        // With a single line the checks below would hold without any break having been made.
        ASSERT_GT(lines.size(), 1);
        // The lines join without a separator: each keeps its trailing space, and no character is
        // lost or added at a break.
        EXPECT_EQ(lines.join(QString()), c.message);
        // The space a line ends with may hang over the edge, so it is left out of the measure.
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), width) << line.toStdString();
        if (!c.cutsAWord) {
            // The last line is left out, as it ends with the message's full stop and not with a
            // space.
            for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                EXPECT_TRUE(lines[i].endsWith(u' ')) << lines[i].toStdString();
        }
    }
    // The message's own line break stays one, however wide the row.
    EXPECT_EQ(queueMessageLines(QStringLiteral("Le serveur a refusé l’envoi.\nPermission non "
                                               "accordée."),
                                font, 100000),
              (QStringList{QStringLiteral("Le serveur a refusé l’envoi.\n"),
                           QStringLiteral("Permission non accordée.")}));
}

// One model is taken from an empty queue through starts, ends and a new list to an empty queue
// again. The steps build on each other and the spies are not cleared, so the counts add up from
// the top.
TEST_F(ManualQueueTest, TheListFollowsTheQueueByRangesInDisplayOrder) {
    open(serverProfile());
    // Built without a clock or a pace, the model shows each change by the time `changeRow`
    // returns, so no events need processing here.
    ManualQueueModel model(*manual);
    // In fatal mode the tester aborts the run at the first signal or index that breaks the rules
    // of Qt's item models.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy tally(&model, &ManualQueueModel::tallyChanged);

    ManualDeploymentModelTestAccess(*manual).setRows(
        {queued(QStringLiteral("a")), queued(QStringLiteral("b")), queued(QStringLiteral("c"))});
    EXPECT_EQ(shownIDs(model),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Three neighbouring rows come in as one range, not as three insertions.
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(model.tally().toTransfer, 3);

    // "b" starts: it moves to the top, one move and one change.
    changeRow(1, [](ManualTransferRow& row) { row.state = RowState::transferring; });
    EXPECT_EQ(shownIDs(model),
              (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(moves.count(), 1);
    // A byte count only: no move, the counters unchanged.
    const int tallies = int(tally.count());
    changeRow(1, [](ManualTransferRow& row) { row.completedBytes = 10; });
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(tally.count(), tallies);
    // "b" and then "a" finish: the last finished shows first among the finished.
    changeRow(1, [](ManualTransferRow& row) {
        row.state = RowState::succeeded;
        row.finishedAt = 10.0;
    });
    changeRow(0, [](ManualTransferRow& row) {
        row.state = RowState::failed;
        row.finishedAt = 20.0;
        row.message = WordedText::verbatim(QStringLiteral("Refusé\npar le serveur"));
    });
    // After "b" ends at 10 the list is c a b with "a" still waiting; "a" ends at 20, later than
    // "b", and so keeps its place ahead of it.
    EXPECT_EQ(shownIDs(model),
              (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(model.tally().sent, 1);
    EXPECT_EQ(model.tally().failed, 1);
    EXPECT_EQ(model.tally().toTransfer, 1);
    // Row 1 is the failed "a"; the editable flag is what allows a view to open an editor on its
    // message.
    EXPECT_TRUE(model.flags(model.index(1)).testFlag(Qt::ItemIsEditable));

    // A new list: rows gone, rows added, the rest moved; never a reset.
    std::vector<ManualTransferRow> next = manual->rows();
    // Drops "b" from the queue order a b c. With "d" and "e" added the queue is a c d e, and the
    // finished "a" is shown last.
    next.erase(next.begin() + 1);
    next.push_back(queued(QStringLiteral("d")));
    next.push_back(queued(QStringLiteral("e")));
    ManualDeploymentModelTestAccess(*manual).setRows(next);
    EXPECT_EQ(shownIDs(model), (QStringList{QStringLiteral("c"), QStringLiteral("d"),
                                            QStringLiteral("e"), QStringLiteral("a")}));
    // The counters the model keeps as rows change must equal a fresh count over the whole queue.
    EXPECT_EQ(model.tally(), manualQueue::Tally::of(manual->rows()));
    ManualDeploymentModelTestAccess(*manual).setRows({});
    EXPECT_EQ(model.rowCount(), 0);
    // A reset would make a view drop its selection and current row, so even emptying the list has
    // to go by removals.
    EXPECT_EQ(resets.count(), 0);
}

// Each case sends the same events to two models over one queue, one that gathers them and one that
// follows each at once. Both must end with the same rows, and the gathering one must get there
// with the stated number of signals.
TEST_F(ManualQueueTest, ChangesOfOneTurnComeInTogetherByBlocksAsIfFollowedOneByOne) {
    open(serverProfile());
    // In queue order; shown b c d e f g a.
    std::vector<ManualTransferRow> start;
    for (const char* id : {"a", "b", "c", "d", "e", "f", "g"})
        start.push_back(queued(QString::fromLatin1(id)));
    // Ends before any time used in the cases, so "a" stays at the bottom throughout.
    start[0].state = RowState::succeeded;
    start[0].finishedAt = 1.0;
    start[1].state = RowState::transferring;
    start[2].state = RowState::transferring;
    using Change = std::function<void(ManualTransferRow&)>;
    const auto begins = [](ManualTransferRow& row) { row.state = RowState::transferring; };
    const auto bytes = [](qint64 count) {
        return [count](ManualTransferRow& row) { row.completedBytes = count; };
    };
    const auto ends = [](RowState state, double at) {
        return [state, at](ManualTransferRow& row) {
            row.state = state;
            row.finishedAt = at;
        };
    };
    struct Case {
        const char* name;
        // The number is the row's place in the queue; the events are applied in the order listed.
        std::vector<std::pair<int, Change>> events;
        // dataChanged signals, moves, and whether every row stays at the common height.
        int changedBlocks;
        // Neighbours that keep their order move as one block: when "c" ends at 20 and "b" at 21,
        // both go behind "g" with "b" still first, which is one move.
        int moves;
        bool uniform;
    };
    // Blocks are counted over the rows as shown. "b" and "c" stand at 0 and 1 and share one
    // signal, while "b" and "g" stand at 0 and 5 and need two. A start taken back leaves "d" as it
    // was, so nothing is signalled. When "b" and "c" end and "d" and "e" start, the four stand
    // together at 0 to 3 before the moves and make one block; in the final order d e f g c b a
    // they no longer do.
    const Case cases[] = {
        {"byte counts of neighbours", {{1, bytes(10)}, {2, bytes(20)}, {1, bytes(30)}}, 1, 0, true},
        {"byte counts apart", {{1, bytes(10)}, {6, bytes(20)}}, 2, 0, true},
        {"a start taken back",
         {{3, begins}, {3, [](ManualTransferRow& row) { row.state = RowState::queued; }}},
         0,
         0,
         true},
        {"two end and two start",
         {{1, ends(RowState::succeeded, 10)},
          {3, begins},
          {2, ends(RowState::succeeded, 11)},
          {4, begins}},
         1,
         2,
         true},
        {"a whole file",
         {{3, begins}, {3, bytes(5)}, {3, ends(RowState::succeeded, 12)}},
         1,
         1,
         true},
        {"later in the queue ends first",
         {{2, ends(RowState::succeeded, 20)}, {1, ends(RowState::succeeded, 21)}},
         1,
         1,
         true},
        {"a failure and a skip",
         {{5,
           [](ManualTransferRow& row) {
               // "f" ends at 13 and "g" at 14, so the two change places at the end of the active
               // rows, in one move. This is the case in which the rows stop sharing one height.
               row.state = RowState::failed;
               row.finishedAt = 13.0;
               row.message = WordedText::verbatim(QStringLiteral("Refusé\npar le serveur"));
           }},
          {6,
           [](ManualTransferRow& row) {
               row.state = RowState::skipped;
               row.finishedAt = 14.0;
               row.skippedItems = 1;
           }}},
         1,
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the queue back before the models are built, so each case starts from the same list
        // and the spies do not see it arrive.
        ManualDeploymentModelTestAccess(*manual).setRows(start);
        // The clock is never advanced here, so what shows must come from the end of the turn and
        // not from the pace running out.
        ManualQueueModel paced(*manual, fakes.clock, 1.0);
        ManualQueueModel oneByOne(*manual);
        QAbstractItemModelTester tester(&paced,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Has to be made before the events, as it learns of them by signals only.
        Replica replica(paced);
        QSignalSpy changed(&paced, &QAbstractItemModel::dataChanged);
        QSignalSpy moves(&paced, &QAbstractItemModel::rowsMoved);
        QSignalSpy inserts(&paced, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&paced, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resets(&paced, &QAbstractItemModel::modelReset);
        const QStringList before = shownIDs(paced);

        for (const auto& [index, change] : c.events)
            changeRow(index, change);
        // Nothing shows before the turn ends, then all of it at once.
        EXPECT_EQ(shownIDs(paced), before);
        EXPECT_EQ(changed.count() + moves.count(), 0);
        // Runs the update the model left for the next turn of the event loop.
        QCoreApplication::processEvents();

        EXPECT_FALSE(paced.isBehind());
        EXPECT_EQ(shownIDs(paced), referenceOrder(manual->rows()));
        EXPECT_EQ(paced.shownRows(), oneByOne.shownRows());
        EXPECT_EQ(replica.ids, shownIDs(paced));
        EXPECT_EQ(paced.tally(), manualQueue::Tally::of(manual->rows()));
        EXPECT_EQ(changed.count(), c.changedBlocks);
        EXPECT_EQ(moves.count(), c.moves);
        // The queue has the same rows before and after, so changes and moves must be enough to
        // describe the difference.
        EXPECT_EQ(inserts.count() + removals.count() + resets.count(), 0);
        EXPECT_EQ(paced.hasUniformRows(), c.uniform);
    }
}

// Time moves only when the test advances the fake clock, so each step can check what is still held
// back and what has come in.
TEST_F(ManualQueueTest, ARunShowsAtThePaceANewListAndARunsEndAtOnce) {
    open(serverProfile());
    std::vector<ManualTransferRow> rows;
    for (const char* id : {"a", "b", "c"})
        rows.push_back(queued(QString::fromLatin1(id)));
    ManualDeploymentModelTestAccess(*manual).setRows(rows);
    // The run is under way before the model is built; ending it further down is what must bring in
    // the last changes.
    ManualDeploymentModelTestAccess(*manual).setIsBusy(true);
    ManualQueueModel model(*manual, fakes.clock, 0.5);
    QSignalSpy updates(&model, &ManualQueueModel::rowsUpdated);
    const auto state = [&](int row) { return model.rowAt(row).state; };

    // The first change after a quiet spell shows on the next turn.
    changeRow(0, [](ManualTransferRow& row) { row.state = RowState::transferring; });
    EXPECT_TRUE(model.isBehind());
    QCoreApplication::processEvents();
    EXPECT_EQ(state(0), RowState::transferring);
    EXPECT_EQ(updates.count(), 1);
    // The next ones within the pace wait for its end.
    changeRow(0, [](ManualTransferRow& row) { row.completedBytes = 3; });
    changeRow(1, [](ManualTransferRow& row) { row.state = RowState::transferring; });
    // A turn of the event loop is no longer enough: these changes wait for the clock.
    QCoreApplication::processEvents();
    // Half of the 0.5 pace, so the byte count and the second start must both still be missing.
    fakes.clock->advance(0.25);
    EXPECT_TRUE(model.isBehind());
    EXPECT_EQ(model.rowAt(0).completedBytes, 0);
    // The two quarters make up the full pace. Both waiting changes then come in with a single
    // `rowsUpdated`, the second since the start.
    fakes.clock->advance(0.25);
    EXPECT_FALSE(model.isBehind());
    EXPECT_EQ(model.rowAt(0).completedBytes, 3);
    EXPECT_EQ(state(1), RowState::transferring);
    EXPECT_EQ(updates.count(), 2);

    // A new list shows at once, whatever waited with it.
    changeRow(2, [](ManualTransferRow& row) { row.state = RowState::transferring; });
    // The copy is taken after the third row's start, so the new list carries that change too, and
    // nothing is left to wait for.
    std::vector<ManualTransferRow> next = manual->rows();
    next.push_back(queued(QStringLiteral("d")));
    ManualDeploymentModelTestAccess(*manual).setRows(next);
    EXPECT_FALSE(model.isBehind());
    EXPECT_EQ(shownIDs(model), referenceOrder(manual->rows()));
    // The run's end shows what waited at once.
    changeRow(0, [](ManualTransferRow& row) {
        row.state = RowState::succeeded;
        row.finishedAt = 5.0;
    });
    QCoreApplication::processEvents();
    changeRow(1, [](ManualTransferRow& row) {
        row.state = RowState::succeeded;
        row.finishedAt = 6.0;
    });
    // Makes sure something is still waiting; otherwise the check after the run's end would prove
    // nothing.
    EXPECT_TRUE(model.isBehind());
    // Neither the clock nor the event loop moves between this call and the checks, so the update
    // must happen within the call itself.
    ManualDeploymentModelTestAccess(*manual).setIsBusy(false);
    EXPECT_FALSE(model.isBehind());
    EXPECT_EQ(shownIDs(model), referenceOrder(manual->rows()));
    EXPECT_EQ(model.tally(), manualQueue::Tally::of(manual->rows()));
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
    // `isVisibleTo` asks whether the counter would show if the panel did, so the answer does not
    // hang on the state of the window.
    for (const char* hidden : {"toDelete", "deleted", "skipped"})
        EXPECT_FALSE(panel->findChild<QWidget*>(QString::fromLatin1(hidden))->isVisibleTo(panel));

    std::vector<ManualTransferRow> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back(queued(QStringLiteral("f%1.txt").arg(i)));
    // One finished row among eight: the clear button, disabled over the empty queue, must now be
    // enabled.
    rows[0].state = RowState::succeeded;
    rows[0].finishedAt = 1.0;
    ManualDeploymentModelTestAccess(*manual).setRows(rows);
    // Lets the pending updates and the layout go through before any height is read.
    settleScreen();
    EXPECT_TRUE(panel->findChild<QToolButton*>(QStringLiteral("clear"))->isEnabled());
    const double minimum = panel->minimumListHeight();
    EXPECT_DOUBLE_EQ(panel->shownListHeight(), minimum);
    // Dragging the handle far down stops at the content, far up at the minimum.
    ManualQueueGrip* grip = panel->grip();
    // Stands in for a mouse drag. 5000 is far beyond the eight rows, which take about 589 at 73.6
    // each, so the limit decides the result.
    Q_EMIT grip->dragged(5000);
    Q_EMIT grip->dragEnded();
    const double content = panel->contentHeight(1e9);
    EXPECT_DOUBLE_EQ(panel->shownListHeight(), content);
    // The panel keeps a fractional height, while a widget has whole pixels, so the list gets the
    // rounded value.
    EXPECT_EQ(panel->list()->height(), int(std::lround(content)));
    Q_EMIT grip->dragged(-5000);
    Q_EMIT grip->dragEnded();
    EXPECT_DOUBLE_EQ(panel->shownListHeight(), minimum);
    // The keyboard steps by one row floor.
    QTest::keyClick(grip, Qt::Key_Down);
    // From 159.2 to 232.8.
    EXPECT_NEAR(panel->shownListHeight(), minimum + 73.6, 0.001);
}

TEST_F(ManualQueueTest, TheGripIsASliderOverTheListHeightForKeysAndReaders) {
    show(serverProfile());
    ManualQueuePanel* panel = view->queuePanel();
    std::vector<ManualTransferRow> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back(queued(QStringLiteral("f%1.txt").arg(i)));
    ManualDeploymentModelTestAccess(*manual).setRows(rows);
    settleScreen();
    ManualQueueGrip* grip = panel->grip();
    const double minimum = panel->minimumListHeight();
    const double content = panel->contentHeight(1e9);
    const double step = 73.6;
    // Needs a content height above 159.2 + 368 = 527.2. Below that, the first Page Down would
    // already be stopped by the content, and the last Page Up by the minimum.
    ASSERT_GT(content, minimum + 5 * step);

    // Qt keeps and frees this interface with the widget, so the test must not delete it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(grip);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->role(), QAccessible::Slider);
    EXPECT_EQ(reader->text(QAccessible::Name), text("Redimensionner la liste des transferts"));
    QAccessibleValueInterface* value = reader->valueInterface();
    ASSERT_TRUE(value);
    // A reader must be told the same bounds that stop a drag.
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), minimum);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), content);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), step);

    // Each key from where the one before left the list; Down makes it higher, as a drag down.
    struct KeyCase {
        Qt::Key key;
        double height;
    };
    // A page is four steps: after one Down, Page Down goes from one step above the minimum to
    // five. The next one would pass the content and stops there, and Page Up at the minimum stays
    // put. Since each height follows from the one before, the order of the entries matters.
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
    // The panel's height, the value given to readers and the list's real height must agree after
    // each key.
    for (const KeyCase& key : keys) {
        QTest::keyClick(grip, key.key);
        EXPECT_NEAR(panel->shownListHeight(), key.height, 0.001) << key.key;
        EXPECT_NEAR(value->currentValue().toDouble(), key.height, 0.001) << key.key;
        EXPECT_EQ(panel->list()->height(), int(std::lround(key.height))) << key.key;
    }

    // A reader's value is kept within the bounds; its actions step as the arrows do.
    const std::pair<double, double> values[] = {
        {300, 300}, {0, minimum}, {1e9, content}, {std::nan(""), content}};
    // 300 lies between the bounds and is taken as it is. NaN compares false with both bounds, so
    // comparing alone would let it through; it comes last, when the list stands at its content
    // height, and must leave it there.
    for (const auto& [asked, kept] : values) {
        value->setCurrentValue(asked);
        EXPECT_NEAR(panel->shownListHeight(), kept, 0.001) << asked;
    }
    QAccessibleActionInterface* actions = reader->actionInterface();
    ASSERT_TRUE(actions);
    // Starts from the content height the last value left, so one decrease and one increase lead
    // back to it.
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_NEAR(panel->shownListHeight(), content - step, 0.001);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_NEAR(panel->shownListHeight(), content, 0.001);
    // The text read out is the height rounded to a whole number, not the fraction kept by the
    // panel.
    EXPECT_EQ(reader->text(QAccessible::Value), QString::number(std::lround(content)));
}

// Before, a failed row's message and the message a failed run left on its rows still to do
// were worded once, in the language of the moment, and stayed in it after a switch.
TEST_F(ManualQueueTest, FailuresAndTheRunsMessageFollowAChangeOfLanguage) {
    using Op = FakeManualAccess::Operation;
    // The files have to be on disk before the panes are loaded, so that they can be listed and
    // then asked for.
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        writeSource(QString::fromLatin1(name));
    SyncProfile profile = serverProfile();
    // The request below must start the run by itself, as nothing in this test answers a
    // confirmation.
    profile.confirmManualUpload = false;
    open(profile);
    loadPanes();
    // "a.txt" is refused as missing, and the connection drops during "b.txt", which ends the
    // run before "c.txt".
    server().beforeCall = [](Op operation, QString path) -> QCoro::Task<void> {
        // Only uploads fail; the other calls, such as the listings, go through.
        if (operation == Op::upload && path.contains(QStringLiteral("a.txt")))
            throw SystemError(ENOENT, QStringLiteral("open"));
        if (operation == Op::upload && path.contains(QStringLiteral("b.txt")))
            throw SystemError(ECONNRESET, QStringLiteral("send"));
        // Makes the lambda a coroutine, so what it throws is kept in the task and reaches whoever
        // awaits it. As a coroutine it also needs `path` by value, since a reference might not
        // outlive a suspension.
        co_return;
    };
    ManualQueueViewModel viewModel(*app);
    ManualQueueModel& rows = viewModel.rows();
    manual->requestTransfer(
        {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")},
        ManualPaneSide::local);
    ASSERT_TRUE(settle([&] { return manual->rows().size() == 3 && idle(); }));
    // Brings in what the pace still holds back, so the messages can be read without waiting.
    rows.catchUp();
    // Looks the rows up by path, so the result is in the order a, b, c however the list shows
    // them. It also checks that each row has failed, "c.txt" included though its turn never came,
    // and that the message role gives the same text as `message`.
    const auto messages = [&] {
        QStringList shown;
        for (const char* path : {"a.txt", "b.txt", "c.txt"})
            for (int row = 0; row < rows.rowCount(); ++row)
                if (rows.rowAt(row).path == QString::fromLatin1(path)) {
                    EXPECT_EQ(rows.rowAt(row).state, RowState::failed) << path;
                    shown << rows.message(row).value_or(QString());
                    EXPECT_EQ(rows.data(rows.index(row), ManualQueueModel::messageRole),
                              shown.back());
                }
        return shown;
    };
    // `missing` is what "a.txt" must show; `lost` is shared by the other two rows and the run's
    // own message.
    struct Words {
        AppLanguage language;
        QString missing;
        QString lost;
    };
    const Words french{
        AppLanguage::french,
        text("Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou supprimé. "
             "Actualisez le dossier, puis sélectionnez à nouveau l’élément."),
        text("La connexion au serveur a été interrompue. Vérifiez votre connexion Internet, puis "
             "reconnectez Vistrel avec « Tester la connexion » avant de réessayer. Certains "
             "fichiers ont peut-être déjà été transférés : consultez les résultats.")};
    const Words english{
        AppLanguage::english,
        QStringLiteral("The file or folder could not be found. It may have been moved or "
                       "deleted. Refresh the folder, then select the item again."),
        QStringLiteral("The connection to the server was interrupted. Check your internet "
                       "connection, then reconnect Vistrel with “Test connection” before trying "
                       "again. Some files may already have been transferred: check the results.")};
    const auto expectShownIn = [&](const Words& words) {
        EXPECT_EQ(messages(), (QStringList{words.missing, words.lost, words.lost}));
        EXPECT_EQ(manual->errorMessage(), words.lost);
    };
    expectShownIn(french);

    // The spies start after the run, so its own changes are not counted.
    QSignalSpy rowEvents(manual, &ManualDeploymentModel::rowChanged);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy laidOut(&rows, &QAbstractItemModel::layoutChanged);
    int switches = 0;
    // The run was worded in French, so this goes to English and back, which also shows that the
    // first wording can be had again.
    for (const Words* words : {&english, &french}) {
        SCOPED_TRACE(int(words->language));
        app->chooseLanguage(words->language);
        ++switches;
        expectShownIn(*words);
        // The queue's rows are not announced as changed by a switch: only the wording shown for
        // them is new.
        EXPECT_EQ(rowEvents.count(), 0);
        // The view hears of the rows it words anew, one run of them, and measures them again.
        EXPECT_EQ(changed.count(), switches);
        EXPECT_EQ(laidOut.count(), switches);
    }
}

} // namespace
} // namespace vistrel::testing
