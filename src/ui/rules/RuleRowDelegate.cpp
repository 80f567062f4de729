/*
 * Measures and paints one rule row: an icon, three stacked texts (name, pattern, scope) and
 * trailing controls. Built-in rules get a lock badge, no clickable part and a single scope line;
 * custom rules get a switch, an options button and up to two scope lines. rowHeight() and
 * paintRow() build on the same fonts and constants, and paintRow() draws the controls in the
 * rectangles parts() returns, so a change of geometry has to be made in all of them together.
 */
#include "ui/rules/RuleRowDelegate.h"

#include "app/viewmodels/ProtectionRulesModel.h"
#include "core/LocalizedText.h"
#include "ui/deployment/RowPainting.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/Switch.h"
#include "ui/rules/RuleChangeBadge.h"
#include "ui/rules/RulePageParts.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int verticalPadding = 4;
constexpr int lineSpacing = 4;
constexpr int iconFrame = 24;
constexpr int spacing = 11;
constexpr int minimumSpacer = 6;
constexpr int optionsFrame = 16;
constexpr int trailingSpacing = 8;
constexpr int badgeHPad = 8;
constexpr int badgeVPad = 3;

struct Fonts {
    QFont name;
    QFont pattern;
    QFont scope;
    QFont badge;
    QFont icon;

    // Fonts are resolved anew for each measure or paint, so both follow the list's current text
    // size.
    explicit Fonts(const QWidget* list) {
        const AppTextSize size = environmentTextSize(list);
        name = AppFont::headline().resolvedFont(size);
        pattern = AppFont::caption().withDesign(FontDesign::monospaced).resolvedFont(size);
        scope = AppFont::caption2().resolvedFont(size);
        badge = AppFont::caption().resolvedFont(size);
        icon = AppFont::body().resolvedFont(size);
    }
};

bool isBuiltIn(const QModelIndex& index) {
    return index.data(ProtectionRulesModel::isBuiltInRole).toBool();
}

// The room of a custom rule's texts in a row `width` wide: what its icon and trailing
// controls leave.
int customTextWidth(int width) {
    // The fixed part is 24 + 11 + 6 + (16 + 8) + 8 = 73. With a row of 400 and a switch 40 wide,
    // 287 remain, the same width paintRow() reaches from the row's edges before it places the
    // change badge.
    return width - iconFrame - spacing - minimumSpacer - (optionsFrame + 8) - trailingSpacing -
           switchSize().width();
}

int symbolSide(const QFont& font) {
    return int(std::lround(QFontMetricsF(font).height()));
}

// The scope line, broken into at most two lines at `width`, the second cut at its end.
QStringList scopeLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    for (int i = 0; i < 2; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // At least 1, because a narrow row can make the width zero or negative.
        line.setLineWidth(std::max(1, width));
        // Only a first line that leaves text over is kept as it is. If 18 of 30 characters fit,
        // those 18 become line one and the other 12 go to line two, elided if too wide. When line
        // one already holds everything, the code below adds it and the loop ends with a single
        // line.
        if (i == 0 && line.textStart() + line.textLength() < text.size()) {
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
            continue;
        }
        lines << QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
        break;
    }
    layout.endLayout();
    return lines;
}

} // namespace

RuleRowDelegate::RuleRowDelegate(QListView* view)
    : RowDelegate(view, Dividers::betweenRows) {}

QString RuleRowDelegate::shownName(const QModelIndex& index) const {
    const QString name = index.data().toString();
    // Built-in names are texts of the program; a user's name is shown as typed.
    return isBuiltIn(index) ? environmentText(view(), name) : name;
}

QString RuleRowDelegate::scopeText(const QModelIndex& index) const {
    const QString id = index.data(ProtectionRulesModel::idRole).toString();
    // The two known identifiers are tested before the kind, since their wording says more than the
    // kind would. Every other rule is described by its kind, rebuilt from the integer the model
    // stores.
    if (id == QStringView(builtInHtaccessRuleID))
        return environmentText(view(), Fr::text("Intégrée · exception de session possible"));
    if (id == QStringView(builtInLogsRuleID))
        return environmentText(view(), Fr::text("Intégrée · toujours protégée"));
    return environmentText(view(), ruleKindLabel(ProtectionRuleKind(
                                       index.data(ProtectionRulesModel::kindRole).toInt())));
}

