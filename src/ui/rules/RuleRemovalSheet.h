#pragma once

#include "ui/deployment/DeploymentSheet.h"
#include "ui/rules/RuleSheetParts.h"

class QBoxLayout;
class QPushButton;

namespace vistrel {

class KeyLabel;
class RuleTemplatesViewModel;

// Takes the profile's custom rules out (its own protections, its own exclusions, or both),
// at once or once a rule file holding all of them is written. Nothing on disk or on the
// destination is deleted. The sheet closes only once the model removed the rules; when an
// operation started meanwhile (while the save dialog was open, say) it stays open and says
// that nothing was removed.
class RuleRemovalSheet final : public DeploymentSheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 520;

    RuleRemovalSheet(RuleTemplatesViewModel& viewModel, QWidget* parent);

    KeyLabel* title() const { return m_title; }
    const CountedToggle& protections() const { return m_protections; }
    const CountedToggle& exclusions() const { return m_exclusions; }
    KeyLabel* messageLine() const { return m_message; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* removeButton() const { return m_remove; }

protected:
    void cancelled() override {}
    void changeEvent(QEvent* event) override;

private:
    void remove();
    void exportThenRemove();
    // Says `key` (why nothing was removed) and keeps the sheet open.
    void refuse(const QString& key);
    void refresh();
    int ruleTotal() const;

    RuleTemplatesViewModel& m_viewModel;
    bool m_exporting = false;
    KeyLabel* m_title;
    CountedToggle m_protections;
    CountedToggle m_exclusions;
    KeyLabel* m_explanation;
    KeyLabel* m_message;
    QPushButton* m_cancel;
    QPushButton* m_export;
    QPushButton* m_remove;
    QBoxLayout* m_buttons;
};

} // namespace vistrel
