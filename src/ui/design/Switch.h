#pragma once

#include <QAbstractButton>
#include <QPalette>

#include <optional>

class QPainter;

namespace vistrel {

class HoverAnimation;

// The colour a switch takes while on: the brand blue, or the orange of the switches that
// loosen a protection (custom rules, the session's suspensions).
enum class SwitchTint { brandBlue, orange };

// What a switch shows beyond on, tint and enablement.
struct SwitchState {
    bool focused = false; // the focus ring
    bool pressed = false; // the knob shaded
    // Where the knob is while it slides, from off (0) to on (1); none puts it where `on` says.
    std::optional<double> knobPosition;
};

// The ideal size of a switch, room for its focus ring included.
QSize switchSize();
// Where the switch lies when drawn in `rect` (centred there at its ideal size): what a list
// row that draws one takes presses on.
QRect switchRect(const QRect& rect);
// Draws a switch in the look of `palette`. Switch paints itself through this, so an item
// delegate draws the very same switch in a list row.
void paintSwitch(QPainter& painter, const QRect& rect, bool on, SwitchTint tint, bool enabled,
                 const QPalette& palette, const SwitchState& state = {});

// A toggle: a checkable button drawn as a track with a knob that slides to the on side, at its
// ideal size. Space toggles it when it has the focus, which it takes from the Tab key. Its
// label, worded by the screen, is shown before the switch or hidden from view; either way it
// stays the name screen readers announce. The label is plain text, also a rule's name verbatim:
// it is not the button's text, so an "&" in it makes no keyboard shortcut.
class Switch final : public QAbstractButton {
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);
    explicit Switch(const QString& label, SwitchTint tint = SwitchTint::brandBlue,
                    QWidget* parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString& label);

    SwitchTint tint() const { return m_tint; }
    void setTint(SwitchTint tint);

    bool isLabelHidden() const { return m_labelHidden; }
    void setLabelHidden(bool hidden);

    // From 0 (off) to 1 (on); between the two while the knob slides.
    double knobPosition() const;
    bool isSliding() const;

    // Where the switch itself lies in the widget, after the label when it is shown.
    QRect switchGeometry() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool showsLabel() const { return !m_labelHidden && !m_label.isEmpty(); }

    HoverAnimation* m_slide;
    QString m_label;
    SwitchTint m_tint = SwitchTint::brandBlue;
    bool m_labelHidden = false;
};

} // namespace vistrel
