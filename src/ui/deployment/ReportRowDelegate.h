#pragma once

#include "ui/design/ListRowDelegate.h"

namespace vistrel {

// Paints one row of the transfer report: the state's symbol, the path (bold while it is sent)
// with the state's tag beside it or, when the two do not fit, below it; the kind of change,
// the size and, for a failure the next transfer may retry, the include-in-retry switch; then
// a failure's message, wrapped over as many lines as it needs. The switch is
// Qt::CheckStateRole: a click on it, or Space on the current row, toggles it through the
// model, where the model accepts it.
class ReportRowDelegate final : public ListRowDelegate {
    Q_OBJECT
public:
    explicit ReportRowDelegate(QAbstractItemView* list);

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The parts of a row drawn in `row`.
    struct Layout {
        QRect symbol;
        QRect path;
        QRect tag;
        QRect kind;
        QRect size;
        QRect retry;
        QRect message;
        int height = 0;
    };
    Layout layout(const QRect& row, const QModelIndex& index) const;

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

} // namespace vistrel
