/*
 * Works out where each text of a window should be drawn, then reads the window's picture there to
 * find texts that stand out too little. unreadableTexts walks the child widgets, and addPlaces
 * turns each into TextPlace records with a helper for its kind of widget. Each record is widened
 * by a small margin, cut to what the window shows, scaled to device pixels and measured by
 * measureContrast against contrastFloor. The places are worked out again from fonts, styles and
 * models, so the picture must show the window in its present layout and state. expectReadableTexts
 * turns the findings into test failures.
 */
#include "support/RenderedContrast.h"

#include "support/ClippedTexts.h"
#include "ui/design/TextContrast.h"
#include "ui/design/Veil.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

#include <cmath>
#include <gtest/gtest.h>

namespace vistrel::testing {

namespace {

// More cells than any screen shows at once: a bound on the rows walked in a long model.
constexpr int contrastCellLimit = 4000;

// Where one text is drawn, in its widget's coordinates.
struct TextPlace {
    // For cells, header sections and text views this is the viewport, since their areas are in its
    // coordinates. The pointer is not owned, so a place is good only while the widgets live.
    const QWidget* widget;
    QString part; // "row 2, column 1", "header section 3"; empty for the widget itself
    QString text;
    QRect area;
    // Sets both the contrast floor and the height of a line, so it must be the font the text is
    // drawn in, not just the widget's.
    QFont font;
    // What the margin around the text may take: the cell of a row, else the whole widget.
    QRect bounds;
};

// The part of `area` (in `widget`'s coordinates) that `window` shows: what every widget
// around it leaves uncut, in the window's coordinates.
QRect shownInWindow(const QWidget& widget, const QRect& area, const QWidget& window) {
    QRect shown = area.intersected(widget.rect());
    // Each step moves the rectangle into the parent's coordinates and cuts it there. A 100x20 area
    // at the origin of a widget placed at (10,-5) in an 80x50 parent becomes (10,0 70x15).
    for (const QWidget* at = &widget; at != &window && at->parentWidget() != nullptr;
         at = at->parentWidget()) {
        shown.translate(at->pos());
        shown = shown.intersected(at->parentWidget()->rect());
    }
    return shown;
}

QRect labelTextArea(const QLabel& label) {
    const QRect room = labelTextRoom(label);
    // visualAlignment marks its result as absolute, so alignedRect below does not mirror it a
    // second time in a right-to-left layout.
    const Qt::Alignment alignment =
        QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    // Qt::mightBeRichText decides for AutoText as it does in QLabel itself, so markup is not
    // measured as plain characters.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        // Rich text is laid out again in a document of its own. The margin is set to 0 because a
        // QTextDocument otherwise adds one around its text.
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(room.width());
        // idealWidth is the width the lines really take, which can be less than the width they
        // wrap at. Rounding up keeps the last partly covered pixel.
        const QSize size(int(std::ceil(document.idealWidth())),
                         int(std::ceil(document.size().height())));
        return QStyle::alignedRect(label.layoutDirection(), alignment, size.boundedTo(room.size()),
                                   room);
    }
    int flags = int(alignment) | Qt::TextExpandTabs;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    // boundingRect can reach past the room when the text is too long for it, hence the cut.
    return QFontMetrics(label.font()).boundingRect(room, flags, label.text()).intersected(room);
}

// Gives nothing when buttonTextRoom finds no room for a text, and addPlaces then records no place
// for the button.
std::optional<QRect> buttonTextArea(const QAbstractButton& button) {
    const std::optional<QRect> room = buttonTextRoom(button);
    if (!room)
        return std::nullopt;
    // TextShowMnemonic keeps the & of a shortcut out of the width, as it is not drawn.
    const QSize size = QFontMetrics(button.font())
                           .size(Qt::TextShowMnemonic, button.text())
                           .boundedTo(room->size());
    // Push buttons centre their text; check boxes and radio buttons start it after the mark.
    const bool leading = qobject_cast<const QPushButton*>(&button) == nullptr &&
                         (button.inherits("QCheckBox") || button.inherits("QRadioButton"));
    // AlignLeft is passed as it is: alignedRect turns it to the right in a right-to-left layout.
    const Qt::Alignment alignment = leading ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    return QStyle::alignedRect(button.layoutDirection(), alignment, size, *room);
}

// The caller passes the text because it may be the placeholder. A text wider than the room is
// taken to fill it, however far the edit has scrolled.
QRect lineEditTextArea(const QLineEdit& edit, const QString& shown) {
    const int frame = edit.hasFrame()
                          ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit)
                          : 0;
    const QMargins margins = edit.textMargins();
    // QLineEdit keeps two pixels on either side of its text.
    const QRect room =
        edit.rect().adjusted(frame + margins.left() + 2, frame + margins.top(),
                             -frame - margins.right() - 2, -frame - margins.bottom());
    const QFontMetrics metrics(edit.font());
    const QSize size =
        QSize(metrics.horizontalAdvance(shown), metrics.height()).boundedTo(room.size());
    return QStyle::alignedRect(edit.layoutDirection(),
                               QStyle::visualAlignment(edit.layoutDirection(), edit.alignment()),
                               size, room);
}

