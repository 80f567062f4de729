/*
 * Draws one capsule button whose colours follow from its title key, its tint and whether it is
 * enabled. setLook and setHelp store untranslated keys, and retranslate turns them into words
 * through the widget's environment, again on a locale change. The style is derived from the title
 * key when asked for rather than stored, and fillColor and labelColor both branch on it.
 * paintEvent reads this state afresh, so a new look needs only update(), while new words or a new
 * font also call updateGeometry().
 */
#include "ui/design/DeploymentActionButton.h"

#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/WidestLabelWidth.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vistrel {

namespace {

double scale(const QWidget* widget) {
    return textSizeScale(environmentTextSize(widget));
}

} // namespace

// The comparison is with the key, not the translated words, so the style stays the same in every
// language.
DeploymentActionStyle deploymentActionStyle(const QString& title) {
    return title == QStringLiteral("Nouvelle analyse") ? DeploymentActionStyle::tinted
                                                       : DeploymentActionStyle::solid;
}

DeploymentActionButton::DeploymentActionButton(QWidget* parent)
    : BrandButtonStyle(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setAppFont(this, AppFont::fixed(13, QFont::DemiBold));
    // fillColor() reads hoverAmount() at paint time, so a hover change needs no more than a
    // repaint. qOverload<>() picks the update() that takes no arguments.
    connect(this, &BrandButtonStyle::hoverChanged, this, qOverload<>(&QWidget::update));
}

void DeploymentActionButton::setLook(Symbol symbol, const QString& title, DeploymentActionTint tint,
                                     bool enabled) {
    m_symbol = symbol;
    m_tint = tint;
    setEnabled(enabled);
    // Words are looked up again only when the key changes. Symbol, tint and enabled state touch
    // the painting alone, which the update() below covers.
    if (title != m_titleKey) {
        m_titleKey = title;
        retranslate();
    }
    update();
}

void DeploymentActionButton::setHelp(const QString& help) {
    if (help == m_helpKey)
        return;
    m_helpKey = help;
    retranslate();
}

void DeploymentActionButton::retranslate() {
    m_title = environmentText(this, m_titleKey);
    setAccessibleName(m_title);
    if (m_helpKey.isEmpty()) {
        setToolTip(m_title);
        // Cleared so that the description from an earlier help key does not outlive it.
        setAccessibleDescription(QString());
    } else {
        const QString help = environmentText(this, m_helpKey);
        setToolTip(help);
        setAccessibleDescription(help);
    }
    // The width is the widest title in the tables of the new language's window.
    updateGeometry();
    update();
}

void DeploymentActionButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    else if (event->type() == QEvent::FontChange)
        updateGeometry();
    BrandButtonStyle::changeEvent(event);
}

QSize DeploymentActionButton::sizeHint() const {
    // Taking 1e-6 off before the ceiling absorbs floating-point error: a height computed as
    // 33.0000000001 gives 33 pixels rather than 34.
    return QSize(deploymentActionButtonWidth(environmentTextSize(this), environmentTables(this)),
                 int(std::ceil(30 * scale(this) - 1e-6)));
}

QColor DeploymentActionButton::fillColor() const {
    const bool dark = isDark(palette());
    const double hover = hoverAmount();
    if (style() == DeploymentActionStyle::tinted) {
        const QColor tint = designColor(
            m_tint == DeploymentActionTint::red ? DesignColor::systemRed : DesignColor::brandBlue,
            dark);
        // The second capsule under the pointer lies over the first.
        const double rest = isEnabled() ? 0.09 : 0.04;
        // Two layers of opacity a and b let (1 - a)(1 - b) of the background through. Enabled,
        // with a hover amount of 1, this gives 1 - 0.91 × 0.91 = 0.1719; with no hover the second
        // factor is 1 and the result is the resting 0.09.
        return withOpacity(tint, 1 - (1 - rest) * (1 - 0.09 * hover));
    }
    const QColor fill = designColor(m_tint == DeploymentActionTint::red ? DesignColor::failureFill
                                                                        : DesignColor::accentFill,
                                    dark);
    // The disabled solid fill returns before the hover shift, so it stays the same under the
    // pointer.
    if (!isEnabled())
        return withOpacity(fill, 0.4);
    return shiftedBrightness(fill, 0.07 * hover);
}

QColor DeploymentActionButton::labelColor() const {
    if (style() == DeploymentActionStyle::solid)
        return designColor(DesignColor::bubbleText, palette());
    return designColor(m_tint == DeploymentActionTint::red ? DesignColor::failureText
                                                           : DesignColor::accentText,
                       palette());
}

void DeploymentActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so that capsule, ring, symbol and title all take it together.
    painter.setOpacity(pressedOpacity());
    const QRectF area = rect();
    QPainterPath capsule;
    capsule.addRoundedRect(area, area.height() / 2, area.height() / 2);
    painter.fillPath(capsule, fillColor());
    if (hasFocus()) {
        // Reached with Tab: a ring inside the capsule, in the accent's text colour.
        QPainterPath ring;
        // The 2-pixel pen is centred on its path, so an inset of 1.5 puts the stroke between 0.5
        // and 2.5 pixels inside the edge.
        const QRectF inner = area.adjusted(1.5, 1.5, -1.5, -1.5);
        ring.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        painter.setPen(QPen(designColor(DesignColor::accentText, palette()), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(ring);
    }

    const double s = scale(this);
    const QColor color = labelColor();
    const QFontMetricsF metrics(font());
    const qreal symbolFrame = 16 * s;
    const qreal spacing = 6 * s;
    const qreal padding = 12 * s;
    // The title keeps to one line within the padding; a title wider than any language's (a
    // table for tests) is cut at its end rather than drawn over the capsule's edge.
    const qreal room = std::max<qreal>(0, area.width() - 2 * padding - symbolFrame - spacing);
    // At scale 1 the padding, the symbol's frame and the spacing take 46 pixels, so a button 160
    // wide leaves 114 for the title.
    const QString title = metrics.elidedText(m_title, Qt::ElideRight, room);
    const qreal content = symbolFrame + spacing + metrics.horizontalAdvance(title);
    // Symbol and title are centred as one group, measured after any cut, so a short title does not
    // sit at the left of a wide button.
    const qreal left = area.left() + (area.width() - content) / 2;
    const qreal middle = area.center().y();
    // Rounded to whole pixels so that toSize() below asks for a pixmap of exactly the box's size.
    // At scale 1 the 13-pixel symbol sits 1.5 pixels inside its 16-pixel frame.
    const qreal symbolSide = std::round(13 * s);
    const QRectF symbolBox(left + (symbolFrame - symbolSide) / 2, middle - symbolSide / 2,
                           symbolSide, symbolSide);
    painter.drawPixmap(symbolBox.topLeft(), symbolPixmap(m_symbol, color, symbolBox.size().toSize(),
                                                         devicePixelRatioF()));
    painter.setPen(color);
    painter.setFont(font());
    // The rectangle is wider than the title by the symbol's frame and the spacing; left alignment
    // keeps that slack from moving the words.
    painter.drawText(QRectF(left + symbolFrame + spacing, area.top(), content, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
}

} // namespace vistrel
