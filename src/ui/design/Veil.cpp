/*
 * Marks parts of a screen as dimmed with a dynamic property, and separately paints the dimming as
 * a translucent fill. Neither half triggers the other: raising a veil's opacity marks no widget,
 * and marking one shows no veil.
 */
#include "ui/design/Veil.h"

#include "ui/design/DesignColor.h"

#include <QPainter>
#include <QVariant>

namespace vistrel {

namespace {
constexpr const char* behindVeilProperty = "vistrelBehindVeil";
} // namespace

void setBehindVeil(QWidget* widget, bool behind) {
    widget->setProperty(behindVeilProperty, behind);
}

bool isBehindVeil(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (at->property(behindVeilProperty).toBool())
            return true;
    }
    return false;
}

Veil::Veil(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Veil::setOpacity(double opacity) {
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    // Hidden at 0, as the constructor leaves it, so a clear veil costs no painting.
    setVisible(opacity > 0);
    update();
}

void Veil::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), withOpacity(palette().color(QPalette::Base), m_opacity));
}

} // namespace vistrel
