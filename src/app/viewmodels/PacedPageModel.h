#pragma once

#include "app/viewmodels/ListPage.h"
#include "core/Date.h"

#include <QAbstractProxyModel>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class Clock;
class ClockTimer;

// One page of a flat list model that changes with every file of a transfer: it follows its
// source at most every `seconds` of `clock`, from the source's latest state; a change after a
// quiet spell, and a source that fills or empties, show on the next turn of the event loop.
// Between two updates a row shows the source's newest data at its place. A row is known by its
// identity (the source's `identityRole`), so between two updates it holds nothing of the
// source's: the source's moves cost it nothing. At each update the page's rows are brought
// to the source's by rows (removed, moved, inserted) and their data announced; a page asked
// for shows at once.
class PacedPageModel final : public QAbstractProxyModel {
    Q_OBJECT
public:
    PacedPageModel(qsizetype pageSize, int identityRole, std::shared_ptr<Clock> clock,
                   double seconds, QObject* parent = nullptr);
    ~PacedPageModel() override;

    void setSourceModel(QAbstractItemModel* source) override;
    // The page asked for, kept as given; the page shown is it held into range.
    void setRequestedPage(qsizetype page);
    qsizetype requestedPage() const { return m_requested; }
    const ListPageBounds& bounds() const { return m_bounds; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;

Q_SIGNALS:
    void boundsChanged();

private:
    void sourceChanged();
    void catchUp();
    void sync();
    // Where the row known as `identity` lies in the source now, -1 when not on the page.
    int sourceRowOf(qint64 identity) const;

    qsizetype m_pageSize;
    int m_identityRole;
    std::shared_ptr<Clock> m_clock;
    double m_interval;
    qsizetype m_requested = 0;
    ListPageBounds m_bounds;
    // The page's rows by identity, in the order shown.
    std::vector<qint64> m_ids;
    // While rows are brought up to date: the identities of the new page, from its first row.
    std::vector<qint64> m_target;
    bool m_syncing = false;
    std::vector<QMetaObject::Connection> m_connections;
    std::optional<Date> m_lastSync;
    std::unique_ptr<ClockTimer> m_wake;
    bool m_turnPending = false;
    bool m_behind = false;
};

} // namespace vistrel
