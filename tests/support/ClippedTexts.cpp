/*
 * Finds labels and buttons whose text does not fit, or that stick out of a widget around them.
 * clippedTexts() goes through a window's descendants, compares the size each text needs with the
 * room that labelTextRoom() or buttonTextRoom() works out, and turns to reachesOutOf() when no cut
 * was found. expectNoClippedTexts() reports the findings as test failures, worded by describe().
 * Geometry, fonts and styles are read as they stand, so the window has to be laid out before the
 * call.
 */
#include "support/ClippedTexts.h"

#include "support/TestPrinters.h"
#include "ui/design/ElidedOnPurpose.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace vistrel::testing {

namespace {

// Taller than any window: the height a wrapped text is laid out in to learn what it needs.
constexpr int unbounded = 1 << 20;

struct Measure {
    QSize needed;
    QSize room;

    // One dimension over is enough, and an exact fit is not a cut: a text 100 wide fits a room of
    // 100, one of 101 does not.
    bool cut() const { return needed.width() > room.width() || needed.height() > room.height(); }
};

bool isRichText(const QLabel& label) {
    // In automatic mode the text itself decides, by the same Qt test that QLabel uses.
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

} // namespace

QRect labelTextRoom(const QLabel& label) {
    QRect room = label.contentsRect();
    const int margin = label.margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = label.indent();
    // A negative indent means automatic: half the width of an x if the label has a frame. Without
    // a frame it stays negative and the block below is skipped.
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        // Swaps left and right for right-to-left layouts, so the indent comes off the edge where
        // the text really starts.
        const Qt::Alignment alignment =
            QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        // Each axis loses the indent on one side at most, and a centred axis loses nothing. A
        // left-aligned label 100 wide with an indent of 6 keeps 94.
        if (alignment & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (alignment & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (alignment & Qt::AlignTop)
            room.setTop(room.top() + indent);
        else if (alignment & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

namespace {

Measure measureLabel(const QLabel& label) {
    const QRect room = labelTextRoom(label);
    if (isRichText(label)) {
        // As QLabel lays it out: its font, no document margin, wrapped at its width if asked.
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        // Without a text width the ideal width is that of the longest unwrapped line. With one, it
        // can still exceed the room when a word cannot be broken.
        if (label.wordWrap())
            document.setTextWidth(room.width());
        // Document sizes are fractional. Rounding up keeps a text of 80.2 pixels from passing as a
        // fit for 80.
        return {
            QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height()))),
            room.size()};
    }
    int flags = Qt::TextExpandTabs;
    // QLabel treats & as a shortcut mark only when it has a buddy; otherwise the character is
    // drawn and takes up width.
    if (label.buddy() != nullptr)
        flags |= Qt::TextShowMnemonic;
    const QFontMetrics metrics(label.font());
    if (label.wordWrap()) {
        // A word longer than the width stays whole and comes out wider than the room.
        const QRect laidOut = metrics.boundingRect(QRect(0, 0, room.width(), unbounded),
                                                   flags | Qt::TextWordWrap, label.text());
        return {laidOut.size(), room.size()};
    }
    return {metrics.size(flags, label.text()), room.size()};
}

// The icon comes before the text.
QRect withoutIcon(QRect room, const QAbstractButton& button) {
    // The left edge moves by the nominal icon width plus a gap of 4 pixels: for a 16 pixel icon it
    // goes from 10 to 30, while the right edge stays.
    if (!button.icon().isNull())
        room.setLeft(room.left() + button.iconSize().width() + 4);
    return room;
}

// What every kind of button's style option takes from the button.
template <typename Option>
Option buttonOption(const QAbstractButton& button) {
    Option option;
    // Fills in the state, rectangle, font metrics and direction that the style needs. Text and
    // icon belong to the derived options and are copied by hand.
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return option;
}

} // namespace

std::optional<QRect> buttonTextRoom(const QAbstractButton& button) {
    QStyle* style = button.style();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        auto option = buttonOption<QStyleOptionButton>(button);
        // The style may size the contents by these features, so they have to be set before it is
        // asked for the rectangle.
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->menu() != nullptr)
            option.features |= QStyleOptionButton::HasMenu;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        QRect room = withoutIcon(
            style->subElementRect(QStyle::SE_PushButtonContents, &option, push), button);
        // The menu arrow is drawn at the right end, so its width is not available to the text.
        if (push->menu() != nullptr)
            room.setRight(room.right() -
                          style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push));
        return room;
    }
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    if (radio || qobject_cast<const QCheckBox*>(&button) != nullptr) {
        const auto option = buttonOption<QStyleOptionButton>(button);
        const QStyle::SubElement contents =
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        return withoutIcon(style->subElementRect(contents, &option, &button), button);
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
        auto option = buttonOption<QStyleOptionToolButton>(button);
        option.arrowType = tool->arrowType();
        option.toolButtonStyle = tool->toolButtonStyle();
        // Follow-style is no arrangement in itself. It has to be resolved before the comparisons
        // below, or an icon-only style would be measured as text.
        if (option.toolButtonStyle == Qt::ToolButtonFollowStyle)
            option.toolButtonStyle =
                Qt::ToolButtonStyle(style->styleHint(QStyle::SH_ToolButtonStyle, &option, tool));
        option.subControls = QStyle::SC_ToolButton;
        if (tool->arrowType() != Qt::NoArrow)
            option.features |= QStyleOptionToolButton::Arrow;
        if (tool->popupMode() == QToolButton::MenuButtonPopup) {
            option.features |= QStyleOptionToolButton::MenuButtonPopup;
            option.subControls |= QStyle::SC_ToolButtonMenu;
        }
        // No text is drawn in this style, so there is no room to report. The button's position is
        // still checked by clippedTexts().
        if (option.toolButtonStyle == Qt::ToolButtonIconOnly)
            return std::nullopt;
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, tool);
        QRect room =
            style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool)
                .adjusted(frame, frame, -frame, -frame);
        // Without an arrow or icon the text gets the full area, even if the style would place it
        // beside or under one.
        const bool textOnly = (tool->arrowType() == Qt::NoArrow && tool->icon().isNull()) ||
                              option.toolButtonStyle == Qt::ToolButtonTextOnly;
        if (textOnly)
            return room;
        // An icon above takes its height plus 4 from the top, otherwise its width plus 4 from the
        // left: 20 pixels for a 16 pixel icon.
        if (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
            room.setTop(room.top() + option.iconSize.height() + 4);
        else
            room.setLeft(room.left() + option.iconSize.width() + 4);
        return room;
    }
    // A button that paints itself draws its text in its contents.
    return button.contentsRect();
}

