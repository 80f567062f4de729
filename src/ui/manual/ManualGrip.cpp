/*
 * Keeps one fraction and turns steps, requested percentages and drags into changes of it. All
 * three end in setFraction, which clamps, stores, repaints, announces the percentage and then
 * emits fractionChanged. valueText and range read the same fraction back through gripPercent, so
 * the text and the reported value agree.
 */
#include "ui/manual/ManualGrip.h"

#include "app/viewmodels/ManualScreenRules.h"
#include "model/MessageFormat.h"
#include "ui/design/DesignEnvironment.h"

namespace vistrel {

ManualGrip::ManualGrip(QString label, QWidget* parent)
    : Grip(QStringLiteral("grip"), std::move(label), parent) {
    setControllingSignal("fractionChanged(double)");
}

void ManualGrip::setFraction(double fraction) {
    const double next = manualScreen::clampedFraction(fraction);
    // Compared after clamping, so pushing past a limit already reached neither announces nor
    // signals anything.
    if (next == m_fraction)
        return;
    m_fraction = next;
    update();
    announceValue(double(manualScreen::gripPercent(next)));
    Q_EMIT fractionChanged(next);
}

QString ManualGrip::valueText() const {
    return formatCount(environmentText(this, Fr::text("%lld %")),
                       manualScreen::gripPercent(m_fraction));
}

Grip::Range ManualGrip::range() const {
    return {double(manualScreen::gripPercent(m_fraction)), 25.0, 100.0, 5.0};
}

void ManualGrip::step(int direction) {
    setFraction(manualScreen::steppedFraction(m_fraction, direction));
}

void ManualGrip::requestValue(double percent) {
    // A request for 40 becomes the fraction 0.4.
    setFraction(manualScreen::clampedFraction(percent / 100));
}

void ManualGrip::drag(double translation) {
    // Measured from the share of the drag's beginning, so the panes follow the pointer.
    if (!m_dragStart)
        m_dragStart = m_fraction;
    setFraction(manualScreen::draggedFraction(*m_dragStart, translation, m_contentHeight,
                                              environmentTextSize(this)));
}

} // namespace vistrel
