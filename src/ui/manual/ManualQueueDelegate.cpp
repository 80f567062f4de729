/*
 * Draws and measures the rows of the transfer queue and lays a read-only editor over a row's
 * message. sizeHint(), messageRect() and paint() each add up the same stack of lines on their own:
 * title, bar, up to two lines on skipped items, then one detail. A line added to one of them must
 * be added to all three, or rows overlap and the editor misses its text. Rows are looked up in
 * m_rows by row number, so the view's indexes must number their rows as that model does. Fonts and
 * line heights are worked out beforehand in resolveFonts().
 */
#include "ui/manual/ManualQueueDelegate.h"

#include "app/viewmodels/ManualQueueModel.h"
#include "app/viewmodels/ManualQueueRules.h"
#include "model/MessageFormat.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ManualGlyph.h"
#include "ui/design/ValueFormatters.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>

#include <cmath>

namespace vistrel {

namespace {

constexpr int iconSide = 22;
// Texts and bar start at 22 + 11 = 33 from the row's left edge.
constexpr int columnGap = 11;
constexpr int lineGap = 5;
constexpr int barHeight = 6;
// Fixed, so the status beside it ends at the same place whether the percentage has one digit or
// three.
constexpr int percentWidth = 43;
constexpr int trailingPadding = 3;

DesignColor toneColor(manualQueue::Tone tone) {
    switch (tone) {
    case manualQueue::Tone::secondary:
        return DesignColor::secondaryLabel;
    case manualQueue::Tone::red:
        return DesignColor::systemRed;
    case manualQueue::Tone::green:
        return DesignColor::systemGreen;
    case manualQueue::Tone::blue:
        return DesignColor::systemBlue;
    }
    return DesignColor::secondaryLabel;
}

// Each "%lld" in turn takes the next count.
QString withCounts(QString format, std::initializer_list<qint64> counts) {
    for (const qint64 count : counts) {
        const qsizetype at = format.indexOf(QLatin1String("%lld"));
        if (at < 0)
            break;
        format.replace(at, 4, QString::number(count));
    }
    return format;
}

// A view option may carry no widget; the key itself then serves as the text.
QString keyText(const QWidget* widget, const QString& key) {
    return widget ? environmentText(widget, key) : key;
}

// A message's own line breaks as the text layout takes them, as QPainter's text does.
QString queueMessageText(QString message) {
    message.replace(u'\n', QChar::LineSeparator);
    return message;
}

// A row's message laid out at `width`, each line as tall as the font's line spacing.
void layOutQueueMessage(QTextLayout& layout, int width) {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Must come before the height is read: the leading then counts in it, and the next line
        // starts that much lower.
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
}

} // namespace

// Resolves the fonts at once, so rows can be measured before the first setLook().
ManualQueueDelegate::ManualQueueDelegate(const ManualQueueModel& rows, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_rows(rows) {
    resolveFonts();
}

// Stores the look and resolves the fonts, but does not tell the view that row sizes may have
// changed.
void ManualQueueDelegate::setLook(bool isLocalTarget, ManualFolderColor folderColor,
                                  AppTextSize textSize) {
    m_isLocalTarget = isLocalTarget;
    m_folderColor = folderColor;
    m_textSize = textSize;
    resolveFonts();
}

// Once per look, not once per row: the list asks every row's size whenever rows move, and a
// long queue's rows move at each step of a run.
void ManualQueueDelegate::resolveFonts() {
    m_fonts = {AppFont::callout().resolvedFont(m_textSize),
               AppFont::caption().resolvedFont(m_textSize)};
    m_calloutLine = QFontMetrics(m_fonts.callout).lineSpacing();
    m_captionLine = QFontMetrics(m_fonts.caption).lineSpacing();
    // Rounded up, so a row never falls a fraction short of the floor.
    m_floor = int(std::ceil(manualQueue::rowFloor(textSizeScale(m_textSize))));
}

QStringList queueMessageLines(const QString& message, const QFont& font, int width) {
    QTextLayout layout(queueMessageText(message), font);
    layOutQueueMessage(layout, width);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Cut from the message as it was given, not from the copy with replaced breaks.
        lines << message.mid(line.textStart(), line.textLength());
    }
    return lines;
}

const ManualQueueDelegate::Fonts& ManualQueueDelegate::fonts() const {
    return m_fonts;
}

// The width is taken as at least 40, or a very narrow list would break the message into a tall
// column of single letters. The result is at least one caption line, also for an empty message.
int ManualQueueDelegate::messageHeight(const QString& message, int width) const {
    QTextLayout layout(queueMessageText(message), fonts().caption);
    layOutQueueMessage(layout, std::max(width, 40));
    return std::max(int(std::ceil(layout.boundingRect().height())),
                    QFontMetrics(fonts().caption).lineSpacing());
}

// With a callout line of 16 and a caption line of 13, a plain row needs 16 + 5 + 6 + 5 + 13 = 45.
// Skipped items with a reason add two lines of 13 + 5, which makes 81.
QSize ManualQueueDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const ManualTransferRow& row = m_rows.rowAt(index.row());
    const int caption = m_captionLine;
    const int textWidth = option.rect.width() - iconSide - columnGap - trailingPadding;
    int height = m_calloutLine + lineGap + barHeight + lineGap;
    if (row.skippedItems >= 1) {
        height += caption + lineGap;
        // The reason has a line only beneath the count of skipped items, never by itself.
        if (row.skipReason)
            height += caption + lineGap;
    }
    const std::optional<QString> message = m_rows.message(index.row());
    // A message takes the place of the detail line and may be several lines tall.
    height += message ? messageHeight(*message, textWidth) : caption;
    return {option.rect.width(), std::max(height, m_floor)};
}