namespace {

std::optional<Measure> measureButton(const QAbstractButton& button) {
    const std::optional<QRect> room = buttonTextRoom(button);
    if (!room)
        return std::nullopt;
    const QFontMetrics metrics(button.font());
    // The & of a shortcut is not counted, so "&Save" is measured as "Save".
    return Measure{metrics.size(Qt::TextShowMnemonic, button.text()), room->size()};
}

QString ancestorName(const QWidget& ancestor) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(ancestor.parentWidget());
    // A viewport says little by itself in a message, so the scroll area owning it is named
    // instead.
    const QWidget& named = area != nullptr && area->viewport() == &ancestor ? *area : ancestor;
    QString name = QString::fromLatin1(named.metaObject()->className());
    if (!named.objectName().isEmpty())
        name += QStringLiteral(" #") + named.objectName();
    return &named == &ancestor ? name : QStringLiteral("the viewport of ") + name;
}

// The innermost widget around `widget` that it reaches out of. A scroll area's viewport lets
// its content run past it in each direction it scrolls, and so does everything around it.
QString reachesOutOf(const QWidget& widget, const QWidget& window) {
    // True while running past an edge in that direction still counts as a fault. Once a scrollable
    // viewport clears a flag, it stays cleared for the ancestors further out.
    bool horizontal = true;
    bool vertical = true;
    for (const QWidget* ancestor = widget.parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(ancestor->parentWidget());
        if (area != nullptr && area->viewport() == ancestor) {
            // Only a scroll bar policy of always off keeps the check alive, because content past
            // the edge could then not be reached by a scroll bar.
            horizontal = horizontal && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            vertical = vertical && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
        }
        // Brings the widget into the ancestor's coordinates, where its rectangle starts at 0,0.
        // Both rectangles use inclusive edges, so a widget that ends exactly at the border is
        // inside.
        const QRect place(widget.mapTo(ancestor, QPoint(0, 0)), widget.size());
        const QRect bounds = ancestor->rect();
        const bool outSideways = place.left() < bounds.left() || place.right() > bounds.right();
        const bool outUpOrDown = place.top() < bounds.top() || place.bottom() > bounds.bottom();
        if ((horizontal && outSideways) || (vertical && outUpOrDown))
            return ancestor == &window ? QStringLiteral("the window") : ancestorName(*ancestor);
        // The window itself has been checked by now; whatever it may be embedded in does not
        // matter.
        if (ancestor == &window)
            break;
    }
    return {};
}

} // namespace

