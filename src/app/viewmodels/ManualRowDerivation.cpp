// The pure part of a pane's rows, run on a worker: what each entry shows and where the sort
// puts it.
#include "app/viewmodels/ManualRowDerivation.h"

#include "app/RemoteProtectionStates.h"
#include "core/Cancellation.h"
#include "core/LocalizedText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>

namespace vistrel::manualRows {

namespace {

// How many rows are worked out between two looks at the stop token.
constexpr std::size_t stopCheckEvery = 512;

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

// The type sort's place of each translated label among those of the listing.
void rankKinds(std::vector<Row>& rows, AppLanguage language, const QCollator& collator) {
    QHash<QString, QString> translated;
    for (const Row& row : rows) {
        if (!translated.contains(row.kindLabel))
            translated.insert(row.kindLabel, localizedText(row.kindLabel, language));
    }
    const QList<QString> values = translated.values();
    QSet<QString> distinct(values.begin(), values.end());
    QStringList ordered(distinct.begin(), distinct.end());
    std::sort(ordered.begin(), ordered.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    QHash<QString, int> rankOfKey;
    for (auto it = translated.begin(); it != translated.end(); ++it)
        rankOfKey.insert(it.key(), int(ordered.indexOf(it.value())));
    for (Row& row : rows)
        row.kindRank = rankOfKey.value(row.kindLabel);
}

// The place of a column's order among the sortable ones; the lock column sorts by type.
std::size_t orderIndex(Column column) {
    switch (column) {
    case Column::name:
        return 0;
    case Column::modified:
        return 1;
    case Column::size:
        return 2;
    case Column::protection:
    case Column::type:
        break;
    }
    return 3;
}

} // namespace

QCollator collatorFor(AppLanguage language) {
    QCollator collator{QLocale(localeIdentifier(language))};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

Derived derive(Inputs inputs, std::stop_token stop) {
    const QCollator collator = collatorFor(inputs.language);
    const ExclusionPolicy exclusions(inputs.exclusionRules);
    std::vector<RulesFeatureModel::RemoteProtectionState> locks;
    if (inputs.locks)
        locks = remoteProtectionStates(*inputs.locks, inputs.entries);
    Derived derived;
    std::vector<Row>& rows = derived.rows;
    rows.resize(inputs.entries.size());
    // The long buffers first, below the small texts made next, so what is freed afterwards
    // lies in whole pages that go back.
    for (std::vector<int>& order : derived.orders)
        order.resize(rows.size());
    // What passes through throwaway texts comes first; the rows share one copy of each label.
    // The names and keys that stay are then made together, packed in the worker's memory
    // rather than strewn between freed temporaries that would keep pages from going back.
    QHash<QString, QString> labels;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (at % stopCheckEvery == 0)
            throwIfStopRequested(stop);
        Row& row = rows[at];
        row.id = int(at);
        row.entry = std::move(inputs.entries[at]);
        const QString label =
            inputs.kindLabel ? inputs.kindLabel(row.entry) : plainKindLabel(row.entry);
        auto shared = labels.constFind(label);
        if (shared == labels.constEnd())
            shared = labels.insert(label, label);
        row.kindLabel = *shared;
        row.glyph = inputs.glyph ? inputs.glyph(row.entry) : 0;
        row.isExcluded = exclusions.excludes(row.entry.relativePath);
        if (!locks.empty()) {
            row.lock = locks[at].isProtected ? 1 : 0;
            row.lockTogglable = locks[at].canToggle;
        }
    }
    locks = {};
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (at % stopCheckEvery == 0)
            throwIfStopRequested(stop);
        Row& row = rows[at];
        row.name = lastComponent(row.entry.relativePath);
        row.nameKey = collator.sortKey(row.name);
    }
    rankKinds(rows, inputs.language, collator);
    // The names are collated once, for the name sort; the other sorts break their ties by each
    // row's place in it, an integer, where comparing two keys again cost about as much as the
    // name sort itself. Names that collate alike share a place, so every order is the one
    // `before` gives.
    std::vector<int>& byName = derived.orders[orderIndex(Column::name)];
    std::iota(byName.begin(), byName.end(), 0);
    std::stable_sort(byName.begin(), byName.end(), [&](int a, int b) {
        return before(rows[std::size_t(a)], rows[std::size_t(b)], Column::name, true);
    });
    std::vector<int> nameRank(rows.size());
    for (std::size_t at = 0; at < byName.size(); ++at) {
        const auto id = std::size_t(byName[at]);
        nameRank[id] =
            at > 0 && rows[std::size_t(byName[at - 1])].nameKey->compare(*rows[id].nameKey) == 0
                ? nameRank[std::size_t(byName[at - 1])]
                : int(at);
    }
    for (const Column column : {Column::modified, Column::size, Column::type}) {
        throwIfStopRequested(stop);
        std::vector<int>& order = derived.orders[orderIndex(column)];
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const Row& x = rows[std::size_t(a)];
            const Row& y = rows[std::size_t(b)];
            const int byColumn = compareByColumn(x, y, column);
            if (byColumn != 0)
                return byColumn < 0;
            return nameRank[std::size_t(a)] < nameRank[std::size_t(b)];
        });
    }
    // Into the order shown, in place: row `at` takes the row with id `shown[at]`.
    const std::vector<int> shown =
        orderOf(derived.orders, inputs.sortColumn, inputs.ascending, rows);
    std::vector<bool> placed(rows.size(), false);
    for (std::size_t start = 0; start < rows.size(); ++start) {
        if (placed[start])
            continue;
        Row held = std::move(rows[start]);
        std::size_t at = start;
        for (;;) {
            placed[at] = true;
            const auto from = std::size_t(shown[at]);
            if (from == start) {
                rows[at] = std::move(held);
                break;
            }
            rows[at] = std::move(rows[from]);
            at = from;
        }
    }
    return derived;
}

