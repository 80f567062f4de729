/*
 * Presents a transfer queue as a list: running rows first, then those still to run, then those
 * that are over, latest first. It keeps its own copy of the queue in m_rows and the display order
 * in m_order, whose numbers are places in m_rows. Changes of single rows gather in m_waiting and
 * are applied at the given pace through catchUp; a new list, or a change that no longer fits the
 * copy, goes through followRows. Both paths use arrange to reach the new order by row moves, and
 * announceChanged for altered contents.
 */
#include "app/viewmodels/ManualQueueModel.h"

#include "app/ManualDeploymentModel.h"
#include "core/Clock.h"

#include <QHash>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace vistrel {

namespace {

// A finish time decides before the state: a row that has one belongs to group 2 even if its state
// still counts as active.
int group(const ManualTransferRow& row) {
    if (row.finishedAt || !ManualTransferRow::isActive(row.state))
        return 2;
    return row.state == ManualTransferRow::State::transferring ? 0 : 1;
}

// `a` before `b`, `a` and `b` their places in the queue, which break ties.
bool shownBefore(const ManualTransferRow& a, int aPlace, const ManualTransferRow& b, int bPlace) {
    // Different rows have different places, so no two of them tie; the search in applyRowChanges
    // relies on that to find one exact row.
    const int ga = group(a);
    const int gb = group(b);
    if (ga != gb)
        return ga < gb;
    // The latest finish comes first, 80.0 before 50.0. A row without a finish time counts as 0.0
    // and so stands below those with a positive one.
    if (ga == 2) {
        const double ta = a.finishedAt.value_or(0.0);
        const double tb = b.finishedAt.value_or(0.0);
        if (ta != tb)
            return ta > tb;
    }
    return aPlace < bPlace;
}

} // namespace

// The clock may be null: changes then show as they arrive and the pace is not used.
ManualQueueModel::ManualQueueModel(const ManualDeploymentModel& manual,
                                   std::shared_ptr<Clock> clock, double pace, QObject* parent)
    : QAbstractListModel(parent)
    , m_manual(manual)
    , m_clock(std::move(clock))
    , m_pace(pace) {
    connect(&manual, &ManualDeploymentModel::rowsChanged, this, &ManualQueueModel::followRows);
    connect(&manual, &ManualDeploymentModel::rowChanged, this, &ManualQueueModel::rowDidChange);
    // A run's end shows at once, its last rows with the buttons that follow it.
    connect(&manual, &ManualDeploymentModel::isBusyChanged, this, [this] {
        if (!m_manual.isBusy())
            catchUp();
    });
    followRows();
}

ManualQueueModel::~ManualQueueModel() = default;

QModelIndex ManualQueueModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || column != 0 || row < 0 || row >= int(m_order.size()))
        return {};
    return createIndex(row, column);
}

int ManualQueueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_order.size());
}

QVariant ManualQueueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ManualTransferRow& row = rowAt(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return row.path;
    if (role == rowIDRole)
        return row.id;
    if (role == messageRole && row.message)
        return row.message->in(m_language);
    return {};
}

// Unlike data(), this makes no range check of its own, so the row must be below rowCount().
std::optional<QString> ManualQueueModel::message(int row) const {
    const std::optional<WordedText>& words = rowAt(row).message;
    if (!words)
        return std::nullopt;
    return words->in(m_language);
}

void ManualQueueModel::setLanguage(AppLanguage language) {
    if (m_language == language)
        return;
    m_language = language;
    // Paths don't depend on the language, so without a message in the list there is nothing to
    // tell the views.
    std::vector<int> worded;
    for (int shown = 0; shown < rowCount(); ++shown)
        if (rowAt(shown).message)
            worded.push_back(shown);
    if (worded.empty())
        return;
    // The rows' sizes change with their words: the view measures them again.
    Q_EMIT layoutAboutToBeChanged();
    // No row moves between the two layout signals, so persistent indexes stay right without an
    // update.
    Q_EMIT layoutChanged();
    announceChanged(std::move(worded));
    Q_EMIT rowsUpdated();
}

