/*
 * Measures, paints and describes by tooltip the rows of four lists, each with a symbol at the
 * left, text in the middle and, where the row has one, a control at the right. In each delegate
 * rowHeight() reserves the space that paintRow() then fills, so both must use the same fonts, gaps
 * and text width. parts() gives the rectangle of the control, and the painted control must lie
 * exactly there for the pointer to meet what is seen. Long paths wrap to two lines through a
 * shared helper, while names and patterns stay on one line and are elided.
 */
#include "ui/rules/SessionRowDelegates.h"

#include "app/viewmodels/SessionBrowserViewModel.h"
#include "app/viewmodels/SessionListModels.h"
#include "app/viewmodels/SessionProtectionsViewModel.h"
#include "core/LocalizedText.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ManualIcon.h"
#include "ui/design/Switch.h"
#include "ui/rules/RulePageParts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int verticalPadding = 6;
constexpr int sessionRowSpacing = 12;
constexpr int iconButton = 28;

int lineSide(const QFont& font) {
    return int(std::lround(QFontMetricsF(font).height()));
}

// A path on at most `maxLines` lines, broken anywhere when it must be; what still does not
// fit is cut in the middle of the last line.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    while (int(lines.size()) < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A narrow list can make the width zero or negative; one pixel is the least the layout is
        // given.
        line.setLineWidth(std::max(1, width));
        const bool last = int(lines.size()) + 1 == maxLines;
        // Text is left over after the last permitted line, so that line is rebuilt from its start
        // to the end of the whole text and shortened as one piece.
        if (last && line.textStart() + line.textLength() < text.size()) {
            lines << QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideMiddle,
                                                   width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    // Callers multiply the number of lines by the line height, so even an empty text counts as one
    // line.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

// Steps down by the same QFontMetrics height that the rowHeight() methods multiply by, so the
// lines fill just the space reserved. The painter keeps this font and pen afterwards.
void drawLines(QPainter& painter, int left, int top, int width, const QStringList& lines,
               const QFont& font, const QColor& color) {
    painter.setFont(font);
    painter.setPen(color);
    const int height = QFontMetrics(font).height();
    for (const QString& line : lines) {
        painter.drawText(QRect(left, top, width, height), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += height;
    }
}

// An icon-only button painted in a row: the symbol on a light tint that shows it answers.
void drawIconButton(QPainter& painter, const QRect& rect, Symbol symbol, const QPalette& palette,
                    bool enabled, const QWidget* list) {
    // Saving and restoring keeps the half opacity of a disabled button from dimming the path and
    // state text painted after it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(enabled ? 1.0 : 0.5);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QColor ink = designColor(DesignColor::primaryLabel, palette);
    painter.fillPath(shape, withOpacity(ink, 0.05));
    // The symbol takes three fifths of the button: 28 pixels give 16 in whole numbers.
    rowPainting::drawSymbol(painter, symbol, ink, rect, rect.height() * 3 / 5, list);
    painter.restore();
}

// QRect::right() is the last pixel inside, hence the added one. In a row from 0 to 399, a side of
// 28 starts at 372 and ends at 399, flush with the edge.
QRect trailingSquare(const QRect& rect, int side) {
    return QRect(rect.right() + 1 - side, rect.top() + (rect.height() - side) / 2, side, side);
}

QRect trailingSwitch(const QRect& rect) {
    const QSize size = switchSize();
    return QRect(rect.right() + 1 - size.width(), rect.top() + (rect.height() - size.height()) / 2,
                 size.width(), size.height());
}

} // namespace

SessionLockDelegate::SessionLockDelegate(QListView* view)
    : RowDelegate(view, Dividers::none) {}

// The same button for every row, whatever its state, so paintRow() and helpEvent() can take the
// first part without checking for an empty list.
RowDelegate::Parts SessionLockDelegate::parts(const QRect& rect, const QModelIndex&) const {
    return {{Part::remove, trailingSquare(rect, iconButton)}};
}

int SessionLockDelegate::rowHeight(const QModelIndex& index) const {
    const QFont path = rowFont(AppFont::body());
    const QFont state = rowFont(AppFont::caption());
    // Takes away the 20 pixel icon, the two gaps and the button: a row of 400 leaves 328.
    // paintRow() reaches the same width from the button's left edge; if the two differed, a path
    // could wrap to more lines than the height allows.
    const int width = rowWidth() - 20 - 2 * sessionRowSpacing - iconButton;
    const int lines = int(wrappedLines(index.data().toString(), path, width, 2).size());
    // With line heights of 17 and 14, a path on two lines needs 34 + 3 + 14 = 51, and the row is
    // 63 tall with its padding.
    const int text = lines * QFontMetrics(path).height() + 3 + QFontMetrics(state).height();
    return std::max(text, iconButton) + 2 * verticalPadding;
}

void SessionLockDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QPalette& palette = option.palette;
    const QRect row = option.rect.adjusted(0, verticalPadding, 0, -verticalPadding);
    const bool isProtected = index.data(SessionLocksModel::isProtectedRole).toBool();
    ManualIcon::paint(painter, isProtected ? ManualGlyph::lock : ManualGlyph::lockOpen,
                      QRectF(row.left(), row.center().y() - 10, 20, 20),
                      designColor(DesignColor::brandAmber, palette));
    // Uses the full row rectangle, as helpEvent() does, not the one reduced by the padding.
    const QRect button = parts(option.rect, index).front().second;
    drawIconButton(painter, button, Symbol::arrowCounterclockwise, palette, isEnabled(option),
                   view());
    const QFont path = rowFont(AppFont::body());
    const QFont stateFont = rowFont(AppFont::caption());
    const int left = row.left() + 20 + sessionRowSpacing;
    const int width = std::max(0, button.left() - sessionRowSpacing - left);
    const QStringList lines = wrappedLines(index.data().toString(), path, width, 2);
    const int height =
        int(lines.size()) * QFontMetrics(path).height() + 3 + QFontMetrics(stateFont).height();
    // Path and state are centred as one block, so a path on a single line still stands level with
    // the icon and the button.
    const int top = row.top() + (row.height() - height) / 2;
    drawLines(painter, left, top, width, lines, path,
              designColor(DesignColor::primaryLabel, palette));
    drawLines(
        painter, left, top + int(lines.size()) * QFontMetrics(path).height() + 3, width,
        {SessionProtectionsViewModel::lockStateText(isProtected, environmentLanguage(view()))},
        stateFont, designColor(DesignColor::secondaryLabel, palette));
}

