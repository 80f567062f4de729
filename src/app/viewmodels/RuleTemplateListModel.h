#pragma once

#include "app/viewmodels/KeyedListModel.h"
#include "app/viewmodels/RuleTemplatesViewModel.h"

#include <QUuid>

#include <vector>

namespace vistrel {

// The saved templates of the "Modèles de règles" sheet, in the saved order, keyed by id and
// following the view model's list by rows (never reset), so a row being renamed keeps its
// editor and the list its current row while templates come, go or change name.
// A row's name is its Qt::DisplayRole and Qt::EditRole; setting the EditRole renames the
// template, and is refused (false, nothing sent) for a name the templates' rule refuses or
// while the model takes no change. A row is editable only while the model takes one.
class RuleTemplateListModel final : public KeyedListModel {
    Q_OBJECT
public:
    enum Role {
        idRole = Qt::UserRole + 1, // QUuid
        protectionCountRole,
        exclusionCountRole,
    };

    explicit RuleTemplateListModel(RuleTemplatesViewModel& viewModel, QObject* parent = nullptr);

    QModelIndex indexOf(const QUuid& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        RuleTemplatesViewModel::TemplateEntry entry;
        bool canEdit = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    void sync();

    RuleTemplatesViewModel& m_viewModel;
    std::vector<Row> m_rows;
};

} // namespace vistrel
