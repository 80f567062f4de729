#pragma once

#include "app/viewmodels/ProfileEditorViewModel.h"
#include "model/DisplaySettings.h"

#include <QWidget>

class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;

namespace vistrel {

class Card;
class DefaultProfilePicker;
class ManualActionButton;

// The card where the user picks the edited profile ("Profil actif") and renames it. Its two
// groups stand side by side from a measured width that grows with the text size (1080, 1242
// or 1404 points), else one above the other, as they do until the first measure. The name
// field holds the draft; only "Enregistrer le nom" renames (Return does not), and a name with
// a line break or another control character is said under the field and never stored.
class ProfileCard final : public QWidget {
    Q_OBJECT
public:
    explicit ProfileCard(ProfileEditorViewModel& viewModel, QWidget* parent = nullptr);

    Card* card() const { return m_card; }
    DefaultProfilePicker* picker() const { return m_picker; }
    QLineEdit* nameField() const { return m_name; }
    QLabel* nameMessage() const { return m_nameMessage; }
    ManualActionButton* renameButton() const { return m_rename; }
    bool isWide() const { return m_wide; }
    // The width the card's content was last measured at; 0 before the first measure.
    int measuredWidth() const { return m_measured; }

    // From which width the groups stand side by side, and the picker's width then.
    static int wideLayoutWidth(AppTextSize size);
    static int widePickerWidth(AppTextSize size);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void editName(const QString& text);
    void arrange();
    void follow();
    void retranslate();

    ProfileEditorViewModel& m_viewModel;
    Card* m_card;
    QWidget* m_area;
    QBoxLayout* m_arrangement;
    QLabel* m_pickerLabel;
    DefaultProfilePicker* m_picker;
    QFrame* m_across;
    QFrame* m_up;
    QLineEdit* m_name;
    QLabel* m_nameMessage;
    ManualActionButton* m_rename;
    int m_measured = 0;
    bool m_wide = false;
    std::optional<QUuid> m_shownProfile;
};

} // namespace vistrel
