/*
 * Places a source column, one right column and the divider between them, side by side or stacked
 * depending on the width. shownRight picks the right column and may find none; the source then
 * keeps the same place and width, without a divider. heightForWidth and arrange work through the
 * same sums, one to report a height and the other to place the widgets, so a change to one belongs
 * in the other too. The event filter lays everything out again when a right column is shown or
 * hidden.
 */
#include "ui/deployment/PathColumnsBox.h"

#include "ui/design/Divider.h"

#include <QEvent>
#include <QFrame>

#include <algorithm>

namespace vistrel {

namespace {

// A null column counts as 0 high, so the result of shownRight can be passed in unchecked.
int heightOf(const QWidget* column, int width) {
    if (column == nullptr)
        return 0;
    return column->hasHeightForWidth() ? column->heightForWidth(width)
                                       : column->sizeHint().height();
}

} // namespace

PathColumnsBox::PathColumnsBox(QWidget* source, std::vector<QWidget*> right,
                               PathColumnsArrangement arrangement, QWidget* parent)
    : SelfArrangingWidget(parent)
    , m_source(source)
    , m_right(std::move(right))
    , m_arrangement(arrangement)
    , m_vertical(makeDivider(Qt::Vertical))
    , m_horizontal(makeDivider(Qt::Horizontal)) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_source->setParent(this);
    for (QWidget* column : m_right) {
        column->setParent(this);
        // Which of them is shown decides what is laid out.
        column->installEventFilter(this);
    }
    // Both dividers live as long as the box; arrange shows at most one of them.
    m_vertical->setParent(this);
    m_horizontal->setParent(this);
    m_vertical->setObjectName(QStringLiteral("columnDivider"));
    m_horizontal->setObjectName(QStringLiteral("stackDivider"));
}

bool PathColumnsBox::sideBySide() const {
    return sideBySideAt(width());
}

// Goes by the order of the list and each column's own hidden flag, so it also works before the box
// is on screen. Only the column returned here is placed; the owner should keep the others hidden.
QWidget* PathColumnsBox::shownRight() const {
    for (QWidget* column : m_right)
        if (!column->isHidden())
            return column;
    return nullptr;
}

int PathColumnsBox::columnWidth(int width) const {
    // Takes off the insets, the spacing on both sides of the divider and its 1 pixel, then halves
    // the rest. With no inset, 649 gives (649 - 48 - 1) / 2 = 300; an odd pixel stays unused at
    // the right.
    return std::max(0, (width - 2 * m_arrangement.inset - 2 * rowSpacing - 1) / 2);
}

int PathColumnsBox::heightForWidth(int width) const {
    const int inset = m_arrangement.inset;
    const QWidget* right = shownRight();
    if (sideBySideAt(width)) {
        const int column = columnWidth(width);
        // A fixed divider height also acts as a least height for the row; at 0 it has no effect on
        // the maximum.
        return 2 * inset + std::max({m_arrangement.rowDividerHeight, heightOf(m_source, column),
                                     heightOf(right, column)});
    }
    const int inner = width - 2 * inset;
    int height = 2 * inset + heightOf(m_source, inner);
    if (right != nullptr)
        height += 2 * m_arrangement.stackSpacing + 1 + heightOf(right, inner);
    return height;
}

QSize PathColumnsBox::sizeHint() const {
    // Side by side at their widest; the arrangement itself follows the width given.
    int widest = m_source->sizeHint().width();
    if (const QWidget* right = shownRight())
        widest = std::max(widest, right->sizeHint().width());
    // The reverse of columnWidth. Both columns get the same width, so the wider one counts twice:
    // hints of 200 and 260 without an inset give 520 + 48 + 1 = 569, which columnWidth turns back
    // into 260.
    const int width = 2 * widest + 2 * rowSpacing + 1 + 2 * m_arrangement.inset;
    return QSize(width, heightForWidth(width));
}

QSize PathColumnsBox::minimumSizeHint() const {
    // Its height follows the width given (heightForWidth); the least is side by side.
    int narrowest = m_source->minimumSizeHint().width();
    if (const QWidget* right = shownRight())
        narrowest = std::max(narrowest, right->minimumSizeHint().width());
    // Room for a single column is enough, since the columns can stack.
    const int width = narrowest + 2 * m_arrangement.inset;
    return QSize(width, heightForWidth(std::max(width, m_arrangement.rowFrom)));
}

bool PathColumnsBox::eventFilter(QObject* watched, QEvent* event) {
    // These two events follow the column's own show and hide calls even while the box is hidden,
    // which matches the flag shownRight tests.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        updateGeometry();
        arrange();
    }
    return SelfArrangingWidget::eventFilter(watched, event);
}

void PathColumnsBox::arrange() {
    const int inset = m_arrangement.inset;
    const int w = width();
    QWidget* right = shownRight();
    const bool side = sideBySideAt(w);
    m_vertical->setVisible(side && right != nullptr);
    m_horizontal->setVisible(!side && right != nullptr);
    if (side) {
        const int column = columnWidth(w);
        const int rowHeight = std::max(heightOf(m_source, column), heightOf(right, column));
        m_source->setGeometry(inset, inset, column, heightOf(m_source, column));
        // A height of 0 in the arrangement means as high as the taller column.
        const int dividerHeight =
            m_arrangement.rowDividerHeight > 0 ? m_arrangement.rowDividerHeight : rowHeight;
        m_vertical->setGeometry(inset + column + rowSpacing, inset, 1, dividerHeight);
        if (right != nullptr)
            right->setGeometry(inset + column + 2 * rowSpacing + 1, inset, column,
                               heightOf(right, column));
        return;
    }
    const int inner = std::max(0, w - 2 * inset);
    int y = inset;
    m_source->setGeometry(inset, y, inner, heightOf(m_source, inner));
    // With no inset, a source 100 high and a spacing of 16, the divider lands at 116 and the right
    // column at 133.
    y += heightOf(m_source, inner) + m_arrangement.stackSpacing;
    m_horizontal->setGeometry(inset, y, inner, 1);
    y += 1 + m_arrangement.stackSpacing;
    if (right != nullptr)
        right->setGeometry(inset, y, inner, heightOf(right, inner));
}

} // namespace vistrel