// The style option is filled by hand, because QComboBox keeps its own initStyleOption protected.
// What is set here decides the field's rectangle the style returns.
QRect comboTextArea(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, &combo);
    // The edit field's rectangle includes the icon, whose colours could otherwise be taken for the
    // text's.
    if (!option.currentIcon.isNull())
        room.setLeft(room.left() + option.iconSize.width() + 4);
    const QFontMetrics metrics(combo.font());
    const QSize size = QSize(metrics.horizontalAdvance(option.currentText), metrics.height())
                           .boundedTo(room.size());
    return QStyle::alignedRect(combo.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, size,
                               room);
}

// The text of a cell of the standard delegate lies beside its icon; a delegate of its own
// paints where it likes, so the whole cell is measured.
QRect cellTextArea(const QAbstractItemView& view, const QModelIndex& index, const QRect& cell) {
    // The meta-object must be exactly QStyledItemDelegate's, so a subclass that declares Q_OBJECT
    // counts as a delegate of its own and has its whole cell measured.
    const QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
    if (delegate == nullptr || delegate->metaObject() != &QStyledItemDelegate::staticMetaObject)
        return cell;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = cell;
    option.widget = &view;
    option.font = index.data(Qt::FontRole).canConvert<QFont>()
                      ? index.data(Qt::FontRole).value<QFont>()
                      : view.font();
    // initFrom set the metrics from the view's font, so they must follow a font the model gives.
    option.fontMetrics = QFontMetrics(option.font);
    option.text = index.data(Qt::DisplayRole).toString();
    // Without this flag the style lays out no text and gives it no rectangle.
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.isValid()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        // A view whose icon size was never set reports an invalid one, so 16x16 stands in to keep
        // room for the decoration.
        option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
    }
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    option.displayAlignment =
        alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
    option.index = index;
    const QRect room = view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
    return room.isValid() ? room : cell;
}

// Each view class has its own isRowHidden, and only the tree's needs the parent. A view of another
// kind counts as hiding no rows.
bool rowIsHidden(const QAbstractItemView& view, int row, const QModelIndex& parent) {
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->isRowHidden(row, parent);
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        return table->isRowHidden(row);
    if (const auto* list = qobject_cast<const QListView*>(&view))
        return list->isRowHidden(row);
    return false;
}

bool columnIsHidden(const QAbstractItemView& view, int column) {
    if (const auto* tree = qobject_cast<const QTreeView*>(&view))
        return tree->isColumnHidden(column);
    if (const auto* table = qobject_cast<const QTableView*>(&view))
        return table->isColumnHidden(column);
    return false;
}

