/*
 * Paints what list rows have in common and leaves their contents and height to subclasses. The
 * view calls the final sizeHint and paint, which call back into rowHeight and paintRow; paint lays
 * the selection fill beneath the contents and the divider and focus ring on top. Text size, width
 * and focus are read from the list at each call, so nothing is cached here.
 */
#include "ui/design/ListRowDelegate.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/PlainToolTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace vistrel {

namespace {

// Where a divider starts: the rows' own padding at their start.
constexpr int listRowDividerInset = 12;

} // namespace

// The list is also the delegate's parent and so deletes it.
ListRowDelegate::ListRowDelegate(QAbstractItemView* list, Dividers dividers, Selection selection)
    : QStyledItemDelegate(list)
    , m_list(list)
    , m_dividers(dividers)
    , m_selection(selection) {}

int ListRowDelegate::rowWidth() const {
    return m_list->viewport()->width();
}

QFont ListRowDelegate::rowFont(const AppFont& font) const {
    return font.resolvedFont(environmentTextSize(m_list));
}

bool ListRowDelegate::isEnabled(const QStyleOptionViewItem& option) {
    return option.state & QStyle::State_Enabled;
}

bool ListRowDelegate::isSelected(const QStyleOptionViewItem& option) {
    return option.state & QStyle::State_Selected;
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    return {rowWidth(), rowHeight(index)};
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const bool filled = m_selection == Selection::filled && isSelected(option);
    painter->save();
    if (filled) {
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 6, 6);
        painter->fillPath(shape, designColor(DesignColor::accentFill, option.palette));
    }
    // Runs inside the save and restore, so a pen, clip or font the subclass sets does not leak
    // into the divider, the ring or the next row.
    paintRow(*painter, option, index);
    painter->restore();
    // Counted among the rows of the same parent: row 4 of 5 gives 5 >= 5 and is the last.
    const bool last = index.row() + 1 >= index.model()->rowCount(index.parent());
    if (m_dividers == Dividers::afterEveryRow || (m_dividers == Dividers::betweenRows && !last))
        paintDivider(*painter, option.rect, option.palette);
    if ((option.state & QStyle::State_HasFocus) && m_list->hasFocus() && !filled)
        paintFocusRing(*painter, option.rect, option.palette);
}

void ListRowDelegate::paintDivider(QPainter& painter, const QRect& row, const QPalette& palette) {
    // A filled rectangle rather than a stroked line: the raster engine strokes through its
    // thread pool, which costs more than the line.
    painter.fillRect(
        QRect(row.left() + listRowDividerInset, row.bottom(), row.width() - listRowDividerInset, 1),
        designColor(DesignColor::quaternaryLabel, palette));
}

void ListRowDelegate::paintFocusRing(QPainter& painter, const QRect& row, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(designColor(DesignColor::brandBlue, palette), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on a path set in by 2, so the ring covers 1 to 3 pixels inside
    // the row and stays clear of its neighbours.
    painter.drawRoundedRect(QRectF(row).adjusted(2, 2, -2, -2), 8, 8);
    painter.restore();
}

// `part` is in viewport coordinates, like the event's position. A false result lets the caller try
// the row's next part.
bool ListRowDelegate::showPartToolTip(const QHelpEvent* event, const QRect& part,
                                      const QString& text) const {
    if (!part.contains(event->pos()))
        return false;
    // Passing `part` makes Qt hide the tip once the pointer leaves it.
    QToolTip::showText(event->globalPos(), plainToolTip(text), m_list->viewport(), part);
    return true;
}

} // namespace vistrel