// The button has no caption, so its tooltip is what names it. Elsewhere in the row the event goes
// on to the base class.
bool SessionLockDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* list,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (showPartToolTip(event, parts(option.rect, index).front().second,
                        SessionProtectionsViewModel::restoreTitle(environmentLanguage(list))))
        return true;
    return RowDelegate::helpEvent(event, list, option, index);
}

SuspendableRuleDelegate::SuspendableRuleDelegate(QListView* view)
    : RowDelegate(view, Dividers::afterEveryRow) {}

RowDelegate::Parts SuspendableRuleDelegate::parts(const QRect& rect, const QModelIndex&) const {
    return {{Part::toggle, trailingSwitch(rect)}};
}

// Name and pattern each keep to one elided line, so the height does not depend on the row. The
// last pixel is room for the divider, and paintRow() leaves it out again at the bottom.
int SuspendableRuleDelegate::rowHeight(const QModelIndex&) const {
    const int text = QFontMetrics(rowFont(AppFont::headline())).height() + 2 +
                     QFontMetrics(rowFont(AppFont::caption())).height();
    return std::max(text, switchSize().height()) + 2 * verticalPadding + 1;
}

void SuspendableRuleDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = option.palette;
    const QRect row = option.rect.adjusted(0, verticalPadding, 0, -verticalPadding - 1);
    const QFont name = rowFont(AppFont::headline());
    const QFont pattern = rowFont(AppFont::caption());
    rowPainting::drawSymbol(
        painter, ruleSymbol(index.data(SuspendableRulesModel::symbolNameRole).toString()),
        designColor(DesignColor::brandBlue, palette),
        QRect(row.left(), row.top(), 24, row.height()), lineSide(rowFont(AppFont::body())), view());
    // Must stay the same rectangle as the one parts() returns, since the switch is painted from
    // this one.
    const QRect toggle = trailingSwitch(option.rect);
    paintSwitch(painter, toggle,
                index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked,
                SwitchTint::orange, isEnabled(option), palette);
    const int left = row.left() + 24 + sessionRowSpacing;
    // A row too narrow for the text gives zero here instead of a negative width.
    const int width = std::max(0, toggle.left() - sessionRowSpacing - left);
    const int height = QFontMetrics(name).height() + 2 + QFontMetrics(pattern).height();
    const int top = row.top() + (row.height() - height) / 2;
    rowPainting::drawElided(painter, QRect(left, top, width, QFontMetrics(name).height()),
                            index.data().toString(), name,
                            designColor(DesignColor::primaryLabel, palette));
    rowPainting::drawElided(
        painter,
        QRect(left, top + QFontMetrics(name).height() + 2, width, QFontMetrics(pattern).height()),
        index.data(SuspendableRulesModel::normalizedPatternRole).toString(), pattern,
        designColor(DesignColor::secondaryLabel, palette));
}

