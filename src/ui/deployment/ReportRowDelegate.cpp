/*
 * Lays out, paints and answers the mouse for the rows of a transfer report. layout() is the one
 * source of geometry: rowHeight() takes its height, paintRow() draws into its rectangles, and
 * editorEvent() and helpEvent() test the pointer against them. It is computed anew from the index
 * each time, so nothing about a row is stored between calls. A null rectangle means that the row
 * has no such part. Fonts and texts measured in layout() must therefore stay the ones used in
 * paintRow().
 */
#include "ui/deployment/ReportRowDelegate.h"

#include "app/viewmodels/PlanListRoles.h"
#include "model/AutoDeploymentReport.h"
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

using State = AutoDeploymentReport::State;

constexpr int verticalPadding = 10;
constexpr int symbolFrame = 24;
constexpr int columnGap = 6;
constexpr int detailGap = 10;
constexpr int tagHPad = 9;
constexpr int tagVPad = 4;
constexpr int pathTagGap = 16;
constexpr int retryBoxGap = 4;

State stateOf(const QModelIndex& index) {
    return State(index.data(ReportStateRole).toInt());
}

// Shared by the measuring in layout() and the drawing in paintRow(), so that both break lines
// alike. Breaking inside a word keeps a long path without spaces within the row.
constexpr int messageFlags =
    int(Qt::AlignLeft) | int(Qt::AlignTop) | int(Qt::TextWordWrap) | int(Qt::TextWrapAnywhere);

// The texts of one row in the list's language, looked up once for its several texts: each
// lookup walks the list's parents, and a page of a running transfer is measured and painted
// ten times a second.
class RowTexts {
public:
    explicit RowTexts(const QWidget* list)
        : m_language(environmentLanguage(list))
        , m_tables(environmentTables(list)) {}
    QString operator()(const QString& french) const {
        return localizedText(french, m_language, m_tables);
    }

private:
    AppLanguage m_language;
    // A reference, so an instance is meant to live no longer than the one layout or paint that
    // creates it.
    const TranslationTables& m_tables;
};

} // namespace

ReportRowDelegate::ReportRowDelegate(QAbstractItemView* list)
    : ListRowDelegate(list, Dividers::betweenRows) {}

// Works from the top left downwards, with `y` as the running bottom edge. It reads the left, top
// and right of `row` but never its height, which lets rowHeight() ask with a height of 0.
ReportRowDelegate::Layout ReportRowDelegate::layout(const QRect& row,
                                                    const QModelIndex& index) const {
    using namespace rowPainting;
    const RowFonts fonts = RowFonts::of(list());
    const State state = stateOf(index);
    Layout parts;
    const int left = row.left() + horizontalPadding;
    const int top = row.top() + verticalPadding;
    parts.symbol = QRect(left, top, symbolFrame, symbolFrame);
    const int x = left + symbolFrame + spacing;
    // QRect::right() is the last pixel inside, hence the + 1: a row of 400 starting at 0 has a
    // right() of 399. The floor of 40 keeps the width positive in a very narrow list.
    const int width = std::max(row.right() + 1 - horizontalPadding - x, 40);

    const RowTexts localized(list());
    // Bold is wider, so the path is measured in the font paintRow() will use for this state.
    // Otherwise a path judged to fit could be cut.
    const QFont& pathFont = state == State::transferring ? fonts.pathBold : fonts.path;
    const QFontMetrics pathMetrics(pathFont);
    const QString tagText = localized(reportStateTitleKey(state));
    const int tagW = tagWidth(tagText, fonts.captionSemibold, tagHPad);
    const int tagH = tagHeight(fonts.captionSemibold, tagVPad);
    const int pathWidth = pathMetrics.horizontalAdvance(index.data(RelativePathRole).toString());
    int y = top;
    // With a width of 300 and a tag of 70, a path of up to 214 shares the line with it (214 + 16 +
    // 70 = 300). At 215 the tag moves below and the path gets the full width.
    if (pathWidth + pathTagGap + tagW <= width) {
        const int line = std::max(pathMetrics.height(), tagH);
        parts.path = QRect(x, y, width - pathTagGap - tagW, line);
        parts.tag = QRect(x + width - tagW, y, tagW, line);
        y += line;
    } else {
        parts.path = QRect(x, y, width, pathMetrics.height());
        y += pathMetrics.height() + columnGap;
        // A tag wider than the row gets the row's width, and drawTag() then shrinks or cuts its
        // text.
        parts.tag = QRect(x, y, std::min(tagW, width), tagH);
        y += tagH;
    }

    y += columnGap;
    const QFontMetrics caption(fonts.caption);
    const int detail = std::max(caption.height(), QFontMetrics(fonts.kind).height());
    int dx = x;
    const QString kind = localized(actionTagKey(ChangeAction(index.data(ActionRole).toInt())));
    const int kindWidth = QFontMetrics(fonts.kind).horizontalAdvance(kind);
    parts.kind = QRect(dx, y, kindWidth, detail);
    dx += kindWidth + detailGap;
    // Without a size, `dx` does not move, so the retry switch takes the place right after the
    // kind.
    const QVariant size = index.data(SizeRole);
    if (size.isValid()) {
        const int sizeWidth =
            digitsWidth(formatByteCount(size.toLongLong(), list()), fonts.caption);
        parts.size = QRect(dx, y, sizeWidth, detail);
        dx += sizeWidth + detailGap;
    }
    // The presence of a check state decides whether there is a switch at all; whether it can be
    // toggled is a matter of the item's flags. Its width stops at the row's right edge.
    if (index.data(Qt::CheckStateRole).isValid()) {
        const QString title = localized(Fr::text("Inclure dans la reprise"));
        const int retryWidth = caption.height() + retryBoxGap + caption.horizontalAdvance(title);
        parts.retry = QRect(dx, y, std::min(retryWidth, x + width - dx), detail);
    }
    y += detail;

    const QVariant message = index.data(MessageRole);
    if (message.isValid()) {
        y += columnGap;
        // The height of 1 << 20 (1048576) pixels is only a bound that a message will not reach.
        // The height that comes back is that of the wrapped text.
        const QRect bounds = caption.boundingRect(QRect(x, y, width, 1 << 20), messageFlags,
                                                  visibleText(message.toString()));
        parts.message = QRect(x, y, width, bounds.height());
        y += bounds.height();
    }
    // The symbol's frame sets the least height: content of 18 gives 24 + 20 = 44, content of 50
    // gives 70.
    parts.height = std::max(y - top, symbolFrame) + 2 * verticalPadding;
    return parts;
}

