#pragma once

#include "ui/design/SelfArrangingWidget.h"

#include <vector>

class QFrame;

namespace vistrel {

// How a box lays out a profile's two path columns: side by side from a width of its content,
// one above the other below it (and before the box was first given a width).
struct PathColumnsArrangement {
    // The content width from which the columns stand side by side.
    int rowFrom = 0;
    int stackSpacing = 16;
    // The height of the divider between columns side by side; 0 makes it as high as the row.
    int rowDividerHeight = 0;
    // Room kept free around the columns, for what is drawn beyond a column (its flash).
    int inset = 0;
};

// Two columns of paths and a divider between them. Side by side, with 24 points on either side
// of the divider, each column takes half of what is left and the row is aligned to the top;
// stacked, each column takes the whole width. The height follows the width, so a parent that
// lays it out never flips between the two. The second column is the first of `right` that is
// not hidden, so a page may offer two and show the one its profile needs.
class PathColumnsBox final : public SelfArrangingWidget {
public:
    static constexpr int rowSpacing = 24;

    PathColumnsBox(QWidget* source, std::vector<QWidget*> right, PathColumnsArrangement arrangement,
                   QWidget* parent = nullptr);

    // By the last width given: stacked before the first.
    bool sideBySide() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void arrange() override;

private:
    QWidget* shownRight() const;
    bool sideBySideAt(int width) const { return width > 0 && width >= m_arrangement.rowFrom; }
    int columnWidth(int width) const;

    QWidget* m_source;
    std::vector<QWidget*> m_right;
    PathColumnsArrangement m_arrangement;
    QFrame* m_vertical;
    QFrame* m_horizontal;
};

} // namespace vistrel
