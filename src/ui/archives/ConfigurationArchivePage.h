#pragma once

#include "archives/ConfigurationArchive.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <optional>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;

namespace vistrel {

class AppFilesCard;
class ArchivesViewModel;
class BusyIndicator;
class DeploymentPathsViewModel;
class SymbolLabel;
class Switch;
class TaskHandle;
class ViewModelFactory;

// The data page of the settings: the application folder, the archive password, the automatic
// versions, and export and import. It never touches an archive file itself: it opens the
// dialogs and sheets, keeps what an import holds between its steps (the archive read for the
// preview, the encrypted file waiting for its password), and asks the model for the rest.
// One sheet at a time, window-modal over its window and in its language and text size. An
// import the model asks for (the vanished-library sheet's) runs when the page is shown, or at
// once while it is; a reset of the configuration closes the sheet and forgets the import.
class ConfigurationArchivePage final : public QWidget {
    Q_OBJECT
public:
    enum class Sheet { importPreview, configureEncryption, unlockImport };

    explicit ConfigurationArchivePage(const ViewModelFactory& viewModels,
                                      QWidget* parent = nullptr);
    ~ConfigurationArchivePage() override;

    ArchivesViewModel& viewModel() const { return *m_viewModel; }
    AppFilesCard* appFilesCard() const { return m_appFiles; }
    QPushButton* passwordButton() const { return m_passwordButton; }
    QLabel* encryptionNote() const { return m_encryptionNote; }
    Switch* backupSwitch() const { return m_backupSwitch; }
    QWidget* keptDateRow() const { return m_keptRow; }
    QLabel* keptDateLabel() const { return m_keptDate; }
    QPushButton* backUpNowButton() const { return m_backUpNow; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* importButton() const { return m_import; }
    BusyIndicator* archiveBusyIndicator() const { return m_archiveBusy; }
    QLabel* unsavedNote() const { return m_unsaved; }
    // Whether the export and import buttons stand side by side.
    bool buttonsInRow() const;

    // The sheet on screen, and which.
    QDialog* sheet() const { return m_sheet; }
    std::optional<Sheet> sheetKind() const { return m_sheetKind; }
    const std::optional<ConfigurationArchive>& pendingArchive() const { return m_pendingArchive; }
    const std::optional<QString>& pendingImportPath() const { return m_pendingImportPath; }
    // The export or import the page started last, for tests.
    const std::shared_ptr<TaskHandle>& work() const { return m_work; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeEncryptionCard();
    QWidget* makeVersionsCard();
    QWidget* makeArchivesCard();
    void refresh();
    void retranslate();
    void recolour();
    void arrangeButtons();

    void exportConfiguration();
    void importConfiguration();
    void answerImportRequest();
    void forgetImport();
    void present(Sheet kind);
    void closeSheet();

    ArchivesViewModel* m_viewModel;
    DeploymentPathsViewModel* m_paths;
    AppFilesCard* m_appFiles = nullptr;
    SymbolLabel* m_encryptionTitle = nullptr;
    QPushButton* m_passwordButton = nullptr;
    QLabel* m_encryptionNote = nullptr;
    SymbolLabel* m_versionsTitle = nullptr;
    Switch* m_backupSwitch = nullptr;
    QLabel* m_versionsNote = nullptr;
    QWidget* m_keptRow = nullptr;
    QLabel* m_keptCaption = nullptr;
    QLabel* m_keptDate = nullptr;
    BusyIndicator* m_backupBusy = nullptr;
    QPushButton* m_backUpNow = nullptr;
    SymbolLabel* m_archivesTitle = nullptr;
    QLabel* m_contentsNote = nullptr;
    QWidget* m_buttonGroup = nullptr;
    QBoxLayout* m_buttonLayout = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_import = nullptr;
    BusyIndicator* m_archiveBusy = nullptr;
    QLabel* m_unsaved = nullptr;

    QPointer<QDialog> m_sheet;
    std::optional<Sheet> m_sheetKind;
    std::optional<ConfigurationArchive> m_pendingArchive;
    std::optional<QString> m_pendingImportPath;
    QUuid m_resetSeen;
    std::shared_ptr<TaskHandle> m_work;
};

} // namespace vistrel
