/*
 * Builds the page of a profile's deployment settings: a card for the combined transfer, a card for
 * the conflict policy and the card for manual confirmations. The two build functions create
 * widgets without their final texts, and follow() fills in wording, values and enabled states from
 * the view model, at the start and after each change of the model or of the language. User choices
 * go to the model through its setters, each followed by a request for follow(), so the controls
 * return to what the model holds. The manual confirmation card follows the same model by itself
 * and is not updated here.
 */
#include "ui/profiles/ProfileDeploymentView.h"

#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/ManualIcon.h"
#include "ui/design/NamedControls.h"
#include "ui/design/PageColumn.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ManualTransferConfirmationCard.h"
#include "ui/profiles/ProfileEditorParts.h"
#include "ui/profiles/ProfileWidgets.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The order of the menu entries. Each entry carries its policy as item data, so this order can
// change without altering what a choice means.
constexpr AutoRemoteConflictPolicy policies[] = {AutoRemoteConflictPolicy::local,
                                                 AutoRemoteConflictPolicy::remote,
                                                 AutoRemoteConflictPolicy::ask};

// The menu entry and the explanation of a policy, for a server or a local target folder.
struct PolicyTexts {
    // entry and explanation serve a server, localEntry and localExplanation a local target folder.
    // follow() picks between them by the protocol.
    QString entry;
    QString localEntry;
    QString explanation;
    QString localExplanation;
};

// Returns the French source texts; the caller passes them through environmentText() for the
// current language. The last policy falls out of the switch to the final return.
PolicyTexts policyTexts(AutoRemoteConflictPolicy policy) {
    switch (policy) {
    case AutoRemoteConflictPolicy::local:
        return {Fr::text("Conserver la version locale"),
                Fr::text("Conserver la version de la source"),
                Fr::text("La version locale fait référence en cas de conflit, y compris si le "
                         "fichier a été supprimé localement. Les protections restent appliquées."),
                Fr::text("La version du dossier local source fait référence en cas de conflit, y "
                         "compris si le fichier y a été supprimé. Les protections restent "
                         "appliquées.")};
    case AutoRemoteConflictPolicy::remote:
        return {Fr::text("Conserver la version distante"),
                Fr::text("Conserver la version de la cible"),
                Fr::text("Ignore les éléments en conflit pour ce transfert, sans télécharger la "
                         "version distante."),
                Fr::text("Ignore les éléments en conflit pour ce transfert, sans recopier la "
                         "version du dossier local cible dans le dossier local source.")};
    case AutoRemoteConflictPolicy::ask:
        break;
    }
    const QString ask = Fr::text("Demander à chaque analyse");
    const QString presents = Fr::text("Présente les conflits après chaque analyse pour choisir la "
                                      "version à conserver avant le transfert.");
    // These two texts name neither a server nor a folder, so the same pair serves both kinds of
    // target.
    return {ask, ask, presents, presents};
}

} // namespace

// The header starts without help texts because they contain the profile's name, which follow()
// supplies. The false given to the manual card selects the profile's own choices instead of the
// session's.
ProfileDeploymentView::ProfileDeploymentView(ProfileEditorViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_header(new ProfilePageHeader({}))
    , m_manual(new ManualTransferConfirmationCard(viewModel, false)) {
    setObjectName(QStringLiteral("profileDeploymentView"));
    const PageColumn page =
        makePageColumn(this, QStringLiteral("profileDeploymentContent"), Qt::ScrollBarAlwaysOn);
    m_scroll = page.scroll;
    QVBoxLayout* column = page.column;
    column->addWidget(m_header);
    // Both build functions fill members that follow() uses unchecked, so they must run before it.
    m_combinedCard = buildCombinedCard();
    column->addWidget(m_combinedCard);
    m_conflictCard = buildConflictCard();
    column->addWidget(m_conflictCard);
    column->addWidget(m_manual);
    column->addStretch(1);

    // Gives the page its first texts and values; until this call the labels and menu entries are
    // empty.
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &ProfileDeploymentView::follow);
}

