#include "ui/rules/SessionProtectionsView.h"

#include "app/viewmodels/SessionListModels.h"
#include "core/LocalizedText.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/PageColumn.h"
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

namespace {

QWidget* cardContent(QVBoxLayout*& stack) {
    auto* content = new QWidget;
    stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(12);
    return content;
}

} // namespace

SessionProtectionsView::SessionProtectionsView(SessionProtectionsViewModel& viewModel, bool,
                                               QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(QStringLiteral("sessionProtectionsView"));
    QVBoxLayout* column = makePageColumn(this, QStringLiteral("sessionContent")).column;
    m_header = new ProfilePageHeader(
        {Fr::text("Ces choix disparaissent quand vous quittez Vistrel ou changez de profil. "
                  "Modifier une protection impose une nouvelle analyse.")});
    column->addWidget(m_header);
    m_confirmationSlot = new QVBoxLayout;
    m_confirmationSlot->setObjectName(QStringLiteral("manualTransferConfirmationSlot"));
    m_confirmationSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_confirmationSlot);
    column->addWidget(buildLocksCard());
    column->addWidget(buildSuspensionCard());
    column->addWidget(buildTemporaryCard());
    column->addStretch(1);
    connect(&m_viewModel, &ViewModel::changed, this, &SessionProtectionsView::follow);
    retranslate();
    follow();
}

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
    m_locksModel = m_viewModel.makeLocks(this);
    m_locks = new RowList(QStringLiteral("locks"));
    auto* delegate = new SessionLockDelegate(m_locks);
    m_locks->setItemDelegate(delegate);
    m_locks->setModel(m_locksModel);
    stack->addWidget(m_locks);
    const auto restore = [this](const QModelIndex& index) {
        m_viewModel.restoreProfileProtection(index.data().toString());
    };
    connect(delegate, &RowDelegate::partClicked, this,
            [restore](const QModelIndex& index, RowDelegate::Part) { restore(index); });
    connect(m_locks, &RowList::removeRequested, this, restore);
    m_locksCard = new Card(content);
    m_locksCard->setObjectName(QStringLiteral("locksCard"));
    return m_locksCard;
}

Card* SessionProtectionsView::buildSuspensionCard() {
    QVBoxLayout* stack = nullptr;
    QWidget* content = cardContent(stack);
    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    header->addWidget(new CardTitle(Symbol::shieldSlash, Fr::text("Suspendre une protection")), 0,
                      Qt::AlignVCenter);
    header->addStretch(1);
    header->addSpacing(12);
    m_suspend = new Switch(QString(), SwitchTint::orange);
    m_suspend->setObjectName(QStringLiteral("suspension"));
    m_suspend->setLabelHidden(true);
    header->addWidget(m_suspend, 0, Qt::AlignVCenter);
    stack->addLayout(header);
    m_suspensionText =
        new KeyLabel(QString(), AppFont::callout(), DesignColor::secondaryLabel, true);
    stack->addWidget(m_suspensionText);
    m_rulesModel = m_viewModel.makeSuspendableRules(this);
    m_rules = new RowList(QStringLiteral("suspendableRules"));
    auto* delegate = new SuspendableRuleDelegate(m_rules);
    m_rules->setItemDelegate(delegate);
    m_rules->setModel(m_rulesModel);
    stack->addWidget(m_rules);
    const auto toggle = [this](const QModelIndex& index) {
        m_viewModel.setRuleSuspended(index.data(SuspendableRulesModel::idRole).toString(),
                                     index.data(Qt::CheckStateRole).value<Qt::CheckState>() !=
                                         Qt::Checked);
    };
    connect(delegate, &RowDelegate::partClicked, this,
            [toggle](const QModelIndex& index, RowDelegate::Part) { toggle(index); });
    connect(m_rules, &RowList::toggleRequested, this, toggle);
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
    auto* header = new QHBoxLayout;
    header->addWidget(
        new CardTitle(Symbol::clockBadgeCheckmark, Fr::text("Protections temporaires")), 0,
        Qt::AlignVCenter);
    header->addStretch(1);
    m_add = new QPushButton;
    m_add->setObjectName(QStringLiteral("addTemporaryProtection"));
    m_add->setAutoDefault(false);
    header->addWidget(m_add, 0, Qt::AlignVCenter);
    stack->addLayout(header);
    m_temporaryText =
        new KeyLabel(QString(), AppFont::callout(), DesignColor::secondaryLabel, true);
    stack->addWidget(m_temporaryText);
    m_temporaryModel = m_viewModel.makeTemporaryProtections(this);
    m_temporary = new RowList(QStringLiteral("temporaryProtections"));
    auto* delegate = new TemporaryProtectionDelegate(m_temporary);
    m_temporary->setItemDelegate(delegate);
    m_temporary->setModel(m_temporaryModel);
    stack->addWidget(m_temporary);
    m_noTemporary = new KeyLabel(Fr::text("Aucune protection temporaire ajoutée"),
                                 AppFont::caption(), DesignColor::secondaryLabel, true);
    stack->addWidget(m_noTemporary);
    const auto remove = [this](const QModelIndex& index) {
        m_viewModel.removeTemporaryProtection(
            index.data(TemporaryProtectionsModel::idRole).toString());
    };
    connect(delegate, &RowDelegate::partClicked, this,
            [remove](const QModelIndex& index, RowDelegate::Part) { remove(index); });
    connect(m_temporary, &RowList::removeRequested, this, remove);
    connect(m_add, &QPushButton::clicked, this, &SessionProtectionsView::openBrowser);
    m_temporaryCard = new Card(content);
    m_temporaryCard->setObjectName(QStringLiteral("temporaryCard"));
    return m_temporaryCard;
}

