/*
 * Shows the app model's excluded items as a flat Qt list and names, for each row, the rule group
 * behind it. The items are not copied: data() reads them from the app model, while m_count holds
 * the number of rows announced to the views. A new list goes through replace(), and a change of
 * rules through followRules(), which refreshes the group role alone.
 */
#include "app/viewmodels/ExcludedItemsModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/ExclusionsViewModel.h"
#include "app/viewmodels/PlanListRoles.h"
#include "core/LocalizedText.h"

namespace vistrel {

ExcludedItemsModel::ExcludedItemsModel(AppModel& model, QObject* parent)
    : QAbstractListModel(parent)
    , m_model(model)
    , m_count(int(model.excludedItems().size()))
    , m_exclusions(model.profile().exclusionRules) {
    connect(&model, &AppModel::excludedItemsChanged, this, &ExcludedItemsModel::replace);
    connect(&model, &AppModel::profileChanged, this, &ExcludedItemsModel::followRules);
}

void ExcludedItemsModel::followRules() {
    ExclusionPolicy exclusions(m_model.profile().exclusionRules);
    // The profile changes for other reasons than its rules; equal rules stop here, so the rows are
    // not refreshed for nothing.
    if (exclusions == m_exclusions)
        return;
    m_exclusions = std::move(exclusions);
    if (m_count > 0)
        Q_EMIT dataChanged(index(0), index(m_count - 1), {ExclusionGroupRole});
}

void ExcludedItemsModel::replace() {
    // The list is replaced whole; nothing of the old one is read while it goes.
    if (m_count > 0) {
        beginRemoveRows({}, 0, m_count - 1);
        // The count changes between the begin and end calls, so that rowCount() agrees with what
        // the views have been told at each step.
        m_count = 0;
        endRemoveRows();
    }
    const int count = int(m_model.excludedItems().size());
    if (count > 0) {
        beginInsertRows({}, 0, count - 1);
        m_count = count;
        endInsertRows();
    }
}

int ExcludedItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

QString ExcludedItemsModel::exclusionGroup(const QString& relativePath,
                                           const ExclusionPolicy& exclusions) {
    const ExclusionRule* rule = exclusions.firstRuleMatchingItself(relativePath);
    if (!rule)
        return {};
    // A rule whose id belongs to no preset group is one of the user's own.
    const std::optional<ExclusionSuggestion> group = suggestionForRuleID(rule->id);
    if (!group)
        return Fr::text("Mes exclusions");
    return ExclusionsViewModel::suggestionTitle(*group);
}

QVariant ExcludedItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const std::vector<ExcludedItem>& items = m_model.excludedItems();
    // Checked against the list itself, not m_count, which still counts the old rows until
    // replace() has run.
    if (std::size_t(index.row()) >= items.size())
        return {};
    const ExcludedItem& item = items[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return item.isDirectory ? item.relativePath + QLatin1Char('/') : item.relativePath;
    case Qt::ToolTipRole:
    case RelativePathRole:
        return item.relativePath;
    case ExclusionGroupRole:
        return exclusionGroup(item.relativePath, m_exclusions);
    default:
        return {};
    }
}

} // namespace vistrel
