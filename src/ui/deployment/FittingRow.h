#pragma once

#include <QWidget>

#include <optional>
#include <vector>

namespace vistrel {

// The row arrangement fits when its ideal width does: the first of the two that fits.
inline bool rowFits(int idealRowWidth, int availableWidth) {
    return idealRowWidth <= availableWidth;
}

// The same parts in the first of two arrangements that fits the width given: side by side
// when the row's ideal width fits, else one above the other. The row's ideal width is worked
// out from the parts' size hints once and kept until a part asks to be laid out again, so a
// resize only compares two numbers. The height follows the width (heightForWidth), which
// keeps a parent from going back and forth between the two.
class FittingRow final : public QWidget {
    Q_OBJECT
public:
    FittingRow(int rowSpacing, int columnSpacing, QWidget* parent = nullptr);

    // In the row at its ideal width (or sharing what is left over, when `expandsInRow`); in
    // the column at `inColumn`: Qt::AlignLeft or Qt::AlignRight at its ideal width (held to
    // the room), Qt::AlignJustify across the whole width.
    void addPart(QWidget* part, Qt::Alignment inColumn = Qt::AlignLeft, bool expandsInRow = false);
    // A space in the row only, at least `minimum` wide, that takes what is left over.
    void addRowSpace(int minimum);
    // Qt::AlignTop or Qt::AlignVCenter: where the parts of the row stand.
    void setRowAlignment(Qt::Alignment alignment);

    // Whether the parts stand side by side at the present width.
    bool isRow() const { return rowFits(idealRowWidth(), width()); }
    int idealRowWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item {
        QWidget* part = nullptr; // none for a space
        Qt::Alignment inColumn = Qt::AlignLeft;
        bool expandsInRow = false;
        int minimumSpace = 0;
    };
    struct Placed {
        QWidget* part;
        QRect geometry;
    };
    // A part takes no room while hidden or while it has nothing to show (an empty slot).
    static bool isShown(const QWidget* part);
    static int heightAt(const QWidget* part, int width);
    std::vector<Placed> rowGeometry(int width) const;
    std::vector<Placed> columnGeometry(int width) const;
    int columnMinimumWidth() const;
    void arrange();
    void forget();

    std::vector<Item> m_items;
    int m_rowSpacing;
    int m_columnSpacing;
    Qt::Alignment m_rowAlignment = Qt::AlignVCenter;
    mutable std::optional<int> m_idealRowWidth;
};

} // namespace vistrel
