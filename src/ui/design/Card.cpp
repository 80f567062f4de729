#include "ui/design/Card.h"

#include "ui/design/DesignColor.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vistrel {

Card::Card(QWidget* content, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(designColor(DesignColor::shadow, false));
    shadow->setBlurRadius(9);
    shadow->setOffset(0, 3);
    setGraphicsEffect(shadow);
    if (content != nullptr)
        setContent(content);
}

void Card::setContent(QWidget* content) {
    if (m_content != nullptr)
        m_content->deleteLater();
    m_content = content;
    // At the top. Content with a layout of its own spans the card and places its parts
    // itself; a single widget keeps its width, at the leading edge. Aligned as an item rather
    // than through the layout's own alignment, which holds the content to its size hint's
    // height and so cuts off wrapped text laid out narrower than its hint.
    Qt::Alignment alignment = Qt::AlignTop;
    if (content->layout() == nullptr)
        alignment |= Qt::AlignLeft;
    static_cast<QVBoxLayout*>(layout())->addWidget(content, 0, alignment);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, cornerRadius, cornerRadius);
    painter.fillPath(shape, withOpacity(palette().color(QPalette::Base), 0.84));
    painter.setPen(QPen(designColor(DesignColor::quaternaryLabel, palette()), 1));
    painter.drawPath(shape);
}

} // namespace vistrel
