#pragma once

#include "rules/ProtectionRule.h"
#include "ui/deployment/DeploymentSheet.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vistrel {

class ExclusionsViewModel;
class KeyLabel;

// The form that adds one of the user's own exclusions: what it covers ("Portée", all folders of
// a name to begin with) and its pattern. "Ajouter l’exclusion" (Return too, once) asks the
// model and closes only once the exclusion is added; a refusal (the rule's checks, the limit,
// a twin, or that the page cannot change now) stays in the open sheet until the pattern or the
// kind changes. Nothing is sent while the pattern is blank or refused, or the page disabled.
class ExclusionAddSheet final : public DeploymentSheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 500;

    ExclusionAddSheet(ExclusionsViewModel& viewModel, QWidget* parent);

    QComboBox* kindMenu() const { return m_kind; }
    QLineEdit* patternField() const { return m_pattern; }
    KeyLabel* messageLine() const { return m_message; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* addButton() const { return m_add; }

protected:
    void cancelled() override {}
    void changeEvent(QEvent* event) override;

private:
    ProtectionRuleKind kind() const;
    void add();
    void refresh();
    void retranslate();

    ExclusionsViewModel& m_viewModel;
    std::optional<QString> m_addError;
    KeyLabel* m_hint;
    KeyLabel* m_kindLabel;
    KeyLabel* m_patternLabel;
    QComboBox* m_kind;
    QLineEdit* m_pattern;
    KeyLabel* m_message;
    QPushButton* m_cancel;
    QPushButton* m_add;
};

} // namespace vistrel
