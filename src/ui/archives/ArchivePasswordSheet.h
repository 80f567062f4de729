#pragma once

#include "ui/archives/ArchivePasswordPrompt.h"

namespace vistrel {

// Chooses or changes the password that encrypts every export and automatic version. The
// confirmation is offered once the password counts twelve characters (as people count them),
// both fields agree and the model may change the password. While the keyring stores it the
// sheet is busy: fields and buttons wait and it cannot be dismissed. Refused, it stays with
// the fields as typed and the model's reason in red; stored, it closes. Return does nothing,
// Escape cancels, and the fields are emptied whenever the sheet closes.
class ArchivePasswordSheet final : public ArchivePasswordPrompt {
    Q_OBJECT
public:
    ArchivePasswordSheet(ArchivesViewModel& viewModel, QWidget* parent);

    static constexpr int sheetWidth = 520;

    // Whether the confirmation may be pressed.
    static bool confirmAllowed(const QString& password, const QString& confirmation,
                               bool canConfigureBackups);

    QLineEdit* confirmationField() const { return m_confirmation; }
    QPushButton* confirmButton() const { return confirmation(); }
    bool isSaving() const { return isBusy(); }
    // The store of the password under way, for tests.
    const std::shared_ptr<TaskHandle>& saving() const { return work(); }

private:
    bool canConfirm() const override;
    std::optional<QString> refusal() const override;
    void confirm() override;
    void retranslate() override;
    void recolour() override;

    QLineEdit* m_confirmation;
    QLabel* m_keepNotice;
    QLabel* m_changeNotice;
};

} // namespace vistrel
