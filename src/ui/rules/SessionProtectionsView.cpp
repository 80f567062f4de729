/*
 * Shows three cards for choices that last for the session: opened locks, suspended rules and
 * temporary protections. Clicks go to the view model, and follow() brings its state back into the
 * switch, the lists and the texts, so the widgets hold no decision of their own. Suspension takes
 * two steps: the main switch sends a request, the model reports a pending confirmation, and
 * followAlert() turns that into a question whose answer goes back to the model. Temporary
 * protections are picked in a separate browser dialog, which closes when the profile changes.
 */
#include "ui/rules/SessionProtectionsView.h"

#include "app/viewmodels/SessionListModels.h"
#include "core/LocalizedText.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RuleAlert.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/SessionRemoteBrowser.h"
#include "ui/rules/SessionRowDelegates.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

SessionProtectionsView::SessionProtectionsView(SessionProtectionsViewModel& viewModel, bool,
                                               QWidget* parent)
    : RuleListPage(viewModel, QStringLiteral("sessionProtectionsView"),
                   QStringLiteral("sessionContent"), parent)
    , m_viewModel(viewModel) {
    addHeader({Fr::text("Ces choix disparaissent quand vous quittez Vistrel ou changez de profil. "
                        "Modifier une protection impose une nouvelle analyse.")});
    m_confirmationSlot = new QVBoxLayout;
    m_confirmationSlot->setObjectName(QStringLiteral("manualTransferConfirmationSlot"));
    m_confirmationSlot->setContentsMargins(0, 0, 0, 0);
    column()->addLayout(m_confirmationSlot);
    column()->addWidget(buildLocksCard());
    column()->addWidget(buildSuspensionCard());
    column()->addWidget(buildTemporaryCard());
    column()->addStretch(1);
    retranslate();
    // Comes after the cards are built, because follow() and retranslate() use their widgets
    // without testing them for null.
    startFollowing();
}

// The browser's parent is window(), so it would outlast the page if it were not deleted here. The
// alert's callbacks use this page's view model through the captured this, so it must not outlast
// the page either. Deleting a null pointer does nothing.
SessionProtectionsView::~SessionProtectionsView() {
    delete m_alert;
    delete m_browser;
}

Card* SessionProtectionsView::buildLocksCard() {
    QVBoxLayout* stack = nullptr;
    QWidget* content = cardContent(stack);
    m_locksTitle = new CardTitle(Symbol::lockOpen, QString());
    stack->addWidget(m_locksTitle);
    m_locksText = new KeyLabel(QString(), AppFont::callout(), DesignColor::secondaryLabel, true);
    stack->addWidget(m_locksText);
    m_locks = addList<SessionLockDelegate>(
        stack, QStringLiteral("locks"), m_viewModel.makeLocks(this), {},
        [this](const QModelIndex& index) {
            // data() without a role reads the display text, so the text shown in a row is also the
            // key by which the model finds the lock. A model that shortened or decorated that text
            // would break the restore.
            m_viewModel.restoreProfileProtection(index.data().toString());
        });
    m_locksCard = new Card(content);
    m_locksCard->setObjectName(QStringLiteral("locksCard"));
    return m_locksCard;
}

