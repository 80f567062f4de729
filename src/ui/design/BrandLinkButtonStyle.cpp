/*
 * Paints its text as a link and takes its clicks from QAbstractButton. The text comes either from
 * a key, kept in m_key and worded again on each locale change, or from a plain string. Hover
 * events feed m_pointerInside, which with the enabled state decides the underline at the next
 * paint.
 */
#include "ui/design/BrandLinkButtonStyle.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverAnimation.h"

#include <QEvent>
#include <QPainter>

namespace vistrel {

BrandLinkButtonStyle::BrandLinkButtonStyle(QWidget* parent)
    : QAbstractButton(parent) {
    // Makes Qt send hover events to the widget, which event() reads.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateCursor();
}

void BrandLinkButtonStyle::setKeyText(const QString& french) {
    m_key = french;
    retranslate();
}

void BrandLinkButtonStyle::setPlainText(const QString& text) {
    // Without a key retranslate() returns early, so a later locale change cannot overwrite the
    // plain text.
    m_key.clear();
    setText(text);
    updateGeometry();
}

void BrandLinkButtonStyle::retranslate() {
    if (m_key.isEmpty())
        return;
    setText(environmentText(this, m_key));
    setToolTip(QString());
    updateGeometry();
}

QSize BrandLinkButtonStyle::sizeHint() const {
    // The two extra pixels are the one-pixel inset paintEvent() leaves on each side: a text 40
    // wide and 16 high asks for 42 by 18.
    const QFontMetrics metrics(font());
    // The underline sits below the baseline; the box holds it.
    return QSize(metrics.horizontalAdvance(text()) + 2, metrics.height() + 2);
}

bool BrandLinkButtonStyle::event(QEvent* event) {
    // An empty result means the event says nothing about the pointer, and the last known state
    // stays.
    if (const std::optional<bool> inside = pointerInsideAfter(*event)) {
        m_pointerInside = *inside;
        update();
    }
    return QAbstractButton::event(event);
}

void BrandLinkButtonStyle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::EnabledChange)
        updateCursor();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

void BrandLinkButtonStyle::updateCursor() {
    if (isEnabled())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void BrandLinkButtonStyle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.7 : 1.0);
    const QColor color =
        designColor(isEnabled() ? DesignColor::link : DesignColor::secondaryLabel, palette());
    // The underline goes on a copy, since changing the widget's own font would send a FontChange
    // from within painting.
    QFont font = this->font();
    font.setUnderline(isUnderlined());
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(rect()).adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

} // namespace vistrel
