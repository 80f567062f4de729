#pragma once

#include "model/ManualTransferRecords.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vistrel {

class SettingsStore;

// The columns of a pane's file table and the choices the user makes about them, kept in the
// settings under "manual.table.<side>.…" (the reset of stored preferences removes that whole
// prefix). A value of the wrong type reads as no choice.
namespace manualTable {

enum class Column { protection, name, modified, size, type };

// "protection", "name", "modified", "size", "type".
QString identifier(Column column);
std::optional<Column> columnFromIdentifier(const QString& identifier);
// In the order the table adds them: the lock first, on the remote side only.
std::vector<Column> columnsOf(ManualPaneSide side);

// The first sort: its key (a column's identifier) and direction.
struct SortChoice {
    QString key = QStringLiteral("type");
    bool ascending = true;

    friend bool operator==(const SortChoice&, const SortChoice&) = default;
};
// By type, ascending, unless the user chose otherwise. A name sort ascending stored before
// the choice was marked explicit reads as the default, as older versions wrote it unasked.
SortChoice restoredSort(ManualPaneSide side, const SettingsStore& settings);
// The user's own change of sort: `key` none when the table has no key for it.
void storeSort(ManualPaneSide side, const std::optional<QString>& key, bool ascending,
               SettingsStore& settings);

// The columns to show. A remote table built for the first time with a choice made before the
// lock column existed shows the lock once (and stores it), so hiding it later lasts. None
// visible shows the name.
std::vector<Column> restoredVisibleColumns(ManualPaneSide side, SettingsStore& settings);
// The visible columns' identifiers in the table's order.
void storeVisibleColumns(ManualPaneSide side, const QStringList& identifiers,
                         SettingsStore& settings);

QString columnsKey(ManualPaneSide side);
QString sortKey(ManualPaneSide side);
QString ascendingKey(ManualPaneSide side);
QString explicitSortKey(ManualPaneSide side);
inline constexpr char16_t protectionMigrationKey[] = u"manual.table.remote.columns.protection.v1";

} // namespace manualTable

} // namespace vistrel
