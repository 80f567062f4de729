/*
 * Lays out three of the settings pages: deployment, quick access and data. The quick-access and
 * data pages keep a reference to the shared view model, write its state into their widgets in
 * follow(), and run that once at the end of construction, then at each model change and each
 * change of language. Quick-access controls hand their value to the model and follow it at once.
 * The deployment page has no follow() because its remote editing card does this itself. The reset
 * is only requested here, by a signal that SettingsView answers by opening the sheet.
 */
#include "ui/settings/SettingsPages.h"

#include "app/viewmodels/SettingsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/archives/ArchiveParts.h"
#include "ui/archives/ConfigurationArchivePage.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/NamedControls.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/Switch.h"
#include "ui/profiles/DefaultProfilePicker.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/settings/SettingsCards.h"
#include "ui/settings/SettingsParts.h"
#include "ui/settings/ShortcutSettingsView.h"
#include "ui/sync/CloudSyncActivationSheet.h"
#include "ui/sync/SyncView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// The first paragraph of the header on all three pages, kept in one place so that they say the
// same thing.
QString everywhere() {
    return Fr::text("Ces réglages s’appliquent à toute l’application, quel que soit le profil.");
}

} // namespace

// Keeps no reference to the view model: it only passes it on to the remote editing card.
DeploymentSettingsPage::DeploymentSettingsPage(SettingsViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_manualSlot(new ScreenSlot(QStringLiteral("manualTransferSettingsSlot")))
    , m_remoteEditing(new RemoteEditingSettingsCard(viewModel)) {
    setObjectName(QStringLiteral("deploymentSettingsPage"));
    QVBoxLayout* column = settingsPageColumn(this);
    column->addWidget(new ProfilePageHeader(
        {everywhere(),
         Fr::text("Les confirmations se règlent dans Profils > Déploiement et Cette "
                  "session."),
         Fr::text("Avec le même emplacement, www/css/style.css conserve son chemin depuis les "
                  "dossiers local et distant, même si l’autre volet affiche www/system."),
         Fr::text("L’espace de travail des fichiers distants se trouve toujours dans le dossier "
                  "Espace de travail de l’application.")}));
    // The slot is empty at this point; SettingsView fills it with the manual transfer section,
    // which therefore appears above the remote editing card.
    column->addWidget(m_manualSlot);
    column->addWidget(m_remoteEditing);
}

// The two titles and the shortcut card are not in the initialiser list: the body sets them while
// it builds the cards, and has to do so before the closing follow(), which uses all three.
QuickAccessSettingsPage::QuickAccessSettingsPage(SettingsViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_connection(makeSwitch(QStringLiteral("automaticConnectionSwitch")))
    , m_connectionNote(settingsNote(QStringLiteral("automaticConnectionNote")))
    , m_picker(new DefaultProfilePicker)
    , m_background(makeSwitch(QStringLiteral("backgroundSwitch")))
    , m_backgroundNote(settingsNote(QStringLiteral("backgroundNote")))
    , m_noTrayNote(settingsNote(QStringLiteral("noTrayNote")))
    , m_shortcut(new ShortcutSettingsView(viewModel)) {
    setObjectName(QStringLiteral("quickAccessSettingsPage"));
    QVBoxLayout* page = settingsPageColumn(this);
    page->addWidget(new ProfilePageHeader({everywhere()}));

    // The note goes in with the heading, so the picker added afterwards comes under it.
    const HeadedCard connection =
        headedCard(QStringLiteral("automaticConnectionCard"), 14, Symbol::boltHorizontalCircle,
                   QStringLiteral("automaticConnectionTitle"), m_connection, m_connectionNote);
    m_connectionTitle = connection.title;
    m_picker->setObjectName(QStringLiteral("defaultProfilePicker"));
    m_picker->setMaximumWidth(DefaultProfilePicker::idealWidth);
    connection.column->addWidget(m_picker, 0, Qt::AlignHCenter);
    page->addWidget(connection.card);

    const HeadedCard background =
        headedCard(QStringLiteral("backgroundCard"), 12, Symbol::macwindow,
                   QStringLiteral("backgroundTitle"), m_background, m_backgroundNote);
    m_backgroundTitle = background.title;
    // A second note under the permanent one; follow() shows it only when the state asks for it.
    background.column->addWidget(m_noTrayNote);
    page->addWidget(background.card);

    // settingsCard() fills this in. The card gets no heading here, only the shortcut view.
    QVBoxLayout* column = nullptr;
    Card* shortcutCard = settingsCard(QStringLiteral("shortcutCard"), 14, &column);
    column->addWidget(m_shortcut);
    m_shortcutCard = shortcutCard;
    page->addWidget(shortcutCard);

    // The three handlers work alike: hand the choice to the model, then follow it, so that a
    // choice the model did not keep does not stay on screen. Listening to clicked rather than
    // toggled keeps the setChecked() calls of follow() from coming back here.
    connect(m_connection, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel.setAutomaticConnection(on);
        follow();
    });
    connect(m_picker, &DefaultProfilePicker::profileChosen, this, [this](const QUuid& id) {
        m_viewModel.chooseDefaultProfile(id);
        follow();
    });
    connect(m_background, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel.setKeepRunning(on);
        follow();
    });
    connect(&m_viewModel, &ViewModel::changed, this, &QuickAccessSettingsPage::follow);
    follow();
}

