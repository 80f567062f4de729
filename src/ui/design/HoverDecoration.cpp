/*
 * Wraps a part of a button's content and changes its look with the hover amount of the button
 * around it. A paint first turns the amount into a look through hoverLook(), which is a pure
 * function of the spec and the amount. Text colour and brightness then go to the content through
 * its palette, and fill and outline are painted behind it. The last applied look is kept so that
 * the palette is set only when those parts change.
 */
#include "ui/design/HoverDecoration.h"

#include "ui/design/BrandButtonStyle.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vistrel {

HoverLook hoverLook(const HoverDecorationSpec& spec, double hover) {
    HoverLook look;
    look.fill = spec.color;
    switch (spec.kind) {
    case HoverDecorationSpec::Kind::brighten:
        look.brightness = 0.07 * hover;
        break;
    case HoverDecorationSpec::Kind::extraTint:
        look.fillOpacity = spec.opacity * hover;
        break;
    case HoverDecorationSpec::Kind::tint:
        // At opacity 0.1 the fill goes from 0.1 at rest through 0.15 halfway to 0.2 when hovered.
        look.fillOpacity = spec.opacity * (1 + hover);
        look.strokeOpacity = spec.stroke ? *spec.stroke * (1 + hover) : 0;
        break;
    case HoverDecorationSpec::Kind::highlight:
        look.fill = DesignColor::primaryLabel;
        look.fillOpacity = 0.05 * hover;
        break;
    case HoverDecorationSpec::Kind::foreground:
        // The two text colours aren't blended; the switch comes halfway through the fade.
        look.foreground = hover >= 0.5 ? spec.hovered : spec.normal;
        break;
    }
    return look;
}

HoverDecoration::HoverDecoration(const HoverDecorationSpec& spec, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_spec(spec)
    , m_content(content) {
    auto* layout = new QVBoxLayout(this);
    // Kinds that draw a surface leave room around the content, 12 at the sides and 6 above and
    // below; the others add none.
    const int inset = spec.kind == HoverDecorationSpec::Kind::brighten ||
                              spec.kind == HoverDecorationSpec::Kind::foreground
                          ? 0
                          : 6;
    layout->setContentsMargins(inset * 2, inset, inset * 2, inset);
    layout->addWidget(content);
}

HoverLook HoverDecoration::currentLook() const {
    return hoverLook(m_spec, buttonHoverAmount(this));
}

void HoverDecoration::changeEvent(QEvent* event) {
    // The applied palette was derived from the old parent, so it is forgotten and the next paint
    // derives it again.
    if (event->type() == QEvent::ParentChange)
        m_appliedLook.reset();
    QWidget::changeEvent(event);
}

void HoverDecoration::applyForeground() {
    const HoverLook look = currentLook();
    // Fill and outline don't reach the palette, so they aren't compared. Setting the palette at
    // every paint could ask for yet another repaint.
    if (m_appliedLook && m_appliedLook->foreground == look.foreground &&
        m_appliedLook->brightness == look.brightness) {
        return;
    }
    m_appliedLook = look;
    if (!look.foreground && look.brightness == 0) {
        // An empty palette sets no role of its own, so the content inherits its colours again.
        m_content->setPalette(QPalette());
        return;
    }
    // Starts from the parent's palette, not the content's, which may already be shifted; otherwise
    // each fade step would add to the last.
    QPalette palette = parentWidget() != nullptr ? parentWidget()->palette() : this->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        QColor color =
            look.foreground ? designColor(*look.foreground, palette) : palette.color(role);
        palette.setColor(role, shiftedBrightness(color, look.brightness));
    }
    m_content->setPalette(palette);
}

void HoverDecoration::paintEvent(QPaintEvent*) {
    applyForeground();
    const HoverLook look = currentLook();
    if (look.fillOpacity <= 0 && look.strokeOpacity <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    switch (m_spec.shape) {
    case HoverShape::capsule:
        shape.addRoundedRect(area, area.height() / 2, area.height() / 2);
        break;
    case HoverShape::circle: {
        // The shorter side sets the diameter: an area of 40 by 24 gets a circle of 24 in its
        // middle.
        const qreal side = qMin(area.width(), area.height());
        shape.addEllipse(
            QRectF(0, 0, side, side).translated(area.center() - QPointF(side / 2, side / 2)));
        break;
    }
    case HoverShape::roundedRectangle:
        shape.addRoundedRect(area, m_spec.cornerRadius, m_spec.cornerRadius);
        break;
    }
    const QColor base = designColor(look.fill, palette());
    painter.fillPath(shape, withOpacity(base, look.fillOpacity));
    if (look.strokeOpacity > 0) {
        painter.setPen(QPen(withOpacity(base, look.strokeOpacity), 0.5));
        painter.drawPath(shape);
    }
}

} // namespace vistrel
