#pragma once

#include "ui/design/Symbol.h"

#include <QWidget>

namespace vistrel {

// The icon of a header button: the symbol in the brand blue on a circle of it, stronger
// while the button is hovered, and the amber dot on its top-trailing corner while something
// new waits behind the button.
class HeaderIcon final : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 32;
    static constexpr int symbolSide = 16;
    static constexpr int dotSide = 7;

    explicit HeaderIcon(Symbol symbol, QWidget* parent = nullptr);

    void setShowsDot(bool shows);
    bool showsDot() const { return m_showsDot; }
    // Where the dot is drawn, in the icon's coordinates.
    QRectF dotRect() const;

    QSize sizeHint() const override { return QSize(side, side); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol m_symbol;
    bool m_showsDot = false;
};

} // namespace vistrel
