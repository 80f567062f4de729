/*
 * Nests a content widget in a scroll area and the scroll area in `page`, then returns the two
 * parts a caller goes on using. `page` must have no layout yet, since it receives one here.
 */
#include "ui/design/PageColumn.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vistrel {

PageColumn makePageColumn(QWidget* page, const QString& contentName, Qt::ScrollBarPolicy vertical) {
    auto* scroll = new QScrollArea(page);
    // Keeps the content as wide as the viewport, which matters as no sideways bar could reach the
    // rest.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(vertical);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    content->setObjectName(contentName);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 8, 24, 24);
    column->setSpacing(18);
    // The scroll area takes ownership here; the content's layout has to be in place before.
    scroll->setWidget(content);
    return {scroll, column};
}

} // namespace vistrel
