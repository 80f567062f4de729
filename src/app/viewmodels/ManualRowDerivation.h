#pragma once

#include "app/viewmodels/ManualFileTableModel.h"
#include "rules/ProtectionPolicy.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace vistrel::manualRows {

using Row = ManualFileTableModel::Row;
using Column = manualTable::Column;

// What a pane's rows are worked out from, copied off the interface thread's state so the work
// can run on a worker while the user goes on browsing.
struct Inputs {
    std::vector<FileSnapshot> entries;
    AppLanguage language = AppLanguage::french;
    Column sortColumn = Column::type;
    bool ascending = true;
    std::vector<ExclusionRule> exclusionRules;
    // The remote side's locks; none on the local side.
    std::optional<ProtectionPolicy> locks;
    // From the presentation; called on the worker.
    std::function<QString(const FileSnapshot&)> kindLabel;
    std::function<int(const FileSnapshot&)> glyph;
};

// The table's collation of names and labels in `language`: people's order, case ignored.
QCollator collatorFor(AppLanguage language);

struct Derived {
    // In the sort asked for.
    std::vector<Row> rows;
    // Every sort's order, so that a change of sort only moves the rows.
    ManualFileTableModel::SortOrders orders;
};

// Every row of the listing, its derived values filled in, its id its place in `entries`, and
// the orders of every sort; throws CancellationError once `stop` is requested.
Derived derive(Inputs inputs, std::stop_token stop);

// The ids of `rows` in the order of `column`, one way or the other, from its ascending order.
std::vector<int> orderOf(const ManualFileTableModel::SortOrders& orders, Column column,
                         bool ascending, const std::vector<Row>& rows);

// Whether `a` comes before `b` in the sort by `column`: folders first either way, ties broken
// by name.
bool before(const Row& a, const Row& b, Column column, bool ascending);
// The ascending comparison of `column` alone, folders first: negative, zero or positive; the
// name sort's is folders first only.
int compareByColumn(const Row& a, const Row& b, Column column);

// Whether a row looks different from how it looked, so its cells are announced again.
bool looksDifferent(const Row& a, const Row& b);

} // namespace vistrel::manualRows
