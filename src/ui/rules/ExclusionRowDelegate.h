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

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    std::vector<std::pair<Part, QRect>> parts(const QRect& rect,
                                              const QModelIndex& index) const override;
};

} // namespace vistrel
