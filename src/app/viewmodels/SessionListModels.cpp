/*
 * Three flat lists that mirror the session's path locks, the rules that can be suspended, and the
 * protections added for the session. Each fills its rows at construction and again at every change
 * signal it listens to, by giving `follow` the complete new list and the key that identifies a
 * row. The rows are copies, and nothing here writes back to the models they come from.
 */
#include "app/viewmodels/SessionListModels.h"

#include "app/AppModel.h"

namespace vistrel {

SessionLocksModel::SessionLocksModel(RulesFeatureModel& model, QObject* parent)
    : KeyedListModel(parent)
    , m_model(model) {
    // Filled once by hand, since the signal only tells of later changes.
    sync();
    connect(&model, &RulesFeatureModel::sessionPathProtectionOverridesChanged, this,
            &SessionLocksModel::sync);
}

void SessionLocksModel::sync() {
    follow(m_rows, m_model.sessionPathProtectionOverrides(),
           [](const SessionPathProtectionOverride& lock) { return lock.relativePath; });
}

int SessionLocksModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SessionLocksModel::data(const QModelIndex& index, int role) const {
    // An index that passes is in this model and within its rows, so the access below needs no
    // further check.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const SessionPathProtectionOverride& lock = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return lock.relativePath;
    case isProtectedRole:
        return lock.isProtected;
    case isDirectoryRole:
        return lock.isDirectory;
    default:
        return {};
    }
}

// Disabled rules are left out because they protect nothing to suspend, apart from the ".htaccess"
// one. Given the log rule enabled, ".htaccess" disabled, and two custom rules of which only the
// first is enabled, the result is ".htaccess" and that first rule.
std::vector<ProtectionRule>
SuspendableRulesModel::offered(const std::vector<ProtectionRule>& rules) {
    std::vector<ProtectionRule> kept;
    for (const ProtectionRule& rule : rules) {
        // Tested first, so the log rule is left out even when it is enabled.
        if (rule.id == QStringView(builtInLogsRuleID))
            continue;
        if (rule.id == QStringView(builtInHtaccessRuleID) || rule.isEnabled)
            kept.push_back(rule);
    }
    return kept;
}

SuspendableRulesModel::SuspendableRulesModel(AppModel& model, QObject* parent)
    : KeyedListModel(parent)
    , m_model(model) {
    sync();
    // A row joins the profile's rule with the session's suspended ids, so a change of either one
    // rebuilds the list.
    connect(&model, &AppModel::profileChanged, this, &SuspendableRulesModel::sync);
    connect(&model.rules(), &RulesFeatureModel::temporarilySuspendedRuleIDsChanged, this,
            &SuspendableRulesModel::sync);
}

void SuspendableRulesModel::sync() {
    std::vector<Row> next;
    const QSet<QString>& suspended = m_model.rules().temporarilySuspendedRuleIDs();
    // `offered` returns copies that live until the loop ends, so moving from them leaves the
    // profile's rules intact.
    for (ProtectionRule& rule : offered(m_model.profile().protectionRules)) {
        // Looked up before the rule is moved into the row, as its id can no longer be relied on
        // afterwards.
        const bool isSuspended = suspended.contains(rule.id);
        next.push_back(Row{std::move(rule), isSuspended});
    }
    // The key is the id alone, so a rule keeps its identity when it is renamed or its suspension
    // changes.
    follow(m_rows, std::move(next), [](const Row& row) { return row.rule.id; });
}

int SuspendableRulesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SuspendableRulesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.rule.name;
    case Qt::ToolTipRole:
    case normalizedPatternRole:
        // Worked out at each read from the stored rule, so the tooltip and the role give the same
        // text.
        return row.rule.normalizedPattern();
    case Qt::CheckStateRole:
        return row.suspended ? Qt::Checked : Qt::Unchecked;
    case idRole:
        return row.rule.id;
    case symbolNameRole:
        return row.rule.symbolName();
    default:
        return {};
    }
}

Qt::ItemFlags SuspendableRulesModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    // Checkable lets a view offer the switch, but this class has no `setData` of its own: the
    // check state follows the suspended ids at the next `sync`.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

TemporaryProtectionsModel::TemporaryProtectionsModel(RulesFeatureModel& model, QObject* parent)
    : KeyedListModel(parent)
    , m_model(model) {
    sync();
    connect(&model, &RulesFeatureModel::sessionProtectionRulesChanged, this,
            &TemporaryProtectionsModel::sync);
}

void TemporaryProtectionsModel::sync() {
    // Keyed by id and not by pattern, so two rules with the same pattern remain separate rows.
    follow(m_rows, m_model.sessionProtectionRules(),
           [](const ProtectionRule& rule) { return rule.id; });
}

int TemporaryProtectionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TemporaryProtectionsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    const ProtectionRule& rule = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        // The pattern as stored, neither the rule's name nor the normalized form that the
        // suspendable list shows in its tooltip.
        return rule.pattern;
    case idRole:
        return rule.id;
    case kindRole:
        // A plain int, which the reader converts back to `ProtectionRuleKind`.
        return int(rule.kind);
    default:
        return {};
    }
}

} // namespace vistrel
