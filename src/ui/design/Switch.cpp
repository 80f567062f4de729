/*
 * Draws an on/off switch and wraps it in a checkable button. paintSwitch works from its arguments
 * alone and keeps nothing between calls, while the widget's paintEvent draws the label, gathers
 * focus, press and slide position into a SwitchState and hands that over. A toggle gives the slide
 * a new target, and the slide's callback asks for repaints. The size hint, the widget's geometry
 * and the drawing all start from switchSize, so a changed constant moves them together.
 */
#include "ui/design/Switch.h"

#include "ui/design/AppFont.h"
#include "ui/design/DesignColor.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/HoverAnimation.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int trackWidth = 38;
constexpr int trackHeight = 22;
constexpr qreal knobInset = 2;
// Must be at least ringWidth, because the focus ring is drawn wholly inside this margin around the
// track.
constexpr int ringMargin = 3;
constexpr qreal ringWidth = 3;
constexpr int labelSpacing = 8;

QColor mixed(const QColor& from, const QColor& to, double amount) {
    // The ends return the colour itself, so a switch at rest skips the float mixing.
    if (amount <= 0)
        return from;
    if (amount >= 1)
        return to;
    const auto mix = [amount](float a, float b) { return float(a + (b - a) * amount); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

DesignColor tintColor(SwitchTint tint) {
    return tint == SwitchTint::orange ? DesignColor::systemOrange : DesignColor::brandBlue;
}

} // namespace

QSize switchSize() {
    return QSize(trackWidth + 2 * ringMargin, trackHeight + 2 * ringMargin);
}

// A `rect` smaller than the switch gives negative offsets, so the result then reaches past it: 40
// wide against 44 starts 2 to the left.
QRect switchRect(const QRect& rect) {
    const QSize size = switchSize();
    return QRect(rect.x() + (rect.width() - size.width()) / 2,
                 rect.y() + (rect.height() - size.height()) / 2, size.width(), size.height());
}

void paintSwitch(QPainter& painter, const QRect& rect, bool on, SwitchTint tint, bool enabled,
                 const QPalette& palette, const SwitchState& state) {
    const bool dark = isDark(palette);
    // Without a position the knob rests where `on` says; the clamp keeps values outside 0 to 1
    // from pushing it off the track.
    const double position = std::clamp(state.knobPosition.value_or(on ? 1.0 : 0.0), 0.0, 1.0);
    const QRectF track =
        QRectF(switchRect(rect)).adjusted(ringMargin, ringMargin, -ringMargin, -ringMargin);
    const qreal radius = track.height() / 2;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied rather than set, so an opacity the caller's painter already has still counts.
    if (!enabled)
        painter.setOpacity(painter.opacity() * 0.5);
    if (state.focused) {
        // A pen straddles its path, so moving the path out by half the width, 1.5, makes the ring
        // start at the track's edge and end 3 outside it.
        const qreal half = ringWidth / 2;
        painter.setPen(
            QPen(withOpacity(designColor(DesignColor::brandBlue, dark), 0.5), ringWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-half, -half, half, half), radius + half,
                                radius + half);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixed(designColor(DesignColor::switchTrackOff, dark),
                           designColor(tintColor(tint), dark), position));
    painter.drawRoundedRect(track, radius, radius);

    const qreal knobSide = track.height() - 2 * knobInset;
    // With the constants above the knob is 22 - 4 = 18 wide and travels 38 - 4 - 18 = 16; at
    // position 0.5 it has moved 8.
    const qreal travel = track.width() - 2 * knobInset - knobSide;
    const QRectF knob(track.left() + knobInset + travel * position, track.top() + knobInset,
                      knobSide, knobSide);
    QColor knobColor = designColor(DesignColor::switchKnob, dark);
    if (state.pressed)
        knobColor = shiftedBrightness(knobColor, -0.08);
    painter.setPen(QPen(designColor(DesignColor::switchKnobEdge, dark), 0.5));
    painter.setBrush(knobColor);
    painter.drawEllipse(knob.adjusted(0.25, 0.25, -0.25, -0.25));
    painter.restore();
}

Switch::Switch(QWidget* parent)
    : Switch(QString(), SwitchTint::brandBlue, parent) {}

Switch::Switch(const QString& label, SwitchTint tint, QWidget* parent)
    : QAbstractButton(parent)
    , m_slide(new HoverAnimation(this, [this] { update(); }))
    , m_tint(tint) {
    setCheckable(true);
    setLabel(label);
    // As the platform's switches: the Tab key brings the focus, a click does not.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAppFont(this, AppFont::body());
    // toggled also fires for a setChecked from code, so the knob follows those changes too.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        m_slide->setTarget(checked ? 1 : 0);
        // A switch set before it is seen shows its state at once.
        if (!isVisible())
            m_slide->finish();
    });
}

void Switch::setLabel(const QString& label) {
    m_label = label;
    setAccessibleName(label);
    // The size hint includes the label's width, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void Switch::setTint(SwitchTint tint) {
    m_tint = tint;
    update();
}

void Switch::setLabelHidden(bool hidden) {
    m_labelHidden = hidden;
    updateGeometry();
    update();
}

double Switch::knobPosition() const {
    return m_slide->value();
}

bool Switch::isSliding() const {
    return m_slide->isRunning();
}

QRect Switch::switchGeometry() const {
    const QSize size = switchSize();
    // Flush with the right edge: a label 100 wide makes the widget 152 wide, the switch starts at
    // 108, and the 8 before it stay empty.
    return QRect(width() - size.width(), (height() - size.height()) / 2, size.width(),
                 size.height());
}

QSize Switch::sizeHint() const {
    QSize size = switchSize();
    if (showsLabel()) {
        const QFontMetrics metrics(font());
        size.rwidth() += metrics.horizontalAdvance(m_label) + labelSpacing;
        size.setHeight(std::max(size.height(), metrics.height()));
    }
    return size;
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = switchGeometry();
    if (showsLabel()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, 0, area.left() - labelSpacing, height()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_label);
    }
    SwitchState state;
    state.focused = hasFocus();
    state.pressed = isDown();
    // At rest the position stays unset, so the checked state alone places the knob.
    if (isSliding())
        state.knobPosition = knobPosition();
    paintSwitch(painter, area, isChecked(), m_tint, isEnabled(), palette(), state);
}

void Switch::changeEvent(QEvent* event) {
    // The label is measured in the widget's font, so a new font changes the size hint.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

} // namespace vistrel