RowDelegate::Parts RuleRowDelegate::parts(const QRect& rect, const QModelIndex& index) const {
    // No parts means no clickable areas; paintRow() indexes the result only for custom rules.
    if (isBuiltIn(index))
        return {};
    const QSize toggle = switchSize();
    // QRect::right() is left + width - 1, hence the + 1: in a row from 0 with width 400, a switch
    // 40 wide starts at 360.
    const QRect switchArea(rect.right() + 1 - toggle.width(),
                           rect.top() + (rect.height() - toggle.height()) / 2, toggle.width(),
                           toggle.height());
    // The area is wider than its 16-wide glyph, by 8 on each side. With the switch at 360 it
    // starts at 360 - 8 - 16 - 8 = 328 and is 32 wide, so it ends where the switch begins without
    // overlapping it.
    const QRect options(switchArea.left() - trailingSpacing - optionsFrame - 8,
                        rect.top() + (rect.height() - 28) / 2, optionsFrame + 16, 28);
    // The order matters: paintRow() takes the switch from the first entry and the options from the
    // second.
    return {{Part::toggle, switchArea}, {Part::options, options}};
}

int RuleRowDelegate::rowHeight(const QModelIndex& index) const {
    const Fonts fonts(view());
    const QFontMetrics name(fonts.name), pattern(fonts.pattern), scope(fonts.scope);
    const int lines =
        isBuiltIn(index)
            ? 1
            : int(scopeLines(scopeText(index), fonts.scope, customTextWidth(rowWidth())).size());
    const int text = name.height() + lineSpacing + pattern.height() + lineSpacing +
                     std::max(1, lines) * scope.height();
    // Mirrors the margins paintRow() takes off, 4 above and 4 + 1 below. Fonts of height 18, 14
    // and 13 with two scope lines give 18 + 4 + 14 + 4 + 26 = 66, so the row is 75 high if the
    // switch is not taller, and painting gets exactly 66 back.
    return std::max(text, switchSize().height()) + 2 * verticalPadding + 1;
}

