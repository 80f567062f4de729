/*
 * Shows one page of a source model while letting the source's changes pile up between updates. The
 * source's signals lead to sourceChanged, which plans a catch-up either on the next event loop
 * turn or at the end of the current interval. The catch-up runs sync, which reads the identities
 * of the wanted page and turns the shown rows into them by removals, moves and insertions. A new
 * source or a new page request calls sync directly, without waiting for the pace.
 */
#include "app/viewmodels/PacedPageModel.h"

#include "core/Clock.h"

#include <QTimer>

#include <algorithm>

namespace vistrel {

PacedPageModel::PacedPageModel(qsizetype pageSize, int identityRole, std::shared_ptr<Clock> clock,
                               double seconds, QObject* parent)
    : QAbstractProxyModel(parent)
    , m_pageSize(std::max<qsizetype>(pageSize, 1))
    , m_identityRole(identityRole)
    , m_clock(std::move(clock))
    , m_interval(seconds) {}

PacedPageModel::~PacedPageModel() = default;

void PacedPageModel::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    // Emptied inside the reset, so the sync after it inserts the new source's page from nothing.
    m_ids.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source != nullptr) {
        // The signals' arguments are not needed, since sync reads the page afresh from the source.
        const auto later = [this] { sourceChanged(); };
        m_connections = {
            connect(source, &QAbstractItemModel::dataChanged, this, later),
            connect(source, &QAbstractItemModel::rowsInserted, this, later),
            connect(source, &QAbstractItemModel::rowsRemoved, this, later),
            connect(source, &QAbstractItemModel::rowsMoved, this, later),
            connect(source, &QAbstractItemModel::layoutChanged, this, later),
            connect(source, &QAbstractItemModel::modelReset, this, later),
        };
    }
    endResetModel();
    sync();
}

void PacedPageModel::setRequestedPage(qsizetype page) {
    if (page == m_requested)
        return;
    m_requested = page;
    sync();
}

void PacedPageModel::sourceChanged() {
    // Set before the early returns, so that a turn or wake already planned takes this change
    // along.
    m_behind = true;
    if (m_turnPending)
        return;
    // A list that fills or empties (a transfer's start sets its report, clear-list empties
    // it) is another list, not a step of the same one: it shows at once, or the page would
    // show the wrong state (an emptied list, the last run's rows) for up to a pace.
    const bool filledOrEmptied = m_ids.empty() != (sourceModel()->rowCount() == 0);
    if (m_wake && !filledOrEmptied)
        return;
    // Without an earlier sync the interval counts as elapsed. With an interval of 0.5 and a sync
    // 0.2 ago, the wake is set for 0.3 from now.
    const double since = m_lastSync ? m_clock->now().secondsSince(*m_lastSync) : m_interval;
    if (since >= m_interval || filledOrEmptied) {
        m_wake.reset();
        m_turnPending = true;
        // Waiting for the next turn gathers the changes of this one into a single sync, outside
        // the source's own signal.
        QTimer::singleShot(0, this, [this] {
            m_turnPending = false;
            catchUp();
        });
        return;
    }
    m_wake = m_clock->schedule(m_interval - since, [this] {
        m_wake.reset();
        catchUp();
    });
}

void PacedPageModel::catchUp() {
    // A page request may have synced since this was planned, which leaves nothing to do.
    if (!m_behind)
        return;
    sync();
}

// Position in m_target plus the page's start gives the source row: third from the top of a page
// starting at 20 is row 22. It holds only while m_target matches the source, as it does during
// sync, and it takes identities to be distinct within the page.
int PacedPageModel::sourceRowOf(qint64 identity) const {
    const auto found = std::find(m_target.begin(), m_target.end(), identity);
    if (found == m_target.end())
        return -1;
    return int(m_bounds.start + (found - m_target.begin()));
}

