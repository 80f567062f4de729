#pragma once

#include "app/viewmodels/KeyedListModel.h"
#include "rules/ProtectionPolicy.h"
#include "rules/ProtectionRule.h"

#include <vector>

namespace vistrel {

class AppModel;
class RulesFeatureModel;

// The session's path locks, in the order they were made, keyed by path.
class SessionLocksModel final : public KeyedListModel {
    Q_OBJECT
public:
    enum Role {
        isProtectedRole = Qt::UserRole + 1,
        isDirectoryRole,
    };

    explicit SessionLocksModel(RulesFeatureModel& model, QObject* parent = nullptr);

    const SessionPathProtectionOverride& lock(int row) const { return m_rows[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void sync();

    RulesFeatureModel& m_model;
    std::vector<SessionPathProtectionOverride> m_rows;
};

// The profile's rules that may be suspended for the session, in stored order, keyed by id.
// A row's switch (Qt::CheckStateRole) is on while the rule is suspended.
class SuspendableRulesModel final : public KeyedListModel {
    Q_OBJECT
public:
    enum Role {
        idRole = Qt::UserRole + 1,
        normalizedPatternRole,
        symbolNameRole,
    };

    // The rules offered: ".htaccess" and every enabled rule, never the log files.
    static std::vector<ProtectionRule> offered(const std::vector<ProtectionRule>& rules);

    explicit SuspendableRulesModel(AppModel& model, QObject* parent = nullptr);

    const ProtectionRule& rule(int row) const { return m_rows[std::size_t(row)].rule; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        ProtectionRule rule;
        bool suspended = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    void sync();

    AppModel& m_model;
    std::vector<Row> m_rows;
};

// The session's own protection rules, in the order they were added, keyed by id.
class TemporaryProtectionsModel final : public KeyedListModel {
    Q_OBJECT
public:
    enum Role {
        idRole = Qt::UserRole + 1,
        kindRole, // ProtectionRuleKind as int
    };

    explicit TemporaryProtectionsModel(RulesFeatureModel& model, QObject* parent = nullptr);

    const ProtectionRule& rule(int row) const { return m_rows[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void sync();

    RulesFeatureModel& m_model;
    std::vector<ProtectionRule> m_rows;
};

} // namespace vistrel
