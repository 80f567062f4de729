#pragma once

#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

#include <QWidget>

#include <optional>

namespace vistrel {

// One symbol drawn in a design colour at a fixed side, centred in its frame: the status of a
// record or a file, the chevron of a row (turned as the row opens, in the accent colour while
// its button is hovered). It follows the look, so a change of palette redraws it.
class SymbolMark final : public QWidget {
    Q_OBJECT
public:
    SymbolMark(Symbol symbol, DesignColor color, int side, QWidget* parent = nullptr);

    void setSymbol(Symbol symbol, DesignColor color);
    void setHoveredColor(std::optional<DesignColor> color);
    // Radians, clockwise, about the centre.
    void setAngle(double radians);
    double angle() const { return m_angle; }
    // The frame is at least the side; a wider one keeps the symbol centred.
    void setFrameWidth(int width);

    Symbol symbol() const { return m_symbol; }
    DesignColor color() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol m_symbol;
    DesignColor m_color;
    std::optional<DesignColor> m_hoveredColor;
    int m_side;
    int m_frameWidth;
    double m_angle = 0;
};

} // namespace vistrel
