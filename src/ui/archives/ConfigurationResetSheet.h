#pragma once

#include "ui/archives/ArchiveParts.h"

#include <QStringList>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vistrel {

class ArchivesViewModel;
class SymbolLabel;
class TaskHandle;

// Erases the whole configuration of this computer once the user typed the word it asks for.
// It says what goes (with the user's own counts) and what stays, offers to export first, and
// enables its erase only for the word (white space, case and accents aside) while no
// operation of the model runs. The erase closes the sheet first and then starts the reset,
// which outlives it. Escape and "Annuler" change nothing; no button answers Return.
class ConfigurationResetSheet final : public ArchiveSheet {
    Q_OBJECT
public:
    ConfigurationResetSheet(ArchivesViewModel& viewModel, QWidget* parent);
    ~ConfigurationResetSheet() override;

    static constexpr int sheetWidth = 600;

    QStringList erasedLines() const { return m_erased; }
    QStringList keptLines() const { return m_kept; }
    QLineEdit* wordField() const { return m_word; }
    QLabel* promptLabel() const { return m_prompt; }
    SymbolLabel* exportMessage() const { return m_exportMessage; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* eraseButton() const { return m_erase; }
    // The export started from the sheet, for tests.
    const std::shared_ptr<TaskHandle>& exporting() const { return m_exporting; }

protected:
private:
    void exportFirst();
    void erase();
    void refresh();
    void retranslate() override;
    void recolour() override;
    void fillList(QVBoxLayout* column, QStringList& shown, const QStringList& lines, bool erased);

    ArchivesViewModel& m_viewModel;
    QWidget* m_header;
    SymbolLabel* m_title;
    QLabel* m_erasedHeading;
    QLabel* m_keptHeading;
    QVBoxLayout* m_erasedColumn;
    QVBoxLayout* m_keptColumn;
    QLabel* m_warning;
    QLabel* m_prompt;
    QLineEdit* m_word;
    SymbolLabel* m_exportMessage;
    QPushButton* m_cancel;
    QPushButton* m_export;
    QPushButton* m_erase;
    QStringList m_erased;
    QStringList m_kept;
    // A key: the last outcome of "Exporter d’abord…".
    std::optional<QString> m_exportMessageKey;
    std::shared_ptr<TaskHandle> m_exporting;
};

} // namespace vistrel
