/*
 * Shows one category of the profile's protection rules as a flat list, from a filtered copy held
 * in m_rows. A profile change rebuilds that copy and hands it to follow() with the rule id as key.
 * The change marks are not part of the rows: data() works them out from the rules model when
 * asked, so a new rule change only has to announce that role.
 */
#include "app/viewmodels/ProtectionRulesModel.h"

#include "app/AppModel.h"
#include "model/RuleChangeSummary.h"

namespace vistrel {

ProtectionRulesModel::ProtectionRulesModel(AppModel& model, ProtectionCategory category,
                                           QObject* parent)
    : KeyedListModel(parent)
    , m_model(model)
    , m_category(category) {
    // Filled before the signals are connected, so the list is complete when the constructor
    // returns.
    sync();
    connect(&model, &AppModel::profileChanged, this, &ProtectionRulesModel::sync);
    connect(&model.rules(), &RulesFeatureModel::ruleChangeChanged, this,
            &ProtectionRulesModel::followRuleChange);
}

void ProtectionRulesModel::followRuleChange() {
    // An empty list has no last row: the range would run from 0 to -1. With three rows it covers 0
    // to 2, and naming the single role spares views from reading the others again.
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {changeBadgeRole});
}

void ProtectionRulesModel::sync() {
    std::vector<ProtectionRule> next;
    for (const ProtectionRule& rule : m_model.profile().protectionRules) {
        if (rule.category == m_category)
            next.push_back(rule);
    }
    follow(m_rows, std::move(next), [](const ProtectionRule& rule) { return rule.id; });
}

int ProtectionRulesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProtectionRulesModel::data(const QModelIndex& index, int role) const {
    // checkIndex() without IndexIsValid accepts an invalid index, so isValid() must be tested as
    // well before the row is used to subscript m_rows.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const ProtectionRule& rule = m_rows[std::size_t(index.row())];
    const bool builtIn = isBuiltInProtectionRuleID(rule.id);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return rule.name;
    case Qt::ToolTipRole:
        return rule.pattern;
    case Qt::CheckStateRole:
        // The "or" binds tighter than the conditional: a built-in rule reads as checked even if
        // its stored isEnabled is false.
        return builtIn || rule.isEnabled ? Qt::Checked : Qt::Unchecked;
    case idRole:
        return rule.id;
    case isBuiltInRole:
        return builtIn;
    case patternLineRole:
        // Only this role replaces the pattern; the tooltip still gives the stored one.
        if (rule.id == QStringView(builtInLogsRuleID))
            return QStringLiteral("*.log, *.log.*");
        return rule.pattern;
    case kindRole:
        return int(rule.kind);
    case symbolNameRole:
        return rule.symbolName();
    case changeBadgeRole:
        return ruleChangeBadgeText(ruleChangeBadge(m_model.rules().ruleChange(), {rule.id}));
    default:
        return {};
    }
}

Qt::ItemFlags ProtectionRulesModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Built-in rows keep their check state but cannot be toggled by the user.
    if (!isBuiltInProtectionRuleID(m_rows[std::size_t(index.row())].id))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QHash<int, QByteArray> ProtectionRulesModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(idRole, "id");
    names.insert(isBuiltInRole, "isBuiltIn");
    names.insert(patternLineRole, "patternLine");
    names.insert(kindRole, "kind");
    names.insert(symbolNameRole, "symbolName");
    names.insert(changeBadgeRole, "changeBadge");
    return names;
}

} // namespace vistrel
