// How a pane's table model follows its listing and keeps its rows sorted.
#include "app/AppModel.h"
#include "app/ManualDeploymentModel.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "core/LocalizedText.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace vistrel {

namespace {

using Row = ManualFileTableModel::Row;

QString lastComponent(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.sliced(slash + 1);
}

QString plainKindLabel(const FileSnapshot& entry) {
    switch (entry.kind) {
    case SnapshotKind::directory:
        return Fr::text("Dossier");
    case SnapshotKind::symbolicLink:
        return Fr::text("Lien symbolique");
    case SnapshotKind::regularFile:
        break;
    }
    return Fr::text("Fichier");
}

// The locks of `rows` from one policy.
void applyLocks(std::vector<Row>& rows, const AppModel& model) {
    std::vector<FileSnapshot> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows)
        entries.push_back(row.entry);
    const std::vector<AppModel::RemoteProtectionState> states =
        model.remoteProtectionStates(entries);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        rows[at].lock = states[at].isProtected ? 1 : 0;
        rows[at].lockTogglable = states[at].canToggle;
    }
}

} // namespace

void ManualFileTableModel::deriveLabels(Row& row) const {
    row.kindLabel =
        m_presentation.kindLabel ? m_presentation.kindLabel(row.entry) : plainKindLabel(row.entry);
    row.glyph = m_presentation.glyph ? m_presentation.glyph(row.entry) : 0;
}

ManualFileTableModel::Row ManualFileTableModel::makeRow(const FileSnapshot& entry) const {
    Row row;
    row.entry = entry;
    row.name = lastComponent(entry.relativePath);
    row.nameKey = m_collator.sortKey(row.name);
    deriveLabels(row);
    return row;
}

void ManualFileTableModel::rankKinds(std::vector<Row>* arriving) {
    QSet<QString> labels;
    for (const Row& row : m_rows)
        labels.insert(localizedText(row.kindLabel, m_language));
    if (arriving) {
        for (const Row& row : *arriving)
            labels.insert(localizedText(row.kindLabel, m_language));
    }
    QStringList ordered(labels.begin(), labels.end());
    std::sort(ordered.begin(), ordered.end(),
              [this](const QString& a, const QString& b) { return m_collator.compare(a, b) < 0; });
    m_kindRanks.clear();
    for (qsizetype at = 0; at < ordered.size(); ++at)
        m_kindRanks.insert(ordered.at(at), int(at));
    for (Row& row : m_rows)
        row.kindRank = m_kindRanks.value(localizedText(row.kindLabel, m_language));
    if (arriving) {
        for (Row& row : *arriving)
            row.kindRank = m_kindRanks.value(localizedText(row.kindLabel, m_language));
    }
}

bool ManualFileTableModel::before(const Row& a, const Row& b) const {
    // Folders come first whichever way the table is sorted.
    const bool aFolder = a.entry.kind == SnapshotKind::directory;
    const bool bFolder = b.entry.kind == SnapshotKind::directory;
    if (aFolder != bFolder)
        return aFolder;
    int order = 0;
    if (m_sortColumn == Column::modified) {
        // An entry without a date counts as the most distant past.
        const double x = a.entry.modifiedAt ? a.entry.modifiedAt->secondsSinceReferenceDate
                                            : -std::numeric_limits<double>::infinity();
        const double y = b.entry.modifiedAt ? b.entry.modifiedAt->secondsSinceReferenceDate
                                            : -std::numeric_limits<double>::infinity();
        order = x < y ? -1 : (x > y ? 1 : 0);
    } else if (m_sortColumn == Column::size) {
        order = a.entry.size < b.entry.size ? -1 : (a.entry.size > b.entry.size ? 1 : 0);
    } else if (m_sortColumn == Column::type) {
        order = a.kindRank < b.kindRank ? -1 : (a.kindRank > b.kindRank ? 1 : 0);
    }
    if (order == 0)
        order = a.nameKey->compare(*b.nameKey);
    return m_sort.ascending ? order < 0 : order > 0;
}

void ManualFileTableModel::sortRows(std::vector<Row>& rows) const {
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const Row& a, const Row& b) { return before(a, b); });
}

