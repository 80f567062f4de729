#pragma once

#include "ui/design/ListRowDelegate.h"

namespace vistrel {

// Paints one change of the plan as a row: the selection box (or a lock for what a transfer
// leaves alone), the action's tag, the path cut in the middle with the notice of a protected
// folder below it, the planner's reason and the size the change moves. A click on the box
// toggles it through the model (Qt::CheckStateRole), where the model accepts it.
class ChangeRowDelegate final : public ListRowDelegate {
    Q_OBJECT
public:
    explicit ChangeRowDelegate(QAbstractItemView* list);

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // The box names what a press on it does; the rest of the row shows the whole path.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the selection box of a row drawn in `row` lies.
    static QRect boxRect(const QRect& row);

    // The parts of a row drawn in `row`; a part the row does not show is null.
    struct Layout {
        QRect lead;
        QRect tag;
        QRect path;
        QRect notice;
        QRect reason;
        QRect size;
    };
    Layout layout(const QRect& row, const QModelIndex& index) const;

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

} // namespace vistrel
