/*
 * Lays out one card with a switch and two radio buttons and ties each to a field of the view
 * model. A click writes its field, then follow() sets the controls again from the state; the
 * model's changed signal leads to the same method. The texts are set there too, so a locale change
 * only needs another follow().
 */
#include "ui/settings/ManualTransferSettingsView.h"

#include "app/viewmodels/ManualTransferSettingsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/AppFont.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/DividerLine.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/NamedControls.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/settings/SettingsParts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vistrel {

// Members without an initialiser here, the titles, are assigned in the body and are not valid
// before that. follow() uses them, so it runs last.
ManualTransferSettingsView::ManualTransferSettingsView(ManualTransferSettingsViewModel& viewModel,
                                                       QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_doubleClick(makeSwitch(QStringLiteral("doubleClickSwitch")))
    , m_doubleClickNote(settingsNote(QStringLiteral("doubleClickNote")))
    , m_destination(new QButtonGroup(this))
    , m_samePlace(new QRadioButton)
    , m_openFolder(new QRadioButton) {
    setObjectName(QStringLiteral("manualTransferSettings"));
    QVBoxLayout* column = nullptr;
    Card* card = settingsCard(QStringLiteral("manualTransferCardSurface"), 16, &column);
    // The view itself adds no margin or gap; the card is its only direct content.
    flushColumn(this, 0)->addWidget(card);
    const SettingsHeading heading =
        settingsHeading(Symbol::arrowLeftArrowRight, QStringLiteral("manualTransferTitle"));
    m_title = heading.text;
    column->addWidget(heading.widget);

    auto* doubleClick = new QVBoxLayout;
    doubleClick->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    m_doubleClickTitle =
        textLabel(AppFont::subheadline().weighted(QFont::DemiBold), std::nullopt, true);
    m_doubleClickTitle->setObjectName(QStringLiteral("doubleClickTitle"));
    row->addWidget(m_doubleClickTitle, 1);
    row->addSpacing(12);
    row->addWidget(m_doubleClick, 0, Qt::AlignVCenter);
    doubleClick->addLayout(row);
    doubleClick->addWidget(m_doubleClickNote);
    column->addLayout(doubleClick);
    column->addWidget(new DividerLine);

    auto* destination = new QVBoxLayout;
    destination->setSpacing(8);
    m_destinationTitle =
        textLabel(AppFont::subheadline().weighted(QFont::DemiBold), std::nullopt, true);
    m_destinationTitle->setObjectName(QStringLiteral("destinationTitle"));
    destination->addWidget(m_destinationTitle);
    m_samePlace->setObjectName(QStringLiteral("samePlace"));
    m_openFolder->setObjectName(QStringLiteral("openFolder"));
    // The group is exclusive by default, so checking one button clears the other. follow() relies
    // on this and only checks the wanted one.
    m_destination->addButton(m_samePlace);
    m_destination->addButton(m_openFolder);
    for (QRadioButton* button : {m_samePlace, m_openFolder}) {
        setAppFont(button, AppFont::body());
        destination->addWidget(button);
    }
    column->addLayout(destination);

    // The handlers listen to clicked and not to toggled, because follow() calls setChecked(),
    // which emits toggled but not clicked. With toggled, each refresh would write back to the view
    // model.
    connect(m_doubleClick, &QAbstractButton::clicked, this, [this](bool on) {
        m_viewModel.setDoubleClickTransfers(on);
        follow();
    });
    // The two buttons are the two values of one boolean: this one writes true, the other false.
    // Clicking the button already checked writes the same value again.
    connect(m_samePlace, &QAbstractButton::clicked, this, [this] {
        m_viewModel.setPreserveRelativePaths(true);
        follow();
    });
    connect(m_openFolder, &QAbstractButton::clicked, this, [this] {
        m_viewModel.setPreserveRelativePaths(false);
        follow();
    });
    connect(&m_viewModel, &ViewModel::changed, this, &ManualTransferSettingsView::follow);
    follow();
}

// Copies the state into the controls and words them in the current language. It only sets, so
// repeated calls give the same result.
void ManualTransferSettingsView::follow() {
    const ManualTransferSettingsViewModel::State& state = m_viewModel.state();
    m_title->setText(environmentText(this, Fr::text("Déploiement manuel")));
    // One text serves twice: as the visible title and as the switch's own label, so the two cannot
    // drift apart.
    const QString doubleClick =
        environmentText(this, Fr::text("Transférer les fichiers par double-clic"));
    m_doubleClickTitle->setText(doubleClick);
    m_doubleClick->setLabel(doubleClick);
    m_doubleClick->setChecked(state.doubleClickTransfers);
    m_doubleClickNote->setText(environmentText(
        this, Fr::text("Le double-clic ouvre toujours les dossiers. Cette option permet de "
                       "transférer les fichiers par double-clic.")));
    const QString destination = environmentText(this, Fr::text("Destination des transferts"));
    m_destinationTitle->setText(destination);
    m_samePlace->setText(environmentText(this, Fr::text("Même emplacement dans l’autre volet")));
    m_openFolder->setText(
        environmentText(this, Fr::text("Dossier actuellement ouvert dans l’autre volet")));
    // The destination title is a separate label, not linked to the buttons, so each carries it as
    // a description to tell screen readers what the choice is about.
    for (QRadioButton* button : {m_samePlace, m_openFolder})
        button->setAccessibleDescription(destination);
    (state.preserveRelativePaths ? m_samePlace : m_openFolder)->setChecked(true);
    // Disabling the view disables its children with it, so the switch and both buttons close
    // together without being handled one by one.
    setEnabled(state.isEnabled);
}

// The locale is the only environment change follow() answers to here, as it sets texts and states
// but makes no coloured icons.
void ManualTransferSettingsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
