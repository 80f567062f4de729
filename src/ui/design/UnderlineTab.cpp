/*
 * Draws a tab button and manages the small window that names it when its title is hidden. Hover,
 * title and language changes all lead to updateBubble(), which alone decides whether that window
 * shows, what it says and where it stands. The width is reckoned in contentWidth() and walked
 * again in paintEvent(), so the two must add the same parts in the same order.
 */
#include "ui/design/UnderlineTab.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverAnimation.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr int spacing = 6;
constexpr int markSide = 7;
constexpr int tabMinimumHeight = 38;
constexpr int iconOnlyMinimumWidth = 34;
constexpr qreal barHeight = 2.5;

// The name of an icon-only tab, shown above it: white on black at 82 %, never in the way of
// the pointer.
class TitleBubble final : public QWidget {
public:
    // With an owner the bubble is still a window of its own, but is deleted with the owner. A null
    // owner serves for drawing it into an image.
    explicit TitleBubble(QWidget* owner)
        : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                             Qt::WindowTransparentForInput) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    void setText(const QString& text, const QFont& font) {
        m_text = text;
        setFont(font);
        const QFontMetrics metrics(font);
        // This leaves 8 points at each side and 4 above and below: a text 60 wide and 14 high
        // gives a bubble of 76 by 22.
        resize(metrics.horizontalAdvance(text) + 16, metrics.height() + 8);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(shape, designColor(DesignColor::bubbleBackground, false));
        painter.setPen(designColor(DesignColor::bubbleText, false));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

} // namespace

UnderlineTab::UnderlineTab(QString title, Symbol symbol, QWidget* parent)
    : QAbstractButton(parent)
    , m_key(std::move(title))
    , m_symbol(symbol) {
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAppFont(this, AppFont::fixed(14, QFont::DemiBold));
    retranslate();
}

// Selection changes no width, so a repaint is enough and the layout is left alone.
void UnderlineTab::setSelected(bool selected) {
    m_selected = selected;
    update();
}

void UnderlineTab::setShowsTitle(bool showsTitle) {
    m_showsTitle = showsTitle;
    // Showing the title hides a visible bubble; hiding the title under the pointer brings the
    // bubble up at once.
    updateBubble();
    updateGeometry();
    update();
}

// The mark changes the accessible description and the width as well as the picture, and
// retranslate() renews all three.
void UnderlineTab::setMarked(bool marked) {
    m_marked = marked;
    retranslate();
}

void UnderlineTab::retranslate() {
    // m_key keeps the title as it was given, so each change of language starts from it and not
    // from an earlier translation.
    m_title = environmentText(this, m_key);
    setAccessibleName(m_title);
    setAccessibleDescription(m_marked ? environmentText(this, Fr::text("Modifié")) : QString());
    if (m_bubble != nullptr)
        updateBubble();
    updateGeometry();
    update();
}

// Selection wins over hover: a selected tab keeps its accent colour under the pointer.
QColor UnderlineTab::foregroundColor() const {
    if (m_selected)
        return designColor(DesignColor::accentText, palette());
    return designColor(m_hovered ? DesignColor::primaryLabel : DesignColor::secondaryLabel,
                       palette());
}

QWidget* UnderlineTab::titleBubble() const {
    // A hidden bubble is kept for the next hover, so the pointer alone does not tell whether it is
    // shown.
    return m_bubble != nullptr && m_bubble->isVisible() ? m_bubble : nullptr;
}

QFont UnderlineTab::bubbleFont() const {
    return AppFont::fixed(11, QFont::Medium).resolvedFont(environmentTextSize(this));
}