Card* SessionProtectionsView::buildSuspensionCard() {
    QVBoxLayout* stack = nullptr;
    QWidget* content = cardContent(stack);
    QHBoxLayout* header =
        titleRow(stack, Symbol::shieldSlash, Fr::text("Suspendre une protection"), 16);
    header->addSpacing(12);
    m_suspend = new Switch(QString(), SwitchTint::orange);
    m_suspend->setObjectName(QStringLiteral("suspension"));
    // The title row already shows the same words; the switch still gets them as its label in
    // retranslate().
    m_suspend->setLabelHidden(true);
    header->addWidget(m_suspend, 0, Qt::AlignVCenter);
    m_suspensionText =
        new KeyLabel(QString(), AppFont::callout(), DesignColor::secondaryLabel, true);
    stack->addWidget(m_suspensionText);
    m_rules = addList<SuspendableRuleDelegate>(
        stack, QStringLiteral("suspendableRules"), m_viewModel.makeSuspendableRules(this),
        [this](const QModelIndex& index) {
            // Asks for the opposite of what the row shows, where checked means suspended. A
            // checked row gives Checked != Checked, which is false, and lifts the suspension; an
            // unchecked row gives true and suspends the rule.
            m_viewModel.setRuleSuspended(index.data(SuspendableRulesModel::idRole).toString(),
                                         index.data(Qt::CheckStateRole).value<Qt::CheckState>() !=
                                             Qt::Checked);
        },
        {});
    // clicked is sent for the user's action and not for setChecked(). With toggled instead, the
    // updates from follow() and the reset below would come back here as new requests.
    connect(m_suspend, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel.requestSuspension(on);
        // The switch follows the model: turned on, it waits for the confirmation.
        m_suspend->setChecked(m_viewModel.state().suspensionEnabled);
    });
    m_suspensionCard = new Card(content);
    m_suspensionCard->setObjectName(QStringLiteral("suspensionCard"));
    return m_suspensionCard;
}

Card* SessionProtectionsView::buildTemporaryCard() {
    QVBoxLayout* stack = nullptr;
    QWidget* content = cardContent(stack);
    QHBoxLayout* header =
        titleRow(stack, Symbol::clockBadgeCheckmark, Fr::text("Protections temporaires"), 12);
    m_add = new QPushButton;
    m_add->setObjectName(QStringLiteral("addTemporaryProtection"));
    m_add->setAutoDefault(false);
    header->addWidget(m_add, 0, Qt::AlignVCenter);
    m_temporaryText =
        new KeyLabel(QString(), AppFont::callout(), DesignColor::secondaryLabel, true);
    stack->addWidget(m_temporaryText);
    m_temporary = addList<TemporaryProtectionDelegate>(
        stack, QStringLiteral("temporaryProtections"), m_viewModel.makeTemporaryProtections(this),
        {},
        [this](const QModelIndex& index) {
            m_viewModel.removeTemporaryProtection(
                index.data(TemporaryProtectionsModel::idRole).toString());
        },
        Fr::text("Aucune protection temporaire ajoutée"), AppFont::caption());
    connect(m_add, &QPushButton::clicked, this, &SessionProtectionsView::openBrowser);
    m_temporaryCard = new Card(content);
    m_temporaryCard->setObjectName(QStringLiteral("temporaryCard"));
    return m_temporaryCard;
}

void SessionProtectionsView::openBrowser() {
    if (!m_viewModel.state().canChange)
        return;
    // A browser still open is rejected first, so the pointer is free and two of them are not open
    // side by side.
    if (m_browser)
        m_browser->done(QDialog::Rejected);
    m_browser = new SessionRemoteBrowser(m_viewModel.makeBrowser(nullptr), window());
    m_browser->open();
}

void SessionProtectionsView::follow() {
    const SessionProtectionsViewModel::State& state = m_viewModel.state();
    // Compares with the state of the previous run, so it has to stay ahead of the assignment to
    // m_shown below. On the first run there is no earlier state and nothing is closed.
    if (m_shown && m_shown->profileID != state.profileID && m_browser)
        m_browser->done(QDialog::Rejected);
    m_locksCard->setVisible(state.hasLocks);
    // The three lists do not share one condition: locks follow canEditLocks, suspendable rules
    // canSuspendRules(), and temporary protections canChange.
    m_locks.rows->setEnabled(state.canEditLocks);
    m_suspend->setChecked(state.suspensionEnabled);
    m_suspend->setEnabled(state.canChange);
    m_rules.rows->setEnabled(state.canSuspendRules());
    m_add->setEnabled(state.canChange);
    m_temporary.rows->setEnabled(state.canChange);
    showRows(m_temporary, state.hasTemporaryProtections);
    m_shown = state;
    retranslate();
    followAlert();
}