// Where the message, or else the detail line, stands in the row. Both paint() and
// updateEditorGeometry() ask here, so the editor opens exactly over the painted words.
QRect ManualQueueDelegate::messageRect(const QRect& rect, const QModelIndex& index) const {
    const ManualTransferRow& row = m_rows.rowAt(index.row());
    const int caption = m_captionLine;
    const int left = rect.left() + iconSide + columnGap;
    const int width = rect.right() - trailingPadding - left;
    int top = rect.top() + m_calloutLine + lineGap + barHeight + lineGap;
    if (row.skippedItems >= 1) {
        top += caption + lineGap;
        if (row.skipReason)
            top += caption + lineGap;
    }
    const std::optional<QString> message = m_rows.message(index.row());
    const int height = message ? messageHeight(*message, width) : caption;
    return {left, top, width, height};
}

void ManualQueueDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const ManualTransferRow& row = m_rows.rowAt(index.row());
    const QWidget* widget = option.widget;
    const QPalette& palette = option.palette;
    const DesignColor toneName = toneColor(manualQueue::rowTone(row));
    // The state's colour for the bar and the icon, its text entry for words.
    const QColor tone = designColor(toneName, palette);
    const QColor toneText = designColor(textColourOf(toneName), palette);
    const QColor secondary = designColor(DesignColor::secondaryLabel, palette);
    const Fonts& shown = fonts();
    const QRect rect = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The kind's icon.
    const bool deletion = row.operation == ManualTransferOperation::delete_;
    const ManualGlyph glyph = deletion          ? ManualGlyph::trash
                              : row.isDirectory ? ManualGlyph::folder
                                                : ManualGlyph::file;
    QColor iconColor = tone;
    // A folder keeps its folder colour while the bar shows the state. Deletions, skipped folders
    // and files take the colour of the state instead.
    if (!deletion && row.state != ManualTransferRow::State::skipped && row.isDirectory)
        iconColor = designColor(m_folderColor == ManualFolderColor::windowsYellow
                                    ? DesignColor::systemYellow
                                    : DesignColor::systemBlue,
                                palette);
    // The pixmap is made for the screen's pixel density, so the icon stays sharp on a dense
    // display.
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    painter->drawPixmap(QRect(rect.left(), rect.top() + 1, iconSide, iconSide),
                        manualIconPixmap(glyph, iconColor, QSize(iconSide, iconSide), ratio));

    const int left = rect.left() + iconSide + columnGap;
    const int right = rect.right() - trailingPadding;
    const QFontMetrics callout(shown.callout);
    const QFontMetrics caption(shown.caption);
    int y = rect.top();

    // Title line: path, status, percentage.
    const QString status = keyText(widget, manualQueue::statusText(row));
    const QString percent = formatCount(keyText(widget, QStringLiteral("%lld %")),
                                        manualQueue::percent(row.progressFraction()));
    const int statusWidth = caption.horizontalAdvance(status);
    const int titleLine = callout.lineSpacing();
    painter->setFont(shown.caption);
    painter->setPen(toneText);
    // The title line is filled from the right: percentage, status, and the path gets what remains.
    // In a row from 0 to 299, `right` is 296 and the percentage starts at 253; a status 60 wide
    // starts at 181, which leaves 181 - 4 - 33 = 144 for the path.
    const QRect percentRect(right - percentWidth, y, percentWidth, titleLine);
    painter->drawText(percentRect, Qt::AlignRight | Qt::AlignVCenter, percent);
    const QRect statusRect(percentRect.left() - 12 - statusWidth, y, statusWidth, titleLine);
    painter->drawText(statusRect, Qt::AlignLeft | Qt::AlignVCenter, status);
    QFont titleFont = shown.callout;
    // Set before the path is measured: bold letters are wider, and metrics of the normal font
    // would shorten the path too little.
    titleFont.setBold(row.state == ManualTransferRow::State::transferring);
    painter->setFont(titleFont);
    painter->setPen(palette.color(QPalette::Text));
    // Not below 0, as a long status in a narrow row can leave no room at all.
    const int titleWidth = std::max(0, statusRect.left() - 4 - left);
    painter->drawText(QRect(left, y, titleWidth, titleLine), Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(titleFont).elidedText(row.path, Qt::ElideMiddle, titleWidth));
    y += titleLine + lineGap;

    // Progress.
    const QRectF track(left, y, right - left, barHeight);
    painter->setPen(Qt::NoPen);
    painter->setBrush(withOpacity(designColor(DesignColor::quaternaryLabel, palette), 0.5));
    painter->drawRoundedRect(track, barHeight / 2.0, barHeight / 2.0);
    const double fraction = row.progressFraction();
    // At 0 only the track is drawn. Otherwise the fill takes its share of the track: half of 263
    // is 131.5.
    if (fraction > 0) {
        painter->setBrush(tone);
        painter->drawRoundedRect(
            QRectF(track.left(), track.top(), track.width() * fraction, track.height()),
            barHeight / 2.0, barHeight / 2.0);
    }
    y += barHeight + lineGap;

    painter->setFont(shown.caption);
    const int captionLine = caption.lineSpacing();
    // The same conditions as in sizeHint(), which reserved the space for these lines.
    if (row.skippedItems >= 1) {
        painter->setPen(secondary);
        painter->drawText(QRect(left, y, right - left, captionLine), Qt::AlignLeft,
                          formatCount(keyText(widget, Fr::text("Éléments protégés ignorés : %lld")),
                                      row.skippedItems));
        y += captionLine + lineGap;
        if (row.skipReason) {
            painter->drawText(QRect(left, y, right - left, captionLine), Qt::AlignLeft,
                              keyText(widget, manualQueue::skipReasonLine(row.skipReason)));
            y += captionLine + lineGap;
        }
    }

    // One detail line.
    if (const std::optional<QString> message = m_rows.message(index.row())) {
        painter->setPen(toneText);
        const QRect box = messageRect(rect, index);
        QTextLayout layout(queueMessageText(*message), fonts().caption);
        layOutQueueMessage(layout, box.width());
        // Saved once more, so the clip ends with the message. It is intersected with the clip
        // already set, so nothing is drawn where the view did not allow it.
        painter->save();
        painter->setClipRect(box, Qt::IntersectClip);
        layout.draw(painter, box.topLeft());
        painter->restore();
    } else if (deletion) {
        painter->setPen(secondary);
        // Both texts share this one line, the folder at its left and the counts at its right.
        const QRect line(left, y, right - left, captionLine);
        painter->drawText(line, Qt::AlignLeft,
                          keyText(widget, manualQueue::deletionFolder(m_isLocalTarget, row.from)));
        painter->drawText(line, Qt::AlignRight,
                          withCounts(keyText(widget, Fr::text("%lld / %lld éléments")),
                                     {row.completedItems, row.totalItems}));
    } else {
        painter->setPen(secondary);
        const manualQueue::TransferLine route = manualQueue::transferLine(row, m_isLocalTarget);
        const QString bytes = formatMessage(
            keyText(widget, QStringLiteral("%@ / %@")),
            {formatByteCount(row.completedBytes, widget), formatByteCount(row.totalBytes, widget)});
        // The bytes are measured first, because they are shown in full and limit the route.
        const int bytesWidth = caption.horizontalAdvance(bytes);
        painter->drawText(QRect(right - bytesWidth, y, bytesWidth, captionLine), Qt::AlignRight,
                          bytes);
        const QString head = keyText(widget, route.origin) + QStringLiteral(" → ") +
                             keyText(widget, route.destination) + u' ';
        const int headWidth = caption.horizontalAdvance(head);
        painter->drawText(QRect(left, y, headWidth, captionLine), Qt::AlignLeft, head);
        // Only the path gives way. With `right` at 296, bytes of 80, `left` at 33 and a head of
        // 100, it gets 296 - 80 - 3 - 33 - 100 = 80.
        const int pathWidth = std::max(0, right - bytesWidth - 3 - left - headWidth);
        painter->drawText(QRect(left + headWidth, y, pathWidth, captionLine), Qt::AlignLeft,
                          caption.elidedText(route.path, Qt::ElideMiddle, pathWidth));
    }
    painter->restore();
}

// No editor opens for a row without a message. The editor is read-only: it is there to select and
// copy the text, not to change it.
QWidget* ManualQueueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    if (!m_rows.rowAt(index.row()).message)
        return nullptr;
    auto* editor = new QPlainTextEdit(parent);
    editor->setObjectName(QStringLiteral("messageEditor"));
    editor->setReadOnly(true);
    editor->setFrameShape(QFrame::NoFrame);
    // Wrapping, margin and font repeat those of the painted message, so the text does not shift
    // when the editor opens over it.
    editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->document()->setDocumentMargin(0);
    editor->setFont(fonts().caption);
    return editor;
}

void ManualQueueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // A message that is gone by now leaves the editor empty.
    if (auto* text = qobject_cast<QPlainTextEdit*>(editor))
        text->setPlainText(m_rows.message(index.row()).value_or(QString()));
}

void ManualQueueDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const {
    // Worked out from the row's current rectangle, so the editor moves along when the view lays
    // its rows out again.
    editor->setGeometry(messageRect(option.rect, index));
}

} // namespace vistrel
