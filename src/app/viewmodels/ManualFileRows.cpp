// How a pane's table model follows its listing: the rows are worked out and sorted on a
// worker, then handed to the views by row ranges.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "app/viewmodels/ManualRowDerivation.h"
#include "core/Error.h"
#include "core/TaskHandle.h"
#include "core/WorkerPool.h"

#include <QPointer>

#include <algorithm>
#include <numeric>
#include <optional>

namespace vistrel {

namespace {

using Row = ManualFileTableModel::Row;

// Runs `work` on a worker with the stop token, then hands what it made to `land` on the calling
// thread; work stopped on the way hands nothing.
template <class Work, class Land>
QCoro::Task<void> workThenLand(std::shared_ptr<WorkerPool> workers, Work work, Land land,
                               std::stop_token stop) {
    auto job = [work = std::move(work), stop]() mutable { return work(stop); };
    std::optional<decltype(job())> made;
    try {
        auto running = workers->run(std::move(job));
        made.emplace(co_await running);
    } catch (const CancellationError&) {
        co_return;
    }
    // A newer listing, sort or look started its own work meanwhile: `land` drops this.
    land(std::move(*made));
}

} // namespace

void ManualFileTableModel::followEntries() {
    if (sourceDirectory() != m_directory) {
        // Another folder: its rows go at once, the new ones come when they are worked out.
        if (!m_rows.empty()) {
            beginRemoveRows({}, 1, int(m_rows.size()));
            m_rows.clear();
            endRemoveRows();
        }
        m_directory = sourceDirectory();
        m_folderChanged = true;
        // The parent row's button depends on whether there is a parent.
        Q_EMIT dataChanged(index(0, 0), index(0, columnCount() - 1));
    }
    deriveRows();
}

quint64 ManualFileTableModel::supersede() {
    if (m_derivation)
        m_derivation->cancel();
    m_deriving = true;
    return ++m_generation;
}

void ManualFileTableModel::deriveRows() {
    manualRows::Inputs inputs;
    inputs.entries = sourceEntries();
    inputs.language = m_language;
    inputs.sortColumn = m_sortColumn;
    inputs.ascending = m_sort.ascending;
    inputs.exclusionRules = m_exclusionRules;
    if (m_side == ManualPaneSide::remote)
        inputs.locks = m_model.protectionPolicy();
    inputs.kindLabel = m_presentation.kindLabel;
    inputs.glyph = m_presentation.glyph;
    const quint64 generation = supersede();
    m_rowsPending = true;
    auto work = [inputs = std::make_shared<manualRows::Inputs>(std::move(inputs))](
                    std::stop_token stop) { return manualRows::derive(std::move(*inputs), stop); };
    auto landing = [self = QPointer<ManualFileTableModel>(this),
                    generation](manualRows::Derived derived) {
        if (self && self->m_generation == generation)
            self->land(std::move(derived.rows), std::move(derived.orders));
    };
    m_derivation =
        TaskHandle::start([workers = m_model.workers(), work, landing](std::stop_token stop) {
            return workThenLand(workers, work, landing, std::move(stop));
        });
}

void ManualFileTableModel::resortRows() {
    if (m_rowsPending) {
        deriveRows();
        return;
    }
    // Every order was worked out with the rows, on the worker: the rows only move.
    const std::vector<int> order =
        manualRows::orderOf(m_orders, m_sortColumn, m_sort.ascending, m_rows);
    if (order.size() != m_rows.size()) {
        deriveRows();
        return;
    }
    std::vector<int> placeOfId(order.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        placeOfId[std::size_t(order[at])] = int(at);
    std::vector<int> placeOf(m_rows.size());
    for (std::size_t at = 0; at < m_rows.size(); ++at)
        placeOf[at] = placeOfId[std::size_t(m_rows[at].id)];
    if (!std::is_sorted(placeOf.begin(), placeOf.end()))
        reorder(placeOf);
}

void ManualFileTableModel::land(std::vector<Row> rows, SortOrders orders) {
    m_deriving = false;
    m_rowsPending = false;
    m_orders = std::move(orders);
    QHash<QString, int> incoming;
    incoming.reserve(qsizetype(rows.size()));
    for (std::size_t at = 0; at < rows.size(); ++at)
        incoming.insert(rows[at].entry.relativePath, int(at));

    // What is gone, in runs from the end, so each run's rows are still where they were.
    for (int at = int(m_rows.size()) - 1; at >= 0;) {
        if (incoming.contains(m_rows[std::size_t(at)].entry.relativePath)) {
            --at;
            continue;
        }
        const int last = at;
        while (at >= 0 && !incoming.contains(m_rows[std::size_t(at)].entry.relativePath))
            --at;
        const int first = at + 1;
        beginRemoveRows({}, first + 1, last + 1);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
    }

    // What stays takes its new values in its row, announced where it looks different.
    std::vector<bool> present(rows.size(), false);
    std::vector<int> placeOf(m_rows.size());
    std::vector<int> changed;
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        const int place = incoming.value(m_rows[at].entry.relativePath);
        present[std::size_t(place)] = true;
        placeOf[at] = place;
        if (manualRows::looksDifferent(m_rows[at], rows[std::size_t(place)]))
            changed.push_back(int(at) + 1);
        m_rows[at] = std::move(rows[std::size_t(place)]);
    }
    emitChangedRuns(changed, {}, 0, columnCount() - 1);
    if (!std::is_sorted(placeOf.begin(), placeOf.end()))
        reorder(placeOf);

    // Each new row goes where the sort puts it; rows meeting at one place go in together.
    std::size_t position = 0;
    std::size_t next = 0;
    while (next < rows.size()) {
        if (present[next]) {
            ++position;
            ++next;
            continue;
        }
        std::size_t end = next + 1;
        while (end < rows.size() && !present[end])
            ++end;
        beginInsertRows({}, int(position) + 1, int(position + (end - next)));
        m_rows.insert(m_rows.begin() + qsizetype(position),
                      std::make_move_iterator(rows.begin() + qsizetype(next)),
                      std::make_move_iterator(rows.begin() + qsizetype(end)));
        endInsertRows();
        position += end - next;
        next = end;
    }
    if (m_folderChanged) {
        m_folderChanged = false;
        Q_EMIT directoryChanged();
    }
}

void ManualFileTableModel::reorder(const std::vector<int>& placeOf) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&placeOf](int a, int b) {
        return placeOf[std::size_t(a)] < placeOf[std::size_t(b)];
    });
    std::vector<int> rowOf(m_rows.size());
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
        rowOf[std::size_t(order[at])] = int(at);
        sorted.push_back(std::move(m_rows[std::size_t(order[at])]));
    }
    // Selected and current rows, and the rows a view keeps in sight, follow their entries.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from) {
        if (old.row() < 1 || old.row() > int(rowOf.size()))
            to.append(old);
        else
            to.append(index(rowOf[std::size_t(old.row() - 1)] + 1, old.column()));
    }
    m_rows = std::move(sorted);
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace vistrel
