/*
 * Fills three action buttons from the view model's action bar state and sends their clicks back to
 * it. Each button is optional in that state: follow() shows those that have a look and hides the
 * others. A click changes nothing here directly; the bar is updated when the view model signals a
 * change. The transfer button and its note form one group, which the row places as a single part.
 */
#include "ui/deployment/DeploymentActionBar.h"

#include "app/viewmodels/DeploymentViewModel.h"
#include "ui/deployment/DeploymentLayoutRules.h"
#include "ui/deployment/FittingRow.h"
#include "ui/design/DeploymentActionButton.h"
#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Reduces the fill tone to two tints: red stays red, and every other tone, green and secondary
// included, becomes blue. A symbol name that is not known gives the minus symbol through
// frameSymbol().
void applyLook(DeploymentActionButton* button, const ActionButtonLook& look) {
    button->setLook(frameSymbol(look.symbol), look.title,
                    look.fill == FrameTone::red ? DeploymentActionTint::red
                                                : DeploymentActionTint::blue,
                    look.enabled);
}

} // namespace

DeploymentActionBar::DeploymentActionBar(DeploymentViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_row(new FittingRow(12, 12))
    , m_analysis(new DeploymentActionButton)
    , m_primary(new DeploymentActionButton)
    , m_transferGroup(new QWidget)
    , m_transfer(new DeploymentActionButton)
    , m_note(new QLabel) {
    setObjectName(QStringLiteral("actionBar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_row);
    // The transfer group is taller than a lone button when its note shows; aligned at the top, the
    // buttons stay level with each other.
    m_row->setRowAlignment(Qt::AlignTop);

    m_analysis->setObjectName(QStringLiteral("newAnalysis"));
    connect(m_analysis, &QAbstractButton::clicked, &m_viewModel, &DeploymentViewModel::analyze);
    m_row->addPart(m_analysis, Qt::AlignRight);

    m_primary->setObjectName(QStringLiteral("primaryAction"));
    connect(m_primary, &QAbstractButton::clicked, &m_viewModel,
            &DeploymentViewModel::performPrimaryAction);
    m_row->addPart(m_primary, Qt::AlignRight);

    // The container lets one setVisible() call take the button and its note away together.
    m_transferGroup->setObjectName(QStringLiteral("transferGroup"));
    auto* group = new QVBoxLayout(m_transferGroup);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(4);
    m_transfer->setObjectName(QStringLiteral("startTransfer"));
    connect(m_transfer, &QAbstractButton::clicked, &m_viewModel,
            &DeploymentViewModel::requestTransfer);
    group->addWidget(m_transfer, 0, Qt::AlignHCenter);
    m_note->setObjectName(QStringLiteral("noConfirmation"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setForegroundRole(QPalette::PlaceholderText);
    setAppFont(m_note, AppFont::caption2());
    group->addWidget(m_note, 0, Qt::AlignHCenter);
    m_row->addPart(m_transferGroup, Qt::AlignRight);

    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &DeploymentActionBar::follow);
}

bool DeploymentActionBar::isRow() const {
    return m_row->isRow();
}

void DeploymentActionBar::follow() {
    const ActionBar& bar = m_viewModel.state().actionBar;
    // A look is applied only when the state holds one, since an empty optional must not be
    // dereferenced. A hidden button keeps its former look until the state brings the next.
    m_analysis->setVisible(bar.analysis.has_value());
    if (bar.analysis) {
        applyLook(m_analysis, *bar.analysis);
        // The button says what it does, its tooltip what the analysis compares.
        m_analysis->setHelp(m_viewModel.state().analyzeHelp);
    }
    m_primary->setVisible(bar.primary.has_value());
    if (bar.primary)
        applyLook(m_primary, *bar.primary);
    // The note before its group: a group shown with its final contents asks the row to
    // measure it once, at its final height.
    m_note->setVisible(bar.showsNoConfirmationNote);
    m_transferGroup->setVisible(bar.transfer.has_value());
    if (bar.transfer)
        applyLook(m_transfer, *bar.transfer);
    // Worded on each pass, which is also how a new language reaches the note and its tooltip.
    m_note->setText(environmentText(this, Fr::text("Sans confirmation")));
    m_note->setToolTip(environmentText(this, Fr::text("Réglé dans Profils > Déploiement.")));
}

void DeploymentActionBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
