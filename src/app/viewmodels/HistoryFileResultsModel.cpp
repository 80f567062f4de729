/*
 * Serves the file results of one record as rows, looking the record up through the view model on
 * each read and keeping only its id, last known place and row count. After construction the count
 * changes only inside the begin and end calls of follow(), which historyReplaced triggers, so it
 * stays what views were last told. Reads check both that count and the results held at that
 * moment.
 */
#include "app/viewmodels/HistoryFileResultsModel.h"

#include "app/viewmodels/HistoryRules.h"
#include "app/viewmodels/HistoryViewModel.h"

#include <algorithm>
#include <limits>

namespace vistrel {

HistoryFileResultsModel::HistoryFileResultsModel(HistoryViewModel& history, QUuid recordID,
                                                 qsizetype position, QObject* parent)
    : QAbstractListModel(parent)
    , m_history(history)
    , m_recordID(recordID)
    , m_position(position) {
    // Set without row signals, since no view can be attached yet.
    m_count = resultCountNow();
    connect(&history, &HistoryViewModel::historyReplaced, this, &HistoryFileResultsModel::follow);
}

int HistoryFileResultsModel::resultCountNow() const {
    const DeploymentRecord* record = m_history.findRecord(m_recordID, m_position);
    if (record == nullptr || !record->fileResults)
        return 0;
    // Qt counts rows in int, so a longer list is cut at the largest int instead of wrapping to a
    // negative count.
    return int(std::min<std::size_t>(record->fileResults->size(), std::numeric_limits<int>::max()));
}

int HistoryFileResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

const DeploymentRecord::FileResult* HistoryFileResultsModel::resultAt(int row) const {
    if (row < 0 || row >= m_count)
        return nullptr;
    const DeploymentRecord* record = m_history.findRecord(m_recordID, m_position);
    // m_count may still describe the previous list until follow() has run, so the row is also
    // checked against the results found now.
    if (record == nullptr || !record->fileResults ||
        std::size_t(row) >= record->fileResults->size())
        return nullptr;
    return &(*record->fileResults)[std::size_t(row)];
}

QVariant HistoryFileResultsModel::data(const QModelIndex& index, int role) const {
    // checkIndex() lets an invalid index pass unless told otherwise, hence the separate test
    // before it.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const DeploymentRecord::FileResult* result = resultAt(index.row());
    if (result == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return result->relativePath;
    case ActionRole:
        return int(result->action);
    case ActionTagKeyRole:
        return actionTagKey(result->action);
    case StatusRole:
        return int(result->status);
    case StatusKeyRole:
        return fileStatusKey(result->status);
    case MessageRole:
        return result->message ? QVariant(*result->message) : QVariant();
    case IsLastRole:
        // By place, not by path: results may repeat a path, and each keeps its divider.
        return index.row() == m_count - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryFileResultsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ActionRole, "action");
    names.insert(ActionTagKeyRole, "actionTagKey");
    names.insert(StatusRole, "status");
    names.insert(StatusKeyRole, "statusKey");
    names.insert(MessageRole, "message");
    names.insert(IsLastRole, "isLast");
    return names;
}

void HistoryFileResultsModel::follow() {
    // A record is fixed once written: the one found again under the id reads the same, only
    // maybe at another place in the list (a recording moves every record on by one).
    qsizetype foundAt = m_position;
    // foundAt is written only on success: a record that is gone leaves the place as it was, and
    // resultCountNow() then gives 0, which removes the rows.
    if (m_history.findRecord(m_recordID, m_position, &foundAt) != nullptr)
        m_position = foundAt;
    const int next = resultCountNow();
    if (next == m_count)
        return;
    // Both steps are guarded because an empty list would give the invalid range 0 to -1. Going
    // from 3 results to none removes rows 0 to 2 and inserts nothing.
    if (m_count > 0) {
        beginRemoveRows({}, 0, m_count - 1);
        m_count = 0;
        endRemoveRows();
    }
    if (next > 0) {
        beginInsertRows({}, 0, next - 1);
        m_count = next;
        endInsertRows();
    }
}

} // namespace vistrel
