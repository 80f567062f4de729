#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace vistrel {

// Paints one housekeeping finding as a rounded row: the box of a name the user may leave
// out, the folder or document symbol, the path on one line cut in the middle, and for a
// leftover upload its size and date at the end. A press on the box, or Space on the current
// row, ticks or unticks it.
class FindingRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FindingRowDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the row of `rowRect` draws its box.
    QRect checkRect(const QRect& rowRect) const;
    // The detail shown at the end of the row; empty for names.
    QString detail(const QModelIndex& index) const;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QFont pathFont() const;
    QFont detailFont() const;

    QAbstractItemView* m_view;
};

} // namespace vistrel
