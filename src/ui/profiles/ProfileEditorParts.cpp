/*
 * Small helpers shared by the editor's pages; the deferred call is a zero-delay timer bound to the
 * page, so it is dropped if the page is destroyed first.
 */
#include "ui/profiles/ProfileEditorParts.h"

#include <QTimer>

namespace vistrel {

AppFont cardTitleFont() {
    return AppFont::fixed(15, QFont::DemiBold);
}

QFrame* dividerLine(Qt::Orientation orientation) {
    auto* line = new QFrame;
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

void followNextTurn(QWidget* page, std::function<void()> follow) {
    QTimer::singleShot(0, page, std::move(follow));
}

} // namespace vistrel
