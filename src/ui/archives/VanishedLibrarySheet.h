#pragma once

#include "app/VanishedLibraryPrompt.h"
#include "ui/archives/ArchiveParts.h"

class QLabel;
class QPushButton;

namespace vistrel {

class ArchivesViewModel;
class BrandButtonStyle;
class SymbolLabel;

// Shown while the model asks where the vanished application folder is to be recreated, for
// one prompt: nothing was deleted, and the folder comes back from an archive ("Importer une
// archive…", which then opens the data page's import) or as an empty library. Nothing is
// created until the user chooses; "Annuler" and Escape clear the prompt. Both choices wait
// while the folder is being prepared.
class VanishedLibrarySheet final : public ArchiveSheet {
    Q_OBJECT
public:
    VanishedLibrarySheet(ArchivesViewModel& viewModel, VanishedLibraryPrompt prompt,
                         QWidget* parent);
    ~VanishedLibrarySheet() override;

    static constexpr int sheetWidth = 520;

    const VanishedLibraryPrompt& prompt() const { return m_prompt; }
    SymbolLabel* title() const { return m_title; }
    BrandButtonStyle* importChoice() const { return m_import; }
    BrandButtonStyle* emptyChoice() const { return m_empty; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void cancelled() override;
    void changeEvent(QEvent* event) override;

private:
    void choose(bool openImport);
    void refresh();
    void retranslate() override;
    void recolour() override;

    ArchivesViewModel& m_viewModel;
    VanishedLibraryPrompt m_prompt;
    SymbolLabel* m_title;
    QLabel* m_explanation;
    BrandButtonStyle* m_import;
    BrandButtonStyle* m_empty;
    QPushButton* m_cancel;
    QLabel* m_note;
    bool m_chosen = false;
};

} // namespace vistrel
