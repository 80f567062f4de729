#pragma once

#include "app/viewmodels/ProfileEditorViewModel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;

namespace vistrel {

class Card;
class ManualTransferConfirmationCard;
class ProfilePageHeader;
class Switch;

// The "Déploiement" page of the profile editor: the one-button mode ("Analyser et
// transférer"), transfers without the confirmation window when that mode is off, what an
// analysis does with a file someone else changed on the destination since the last deployment,
// and the confirmations of manual transfers. Its texts speak of the server and of uploads, or,
// for a local target folder, of the source and target folders and of copies. The page keeps
// nothing itself: every change goes through the view model, which refuses it without a selected
// profile, while an operation runs and while the application quits, as the page's cards do.
class ProfileDeploymentView final : public QWidget {
    Q_OBJECT
public:
    explicit ProfileDeploymentView(ProfileEditorViewModel& viewModel, QWidget* parent = nullptr);

    ProfilePageHeader* header() const { return m_header; }
    Card* combinedCard() const { return m_combinedCard; }
    Switch* combinedSwitch() const { return m_combined; }
    Switch* withoutConfirmationSwitch() const { return m_withoutConfirmation; }
    QLabel* withoutConfirmationTitle() const { return m_withoutTitle; }
    QLabel* withoutConfirmationText() const { return m_withoutText; }
    Card* conflictCard() const { return m_conflictCard; }
    QLabel* conflictTitle() const { return m_conflictTitle; }
    QLabel* conflictText() const { return m_conflictText; }
    QComboBox* policyMenu() const { return m_policy; }
    QLabel* policyExplanation() const { return m_policyExplanation; }
    ManualTransferConfirmationCard* manualCard() const { return m_manual; }

protected:
    void changeEvent(QEvent* event) override;

private:
    Card* buildCombinedCard();
    Card* buildConflictCard();
    void choosePolicy(int index);
    void follow();

    ProfileEditorViewModel& m_viewModel;
    QScrollArea* m_scroll;
    ProfilePageHeader* m_header;
    Card* m_combinedCard = nullptr;
    QLabel* m_combinedTitle = nullptr;
    QLabel* m_combinedText = nullptr;
    Switch* m_combined = nullptr;
    QLabel* m_withoutTitle = nullptr;
    QLabel* m_withoutText = nullptr;
    Switch* m_withoutConfirmation = nullptr;
    Card* m_conflictCard = nullptr;
    QLabel* m_conflictTitle = nullptr;
    QLabel* m_conflictText = nullptr;
    QComboBox* m_policy = nullptr;
    QLabel* m_policyExplanation = nullptr;
    QLabel* m_nextAnalyses = nullptr;
    ManualTransferConfirmationCard* m_manual;
};

} // namespace vistrel
