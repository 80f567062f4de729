/*
 * Lays out a strip with a centred grip and, at its right edge, a help button whose paragraphs
 * depend on two transfer settings. Each change of the view model runs follow(), which stops when
 * those settings are the ones last worded. Its first run, from the constructor, builds the button;
 * later ones only replace its texts. Positions are set by hand in arrange(), so it runs on each
 * resize and once after the button is built.
 */
#include "ui/manual/ManualSplitterRow.h"

#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "core/LocalizableText.h"
#include "core/LocalizedText.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/manual/ManualGrip.h"

#include <algorithm>

namespace vistrel {

ManualSplitterRow::ManualSplitterRow(ManualDeploymentViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_grip(new ManualGrip(Fr::text("Redimensionner les deux volets"), this)) {
    setObjectName(QStringLiteral("splitterRow"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    follow();
    connect(&m_viewModel, &ViewModel::changed, this, &ManualSplitterRow::follow);
}

void ManualSplitterRow::follow() {
    const ManualDeploymentViewModel::State& state = m_viewModel.state();
    // The m_help test lets the first run through: both flags start as true, so settings that are
    // also true would otherwise leave the row without its button.
    if (m_help && state.doubleClickTransfers == m_doubleClickTransfers &&
        state.preserveRelativePaths == m_preserveRelativePaths)
        return;
    m_doubleClickTransfers = state.doubleClickTransfers;
    m_preserveRelativePaths = state.preserveRelativePaths;
    const QStringList keys =
        manualScreen::helpParagraphs(m_doubleClickTransfers, m_preserveRelativePaths);
    if (m_help) {
        // Also an explanation open now takes the new wording.
        m_help->setTexts(std::vector<LocalizableText>(keys.begin(), keys.end()));
        return;
    }
    m_help = new InfoPopoverButton(Fr::text("Utiliser le déploiement manuel"), keys, this);
    m_help->setObjectName(QStringLiteral("manualHelp"));
    m_help->button()->setObjectName(QStringLiteral("manualHelpButton"));
    m_help->show();
    // The grip, then the help: the last stops of the screen's Tab order.
    setTabOrder(m_grip, m_help->button());
    arrange();
    updateGeometry();
}

QSize ManualSplitterRow::sizeHint() const {
    const QSize help = m_help ? m_help->sizeHint() : QSize();
    // The help's width counts twice because the grip is centred on the whole row. With a grip 40
    // wide and a help 20 wide the row asks for 96: the grip spans 28 to 68 and the help starts at
    // 76, 8 clear.
    return QSize(m_grip->sizeHint().width() + 2 * help.width() + 16,
                 std::max(m_grip->sizeHint().height(), help.height()));
}

QSize ManualSplitterRow::minimumSizeHint() const {
    return sizeHint();
}

void ManualSplitterRow::resizeEvent(QResizeEvent*) {
    arrange();
}

void ManualSplitterRow::arrange() {
    const QSize grip = m_grip->sizeHint();
    m_grip->setGeometry((width() - grip.width()) / 2, (height() - grip.height()) / 2, grip.width(),
                        grip.height());
    if (m_help) {
        const QSize help = m_help->sizeHint();
        m_help->setGeometry(width() - help.width(), (height() - help.height()) / 2, help.width(),
                            help.height());
    }
}

} // namespace vistrel