// Keeps the question in step with confirmationPending. Pending and no alert opens one, pending
// with an alert leaves it alone, and no longer pending closes it, for example when the model drops
// the request by itself.
void SessionProtectionsView::followAlert() {
    const SessionProtectionsViewModel::State& state = m_viewModel.state();
    if (!state.confirmationPending) {
        if (m_alert)
            m_alert->done(QDialog::Rejected);
        return;
    }
    // Other state changes can arrive while the answer is awaited; without this return, each would
    // open a further question.
    if (m_alert)
        return;
    const QString message =
        state.isLocalTarget
            ? Fr::text("Vous pourrez suspendre les protections de votre choix sans autre "
                       "confirmation, pour autoriser les ajouts, remplacements et suppressions. "
                       "Désactivez l’interrupteur principal pour annuler ces suspensions. Les "
                       "journaux restent protégés sauf exception ciblée via le cadenas du volet "
                       "Dossier local cible. Les fichiers internes restent exclus.")
            : Fr::text("Vous pourrez suspendre les protections de votre choix sans autre "
                       "confirmation, pour autoriser les ajouts, remplacements et suppressions. "
                       "Désactivez l’interrupteur principal pour annuler ces suspensions. Les "
                       "journaux restent protégés sauf exception ciblée via le cadenas du volet "
                       "distant. Les fichiers internes restent exclus.");
    m_alert = new RuleAlert(
        this, QStringLiteral("allowSuspension"),
        environmentText(this, Fr::text("Autoriser la suspension des protections ?")),
        environmentText(this, message),
        environmentText(this, Fr::text("Autoriser pour cette session")),
        [this] { m_viewModel.confirmSuspension(); },
        // Any other way the question goes drops the request.
        [this] { m_viewModel.cancelSuspension(); });
    // follow() runs retranslate(), which updates this button, before it gets here, so a new alert
    // would otherwise miss the current value until the next change.
    m_alert->setConfirmEnabled(state.canChange);
    m_alert->open();
}

// Runs on state changes as well as language changes, because several texts depend on whether the
// target is a local folder. It therefore reads the model's state and not m_shown.
void SessionProtectionsView::retranslate() {
    const SessionProtectionsViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
    // These two functions take the language and return finished text, hence setVerbatim(); the
    // labels set with setKey() are given the text key instead.
    m_locksTitle->label()->setVerbatim(
        SessionProtectionsViewModel::locksTitle(state.isLocalTarget, language));
    m_locksText->setVerbatim(SessionProtectionsViewModel::locksExplanation(language));
    m_suspend->setLabel(environmentText(this, Fr::text("Suspendre une protection")));
    m_suspensionText->setKey(
        state.isLocalTarget
            ? Fr::text("Une protection suspendue autorise les ajouts, remplacements et "
                       "suppressions. Les journaux restent protégés sauf exception ciblée via le "
                       "cadenas du volet Dossier local cible. Les fichiers internes restent "
                       "exclus.")
            : Fr::text("Une protection suspendue autorise les ajouts, remplacements et "
                       "suppressions. Les journaux restent protégés sauf exception ciblée via le "
                       "cadenas du volet distant. Les fichiers internes restent exclus."));
    m_add->setText(environmentText(this, state.isLocalTarget
                                             ? Fr::text("Ajouter depuis le dossier local cible")
                                             : Fr::text("Ajouter depuis le serveur")));
    // The icon is made with a colour taken from the current palette and does not follow later
    // changes, which is why changeEvent() also calls this function on PaletteChange.
    m_add->setIcon(symbolIcon(Symbol::plus, designColor(DesignColor::primaryLabel, palette())));
    m_temporaryText->setKey(
        state.isLocalTarget
            ? Fr::text("Sélectionnez un élément du dossier local cible à ignorer pour cette "
                       "session. Son contenu reste intact.")
            : Fr::text("Sélectionnez un fichier ou un dossier distant à ignorer pour cette "
                       "session. Son contenu reste intact."));
    // An alert that is already open keeps its wording; what changes is whether it can be
    // confirmed, and follow() relies on this line for that.
    if (m_alert)
        m_alert->setConfirmEnabled(state.canChange);
}

void SessionProtectionsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
