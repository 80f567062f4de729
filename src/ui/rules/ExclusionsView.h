#pragma once

#include "app/viewmodels/ExclusionsViewModel.h"
#include "ui/rules/ExclusionAddSheet.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RuleListPage.h"

#include <QPointer>

#include <array>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;

namespace vistrel {

class Card;
class KeyLabel;
class ManualActionButton;
class RuleChangeBadge;
class Switch;

// The "Exclusions" page of a profile: the four preset groups, each switched as a whole; the
// user's own exclusions, each with its switch and a button that asks before taking it out, and
// the form that adds one; and the option that lets the manual deployment change excluded
// items on the destination. Every control waits while the model would refuse a change (no
// profile, an operation running, the quit), and another profile closes the form and the
// question.
class ExclusionsView final : public RuleListPage {
    Q_OBJECT
public:
    explicit ExclusionsView(ExclusionsViewModel& viewModel, QWidget* parent = nullptr);
    ~ExclusionsView() override;

    // The places the rule templates take: above the header (the change banner) and in the own
    // exclusions' header before the add button (the templates menu).
    QVBoxLayout* bannerSlot() const { return m_bannerSlot; }
    QHBoxLayout* templatesSlot() const { return m_templatesSlot; }

    Switch* suggestionSwitch(ExclusionSuggestion group) const;
    RuleChangeBadge* suggestionBadge(ExclusionSuggestion group) const {
        return m_suggestionBadges[std::size_t(group)];
    }
    ManualActionButton* addButton() const { return m_add; }
    KeyLabel* emptyText() const { return m_own.empty; }
    RowList* ownExclusions() const { return m_own.rows; }
    Switch* optionSwitch() const { return m_option; }
    KeyLabel* optionTitle() const { return m_optionTitle; }
    KeyLabel* optionExplanation() const { return m_optionExplanation; }
    ExclusionAddSheet* addSheet() const { return m_sheet; }
    RuleAlert* removalAlert() const { return m_removalAlert; }

    void openAddSheet();
    void askRemoval(const QString& id);

protected:
    void changeEvent(QEvent* event) override;

private:
    Card* buildSuggestionsCard();
    Card* buildOwnCard();
    Card* buildOptionCard();
    void follow() override;
    void closePrompts();

    ExclusionsViewModel& m_viewModel;
    std::optional<ExclusionsViewModel::State> m_shown;
    QVBoxLayout* m_bannerSlot = nullptr;
    QHBoxLayout* m_templatesSlot = nullptr;
    std::array<Switch*, 4> m_suggestions{};
    std::array<RuleChangeBadge*, 4> m_suggestionBadges{};
    ManualActionButton* m_add = nullptr;
    OwnExclusionsModel* m_ownModel = nullptr;
    ListParts m_own;
    Switch* m_option = nullptr;
    KeyLabel* m_optionTitle = nullptr;
    KeyLabel* m_optionExplanation = nullptr;
    QPointer<ExclusionAddSheet> m_sheet;
    QPointer<RuleAlert> m_removalAlert;
};

} // namespace vistrel
