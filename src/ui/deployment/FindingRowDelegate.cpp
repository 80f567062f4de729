/*
 * Draws housekeeping findings as rounded rows and turns clicks and keys on a row's box into
 * check-state changes in the model. Whether an index has a check state decides the kind of row:
 * with one it gets a box and no detail, without one it gets a size and date at its end. sizeHint
 * adds the gap between rows to the row's height, and checkRect and paint take it off again, so the
 * three have to agree on it. paint and editorEvent share checkRect, which keeps the box clickable
 * where it is drawn. Fonts, colours and language are looked up through the view on each call, so
 * no cached value needs resetting when they change.
 */
#include "ui/deployment/FindingRowDelegate.h"

#include "app/viewmodels/RemoteFindingsModel.h"
#include "ui/deployment/RemoteHousekeepingSheet.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// Part of the row's own height, left unpainted at its bottom; the view itself knows nothing of
// this gap.
constexpr int rowGap = 6;
constexpr int horizontalPadding = 10;
constexpr int findingVerticalPadding = 7;
constexpr int partSpacing = 10;
constexpr int minimumSpacer = 8;
constexpr qreal cornerRadius = 8;
constexpr double backgroundOpacity = 0.04;

// The symbol is as tall as a line of the font, so it grows with the text size.
int symbolSide(const QFont& font) {
    return int(std::lround(QFontMetricsF(font).height()));
}

} // namespace

FindingRowDelegate::FindingRowDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , m_view(view) {}

QFont FindingRowDelegate::pathFont() const {
    return AppFont::body()
        .withDesign(FontDesign::monospaced)
        .resolvedFont(environmentTextSize(m_view));
}

QFont FindingRowDelegate::detailFont() const {
    return AppFont::caption().resolvedFont(environmentTextSize(m_view));
}

// Takes the whole item rectangle, gap included, and centres the box in the part above the gap.
// With a row 40 high and an indicator 16 high, the content is 34 and the box starts 9 below the
// top.
QRect FindingRowDelegate::checkRect(const QRect& rowRect) const {
    QStyle* style = m_view->style();
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_view);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, m_view);
    const int content = rowRect.height() - rowGap;
    return QRect(rowRect.left() + horizontalPadding, rowRect.top() + (content - height) / 2, width,
                 height);
}

QString FindingRowDelegate::detail(const QModelIndex& index) const {
    if (index.data(Qt::CheckStateRole).isValid())
        return {};
    // An invalid variant would convert to 0 and read as a real date, so a missing date is passed
    // on as nullopt instead.
    const QVariant modified = index.data(RemoteFindingsModel::modifiedAtRole);
    const std::optional<Date> modifiedAt =
        modified.isValid() ? std::optional(Date{modified.toDouble()}) : std::nullopt;
    return findingDetail(index.data(RemoteFindingsModel::sizeRole).toLongLong(), modifiedAt,
                         environmentLanguage(m_view), QTimeZone::systemTimeZone(),
                         environmentTables(m_view));
}

// The tallest of the path, the detail, the box and the symbol sets the line, whichever of them the
// row really has, so rows come out equally high. A line of 18 gives 18 + 14 + 6 = 38.
QSize FindingRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics path(pathFont());
    const int indicator = m_view->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, m_view);
    const int line = std::max(
        {path.height(), QFontMetrics(detailFont()).height(), indicator, symbolSide(pathFont())});
    return {option.rect.width(), line + 2 * findingVerticalPadding + rowGap};
}

void FindingRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = m_view->palette();
    const QRect row = option.rect.adjusted(0, 0, 0, -rowGap);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(row), cornerRadius, cornerRadius);
    painter->fillPath(
        shape, withOpacity(designColor(DesignColor::primaryLabel, palette), backgroundOpacity));
    // The current row, where Space ticks or unticks a name; leftover uploads have nothing to
    // do by row.
    if ((option.state & QStyle::State_HasFocus) && m_view->hasFocus() &&
        (index.flags() & Qt::ItemIsUserCheckable)) {
        painter->setPen(QPen(designColor(DesignColor::systemBlue, palette), 1.5));
        painter->drawPath(shape);
    }

    int left = row.left() + horizontalPadding;
    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid()) {
        QStyleOptionButton box;
        // Passes option.rect, not row: checkRect takes the gap off itself, and taking it off twice
        // would lift the box by 3 pixels.
        box.rect = checkRect(option.rect);
        box.state =
            QStyle::State_Enabled |
            (check.value<Qt::CheckState>() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        box.palette = palette;
        m_view->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, m_view);
        // QRect::right() is the last pixel inside the box, hence the + 1 before the spacing.
        left = box.rect.right() + 1 + partSpacing;
    }

    const QColor secondary = designColor(DesignColor::secondaryLabel, palette);
    const int side = symbolSide(pathFont());
    const Symbol symbol =
        index.data(RemoteFindingsModel::isDirectoryRole).toBool() ? Symbol::folder : Symbol::doc;
    // Drawn at the device's pixel ratio so that the symbol stays sharp on a dense screen.
    painter->drawPixmap(
        QPoint(left, row.center().y() - side / 2),
        symbolPixmap(symbol, secondary, QSize(side, side), painter->device()->devicePixelRatioF()));
    left += side + partSpacing;

    int right = row.right() - horizontalPadding;
    // The detail is drawn before the path because its width decides how much room the path has
    // left.
    const QString detailText = detail(index);
    if (!detailText.isEmpty()) {
        painter->setFont(detailFont());
        painter->setPen(secondary);
        const int width = painter->fontMetrics().horizontalAdvance(detailText);
        // Starting at right - width and width + 1 wide, the rectangle ends exactly on the pixel
        // `right`.
        painter->drawText(QRect(right - width, row.top(), width + 1, row.height()),
                          Qt::AlignRight | Qt::AlignVCenter, detailText);
        right -= width + minimumSpacer;
    }

    painter->setFont(pathFont());
    painter->setPen(designColor(DesignColor::primaryLabel, palette));
    // In a very narrow row `left` can pass `right`; the width then stops at 0 instead of going
    // negative.
    const QRect pathArea(left, row.top(), std::max(0, right - left), row.height());
    // The beginning and the end of a long path stay in view.
    painter->drawText(pathArea, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideMiddle,
                                                        pathArea.width()));
    painter->restore();
}

// Returning true tells the view that the event is used up; false leaves it to the view's own
// handling. Rows that can't be checked leave at once, so their events pass through untouched.
bool FindingRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    // Reads the state when the event comes, so it follows changes made elsewhere. Anything but
    // Checked becomes Checked, and a change the model refuses comes back as false.
    const auto toggle = [&] {
        const bool checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    };
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        // The hit area reaches 4 pixels beyond the box on each side, so a 16-pixel box answers
        // over 24. The press case below uses the same margin; the two must stay equal.
        if (release->button() != Qt::LeftButton ||
            !checkRect(option.rect).adjusted(-4, -4, 4, 4).contains(release->position().toPoint()))
            return false;
        return toggle();
    }
    // The second of two quick clicks arrives as a double click, not a press. Both are only
    // swallowed here and the release does the toggling, so two quick clicks toggle twice.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The press of a toggle on the box goes no further.
        const auto* press = static_cast<QMouseEvent*>(event);
        return checkRect(option.rect).adjusted(-4, -4, 4, 4).contains(press->position().toPoint());
    }
    // No position to test here: the key acts on the index the view hands over.
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        return toggle();
    }
    default:
        return false;
    }
}

} // namespace vistrel