TemporaryProtectionDelegate::TemporaryProtectionDelegate(QListView* view)
    : RowDelegate(view, Dividers::none) {}

namespace {

QString removeLabel(const QWidget* list) {
    return environmentText(list, Fr::text("Retirer"));
}

// Measured from the translated label in the list's own font, so it changes with the language. A
// label 50 wide with a line height of 17 gives 50 + 17 + 28 = 95 by 27, where the 17 is the icon
// and the rest is space around the contents.
QSize removeButtonSize(const QWidget* list) {
    const QFontMetrics metrics(list->font());
    return QSize(metrics.horizontalAdvance(removeLabel(list)) + lineSide(list->font()) + 28,
                 std::max(26, metrics.height() + 10));
}

} // namespace

RowDelegate::Parts TemporaryProtectionDelegate::parts(const QRect& rect, const QModelIndex&) const {
    const QSize size = removeButtonSize(view());
    return {{Part::remove,
             QRect(rect.right() + 1 - size.width(),
                   rect.top() + (rect.height() - size.height()) / 2, size.width(), size.height())}};
}

int TemporaryProtectionDelegate::rowHeight(const QModelIndex& index) const {
    const QFont path = rowFont(AppFont::body());
    // The button's width is part of the sum, so a longer translation leaves less room for the path
    // and may push it onto a second line, making the row taller.
    const int width = rowWidth() - 24 - 2 * sessionRowSpacing - removeButtonSize(view()).width();
    const int lines = int(wrappedLines(index.data().toString(), path, width, 2).size());
    return std::max(lines * QFontMetrics(path).height(), removeButtonSize(view()).height()) +
           2 * verticalPadding;
}

void TemporaryProtectionDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    const QPalette& palette = option.palette;
    const QRect row = option.rect.adjusted(0, verticalPadding, 0, -verticalPadding);
    // Extensions and the two directory kinds have their own symbols; any other kind falls back to
    // the plain document.
    const auto kind = ProtectionRuleKind(index.data(TemporaryProtectionsModel::kindRole).toInt());
    const Symbol symbol =
        kind == ProtectionRuleKind::fileExtension ? Symbol::docOnDoc
        : kind == ProtectionRuleKind::directoryPath || kind == ProtectionRuleKind::directoryName
            ? Symbol::folder
            : Symbol::doc;
    const QFont path = rowFont(AppFont::body());
    rowPainting::drawSymbol(painter, symbol, designColor(DesignColor::brandBlue, palette),
                            QRect(row.left(), row.top(), 24, row.height()), lineSide(path), view());
    const QRect button = parts(option.rect, index).front().second;
    QStyleOptionButton push;
    // Fills the option from the list itself, including its rectangle, palette and state, so the
    // button's own values must be set after it.
    push.initFrom(view());
    push.rect = button;
    push.text = removeLabel(view());
    push.icon = symbolIcon(Symbol::minusCircle, designColor(DesignColor::primaryLabel, palette));
    push.iconSize = QSize(lineSide(view()->font()), lineSide(view()->font()));
    // Replaces the state copied from the list; otherwise the button would show the list's focus or
    // hover as its own.
    push.state =
        (isEnabled(option) ? QStyle::State_Enabled : QStyle::State_None) | QStyle::State_Raised;
    push.palette = palette;
    view()->style()->drawControl(QStyle::CE_PushButton, &push, &painter, view());
    const int left = row.left() + 24 + sessionRowSpacing;
    // Equals the width used in rowHeight() as long as the row is as wide as rowWidth() says, which
    // keeps the wrapping the same in both.
    const int width = std::max(0, button.left() - sessionRowSpacing - left);
    const QStringList lines = wrappedLines(index.data().toString(), path, width, 2);
    const int height = int(lines.size()) * QFontMetrics(path).height();
    drawLines(painter, left, row.top() + (row.height() - height) / 2, width, lines, path,
              designColor(DesignColor::primaryLabel, palette));
}

BrowserEntryDelegate::BrowserEntryDelegate(QListView* view)
    : RowDelegate(view, Dividers::none, Selection::filled) {}

// Only folders have a part. A file gives an empty list, so callers must check before taking the
// first one.
RowDelegate::Parts BrowserEntryDelegate::parts(const QRect& rect, const QModelIndex& index) const {
    if (!index.data(BrowserEntriesModel::isDirectoryRole).toBool())
        return {};
    // A square of 24, kept 6 pixels from the right edge: in a row from 0 to 599 it covers 570 to
    // 593.
    return {{Part::open, trailingSquare(rect.adjusted(0, 0, -6, 0), iconButton - 4)}};
}

// Independent of the entry, which the browser's list relies on when it declares uniform item
// sizes. A line height of 17 gives 24 + 8 = 32.
int BrowserEntryDelegate::rowHeight(const QModelIndex&) const {
    return std::max(QFontMetrics(rowFont(AppFont::body())).height(), iconButton - 4) + 8;
}

void BrowserEntryDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = option.palette;
    const bool selected = isSelected(option);
    // White replaces both the label colour and the symbol's blue on a selected row, to stand out
    // from the filled selection.
    const QColor text =
        selected ? QColor(Qt::white) : designColor(DesignColor::primaryLabel, palette);
    const QRect row = option.rect.adjusted(8, 0, 0, 0);
    const QFont name = rowFont(AppFont::body());
    const bool folder = index.data(BrowserEntriesModel::isDirectoryRole).toBool();
    rowPainting::drawSymbol(painter, folder ? Symbol::folder : Symbol::doc,
                            selected ? text : designColor(DesignColor::brandBlue, palette),
                            QRect(row.left(), row.top(), 22, row.height()), lineSide(name), view());
    // The name ends 6 pixels before the edge for a file, and 8 before the chevron for a folder. In
    // a row from 0 to 599 the name starts at 38 and gets 555 pixels for a file, 524 for a folder.
    int right = row.right() - 6;
    if (folder) {
        // Taking the first part is allowed here because parts() tests the same role as the
        // condition above.
        const QRect open = parts(option.rect, index).front().second;
        rowPainting::drawSymbol(painter, Symbol::chevronRight, text, open, open.height() / 2,
                                view());
        right = open.left() - 8;
    }
    const int left = row.left() + 22 + 8;
    rowPainting::drawElided(painter,
                            QRect(left, row.top(), std::max(0, right - left), row.height()),
                            index.data().toString(), name, text);
}

bool BrowserEntryDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* list,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    const Parts areas = parts(option.rect, index);
    // A file has no part to name, so the test for an empty list comes first and the event falls
    // through to the base class.
    if (!areas.empty() &&
        showPartToolTip(event, areas.front().second, environmentText(list, Fr::text("Ouvrir"))))
        return true;
    return RowDelegate::helpEvent(event, list, option, index);
}

} // namespace vistrel
