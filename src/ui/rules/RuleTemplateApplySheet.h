#pragma once

#include "rules/RuleTemplate.h"
#include "ui/deployment/DeploymentSheet.h"
#include "ui/rules/RuleAlert.h"

#include <QPointer>

class QPushButton;

namespace vistrel {

class KeyLabel;
class RowList;
class RuleApplicationModel;
class RuleTemplatesViewModel;

// Applies one template to the edited profile, previewed rule by rule: "Ajouter" adds the
// ticked rules and takes nothing away; "Remplacer" also removes the custom rules the template
// lacks (red lines), after a question. The sheet closes once the model took the change (or
// said why it failed); a refusal (an operation started meanwhile) leaves it open. The button
// and the question's "Remplacer" wait while the model would refuse.
class RuleTemplateApplySheet final : public DeploymentSheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 580;

    RuleTemplateApplySheet(RuleTemplatesViewModel& viewModel, RuleTemplate ruleTemplate,
                           bool replacing, QWidget* parent);
    ~RuleTemplateApplySheet() override;

    KeyLabel* title() const { return m_title; }
    QPushButton* addMode() const { return m_addMode; }
    QPushButton* replaceMode() const { return m_replaceMode; }
    KeyLabel* explanation() const { return m_explanation; }
    RowList* preview() const { return m_list; }
    RuleApplicationModel* lines() const { return m_lines; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    RuleAlert* replacementAlert() const { return m_alert; }

    void setReplacing(bool replacing);
    void confirm();

protected:
    void cancelled() override {}
    void changeEvent(QEvent* event) override;

private:
    void apply();
    void refresh();
    void fitList();

    RuleTemplatesViewModel& m_viewModel;
    RuleApplicationModel* m_lines;
    KeyLabel* m_title;
    QPushButton* m_addMode;
    QPushButton* m_replaceMode;
    KeyLabel* m_explanation;
    RowList* m_list;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
    QPointer<RuleAlert> m_alert;
};

} // namespace vistrel
