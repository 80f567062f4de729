/*
 * Lays out, measures and paints one row of the exclusions list. parts() places the switch and the
 * remove button from the right edge, and paintRow() draws them in those same rectangles. The kind
 * chip starts at the left edge, the change badge is placed before the remove button, and the
 * pattern gets the width left between them. rowHeight() relies on the same fonts and paddings as
 * the painting, so a change to one of them has to suit both.
 */
#include "ui/rules/ExclusionRowDelegate.h"

#include "app/viewmodels/ExclusionsViewModel.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/Switch.h"
#include "ui/rules/RuleChangeBadge.h"
#include "ui/rules/RulePageParts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int spacing = 10;
constexpr int verticalPadding = 5;
constexpr int chipHPad = 8;
constexpr int chipVPad = 3;
constexpr int minimumSpacer = 8;

// Resolved at the list's own text size for measuring and for drawing alike, so rows grow with
// their text.
QFont chipFont(const QWidget* list) {
    return AppFont::caption().resolvedFont(environmentTextSize(list));
}

QFont patternFont(const QWidget* list) {
    return AppFont::body()
        .withDesign(FontDesign::monospaced)
        .resolvedFont(environmentTextSize(list));
}

} // namespace

ExclusionRowDelegate::ExclusionRowDelegate(QListView* view)
    : RowDelegate(view, Dividers::betweenRows) {}

// The order of the result matters: paintRow() takes the switch at index 0 and the remove button at
// index 1. With a switch 40 wide in a row from x 0 to 399, the switch starts at 360 and the button
// at 360 - 10 - 32 = 318.
RowDelegate::Parts ExclusionRowDelegate::parts(const QRect& rect, const QModelIndex&) const {
    const QSize toggle = switchSize();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to reach the edge.
    const QRect switchArea(rect.right() + 1 - toggle.width(),
                           rect.top() + (rect.height() - toggle.height()) / 2, toggle.width(),
                           toggle.height());
    const QRect remove(switchArea.left() - spacing - removeButtonSize,
                       rect.top() + (rect.height() - removeButtonSize) / 2, removeButtonSize,
                       removeButtonSize);
    return {{Part::toggle, switchArea}, {Part::remove, remove}};
}

// The tallest of the chip, the pattern, the button and the switch sets the height. When that is
// the button, the row is 32 + 2 * 5 + 1 = 43 high; the extra pixel is the one paintRow() leaves
// out at the bottom.
int ExclusionRowDelegate::rowHeight(const QModelIndex&) const {
    const int text = std::max(rowPainting::tagHeight(chipFont(view()), chipVPad),
                              QFontMetrics(patternFont(view())).height());
    return std::max({text, removeButtonSize, switchSize().height()}) + 2 * verticalPadding + 1;
}

void ExclusionRowDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = option.palette;
    const bool enabled = isEnabled(option);
    const QRect row = option.rect.adjusted(0, verticalPadding, 0, -verticalPadding - 1);
    // Given the whole row, not the padded one, so the drawing matches what parts() returns for the
    // same rectangle elsewhere.
    const auto areas = parts(option.rect, index);
    const QRect switchArea = areas[0].second;
    const QRect remove = areas[1].second;

    paintSwitch(painter, switchArea,
                index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked,
                SwitchTint::brandBlue, enabled, palette);
    // The opacity must not outlast the button, or the chip, the badge and the pattern would fade
    // as well.
    painter.save();
    painter.setOpacity(enabled ? 1.0 : 0.5);
    const QColor red = designColor(DesignColor::systemRed, palette);
    QPainterPath circle;
    // Half a pixel inwards on each side, so the outline one pixel wide stays inside the button's
    // square instead of being cut at its edge.
    circle.addEllipse(QRectF(remove).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.fillPath(circle, withOpacity(red, 0.11));
    painter.setPen(QPen(withOpacity(red, 0.15), 1));
    painter.drawPath(circle);
    // 32 * 0.52 gives 16 once truncated. The centre of a 32-wide QRect is at offset 15, so the
    // glyph starts at 15 - 8 + 1 = 8 and leaves 8 pixels on both sides.
    const int glyph = int(removeButtonSize * 0.52);
    painter.drawPixmap(QRect(remove.center().x() - glyph / 2 + 1,
                             remove.center().y() - glyph / 2 + 1, glyph, glyph),
                       glyphPixmap(ManualGlyph::trash, red, QSize(glyph, glyph),
                                   painter.device()->devicePixelRatioF()));
    painter.restore();

    const QFont chip = chipFont(view());
    const QString kind = environmentText(
        view(),
        ruleKindLabel(ProtectionRuleKind(index.data(OwnExclusionsModel::kindRole).toInt())));
    // A long kind may take half of the row at most, which keeps room for the pattern.
    const int chipWidth = std::min(rowPainting::tagWidth(kind, chip, chipHPad), row.width() / 2);
    const QRect chipArea(row.left(), row.top(), chipWidth, row.height());
    rowPainting::drawTag(painter, chipArea, kind, chip,
                         designColor(DesignColor::secondaryLabel, palette),
                         withOpacity(designColor(DesignColor::quaternaryLabel, palette), 0.5),
                         chipHPad, chipVPad, rowPainting::tagHeight(chip, chipVPad) / 2.0);

    const int left = chipArea.right() + 1 + spacing;
    // The value returned by the badge's painting is where the pattern must end.
    const int right = paintChangeBadge(painter, row, remove.left() - minimumSpacer,
                                       index.data(OwnExclusionsModel::changeBadgeRole).toString(),
                                       view(), palette);
    // A narrow row can put right before left; the width is then 0 rather than negative.
    rowPainting::drawElided(painter,
                            QRect(left, row.top(), std::max(0, right - left), row.height()),
                            index.data().toString(), patternFont(view()),
                            designColor(DesignColor::primaryLabel, palette));
}

} // namespace vistrel