Qt::ItemFlags ManualQueueModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (rowAt(index.row()).message)
        flags |= Qt::ItemIsEditable;
    return flags;
}

std::vector<ManualTransferRow> ManualQueueModel::shownRows() const {
    std::vector<ManualTransferRow> shown;
    shown.reserve(m_order.size());
    for (const int place : m_order)
        shown.push_back(m_rows[std::size_t(place)]);
    return shown;
}

bool ManualQueueModel::before(int a, int b) const {
    return shownBefore(m_rows[std::size_t(a)], a, m_rows[std::size_t(b)], b);
}

// A shown row is counted in with 1 and out with -1. It must go out with the contents it came in
// with, or the totals go wrong, so callers count the held row out before they overwrite it.
void ManualQueueModel::count(const ManualTransferRow& row, int sign) {
    m_tally.add(row, sign);
    if (!manualQueue::standsAtCommonHeight(row))
        m_tallRows += sign;
}

// `queueIndex` is a place in the manual model's rows, not a display row; repeats and places out of
// range are dealt with when the changes are applied.
void ManualQueueModel::rowDidChange(int queueIndex) {
    m_waiting.push_back(queueIndex);
    if (!m_clock) {
        catchUp();
        return;
    }
    scheduleUpdate();
}

void ManualQueueModel::scheduleUpdate() {
    if (m_turnPending || m_wake)
        return;
    // Before any update the pace counts as elapsed, so the first change shows on the next turn.
    // With a pace of 0.25 s and the last update 0.1 s ago, the wake is set for 0.15 s.
    const double since = m_lastUpdate ? m_clock->now().secondsSince(*m_lastUpdate) : m_pace;
    if (since >= m_pace) {
        m_turnPending = true;
        QTimer::singleShot(0, this, [this] {
            m_turnPending = false;
            catchUp();
        });
        return;
    }
    // A clock set back waits one pace at most.
    m_wake = m_clock->schedule(std::min(m_pace - since, m_pace), [this] {
        m_wake.reset();
        catchUp();
    });
}

void ManualQueueModel::catchUp() {
    // Dropped even when nothing waits, since scheduleUpdate plans nothing while a wake is held.
    m_wake.reset();
    if (m_waiting.empty())
        return;
    // Recorded before the changes are applied, because followRows, which may be reached from
    // there, clears it again.
    if (m_clock)
        m_lastUpdate = m_clock->now();
    applyRowChanges();
}

void ManualQueueModel::applyRowChanges() {
    const std::vector<ManualTransferRow>& rows = m_manual.rows();
    std::vector<int> places;
    // Swapped out first, so changes reported while the signals below go out gather in a list of
    // their own.
    places.swap(m_waiting);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    // Each changed row's display row, found by halves while every row still holds what it
    // showed. A place that holds another row now is a list that changed unannounced.
    struct Change {
        int place;
        int shown;
    };
    std::vector<Change> changes;
    // This loop only reads, so when a check fails followRows still starts from a consistent copy
    // and order.
    for (const int place : places) {
        if (place < 0 || place >= int(rows.size()) || place >= int(m_rows.size()) ||
            rows[std::size_t(place)].id != m_rows[std::size_t(place)].id) {
            followRows();
            return;
        }
        if (rows[std::size_t(place)] == m_rows[std::size_t(place)])
            continue;
        // m_order is sorted by the contents held in m_rows, so the search must compare those;
        // overwriting a row before each change is found could make it miss.
        const auto at =
            std::lower_bound(m_order.begin(), m_order.end(), place,
                             [this](int shown, int wanted) { return before(shown, wanted); });
        if (at == m_order.end() || *at != place) {
            followRows();
            return;
        }
        changes.push_back({place, int(at - m_order.begin())});
    }
    if (changes.empty())
        return;

    const manualQueue::Tally tally = m_tally;
    std::vector<int> changedRows;
    std::vector<int> movers;
    for (const Change& change : changes) {
        ManualTransferRow& held = m_rows[std::size_t(change.place)];
        const ManualTransferRow& row = rows[std::size_t(change.place)];
        // Only the group and the finish time can move a row, as its place is fixed; any other
        // change shows where the row stands.
        if (group(held) != group(row) || held.finishedAt != row.finishedAt)
            movers.push_back(change.place);
        count(held, -1);
        count(row, 1);
        held = row;
        changedRows.push_back(change.shown);
    }
    // Announced before the move, since these display rows are counted in the old order.
    announceChanged(std::move(changedRows));
    if (!movers.empty()) {
        // The other rows keep their order: the movers, in theirs, are merged in among them.
        std::vector<char> moving(m_rows.size(), 0);
        for (const int place : movers)
            moving[std::size_t(place)] = 1;
        std::vector<int> staying;
        staying.reserve(m_order.size() - movers.size());
        for (const int place : m_order)
            if (!moving[std::size_t(place)])
                staying.push_back(place);
        // Each found by halves: a few movers among ten thousand rows compare a few dozen
        // times, where a merge would compare every row.
        const auto shownFirst = [this](int a, int b) { return before(a, b); };
        std::sort(movers.begin(), movers.end(), shownFirst);
        std::vector<int> target;
        target.reserve(m_order.size());
        auto from = staying.begin();
        // The movers are sorted, so each search can begin where the last one ended, and the
        // stretch between is copied as it is. If row 0 finishes while 1, 2 and 3 wait, target
        // becomes 1, 2, 3, 0.
        for (const int mover : movers) {
            const auto to = std::lower_bound(from, staying.end(), mover, shownFirst);
            target.insert(target.end(), from, to);
            target.push_back(mover);
            from = to;
        }
        target.insert(target.end(), from, staying.end());
        arrange(target);
    }
    if (!(tally == m_tally))
        Q_EMIT tallyChanged();
    Q_EMIT rowsUpdated();
}

