/*
 * Shows the application's error banners and the cards that each offer one setting as a switch with
 * a heading and a note. A card's constructor calls fill() for the heading and column, places its
 * rows, and calls bind() last. A click then hands the new value to the view model, and follow()
 * copies the model's state back into the widgets, as it also does on a model change or a change of
 * language. The order matters: follow() writes to m_title, which is null until fill() has run.
 */
#include "ui/settings/SettingsCards.h"

#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "app/viewmodels/SettingsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/deployment/DeploymentErrorList.h"
#include "ui/design/AppFont.h"
#include "ui/design/Card.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/NamedControls.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/settings/SettingsParts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrel {

// The list is made without a parent; adding it to the column gives it to this widget, which then
// deletes it with itself.
SettingsErrorBanners::SettingsErrorBanners(SettingsViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_list(new DeploymentErrorList(viewModel.errors())) {
    setObjectName(QStringLiteral("settingsErrorBanners"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(10);
    column->addWidget(m_list);
}

std::vector<AppErrorBanner*> SettingsErrorBanners::banners() const {
    return m_list->banners();
}

// Makes the switch and the note but places neither: the derived constructor has to put both in the
// card, which is what gives them a parent and makes them appear.
SettingsSwitchCard::SettingsSwitchCard(SettingsViewModel& viewModel, const QString& name,
                                       const QString& switchName, const QString& noteName,
                                       QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_switch(makeSwitch(switchName))
    , m_note(settingsNote(noteName)) {
    setObjectName(name);
}

// Passes no note to headedCard(), so that a derived card can put rows of its own before m_note.
// With a null control the heading stands alone and the switch has to be placed in the returned
// column.
QVBoxLayout* SettingsSwitchCard::fill(const QString& surfaceName, Symbol symbol,
                                      const QString& titleName, QWidget* control) {
    const HeadedCard made = headedCard(surfaceName, 10, symbol, titleName, control, nullptr);
    m_title = made.title;
    flushColumn(this, 0)->addWidget(made.card);
    return made.column;
}

// Has to be the last call of the derived constructor: the closing follow() is virtual and pure
// here, so it needs the derived part, and the labels it writes to, to exist already.
void SettingsSwitchCard::bind(std::function<void(bool)> flip) {
    // setChecked() does not emit clicked, so follow() can move the switch without sending the
    // value back to the model.
    connect(m_switch, &QAbstractButton::clicked, this, [this, flip = std::move(flip)](bool on) {
        flip(on);
        // The click has already moved the switch; following at once puts it back where the model
        // stands if the model kept another value.
        follow();
    });
    connect(&m_viewModel, &ViewModel::changed, this, &SettingsSwitchCard::follow);
    follow();
}

void SettingsSwitchCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

AutomaticSavingCard::AutomaticSavingCard(SettingsViewModel& viewModel, QWidget* parent)
    : SettingsSwitchCard(viewModel, QStringLiteral("automaticSavingCard"),
                         QStringLiteral("automaticSavingSwitch"),
                         QStringLiteral("automaticSavingNote"), parent) {
    // The switch sits on the heading's row, so the card's title also names it; the note comes
    // directly below.
    fill(QStringLiteral("automaticSavingCardSurface"), Symbol::trayAndArrowDown,
         QStringLiteral("automaticSavingTitle"), m_switch)
        ->addWidget(m_note);
    bind([this](bool on) { m_viewModel.setAutomaticSaving(on); });
}

void AutomaticSavingCard::follow() {
    const SettingsViewModel::State& state = m_viewModel.state();
    const QString title = environmentText(this, Fr::text("Enregistrement automatique"));
    m_title->setText(title);
    m_switch->setLabel(title);
    m_switch->setChecked(state.automaticSaving);
    m_switch->setEnabled(state.automaticSavingEnabled);
    // The note depends on the mode: with automatic saving on it says that edits are stored at
    // once, with it off that they last for the session until the save button is used.
    m_note->setText(environmentText(
        this, state.automaticSaving
                  ? Fr::text("Les réglages sont enregistrés dès leur modification. Le nom d’un "
                             "profil reste à confirmer avec son bouton dédié.")
                  : Fr::text("Les modifications s’appliquent à la session. Utilisez Enregistrer, "
                             "en haut de la page, pour les conserver au prochain lancement.")));
}

RemoteEditingSettingsCard::RemoteEditingSettingsCard(SettingsViewModel& viewModel, QWidget* parent)
    : SettingsSwitchCard(viewModel, QStringLiteral("remoteEditingSettingsCard"),
                         QStringLiteral("automaticUploadSwitch"),
                         QStringLiteral("remoteEditingNote"), parent) {
    // No control on the heading's row: the switch gets a row of its own below, with a title that
    // says what it does.
    QVBoxLayout* column = fill(QStringLiteral("remoteEditingCardSurface"), Symbol::squareAndPencil,
                               QStringLiteral("remoteEditingTitle"), nullptr);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    m_rowTitle = textLabel(AppFont::subheadline().weighted(QFont::DemiBold), std::nullopt, true);
    m_rowTitle->setObjectName(QStringLiteral("automaticUploadTitle"));
    // The title takes all the spare width, which keeps the switch at its own size on the trailing
    // edge.
    row->addWidget(m_rowTitle, 1);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    column->addLayout(row);
    column->addWidget(m_note);
    bind([this](bool on) { m_viewModel.setAutomaticUpload(on); });
}

// Writes to m_rowTitle as well, so that label has to be made before bind(). The note is the same
// in both positions of the switch.
void RemoteEditingSettingsCard::follow() {
    const SettingsViewModel::State& state = m_viewModel.state();
    m_title->setText(environmentText(this, Fr::text("Édition distante")));
    const QString rowTitle =
        environmentText(this, Fr::text("Envoyer automatiquement après l’enregistrement"));
    m_rowTitle->setText(rowTitle);
    m_switch->setLabel(rowTitle);
    m_switch->setChecked(state.automaticUpload);
    m_switch->setEnabled(state.automaticUploadEnabled);
    m_note->setText(environmentText(
        this, Fr::text("Désactivé par défaut : vous confirmez chaque envoi dans Édition distante. "
                       "En cas de conflit ou de perte de connexion, votre copie locale est "
                       "conservée et l’envoi est suspendu.")));
}

} // namespace vistrel
