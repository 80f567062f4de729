/*
 * Draws a fading highlight over another widget by stepping through a fixed on/off table. A new
 * trigger starts step 0; a step sets the lit state and books the next one with the clock, until
 * the index passes the table's end. A change of the lit state moves the drawn amount towards 0 or
 * 1, and painting scales its opacities by that amount. Events filtered from the field keep the
 * overlay's place, visibility and stacking in line with it.
 */
#include "ui/design/HighlightFlash.h"

#include "core/Clock.h"
#include "ui/design/MotionPreference.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace vistrel {

namespace {

// The sequence: on, off, on, off; the wait after each step.
constexpr bool steps[] = {true, false, true, false};
constexpr int stepCount = 4;
constexpr double cornerRadius = 9;
constexpr int fadeMilliseconds = 250;

} // namespace

HighlightFlash::HighlightFlash(QWidget* field, DesignColor color, std::shared_ptr<Clock> clock)
    : QWidget(field->parentWidget())
    , m_field(field)
    , m_color(color)
    , m_clock(std::move(clock))
    , m_fade(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_fade->setDuration(fadeMilliseconds);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_amount = value.toDouble();
        update();
    });
    // From here the filter reports changes of the field; the first follow() takes over the place
    // and visibility it already has.
    field->installEventFilter(this);
    follow();
}

// Defined here because destroying m_next needs ClockTimer to be a complete type, and the header
// only declares it.
HighlightFlash::~HighlightFlash() = default;

void HighlightFlash::setTrigger(const std::optional<QUuid>& trigger) {
    if (trigger == m_trigger)
        return;
    m_trigger = trigger;
    m_next.reset();
    if (!m_trigger) {
        setLit(false);
        return;
    }
    runStep(0);
}

void HighlightFlash::runStep(int step) {
    if (step >= stepCount) {
        m_next.reset();
        setLit(false);
        return;
    }
    const bool lit = steps[step];
    setLit(lit);
    // Without a clock no next step is booked, so the light stays on until the trigger is cleared.
    if (!m_clock)
        return;
    m_next = m_clock->schedule(lit ? onSeconds : offSeconds, [this, step] { runStep(step + 1); });
}

void HighlightFlash::setLit(bool lit) {
    const double target = lit ? 1.0 : 0.0;
    m_lit = lit;
    m_fade->stop();
    // A hidden overlay has no fade to show, so it takes the target at once and is right when it
    // appears.
    if (applicationReducesMotion() || !isVisible()) {
        m_amount = target;
        update();
        return;
    }
    // Starting from the drawn amount avoids a jump: a new trigger that comes at 0.4 eases from 0.4
    // to 1.
    m_fade->setStartValue(m_amount);
    m_fade->setEndValue(target);
    m_fade->start();
}

void HighlightFlash::follow() {
    if (!m_field)
        return;
    // Both widgets share a parent, so the coordinates match: a 100 by 30 field at (20, 40) gives
    // 112 by 42 at (14, 34).
    setGeometry(m_field->geometry().adjusted(-outset, -outset, outset, outset));
    // Hidden only with the field itself: a page laid out but not shown (a picture) draws both.
    setVisible(!m_field->isHidden());
    raise();
}

bool HighlightFlash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool HighlightFlash::event(QEvent* event) {
    if (event->type() == motionPreferenceChangeType() &&
        m_fade->state() != QAbstractAnimation::Stopped) {
        m_fade->stop();
        m_amount = m_lit ? 1.0 : 0.0;
        update();
    }
    return QWidget::event(event);
}

void HighlightFlash::paintEvent(QPaintEvent*) {
    if (m_amount <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = designColor(m_color, palette());
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, withOpacity(color, 0.14 * m_amount));
    // A border drawn inside the shape, as wide as it is at every corner.
    QPen pen(withOpacity(color, 0.9 * m_amount), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The inset of 1 is half the pen's width, so the outer edge of the line meets the edge of the
    // fill.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius - 1,
                            cornerRadius - 1);
}

} // namespace vistrel
