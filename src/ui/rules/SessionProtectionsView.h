#pragma once

#include "app/viewmodels/SessionProtectionsViewModel.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RuleListPage.h"
#include "ui/rules/SessionRemoteBrowser.h"

#include <QPointer>

#include <optional>

class QPushButton;
class QVBoxLayout;

namespace vistrel {

class Card;
class CardTitle;
class KeyLabel;
class Switch;

// The "Cette session" page of a profile: the path locks the manual panes made, each of which
// can be given back to the profile's rules; the suspension of the profile's rules, behind a
// main switch that asks once; and the temporary protections of items picked in the read-only
// destination browser. Nothing of it is saved. The switches and buttons wait while the model
// would refuse them (no profile, an operation running, the quit; the locks also while the
// manual deployment works), and another profile closes the browser.
class SessionProtectionsView final : public RuleListPage {
    Q_OBJECT
public:
    // `embedded`: the page is a tab of the profile editor; it draws the same.
    explicit SessionProtectionsView(SessionProtectionsViewModel& viewModel, bool embedded = true,
                                    QWidget* parent = nullptr);
    ~SessionProtectionsView() override;

    // Where the session form of the manual transfers' confirmation card goes, under the
    // header; empty until it is put there.
    QVBoxLayout* confirmationSlot() const { return m_confirmationSlot; }

    Card* locksCard() const { return m_locksCard; }
    RowList* locks() const { return m_locks.rows; }
    Card* suspensionCard() const { return m_suspensionCard; }
    Switch* suspensionSwitch() const { return m_suspend; }
    KeyLabel* suspensionExplanation() const { return m_suspensionText; }
    RowList* suspendableRules() const { return m_rules.rows; }
    Card* temporaryCard() const { return m_temporaryCard; }
    QPushButton* addButton() const { return m_add; }
    KeyLabel* temporaryExplanation() const { return m_temporaryText; }
    KeyLabel* noTemporaryText() const { return m_temporary.empty; }
    RowList* temporaryProtections() const { return m_temporary.rows; }
    RuleAlert* suspensionAlert() const { return m_alert; }
    SessionRemoteBrowser* browser() const { return m_browser; }

    void openBrowser();

protected:
    void changeEvent(QEvent* event) override;

private:
    Card* buildLocksCard();
    Card* buildSuspensionCard();
    Card* buildTemporaryCard();
    void follow() override;
    void retranslate();
    void followAlert();

    SessionProtectionsViewModel& m_viewModel;
    std::optional<SessionProtectionsViewModel::State> m_shown;
    QVBoxLayout* m_confirmationSlot = nullptr;
    Card* m_locksCard = nullptr;
    CardTitle* m_locksTitle = nullptr;
    KeyLabel* m_locksText = nullptr;
    ListParts m_locks;
    Card* m_suspensionCard = nullptr;
    Switch* m_suspend = nullptr;
    KeyLabel* m_suspensionText = nullptr;
    ListParts m_rules;
    Card* m_temporaryCard = nullptr;
    QPushButton* m_add = nullptr;
    KeyLabel* m_temporaryText = nullptr;
    ListParts m_temporary;
    QPointer<RuleAlert> m_alert;
    QPointer<SessionRemoteBrowser> m_browser;
};

} // namespace vistrel