// Stores the labels and switches in members and returns the finished card. The second switch
// depends on the first: follow() disables it while the combined transfer is on.
Card* ProfileDeploymentView::buildCombinedCard() {
    auto* content = new QWidget;
    auto* column = flushColumn(content, 12);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(16);
    const SymbolTitleRow heading = symbolTitleRow(Symbol::arrowTriangle2Circlepath, 8, true);
    m_combinedTitle = heading.title;
    titleRow->addLayout(heading.row, 1);
    titleRow->addSpacing(12);
    m_combined = makeSwitch(QStringLiteral("combinedTransfer"));
    titleRow->addWidget(m_combined, 0, Qt::AlignVCenter);
    column->addLayout(titleRow);
    m_combinedText = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_combinedText);
    column->addWidget(dividerLine());

    auto* withoutRow = new QHBoxLayout;
    // The left margin sets this row in from the title row above, marking it as subordinate to the
    // combined transfer.
    withoutRow->setContentsMargins(28, 0, 0, 0);
    withoutRow->setSpacing(16);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    m_withoutTitle = textLabel(AppFont::body().weighted(QFont::Medium), std::nullopt, true);
    lines->addWidget(m_withoutTitle);
    m_withoutText = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    lines->addWidget(m_withoutText);
    withoutRow->addLayout(lines, 1);
    withoutRow->addSpacing(12);
    m_withoutConfirmation = makeSwitch(QStringLiteral("transfersWithoutConfirmation"));
    withoutRow->addWidget(m_withoutConfirmation, 0, Qt::AlignTop);
    column->addLayout(withoutRow);

    // The switch has already changed when clicked arrives, so follow() is requested even if the
    // model leaves its value as it was. It also updates the second row, whose text and
    // availability depend on this value.
    connect(m_combined, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel.setCombinedTransfer(on);
        followNextTurn(this, [this] { follow(); });
    });
    // Stores the choice only; the model's value, read back by follow(), decides what the switch
    // finally shows.
    connect(m_withoutConfirmation, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel.setTransfersWithoutConfirmation(on);
        followNextTurn(this, [this] { follow(); });
    });
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("combinedCard"));
    return card;
}

// Puts the icon in a column of its own beside the texts and the policy menu. The menu's entries
// are created here once; later updates change only their wording and the selection.
Card* ProfileDeploymentView::buildConflictCard() {
    auto* content = new QWidget;
    auto* row = flushRow(content, 14);
    auto* icon = new ManualIcon(ManualGlyph::folderSync);
    icon->setColor(DesignColor::brandBlue);
    icon->setFixedSize(24, 24);
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(2, 0, 2, 0);
    iconColumn->addWidget(icon, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The stretch takes up the height left under the icon, which keeps it level with the title
    // when the texts wrap onto more lines.
    iconColumn->addStretch(1);
    row->addLayout(iconColumn);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    m_conflictTitle = textLabel(cardTitleFont(), std::nullopt, true);
    column->addWidget(m_conflictTitle);
    m_conflictText = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_conflictText);
    m_policy = new QComboBox;
    m_policy->setObjectName(QStringLiteral("conflictPolicy"));
    // The entries change length with the language and with the kind of target, so the menu's width
    // follows its contents.
    m_policy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const AutoRemoteConflictPolicy policy : policies)
        m_policy->addItem(QString(), int(policy));
    // Screen readers on Linux name a combo box by its label.
    m_conflictTitle->setBuddy(m_policy);
    column->addWidget(m_policy, 0, Qt::AlignLeft);
    m_policyExplanation = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_policyExplanation);
    m_nextAnalyses = textLabel(AppFont::caption(), DesignColor::secondaryLabel, true);
    column->addWidget(m_nextAnalyses);
    row->addLayout(column, 1);
    // activated is emitted for a choice by the user and not by setCurrentIndex(), so follow() can
    // move the selection without storing it again.
    connect(m_policy, &QComboBox::activated, this, &ProfileDeploymentView::choosePolicy);
    auto* card = new Card(content);
    card->setObjectName(QStringLiteral("conflictCard"));
    return card;
}

// Takes the policy from the chosen entry's data, not from its position. follow() then selects the
// entry of the policy the model really holds, which undoes a refused choice.
void ProfileDeploymentView::choosePolicy(int index) {
    m_viewModel.setConflictPolicy(AutoRemoteConflictPolicy(m_policy->itemData(index).toInt()));
    followNextTurn(this, [this] { follow(); });
}