void ManualQueueModel::followRows() {
    // The whole list is read again below, which covers the single changes still waiting.
    m_waiting.clear();
    m_wake.reset();
    // A new list is another queue: its first changes show on the next turn.
    m_lastUpdate.reset();
    const std::vector<ManualTransferRow>& next = m_manual.rows();
    // Where the new list repeats an id, the later place replaces the earlier one here, and the
    // earlier is then inserted as a new row.
    QHash<QString, int> nextPlaces;
    nextPlaces.reserve(qsizetype(next.size()));
    for (std::size_t i = 0; i < next.size(); ++i)
        nextPlaces.insert(next[i].id, int(i));
    const manualQueue::Tally tally = m_tally;

    // Each next place a shown row keeps (once: an id shown twice keeps one row), and the rows
    // gone, from the end, by ranges.
    std::vector<int> storageOf(next.size(), -1);
    std::vector<char> kept(m_order.size(), 0);
    for (std::size_t k = 0; k < m_order.size(); ++k) {
        const auto found = nextPlaces.constFind(m_rows[std::size_t(m_order[k])].id);
        if (found == nextPlaces.constEnd() || storageOf[std::size_t(found.value())] >= 0)
            continue;
        storageOf[std::size_t(found.value())] = m_order[k];
        kept[k] = 1;
    }
    // Going from the end keeps the positions in `kept` valid for rows not visited yet. With flags
    // 1, 0, 0, 1, 0, row 4 goes first, then rows 1 to 2 in one removal.
    for (int i = int(m_order.size()) - 1; i >= 0;) {
        if (kept[std::size_t(i)]) {
            --i;
            continue;
        }
        int first = i;
        while (first > 0 && !kept[std::size_t(first - 1)])
            --first;
        beginRemoveRows({}, first, i);
        for (int k = first; k <= i; ++k)
            count(rowAt(k), -1);
        m_order.erase(m_order.begin() + first, m_order.begin() + i + 1);
        endRemoveRows();
        i = first - 1;
    }

    // The rows kept answer from what they showed until the end; the new ones, stored after
    // them, from the new list.
    const std::size_t shownStorage = m_rows.size();
    for (std::size_t place = 0; place < next.size(); ++place) {
        if (storageOf[place] >= 0)
            continue;
        storageOf[place] = int(m_rows.size());
        m_rows.push_back(next[place]);
    }
    std::vector<int> wanted(next.size());
    std::iota(wanted.begin(), wanted.end(), 0);
    std::stable_sort(wanted.begin(), wanted.end(), [&](int a, int b) {
        return shownBefore(next[std::size_t(a)], a, next[std::size_t(b)], b);
    });
    // The target speaks of storage, not places. If A, B, C becomes C, D, A, all waiting, B is gone
    // and D is stored at 3, so target is 2, 3, 0; the loop below turns that into places 0, 1, 2.
    std::vector<int> target;
    target.reserve(wanted.size());
    for (const int place : wanted)
        target.push_back(storageOf[std::size_t(place)]);
    arrange(target);

    // The new list in, the order as places in it; the rows kept that changed say so.
    std::vector<int> placeOf(m_rows.size(), -1);
    for (std::size_t place = 0; place < next.size(); ++place)
        placeOf[std::size_t(storageOf[place])] = int(place);
    std::vector<int> changedRows;
    // Until m_rows is replaced, the order and the rows speak of different lists, so no signal may
    // go out in between.
    for (std::size_t k = 0; k < m_order.size(); ++k) {
        const std::size_t storage = std::size_t(m_order[k]);
        const ManualTransferRow& now = next[std::size_t(placeOf[storage])];
        // Rows stored from shownStorage on were counted and inserted by arrange with their current
        // contents, so only the kept ones are compared.
        if (storage < shownStorage && !(m_rows[storage] == now)) {
            count(m_rows[storage], -1);
            count(now, 1);
            changedRows.push_back(int(k));
        }
        m_order[k] = placeOf[storage];
    }
    m_rows = next;
    announceChanged(std::move(changedRows));
    if (!(tally == m_tally))
        Q_EMIT tallyChanged();
    Q_EMIT rowsUpdated();
}