void RuleRowDelegate::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const Fonts fonts(view());
    const QPalette& palette = option.palette;
    const bool builtIn = isBuiltIn(index);
    const bool enabled = isEnabled(option);
    const QRect row = option.rect.adjusted(0, verticalPadding, 0, -verticalPadding - 1);
    const QColor secondary = designColor(DesignColor::secondaryLabel, palette);
    const QColor primary = designColor(DesignColor::primaryLabel, palette);

    const QRect icon(row.left(), row.top(), iconFrame, row.height());
    rowPainting::drawSymbol(
        painter, ruleSymbol(index.data(ProtectionRulesModel::symbolNameRole).toString()),
        designColor(builtIn ? DesignColor::brandBlue : DesignColor::systemOrange, palette), icon,
        symbolSide(fonts.icon), view());

    // The trailing controls first: the text takes what they leave.
    int right = row.right();
    if (builtIn) {
        const QString label = environmentText(view(), Fr::text("Toujours active"));
        const int lockSide = QFontMetrics(fonts.badge).ascent();
        // The width adds the label, the lock, a gap of 4 and the padding on both sides: a label of
        // 90 and a lock of 12 give 90 + 12 + 4 + 16 = 122. The label's rectangle below takes off
        // 24 on the left and 8 on the right, which leaves the 90 it needs.
        const int width =
            QFontMetrics(fonts.badge).horizontalAdvance(label) + lockSide + 4 + 2 * badgeHPad;
        const int height = rowPainting::tagHeight(fonts.badge, badgeVPad);
        const QRect badge(right + 1 - width, row.center().y() - height / 2, width, height);
        QPainterPath shape;
        // The outline is 0.5 wide and centred on its path, so an inset of 0.25 keeps it within the
        // badge.
        shape.addRoundedRect(QRectF(badge).adjusted(0.25, 0.25, -0.25, -0.25), 6, 6);
        painter.fillPath(shape, withOpacity(primary, 0.05));
        painter.setPen(QPen(withOpacity(primary, 0.1), 0.5));
        painter.drawPath(shape);
        rowPainting::drawSymbol(painter, Symbol::lockFill, secondary,
                                QRect(badge.left() + badgeHPad, badge.top(), lockSide, height),
                                lockSide, view());
        painter.setFont(fonts.badge);
        painter.setPen(secondary);
        painter.drawText(badge.adjusted(badgeHPad + lockSide + 4, 0, -badgeHPad, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        right = badge.left() - minimumSpacer;
    } else {
        // Uses the full option.rect, not the padded row, so that the controls are painted where
        // clicks on them are looked for.
        const auto areas = parts(option.rect, index);
        const QRect switchArea = areas[0].second;
        const QRect options = areas[1].second;
        paintSwitch(painter, switchArea,
                    index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked,
                    SwitchTint::brandBlue, enabled, palette);
        // The save and restore limit the half opacity to the ellipsis; otherwise the texts painted
        // afterwards would fade too. The switch is told its enabled state directly.
        painter.save();
        if (!enabled)
            painter.setOpacity(0.5);
        rowPainting::drawSymbol(painter, Symbol::ellipsis, primary, options, optionsFrame, view());
        painter.restore();
        right = options.left() - minimumSpacer;
    }
    // Takes its room to the left of the controls and returns the new right edge, so it must run
    // before the text width is computed.
    right = paintChangeBadge(painter, row, right,
                             index.data(ProtectionRulesModel::changeBadgeRole).toString(), view(),
                             palette);

    const int left = icon.right() + 1 + spacing;
    const int width = std::max(0, right - left);
    const QFontMetrics nameMetrics(fonts.name), patternMetrics(fonts.pattern),
        scopeMetrics(fonts.scope);
    // A built-in scope stays on one line, as rowHeight() counts it, and is elided only when drawn.
    const QStringList scope =
        builtIn ? QStringList{scopeText(index)} : scopeLines(scopeText(index), fonts.scope, width);
    const int height = nameMetrics.height() + lineSpacing + patternMetrics.height() + lineSpacing +
                       int(scope.size()) * scopeMetrics.height();
    // Centres the texts when the row is higher than they need, as when the switch sets its height.
    int y = row.top() + (row.height() - height) / 2;
    rowPainting::drawElided(painter, QRect(left, y, width, nameMetrics.height()), shownName(index),
                            fonts.name, primary);
    y += nameMetrics.height() + lineSpacing;
    rowPainting::drawElided(painter, QRect(left, y, width, patternMetrics.height()),
                            index.data(ProtectionRulesModel::patternLineRole).toString(),
                            fonts.pattern, secondary);
    y += patternMetrics.height() + lineSpacing;
    int scopeLeft = left;
    if (builtIn) {
        const int lockSide = scopeMetrics.ascent();
        rowPainting::drawSymbol(painter, Symbol::lockFill, secondary,
                                QRect(left, y, lockSide, scopeMetrics.height()), lockSide, view());
        // Only built-in rows have this lock; on custom rows the scope starts level with the name
        // and the pattern.
        scopeLeft += lockSide + 4;
    }
    painter.setFont(fonts.scope);
    painter.setPen(secondary);
    for (const QString& line : scope) {
        // The cut at drawing time matters for the built-in line, which was not measured before and
        // has lost the lock's width. The rectangle is clamped at zero for rows too narrow to hold
        // any text.
        painter.drawText(QRect(scopeLeft, y, std::max(0, right - scopeLeft), scopeMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         scopeMetrics.elidedText(line, Qt::ElideRight, right - scopeLeft));
        y += scopeMetrics.height();
    }
}

} // namespace vistrel