void SessionProtectionsView::openBrowser() {
    if (!m_viewModel.state().canChange)
        return;
    if (m_browser)
        m_browser->done(QDialog::Rejected);
    m_browser = new SessionRemoteBrowser(m_viewModel.makeBrowser(nullptr), window());
    m_browser->open();
}

void SessionProtectionsView::follow() {
    const SessionProtectionsViewModel::State& state = m_viewModel.state();
    if (m_shown && m_shown->profileID != state.profileID && m_browser)
        m_browser->done(QDialog::Rejected);
    m_locksCard->setVisible(state.hasLocks);
    m_locks->setEnabled(state.canEditLocks);
    m_suspend->setChecked(state.suspensionEnabled);
    m_suspend->setEnabled(state.canChange);
    m_rules->setEnabled(state.canSuspendRules());
    m_add->setEnabled(state.canChange);
    m_temporary->setEnabled(state.canChange);
    m_temporary->setVisible(state.hasTemporaryProtections);
    m_noTemporary->setVisible(!state.hasTemporaryProtections);
    m_shown = state;
    retranslate();
    followAlert();
}

void SessionProtectionsView::followAlert() {
    const SessionProtectionsViewModel::State& state = m_viewModel.state();
    if (!state.confirmationPending) {
        if (m_alert)
            m_alert->done(QDialog::Rejected);
        return;
    }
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
    m_alert->setConfirmEnabled(state.canChange);
    m_alert->open();
}

void SessionProtectionsView::retranslate() {
    const SessionProtectionsViewModel::State& state = m_viewModel.state();
    const AppLanguage language = environmentLanguage(this);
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
    m_add->setIcon(symbolIcon(Symbol::plus, designColor(DesignColor::primaryLabel, palette())));
    m_temporaryText->setKey(
        state.isLocalTarget
            ? Fr::text("Sélectionnez un élément du dossier local cible à ignorer pour cette "
                       "session. Son contenu reste intact.")
            : Fr::text("Sélectionnez un fichier ou un dossier distant à ignorer pour cette "
                       "session. Son contenu reste intact."));
    if (m_alert)
        m_alert->setConfirmEnabled(state.canChange);
}

void SessionProtectionsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