// Walks the rows under `parent` and calls itself for expanded tree rows. `cells` is shared by the
// whole walk and starts at 0 for each view. It counts cells that are not hidden, on screen or not,
// and is checked only between rows: with three columns, a row begun at 3999 is finished at 4002.
void addCells(const QAbstractItemView& view, const QModelIndex& parent, int& cells,
              std::vector<TextPlace>& places) {
    const QAbstractItemModel* model = view.model();
    const QWidget* viewport = view.viewport();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    for (int row = 0; row < model->rowCount(parent) && cells < contrastCellLimit; ++row) {
        if (rowIsHidden(view, row, parent))
            continue;
        for (int column = 0; column < model->columnCount(parent); ++column) {
            if (columnIsHidden(view, column))
                continue;
            ++cells;
            const QModelIndex index = model->index(row, column, parent);
            const QString text = index.data(Qt::DisplayRole).toString();
            // In viewport coordinates, so a cell that is scrolled away lies outside the viewport's
            // rectangle and is dropped below.
            const QRect cell = view.visualRect(index);
            // A row whose flags are not enabled is drawn as disabled, and not read.
            if (text.isEmpty() || !cell.intersects(viewport->rect()) ||
                !(model->flags(index) & Qt::ItemIsEnabled))
                continue;
            const QVariant font = index.data(Qt::FontRole);
            // Inside the cell's edge, where a focus frame or a grid line may run.
            const QRect inner = cell.adjusted(4, 4, -4, -4);
            // `inner` is also the bounds, so the margin unreadableTexts adds cannot spread back
            // onto the cell's edge: a 100x30 cell is never measured beyond its inner 92x22.
            places.push_back({viewport, QStringLiteral("row %1, column %2").arg(row).arg(column),
                              text, cellTextArea(view, index, cell).intersected(inner),
                              font.canConvert<QFont>() ? font.value<QFont>() : view.font(), inner});
        }
        // A tree's child rows hang on the index in column 0. A hidden row never gets here, so its
        // children are left out with it.
        const QModelIndex first = model->index(row, 0, parent);
        if (tree != nullptr && tree->isExpanded(first))
            addCells(view, first, cells, places);
    }
}

void addHeaderSections(const QHeaderView& header, std::vector<TextPlace>& places) {
    const QAbstractItemModel* model = header.model();
    if (model == nullptr)
        return;
    const QWidget* viewport = header.viewport();
    for (int section = 0; section < header.count(); ++section) {
        // The loop runs in visual order while the model and the size calls want logical numbers.
        // If section 2 was dragged to the front, visual 0 gives logical 2, and the report says
        // "header section 2".
        const int logical = header.logicalIndex(section);
        if (header.isSectionHidden(logical))
            continue;
        const QString text =
            model->headerData(logical, header.orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        // Takes the header's scrolling into account, so it can be negative. shownInWindow later
        // cuts off what lies outside the viewport.
        const int start = header.sectionViewportPosition(logical);
        const int size = header.sectionSize(logical);
        const QRect area = header.orientation() == Qt::Horizontal
                               ? QRect(start, 0, size, viewport->height())
                               : QRect(0, start, viewport->width(), size);
        // The section's own margins, as the style draws its label.
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        // The bounds are the whole section, so the added margin may use the section's own margins
        // but not reach its neighbour.
        places.push_back({viewport, QStringLiteral("header section %1").arg(logical), text,
                          area.adjusted(margin, 0, -margin, 0), header.font(), area});
    }
}

// Moves the document's rectangle by the scroll position and keeps what the viewport shows. A
// 300x500 document scrolled down by 120 in a 300x200 viewport starts at -120 and is cut to the
// full 300x200.
QRect textViewArea(const QAbstractScrollArea& view, QTextDocument& document) {
    const QWidget* viewport = view.viewport();
    const QSizeF size = document.size();
    const QPoint scrolled(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
    const QRect laidOut(QPoint(0, 0) - scrolled, size.toSize());
    return laidOut.intersected(viewport->rect());
}

// Every text `widget` shows, where it shows it.
void addPlaces(const QWidget& widget, std::vector<TextPlace>& places) {
    // The order of these casts matters: a QHeaderView is also a QAbstractItemView, so it must be
    // asked first or its sections would be walked as cells. Places with empty bounds get their
    // widget's whole rectangle in unreadableTexts.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!label->text().isEmpty())
            places.push_back({label, {}, label->text(), labelTextArea(*label), label->font(), {}});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (!button->text().isEmpty()) {
            if (const std::optional<QRect> area = buttonTextArea(*button))
                places.push_back({button, {}, button->text(), *area, button->font(), {}});
        }
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        // displayText is what is drawn, such as the mask characters of a password field, where
        // text() would give the content.
        const QString shown =
            edit->displayText().isEmpty() ? edit->placeholderText() : edit->displayText();
        if (!shown.isEmpty())
            places.push_back({edit, {}, shown, lineEditTextArea(*edit, shown), edit->font(), {}});
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        // An editable one shows its text in a line edit of its own.
        if (!combo->isEditable() && !combo->currentText().isEmpty())
            places.push_back(
                {combo, {}, combo->currentText(), comboTextArea(*combo), combo->font(), {}});
    } else if (const auto* header = qobject_cast<const QHeaderView*>(&widget)) {
        addHeaderSections(*header, places);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        if (view->model() != nullptr) {
            int cells = 0;
            addCells(*view, view->rootIndex(), cells, places);
        }
    } else if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) {
        if (!text->document()->isEmpty())
            places.push_back({text->viewport(),
                              {},
                              text->toPlainText(),
                              textViewArea(*text, *text->document()),
                              text->font(),
                              {}});
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        // A QPlainTextEdit's document gives its height in lines rather than pixels, so
        // textViewArea cannot place it and the whole viewport is measured.
        if (!plain->document()->isEmpty())
            places.push_back({plain->viewport(),
                              {},
                              plain->toPlainText(),
                              plain->viewport()->rect(),
                              plain->font(),
                              {}});
    }
}