void ManualFileTableModel::restoreOrder() {
    const auto ordered = [this](const Row& a, const Row& b) { return before(a, b); };
    if (std::is_sorted(m_rows.begin(), m_rows.end(), ordered))
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return before(m_rows[std::size_t(a)], m_rows[std::size_t(b)]);
    });
    std::vector<int> placeOf(m_rows.size());
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
        placeOf[std::size_t(order[at])] = int(at);
        sorted.push_back(std::move(m_rows[std::size_t(order[at])]));
    }
    // Selected and current rows, and the rows a view keeps in sight, follow their entries.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from) {
        if (old.row() < 1 || old.row() > int(placeOf.size()))
            to.append(old);
        else
            to.append(index(placeOf[std::size_t(old.row() - 1)] + 1, old.column()));
    }
    m_rows = std::move(sorted);
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ManualFileTableModel::followEntries() {
    const std::vector<FileSnapshot>& entries = sourceEntries();
    if (sourceDirectory() != m_directory) {
        replaceAll(entries);
        return;
    }
    mergeListing(entries);
}

void ManualFileTableModel::replaceAll(const std::vector<FileSnapshot>& entries) {
    if (!m_rows.empty()) {
        beginRemoveRows({}, 1, int(m_rows.size()));
        m_rows.clear();
        endRemoveRows();
    }
    m_directory = sourceDirectory();
    // The parent row's button depends on whether there is a parent.
    Q_EMIT dataChanged(index(0, 0), index(0, columnCount() - 1));
    std::vector<Row> rows;
    rows.reserve(entries.size());
    const ExclusionPolicy exclusions(m_exclusionRules);
    for (const FileSnapshot& entry : entries) {
        rows.push_back(makeRow(entry));
        rows.back().isExcluded = exclusions.excludes(entry.relativePath);
    }
    if (m_side == ManualPaneSide::remote)
        applyLocks(rows, m_model);
    rankKinds(&rows);
    sortRows(rows);
    if (!rows.empty()) {
        beginInsertRows({}, 1, int(rows.size()));
        m_rows = std::move(rows);
        endInsertRows();
    }
    Q_EMIT directoryChanged();
}

void ManualFileTableModel::mergeListing(const std::vector<FileSnapshot>& entries) {
    QHash<QString, int> incoming;
    incoming.reserve(qsizetype(entries.size()));
    for (std::size_t at = 0; at < entries.size(); ++at)
        incoming.insert(entries[at].relativePath, int(at));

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

    // What changed stays in its row; the rows are put back in order afterwards.
    const ExclusionPolicy exclusions(m_exclusionRules);
    std::vector<bool> present(entries.size(), false);
    std::vector<int> changed;
    std::vector<Row> renewed;
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        const int source = incoming.value(m_rows[at].entry.relativePath);
        present[std::size_t(source)] = true;
        const FileSnapshot& entry = entries[std::size_t(source)];
        if (m_rows[at].entry == entry)
            continue;
        Row row = makeRow(entry);
        row.isExcluded = exclusions.excludes(entry.relativePath);
        renewed.push_back(std::move(row));
        changed.push_back(int(at) + 1);
    }
    if (m_side == ManualPaneSide::remote && !renewed.empty())
        applyLocks(renewed, m_model);
    for (std::size_t at = 0; at < changed.size(); ++at)
        m_rows[std::size_t(changed[at] - 1)] = std::move(renewed[at]);

    std::vector<Row> added;
    for (std::size_t at = 0; at < entries.size(); ++at) {
        if (present[at])
            continue;
        added.push_back(makeRow(entries[at]));
        added.back().isExcluded = exclusions.excludes(entries[at].relativePath);
    }
    if (m_side == ManualPaneSide::remote && !added.empty())
        applyLocks(added, m_model);
    // The type sort ranks the labels of every row, the new ones included.
    if (!changed.empty() || !added.empty())
        rankKinds(&added);
    emitChangedRuns(changed, {}, 0, columnCount() - 1);
    if (!changed.empty())
        restoreOrder();
    if (added.empty())
        return;

    // Each new row goes where the sort puts it; rows meeting at one place go in together.
    sortRows(added);
    const auto ordered = [this](const Row& a, const Row& b) { return before(a, b); };
    std::size_t next = 0;
    while (next < added.size()) {
        const auto place = std::upper_bound(m_rows.begin(), m_rows.end(), added[next], ordered);
        const std::size_t position = std::size_t(place - m_rows.begin());
        std::size_t end = next + 1;
        while (end < added.size() &&
               (position == m_rows.size() || before(added[end], m_rows[position])))
            ++end;
        beginInsertRows({}, int(position) + 1, int(position + (end - next)));
        m_rows.insert(m_rows.begin() + qsizetype(position),
                      std::make_move_iterator(added.begin() + qsizetype(next)),
                      std::make_move_iterator(added.begin() + qsizetype(end)));
        endInsertRows();
        next = end;
    }
}

} // namespace vistrel
