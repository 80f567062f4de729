#pragma once

#include "app/viewmodels/KeyedListModel.h"
#include "rules/ProtectionRule.h"

#include <vector>

namespace vistrel {

class AppModel;

// The protection rules of one category of the edited profile, in the order the profile stores
// them, keyed by id and following the profile by rows. The switch of a row is its
// Qt::CheckStateRole (on: protected); built-in rules are always on.
class ProtectionRulesModel final : public KeyedListModel {
    Q_OBJECT
public:
    enum Role {
        idRole = Qt::UserRole + 1,
        // Built-in rules' names are key texts; custom names are shown as typed.
        isBuiltInRole,
        // The pattern line: the built-in log rule's pattern stands for what it really matches.
        patternLineRole,
        kindRole,       // ProtectionRuleKind as int
        symbolNameRole, // ProtectionRule::symbolName
        // The French key of the mark after a template or a removal ("Nouveau", "Réactivée"),
        // empty for none.
        changeBadgeRole,
    };

    ProtectionRulesModel(AppModel& model, ProtectionCategory category, QObject* parent = nullptr);

    ProtectionCategory category() const { return m_category; }
    const ProtectionRule& rule(int row) const { return m_rows[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void sync();
    void followRuleChange();

    AppModel& m_model;
    ProtectionCategory m_category;
    std::vector<ProtectionRule> m_rows;
};

} // namespace vistrel
