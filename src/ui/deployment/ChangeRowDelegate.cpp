/*
 * Draws a row of the change list: box or lock, action tag, path, reason and size, with an optional
 * notice line under the path. layout() computes the rectangles for both paintRow() and
 * helpEvent(), so a tooltip answers exactly where the reason is drawn. rowHeight() and layout()
 * use the same fonts and vertical padding and have to change together. Clicks and tooltips on the
 * box share boxRect(), which is larger than the symbol.
 */
#include "ui/deployment/ChangeRowDelegate.h"

#include "app/viewmodels/PlanListRoles.h"
#include "model/ChangeAction.h"
#include "ui/deployment/PlanRowTexts.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ValueFormatters.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int verticalPadding = 10;
constexpr int leadWidth = 16;
constexpr int lineGap = 3;

// The tallest of the text lines, the lead symbol and the tag decides. With a path line of 17 and a
// caption of 14, a notice makes 17 + 3 + 14 = 34, and rowHeight() adds 10 above and below for 54.
int contentHeight(const RowFonts& fonts, bool notice) {
    int height = QFontMetrics(fonts.path).height();
    if (notice)
        height += lineGap + QFontMetrics(fonts.caption).height();
    return std::max({height, leadWidth, rowPainting::tagHeight(fonts.captionBold, 4)});
}

} // namespace

ChangeRowDelegate::ChangeRowDelegate(QAbstractItemView* list)
    : ListRowDelegate(list, Dividers::betweenRows) {}

// The symbol's 16-point square, centred in the row and widened by 4 on each side to be easier to
// hit. In a row 40 high starting at 0, the box begins at 12 - 4 = 8 and is 24 high.
QRect ChangeRowDelegate::boxRect(const QRect& row) {
    return QRect(row.left() + rowPainting::horizontalPadding - 4,
                 row.top() + (row.height() - leadWidth) / 2 - 4, leadWidth + 8, leadWidth + 8);
}

int ChangeRowDelegate::rowHeight(const QModelIndex& index) const {
    const bool notice = index.data(FolderNoticeRole).toBool();
    return contentHeight(RowFonts::of(list()), notice) + 2 * verticalPadding;
}

// Splits a row into its parts. A part the model has no value for keeps its null rectangle, which
// paintRow() and helpEvent() take as the sign to leave it out.
ChangeRowDelegate::Layout ChangeRowDelegate::layout(const QRect& row,
                                                    const QModelIndex& index) const {
    using namespace rowPainting;
    const RowFonts fonts = RowFonts::of(list());
    const QRect content =
        row.adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    Layout parts;
    int x = content.left();
    parts.lead = QRect(x, content.top(), leadWidth, content.height());
    x += leadWidth + spacing;
    // The tag, in a frame of its own width whatever its text.
    parts.tag = QRect(x, content.top(), tagFrameWidth, content.height());
    x += tagFrameWidth + spacing;

    // From the right: the size, then the reason; the path takes what is left.
    int right = content.right() + 1;
    const QVariant size = index.data(SizeRole);
    if (size.isValid()) {
        const int width = digitsWidth(formatByteCount(size.toLongLong(), list()), fonts.caption);
        right -= width;
        parts.size = QRect(right, content.top(), width, content.height());
        right -= spacing;
    }
    const QVariant reason = index.data(ReasonRole);
    if (reason.isValid()) {
        const QString text = environmentText(list(), reason.toString());
        // The reason gets at most a third of the room left, so it cannot crowd out the path. With
        // x at 130 and right at 430 the limit is 100: a reason 180 wide is cut to 100 and elided
        // when drawn.
        const int room = std::max(0, (right - x) / 3);
        const int width = std::min(QFontMetrics(fonts.caption).horizontalAdvance(text), room);
        right -= width;
        parts.reason = QRect(right, content.top(), width, content.height());
        right -= spacing;
    }

    const int pathHeight = QFontMetrics(fonts.path).height();
    const bool notice = index.data(FolderNoticeRole).toBool();
    const int captionHeight = QFontMetrics(fonts.caption).height();
    const int noticeHeight = notice ? lineGap + captionHeight : 0;
    // Path and notice are centred as one block, so a single line stays level with the tag and the
    // symbol.
    const int top = content.top() + (content.height() - pathHeight - noticeHeight) / 2;
    // In a very narrow row the parts on the right may pass x; the width then stops at 0 instead of
    // going negative.
    parts.path = QRect(x, top, std::max(right - x, 0), pathHeight);
    if (notice)
        parts.notice =
            QRect(x, parts.path.bottom() + 1 + lineGap, parts.path.width(), captionHeight);
    return parts;
}

void ChangeRowDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    using namespace rowPainting;
    const QPalette& palette = option.palette;
    const RowFonts fonts = RowFonts::of(list());
    const auto action = ChangeAction(index.data(ActionRole).toInt());
    const Layout parts = layout(option.rect, index);
    const QColor secondary = color(DesignColor::secondaryLabel, palette);

    // The box, or the lock of what a transfer leaves alone.
    const QVariant check = index.data(Qt::CheckStateRole);
    // A row without a check state cannot be chosen and gets the lock; one whose box is shown but
    // cannot be toggled keeps its box at half opacity.
    if (check.isValid()) {
        const bool selected = check.toInt() == Qt::Checked;
        const bool enabled = index.flags() & Qt::ItemIsUserCheckable;
        QColor tint = selected ? color(DesignColor::brandBlue, palette) : secondary;
        if (!enabled)
            tint = withOpacity(tint, 0.5);
        drawSymbol(painter, selected ? Symbol::checkmarkSquareFill : Symbol::square, tint,
                   parts.lead, leadWidth, list());
    } else {
        drawSymbol(painter, Symbol::lockFill, secondary, parts.lead, 14, list());
    }
    drawTag(painter, parts.tag, environmentText(list(), actionTagKey(action)), fonts.captionBold,
            color(actionTagTextColor(action), palette),
            withOpacity(color(actionTagTint(action), palette), 0.11), 8, 4, 5);
    if (!parts.size.isNull())
        drawDigits(painter, parts.size, formatByteCount(index.data(SizeRole).toLongLong(), list()),
                   fonts.caption, secondary);
    if (!parts.reason.isNull())
        drawElided(painter, parts.reason,
                   environmentText(list(), index.data(ReasonRole).toString()), fonts.caption,
                   secondary, Qt::ElideRight);
    drawElided(painter, parts.path, index.data(RelativePathRole).toString(), fonts.path,
               palette.color(QPalette::Text));
    if (!parts.notice.isNull()) {
        // The icon sits in a square as high as the notice line, and the text starts 4 after it:
        // for a line of 14, an icon of 12 and text from 18.
        const int side = parts.notice.height();
        drawSymbol(painter, Symbol::folderBadgeMinus, secondary,
                   QRect(parts.notice.left(), parts.notice.top(), side, side), side - 2, list());
        drawElided(painter, parts.notice.adjusted(side + 4, 0, 0, 0),
                   environmentText(list(), Fr::text("Dossier protégé • contenu ignoré")),
                   fonts.caption, secondary, Qt::ElideRight);
    }
}

bool ChangeRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    return rowPainting::toggleOnClick(event, model, index, boxRect(option.rect));
}

// Tries the reason first, then the box, and returns true once a tooltip is shown so that no other
// follows. Anywhere else the standard delegate answers.
bool ChangeRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip) {
        // The reason as the planner wrote it, untranslated.
        const QRect reason = layout(option.rect, index).reason;
        if (!reason.isNull() && reason.contains(event->pos())) {
            QToolTip::showText(event->globalPos(), pathToolTip(index.data(ReasonRole).toString()),
                               view);
            return true;
        }
    }
    if (event->type() == QEvent::ToolTip && boxRect(option.rect).contains(event->pos())) {
        const QVariant check = index.data(Qt::CheckStateRole);
        if (check.isValid()) {
            const QString key = check.toInt() == Qt::Checked ? Fr::text("Désélectionner ce fichier")
                                                             : Fr::text("Sélectionner ce fichier");
            QToolTip::showText(event->globalPos(), environmentText(list(), key), view);
        } else {
            // A locked row has nothing to select, so its lock names the action instead.
            const auto action = ChangeAction(index.data(ActionRole).toInt());
            QToolTip::showText(event->globalPos(), environmentText(list(), actionTagKey(action)),
                               view);
        }
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

} // namespace vistrel
