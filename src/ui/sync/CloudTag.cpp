/*
 * Draws two rounded, faintly coloured surfaces: a caption label on a capsule, and a plain panel
 * whose colour can be changed after creation. Both paint their background themselves, and the
 * label takes its text colour again when the palette changes.
 */
#include "ui/sync/CloudTag.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/WidgetLook.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace vistrel {

CloudTag::CloudTag(const QString& text, QWidget* parent)
    : QLabel(parent) {
    setObjectName(QStringLiteral("tag"));
    setTextFormat(Qt::PlainText);
    setText(text);
    setContentsMargins(8, 2, 8, 2);
    setAppFont(this, AppFont::caption());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAlignment(Qt::AlignCenter);
    setTextColour(this, DesignColor::warningText);
}

void CloudTag::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        setTextColour(this, DesignColor::warningText);
    QLabel::changeEvent(event);
}

void CloudTag::paintEvent(QPaintEvent* event) {
    {
        // Scoped so that this painter has ended before QLabel opens its own to draw the text on
        // top.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = designColor(DesignColor::systemOrange, palette());
        fill.setAlphaF(0.12);
        QPainterPath capsule;
        // Half a pixel in on each side: a 60 by 18 label gives a 59 by 17 frame with corner radius
        // 8.5, so the ends are half circles.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        painter.fillPath(capsule, fill);
    }
    QLabel::paintEvent(event);
}

TintedPanel::TintedPanel(DesignColor colour, double opacity, QWidget* parent)
    : QWidget(parent)
    , m_colour(colour)
    , m_opacity(opacity) {}

void TintedPanel::setColour(DesignColor colour) {
    m_colour = colour;
    update();
}

void TintedPanel::paintEvent(QPaintEvent*) {
    paintTintedSurface(*this, m_colour, m_opacity, 10);
}

} // namespace vistrel
