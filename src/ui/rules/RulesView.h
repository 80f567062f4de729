#pragma once

#include "app/viewmodels/RulesViewModel.h"
#include "ui/rules/ProtectionRuleEditor.h"
#include "ui/rules/RuleAlert.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace vistrel {

class Card;
class KeyLabel;
class ManualActionButton;
class ProfilePageHeader;
class ProtectionCategoryLabel;
class ProtectionRulesModel;
class RowList;
class RuleRowDelegate;

// The "Protections" page of a profile: one card per category, always all five, listing the
// profile's rules in stored order, each with its switch (on: protected) and, for the user's
// own, an options menu to edit it in the editor sheet or take it out; the button that opens
// the editor on a new rule (refused at 500 rules); and the card of the rules that always apply.
// A change that can leave items unprotected (a switch turned off, another pattern or kind of a
// switched-on rule) is asked first; removing a rule is asked too. Everything waits while an
// operation runs, and another profile closes the sheet and the questions.
class RulesView final : public QWidget {
    Q_OBJECT
public:
    // `embedded`: the page is a tab of the profile editor.
    explicit RulesView(RulesViewModel& viewModel, bool embedded = true, QWidget* parent = nullptr);
    ~RulesView() override;

    // The places the rule templates take: above the header (the change banner) and in the
    // header before the add button (the templates menu). Empty until something is put there.
    QVBoxLayout* bannerSlot() const { return m_bannerSlot; }
    QHBoxLayout* templatesSlot() const { return m_templatesSlot; }

    ProfilePageHeader* header() const { return m_header; }
    ManualActionButton* addButton() const { return m_add; }
    Card* categoryCard(ProtectionCategory category) const;
    RowList* rules(ProtectionCategory category) const;
    ProtectionCategoryLabel* categoryLabel(ProtectionCategory category) const;
    QLabel* categoryCount(ProtectionCategory category) const;
    KeyLabel* emptyCategoryText(ProtectionCategory category) const;
    Card* fixedRulesCard() const { return m_fixedCard; }
    const std::vector<KeyLabel*>& fixedRuleLines() const { return m_fixedLines; }
    // The open sheet, questions and menu; none while closed.
    ProtectionRuleEditor* editor() const { return m_editor; }
    RuleAlert* changeAlert() const { return m_changeAlert; }
    RuleAlert* removalAlert() const { return m_removalAlert; }
    QMenu* optionsMenu() const { return m_menu; }

    // The steps of the page's buttons and menus, for the keys and for tests.
    void openNewRule();
    void edit(const QString& id);
    void askRemoval(const QString& id);
    void toggle(const QString& id);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Category {
        Card* card = nullptr;
        ProtectionCategoryLabel* label = nullptr;
        KeyLabel* empty = nullptr;
        KeyLabel* count = nullptr;
        QWidget* divider = nullptr;
        RowList* list = nullptr;
        ProtectionRulesModel* model = nullptr;
        RuleRowDelegate* delegate = nullptr;
    };
    Card* buildCategoryCard(Category& category, ProtectionCategory which);
    Card* buildFixedRulesCard();
    void follow();
    void retranslate();
    void openEditor(const ProtectionRule& rule);
    void applyEdited(const ProtectionRule& rule);
    void askChange(const ProtectionRule& rule);
    void openOptions(const QModelIndex& index, const QRect& at);
    void closePrompts();

    RulesViewModel& m_viewModel;
    bool m_embedded;
    std::optional<RulesViewModel::State> m_shown;
    QVBoxLayout* m_bannerSlot = nullptr;
    QHBoxLayout* m_templatesSlot = nullptr;
    ProfilePageHeader* m_header = nullptr;
    ManualActionButton* m_add = nullptr;
    std::array<Category, 5> m_categories;
    Card* m_fixedCard = nullptr;
    KeyLabel* m_fixedTitle = nullptr;
    std::vector<KeyLabel*> m_fixedLines;
    QPointer<ProtectionRuleEditor> m_editor;
    QPointer<RuleAlert> m_changeAlert;
    QPointer<RuleAlert> m_removalAlert;
    QPointer<QMenu> m_menu;
};

} // namespace vistrel
