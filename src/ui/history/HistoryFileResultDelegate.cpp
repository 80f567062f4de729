/*
 * Measures and paints the rows of a list of file results. Both sizeHint() and paint() go through
 * parts(), which turns a row's texts and a width into rectangles, so the height told to the view
 * and the places drawn at follow the same arithmetic. Wrapped texts are measured and drawn by one
 * shared layout helper. Fonts, translated words and the sizes of tags and statuses are kept in
 * mutable caches, which fonts() and word() check on each call, dropping what a new text size,
 * application font, language or translation table makes stale.
 */
#include "ui/history/HistoryFileResultDelegate.h"

#include "app/viewmodels/HistoryFileResultsModel.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

using Status = DeploymentRecord::FileResult::Status;

QTextOption wrapping() {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays `text` out in lines of `width`; the layout's height is its last line's bottom.
qreal layOut(QTextLayout& layout, qreal width) {
    layout.setTextOption(wrapping());
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A column squeezed to nothing still gets a width of 1, so the text is broken into lines
        // against a positive width.
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

qreal wrappedHeight(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    return layOut(layout, width);
}

void drawWrapped(QPainter& painter, const QString& text, const QFont& font, const QRectF& area) {
    QTextLayout layout(text, font);
    layOut(layout, area.width());
    layout.draw(&painter, area.topLeft());
}

struct StatusLook {
    Symbol symbol;
    DesignColor symbolColor;
    DesignColor textColor;
};

// The model hands the status over as an int, so a value outside the enumeration can arrive; it
// leaves the switch and gets the same neutral look as notTransferred.
StatusLook statusLook(int status) {
    switch (Status(status)) {
    case Status::successful:
        return {Symbol::checkmarkCircle, DesignColor::systemGreen, DesignColor::successText};
    case Status::failed:
        return {Symbol::exclamationmarkCircle, DesignColor::systemRed, DesignColor::failureText};
    case Status::notTransferred:
        break;
    }
    return {Symbol::minusCircle, DesignColor::secondaryLabel, DesignColor::secondaryLabel};
}

// Most paths fit on one line; saying so from the width of a fixed-pitch font is far cheaper
// than laying them out, which a hundred thousand rows would feel. None when it cannot tell.
bool fitsOnOneLine(const QString& text, qreal advance, qreal width) {
    // With an advance of 7, 40 characters need 280 and fit in 300, while 43 need 301 and go to the
    // full layout. An advance of 0 marks a font that is not fixed-pitch, for which this product
    // would mean nothing.
    if (advance <= 0 || qreal(text.size()) * advance > width)
        return false;
    for (const QChar c : text) {
        // Only printable ASCII is counted on to have the advance of 'M'; other characters may come
        // from a fallback font, combine with their neighbours or break the line.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

int symbolSide(const QFont& caption) {
    // A caption 15 high gives 12.75, so a symbol of 13.
    return int(std::round(QFontMetricsF(caption).height() * 0.85));
}

constexpr int symbolSpacing = 4;

} // namespace

HistoryFileResultDelegate::HistoryFileResultDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , m_view(view) {}

// The returned reference is to the member cache, refilled in place on a later call. m_fontsSize
// starts empty, which differs from every size, so the first call always resolves the fonts.
const HistoryFileResultDelegate::Fonts& HistoryFileResultDelegate::fonts() const {
    const AppTextSize size = environmentTextSize(m_view);
    const QFont base = QApplication::font();
    if (m_fontsSize != size || m_fontsBase != base) {
        m_fontsSize = size;
        m_fontsBase = base;
        m_fonts.tag = AppFont::fixed(10, QFont::DemiBold).resolvedFont(size);
        m_fonts.path = AppFont::caption().withDesign(FontDesign::monospaced).resolvedFont(size);
        m_fonts.caption = AppFont::caption().resolvedFont(size);
        const QFontMetricsF path(m_fonts.path);
        m_fonts.pathLineHeight = path.height();
        m_fonts.pathAdvance =
            QFontInfo(m_fonts.path).fixedPitch() ? path.horizontalAdvance(QLatin1Char('M')) : 0;
        // Both were measured with the old fonts. The words themselves do not depend on a font and
        // stay.
        m_tagHeights.clear();
        m_statusWidths.clear();
    }
    return m_fonts;
}

// Translates a key once per language and set of tables. The tables are compared by address;
// m_wordsTables starts null, so the first call always takes the branch that records the current
// ones.
QString HistoryFileResultDelegate::word(const QString& key) const {
    const AppLanguage language = environmentLanguage(m_view);
    const TranslationTables* tables = &environmentTables(m_view);
    if (language != m_wordsLanguage || tables != m_wordsTables) {
        m_words.clear();
        m_tagHeights.clear();
        m_statusWidths.clear();
        m_wordsLanguage = language;
        m_wordsTables = tables;
    }
    auto found = m_words.constFind(key);
    if (found == m_words.constEnd())
        found = m_words.insert(key, localizedText(key, language, *tables));
    return *found;
}

int HistoryFileResultDelegate::rowWidth() const {
    return m_view->viewport()->width();
}

HistoryFileResultDelegate::Parts HistoryFileResultDelegate::parts(const QModelIndex& index,
                                                                  int width) const {
    const Fonts& f = fonts();
    Parts parts;
    const qreal left = horizontalPadding;
    const qreal right = std::max<qreal>(width - horizontalPadding, left + 1);
    // Both words are fetched before any iterator below is taken: word() may clear m_statusWidths
    // and m_tagHeights, which would leave such an iterator dangling.
    const QString tag = word(index.data(HistoryFileResultsModel::ActionTagKeyRole).toString());
    const QString status = word(index.data(HistoryFileResultsModel::StatusKeyRole).toString());
    const QString path = index.data(Qt::DisplayRole).toString();
    const QString message = index.data(HistoryFileResultsModel::MessageRole).toString();

    const QFontMetricsF caption(f.caption);
    // A handful of tags and statuses stand for every row.
    auto statusWidth = m_statusWidths.constFind(status);
    if (statusWidth == m_statusWidths.constEnd())
        statusWidth = m_statusWidths.insert(status, symbolSide(f.caption) + symbolSpacing +
                                                        caption.horizontalAdvance(status));
    auto tagHeight = m_tagHeights.constFind(tag);
    // The tag column has a fixed width, so a tag's height depends only on its text and font, and
    // the text is key enough.
    if (tagHeight == m_tagHeights.constEnd())
        tagHeight = m_tagHeights.insert(tag, wrappedHeight(tag, f.tag, tagWidth));
    const qreal statusHeight = caption.height();
    const qreal pathLeft = left + tagWidth + spacing;
    // The path gets what the other two columns leave. In a row 400 wide with a status of 90, right
    // is 388 and pathLeft 92, so the path has 388 - 90 - 10 - 92 = 196.
    const qreal pathWidth = std::max<qreal>(right - *statusWidth - spacing - pathLeft, 1);
    const qreal pathHeight = fitsOnOneLine(path, f.pathAdvance, pathWidth)
                                 ? f.pathLineHeight
                                 : wrappedHeight(path, f.path, pathWidth);
    const qreal top = verticalPadding;
    parts.tag = QRectF(left, top, tagWidth, *tagHeight);
    parts.path = QRectF(pathLeft, top, pathWidth, pathHeight);
    parts.status = QRectF(right - *statusWidth, top, *statusWidth, statusHeight);
    // The tallest of the three columns sets where the message starts. With a path 30 high, bottom
    // is 12 + 30 = 42; a message 15 high then runs from 48 to 63, and the row is 75 high.
    qreal bottom = top + std::max({*tagHeight, pathHeight, statusHeight});
    if (!message.isEmpty()) {
        const qreal messageTop = bottom + messageSpacing;
        const qreal messageHeight = wrappedHeight(message, f.caption, right - left);
        parts.message = QRectF(left, messageTop, right - left, messageHeight);
        bottom = messageTop + messageHeight;
    }
    parts.height = int(std::ceil(bottom + verticalPadding));
    return parts;
}

QSize HistoryFileResultDelegate::sizeHint(const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    // The height is worked out for the viewport's width, while paint() wraps at the width of
    // option.rect; the two agree as long as rows span the viewport.
    const int width = rowWidth();
    return QSize(width, parts(index, width).height);
}

void HistoryFileResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const Fonts& f = fonts();
    const QPalette& palette = option.palette;
    const Parts at = parts(index, option.rect.width());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // parts() answers in the row's own coordinates, so the origin moves to the row's corner. The
    // save and restore around it keep the shift from reaching the next row.
    painter->translate(option.rect.topLeft());

    painter->setPen(designColor(DesignColor::secondaryLabel, palette));
    drawWrapped(*painter, word(index.data(HistoryFileResultsModel::ActionTagKeyRole).toString()),
                f.tag, at.tag);
    painter->setPen(designColor(DesignColor::primaryLabel, palette));
    drawWrapped(*painter, index.data(Qt::DisplayRole).toString(), f.path, at.path);

    const StatusLook look = statusLook(index.data(HistoryFileResultsModel::StatusRole).toInt());
    const int side = symbolSide(f.caption);
    const QPixmap symbol = symbolPixmap(look.symbol, designColor(look.symbolColor, palette),
                                        QSize(side, side), painter->device()->devicePixelRatioF());
    // The symbol is centred on the status line: 13 in a height of 15 starts 1 lower.
    painter->drawPixmap(
        QPointF(at.status.left(), at.status.top() + (at.status.height() - side) / 2), symbol);
    painter->setFont(f.caption);
    painter->setPen(designColor(look.textColor, palette));
    const QFontMetricsF caption(f.caption);
    // drawText() takes the baseline at a point, not the top, hence the ascent.
    painter->drawText(
        QPointF(at.status.left() + side + symbolSpacing, at.status.top() + caption.ascent()),
        word(index.data(HistoryFileResultsModel::StatusKeyRole).toString()));

    if (!at.message.isEmpty()) {
        painter->setPen(designColor(DesignColor::secondaryLabel, palette));
        drawWrapped(*painter, index.data(HistoryFileResultsModel::MessageRole).toString(),
                    f.caption, at.message);
    }
    if (!index.data(HistoryFileResultsModel::IsLastRole).toBool()) {
        // Without antialiasing the line fills exactly the row's last line of pixels instead of
        // blurring over two.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(designColor(DesignColor::quaternaryLabel, palette), 1));
        const int y = option.rect.height() - 1;
        painter->drawLine(horizontalPadding, y, option.rect.width() - horizontalPadding, y);
    }
    painter->restore();
}

} // namespace vistrel