// Writes every text and value again from the state, whatever changed, so one method serves the
// first display, a model change and a change of language.
void QuickAccessSettingsPage::follow() {
    const SettingsViewModel::State& state = m_viewModel.state();
    const QString connection = environmentText(this, Fr::text("Connexion automatique"));
    m_connectionTitle->setText(connection);
    m_connection->setLabel(connection);
    m_connection->setChecked(state.automaticConnection);
    m_connection->setEnabled(state.connectionControlsEnabled);
    m_connectionNote->setText(environmentText(
        this, Fr::text("Connecte Vistrel au profil choisi au lancement de l’application.")));
    // The options go in before the selection, so that the selection is made in the current list
    // and not in the previous one.
    m_picker->setOptions(state.profileOptions);
    // Without a selection in the state, the picker is left as setOptions() leaves it.
    if (state.pickerSelection)
        m_picker->setSelection(*state.pickerSelection);
    m_picker->setAccessibleName(environmentText(this, Fr::text("Profil par défaut")));
    // The same flag as for the switch above: the switch and the picker are enabled or disabled
    // together.
    m_picker->setEnabled(state.connectionControlsEnabled);

    m_backgroundTitle->setText(environmentText(this, Fr::text("Fonctionnement en arrière-plan")));
    m_background->setLabel(
        environmentText(this, Fr::text("Rester ouvert après fermeture de la fenêtre")));
    m_background->setChecked(state.keepRunning);
    m_background->setEnabled(state.backgroundSwitchEnabled);
    m_backgroundNote->setText(environmentText(
        this, Fr::text("Activé : fermer la fenêtre la masque et Vistrel reste accessible dans la "
                       "zone de notification. Désactivé : fermer la fenêtre quitte "
                       "l’application.")));
    m_noTrayNote->setText(environmentText(
        this, Fr::text("Ce bureau n’affiche pas de zone de notification : fermer la fenêtre "
                       "quitte l’application.")));
    m_noTrayNote->setVisible(state.showsNoTrayNote);
    // Disabling the card disables the shortcut view inside it too, since Qt passes the disabled
    // state on to child widgets.
    m_shortcutCard->setEnabled(state.shortcutEditorEnabled);
}

// A change of language brings no change of the model, so the texts have to be written again from
// here.
void QuickAccessSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

