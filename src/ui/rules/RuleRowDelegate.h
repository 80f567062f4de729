#pragma once

#include "ui/rules/RowList.h"

namespace vistrel {

// Paints one protection rule of a category's card: its icon (brand blue for a built-in rule,
// orange for the user's own), its name, its pattern and what it covers, then the options
// button and the switch of a custom rule, or the "Toujours active" badge of a built-in one.
// Names and patterns too long for the row are cut in the middle.
class RuleRowDelegate final : public RowDelegate {
    Q_OBJECT
public:
    explicit RuleRowDelegate(QListView* view);

    Parts parts(const QRect& rect, const QModelIndex& index) const override;

    // The texts a row shows, worded in the list's language.
    QString shownName(const QModelIndex& index) const;
    QString scopeText(const QModelIndex& index) const;

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

} // namespace vistrel
