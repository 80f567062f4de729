#pragma once

#include "app/viewmodels/ProfileEditorViewModel.h"

#include <QWidget>

#include <array>

namespace vistrel {

class FittingChoice;
class ManualActionButton;

// The profile editor's actions at the trailing edge: "Nouveau profil", "Dupliquer",
// "Enregistrer" (only without automatic saving, once a profile exists) and "Supprimer", with
// their titles while the row fits, else as symbols alone (each still named by its label).
// "Supprimer" only asks: the page confirms the deletion.
class ProfileActionBar final : public QWidget {
    Q_OBJECT
public:
    enum class Action { create, duplicate, save, remove };

    explicit ProfileActionBar(ProfileEditorViewModel& viewModel, QWidget* parent = nullptr);

    bool showsTitles() const;
    // The button of the row shown now, or of the row with or without titles.
    ManualActionButton* button(Action action) const;
    ManualActionButton* button(bool titles, Action action) const;
    FittingChoice* rows() const { return m_rows; }

Q_SIGNALS:
    void deletionRequested();

private:
    void follow();

    ProfileEditorViewModel& m_viewModel;
    FittingChoice* m_rows;
    // With titles, then symbols alone.
    std::array<std::array<ManualActionButton*, 4>, 2> m_buttons{};
};

} // namespace vistrel