int ReportRowDelegate::rowHeight(const QModelIndex& index) const {
    // Before the list has a width, its rows are measured at one a message wraps on.
    const int width = rowWidth() > 0 ? rowWidth() : 400;
    return layout(QRect(0, 0, width, 0), index).height;
}

void ReportRowDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    using namespace rowPainting;
    const QPalette& palette = option.palette;
    const RowFonts fonts = RowFonts::of(list());
    const State state = stateOf(index);
    const QRect row = option.rect;
    const Layout parts = layout(row, index);
    const RowTexts localized(list());
    const QColor secondary = color(DesignColor::secondaryLabel, palette);

    // Filled before the rest, since later drawing goes on top of it.
    if (state == State::transferring)
        painter.fillRect(row, withOpacity(color(DesignColor::brandBlue, palette), 0.07));
    // The symbol follows its font's ascent, and so the text size, until it fills the 24 pixel
    // frame.
    const int symbolSize = std::min(symbolFrame, QFontMetrics(fonts.stateSymbol).ascent());
    drawSymbol(painter, reportStateSymbol(state), color(reportStateTint(state), palette),
               parts.symbol, symbolSize, list());

    drawElided(painter, parts.path, index.data(RelativePathRole).toString(),
               state == State::transferring ? fonts.pathBold : fonts.path,
               palette.color(QPalette::Text));
    // Takes the same font and paddings as the measuring in layout(). A radius of half the tag's
    // height gives it fully round ends.
    drawTag(painter, parts.tag, localized(reportStateTitleKey(state)), fonts.captionSemibold,
            color(reportStateTextColor(state), palette),
            withOpacity(color(reportStateTint(state), palette), 0.1), tagHPad, tagVPad,
            tagHeight(fonts.captionSemibold, tagVPad) / 2.0);

    const auto action = ChangeAction(index.data(ActionRole).toInt());
    drawElided(painter, parts.kind, localized(actionTagKey(action)), fonts.kind, secondary,
               Qt::ElideRight);
    if (!parts.size.isNull())
        drawDigits(painter, parts.size, formatByteCount(index.data(SizeRole).toLongLong(), list()),
                   fonts.caption, secondary);
    if (!parts.retry.isNull()) {
        const bool selected = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The same flag that toggleOnClick() tests, so a switch drawn at half strength is one that
        // a click does not change.
        const bool enabled = index.flags() & Qt::ItemIsUserCheckable;
        QColor tint = selected ? color(DesignColor::accentText, palette) : secondary;
        if (!enabled)
            tint = withOpacity(tint, 0.5);
        // The box is a square as high as the detail line, with a symbol 2 pixels smaller centred
        // in it. At a height of 16 the symbol is 14, and the title starts 16 + 4 = 20 pixels from
        // the left.
        const int box = parts.retry.height();
        drawSymbol(painter, selected ? Symbol::checkmarkSquareFill : Symbol::square, tint,
                   QRect(parts.retry.left(), parts.retry.top(), box, box), box - 2, list());
        drawElided(painter, parts.retry.adjusted(box + retryBoxGap, 0, 0, 0),
                   localized(Fr::text("Inclure dans la reprise")), fonts.caption, tint,
                   Qt::ElideRight);
    }
    if (!parts.message.isNull()) {
        // Font, flags and visibleText() repeat those of layout(). With others the text could wrap
        // into more lines than the rectangle has room for. The saved painter state keeps the pen
        // and direction from reaching later drawing.
        painter.save();
        painter.setFont(fonts.caption);
        painter.setPen(secondary);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.drawText(parts.message, messageFlags,
                         visibleText(index.data(MessageRole).toString()));
        painter.restore();
    }
}

// The click area is worked out from the row's present rectangle, so it is where the switch was
// painted. A row without a switch passes a null rectangle, for which toggleOnClick() returns
// false.
bool ReportRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    return rowPainting::toggleOnClick(event, model, index, layout(option.rect, index).retry);
}

// The symbol and the tag both explain the state, and the switch explains itself. Elsewhere on the
// row the key stays empty and the base class handles the event.
bool ReportRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const Layout parts = layout(option.rect, index);
    QString key;
    if (parts.symbol.contains(event->pos()) || parts.tag.contains(event->pos()))
        key = reportStateHelpKey(stateOf(index));
    else if (!parts.retry.isNull() && parts.retry.contains(event->pos()))
        key = Fr::text("Choisir si ce fichier sera repris lors du prochain transfert.");
    if (key.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), environmentText(list(), key), view);
    return true;
}

} // namespace vistrel
