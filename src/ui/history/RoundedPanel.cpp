#include "ui/history/RoundedPanel.h"

#include <QPainter>
#include <QPainterPath>

namespace vistrel {

RoundedPanel::RoundedPanel(double opacity, qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_opacity(opacity)
    , m_radius(radius) {}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    painter.fillPath(shape,
                     withOpacity(designColor(DesignColor::quaternaryLabel, palette()), m_opacity));
}

} // namespace vistrel
