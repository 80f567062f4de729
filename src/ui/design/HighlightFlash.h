#pragma once

#include "ui/design/DesignColor.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <optional>

class QVariantAnimation;

namespace vistrel {

class Clock;
class ClockTimer;

// Flashes a field twice so the eye finds it: a rounded tint and border reaching 6 points
// beyond the field, lit at 0, dark at 0.5 s, lit at 0.85 s, dark at 1.35 s, and done at 1.7 s.
// Each new trigger starts the sequence again from its first flash; no trigger leaves it unlit.
//
// The flash is a sibling drawn over the field, never in its way: it takes no mouse event and
// never the focus, and it follows the field's place and visibility. Its steps are wake-ups of
// the given clock (the model's), so a test moves a hand-driven clock through them; the fade of
// each step (0.25 s, ease in and out) is shown at once under reduced motion.
class HighlightFlash final : public QWidget {
    Q_OBJECT
public:
    static constexpr int outset = 6;
    static constexpr double onSeconds = 0.5;
    static constexpr double offSeconds = 0.35;

    // Lives as long as `field` (it is a child of the field's parent, which must exist).
    HighlightFlash(QWidget* field, DesignColor color, std::shared_ptr<Clock> clock);
    ~HighlightFlash() override;

    // The request for this field: its id, or none.
    void setTrigger(const std::optional<QUuid>& trigger);
    const std::optional<QUuid>& trigger() const { return m_trigger; }
    bool isLit() const { return m_lit; }
    // How much of the flash is drawn now, from 0 to 1, while a step fades.
    double amount() const { return m_amount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void runStep(int step);
    void setLit(bool lit);

    QPointer<QWidget> m_field;
    DesignColor m_color;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<ClockTimer> m_next;
    QVariantAnimation* m_fade;
    std::optional<QUuid> m_trigger;
    bool m_lit = false;
    double m_amount = 0;
};

} // namespace vistrel