QImage UnderlineTab::titleBubbleImage() const {
    // A temporary bubble is rendered without being shown, so the picture does not depend on hover
    // or on m_bubble.
    TitleBubble bubble(nullptr);
    bubble.setText(m_title, bubbleFont());
    QImage image(bubble.size(), QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded shape are not painted, so the image must start out
    // transparent.
    image.fill(Qt::transparent);
    bubble.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

int UnderlineTab::symbolSide() const {
    // A font of 14 pixels gives 16.1, rounded to 16.
    return int(std::lround(QFontInfo(font()).pixelSize() * 1.15));
}

int UnderlineTab::padding() const {
    return m_showsTitle ? 10 : 8;
}

// With a symbol of 16, a title 50 wide and a mark, this is 16 + 6 + 50 + 6 + 7 = 85, and
// sizeHint() adds 20 of padding to reach 105.
int UnderlineTab::contentWidth() const {
    int width = symbolSide();
    if (m_showsTitle)
        width += spacing + QFontMetrics(font()).horizontalAdvance(m_title);
    if (m_marked)
        width += spacing + markSide;
    return width;
}

QSize UnderlineTab::sizeHint() const {
    int width = contentWidth() + 2 * padding();
    // A lone symbol of 16 with 8 of padding at each side comes to 32 and is raised to 34.
    if (!m_showsTitle)
        width = std::max(width, iconOnlyMinimumWidth);
    const int height = std::max({tabMinimumHeight, QFontMetrics(font()).height(), symbolSide()});
    return QSize(width, height);
}

bool UnderlineTab::event(QEvent* event) {
    if (const std::optional<bool> inside = pointerInsideAfter(*event)) {
        setHovered(*inside);
    } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
               m_bubble != nullptr && m_bubble->isVisible()) {
        // The bubble stands in screen coordinates and does not move with the tab inside its
        // parent, so it has to be placed again.
        updateBubble();
    }
    // The event goes on to the base class in every case, so that the button keeps its own
    // handling.
    return QAbstractButton::event(event);
}

void UnderlineTab::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

void UnderlineTab::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    updateBubble();
    update();
}

void UnderlineTab::updateBubble() {
    const bool shows = m_hovered && !m_showsTitle && isVisible();
    if (!shows) {
        if (m_bubble != nullptr)
            m_bubble->hide();
        return;
    }
    // The bubble is made at the first hover that needs it and then reused. This is the sole place
    // that sets m_bubble, which is why the cast below holds.
    if (m_bubble == nullptr)
        m_bubble = new TitleBubble(this);
    auto* bubble = static_cast<TitleBubble*>(m_bubble);
    bubble->setText(m_title, bubbleFont());
    // The text is set first because it resizes the bubble, and the centring needs the new width.
    // Over a tab 40 wide, a bubble of 76 starts 18 points left of the tab's edge.
    const QPoint topCentre = mapToGlobal(QPoint(width() / 2, 0));
    bubble->move(topCentre.x() - bubble->width() / 2, topCentre.y() - bubbleOffset);
    bubble->show();
}

void UnderlineTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = foregroundColor();
    // Content of 85 in a tab 125 wide starts at 20. In a tab narrower than its hint the padding is
    // the lower limit, and the content runs out at the right instead of the left.
    qreal x = std::max<qreal>(padding(), (width() - contentWidth()) / 2.0);
    const qreal middle = height() / 2.0;
    const int side = symbolSide();
    const qreal ratio = devicePixelRatioF();
    painter.drawPixmap(QPointF(x, middle - side / 2.0),
                       symbolPixmap(m_symbol, color, QSize(side, side), ratio));
    x += side;
    if (m_showsTitle) {
        x += spacing;
        painter.setPen(color);
        painter.setFont(font());
        const int advance = QFontMetrics(font()).horizontalAdvance(m_title);
        // The rectangle is one point wider than the measured text, but x advances by the measure
        // alone, so the mark stays where contentWidth() counts it.
        painter.drawText(QRectF(x, 0, advance + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         m_title);
        x += advance;
    }
    if (m_marked) {
        x += spacing;
        painter.setPen(Qt::NoPen);
        painter.setBrush(designColor(DesignColor::brandAmber, palette()));
        painter.drawEllipse(QRectF(x, middle - markSide / 2.0, markSide, markSide));
    }
    // The bar lies along the bottom edge over the full width and takes no room from the content,
    // which stays centred on the whole height.
    if (m_selected)
        painter.fillRect(QRectF(0, height() - barHeight, width(), barHeight),
                         designColor(DesignColor::brandBlue, palette()));
}

} // namespace vistrel