// Takes the factory besides the view model because the archive page and the sync view are made
// from it; the reset card works with the settings view model alone.
DataSettingsPage::DataSettingsPage(SettingsViewModel& viewModel, const ViewModelFactory& viewModels,
                                   QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_archives(new ConfigurationArchivePage(viewModels))
    , m_syncSlot(new ScreenSlot(QStringLiteral("syncPageSlot")))
    , m_resetText(settingsNote(QStringLiteral("resetText")))
    , m_resetMessage(new SymbolLabel(Symbol::checkmarkCircle, DesignColor::systemGreen,
                                     QStringLiteral("resetMessage")))
    , m_resetProgress(new BusyIndicator(BusyIndicatorSize::small))
    , m_resetButton(new QPushButton) {
    setObjectName(QStringLiteral("dataSettingsPage"));
    QVBoxLayout* page = settingsPageColumn(this);
    page->addWidget(new ProfilePageHeader(
        {everywhere(),
         Fr::text("Les profils sont toujours chiffrés dans Profils/profiles.vistrel. Le trousseau "
                  "du bureau de cet ordinateur conserve leur clé ; utilisez Exporter pour les "
                  "transférer sur un autre ordinateur.")}));
    page->addWidget(m_archives);
    // The sync view is made with the page, whether or not the section shows; follow() then only
    // tells the slot if it is wanted.
    m_syncSlot->slotLayout()->addWidget(new SyncView(viewModels));
    page->addWidget(m_syncSlot);
    // Comes on top of the column's own 18 points, so the reset card stands 30 points below what
    // precedes it.
    page->addSpacing(12);

    QVBoxLayout* column = nullptr;
    m_resetCard = settingsCard(QStringLiteral("resetCard"), 12, &column);
    // A heading without a control on its row; only the text label is kept, for follow() to word.
    const SettingsHeading heading =
        settingsHeading(Symbol::arrowCounterclockwise, QStringLiteral("resetTitle"));
    m_resetTitle = heading.text;
    column->addWidget(heading.widget);
    column->addWidget(m_resetText);
    m_resetMessage->setTextFont(AppFont::caption());
    setTextColor(m_resetMessage->label(), DesignColor::successText);
    column->addWidget(m_resetMessage);
    auto* row = new QHBoxLayout;
    // The stretch pushes the progress indicator and the button to the trailing edge, the indicator
    // just before the button.
    row->addStretch(1);
    m_resetProgress->setObjectName(QStringLiteral("resetProgress"));
    row->addWidget(m_resetProgress, 0, Qt::AlignVCenter);
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    setTextColor(m_resetButton, DesignColor::failureText);
    row->addWidget(m_resetButton);
    column->addLayout(row);
    page->addWidget(m_resetCard);

    // Asks the model again at the time of the click, as the button's enabled state dates from the
    // last follow(). SettingsView asks once more before it opens the sheet.
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        if (m_viewModel.mayOpenResetSheet())
            Q_EMIT resetRequested();
    });
    connect(&m_viewModel, &ViewModel::changed, this, &DataSettingsPage::follow);
    follow();
}

void DataSettingsPage::follow() {
    const SettingsViewModel::State& state = m_viewModel.state();
    // The slot is told at each change, so the sync section can come and go while the page is open.
    m_syncSlot->setWanted(state.showsSyncSection);
    m_resetTitle->setText(environmentText(this, Fr::text("Réinitialiser Vistrel")));
    m_resetText->setText(environmentText(
        this, Fr::text("Restaure tous les réglages par défaut et supprime les profils, leurs mots "
                       "de passe enregistrés et l’historique. Les fichiers locaux, distants et "
                       "les sauvegardes existantes sont conservés. Une confirmation explicite est "
                       "demandée.")));
    // The message takes part in the layout only while the state holds one. Its text is shown as
    // the state gives it, without environmentText(); when there is none, the label keeps its old
    // text, hidden.
    m_resetMessage->setVisible(state.resetMessage.has_value());
    if (state.resetMessage)
        m_resetMessage->setText(*state.resetMessage);
    // During a reset SettingsView also disables the whole view, so this indicator is what tells
    // the user that work is going on.
    m_resetProgress->setVisible(state.isResetting);
    m_resetButton->setText(environmentText(this, Fr::text("Restaurer les réglages par défaut…")));
    m_resetButton->setEnabled(state.canReset);
}

void DataSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