std::vector<int> orderOf(const ManualFileTableModel::SortOrders& orders, Column column,
                         bool ascending, const std::vector<Row>& rows) {
    std::vector<int> order = orders[orderIndex(column)];
    if (ascending)
        return order;
    // Folders stay first; each group turns round, names that collate alike included.
    const auto folders = std::size_t(std::count_if(rows.begin(), rows.end(), [](const Row& row) {
        return row.entry.kind == SnapshotKind::directory;
    }));
    std::reverse(order.begin(), order.begin() + qsizetype(folders));
    std::reverse(order.begin() + qsizetype(folders), order.end());
    return order;
}

bool before(const Row& a, const Row& b, Column column, bool ascending) {
    // Folders come first whichever way the table is sorted.
    const bool aFolder = a.entry.kind == SnapshotKind::directory;
    const bool bFolder = b.entry.kind == SnapshotKind::directory;
    if (aFolder != bFolder)
        return aFolder;
    int order = compareByColumn(a, b, column);
    if (order == 0)
        order = a.nameKey->compare(*b.nameKey);
    return ascending ? order < 0 : order > 0;
}

int compareByColumn(const Row& a, const Row& b, Column column) {
    const bool aFolder = a.entry.kind == SnapshotKind::directory;
    const bool bFolder = b.entry.kind == SnapshotKind::directory;
    if (aFolder != bFolder)
        return aFolder ? -1 : 1;
    int order = 0;
    if (column == Column::modified) {
        // An entry without a date counts as the most distant past.
        const double x = a.entry.modifiedAt ? a.entry.modifiedAt->secondsSinceReferenceDate
                                            : -std::numeric_limits<double>::infinity();
        const double y = b.entry.modifiedAt ? b.entry.modifiedAt->secondsSinceReferenceDate
                                            : -std::numeric_limits<double>::infinity();
        order = x < y ? -1 : (x > y ? 1 : 0);
    } else if (column == Column::size) {
        order = a.entry.size < b.entry.size ? -1 : (a.entry.size > b.entry.size ? 1 : 0);
    } else if (column == Column::type) {
        order = a.kindRank < b.kindRank ? -1 : (a.kindRank > b.kindRank ? 1 : 0);
    }
    return order;
}

bool looksDifferent(const Row& a, const Row& b) {
    return !(a.entry == b.entry) || a.name != b.name || a.kindLabel != b.kindLabel ||
           a.glyph != b.glyph || a.isExcluded != b.isExcluded || a.lock != b.lock ||
           a.lockTogglable != b.lockTogglable;
}

} // namespace vistrel::manualRows
