/*
 * Reports on a page what a rule change did, with an optional link to another page and a close
 * button. follow is the path from the view model's state to the screen: it runs at construction,
 * on the changed signal and on a language or palette change, and it leaves the banner hidden while
 * there is no report. The buttons change nothing here themselves; they call the view model, and
 * closing shows once its state has lost the report.
 */
#include "ui/rules/RuleChangeBanner.h"

#include "app/viewmodels/RuleTemplatesViewModel.h"
#include "core/LocalizedText.h"
#include "model/RuleChangeSummary.h"
#include "ui/design/BrandLinkButtonStyle.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/design/SymbolIcon.h"
#include "ui/rules/RulePageParts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int padding = 12;
constexpr qreal cornerRadius = 10;

DesignColor accent(bool removed) {
    return removed ? DesignColor::systemOrange : DesignColor::systemGreen;
}

} // namespace

RuleChangeBanner::RuleChangeBanner(RuleTemplatesViewModel& viewModel, ProfilePage page,
                                   QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_page(page)
    , m_icon(new SymbolIcon(Symbol::checkmarkCircleFill, DesignColor::systemGreen, QSize(18, 18)))
    , m_title(
          new KeyLabel(QString(), AppFont::callout().weighted(QFont::DemiBold), std::nullopt, true))
    , m_summary(new KeyLabel(QString(), AppFont::caption(), DesignColor::secondaryLabel, true))
    , m_link(new BrandLinkButtonStyle)
    , m_close(new QPushButton) {
    setObjectName(QStringLiteral("ruleChangeBanner"));
    m_title->setObjectName(QStringLiteral("title"));
    m_summary->setObjectName(QStringLiteral("summary"));
    m_link->setObjectName(QStringLiteral("link"));
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setAutoDefault(false);
    m_close->setFixedSize(24, 24);
    m_close->setIconSize(QSize(12, 12));
    setNativeButtonVariant(m_close, NativeButtonVariant::textOnly);
    setAppFont(m_link, AppFont::caption());
    // The icon is left unnamed for screen readers, since follow gives the banner its title as
    // accessible name.
    m_icon->setAccessibleName(QString());

    // The children were made without a parent; the layout set on this widget takes them over.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(10);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(m_title);
    texts->addWidget(m_summary);
    texts->addWidget(m_link, 0, Qt::AlignLeft);
    row->addLayout(texts, 1);
    row->addSpacing(8);
    row->addWidget(m_close, 0, Qt::AlignTop);

    connect(m_close, &QPushButton::clicked, &m_viewModel, &RuleTemplatesViewModel::dismissChange);
    // The report and its target are read again at the click, so nothing from the last follow has
    // to be kept.
    connect(m_link, &QAbstractButton::clicked, this, [this] {
        const auto& report = m_viewModel.state().ruleChange;
        if (!report)
            return;
        if (const std::optional<ProfilePage> target =
                RuleTemplatesViewModel::linkTarget(*report, m_page))
            m_viewModel.showPage(*target);
    });
    connect(&m_viewModel, &ViewModel::changed, this, &RuleChangeBanner::follow);
    follow();
}

void RuleChangeBanner::follow() {
    const RuleTemplatesViewModel::State& state = m_viewModel.state();
    setVisible(state.ruleChange.has_value());
    if (!state.ruleChange)
        return;
    const RuleChangeReport& report = *state.ruleChange;
    const auto word = [this](const QString& french) { return environmentText(this, french); };
    // A single removal in either group turns the banner orange, whatever was added: 0 protections
    // and 2 exclusions removed give 2, so the warning applies. The value is kept because
    // paintEvent needs it after follow has returned.
    m_removed = report.protections.removed + report.exclusions.removed != 0;
    m_icon->setSymbol(m_removed ? Symbol::exclamationmarkTriangleFill : Symbol::checkmarkCircleFill,
                      accent(m_removed));
    // Worded here in the page's language; the template's name goes in as it is.
    m_title->setVerbatim(RuleTemplatesViewModel::bannerTitle(report, word));
    m_summary->setVerbatim(ruleChangeSummary(report, word));
    const std::optional<ProfilePage> target = RuleTemplatesViewModel::linkTarget(report, m_page);
    m_link->setVisible(target.has_value());
    if (target)
        m_link->setKeyText(*target == ProfilePage::protections ? Fr::text("Voir les protections")
                                                               : Fr::text("Voir les exclusions"));
    const QString hide = environmentText(this, Fr::text("Masquer"));
    m_close->setToolTip(hide);
    m_close->setAccessibleName(hide);
    // The cross is drawn in a colour taken from the palette now, so a palette change has to run
    // follow to renew it.
    m_close->setIcon(
        symbolIcon(Symbol::xmark, designColor(DesignColor::secondaryLabel, palette())));
    // Read back from the label, so it must come after setVerbatim.
    setAccessibleName(m_title->text());
    update();
}

void RuleChangeBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = designColor(accent(m_removed), palette());
    QPainterPath shape;
    // The outline is 1 wide and centred on the path. Drawing half a pixel inside keeps it whole:
    // at a width of 300 the path runs from 0.5 to 299.5 and the line covers 0 to 300.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, withOpacity(colour, 0.1));
    painter.setPen(QPen(withOpacity(colour, 0.35), 1));
    painter.drawPath(shape);
}

void RuleChangeBanner::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::PaletteChange)
        follow();
    QWidget::changeEvent(event);
}

} // namespace vistrel