// Rewrites all the texts and values of the two cards from the state. It reads nothing back from
// the controls except the policies stored in the menu, so repeated calls give the same result.
void ProfileDeploymentView::follow() {
    const ProfileEditorViewModel::State& state = m_viewModel.state();
    const bool local = state.protocol == RemoteProtocol::local;
    const bool combined = state.combinedTransfer;
    const bool locked = state.areSettingsLocked();

    // The profile's name fills %1, so a profile called Blog is announced as « Blog ». This has to
    // be set again on each change, as another profile may be selected or the name edited.
    m_header->setHelp({LocalizableText(Fr::text("Ces réglages s’appliquent uniquement au profil "
                                                "« %1 »."),
                                       {state.profileName}),
                       LocalizableText(Fr::text("Les protections du profil restent appliquées "
                                                "quel que soit le mode de déploiement."))});

    const QString combinedTitle = environmentText(this, Fr::text("Analyser et transférer"));
    m_combinedTitle->setText(combinedTitle);
    m_combined->setLabel(combinedTitle);
    m_combined->setChecked(combined);
    m_combinedText->setText(environmentText(
        this, Fr::text("Un seul bouton enchaîne l’analyse et le transfert pour ce profil, sans "
                       "confirmation du plan, en respectant ses protections. Désactivez-le pour "
                       "garder les deux boutons Analyser et Lancer le transfert.")));
    const QString withoutTitle =
        environmentText(this, Fr::text("Lancer le transfert sans confirmation"));
    m_withoutTitle->setText(withoutTitle);
    // Only the switch is disabled below, not this label, so its colour is dimmed here to match.
    setTextColor(m_withoutTitle,
                 combined ? DesignColor::secondaryLabel : DesignColor::primaryLabel);
    m_withoutConfirmation->setLabel(withoutTitle);
    // The stored choice stays visible even while the combined transfer makes the switch
    // unavailable, and it applies again once that mode is off.
    m_withoutConfirmation->setChecked(state.transfersWithoutConfirmation);
    // Availability has two levels: this one and the card's own below. With the settings locked and
    // the combined transfer off, the switch is still unusable because its card is disabled.
    m_withoutConfirmation->setEnabled(!combined);
    const QString withoutText =
        combined ? Fr::text("Disponible quand Analyser et transférer est désactivé : ce mode ne "
                            "demande déjà aucune confirmation.")
        : local ? Fr::text("Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la "
                           "fenêtre « Confirmer le déploiement ». Relisez le plan avant : les "
                           "fichiers supprimés vont dans la Corbeille ou dans « Versions "
                           "remplacées », jamais effacés.")
                : Fr::text("Après l’analyse, « Lancer le transfert » démarre aussitôt, sans la "
                           "fenêtre « Confirmer le déploiement ». Relisez le plan avant : les "
                           "suppressions sont définitives.");
    m_withoutText->setText(environmentText(this, withoutText));
    m_combinedCard->setEnabled(!locked);

    const QString conflictTitle = environmentText(
        this, local ? Fr::text("Fichier modifié dans le dossier local cible depuis la dernière "
                               "copie")
                    : Fr::text("Fichier modifié sur le serveur depuis le dernier envoi"));
    m_conflictTitle->setText(conflictTitle);
    // The menu has no title of its own, so it takes the card's title as its accessible name,
    // renewed with each change of wording.
    m_policy->setAccessibleName(conflictTitle);
    m_conflictText->setText(environmentText(
        this, local ? Fr::text("Quand un fichier déjà copié par Vistrel a été changé ou supprimé "
                               "dans le dossier local cible par quelqu’un d’autre, l’analyse "
                               "applique ce choix. Les protections restent appliquées.")
                    : Fr::text("Quand un fichier déjà publié par Vistrel a été changé ou "
                               "supprimé sur le serveur par quelqu’un d’autre, l’analyse "
                               "applique ce choix. Les protections restent appliquées.")));
    // Renames the entries in place instead of rebuilding the menu, which keeps their data and the
    // current selection.
    for (int index = 0; index < m_policy->count(); ++index) {
        const PolicyTexts texts =
            policyTexts(AutoRemoteConflictPolicy(m_policy->itemData(index).toInt()));
        m_policy->setItemText(index, environmentText(this, local ? texts.localEntry : texts.entry));
    }
    // Looks the entry up by its data, independent of the menu's order. A policy absent from the
    // list would give -1 and leave nothing selected.
    m_policy->setCurrentIndex(m_policy->findData(int(state.conflictPolicy)));
    // The explanation comes from the state's policy, the same source as the selection above, so
    // the two agree.
    const PolicyTexts shown = policyTexts(state.conflictPolicy);
    m_policyExplanation->setText(
        environmentText(this, local ? shown.localExplanation : shown.explanation));
    m_nextAnalyses->setText(
        environmentText(this, Fr::text("Ce choix s’applique aux prochaines analyses.")));
    // The lock is applied to each of the two cards and not to the page, so the page can still be
    // scrolled. The manual card applies the same lock itself.
    m_conflictCard->setEnabled(!locked);
}

void ProfileDeploymentView::changeEvent(QEvent* event) {
    // All the page's texts are written in follow(), so one call is enough for a new language. The
    // manual card has its own handler for this event.
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
