#pragma once

#include <QStyledItemDelegate>

namespace vistrel {

// Paints a pane's rows: the glyph of each entry and its name, the date and size in figures of
// equal width, the kind, an excluded row dimmed, a folder's open button (the parent row's goes
// up) and, on the remote side, the lock of each entry. Glyphs come from the image cache, so a
// row drawn again neither parses nor strokes. The buttons are painted, not widgets: the table
// asks `lockRect` and `folderButtonRect` where a press lands.
class ManualFileDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int buttonSide = 24;

    // The lock button of a protection cell, and the folder button of a name cell.
    static QRect lockRect(const QRect& cell);
    static QRect folderButtonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace vistrel
