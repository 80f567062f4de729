#pragma once

#include "ui/design/AppFont.h"

#include <QStyledItemDelegate>

class QAbstractItemView;
class QHelpEvent;

namespace vistrel {

// The base of the delegates that paint a list's rows themselves. A row is as wide as the
// list's viewport and as high as `rowHeight` says; it paints its own parts between a save and
// a restore of the painter, then gets what every row ends with: the divider at its foot
// (between rows, after every row or never), and the focus ring of the current row while the
// list has the focus. In a list whose selection is filled, the selected row lies on the accent
// fill, which stands for the ring.
class ListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Dividers { none, betweenRows, afterEveryRow };
    enum class Selection { unmarked, filled };

    ListRowDelegate(QAbstractItemView* list, Dividers dividers,
                    Selection selection = Selection::unmarked);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const final;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const final;

    // The divider under a row, from a padding after its start to its end.
    static void paintDivider(QPainter& painter, const QRect& row, const QPalette& palette);
    // The focus ring of a row.
    static void paintFocusRing(QPainter& painter, const QRect& row, const QPalette& palette);

protected:
    // The row's height; its width is `rowWidth()`.
    virtual int rowHeight(const QModelIndex& index) const = 0;
    // The row's own parts, in `option.rect`.
    virtual void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const = 0;

    QAbstractItemView* list() const { return m_list; }
    // The width of the list's viewport.
    int rowWidth() const;
    // `font` at the text size of the list's window.
    QFont rowFont(const AppFont& font) const;
    static bool isEnabled(const QStyleOptionViewItem& option);
    static bool isSelected(const QStyleOptionViewItem& option);
    // Shows `text`, as it is, while the pointer stays in `part`; whether the pointer is there.
    bool showPartToolTip(const QHelpEvent* event, const QRect& part, const QString& text) const;

private:
    QAbstractItemView* m_list;
    Dividers m_dividers;
    Selection m_selection;
};

} // namespace vistrel
