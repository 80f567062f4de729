/*
 * Turns resizes and children's layout requests into calls of `arrange`.
 */
#include "ui/design/SelfArrangingWidget.h"

#include <QEvent>

namespace vistrel {

bool SelfArrangingWidget::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        // Tells the parent's layout that the hints may have changed; the resize that may follow
        // arranges again.
        updateGeometry();
        arrange();
    }
    return QWidget::event(event);
}

void SelfArrangingWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

} // namespace vistrel
