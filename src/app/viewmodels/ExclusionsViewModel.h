#pragma once

#include "app/viewmodels/KeyedListModel.h"
#include "app/viewmodels/RulePageViewModel.h"
#include "rules/ExclusionRule.h"

#include <QString>
#include <QUuid>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;

// The user's own exclusions of the edited profile (the presets left out), in stored order,
// keyed by id and following the profile by rows. A row's switch is its Qt::CheckStateRole.
class OwnExclusionsModel final : public KeyedListModel {
    Q_OBJECT
public:
    enum Role {
        idRole = Qt::UserRole + 1,
        kindRole, // ProtectionRuleKind as int
        // The French key of the mark after a template or a removal ("Nouveau", "Réactivée"),
        // empty for none.
        changeBadgeRole,
    };

    explicit OwnExclusionsModel(AppModel& model, QObject* parent = nullptr);

    const ExclusionRule& rule(int row) const { return m_rows[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void sync();
    void followRuleChange();

    AppModel& m_model;
    std::vector<ExclusionRule> m_rows;
};

// The exclusions page of a profile: the preset groups' switches, the own exclusions with their
// add form and removal, and the option that lets the manual deployment change excluded items.
class ExclusionsViewModel final : public RulePageViewModel {
    Q_OBJECT
public:
    struct State {
        QUuid profileID;
        bool isLocalTarget = false;
        // The model takes a change now: a saved profile selected, nothing running, no quit.
        // Every control of the page follows it.
        bool canEdit = false;
        // A group shows on while one of its presets is on.
        std::array<bool, 4> suggestionsEnabled{};
        // The mark of each group's row after a rule change (a French key, empty for none).
        std::array<QString, 4> suggestionBadges{};
        bool showsRemoteExcludedItems = false;
        int ownCount = 0;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit ExclusionsViewModel(AppModel& model, QObject* parent = nullptr);
    ~ExclusionsViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    OwnExclusionsModel* makeOwnExclusions(QObject* parent) const;

    // The add form's message, a French key: none while the pattern is blank, then the page's
    // refusal while it is disabled, then the last answer of the model, then the candidate's
    // own message, the relative-path one worded for the local source of a local target.
    static std::optional<QString> formMessage(ProtectionRuleKind kind, const QString& pattern,
                                              const std::optional<QString>& addError, bool canEdit,
                                              bool isLocalTarget);
    // The form's button: a pattern that is not blank and that no rule check refuses.
    static bool canSubmit(ProtectionRuleKind kind, const QString& pattern);
    // Said in the form while the page cannot take an exclusion.
    static QString refusalText();
    // The French name of a preset group, on its switch and beside the items it excluded.
    static QString suggestionTitle(ExclusionSuggestion group);

    void setSuggestionEnabled(ExclusionSuggestion group, bool enabled);
    void setRuleEnabled(const QString& id, bool enabled);
    void remove(const QString& id);
    void setOption(bool value);
    // Nothing once added, else the French text the form shows.
    std::optional<QString> add(ProtectionRuleKind kind, const QString& pattern);

private:
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
