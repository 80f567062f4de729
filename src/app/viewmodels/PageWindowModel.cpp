/*
 * Shows one page of a source model and follows it change by change. The page's rows are held as
 * persistent indexes, which Qt keeps pointing at the same source rows as these shift. After a
 * structural change sync therefore only compares their present row numbers with the wanted range,
 * then removes, moves and inserts to match. Data changes take a separate path that translates the
 * changed range to page rows. A reset of the source is passed on as a reset, during which sync
 * stays idle.
 */
#include "app/viewmodels/PageWindowModel.h"

#include <algorithm>

namespace vistrel {

PageWindowModel::PageWindowModel(qsizetype pageSize, QObject* parent)
    : QAbstractProxyModel(parent)
    , m_pageSize(std::max<qsizetype>(pageSize, 1)) {}

void PageWindowModel::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_rows.clear();
    QAbstractProxyModel::setSourceModel(source);
    if (source != nullptr) {
        // The signals' arguments are not needed: the persistent indexes have already been adjusted
        // when these arrive.
        const auto later = [this] { sync(); };
        m_connections = {
            connect(source, &QAbstractItemModel::dataChanged, this,
                    &PageWindowModel::passDataChanged),
            connect(source, &QAbstractItemModel::rowsInserted, this, later),
            connect(source, &QAbstractItemModel::rowsRemoved, this, later),
            connect(source, &QAbstractItemModel::rowsMoved, this, later),
            connect(source, &QAbstractItemModel::layoutChanged, this, later),
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                    [this] {
                        // The reset opens before the source drops its data and closes once it has
                        // the new data, so views ask for nothing in between. The rows are let go
                        // here because a reset invalidates their indexes.
                        beginResetModel();
                        m_resetting = true;
                        m_rows.clear();
                    }),
            connect(source, &QAbstractItemModel::modelReset, this,
                    [this] {
                        // Must be cleared before sync, which otherwise returns at once. The reset
                        // ends with an empty page, and sync then inserts the rows.
                        m_resetting = false;
                        endResetModel();
                        sync();
                    }),
        };
    }
    endResetModel();
    sync();
}

void PageWindowModel::setRequestedPage(qsizetype page) {
    if (page == m_requested)
        return;
    m_requested = page;
    sync();
}

void PageWindowModel::sync() {
    // Row signals must not be sent inside an open reset. A page requested meanwhile is kept in
    // m_requested and applied by the sync that follows the reset.
    if (m_resetting)
        return;
    const QAbstractItemModel* source = sourceModel();
    const qsizetype count = source != nullptr ? source->rowCount() : 0;
    const ListPageBounds bounds = ListPageBounds::of(count, m_requested, m_pageSize);
    const qsizetype first = bounds.start;
    // An empty page puts `last` one below `first`, so no row is wanted and the insertion loop does
    // not run.
    const qsizetype last = bounds.start + bounds.itemCount - 1;
    // An index turns invalid when its source row is removed. If the page covers rows 3 to 5 and
    // source row 0 goes, the held indexes read 2, 3, 4: the first leaves and, if the source still
    // has a row 5, it is inserted at the end.
    const auto wanted = [&](const QPersistentModelIndex& row) {
        return row.isValid() && row.row() >= first && row.row() <= last;
    };

    // What left the page goes first, from the bottom up.
    for (qsizetype i = qsizetype(m_rows.size()) - 1; i >= 0; --i) {
        if (wanted(m_rows[std::size_t(i)]))
            continue;
        // Neighbours that leave together are removed as one range.
        qsizetype top = i;
        while (top > 0 && !wanted(m_rows[std::size_t(top - 1)]))
            --top;
        beginRemoveRows({}, int(top), int(i));
        m_rows.erase(m_rows.begin() + top, m_rows.begin() + i + 1);
        endRemoveRows();
        i = top;
    }
    // Rows that stayed keep the source's order: a row moved within the page moves here.
    for (std::size_t i = 1; i < m_rows.size(); ++i) {
        const int row = m_rows[i].row();
        if (m_rows[i - 1].row() < row)
            continue;
        // The rows before `i` are already sorted, which the binary search relies on. Held rows 3,
        // 5, 4 give position 1 for the last, and the rotation makes them 3, 4, 5.
        const auto to =
            std::upper_bound(m_rows.begin(), m_rows.begin() + qsizetype(i), row,
                             [](int r, const QPersistentModelIndex& e) { return r < e.row(); });
        const int destination = int(to - m_rows.begin());
        beginMoveRows({}, int(i), int(i), {}, destination);
        std::rotate(to, m_rows.begin() + qsizetype(i), m_rows.begin() + qsizetype(i) + 1);
        endMoveRows();
    }
    // Then what came, in runs.
    std::size_t at = 0;
    for (qsizetype row = first; row <= last;) {
        if (at < m_rows.size() && m_rows[at].row() == row) {
            ++at;
            ++row;
            continue;
        }
        // A run stops before the next kept row, or at the page's end when none is left. For a page
        // of 3 to 5 that kept only 4, row 3 is inserted first, then row 5.
        const int stop = at < m_rows.size() ? m_rows[at].row() : int(last + 1);
        const int runLast = std::min<int>(stop, int(last + 1)) - 1;
        beginInsertRows({}, int(at), int(at) + (runLast - int(row)));
        std::vector<QPersistentModelIndex> run;
        for (int r = int(row); r <= runLast; ++r)
            run.emplace_back(source->index(r, 0));
        m_rows.insert(m_rows.begin() + qsizetype(at), run.begin(), run.end());
        endInsertRows();
        at += run.size();
        row = runLast + 1;
    }
    // The bounds change only after the rows, so bounds() still gives the former page while the row
    // signals are being sent.
    if (bounds != m_bounds) {
        m_bounds = bounds;
        Q_EMIT boundsChanged();
    }
}

void PageWindowModel::passDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles) {
    if (m_rows.empty() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    const int top = topLeft.row();
    const int bottom = bottomRight.row();
    // The page's rows are in the source's order.
    const auto first =
        std::lower_bound(m_rows.begin(), m_rows.end(), top,
                         [](const QPersistentModelIndex& e, int r) { return e.row() < r; });
    const auto last =
        std::upper_bound(first, m_rows.end(), bottom,
                         [](int r, const QPersistentModelIndex& e) { return r < e.row(); });
    if (first == last)
        return;
    // Only the overlap with the page is announced, in page rows: on a page of source rows 20 to
    // 29, a change of 25 to 40 becomes 5 to 9.
    Q_EMIT dataChanged(index(int(first - m_rows.begin()), 0),
                       index(int(last - m_rows.begin()) - 1, 0), roles);
}

QModelIndex PageWindowModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column != 0 || row >= int(m_rows.size()))
        return {};
    return createIndex(row, column);
}

QModelIndex PageWindowModel::parent(const QModelIndex&) const {
    return {};
}

int PageWindowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PageWindowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QModelIndex PageWindowModel::mapToSource(const QModelIndex& proxyIndex) const {
    if (!proxyIndex.isValid() || proxyIndex.model() != this ||
        proxyIndex.row() >= int(m_rows.size()))
        return {};
    // The held index carries its own source row, so the mapping stays right even while sync is
    // moving rows.
    return m_rows[std::size_t(proxyIndex.row())];
}

QModelIndex PageWindowModel::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid())
        return {};
    // The search covers at most one page. The held indexes are of column 0, so an index of another
    // column finds no match.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i] == sourceIndex)
            return createIndex(int(i), 0);
    return {};
}

} // namespace vistrel
