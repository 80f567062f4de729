#pragma once

#include "archives/ConfigurationArchive.h"
#include "ui/archives/ArchivePasswordPrompt.h"

namespace vistrel {

// Asks for the password of the encrypted archive `path` the user chose to import, and reads
// it with that password. While the model reads (the key derivation runs on its workers) the
// field, both buttons and Escape wait. A wrong password or damaged data leaves the sheet open
// with the password still typed and the model's reason in red; an archive read goes out
// through `unlocked`, for the page to show it. Return does nothing; the field is emptied
// whenever the sheet closes.
class ArchiveUnlockSheet final : public ArchivePasswordPrompt {
    Q_OBJECT
public:
    ArchiveUnlockSheet(ArchivesViewModel& viewModel, QString path, QWidget* parent);

    static constexpr int sheetWidth = 500;

    QString path() const { return m_path; }
    QPushButton* unlockButton() const { return confirmation(); }
    // A reading runs: this sheet's, or another archive operation of the model.
    bool isBusy() const override;
    // The reading under way, for tests.
    const std::shared_ptr<TaskHandle>& reading() const { return work(); }

Q_SIGNALS:
    void unlocked(const ConfigurationArchive& archive);
    // "Annuler" or Escape.
    void cancelledByUser();

protected:
    void cancelled() override;

private:
    bool canConfirm() const override;
    std::optional<QString> refusal() const override;
    void confirm() override;
    void retranslate() override;

    QString m_path;
};

} // namespace vistrel
