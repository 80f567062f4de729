#pragma once

#include "core/TaskHandle.h"
#include "ui/archives/ArchiveParts.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vistrel {

class ArchivesViewModel;

// What the sheets that ask for an archive password share: the title led by its symbol, the
// explanation, the password field and the sheet's own parts, the model's reason in red while
// it refuses, then the busy indicator, "Annuler" and the confirmation. While the sheet works
// with the password the fields and buttons wait and the sheet cannot be dismissed; the fields
// are emptied whenever it closes. Return does nothing.
class ArchivePasswordPrompt : public ArchiveSheet {
    Q_OBJECT
public:
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* errorLabel() const { return m_error; }
    BusyIndicator* busyIndicator() const { return m_busy; }
    // The sheet's work under way, for tests.
    const std::shared_ptr<TaskHandle>& work() const { return m_work; }
    // The work runs: this sheet's, or another the sheet waits for.
    virtual bool isBusy() const { return m_working; }

    void reject() override;
    void done(int result) override;

protected:
    // The frame: `symbol` leads the title, `explanationName` and `confirmName` name the
    // explanation and the confirmation.
    struct Frame {
        QString name;
        int width = 0;
        Symbol symbol = Symbol::lockShield;
        QString explanationName;
        QString confirmName;
    };
    ArchivePasswordPrompt(const Frame& frame, ArchivesViewModel& viewModel, QWidget* parent);
    ~ArchivePasswordPrompt() override;

    ArchivesViewModel& viewModel() const { return m_viewModel; }
    SymbolLabel* title() const { return m_title; }
    QLabel* explanation() const { return m_explanation; }
    QPushButton* confirmation() const { return m_confirm; }
    // Lays out the column: the title, the explanation, the password field, `parts`, the reason
    // and the buttons. `fields` are the further password fields among `parts`.
    void layOut(const std::vector<QWidget*>& parts, std::vector<QLineEdit*> fields = {});

    // Whether the fields as typed may be confirmed.
    virtual bool canConfirm() const = 0;
    // The model's reason for refusing the last try, if it did.
    virtual std::optional<QString> refusal() const = 0;
    virtual void confirm() = 0;
    // Starts `body` as the sheet's work; the sheet is busy from now, before the model says so,
    // so a model that answers at once ends the work inside the start.
    void startWork(TaskHandle::Body body);
    // The work ended: the fields and buttons answer again.
    void endWork();
    // Shows what the fields and the model allow now.
    void refresh();
    // Words "Annuler"; the sheet words the rest, then refreshes.
    void retranslate() override;
    void recolour() override;

private:
    ArchivesViewModel& m_viewModel;
    SymbolLabel* m_title;
    QLabel* m_explanation;
    QLineEdit* m_password;
    std::vector<QLineEdit*> m_fields;
    QLabel* m_error;
    BusyIndicator* m_busy;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
    std::shared_ptr<TaskHandle> m_work;
    bool m_working = false;
};

} // namespace vistrel
