#pragma once

#include "ui/rules/RowList.h"

namespace vistrel {

// Paints one of the user's own exclusions: what it covers in a chip, its pattern as stored
// (cut in the middle when too long), the red round button that asks to take it out, and its
// switch.
class ExclusionRowDelegate final : public RowDelegate {
    Q_OBJECT
public:
    static constexpr int removeButtonSize = 32;

    explicit ExclusionRowDelegate(QListView* view);

    Parts parts(const QRect& rect, const QModelIndex& index) const override;

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

} // namespace vistrel
