#pragma once

#include "rules/ProtectionRule.h"
#include "ui/deployment/DeploymentSheet.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vistrel {

class KeyLabel;
class RulesViewModel;
class SymbolIcon;

// The sheet in which one custom protection rule is made or changed: its name, what it covers
// ("Portée"), its pattern (typed, or chosen in the source folder with "Choisir…" for a file or a
// folder) and its category. It works on its own copy and stores nothing: "Appliquer la
// protection" (Return too, once) hands the rule as typed to `applied`, and the page decides; it
// waits while the rule is refused or the model would refuse a change. "Annuler" and Escape
// close it and keep nothing. The id, the switch and a legacy area come back as they came in.
class ProtectionRuleEditor final : public DeploymentSheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 530;

    ProtectionRuleEditor(RulesViewModel& viewModel, ProtectionRule rule, QWidget* parent);

    const ProtectionRule& rule() const { return m_rule; }
    const std::optional<QString>& selectionError() const { return m_selectionError; }

    QLineEdit* nameField() const { return m_name; }
    QComboBox* kindMenu() const { return m_kind; }
    QLineEdit* patternField() const { return m_pattern; }
    QPushButton* chooseButton() const { return m_choose; }
    QComboBox* categoryMenu() const { return m_category; }
    KeyLabel* messageLine() const { return m_message; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }
    SymbolIcon* titleIcon() const { return m_titleIcon; }

Q_SIGNALS:
    void applied(const ProtectionRule& rule);

protected:
    void cancelled() override {}
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void refresh();
    void retranslate();
    void chooseKind(int index);
    void choose();
    void takeChosen(const std::optional<QString>& chosen);

    RulesViewModel& m_viewModel;
    ProtectionRule m_rule;
    std::optional<QString> m_selectionError;
    SymbolIcon* m_titleIcon;
    KeyLabel* m_title;
    KeyLabel* m_explanation;
    KeyLabel* m_nameLabel;
    KeyLabel* m_kindLabel;
    KeyLabel* m_patternLabel;
    KeyLabel* m_categoryLabel;
    QLineEdit* m_name;
    QComboBox* m_kind;
    QLineEdit* m_pattern;
    QPushButton* m_choose;
    QComboBox* m_category;
    QWidget* m_messageRow;
    SymbolIcon* m_messageIcon;
    KeyLabel* m_message;
    KeyLabel* m_note;
    QPushButton* m_cancel;
    QPushButton* m_apply;
};

} // namespace vistrel
