#include "ui/deployment/PathColumnsBox.h"

#include "ui/deployment/DeploymentLayoutRules.h"

#include <QEvent>
#include <QFrame>

#include <algorithm>

namespace vistrel {

QFrame* cardDivider(int shape) {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::Shape(shape));
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

PathColumnsBox::PathColumnsBox(QWidget* source, QWidget* target, QWidget* parent)
    : QWidget(parent)
    , m_source(source)
    , m_target(target)
    , m_vertical(cardDivider(QFrame::VLine))
    , m_horizontal(cardDivider(QFrame::HLine)) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (QWidget* part : {m_source, m_target, static_cast<QWidget*>(m_vertical),
                          static_cast<QWidget*>(m_horizontal)})
        part->setParent(this);
    m_vertical->setObjectName(QStringLiteral("columnDivider"));
    m_horizontal->setObjectName(QStringLiteral("stackDivider"));
}

bool PathColumnsBox::sideBySide() const {
    return pathColumnsSideBySide(width());
}

int PathColumnsBox::heightForWidth(int width) const {
    if (pathColumnsSideBySide(width)) {
        const int column = int(pathColumnWidth(width));
        return std::max({dividerHeight, heightOf(m_source, column), heightOf(m_target, column)});
    }
    return heightOf(m_source, width) + stackSpacing + 1 + stackSpacing + heightOf(m_target, width);
}

QSize PathColumnsBox::sizeHint() const {
    // Side by side at their widest; the arrangement itself follows the width given.
    const int width =
        2 * std::max(m_source->sizeHint().width(), m_target->sizeHint().width()) + 2 * spacing + 1;
    return QSize(width, heightForWidth(width));
}

QSize PathColumnsBox::minimumSizeHint() const {
    // Its height follows the width given (heightForWidth); the least is side by side.
    const int width =
        std::max(m_source->minimumSizeHint().width(), m_target->minimumSizeHint().width());
    return QSize(width, heightForWidth(std::max(width, 620)));
}

bool PathColumnsBox::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        arrange();
    }
    return QWidget::event(event);
}

void PathColumnsBox::resizeEvent(QResizeEvent*) {
    arrange();
}

int PathColumnsBox::heightOf(const QWidget* column, int width) {
    return column->hasHeightForWidth() ? column->heightForWidth(width)
                                       : column->sizeHint().height();
}

void PathColumnsBox::arrange() {
    const int w = width();
    const bool side = pathColumnsSideBySide(w);
    m_vertical->setVisible(side);
    m_horizontal->setVisible(!side);
    if (side) {
        const int column = int(pathColumnWidth(w));
        m_source->setGeometry(0, 0, column, heightOf(m_source, column));
        m_vertical->setGeometry(column + spacing, 0, 1, dividerHeight);
        m_target->setGeometry(column + 2 * spacing + 1, 0, column, heightOf(m_target, column));
        return;
    }
    int y = 0;
    m_source->setGeometry(0, y, w, heightOf(m_source, w));
    y += heightOf(m_source, w) + stackSpacing;
    m_horizontal->setGeometry(0, y, w, 1);
    y += 1 + stackSpacing;
    m_target->setGeometry(0, y, w, heightOf(m_target, w));
}

} // namespace vistrel
