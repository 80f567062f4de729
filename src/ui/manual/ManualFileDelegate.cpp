/*
 * Draws one table cell in two layers: the style paints the row's background and selection, then
 * the delegate paints glyphs, buttons and text from the model's roles. The rectangle functions are
 * static and depend on the cell alone, so mouse handling can test a press against the very place
 * where a button was drawn. Protection cells take a short path of their own; the other columns
 * share the colour, elision and baseline steps at the end.
 */
#include "ui/manual/ManualFileDelegate.h"

#include "app/viewmodels/ManualFileTableModel.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/ManualGlyph.h"
#include "ui/design/MonospacedDigits.h"

#include <QApplication>
#include <QPainter>

namespace vistrel {

namespace {

using Model = ManualFileTableModel;
using Column = manualTable::Column;

constexpr qreal excludedOpacity = 0.45;

// A negative trailing centres the square across the cell; otherwise it is the number of free
// pixels kept at the right edge. The + 1 makes up for QRect's inclusive edges: in a cell from x 0
// to 29 a side of 24 starts at 14 - 12 + 1 = 3, which leaves 3 pixels on each side.
QRect centredSquare(const QRect& cell, int side, int trailing) {
    const int x =
        trailing < 0 ? cell.center().x() - side / 2 + 1 : cell.right() - trailing - side + 1;
    return QRect(x, cell.center().y() - side / 2 + 1, side, side);
}

void drawGlyph(QPainter& painter, ManualGlyph glyph, const QRect& box, const QColor& color,
               qreal ratio) {
    painter.drawPixmap(box.topLeft(), glyphPixmap(glyph, color, box.size(), ratio));
}

} // namespace

QRect ManualFileDelegate::lockRect(const QRect& cell) {
    return centredSquare(cell, buttonSide, -1);
}

// In a cell from x 0 to 179 the button starts at 179 - 2 - 24 + 1 = 154 and ends at 177.
QRect ManualFileDelegate::folderButtonRect(const QRect& cell) {
    return centredSquare(cell, buttonSide, 2);
}

QSize ManualFileDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The table's vertical header is fixed and sets the real row height, 31 times the text scale;
    // this hint agrees with it at scale 1.
    size.setHeight(31);
    return size;
}

void ManualFileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& given,
                               const QModelIndex& index) const {
    // The text is kept aside before it is cleared, because the style would otherwise draw it, and
    // the icon too, beneath the delegate's own.
    QStyleOptionViewItem option = given;
    initStyleOption(&option, index);
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    // The row's background and selection, as the style draws them; the content is ours.
    const QString text = option.text;
    option.text.clear();
    option.icon = QIcon();
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, view);

    // Under another model the roles below mean nothing, so the cell keeps just its background. The
    // return comes before save, which keeps save and restore paired.
    const auto* model = qobject_cast<const Model*>(index.model());
    if (!model)
        return;
    const Column column = model->columnAt(index.column());
    const QPalette& palette = option.palette;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const AppTextSize textSize = view ? environmentTextSize(view) : AppTextSize::standard;
    const QRect cell = option.rect;
    painter->save();

    if (column == Column::protection) {
        // A negative value means the entry has no lock to show, 1 draws it closed and other values
        // draw it open.
        const int lock = index.data(Model::LockRole).toInt();
        if (lock >= 0) {
            const bool enabled = index.data(Model::LockEnabledRole).toBool();
            if (!enabled)
                painter->setOpacity(0.45);
            drawGlyph(*painter, lock == 1 ? ManualGlyph::lock : ManualGlyph::lockOpen,
                      centredSquare(cell, 18, -1), designColor(DesignColor::brandAmber, palette),
                      ratio);
        }
        painter->restore();
        return;
    }

    // An excluded item's glyphs are dimmed; its words only turn secondary, which still reads:
    // dimmed to 0.45 they measured 2:1.
    const bool excluded = index.data(Model::IsExcludedRole).toBool();
    if (excluded)
        painter->setOpacity(excludedOpacity);
    const QColor textColor =
        selected ? palette.color(QPalette::HighlightedText)
                 : designColor(column == Column::name && !excluded ? DesignColor::primaryLabel
                                                                   : DesignColor::secondaryLabel,
                               palette);
    painter->setPen(textColor);
    // These margins serve every column but the name, whose left edge moves past the glyph below.
    QRect textRect = cell.adjusted(3, 0, -4, 0);

    if (column == Column::name) {
        const auto glyph = ManualGlyph(index.data(Model::GlyphRole).toInt());
        const auto folders = ManualFolderColor(index.data(Model::FolderColorRole).toInt());
        // The 18 pixel glyph covers left + 3 to left + 20, and the name starts at left + 29.
        drawGlyph(*painter, glyph, QRect(cell.left() + 3, cell.center().y() - 8, 18, 18),
                  designColor(glyphColor(glyph, folders), palette), ratio);
        const bool isFolder =
            SnapshotKind(index.data(Model::KindRole).toInt()) == SnapshotKind::directory;
        textRect.setLeft(cell.left() + 29);
        if (isFolder) {
            // The name ends short of the button, so a long one is elided instead of running
            // beneath it.
            const QRect button = folderButtonRect(cell);
            textRect.setRight(button.left() - 3);
            const bool enabled = index.data(Model::OpenFolderEnabledRole).toBool();
            // The opacities multiply: a disabled button on an excluded row is drawn at 0.45 * 0.4
            // = 0.18. The earlier value is put back afterwards.
            const qreal opacity = painter->opacity();
            if (!enabled)
                painter->setOpacity(opacity * 0.4);
            const bool parent = index.data(Model::IsParentRole).toBool();
            drawGlyph(*painter, parent ? ManualGlyph::up : ManualGlyph::chevron,
                      centredSquare(button, 13, -1),
                      selected ? textColor : designColor(DesignColor::secondaryLabel, palette),
                      ratio);
            painter->setOpacity(opacity);
        }
    }

    // Text is drawn at full opacity even on an excluded row, where the colour alone marks it.
    painter->setOpacity(1);
    const bool figures = column == Column::modified || column == Column::size;
    QFont font = (figures ? AppFont::fixed(11).withMonospacedDigits() : AppFont::fixed(12))
                     .resolvedFont(textSize);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // Eliding in the middle keeps both the start of a name and its extension. A column narrower
    // than its margins gives a negative width, which is raised to 0.
    const QString shown = metrics.elidedText(text, Qt::ElideMiddle, std::max(0, textRect.width()));
    // Centres the ascent and descent together: with a height of 31, an ascent of 12 and a descent
    // of 3 the baseline is 20 below the top, with 8 pixels free above and below.
    const int baseline = cell.top() + (cell.height() + metrics.ascent() - metrics.descent()) / 2;
    if (figures) {
        const qreal width = monospacedDigitsWidth(font, shown);
        // Sizes end at the right edge so their digits line up, while dates start at the left. The
        // + 1 is there because QRect's right edge is its last pixel. The width comes from the
        // equal-width digit measure, to match how the text is drawn.
        const qreal x = column == Column::size ? textRect.right() + 1 - width : textRect.left();
        drawWithMonospacedDigits(*painter, QPointF(x, baseline), shown);
    } else {
        painter->drawText(QPointF(textRect.left(), baseline), shown);
    }
    painter->restore();
}

} // namespace vistrel
