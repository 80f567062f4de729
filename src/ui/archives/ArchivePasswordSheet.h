#pragma once

#include "ui/archives/ArchiveParts.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vistrel {

class ArchivesViewModel;
class BusyIndicator;
class SymbolLabel;
class TaskHandle;

// Chooses or changes the password that encrypts every export and automatic version. The
// confirmation is offered once the password counts twelve characters (as people count them),
// both fields agree and the model may change the password. While the keyring stores it the
// sheet is busy: fields and buttons wait and it cannot be dismissed. Refused, it stays with
// the fields as typed and the model's reason in red; stored, it closes. Return does nothing,
// Escape cancels, and the fields are emptied whenever the sheet closes.
class ArchivePasswordSheet final : public ArchiveSheet {
    Q_OBJECT
public:
    ArchivePasswordSheet(ArchivesViewModel& viewModel, QWidget* parent);
    ~ArchivePasswordSheet() override;

    static constexpr int sheetWidth = 520;

    // Whether the confirmation may be pressed.
    static bool confirmAllowed(const QString& password, const QString& confirmation,
                               bool canConfigureBackups);

    QLineEdit* passwordField() const { return m_password; }
    QLineEdit* confirmationField() const { return m_confirmation; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }
    QLabel* errorLabel() const { return m_error; }
    BusyIndicator* busyIndicator() const { return m_busy; }
    bool isSaving() const { return m_isSaving; }
    // The store of the password under way, for tests.
    const std::shared_ptr<TaskHandle>& saving() const { return m_saving; }

    void reject() override;
    void done(int result) override;

protected:
private:
    void confirm();
    void refresh();
    void retranslate() override;
    void recolour() override;

    ArchivesViewModel& m_viewModel;
    SymbolLabel* m_title;
    QLabel* m_hint;
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
    QLabel* m_keepNotice;
    QLabel* m_changeNotice;
    QLabel* m_error;
    BusyIndicator* m_busy;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
    std::shared_ptr<TaskHandle> m_saving;
    bool m_isSaving = false;
};

} // namespace vistrel
