#pragma once

#include "archives/ConfigurationArchive.h"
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

// Asks for the password of the encrypted archive `path` the user chose to import, and reads
// it with that password. While the model reads (the key derivation runs on its workers) the
// field, both buttons and Escape wait. A wrong password or damaged data leaves the sheet open
// with the password still typed and the model's reason in red; an archive read goes out
// through `unlocked`, for the page to show it. Return does nothing; the field is emptied
// whenever the sheet closes.
class ArchiveUnlockSheet final : public ArchiveSheet {
    Q_OBJECT
public:
    ArchiveUnlockSheet(ArchivesViewModel& viewModel, QString path, QWidget* parent);
    ~ArchiveUnlockSheet() override;

    static constexpr int sheetWidth = 500;

    QString path() const { return m_path; }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* unlockButton() const { return m_unlock; }
    QLabel* errorLabel() const { return m_error; }
    BusyIndicator* busyIndicator() const { return m_busy; }
    // A reading runs: this sheet's, or another archive operation of the model.
    bool isBusy() const;
    // The reading under way, for tests.
    const std::shared_ptr<TaskHandle>& reading() const { return m_reading; }

    void reject() override;
    void done(int result) override;

Q_SIGNALS:
    void unlocked(const ConfigurationArchive& archive);
    // "Annuler" or Escape.
    void cancelledByUser();

protected:
    void cancelled() override;

private:
    void unlock();
    void refresh();
    void retranslate() override;
    void recolour() override;

    ArchivesViewModel& m_viewModel;
    QString m_path;
    SymbolLabel* m_title;
    QLabel* m_explanation;
    QLineEdit* m_password;
    QLabel* m_error;
    BusyIndicator* m_busy;
    QPushButton* m_cancel;
    QPushButton* m_unlock;
    std::shared_ptr<TaskHandle> m_reading;
    bool m_isReading = false;
};

} // namespace vistrel
