#pragma once

#include "app/viewmodels/ListPage.h"

#include <QAbstractProxyModel>
#include <QPersistentModelIndex>

#include <vector>

namespace vistrel {

// One page of a flat list model: the rows of the page asked for, the index held into the
// pages that exist. It follows its source by rows, so a view of the page keeps its place: a row
// that moves within the page moves, one that leaves or comes is removed or inserted, a change of
// data on the page is passed on, and nothing happens for what lies on other pages. Each change
// of the source costs at most a page's worth of work, whatever the source's length.
class PageWindowModel final : public QAbstractProxyModel {
    Q_OBJECT
public:
    PageWindowModel(qsizetype pageSize, QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    // The page asked for, kept as given; the page shown is it held into range.
    void setRequestedPage(qsizetype page);
    qsizetype requestedPage() const { return m_requested; }
    const ListPageBounds& bounds() const { return m_bounds; }
    qsizetype pageSize() const { return m_pageSize; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

Q_SIGNALS:
    // The page's bounds changed (its index, the page count or the rows it covers).
    void boundsChanged();

private:
    void sync();
    void passDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                         const QList<int>& roles);

    qsizetype m_pageSize;
    qsizetype m_requested = 0;
    ListPageBounds m_bounds;
    std::vector<QPersistentModelIndex> m_rows;
    std::vector<QMetaObject::Connection> m_connections;
    bool m_resetting = false;
};

} // namespace vistrel