// Undoes the sRGB curve of each channel and weighs the results. The weights add up to 1, so black
// gives 0 and white 1. Alpha is ignored.
double renderedLuminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// Rounds outwards, so partly covered pixels are included. At a ratio of 1.5, (3,3 5x5) becomes
// (4.5,4.5 7.5x7.5) and then (4,4 8x8).
QRect devicePixels(const QRect& area, qreal ratio) {
    return QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio)
        .toAlignedRect();
}

QString hexName(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

} // namespace

std::optional<MeasuredContrast> measureContrast(const QImage& picture, const QRect& area) {
    const QRect inside = area.intersected(picture.rect());
    // Below 3x3 there is no pixel inside the edge. An area wholly outside the picture ends here
    // too.
    if (inside.width() < 3 || inside.height() < 3)
        return std::nullopt;
    // The background from the edge, which the text does not reach: inside, a bold or large
    // text can cover more pixels than the surface between its strokes.
    QHash<QRgb, int> edge;
    // Alpha is forced to opaque so that pixels of one colour share one key, both here and in
    // `seen`.
    const auto count = [&](int x, int y) { ++edge[picture.pixel(x, y) | 0xff000000u]; };
    for (int x = inside.left(); x <= inside.right(); ++x) {
        count(x, inside.top());
        count(x, inside.bottom());
    }
    // The corners were counted with the top and bottom rows, so the sides leave them out: a 10x6
    // area counts 20 + 8 = 28 pixels.
    for (int y = inside.top() + 1; y < inside.bottom(); ++y) {
        count(inside.left(), y);
        count(inside.right(), y);
    }
    QRgb background = 0;
    int most = -1;
    // Starting from -1 means the first colour is always taken. On a tie the one met first stays,
    // and QHash promises no order, so an edge split evenly between two colours has no fixed
    // background.
    for (auto colour = edge.cbegin(); colour != edge.cend(); ++colour) {
        if (colour.value() > most) {
            most = colour.value();
            background = colour.key();
        }
    }
    const double under = renderedLuminance(background);
    MeasuredContrast measured{QColor(background), QColor(background), 1};
    QHash<QRgb, bool> seen;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y) | 0xff000000u;
            // Each colour is weighed once, which spares the power function for the many pixels of
            // a flat surface.
            if (seen.contains(pixel))
                continue;
            seen.insert(pixel, true);
            const double over = renderedLuminance(pixel);
            // The lighter one goes on top, so light on dark measures the same as dark on light.
            // Black on white gives 1.05 / 0.05 = 21, the highest possible.
            const double ratio = (std::max(over, under) + 0.05) / (std::min(over, under) + 0.05);
            // The smoothed edges of letters are blends of text and background, so the extreme
            // pixel comes from a full stroke. Anything else in the area that stands out more would
            // be taken for the text, which is why the places leave out icons and grid lines.
            if (ratio > measured.ratio) {
                measured.ratio = ratio;
                measured.text = QColor(pixel);
            }
        }
    }
    return measured;
}

double contrastFloor(const QFont& font) {
    // pixelSize is -1 for a font set in points, which is then converted at 96 dots per inch: 10
    // points give 13.3 pixels, and 14 points give 18.67, just over the bold limit.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    const bool large = pixels >= 24 || (font.weight() >= QFont::Bold && pixels >= 18.66);
    return large ? minimumLargeTextContrast : minimumTextContrast;
}

