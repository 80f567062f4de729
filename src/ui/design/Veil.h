#pragma once

#include <QWidget>

namespace vistrel {

// A part shown behind a veil while it cannot be used (a pane's table while its listing is
// under way) is drawn dimmed on purpose and not read then, as a disabled control is not: the
// screen tests' contrast check leaves it alone. `isBehindVeil` holds for the part and for
// every widget inside it.
void setBehindVeil(QWidget* widget, bool behind);
bool isBehindVeil(const QWidget* widget);

// The veil: the widget's ground (the palette's base) laid over what is under it at `opacity`,
// taking no pointer event. Painted, not an opacity effect on the part: an effect left the
// part's surroundings undrawn beneath it (black offscreen, garbage on X).
class Veil final : public QWidget {
public:
    explicit Veil(QWidget* parent = nullptr);

    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_opacity = 0;
};

} // namespace vistrel
