#include "ui/design/HoverAnimation.h"

#include <QVariantAnimation>

namespace vistrel {

namespace {

bool animationsEnabled = true;

} // namespace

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

void HoverAnimation::setEnabled(bool enabled) {
    animationsEnabled = enabled;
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
}

void HoverAnimation::setTarget(double target) {
    if (target == m_target)
        return;
    m_target = target;
    m_animation->stop();
    if (!animationsEnabled || m_value == target) {
        m_value = target;
        m_changed();
        Q_EMIT finished();
        return;
    }
    m_animation->setStartValue(m_value);
    m_animation->setEndValue(target);
    m_animation->start();
}

} // namespace vistrel