void PacedPageModel::sync() {
    m_behind = false;
    // Syncs caused by a page request count too, so the pace restarts from them.
    m_lastSync = m_clock->now();
    const QAbstractItemModel* source = sourceModel();
    const qsizetype count = source != nullptr ? source->rowCount() : 0;
    const ListPageBounds bounds = ListPageBounds::of(count, m_requested, m_pageSize);
    const bool boundsMoved = bounds != m_bounds;
    m_bounds = bounds;
    m_target.clear();
    for (qsizetype row = bounds.start; row < bounds.start + bounds.itemCount; ++row)
        m_target.push_back(source->index(int(row), 0).data(m_identityRole).toLongLong());
    // Views may read data while rows are being changed, when a row's place does not yet match the
    // source. From here mapToSource goes by identity, and a row about to leave maps to no source
    // row.
    m_syncing = true;

    // What left the page goes first, from the bottom up.
    const auto wanted = [&](qint64 id) {
        return std::find(m_target.begin(), m_target.end(), id) != m_target.end();
    };
    for (qsizetype i = qsizetype(m_ids.size()) - 1; i >= 0; --i) {
        if (wanted(m_ids[std::size_t(i)]))
            continue;
        // Adjacent leavers go in one removal: with 1, 2, 3, 4 shown and 1, 4 wanted, rows 1 to 2
        // are removed together. Going upward leaves the positions still to be checked unchanged.
        qsizetype top = i;
        while (top > 0 && !wanted(m_ids[std::size_t(top - 1)]))
            --top;
        beginRemoveRows({}, int(top), int(i));
        m_ids.erase(m_ids.begin() + top, m_ids.begin() + i + 1);
        endRemoveRows();
        i = top;
    }
    // Rows that stayed take the source's order.
    for (std::size_t i = 1; i < m_ids.size(); ++i) {
        // An insertion sort: the rows before `i` are already in order, so a row out of place moves
        // up before the first one that should follow it. Shown 5, 7, 6 with 5, 6, 7 wanted moves
        // the last row to position 1.
        const int row = sourceRowOf(m_ids[i]);
        if (sourceRowOf(m_ids[i - 1]) < row)
            continue;
        const auto to = std::find_if(m_ids.begin(), m_ids.begin() + qsizetype(i),
                                     [&](qint64 id) { return sourceRowOf(id) > row; });
        beginMoveRows({}, int(i), int(i), {}, int(to - m_ids.begin()));
        std::rotate(to, m_ids.begin() + qsizetype(i), m_ids.begin() + qsizetype(i) + 1);
        endMoveRows();
    }
    // Then what came, in runs.
    std::size_t at = 0;
    for (std::size_t want = 0; want < m_target.size();) {
        if (at < m_ids.size() && m_ids[at] == m_target[want]) {
            ++at;
            ++want;
            continue;
        }
        // The kept rows are now in the target's order, so a run of new rows ends at the next kept
        // one. With 2, 5 kept and 1 to 5 wanted, 1 goes in at row 0, then 3 and 4 at rows 2 to 3.
        std::size_t runEnd = want;
        while (runEnd < m_target.size() && (at >= m_ids.size() || m_target[runEnd] != m_ids[at]))
            ++runEnd;
        beginInsertRows({}, int(at), int(at + (runEnd - want)) - 1);
        m_ids.insert(m_ids.begin() + qsizetype(at), m_target.begin() + qsizetype(want),
                     m_target.begin() + qsizetype(runEnd));
        endInsertRows();
        at += runEnd - want;
        want = runEnd;
    }
    // Cleared before the announcement, as places on the page and in the source agree again.
    m_syncing = false;
    // Whatever changed in the rows meanwhile is announced once.
    if (!m_ids.empty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_ids.size()) - 1, 0));
    // Sent last, so a listener finds the rows already matching the new bounds.
    if (boundsMoved)
        Q_EMIT boundsChanged();
}

QModelIndex PacedPageModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column != 0 || row >= int(m_ids.size()))
        return {};
    return createIndex(row, column);
}

QModelIndex PacedPageModel::parent(const QModelIndex&) const {
    return {};
}

int PacedPageModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_ids.size());
}

int PacedPageModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QModelIndex PacedPageModel::mapToSource(const QModelIndex& proxyIndex) const {
    const QAbstractItemModel* source = sourceModel();
    if (source == nullptr || !proxyIndex.isValid() || proxyIndex.model() != this ||
        proxyIndex.row() >= int(m_ids.size()))
        return {};
    // While the page is brought up to date a row is where its identity is now; between two
    // updates, at its place on the page, which shows the newest data of that place.
    const int row = m_syncing ? sourceRowOf(m_ids[std::size_t(proxyIndex.row())])
                              : int(m_bounds.start) + proxyIndex.row();
    // The source may have shrunk since the last sync, so a row still shown can lie past its end.
    if (row < 0 || row >= source->rowCount())
        return {};
    return source->index(row, 0);
}

QModelIndex PacedPageModel::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid())
        return {};
    // By place, as between two updates: on a page starting at 20, source row 23 is page row 3.
    const int row = sourceIndex.row() - int(m_bounds.start);
    if (row < 0 || row >= int(m_ids.size()))
        return {};
    return createIndex(row, 0);
}

} // namespace vistrel
