#pragma once

#include "ui/design/DesignColor.h"

#include <QLabel>
#include <QWidget>

namespace vistrel {

// What a restored profile still lacks: an orange caption on an orange capsule, never squeezed.
class CloudTag final : public QLabel {
    Q_OBJECT
public:
    explicit CloudTag(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// A part drawn over a rounded surface of one colour, faint.
class TintedPanel final : public QWidget {
    Q_OBJECT
public:
    TintedPanel(DesignColor colour, double opacity, QWidget* parent = nullptr);
    void setColour(DesignColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DesignColor m_colour;
    double m_opacity;
};

} // namespace vistrel
