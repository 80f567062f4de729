/*
 * Draws a small green tag that marks a changed rule, either as a widget or straight into a list's
 * row. Both ways share badgeFont and drawBadge, so they look alike. The widget keeps a key instead
 * of its wording and looks the wording up in text(), which lets a language change show without a
 * new setKey.
 */
#include "ui/rules/RuleChangeBadge.h"

#include "ui/deployment/RowPainting.h"
#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"

#include <QEvent>
#include <QPainter>

namespace vistrel {

namespace {

constexpr int horizontalPadding = 6;
constexpr int badgeVerticalPadding = 1;
constexpr int cornerRadius = 5;
constexpr int spacingAfter = 8;

QFont badgeFont(const QWidget* widget) {
    return AppFont::caption2().weighted(QFont::DemiBold).resolvedFont(environmentTextSize(widget));
}

void drawBadge(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
               const QPalette& palette) {
    const QColor green = designColor(DesignColor::systemGreen, palette);
    rowPainting::drawTag(painter, area, text, font, green, withOpacity(green, 0.14),
                         horizontalPadding, badgeVerticalPadding, cornerRadius);
}

} // namespace

RuleChangeBadge::RuleChangeBadge(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("changeBadge"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hide();
}

// The text decides the width, so a new key needs a new geometry as well as a repaint. The
// accessible name is read through text() and must follow the assignment of m_key.
void RuleChangeBadge::setKey(const QString& key) {
    m_key = key;
    setVisible(!key.isEmpty());
    setAccessibleName(text());
    updateGeometry();
    update();
}

QString RuleChangeBadge::text() const {
    return m_key.isEmpty() ? QString() : environmentText(this, m_key);
}

QSize RuleChangeBadge::sizeHint() const {
    const QFont font = badgeFont(this);
    return {rowPainting::tagWidth(text(), font, horizontalPadding),
            rowPainting::tagHeight(font, badgeVerticalPadding)};
}

void RuleChangeBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBadge(painter, rect(), text(), badgeFont(this), palette());
}

void RuleChangeBadge::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange) {
        setAccessibleName(text());
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

int paintChangeBadge(QPainter& painter, const QRect& row, int right, const QString& key,
                     const QWidget* view, const QPalette& palette) {
    if (key.isEmpty())
        return right;
    const QFont font = badgeFont(view);
    const QString text = environmentText(view, key);
    const int width = rowPainting::tagWidth(text, font, horizontalPadding);
    const int height = rowPainting::tagHeight(font, badgeVerticalPadding);
    // right is the last pixel the tag covers, hence the + 1: with right 299 and a width of 50 the
    // tag spans 250 to 299, and 242 is returned.
    const QRect area(right + 1 - width, row.center().y() - height / 2, width, height);
    drawBadge(painter, area, text, font, palette);
    return area.left() - spacingAfter;
}

} // namespace vistrel
