#pragma once

#include "archives/ConfigurationArchive.h"
#include "ui/archives/ArchiveParts.h"

class QLabel;
class QListView;
class QPushButton;

namespace vistrel {

class ArchivePreviewModel;
class ArchivesViewModel;
class SymbolLabel;
class Switch;

// What an archive read for import holds, before anything of it enters the configuration: its
// profiles (names as the archive has them, shown as plain text) and templates in a list that
// scrolls beyond 170 points, what the import does and does not do, and the one choice, to
// import the application settings too, off each time the sheet opens. "Importer les copies"
// imports and closes whatever the outcome (the model says a refusal); "Annuler" and Escape
// import nothing.
class ArchiveImportPreview final : public ArchiveSheet {
    Q_OBJECT
public:
    ArchiveImportPreview(ArchivesViewModel& viewModel, ConfigurationArchive archive,
                         QWidget* parent);
    ~ArchiveImportPreview() override;

    static constexpr int sheetWidth = 500;
    static constexpr int listMaximumHeight = 170;

    ArchivePreviewModel* rows() const { return m_rows; }
    QListView* list() const { return m_list; }
    QLabel* noticeLabel() const { return m_notice; }
    Switch* settingsSwitch() const { return m_settings; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* importButton() const { return m_import; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void importCopies();
    void refresh();
    void fitList();
    void retranslate() override;
    void recolour() override;

    ArchivesViewModel& m_viewModel;
    ConfigurationArchive m_archive;
    ArchivePreviewModel* m_rows;
    SymbolLabel* m_title;
    QLabel* m_introduction;
    QListView* m_list;
    QLabel* m_notice;
    QLabel* m_settingsText;
    Switch* m_settings;
    QLabel* m_settingsNote;
    QPushButton* m_cancel;
    QPushButton* m_import;
};

} // namespace vistrel