// Gives a line such as: QLabel #title "Name" at [8,4 60x18]: 2.85:1 (#999999 on #ffffff), under
// 4.5:1
QString UnreadableText::describe() const {
    QString line = widgetClass;
    if (!objectName.isEmpty())
        line += QStringLiteral(" #") + objectName;
    QString shown = text;
    // Replaced before the cut, so a line break counts as two characters of the 60 and cannot be
    // split into a real one.
    shown.replace(u'\n', QStringLiteral("\\n"));
    if (shown.size() > 60)
        shown = shown.left(59) + u'…';
    line += QStringLiteral(" \"") + shown + u'"';
    // The arg calls apply to this literal alone. The widget's text is joined in front afterwards,
    // so a %1 in it is not taken for a placeholder.
    return line + QStringLiteral(" at [%1,%2 %3x%4]: %5:1 (%6 on %7), under %8:1")
                      .arg(area.x())
                      .arg(area.y())
                      .arg(area.width())
                      .arg(area.height())
                      .arg(measured.ratio, 0, 'f', 2)
                      .arg(hexName(measured.text), hexName(measured.background))
                      .arg(floor, 0, 'f', 1);
}

std::vector<UnreadableText> unreadableTexts(const QWidget& window, const QImage& picture) {
    std::vector<TextPlace> places;
    // findChildren goes through all levels but does not return `window` itself, so a text the
    // window paints directly is not measured.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show along with the window, so the window need
        // not be on screen. The window() test drops dialogs and popups that are children of this
        // window but windows of their own.
        if (widget->window() != &window || !widget->isVisibleTo(&window) || !widget->isEnabled() ||
            isBehindVeil(widget))
            continue;
        addPlaces(*widget, places);
    }
    // Widget geometry is in logical pixels, while a grab on a high-density screen holds more, so
    // each area is scaled before it is measured.
    const qreal ratio = picture.devicePixelRatio();
    std::vector<UnreadableText> found;
    for (const TextPlace& place : places) {
        // With a margin of background around it, within what the window shows of the widget.
        const QRect bounds = place.bounds.isValid() ? place.bounds : place.widget->rect();
        // The two pixels put the area's edge on background rather than on strokes, which
        // measureContrast relies on. A (0,0 50x16) text in a 60x16 label grows to (-2,-2 54x20)
        // and is cut to (0,0 52x16).
        const QRect shown = shownInWindow(
            *place.widget, place.area.adjusted(-2, -2, 2, 2).intersected(bounds), window);
        // A text cut to less than a line by what is around it is not read there (the clipped
        // texts check names it), and its sliver would measure a bezel's edge.
        const int line = QFontMetrics(place.font).height();
        // The smaller of the two heights counts, so a long text scrolled partly out of view is
        // still measured while one line's height shows, and a text lower than a line must show
        // whole.
        if (shown.height() < std::min(place.area.height(), line) || shown.width() < 6)
            continue;
        const std::optional<MeasuredContrast> measured =
            measureContrast(picture, devicePixels(shown, ratio));
        const double floor = contrastFloor(place.font);
        if (!measured || measured->ratio >= floor)
            continue;
        // The view, not its viewport, is what a reader of the widget tree knows.
        const QWidget* named = place.widget;
        // The object name in the report is then the view's as well.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(named->parentWidget());
            area != nullptr && area->viewport() == named)
            named = area;
        QString widgetClass = QString::fromLatin1(named->metaObject()->className());
        if (!place.part.isEmpty())
            widgetClass += u' ' + place.part;
        // `shown` is kept in logical window coordinates, not the device pixels that were measured,
        // so it can be compared with the widgets' geometry.
        found.push_back({widgetClass, named->objectName(), place.text, shown, *measured, floor});
    }
    return found;
}

// ADD_FAILURE does not end the test, so one run reports every unreadable text of the picture.
void expectReadableTexts(const QWidget& window, const QImage& picture, const QString& context) {
    for (const UnreadableText& unreadable : unreadableTexts(window, picture)) {
        ADD_FAILURE()
            << (context.isEmpty() ? QString() : context + QStringLiteral(": ")).toStdString()
            << unreadable.describe().toStdString();
    }
}

} // namespace vistrel::testing
