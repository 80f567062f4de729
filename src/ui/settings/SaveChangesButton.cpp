/*
 * Wraps a glyph button whose visibility and enabled state follow a view model, and passes a press
 * on to that model together with a check to run first. The widget can be built without a parent:
 * it stays hidden until a layout places it, and the parent change then makes it follow the state
 * again. placeSaveChangesButton() uses that path.
 */
#include "ui/settings/SaveChangesButton.h"

#include "app/viewmodels/SaveChangesViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/LocalizedText.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/ManualGlyphButtons.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolTip>
#include <QVBoxLayout>

namespace vistrel {

// `beforeSaving` may be empty, as it is by default; it is kept for the widget's life and handed
// over at each press.
SaveChangesButton::SaveChangesButton(SaveChangesViewModel& viewModel, const QString& label,
                                     std::function<bool()> beforeSaving, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_beforeSaving(std::move(beforeSaving))
    , m_button(new ManualActionButton(ManualGlyph::save, DesignColor::systemOrange, label, true)) {
    setObjectName(QStringLiteral("saveChangesButton"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    flushRow(this, 0)->addWidget(m_button);
    m_button->setObjectName(QStringLiteral("saveChangesAction"));
    // The glyph button names itself as its tooltip; this one says what the save covers.
    m_button->installEventFilter(this);
    connect(m_button, &QAbstractButton::clicked, this, &SaveChangesButton::save);
    connect(&m_viewModel, &ViewModel::changed, this, &SaveChangesButton::follow);
    follow();
}

QString SaveChangesButton::helpText() {
    return Fr::text("Enregistre les réglages de l’application et les modifications des profils.");
}

// Returning true stops the event here, so the button does not go on to show its own tooltip over
// this one.
bool SaveChangesButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_button && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), environmentText(this, helpText()), m_button);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// isHidden() avoids a needless show() when the widget is already out. Without a parent nothing is
// shown, and changeEvent() calls this again once there is one.
void SaveChangesButton::follow() {
    const SaveChangesViewModel::State& state = m_viewModel.state();
    m_button->setEnabled(state.isEnabled);
    // Shown only once placed: a widget without a parent that is shown becomes a window.
    if (!state.isShown)
        hide();
    else if (isHidden() && parentWidget() != nullptr)
        show();
}

// Adding the widget to a placed layout gives it a parent, which arrives here as ParentChange and
// lets follow() show it.
void SaveChangesButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        follow();
    QWidget::changeEvent(event);
}

// Checks the state at the time of the press, so the view model is not asked to save when it
// reports that saving is closed.
void SaveChangesButton::save() {
    if (!m_viewModel.state().isEnabled)
        return;
    m_viewModel.save(m_beforeSaving);
}

// Does nothing when the screen has no such slot; the view model is only requested once the slot is
// found.
void placeSaveChangesButton(DeploymentView& view, const ViewModelFactory& viewModels) {
    ScreenSlot* slot = view.slot(QStringLiteral("saveChangesButtonSlot"));
    if (slot == nullptr)
        return;
    auto* button = new SaveChangesButton(*viewModels.saveChanges(&view),
                                         Fr::text("Enregistrer les modifications"));
    // The button was made without a parent; the slot's layout gives it one, and with it ownership.
    slot->slotLayout()->addWidget(button);
}

} // namespace vistrel
