/*
 * Shows the deployment report as one flat list: running rows, then waiting rows, both in report
 * order, then finished rows with the latest on top. AppModel owns the report; this keeps each
 * report row's block and converts between report rows and displayed rows, with a RankTree for each
 * open block and m_finished with its inverse m_finishedAt for the rest. A new report goes through
 * clear and replace, changes within it through applyRows, which settles all places before
 * announcing data. Retry switches are not stored here: they are read from the plan by path.
 */
#include "app/viewmodels/AutoDeploymentReportModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/ListPage.h"
#include "app/viewmodels/PlanListRoles.h"

#include <algorithm>

namespace vistrel {

using State = AutoDeploymentReport::State;

namespace {

// Past this many moves in one turn, one change of layout costs the views less.
constexpr std::size_t mostMovesInATurn = 4;

} // namespace

// A Fenwick tree counting the members of one block. Entries are numbered from 1, and entry i
// covers as many rows, ending at row i - 1, as the value of its lowest set bit. m_top is the
// largest power of two not above the size, 4 for 5 rows, where find starts. For no rows it stays 1
// and find's bound check refuses the step.
void AutoDeploymentReportModel::RankTree::reset(std::size_t size) {
    m_tree.assign(size + 1, 0);
    m_top = 1;
    while (m_top * 2 <= size)
        m_top *= 2;
}

// Fills the tree in one pass, without a walk for each row. The entries that add into entry i all
// have smaller numbers, so its sum is complete when it is passed on. With members at rows 1, 3 and
// 4 of 5, entries 1 to 5 become 0, 1, 0, 2, 1.
void AutoDeploymentReportModel::RankTree::build(const std::vector<Block>& blocks, Block in) {
    reset(blocks.size());
    for (std::size_t i = 1; i < m_tree.size(); ++i) {
        m_tree[i] += blocks[i - 1] == in;
        // i & (~i + 1) keeps the lowest set bit of i. For 6, binary 110, it is 2, so the parent is
        // entry 8.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent < m_tree.size())
            m_tree[parent] += m_tree[i];
    }
}

// Adds delta to each entry that covers the row, so the cost grows with the logarithm of the size.
// The caller keeps the block's separate count in step, as take and put do.
void AutoDeploymentReportModel::RankTree::add(std::size_t row, int delta) {
    for (std::size_t i = row + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += delta;
}

// Counts the members strictly before the row, never the row itself, which lets moveRow ask for a
// place while the row is still in the tree. With members at rows 1, 3 and 4, before(4) reads entry
// 4 and gives 2.
int AutoDeploymentReportModel::RankTree::before(std::size_t row) const {
    int sum = 0;
    for (std::size_t i = row; i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

// The inverse of before: the row of the member that has `rank` members ahead of it. With members
// at rows 1, 3 and 4, find(1) refuses step 4 (2 members), takes step 2 (1 member, rank now 0),
// then step 1 (none), and returns row 3. The rank must be below the member count, otherwise the
// result is the size, which is no row.
std::size_t AutoDeploymentReportModel::RankTree::find(int rank) const {
    std::size_t position = 0;
    for (std::size_t step = m_top; step > 0; step /= 2) {
        // Equality must advance too: the skipped rows then hold exactly the members ahead of the
        // wanted one, and rows outside the block are passed over.
        if (position + step < m_tree.size() && m_tree[position + step] <= rank) {
            position += step;
            rank -= m_tree[position];
        }
    }
    return position;
}

// A report may already be there, so it is taken before any signal is connected. m_offersRetry
// remembers the last answer about the phase, so that only a change of it is announced.
AutoDeploymentReportModel::AutoDeploymentReportModel(AppModel& model, QObject* parent)
    : QAbstractListModel(parent)
    , m_model(model)
    , m_offersRetry(model.phase().kind() == AppPhase::Kind::partialFailure) {
    replace();
    connect(&model, &AppModel::autoDeploymentReportAboutToBeReplaced, this,
            &AutoDeploymentReportModel::clear);
    connect(&model, &AppModel::autoDeploymentReportReplaced, this,
            &AutoDeploymentReportModel::replace);
    connect(&model, &AppModel::autoDeploymentReportRowsChanged, this,
            &AutoDeploymentReportModel::applyRows);
    connect(&model, &AppModel::changesUpdated, this, &AutoDeploymentReportModel::announcePlanRows);
    connect(&model, &AppModel::changesInserted, this,
            &AutoDeploymentReportModel::announceRetrySwitches);
    connect(&model, &AppModel::changesRemoved, this,
            &AutoDeploymentReportModel::announceRetrySwitches);
    connect(&model, &AppModel::isTerminatingChanged, this,
            &AutoDeploymentReportModel::announceRetrySwitches);
    // The failure messages are worded in the interface language, again at each change of it.
    connect(&model, &AppModel::appLanguageChanged, this, [this] {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {MessageRole});
    });
    // The switches exist only in partialFailure, so a phase change that neither enters nor leaves
    // it announces nothing.
    connect(&model, &AppModel::phaseChanged, this, [this] {
        const bool offers = m_model.phase().kind() == AppPhase::Kind::partialFailure;
        if (offers == m_offersRetry)
            return;
        m_offersRetry = offers;
        announceRetrySwitches();
    });
}

// An empty list is on page 0 whatever page was requested.
qsizetype AutoDeploymentReportModel::currentPage(qsizetype rowCount, qsizetype requestedPage) {
    if (rowCount <= 0)
        return 0;
    return ListPageBounds::of(rowCount, requestedPage, pageSize).index;
}

// Gives the plan position a failed row can be retried at. It is empty unless the phase is
// partialFailure and the plan still holds the path with an action that changes something. The
// position holds only for the plan as it is now, so it is looked up again at each use.
std::optional<std::size_t> AutoDeploymentReportModel::retryChange(State rowState,
                                                                  const AppPhase& phase,
                                                                  const IndexedPlan& plan,
                                                                  const QString& relativePath) {
    if (rowState != State::failed || phase.kind() != AppPhase::Kind::partialFailure)
        return std::nullopt;
    const std::optional<std::size_t> position = plan.position(relativePath);
    if (!position || !isMutation(plan[*position].action))
        return std::nullopt;
    return position;
}

AutoDeploymentReportModel::Block
AutoDeploymentReportModel::blockOf(const AutoDeploymentReport::Row& row) {
    switch (row.state) {
    case State::transferring:
        return Block::running;
    case State::waiting:
        return Block::waiting;
    default:
        // A closed row without a completion number is not listed.
        return row.completion ? Block::finished : Block::hidden;
    }
}

// The list is flat, so a valid parent has no children. Hidden rows are in none of the three
// counts.
int AutoDeploymentReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_runningCount + m_waitingCount + int(m_finished.size());
}

// Runs before the report is replaced, since the numbers kept here index that report's rows. A
// second call, as from replace, finds nothing and announces nothing.
void AutoDeploymentReportModel::clear() {
    const int count = rowCount();
    if (count > 0)
        beginRemoveRows({}, 0, count - 1);
    m_blocks.clear();
    m_running.reset(0);
    m_waiting.reset(0);
    m_runningCount = m_waitingCount = 0;
    m_finished.clear();
    m_finishedAt.clear();
    if (count > 0)
        endRemoveRows();
}

void AutoDeploymentReportModel::replace() {
    clear();
    const std::optional<AutoDeploymentReport>& report = m_model.autoDeploymentReport();
    if (!report || report->rows.empty())
        return;
    const std::vector<AutoDeploymentReport::Row>& rows = report->rows;
    // The arrangement is worked out in locals because beginInsertRows needs the final count, and
    // rowCount() must still say 0 when it is called.
    std::vector<Block> blocks(rows.size());
    std::vector<std::uint32_t> finished;
    int running = 0;
    int waiting = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        blocks[i] = blockOf(rows[i]);
        running += blocks[i] == Block::running;
        waiting += blocks[i] == Block::waiting;
        if (blocks[i] == Block::finished)
            finished.push_back(std::uint32_t(i));
    }
    // The one sort, for a report set whole: from then on each row finishing goes on top.
    std::stable_sort(finished.begin(), finished.end(), [&](std::uint32_t a, std::uint32_t b) {
        return *rows[a].completion < *rows[b].completion;
    });
    // Equal numbers (rows closed together) show in report order: the first of them on top.
    for (auto run = finished.begin(); run != finished.end();) {
        // The list is read from its end, so equal numbers must lie backwards in it. Rows 2 and 5
        // closed with number 7 and row 1 with 9 sort to 2, 5, 1; reversing the equal run gives 5,
        // 2, 1, shown as 1, 2, 5.
        const auto end = std::find_if(run, finished.end(), [&](std::uint32_t r) {
            return *rows[r].completion != *rows[*run].completion;
        });
        std::reverse(run, end);
        run = end;
    }
    const int count = running + waiting + int(finished.size());
    // An insertion of no rows has no valid range to announce. m_blocks stays empty, so applyRows
    // passes over this report's rows.
    if (count == 0)
        return;
    beginInsertRows({}, 0, count - 1);
    m_blocks = std::move(blocks);
    m_running.build(m_blocks, Block::running);
    m_waiting.build(m_blocks, Block::waiting);
    m_runningCount = running;
    m_waitingCount = waiting;
    m_finished = std::move(finished);
    // The inverse of m_finished, which lets displayRow place a finished row without searching.
    // Entries of unfinished rows stay 0 and are not read.
    m_finishedAt.assign(rows.size(), 0);
    for (std::size_t at = 0; at < m_finished.size(); ++at)
        m_finishedAt[m_finished[at]] = std::uint32_t(at);
    endInsertRows();
}

// Places a report row in the list, or gives -1 when it is hidden. Finished rows count from the
// end: with 2 running, 3 waiting and 4 finished, the latest, at position 3, shows at 2 + 3 + 4 - 1
// - 3 = 5 and the oldest at 8.
int AutoDeploymentReportModel::displayRow(std::size_t row) const {
    switch (m_blocks[row]) {
    case Block::running:
        return m_running.before(row);
    case Block::waiting:
        return m_runningCount + m_waiting.before(row);
    case Block::finished:
        return m_runningCount + m_waitingCount + int(m_finished.size()) - 1 -
               int(m_finishedAt[row]);
    case Block::hidden:
        break;
    }
    return -1;
}

// The inverse of displayRow: subtracting each block's count leaves the rank inside the next one.
// The first check keeps that rank in range, as RankTree::find requires.
qsizetype AutoDeploymentReportModel::reportRow(int displayRow) const {
    if (displayRow < 0 || displayRow >= rowCount())
        return -1;
    if (displayRow < m_runningCount)
        return qsizetype(m_running.find(displayRow));
    displayRow -= m_runningCount;
    if (displayRow < m_waitingCount)
        return qsizetype(m_waiting.find(displayRow));
    displayRow -= m_waitingCount;
    return m_finished[m_finished.size() - 1 - std::size_t(displayRow)];
}

// Takes an open row out of its block and leaves it hidden until put gives it another. It does not
// touch m_finished, so it is not for finished rows; settledBlock keeps those from getting here.
void AutoDeploymentReportModel::take(std::size_t row) {
    if (m_blocks[row] == Block::running) {
        m_running.add(row, -1);
        --m_runningCount;
    } else if (m_blocks[row] == Block::waiting) {
        m_waiting.add(row, -1);
        --m_waitingCount;
    }
    m_blocks[row] = Block::hidden;
}

// A finished row is appended, which makes it the top finished row at once and shifts the others
// down without renumbering them. Callers finishing several rows must therefore put the one to show
// first last.
void AutoDeploymentReportModel::put(std::size_t row, Block block) {
    m_blocks[row] = block;
    if (block == Block::running) {
        m_running.add(row, 1);
        ++m_runningCount;
    } else if (block == Block::waiting) {
        m_waiting.add(row, 1);
        ++m_waitingCount;
    } else if (block == Block::finished) {
        m_finishedAt[row] = std::uint32_t(m_finished.size());
        m_finished.push_back(std::uint32_t(row));
    }
}

// Needs a report and a row inside it, both checked by applyRows beforehand.
AutoDeploymentReportModel::Block AutoDeploymentReportModel::settledBlock(std::size_t row) const {
    const Block from = m_blocks[row];
    // A finished row never changes again.
    if (from == Block::finished || from == Block::hidden)
        return from;
    return blockOf(m_model.autoDeploymentReport()->rows[row]);
}

// Sorts the changed rows by where they go, then removes, moves and finishes them in turn, each
// step reading the places left by the one before. The data of all of them is announced last,
// including rows that kept their block, since dataChanged needs final places.
void AutoDeploymentReportModel::applyRows(const std::vector<qsizetype>& changed) {
    const std::optional<AutoDeploymentReport>& report = m_model.autoDeploymentReport();
    if (!report)
        return;
    std::vector<std::size_t> pending;
    pending.reserve(changed.size());
    for (const qsizetype row : changed) {
        // m_blocks can be shorter than the report, being empty when nothing was listed, so both
        // sizes are checked.
        if (row >= 0 && std::size_t(row) < m_blocks.size() &&
            std::size_t(row) < report->rows.size())
            pending.push_back(std::size_t(row));
    }
    std::vector<std::size_t> leaving;
    std::vector<std::pair<std::size_t, Block>> staying;
    std::vector<std::size_t> finishing;
    for (const std::size_t row : pending) {
        const Block to = settledBlock(row);
        if (to == m_blocks[row])
            continue;
        if (to == Block::hidden)
            leaving.push_back(row);
        else if (to == Block::finished)
            finishing.push_back(row);
        else
            staying.emplace_back(row, to);
    }
    removeRuns(std::move(leaving));
    // Rows that start or wait again mostly stay where they are, between the two blocks.
    for (const auto& [row, to] : staying)
        moveRow(row, to);
    finishRows(std::move(finishing));
    announceRows(pending);
}

// Removes neighbouring rows in one announcement. Displayed rows 7, 6 and 3 become two removals, 6
// to 7 and then 3, and the first leaves place 3 unchanged.
void AutoDeploymentReportModel::removeRuns(std::vector<std::size_t> rows) {
    if (rows.empty())
        return;
    // From the bottom up, so the places of the runs above hold.
    std::sort(rows.begin(), rows.end(),
              [this](std::size_t a, std::size_t b) { return displayRow(a) > displayRow(b); });
    for (std::size_t first = 0; first < rows.size();) {
        const int bottom = displayRow(rows[first]);
        std::size_t end = first + 1;
        // Measured before any row of this run is taken, because take changes what displayRow
        // answers.
        while (end < rows.size() && displayRow(rows[end]) == bottom - int(end - first))
            ++end;
        beginRemoveRows({}, bottom - int(end - first) + 1, bottom);
        for (std::size_t i = first; i < end; ++i)
            take(rows[i]);
        endRemoveRows();
        first = end;
    }
}

// Moves a row between the running and waiting blocks. Often it needs no move: with 2 running rows,
// the first waiting row that starts goes from place 2 to place 2 if both come earlier in the
// report. Then only the counts and trees change, and applyRows announces the data.
void AutoDeploymentReportModel::moveRow(std::size_t row, Block to) {
    const Block from = m_blocks[row];
    const int before = displayRow(row);
    // Where the row lands, counted in the list without it.
    const int running = m_runningCount - (from == Block::running);
    const int waiting = m_waitingCount - (from == Block::waiting);
    int after = running + waiting;
    if (to == Block::running)
        after = m_running.before(row);
    else if (to == Block::waiting)
        after = running + m_waiting.before(row);
    if (after != before) {
        // Qt wants the destination as the row to insert before, counted with the moving row still
        // there. Going down therefore adds one: a row from 2 that ends at 5 is announced with 6.
        beginMoveRows({}, before, before, {}, after > before ? after + 1 : after);
        take(row);
        put(row, to);
        endMoveRows();
    } else {
        take(row);
        put(row, to);
    }
}

// Puts the rows in the order they will show in, then moves each stretch already lying in that
// order as one block. Displayed rows 0, 1 and 4 make two runs, (0, 2) and (2, 3), as half-open
// ranges into `rows`.
void AutoDeploymentReportModel::finishRows(std::vector<std::size_t> rows) {
    if (rows.empty())
        return;
    // The order they show in: the last to finish on top, rows closed together in report order.
    const std::vector<AutoDeploymentReport::Row>& report = m_model.autoDeploymentReport()->rows;
    std::sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
        if (*report[a].completion != *report[b].completion)
            return *report[a].completion > *report[b].completion;
        return a < b;
    });
    // Runs that already lie together in that order, as long as they are few.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    int last = displayRow(rows.front());
    std::size_t first = 0;
    for (std::size_t i = 1; i <= rows.size() && runs.size() <= mostMovesInATurn; ++i) {
        // One turn past the end closes the last run: -2 can never follow a displayed row, as those
        // start at 0.
        const int at = i < rows.size() ? displayRow(rows[i]) : -2;
        if (at == last + 1) {
            last = at;
            continue;
        }
        runs.emplace_back(first, i);
        first = i;
        last = at;
    }
    // The loop stops at the fifth run, so a large batch does not get split up in full before the
    // layout change takes over.
    if (runs.size() > mostMovesInATurn) {
        finishByLayout(rows);
        return;
    }
    // The lowest run first, each to the top of the finished rows, so the first ends on top.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        // Read again for each run, since the runs already moved have shifted the rows. With 5 open
        // rows, a run at 1 to 2 is announced with destination 5, lands at 3 to 4, and the finished
        // rows then begin at 3.
        const int top = displayRow(rows[run->first]);
        const int bottom = top + int(run->second - run->first) - 1;
        const int finishedTop = m_runningCount + m_waitingCount;
        // A run just above the finished rows becomes finished where it stands. Qt refuses a move
        // onto its own place, so none is announced.
        const bool inPlace = bottom + 1 == finishedTop;
        if (!inPlace)
            beginMoveRows({}, top, bottom, {}, finishedTop);
        // Backwards, because the last row put shows on top: the run's first row goes in last and
        // the run keeps its order.
        for (std::size_t i = run->second; i-- > run->first;) {
            take(rows[i]);
            put(rows[i], Block::finished);
        }
        if (!inPlace)
            endMoveRows();
    }
}

