#pragma once

#include "model/RemoteFinding.h"
#include "model/RemoteFindingsProposal.h"

#include <QAbstractListModel>
#include <QSet>

#include <vector>

namespace vistrel {

class AppModel;

// The findings of one kind of housekeeping as the review sheet lists them, in the model's
// order, following the model's proposal row by row: a finding that goes away leaves its row,
// one that comes is inserted at its place. Names carry a box (Qt::CheckStateRole, ticked
// unless skipped); leftover uploads do not, and are always all chosen.
class RemoteFindingsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        isDirectoryRole = Qt::UserRole + 1,
        sizeRole,       // qint64
        modifiedAtRole, // seconds since 2001 (double), absent when the date is unknown
    };

    RemoteFindingsModel(AppModel& model, RemoteHousekeepingKind kind, QObject* parent = nullptr);

    RemoteHousekeepingKind kind() const { return m_kind; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The listed findings that are not skipped, in list order, and how many.
    std::vector<RemoteFinding> selection() const;
    qsizetype selectedCount() const;

Q_SIGNALS:
    // The number of chosen findings may have changed.
    void selectionChanged();

private:
    const std::vector<RemoteFinding>& listed() const;
    void follow();

    AppModel& m_model;
    RemoteHousekeepingKind m_kind;
    std::vector<RemoteFinding> m_rows;
    QSet<RemoteFinding> m_skipped;
};

} // namespace vistrel
