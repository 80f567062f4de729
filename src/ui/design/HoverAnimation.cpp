/*
 * Eases a number towards a target and calls back whenever it moves. A new target either starts the
 * animation from the current value or, when there is nothing to ease, goes straight through
 * finish(). Both ways end with the finished signal.
 */
#include "ui/design/HoverAnimation.h"

#include "ui/design/MotionPreference.h"

#include <QVariantAnimation>
#include <QWidget>

namespace vistrel {

std::optional<bool> pointerInsideAfter(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
        return true;
    case QEvent::Leave:
    case QEvent::HoverLeave:
    case QEvent::Hide:
        return false;
    default:
        return std::nullopt;
    }
}

HoverAnimation::HoverAnimation(QObject* parent, std::function<void()> changed)
    : QObject(parent)
    , m_animation(new QVariantAnimation(this))
    , m_changed(std::move(changed)) {
    m_animation->setDuration(durationMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_value = value.toDouble();
        m_changed();
    });
    connect(m_animation, &QVariantAnimation::finished, this, &HoverAnimation::finished);
    // The preference's change is sent to widgets only.
    if (auto* widget = qobject_cast<QWidget*>(parent))
        widget->installEventFilter(this);
}

bool HoverAnimation::isRunning() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

void HoverAnimation::setTarget(double target) {
    if (target == m_target)
        return;
    m_target = target;
    m_animation->stop();
    // If the target flips from 0 to 1 and back before the first tick, the value is still 0 and
    // there is nothing to animate.
    if (applicationReducesMotion() || m_value == target) {
        finish();
        return;
    }
    m_animation->setStartValue(m_value);
    m_animation->setEndValue(target);
    m_animation->start();
}

void HoverAnimation::finish() {
    m_animation->stop();
    // The value is set before the callback, so a repaint it causes reads the final amount.
    m_value = m_target;
    m_changed();
    // Stopping an animation midway doesn't make Qt emit its finished signal, so it is emitted
    // here.
    Q_EMIT finished();
}

bool HoverAnimation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == motionPreferenceChangeType() && watched == parent() && isRunning() &&
        applicationReducesMotion()) {
        finish();
    }
    return false;
}

} // namespace vistrel