// Finishes all rows under one layout change, whatever their places. `rows` must come sorted as
// finishRows leaves it. The number of listed rows stays the same, since each row taken is put
// back.
void AutoDeploymentReportModel::finishByLayout(const std::vector<std::size_t>& rows) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList held = persistentIndexList();
    // Persistent indexes know only displayed places, so their report rows are noted before
    // anything moves and turned back into places afterwards. This keeps a view's current row on
    // the same file.
    std::vector<qsizetype> heldRows;
    heldRows.reserve(std::size_t(held.size()));
    for (const QModelIndex& index : held)
        heldRows.push_back(reportRow(index.row()));
    for (const std::size_t row : rows)
        take(row);
    // The last one in shows first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        put(*row, Block::finished);
    if (!held.isEmpty()) {
        QModelIndexList moved;
        moved.reserve(held.size());
        for (const qsizetype row : heldRows) {
            const int shown = row >= 0 ? displayRow(std::size_t(row)) : -1;
            moved.push_back(shown >= 0 ? index(shown) : QModelIndex());
        }
        changePersistentIndexList(held, moved);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Joins neighbouring places into one signal: 3, 4 and 7 give 3 to 4, then 7. No roles are named,
// which means any of them may have changed.
void AutoDeploymentReportModel::announceRows(const std::vector<std::size_t>& rows) {
    std::vector<int> shown;
    shown.reserve(rows.size());
    for (const std::size_t row : rows) {
        const int at = displayRow(row);
        if (at >= 0)
            shown.push_back(at);
    }
    std::sort(shown.begin(), shown.end());
    for (std::size_t first = 0; first < shown.size();) {
        std::size_t end = first + 1;
        while (end < shown.size() && shown[end] == shown[end - 1] + 1)
            ++end;
        Q_EMIT dataChanged(index(shown[first]), index(shown[end - 1]));
        first = end;
    }
}

// Covers the whole list because the state behind the switches, the phase, the plan or the
// termination, is not tied to one row.
void AutoDeploymentReportModel::announceRetrySwitches() {
    const int count = rowCount();
    if (count > 0)
        Q_EMIT dataChanged(index(0), index(count - 1), {Qt::CheckStateRole});
}

// Goes from plan positions to report rows by path, as the two lists are ordered independently.
// Outside partialFailure no row has a switch, so nothing is looked up.
void AutoDeploymentReportModel::announcePlanRows(const std::vector<qsizetype>& positions) {
    const std::optional<AutoDeploymentReport>& report = m_model.autoDeploymentReport();
    if (!report || !m_offersRetry)
        return;
    for (const qsizetype position : positions) {
        const std::optional<qsizetype> row =
            report->row(m_model.plan()[std::size_t(position)].relativePath);
        if (!row || std::size_t(*row) >= m_blocks.size())
            continue;
        const int shown = displayRow(std::size_t(*row));
        if (shown >= 0)
            Q_EMIT dataChanged(index(shown), index(shown), {Qt::CheckStateRole});
    }
}

// The pointer leads into the model's report and holds only until that report changes, so it is for
// immediate use.
const AutoDeploymentReport::Row* AutoDeploymentReportModel::rowAt(int shown) const {
    const std::optional<AutoDeploymentReport>& report = m_model.autoDeploymentReport();
    const qsizetype row = reportRow(shown);
    if (!report || row < 0 || std::size_t(row) >= report->rows.size())
        return nullptr;
    return &report->rows[std::size_t(row)];
}

std::optional<std::size_t>
AutoDeploymentReportModel::retryPosition(const AutoDeploymentReport::Row& row) const {
    return retryChange(row.state, m_model.phase(), m_model.plan(), row.change.relativePath);
}

QVariant AutoDeploymentReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AutoDeploymentReport::Row* row = rowAt(index.row());
    if (row == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case RelativePathRole:
        return row->change.relativePath;
    case ReportStateRole:
        return int(row->state);
    case RowIdentityRole:
        // The report row stays the same while the row moves through the list, unlike index.row(),
        // so it can identify a row until the report is replaced.
        return qint64(reportRow(index.row()));
    case ActionRole:
        return int(row->change.action);
    case SizeRole:
        if (row->change.size)
            return *row->change.size;
        return {};
    case MessageRole:
        // Words that can be put in the current language come before the stored message, which is
        // given as it stands. An empty message counts as none.
        if (row->words)
            return row->words->in(m_model.appLanguage());
        if (row->message && !row->message->isEmpty())
            return *row->message;
        return {};
    case Qt::CheckStateRole:
        // The state comes straight from the plan. Without a retry the value is empty, which in Qt
        // means no check box, not an unchecked one.
        if (const std::optional<std::size_t> position = retryPosition(*row))
            return m_model.plan()[*position].isSelected ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags AutoDeploymentReportModel::flags(const QModelIndex& index) const {
    if (!index.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    const AutoDeploymentReport::Row* row = rowAt(index.row());
    if (row == nullptr)
        return flags;
    const std::optional<std::size_t> position = retryPosition(*row);
    // A row with a remote conflict still shows its state through CheckStateRole but cannot be
    // switched, and the same holds while the application quits.
    if (position && !m_model.isTerminating() && !m_model.phase().isBusy() &&
        !m_model.plan()[*position].remoteConflict)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// The flags check carries the preconditions: a checkable index has a row and a retry position, so
// both are used below without another test.
bool AutoDeploymentReportModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    const AutoDeploymentReport::Row* row = rowAt(index.row());
    const std::optional<std::size_t> position = retryPosition(*row);
    const SyncChange& change = m_model.plan()[*position];
    // The model call toggles, so asking for the state already held must stop here or it would flip
    // the selection. Any value other than Checked counts as off.
    if ((value.toInt() == Qt::Checked) == change.isSelected)
        return false;
    // No dataChanged is sent from here; announcePlanRows sends it when the model emits
    // changesUpdated.
    m_model.toggleChangeSelection(change.relativePath);
    return true;
}

} // namespace vistrel
