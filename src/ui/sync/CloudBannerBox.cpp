/*
 * Lays out one banner row: the symbol, then the title above the detail, then a layout the owner
 * fills with buttons through actions(). The texts come in through setTexts() and also serve as the
 * box's accessible name and description. The colour is kept beside the icon because paintEvent()
 * tints the surface with it.
 */
#include "ui/sync/CloudBannerBox.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/SecondaryLabel.h"
#include "ui/design/SymbolIcon.h"
#include "ui/design/WidgetLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vistrel {

namespace {

constexpr int padding = 12;
constexpr double backgroundOpacity = 0.08;
constexpr qreal cornerRadius = 10;

} // namespace

CloudBannerBox::CloudBannerBox(Symbol symbol, DesignColor colour, bool background, QWidget* parent)
    : QWidget(parent)
    , m_icon(new SymbolIcon(symbol, colour, QSize(18, 18), this))
    , m_colour(colour)
    , m_background(background)
    , m_title(makePlainLabel(QStringLiteral("title"), this, true))
    , m_detail(new SecondaryLabel(this))
    , m_actions(new QHBoxLayout) {
    setObjectName(QStringLiteral("cloudBannerBox"));
    m_detail->setObjectName(QStringLiteral("detail"));
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setWordWrap(true);
    for (QLabel* label : {m_title, m_detail})
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAppFont(m_title, AppFont::callout().weighted(QFont::DemiBold));
    setAppFont(m_detail, AppFont::caption());

    auto* row = new QHBoxLayout(this);
    // A bare box adds no margin of its own, since the surface around it already pads it.
    const int margin = background ? padding : 0;
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(10);
    row->addWidget(m_icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    row->addLayout(texts, 1);
    row->addSpacing(12);
    m_actions->setSpacing(8);
    row->addLayout(m_actions);
    // The alignment can be set only once the layout is in the row; before that, Qt does not find
    // it and changes nothing.
    row->setAlignment(m_actions, Qt::AlignTop);
}

void CloudBannerBox::setSymbol(Symbol symbol, DesignColor colour) {
    m_icon->setSymbol(symbol, colour);
    m_colour = colour;
    // The tint is painted by this widget, so a new colour needs a repaint here besides the icon's
    // change.
    update();
}

void CloudBannerBox::setTexts(const QString& title, const QString& detail) {
    m_title->setText(title);
    m_detail->setText(detail);
    // An empty detail is hidden, so neither its line nor the spacing of 3 above it takes room.
    m_detail->setVisible(!detail.isEmpty());
    setAccessibleName(title);
    setAccessibleDescription(detail);
}

void CloudBannerBox::paintEvent(QPaintEvent*) {
    if (m_background)
        paintTintedSurface(*this, m_colour, backgroundOpacity, cornerRadius);
}

} // namespace vistrel
