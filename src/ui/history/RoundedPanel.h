#pragma once

#include "ui/design/DesignColor.h"

#include <QWidget>

namespace vistrel {

// A surface of the details: the secondary-most label colour at a low opacity in a rounded
// rectangle behind its content.
class RoundedPanel final : public QWidget {
    Q_OBJECT
public:
    RoundedPanel(double opacity, qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_opacity;
    qreal m_radius;
};

} // namespace vistrel
