#include "ui/design/WidgetLook.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace vistrel {

QLabel* makePlainLabel(const QString& objectName, QWidget* parent, bool wraps) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    return label;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette shown = widget->palette();
    shown.setColor(QPalette::WindowText, colour);
    shown.setColor(QPalette::Text, colour);
    widget->setPalette(shown);
}

void paintTintedSurface(QWidget& widget, DesignColor colour, double opacity, qreal cornerRadius) {
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(widget.rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, withOpacity(designColor(colour, widget.palette()), opacity));
}

} // namespace vistrel
