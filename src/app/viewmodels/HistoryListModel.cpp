/*
 * Keeps its own copy of the view model's id sequence as the rows and answers reads by finding the
 * record behind an id. When the view model changes, follow() compares the copy with the new state,
 * turns the difference into row insertions and removals, and then emits sequenceChanged. Until
 * that happens the rows stay as last announced, even if the model's list has already moved on;
 * finding records by id bridges the gap.
 */
#include "app/viewmodels/HistoryListModel.h"

#include "app/viewmodels/HistoryRules.h"
#include "app/viewmodels/HistoryViewModel.h"

#include <algorithm>

namespace vistrel {

HistoryRecordSummary HistoryRecordSummary::of(const DeploymentRecord& record) {
    HistoryRecordSummary summary;
    summary.id = record.id;
    summary.titleKey = historyTitleKey(record);
    // Qualified because the struct's own member of the same name would otherwise hide the free
    // function; the same goes for elapsedSeconds below.
    summary.isSuccessful = vistrel::isSuccessful(record);
    summary.profileName = record.profileName;
    summary.date = record.date;
    summary.totalFiles = record.totalFiles;
    summary.successfulFiles = record.successfulFiles;
    summary.failedFiles = record.failedFiles;
    summary.transferredBytes = record.transferredBytes;
    summary.duration = record.duration;
    summary.analysisDuration = record.analysisDuration;
    summary.elapsedSeconds = vistrel::elapsedSeconds(record);
    summary.sourcePath = record.sourcePath;
    summary.targetPath = record.targetPath;
    summary.isLocalDestination = record.isLocalDestination.value_or(false);
    // An absent list leaves the count unset, while a list that is present but empty gives 0.
    if (record.fileResults)
        summary.fileResultCount = qsizetype(record.fileResults->size());
    return summary;
}

HistoryListModel::HistoryListModel(HistoryViewModel& history, QObject* parent)
    : QAbstractListModel(parent)
    , m_history(history)
    , m_ids(history.state().recordIDs) {
    // The ids are read from the state, so this waits for changed; historyReplaced comes before the
    // state is renewed. Changes that leave the ids alone, such as the language, end at the first
    // comparison in follow().
    connect(&history, &HistoryViewModel::changed, this, &HistoryListModel::follow);
}

int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_ids.size());
}

const DeploymentRecord* HistoryListModel::recordAt(int row) const {
    if (row < 0 || row >= int(m_ids.size()))
        return nullptr;
    // The row serves as the starting place of the search. Right after a recording the record sits
    // at row + 1, which the search tries second.
    return m_history.findRecord(m_ids[std::size_t(row)], row);
}

QUuid HistoryListModel::recordID(int row) const {
    return row >= 0 && row < int(m_ids.size()) ? m_ids[std::size_t(row)] : QUuid();
}

std::optional<HistoryRecordSummary> HistoryListModel::summary(int row) const {
    if (const DeploymentRecord* record = recordAt(row))
        return HistoryRecordSummary::of(*record);
    return std::nullopt;
}

QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const DeploymentRecord* record = recordAt(index.row());
    if (record == nullptr)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The title in the state's language, whereas TitleKeyRole hands out the key untranslated.
        return localizedText(historyTitleKey(*record), m_history.state().language);
    case IdRole:
        return record->id;
    case TitleKeyRole:
        return historyTitleKey(*record);
    case IsSuccessfulRole:
        return isSuccessful(*record);
    case ProfileNameRole:
        return record->profileName ? QVariant(*record->profileName) : QVariant();
    case DateRole:
        return record->date.toDateTime();
    case SuccessfulFilesRole:
        return record->successfulFiles;
    case TotalFilesRole:
        return record->totalFiles;
    case ElapsedSecondsRole:
        return elapsedSeconds(*record);
    case FileResultCountRole:
        return record->fileResults ? qlonglong(record->fileResults->size()) : qlonglong(-1);
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryListModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "id");
    names.insert(TitleKeyRole, "titleKey");
    names.insert(IsSuccessfulRole, "isSuccessful");
    names.insert(ProfileNameRole, "profileName");
    names.insert(DateRole, "date");
    names.insert(SuccessfulFilesRole, "successfulFiles");
    names.insert(TotalFilesRole, "totalFiles");
    names.insert(ElapsedSecondsRole, "elapsedSeconds");
    names.insert(FileResultCountRole, "fileResultCount");
    return names;
}

void HistoryListModel::follow() {
    const std::vector<QUuid>& next = m_history.state().recordIDs;
    if (next == m_ids)
        return;
    const int oldCount = int(m_ids.size());
    const int newCount = int(next.size());
    // New records come first and push the oldest out at the end: the ids shown before, in
    // their order, after the new ones.
    int added = 0;
    if (oldCount > 0 && newCount > 0) {
        // Whatever stands before the former first id counts as new. From B, A to C, B, A this
        // gives added = 1 and kept = 2.
        const auto formerFirst = std::find(next.begin(), next.end(), m_ids.front());
        added = int(formerFirst - next.begin());
        const int kept = newCount - added;
        // Falls back to a full replacement when the first id is unchanged (added is 0), is gone
        // (kept is 0), or the rest does not match the old order. The kept > oldCount test must
        // come before std::equal, which reads m_ids without checking its end.
        if (added == 0 || kept == 0 || kept > oldCount ||
            !std::equal(formerFirst, next.end(), m_ids.begin()))
            added = 0;
    }
    if (added > 0) {
        beginInsertRows({}, 0, added - 1);
        m_ids.insert(m_ids.begin(), next.begin(), next.begin() + added);
        endInsertRows();
        // With C, B, A shown and D, C, B as the new list, the insertion gives D, C, B, A: four ids
        // against three, so row 3 is removed and the copy equals the new list.
        if (int(m_ids.size()) > newCount) {
            beginRemoveRows({}, newCount, int(m_ids.size()) - 1);
            m_ids.resize(std::size_t(newCount));
            endRemoveRows();
        }
    } else {
        // Removing before inserting keeps each range simple: the insertion always starts from an
        // empty list. A cleared history stops after the removal, as newCount is 0.
        if (oldCount > 0) {
            beginRemoveRows({}, 0, oldCount - 1);
            m_ids.clear();
            endRemoveRows();
        }
        if (newCount > 0) {
            beginInsertRows({}, 0, newCount - 1);
            m_ids = next;
            endInsertRows();
        }
    }
    // Emitted once the last row change has ended, so a receiver calling recordID() or summary()
    // sees the new sequence.
    Q_EMIT sequenceChanged();
}

} // namespace vistrel