QString ClippedText::describe() const {
    QString line = widgetClass;
    if (!objectName.isEmpty())
        line += QStringLiteral(" #") + objectName;
    QString shown = text;
    // Keeps a text with several lines on one line of the report.
    shown.replace(u'\n', QStringLiteral("\\n"));
    // Longer texts become 59 characters and an ellipsis, 60 in total; a text of exactly 60 is
    // shown whole.
    if (shown.size() > 60)
        shown = shown.left(59) + u'…';
    if (!shown.isEmpty())
        line += QStringLiteral(" \"") + shown + u'"';
    // The numbers are filled into the literal before it is appended, so a % in the widget's own
    // text cannot be taken for a placeholder.
    line += QStringLiteral(" at [%1,%2 %3x%4]")
                .arg(area.x())
                .arg(area.y())
                .arg(area.width())
                .arg(area.height());
    // A finding is of one sort or the other: when this name is set, the needed size and room were
    // left empty.
    if (!reachesOutOf.isEmpty())
        return line + QStringLiteral(" reaches out of ") + reachesOutOf;
    return line + QStringLiteral(": the text needs %1x%2, it has %3x%4")
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(room.width())
                      .arg(room.height());
}

std::vector<ClippedText> clippedTexts(const QWidget& window) {
    std::vector<ClippedText> found;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Child dialogs and menus are windows of their own and are skipped. Visibility is judged
        // relative to this window, so it need not be shown on screen.
        if (widget->window() != &window || !widget->isVisibleTo(&window) ||
            isElidedOnPurpose(widget))
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if (label == nullptr && button == nullptr)
            continue;
        const QString text = label != nullptr ? label->text() : button->text();
        ClippedText clipped{QString::fromLatin1(widget->metaObject()->className()),
                            widget->objectName(),
                            text,
                            QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()),
                            {},
                            {},
                            {}};
        std::optional<Measure> measure;
        // Without text there is nothing to measure, but a label holding a picture, for example,
        // can still stick out and goes on to the position check.
        if (!text.isEmpty())
            measure = label != nullptr ? measureLabel(*label) : measureButton(*button);
        if (measure && measure->cut()) {
            clipped.needed = measure->needed;
            clipped.room = measure->room;
            // A cut text ends the work on this widget, so it appears once in the list even if it
            // also sticks out.
            found.push_back(clipped);
            continue;
        }
        clipped.reachesOutOf = reachesOutOf(*widget, window);
        if (!clipped.reachesOutOf.isEmpty())
            found.push_back(clipped);
    }
    return found;
}

void expectNoClippedTexts(const QWidget& window, const QString& context) {
    for (const ClippedText& clipped : clippedTexts(window)) {
        // A non-fatal failure, so one run reports each finding and not just the first.
        ADD_FAILURE()
            << (context.isEmpty() ? QString() : context + QStringLiteral(": ")).toStdString()
            << clipped.describe().toStdString();
    }
}

} // namespace vistrel::testing
