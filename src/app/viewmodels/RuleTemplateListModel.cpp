/*
 * Presents the saved rule templates held by a RuleTemplatesViewModel as the rows of a flat list.
 * On each change signal sync() builds a full new set of rows from the view model's state and hands
 * it to follow(), with the template id as key. Edits go the other way: setData() checks the name
 * and passes it to the view model's rename(), leaving m_rows alone until the state brings the new
 * name back.
 */
#include "app/viewmodels/RuleTemplateListModel.h"

namespace vistrel {

RuleTemplateListModel::RuleTemplateListModel(RuleTemplatesViewModel& viewModel, QObject* parent)
    : KeyedListModel(parent)
    , m_viewModel(viewModel) {
    // The first fill is done by hand, as the connection only serves later changes. The view model
    // is held by reference, so it must outlive this model.
    sync();
    connect(&viewModel, &ViewModel::changed, this, &RuleTemplateListModel::sync);
}

void RuleTemplateListModel::sync() {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    std::vector<Row> next;
    next.reserve(state.templates.size());
    // The permission is copied into each row, so a row compares unequal to its former self once
    // canEdit flips, even with the same entry.
    for (const RuleTemplatesViewModel::TemplateEntry& entry : state.templates)
        next.push_back(Row{entry, state.canEdit});
    follow(m_rows, std::move(next),
           [](const Row& row) { return row.entry.id.toString(QUuid::WithoutBraces); });
}

QModelIndex RuleTemplateListModel::indexOf(const QUuid& id) const {
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].entry.id == id)
            return index(int(row));
    }
    return {};
}

int RuleTemplateListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RuleTemplateListModel::data(const QModelIndex& index, int role) const {
    // The check comes before m_rows is read, so a stale index past the last row gives an empty
    // value instead of a read out of range.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const RuleTemplatesViewModel::TemplateEntry& entry = m_rows[std::size_t(index.row())].entry;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
    // The row may show the name cut in the middle; the tooltip has all of it.
    case Qt::ToolTipRole:
        return entry.name;
    case idRole:
        return entry.id;
    case protectionCountRole:
        return entry.protectionCount;
    case exclusionCountRole:
        return entry.exclusionCount;
    default:
        return {};
    }
}

bool RuleTemplateListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() ||
        !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return false;
    const Row& row = m_rows[std::size_t(index.row())];
    const QString name = value.toString();
    if (!row.canEdit || !isValidRuleTemplateName(name))
        return false;
    // The row takes the name when the saved list comes back with it, as every other change.
    m_viewModel.rename(row.entry.id, name);
    // True means the name was passed on, not that it is saved: rename() returns nothing.
    return true;
}

Qt::ItemFlags RuleTemplateListModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (m_rows[std::size_t(index.row())].canEdit)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QHash<int, QByteArray> RuleTemplateListModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(idRole, "id");
    names.insert(protectionCountRole, "protectionCount");
    names.insert(exclusionCountRole, "exclusionCount");
    return names;
}

} // namespace vistrel
