/*
 * Keeps a private copy of one kind of finding in step with the app model's proposal and offers it
 * to views as a flat list. Every remoteFindingsChanged runs follow(), which edits the copy by
 * removals and insertions, or by a reset when the order differs. Ticks are stored the other way
 * round, as the set of skipped findings, so a finding that arrives is chosen without further work.
 * The selection is then worked out on demand from the rows and that set.
 */
#include "app/viewmodels/RemoteFindingsModel.h"

#include "app/AppModel.h"

#include <QHash>

namespace vistrel {

// listed() fills m_rows and reads m_model and m_kind, so those two must stay declared before it in
// the class.
RemoteFindingsModel::RemoteFindingsModel(AppModel& model, RemoteHousekeepingKind kind,
                                         QObject* parent)
    : QAbstractListModel(parent)
    , m_model(model)
    , m_kind(kind)
    , m_rows(listed()) {
    connect(&model, &AppModel::remoteFindingsChanged, this, &RemoteFindingsModel::follow);
}

const std::vector<RemoteFinding>& RemoteFindingsModel::listed() const {
    return m_kind == RemoteHousekeepingKind::names ? m_model.remoteFindings().names
                                                   : m_model.remoteFindings().interruptedUploads;
}

int RemoteFindingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RemoteFindingsModel::data(const QModelIndex& index, int role) const {
    // checkIndex accepts an invalid index by default, hence the separate isValid test; together
    // they guarantee a row inside m_rows.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const RemoteFinding& finding = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return finding.relativePath;
    case Qt::CheckStateRole:
        // An empty value, unlike Unchecked, tells the view to draw no box.
        if (m_kind != RemoteHousekeepingKind::names)
            return {};
        return m_skipped.contains(finding) ? Qt::Unchecked : Qt::Checked;
    case isDirectoryRole:
        return finding.isDirectory;
    case sizeRole:
        return QVariant::fromValue(finding.size);
    case modifiedAtRole:
        if (!finding.modifiedAt)
            return {};
        return finding.modifiedAt->secondsSinceReferenceDate;
    default:
        return {};
    }
}

bool RemoteFindingsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || m_kind != RemoteHousekeepingKind::names || !index.isValid() ||
        !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return false;
    const RemoteFinding& finding = m_rows[std::size_t(index.row())];
    // Only Unchecked skips; a partial state would count as ticked.
    const bool skip = value.value<Qt::CheckState>() == Qt::Unchecked;
    // Setting the state the row already has succeeds but sends no signal.
    if (skip == m_skipped.contains(finding))
        return true;
    if (skip)
        m_skipped.insert(finding);
    else
        m_skipped.remove(finding);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    Q_EMIT selectionChanged();
    return true;
}

Qt::ItemFlags RemoteFindingsModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_kind == RemoteHousekeepingKind::names)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QHash<int, QByteArray> RemoteFindingsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(isDirectoryRole, "isDirectory");
    names.insert(sizeRole, "size");
    names.insert(modifiedAtRole, "modifiedAt");
    return names;
}

std::vector<RemoteFinding> RemoteFindingsModel::selection() const {
    std::vector<RemoteFinding> chosen;
    for (const RemoteFinding& finding : m_rows) {
        if (!m_skipped.contains(finding))
            chosen.push_back(finding);
    }
    return chosen;
}

qsizetype RemoteFindingsModel::selectedCount() const {
    qsizetype count = 0;
    for (const RemoteFinding& finding : m_rows)
        count += m_skipped.contains(finding) ? 0 : 1;
    return count;
}

// Removes, checks the order, then inserts. With rows A B C D and a proposal A E D, rows 1 to 2 go
// as one run, A D is found in order in the proposal, and E is inserted at row 1.
void RemoteFindingsModel::follow() {
    const std::vector<RemoteFinding>& next = listed();
    // Counted before rows or skips change, for the comparison at the end.
    const qsizetype chosenBefore = selectedCount();

    // Rows whose finding the proposal no longer holds go first, a run of rows at a time from
    // the end, so the positions of the runs still to remove hold.
    QHash<RemoteFinding, int> wanted;
    for (const RemoteFinding& finding : next)
        ++wanted[finding];
    // Equal findings are matched by number: two rows X against a single X in the proposal keep the
    // first and drop the second.
    std::vector<bool> kept(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        auto found = wanted.find(m_rows[row]);
        kept[row] = found != wanted.end() && found.value() > 0;
        if (kept[row])
            --found.value();
    }
    for (std::size_t end = m_rows.size(); end > 0;) {
        if (kept[end - 1]) {
            --end;
            continue;
        }
        std::size_t first = end - 1;
        while (first > 0 && !kept[first - 1])
            --first;
        beginRemoveRows({}, int(first), int(end - 1));
        // The skips are forgotten while the rows still exist to name them; a finding that leaves
        // and later returns is therefore ticked again.
        for (std::size_t row = first; row < end; ++row)
            m_skipped.remove(m_rows[row]);
        m_rows.erase(m_rows.begin() + qsizetype(first), m_rows.begin() + qsizetype(end));
        endRemoveRows();
        end = first;
    }

    // What stays must come in the proposal's order for insertions alone to reach it; a new
    // analysis that ordered its findings otherwise starts the list afresh.
    std::size_t matched = 0;
    // Counts how many rows are met, in order, while walking the proposal once. Rows A B against B
    // A match only A, so 1 of 2, and the list is reset.
    for (std::size_t i = 0; i < next.size() && matched < m_rows.size(); ++i) {
        if (next[i] == m_rows[matched])
            ++matched;
    }
    if (matched != m_rows.size()) {
        beginResetModel();
        m_rows = next;
        m_skipped.clear();
        endResetModel();
        Q_EMIT selectionChanged();
        return;
    }

    std::size_t position = 0;
    for (std::size_t i = 0; i < next.size();) {
        if (position < m_rows.size() && m_rows[position] == next[i]) {
            // The same finding, possibly spelled otherwise now.
            if (m_rows[position].relativePath != next[i].relativePath) {
                // Equality of findings tolerates another spelling of the path, so the skipped set
                // still recognises this one and needs no update.
                m_rows[position] = next[i];
                const QModelIndex changed = index(int(position));
                Q_EMIT dataChanged(changed, changed);
            }
            ++position;
            ++i;
            continue;
        }
        std::size_t end = i;
        // The run stops at the finding the waiting row stands for, or at the end. It holds at
        // least one finding, because the test above has just failed for next[i]; an empty range
        // would break beginInsertRows. Two findings at position 1 become rows 1 to 2.
        while (end < next.size() && !(position < m_rows.size() && m_rows[position] == next[end]))
            ++end;
        beginInsertRows({}, int(position), int(position + (end - i) - 1));
        m_rows.insert(m_rows.begin() + qsizetype(position), next.begin() + qsizetype(i),
                      next.begin() + qsizetype(end));
        endInsertRows();
        position += end - i;
        i = end;
    }
    if (selectedCount() != chosenBefore)
        Q_EMIT selectionChanged();
}

} // namespace vistrel
