/*
 * Paints a tinted rounded surface whose opacity and corner radius are set once, at construction,
 * with no setters.
 */
#include "ui/history/RoundedPanel.h"

#include "ui/design/WidgetLook.h"

namespace vistrel {

RoundedPanel::RoundedPanel(double opacity, qreal radius, QWidget* parent)
    : QWidget(parent)
    , m_opacity(opacity)
    , m_radius(radius) {}

void RoundedPanel::paintEvent(QPaintEvent*) {
    paintTintedSurface(*this, DesignColor::quaternaryLabel, m_opacity, m_radius);
}

} // namespace vistrel
