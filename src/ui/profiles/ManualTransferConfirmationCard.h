#pragma once

#include "app/viewmodels/ProfileEditorViewModel.h"
#include "ui/design/Symbol.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

class Card;
class SymbolView;
class Switch;

// "Confirmation des transferts manuels": whether a manual transfer asks before it runs, one
// switch per direction, worded for a server or for a local target folder. The profile's own
// choices (the Deployment page), or this session's, which stand in for them until the session
// ends and which "Utiliser les choix du profil" gives up (the session protections page). The
// whole card takes no change without a selected profile, while an operation runs or while the
// application quits, as the model would refuse it then.
class ManualTransferConfirmationCard final : public QWidget {
    Q_OBJECT
public:
    ManualTransferConfirmationCard(ProfileEditorViewModel& viewModel, bool isSession,
                                   QWidget* parent = nullptr);

    Card* card() const { return m_card; }
    Switch* uploadSwitch() const { return m_upload; }
    Switch* downloadSwitch() const { return m_download; }
    QLabel* uploadText() const { return m_uploadText; }
    QLabel* downloadText() const { return m_downloadText; }
    // The session's: the note and "Utiliser les choix du profil"; none for the profile's.
    QLabel* sessionNote() const { return m_note; }
    QPushButton* resetButton() const { return m_reset; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* directionRow(Symbol symbol, QLabel*& text, Switch*& toggle, bool download);
    void turn(bool on, bool download);
    void follow();

    ProfileEditorViewModel& m_viewModel;
    bool m_isSession;
    Card* m_card = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_uploadText = nullptr;
    QLabel* m_downloadText = nullptr;
    Switch* m_upload = nullptr;
    Switch* m_download = nullptr;
    QLabel* m_note = nullptr;
    QPushButton* m_reset = nullptr;
};

} // namespace vistrel
