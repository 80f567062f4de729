/*
 * Places its parts by hand, without a QLayout, as one row or one column. rowGeometry and
 * columnGeometry only work out rectangles and move nothing, so heightForWidth can try a width the
 * widget doesn't have, while arrange applies the same rectangles at the present one. rowFits
 * chooses between them by comparing the cached ideal row width with the width at hand. Whatever
 * may change that ideal width has to go through forget, which drops the cached value, tells the
 * parent and places the parts anew.
 */
#include "ui/deployment/FittingRow.h"

#include <QChildEvent>
#include <QEvent>

#include <algorithm>

namespace vistrel {

FittingRow::FittingRow(int rowSpacing, int columnSpacing, QWidget* parent)
    : QWidget(parent)
    , m_rowSpacing(rowSpacing)
    , m_columnSpacing(columnSpacing) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag in the policy, a parent layout would go by sizeHint and miss the extra
    // height of the column.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FittingRow::addPart(QWidget* part, Qt::Alignment inColumn, bool expandsInRow) {
    // Has to be read before setParent, which hides a visible widget itself. The explicit attribute
    // tells a part its owner hid from one that was simply never shown.
    const bool hiddenByOwner =
        part->testAttribute(Qt::WA_WState_ExplicitShowHide) && part->isHidden();
    part->setParent(this);
    // Reparented under a shown row, a part would stay hidden; one its owner hid stays so.
    if (!hiddenByOwner)
        part->setVisible(true);
    m_items.push_back({part, inColumn, expandsInRow, 0});
    forget();
}

void FittingRow::addRowSpace(int minimum) {
    // A null part marks the entry as a space; the column skips such entries.
    m_items.push_back({nullptr, Qt::AlignLeft, false, minimum});
    forget();
}

// Places the parts again without calling forget: the tallest part starts at 0 under either
// alignment, so neither the ideal width nor the height changes.
void FittingRow::setRowAlignment(Qt::Alignment alignment) {
    m_rowAlignment = alignment;
    arrange();
}

bool FittingRow::isShown(const QWidget* part) {
    // isHidden asks for the part's own flag, so the parts can be measured before the window is on
    // screen.
    return !part->isHidden() && !part->sizeHint().isEmpty();
}

int FittingRow::heightAt(const QWidget* part, int width) {
    if (part->hasHeightForWidth())
        return part->heightForWidth(width);
    return part->sizeHint().height();
}

// Spacing also goes on both sides of a space. Parts of 100 and 60 around a space of 12, with a row
// spacing of 8, give 100 + 8 + 12 + 8 + 60 = 188. A part that isn't shown drops out together with
// its spacing.
int FittingRow::idealRowWidth() const {
    if (m_idealRowWidth)
        return *m_idealRowWidth;
    int width = 0;
    bool first = true;
    for (const Item& item : m_items) {
        if (item.part != nullptr && !isShown(item.part))
            continue;
        if (!first)
            width += m_rowSpacing;
        first = false;
        width += item.part != nullptr ? item.part->sizeHint().width() : item.minimumSpace;
    }
    m_idealRowWidth = width;
    return width;
}

int FittingRow::columnMinimumWidth() const {
    int width = 0;
    for (const Item& item : m_items) {
        if (item.part != nullptr && isShown(item.part))
            width = std::max(width, item.part->minimumSizeHint().width());
    }
    return width;
}

