/*
 * Wraps one widget and switches between two states, plate and no plate, by the darkness of the
 * palette around it. A parent change, the parent's palette change and the application's palette
 * change lead to follow(), which sets m_plate, the margins and the palette together. paintEvent()
 * then reads m_plate alone.
 */
#include "ui/design/BrandCartoucheModifier.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignPalette.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vistrel {

BrandCartoucheModifier::BrandCartoucheModifier(QWidget* content, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    watchParent();
    follow();
}

// The cartouche's own palette is light while it shows the plate, so the look to follow is
// the one around it: its parent's, or the application's for a window.
void BrandCartoucheModifier::follow() {
    const QPalette around =
        parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette();
    const bool plate = isDark(around);
    // An unchanged look ends here, except in the light look when the widget still carries a
    // palette of its own, which the code below clears.
    if (plate == m_plate && (plate || !testAttribute(Qt::WA_SetPalette)))
        return;
    m_plate = plate;
    if (plate || m_keepsRoom)
        layout()->setContentsMargins(10, 8, 10, 8);
    else
        layout()->setContentsMargins(0, 0, 0, 0);
    // A default QPalette sets no roles of its own, so in the light look the widget inherits its
    // surroundings' colours again.
    if (plate)
        setPalette(lightPalette());
    else
        setPalette(QPalette());
    updateGeometry();
    update();
}

void BrandCartoucheModifier::setKeepsPlateRoom(bool keeps) {
    m_keepsRoom = keeps;
    layout()->setContentsMargins(m_plate || keeps ? QMargins(10, 8, 10, 8) : QMargins());
    updateGeometry();
}

void BrandCartoucheModifier::watchParent() {
    // The filter leaves the old parent first, or its palette changes would still arrive here after
    // a move.
    if (m_watched != nullptr)
        m_watched->removeEventFilter(this);
    m_watched = parentWidget();
    if (m_watched != nullptr)
        m_watched->installEventFilter(this);
}

bool BrandCartoucheModifier::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        // The new parent must be watched before its look is followed.
        watchParent();
        follow();
    } else if (event->type() == QEvent::ApplicationPaletteChange) {
        follow();
    }
    return QWidget::event(event);
}

bool BrandCartoucheModifier::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched && event->type() == QEvent::PaletteChange)
        follow();
    // False lets the parent handle its own palette change as usual.
    return false;
}

void BrandCartoucheModifier::paintEvent(QPaintEvent*) {
    if (!m_plate)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(plate, designColor(DesignColor::cartouchePlate, true));
}

} // namespace vistrel
