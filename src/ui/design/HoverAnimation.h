#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace vistrel {

// Whether the pointer is over a widget after `event`: true when it entered, false when it left
// or the widget was hidden (no leave follows a hide), nothing for any other event.
std::optional<bool> pointerInsideAfter(const QEvent& event);

// The one hover fade of the interface: an ease-out over 120 ms from the current amount to
// the new target. Pictures of the widgets (the design gallery) turn the fade off so a hover
// shows its end state at once.
class HoverAnimation final : public QObject {
    Q_OBJECT
public:
    static constexpr int durationMilliseconds = 120;
    static void setEnabled(bool enabled);

    // `changed` runs with each new amount.
    HoverAnimation(QObject* parent, std::function<void()> changed);

    double value() const { return m_value; }
    double target() const { return m_target; }
    void setTarget(double target);

Q_SIGNALS:
    void finished();

private:
    QVariantAnimation* m_animation;
    std::function<void()> m_changed;
    double m_value = 0;
    double m_target = 0;
};

} // namespace vistrel
