#pragma once

#include "ui/deployment/DeploymentSheet.h"
#include "ui/rules/RuleSheetParts.h"

class QLineEdit;
class QPushButton;

namespace vistrel {

class KeyLabel;
class RuleTemplatesViewModel;

// "Enregistrer comme modèle": saves the profile's custom protections, exclusions or both as a
// new template under the typed name (the profile's to begin with). The name follows the
// templates' own rule: while it fails, the field says so and "Enregistrer" waits. The sheet
// closes once the model added the template; at 100 templates it stays open with the model's
// message.
class RuleTemplateSaveSheet final : public DeploymentSheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 460;

    RuleTemplateSaveSheet(RuleTemplatesViewModel& viewModel, QWidget* parent);

    QLineEdit* nameField() const { return m_name; }
    const CountedToggle& protections() const { return m_protections; }
    const CountedToggle& exclusions() const { return m_exclusions; }
    KeyLabel* nameMessage() const { return m_message; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* saveButton() const { return m_save; }

    // Said under the field while the name fails the rule.
    static QString nameMessageText();

protected:
    void cancelled() override {}
    void changeEvent(QEvent* event) override;

private:
    void save();
    void refresh();

    RuleTemplatesViewModel& m_viewModel;
    KeyLabel* m_title;
    QLineEdit* m_name;
    KeyLabel* m_message;
    CountedToggle m_protections;
    CountedToggle m_exclusions;
    KeyLabel* m_note;
    QPushButton* m_cancel;
    QPushButton* m_save;
};

} // namespace vistrel