// `target` must hold no place twice and must include those already in m_order: a row left out
// would end up below the wanted ones, not be removed.
void ManualQueueModel::arrange(const std::vector<int>& target) {
    std::vector<int> shownAt(m_rows.size(), -1);
    const auto reindex = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            shownAt[std::size_t(m_order[k])] = int(k);
    };
    reindex(0, m_order.size());
    // At each step the first i rows already match the target, so a wanted row that is shown lies
    // further down and moves go upward only.
    for (std::size_t i = 0; i < target.size();) {
        const int wanted = target[i];
        if (i < m_order.size() && m_order[i] == wanted) {
            ++i;
            continue;
        }
        if (shownAt[std::size_t(wanted)] < 0) {
            std::size_t end = i + 1;
            while (end < target.size() && shownAt[std::size_t(target[end])] < 0)
                ++end;
            beginInsertRows({}, int(i), int(end) - 1);
            m_order.insert(m_order.begin() + qsizetype(i), target.begin() + qsizetype(i),
                           target.begin() + qsizetype(end));
            for (std::size_t k = i; k < end; ++k)
                count(m_rows[std::size_t(target[k])], 1);
            endInsertRows();
            reindex(i, m_order.size());
            i = end;
            continue;
        }
        // The block that starts with the wanted row, as long as it goes on in the wanted
        // order, comes up in one move.
        const std::size_t from = std::size_t(shownAt[std::size_t(wanted)]);
        // From 0, 1, 2, 3 to 1, 2, 3, 0, the block of three comes up in one move, not three.
        std::size_t length = 1;
        while (from + length < m_order.size() && i + length < target.size() &&
               m_order[from + length] == target[i + length])
            ++length;
        beginMoveRows({}, int(from), int(from + length) - 1, {}, int(i));
        std::rotate(m_order.begin() + qsizetype(i), m_order.begin() + qsizetype(from),
                    m_order.begin() + qsizetype(from + length));
        endMoveRows();
        // A move shifts only the rows from i to the block's old end, while an insertion shifts all
        // that follow, hence the wider reindex there.
        reindex(i, from + length);
        i += length;
    }
}

// Takes display rows in any order but without duplicates: 7, 3, 4 gives one notice for rows 3 to 4
// and one for row 7.
void ManualQueueModel::announceChanged(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        Q_EMIT dataChanged(index(rows[first]), index(rows[last]));
        first = last + 1;
    }
}

} // namespace vistrel
