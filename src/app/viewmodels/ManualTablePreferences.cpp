/*
 * Translates the column and sort choices of a pane's file table to and from the settings store.
 * Each side has its own set of keys, and a column is stored by its identifier string, which is
 * turned back into an enum value on reading. The restore functions accept only what they recognize
 * and fall back to a default otherwise. Restoring the remote side's visible columns may also
 * write, because it brings an older stored list up to date once.
 */
#include "app/viewmodels/ManualTablePreferences.h"

#include "app/SettingsStore.h"

#include <algorithm>

namespace vistrel::manualTable {

namespace {

constexpr Column titledColumns[] = {Column::name, Column::modified, Column::size, Column::type};

QString keyOf(ManualPaneSide side, const char* suffix) {
    return QStringLiteral("manual.table.") + rawValue(side) + QLatin1String(suffix);
}

// The lock column is a known identifier but no valid sort, so restoredSort turns it away like an
// unknown key.
bool isTitledColumn(const QString& key) {
    const std::optional<Column> column = columnFromIdentifier(key);
    return column && *column != Column::protection;
}

} // namespace

QString identifier(Column column) {
    switch (column) {
    case Column::protection:
        return QStringLiteral("protection");
    case Column::name:
        return QStringLiteral("name");
    case Column::modified:
        return QStringLiteral("modified");
    case Column::size:
        return QStringLiteral("size");
    case Column::type:
        return QStringLiteral("type");
    }
    return {};
}

std::optional<Column> columnFromIdentifier(const QString& identifier) {
    // A new enumerator must be added to this list too, or its stored identifier reads as unknown.
    for (const Column column :
         {Column::protection, Column::name, Column::modified, Column::size, Column::type}) {
        if (manualTable::identifier(column) == identifier)
            return column;
    }
    return std::nullopt;
}

std::vector<Column> columnsOf(ManualPaneSide side) {
    std::vector<Column> columns;
    if (side == ManualPaneSide::remote)
        columns.push_back(Column::protection);
    columns.insert(columns.end(), std::begin(titledColumns), std::end(titledColumns));
    return columns;
}

QString columnsKey(ManualPaneSide side) {
    return keyOf(side, ".columns");
}
QString sortKey(ManualPaneSide side) {
    return keyOf(side, ".sort");
}
QString ascendingKey(ManualPaneSide side) {
    return keyOf(side, ".ascending");
}
QString explicitSortKey(ManualPaneSide side) {
    return keyOf(side, ".sort.explicit");
}

SortChoice restoredSort(ManualPaneSide side, const SettingsStore& settings) {
    const std::optional<QString> stored = settings.string(sortKey(side));
    const bool ascending = settings.boolValue(ascendingKey(side)).value_or(true);
    const bool isExplicit = settings.boolean(explicitSortKey(side));
    if (!stored || !isTitledColumn(*stored))
        return {};
    // An unmarked "name" ascending gives "type" ascending, while an unmarked "name" descending is
    // kept.
    if (!isExplicit && *stored == QStringLiteral("name") && ascending)
        return {};
    return {*stored, ascending};
}

void storeSort(ManualPaneSide side, const std::optional<QString>& key, bool ascending,
               SettingsStore& settings) {
    // Without a key the old one must go, or it would come back at the next restore. restoredSort
    // then returns its default, whatever direction is stored.
    if (key)
        settings.setValue(sortKey(side), *key);
    else
        settings.remove(sortKey(side));
    settings.setValue(ascendingKey(side), ascending);
    settings.setValue(explicitSortKey(side), true);
}

std::vector<Column> restoredVisibleColumns(ManualPaneSide side, SettingsStore& settings) {
    std::optional<QStringList> stored = settings.stringArray(columnsKey(side));
    if (side == ManualPaneSide::remote) {
        const QString migration = QString::fromUtf16(protectionMigrationKey);
        if (!settings.boolean(migration)) {
            const QString lock = identifier(Column::protection);
            // A stored "name, size" becomes "protection, name, size". With nothing stored there is
            // nothing to amend, as the default already has the lock.
            if (stored && !stored->contains(lock)) {
                stored->prepend(lock);
                settings.setValue(columnsKey(side), *stored);
            }
            // Marked even when the list was left alone, so a later list without the lock is
            // respected.
            settings.setValue(migration, true);
        }
    }
    const std::vector<Column> all = columnsOf(side);
    if (!stored)
        return all;
    std::vector<Column> visible;
    // Walking the table's columns, not the stored list, fixes the order and drops unknown or
    // repeated identifiers: "size, name, size" gives name, size.
    for (const Column column : all) {
        if (stored->contains(identifier(column)))
            visible.push_back(column);
    }
    if (visible.empty())
        visible.push_back(Column::name);
    return visible;
}

void storeVisibleColumns(ManualPaneSide side, const QStringList& identifiers,
                         SettingsStore& settings) {
    settings.setValue(columnsKey(side), identifiers);
}

} // namespace vistrel::manualTable