std::vector<FittingRow::Placed> FittingRow::rowGeometry(int width) const {
    // What is left over beyond the ideal widths goes to the spaces, else to the parts that
    // expand, else stays at the end.
    int spaces = 0;
    int expanding = 0;
    for (const Item& item : m_items) {
        if (item.part == nullptr)
            ++spaces;
        else if (item.expandsInRow && isShown(item.part))
            ++expanding;
    }
    // Below the ideal width there is nothing to hand out, and the parts keep their ideal widths.
    const int extra = std::max(0, width - idealRowWidth());
    const int sharers = spaces > 0 ? spaces : expanding;
    std::vector<std::pair<QWidget*, int>> widths;
    int remaining = extra;
    int sharersLeft = sharers;
    // Divides what remains by the sharers still to come, so rounding loses no pixel: 10 among
    // three gives 3, 3 and 4. It must be called exactly once for each sharer counted above.
    const auto share = [&] {
        const int part = sharersLeft > 0 ? remaining / sharersLeft : 0;
        remaining -= part;
        --sharersLeft;
        return part;
    };
    for (const Item& item : m_items) {
        if (item.part == nullptr) {
            widths.emplace_back(nullptr, item.minimumSpace + (spaces > 0 ? share() : 0));
        } else if (isShown(item.part)) {
            const int grow = spaces == 0 && item.expandsInRow ? share() : 0;
            widths.emplace_back(item.part, item.part->sizeHint().width() + grow);
        }
    }
    // Heights come after widths because a part that wraps its text may get lower once it is
    // widened.
    int rowHeight = 0;
    for (const auto& [part, partWidth] : widths) {
        if (part != nullptr)
            rowHeight = std::max(rowHeight, heightAt(part, partWidth));
    }
    std::vector<Placed> placed;
    int x = 0;
    bool first = true;
    for (const auto& [part, partWidth] : widths) {
        if (!first)
            x += m_rowSpacing;
        first = false;
        if (part != nullptr) {
            const int h = std::min(rowHeight, heightAt(part, partWidth));
            const int y = m_rowAlignment.testFlag(Qt::AlignTop) ? 0 : (rowHeight - h) / 2;
            placed.push_back({part, QRect(x, y, partWidth, h)});
        }
        x += partWidth;
    }
    return placed;
}

std::vector<FittingRow::Placed> FittingRow::columnGeometry(int width) const {
    std::vector<Placed> placed;
    int y = 0;
    bool first = true;
    for (const Item& item : m_items) {
        if (item.part == nullptr || !isShown(item.part))
            continue;
        if (!first)
            y += m_columnSpacing;
        first = false;
        int partWidth = width;
        int x = 0;
        if (!item.inColumn.testFlag(Qt::AlignJustify)) {
            // The lower bound is itself held to the width, because std::clamp needs its low bound
            // not to exceed the high one. A hint of 150 and a minimum of 100 in a width of 80 give
            // 80.
            partWidth = std::clamp(item.part->sizeHint().width(),
                                   std::min(width, item.part->minimumSizeHint().width()), width);
            if (item.inColumn.testFlag(Qt::AlignRight))
                x = width - partWidth;
        }
        const int h = heightAt(item.part, partWidth);
        placed.push_back({item.part, QRect(x, y, partWidth, h)});
        y += h;
    }
    return placed;
}

QSize FittingRow::sizeHint() const {
    const int width = idealRowWidth();
    return QSize(width, heightForWidth(width));
}

QSize FittingRow::minimumSizeHint() const {
    // The height its parent lays it out at comes from heightForWidth; as a minimum, the
    // column's height at the narrowest width would ask a scroll area for room it never uses.
    const int width = columnMinimumWidth();
    return QSize(width, heightForWidth(std::max(width, idealRowWidth())));
}

int FittingRow::heightForWidth(int width) const {
    const std::vector<Placed> placed =
        rowFits(idealRowWidth(), width) ? rowGeometry(width) : columnGeometry(width);
    int bottom = 0;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With no part shown the
    // height is 0.
    for (const Placed& part : placed)
        bottom = std::max(bottom, part.geometry.bottom() + 1);
    return bottom;
}

void FittingRow::arrange() {
    for (const Placed& part : isRow() ? rowGeometry(width()) : columnGeometry(width()))
        part.part->setGeometry(part.geometry);
}

// The reset comes first: the parent's new query and arrange both read the ideal width and would
// otherwise get the old one.
void FittingRow::forget() {
    m_idealRowWidth.reset();
    updateGeometry();
    arrange();
}

bool FittingRow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::LocaleChange:
    case QEvent::Show:
        // A part's hint changed: the row is measured again.
        forget();
        break;
    // The child may be in the middle of its destruction, so it is only compared by address. Its
    // entry must go before forget, which measures the parts still listed.
    case QEvent::ChildRemoved: {
        const QObject* child = static_cast<QChildEvent*>(event)->child();
        std::erase_if(m_items, [&](const Item& item) { return item.part == child; });
        forget();
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void FittingRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize leaves the parts' hints as they are, so the cached width stays valid.
    arrange();
}

} // namespace vistrel
