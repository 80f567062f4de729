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

// The one short ease of the interface: an ease-out over 120 ms from the current amount to the
// new target, for hover fades and the knob of a switch. Under reduced motion
// (applicationReducesMotion) it shows the target at once, and a change to reduced motion while
// it runs takes it to its end: it watches the widget it belongs to for that change. Pictures of
// the widgets (the design gallery) reduce motion, so a hover shows its end state at once.
class HoverAnimation final : public QObject {
    Q_OBJECT
public:
    static constexpr int durationMilliseconds = 120;

    // `changed` runs with each new amount. A widget parent is watched for changes of the
    // motion preference.
    HoverAnimation(QObject* parent, std::function<void()> changed);

    double value() const { return m_value; }
    double target() const { return m_target; }
    bool isRunning() const;
    void setTarget(double target);
    // Ends the ease where it was going.
    void finish();

Q_SIGNALS:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariantAnimation* m_animation;
    std::function<void()> m_changed;
    double m_value = 0;
    double m_target = 0;
};

} // namespace vistrel
