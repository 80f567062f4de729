#pragma once

#include "app/viewmodels/RulePageViewModel.h"
#include "rules/ProtectionRule.h"

#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <array>
#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class ProtectionRulesModel;

inline constexpr std::array<ProtectionCategory, 5> allProtectionCategories{
    ProtectionCategory::security, ProtectionCategory::siteData, ProtectionCategory::clientData,
    ProtectionCategory::activity, ProtectionCategory::archives};

// The protections page of a profile and its rule editor: what the page may do now, the counts
// its cards and add button read, the commands that store, switch and remove a custom rule, and
// the rules of the editor (its message, what saving it does, the item chosen in the source).
class RulesViewModel final : public RulePageViewModel {
    Q_OBJECT
public:
    struct State {
        QUuid profileID;
        QString profileName;
        QString sourcePath;
        bool isLocalTarget = false;
        // An operation runs: the page's switches, menus and add button wait, and so does the
        // editor's button.
        bool isBusy = false;
        // The model takes a change now: a saved profile selected, nothing running, no quit.
        bool canEdit = false;
        // Built-in rules counted.
        int ruleCount = 0;
        std::array<int, 5> categoryCounts{};

        // The add button: below the limit, and the model takes a change.
        bool canAdd() const { return canEdit && ruleCount < maximumRuleCount; }

        friend bool operator==(const State&, const State&) = default;
    };

    // What the editor's "Appliquer la protection" leads to.
    enum class SaveChoice {
        store, // stored at once
        ask,   // "Modifier cette protection ?" first
    };

    explicit RulesViewModel(AppModel& model, QObject* parent = nullptr);
    ~RulesViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // The rules of one category's card, following the profile by rows.
    ProtectionRulesModel* makeRules(ProtectionCategory category, QObject* parent) const;

    // A rule for the editor to start from: a new id, no name or pattern, a folder of the site's
    // data, switched on.
    static ProtectionRule newRule();
    // Asks before a change that can leave items unprotected: a switched-on custom rule whose
    // kind or pattern (letter case counting) changed. A new rule, a rule switched off, and a
    // change of name or category alone are stored at once.
    static SaveChoice saveChoice(const std::vector<ProtectionRule>& stored,
                                 const ProtectionRule& saved);
    // The editor's message line, a French key: the choice's error first, then nothing while the
    // pattern is empty as typed, then the rule's own message, the relative-path one worded for
    // the local source of a local target. A name holding a control character is refused with
    // the name message, which stored rules need not follow.
    static std::optional<QString> editorMessage(const ProtectionRule& rule, bool isLocalTarget,
                                                const std::optional<QString>& selectionError);
    // The rule may be applied: nothing in it is refused.
    static bool isApplicable(const ProtectionRule& rule);
    // The chosen item's path below the source folder, without a leading "/"; none for the
    // source itself or anything outside it. Both paths are compared in their cleaned forms,
    // by canonical equivalence and without resolving links.
    static std::optional<QString> relativePattern(const QString& sourcePath,
                                                  const QString& chosenPath);
    // The French message shown when the chosen item lies outside the source.
    static QString outsideSourceMessage(bool isLocalTarget);
    // The editor after "Choisir…" answered: the pattern relative to the source and, while the
    // name is blank, the item's name; or the rule as it was with the outside-source message.
    struct Chosen {
        ProtectionRule rule;
        std::optional<QString> selectionError;
    };
    static Chosen choose(ProtectionRule rule, const QString& sourcePath, const QString& chosenPath,
                         bool isLocalTarget);

    // The editor's save: stores the rule, or answers `ask` so the page confirms it first.
    // Refused (answers `store`, changes nothing) while the model would refuse the change.
    SaveChoice save(const ProtectionRule& rule);
    // Stores the rule as confirmed ("Confirmer" of the alert).
    void store(const ProtectionRule& rule);
    // Turning a switch on stores it at once; off is confirmed first by the page.
    void enable(const QString& id);
    void remove(const QString& id);
    // The rule as the profile holds it now.
    std::optional<ProtectionRule> rule(const QString& id) const;
    // The editor's "Choisir…": the chosen item's path, or nothing.
    QCoro::Task<std::optional<QString>> chooseItem(ProtectionRuleKind kind);

private:
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
