#pragma once

#include "model/DeploymentRecord.h"

#include <QAbstractListModel>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

class HistoryViewModel;

// What a row of the history shows of its record: everything but the file results, which
// HistoryFileResultsModel serves one by one.
struct HistoryRecordSummary {
    QUuid id;
    QString titleKey; // looked up in the screen's tables
    bool isSuccessful = false;
    std::optional<QString> profileName;
    Date date;
    int totalFiles = 0;
    int successfulFiles = 0;
    int failedFiles = 0;
    qint64 transferredBytes = 0;
    double duration = 0;
    std::optional<double> analysisDuration;
    double elapsedSeconds = 0; // both together
    std::optional<QString> sourcePath;
    std::optional<QString> targetPath;
    bool isLocalDestination = false;
    // None for a record of an older version, which kept no file results.
    std::optional<qsizetype> fileResultCount;

    static HistoryRecordSummary of(const DeploymentRecord& record);
};

// The recorded deployments, newest first, as the history view model projects them. It
// holds the records' ids and reads each record from the model's list, through the view
// model, when asked; a row whose record the model no longer holds reads as empty.
//
// It follows the view model by row ranges, never by a reset: a new record is one insertion
// at the top and, when the oldest fell off, one removal at the end; a clearing is one
// removal; any other new list one removal and one insertion. An equal list changes nothing.
class HistoryListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleKeyRole,
        IsSuccessfulRole,
        ProfileNameRole,
        DateRole, // QDateTime in UTC
        SuccessfulFilesRole,
        TotalFilesRole,
        ElapsedSecondsRole,
        FileResultCountRole, // -1: no file results kept
    };

    explicit HistoryListModel(HistoryViewModel& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QUuid recordID(int row) const;
    std::optional<HistoryRecordSummary> summary(int row) const;

Q_SIGNALS:
    // The sequence of ids changed (after the rows did): a recording, a clearing, a reload.
    void sequenceChanged();

private:
    const DeploymentRecord* recordAt(int row) const;
    void follow();

    HistoryViewModel& m_history;
    std::vector<QUuid> m_ids;
};

} // namespace vistrel
