/*
 * Builds a plain line frame without a parent, so the caller must place it in a layout or own it.
 */
#include "ui/design/Divider.h"

#include <QFrame>

namespace vistrel {

QFrame* makeDivider(Qt::Orientation orientation) {
    auto* line = new QFrame;
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

} // namespace vistrel
