/*
 * Shows a protection category as an icon followed by its title, and keeps the icon matched to the
 * title's font and colour. The icon is a small inner widget that reads the title's palette each
 * time it paints, so a colour change needs a repaint and a font change a new size. Those changes
 * arrive through setTextFont(), setColor(), the event filter on the title or changeEvent(), and
 * end in resizeIcon() or an update of the icon. icon() offers the same picture as a QIcon, without
 * the widget.
 */
#include "ui/rules/ProtectionCategoryLabel.h"

#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/rules/RulePageParts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace vistrel {

namespace {

// A category with a symbol name gets that symbol; one without falls back to the users glyph.
// icon() makes the same choice, so the two must change together.
QPixmap categoryPixmap(ProtectionCategory category, const QColor& color, int side, qreal ratio) {
    if (const std::optional<QString> name = categorySymbolName(category))
        return symbolPixmap(ruleSymbol(*name), color, QSize(side, side), ratio);
    return glyphPixmap(ManualGlyph::users, color, QSize(side, side), ratio);
}

} // namespace

// Drawn in the text colour of the title, whatever the look.
class ProtectionCategoryLabel::Icon final : public QWidget {
public:
    Icon(ProtectionCategory category, const KeyLabel* title, QWidget* parent)
        : QWidget(parent)
        , m_category(category)
        , m_title(title) {
        // Lets clicks and hovering pass through to the widget underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A centred square: in an area 20 wide and 16 high, the side is 16 and the picture starts
        // at x 2.
        const int side = std::min(width(), height());
        painter.drawPixmap(QPoint((width() - side) / 2, (height() - side) / 2),
                           categoryPixmap(m_category,
                                          m_title->palette().color(QPalette::WindowText), side,
                                          devicePixelRatioF()));
    }

private:
    ProtectionCategory m_category;
    const KeyLabel* m_title;
};

ProtectionCategoryLabel::ProtectionCategoryLabel(ProtectionCategory category, QWidget* parent)
    : QWidget(parent)
    , m_category(category)
    , m_title(new KeyLabel(categoryTitle(category), AppFont::body(), std::nullopt, false, this)) {
    // Created before the event filter is installed, because the filter uses m_icon without
    // checking it.
    m_icon = new Icon(category, m_title, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    // The icon is as tall as the title's text, at every text size.
    m_title->installEventFilter(this);
    // The filter sees later changes only, so the first size is set here.
    resizeIcon();
}

// Watches the title, whose font and palette can change without this widget's own changing. The
// event is passed on, so the title still handles it.
bool ProtectionCategoryLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_title && event->type() == QEvent::FontChange)
        resizeIcon();
    else if (watched == m_title && event->type() == QEvent::PaletteChange)
        m_icon->update();
    return QWidget::eventFilter(watched, event);
}

void ProtectionCategoryLabel::setTextFont(const AppFont& font) {
    setAppFont(m_title, font);
    resizeIcon();
}

void ProtectionCategoryLabel::setColor(std::optional<DesignColor> color) {
    m_title->setColor(color);
    // The icon holds no colour of its own; it has to be repainted to pick up the title's new one.
    m_icon->update();
}

void ProtectionCategoryLabel::resizeIcon() {
    // Rounded to the nearest whole pixel: a text height of 18.6 gives a side of 19, where
    // truncation would give 18.
    const int side = int(std::lround(QFontMetricsF(m_title->font()).height()));
    m_icon->setFixedSize(side, side);
}

void ProtectionCategoryLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange)
        resizeIcon();
    else if (event->type() == QEvent::PaletteChange)
        m_icon->update();
}

QIcon ProtectionCategoryLabel::icon(ProtectionCategory category, const QColor& color) {
    if (const std::optional<QString> name = categorySymbolName(category))
        return symbolIcon(ruleSymbol(*name), color);
    return glyphIcon(ManualGlyph::users, color);
}

} // namespace vistrel
