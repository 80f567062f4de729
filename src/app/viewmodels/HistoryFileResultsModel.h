#pragma once

#include "model/DeploymentRecord.h"

#include <QAbstractListModel>
#include <QUuid>

namespace vistrel {

class HistoryViewModel;

// The per-file results of one record, in the record's order, for the list of an open row.
// It keeps the record's id and its place, never a pointer into the model's list: each read
// finds the record again, and when the model's list is replaced the rows follow the record
// found there (or go, with it).
class HistoryFileResultsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // Qt::DisplayRole is the relative path, as it is.
        ActionRole = Qt::UserRole + 1, // ChangeAction, as int
        ActionTagKeyRole,
        StatusRole, // DeploymentRecord::FileResult::Status, as int
        StatusKeyRole,
        MessageRole, // absent or empty: no message line
        IsLastRole,
    };

    HistoryFileResultsModel(HistoryViewModel& history, QUuid recordID, qsizetype position,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QUuid recordID() const { return m_recordID; }

private:
    const DeploymentRecord::FileResult* resultAt(int row) const;
    int resultCountNow() const;
    void follow();

    HistoryViewModel& m_history;
    QUuid m_recordID;
    qsizetype m_position;
    int m_count = 0;
};

} // namespace vistrel
