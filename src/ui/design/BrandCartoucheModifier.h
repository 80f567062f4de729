#pragma once

#include <QWidget>

namespace vistrel {

// Keeps brand artwork readable in the dark look: there the content sits on a white rounded
// plate with 10 points of margin left and right and 8 above and below, and is drawn in the
// light palette; in the light look it is shown as it is.
class BrandCartoucheModifier final : public QWidget {
    Q_OBJECT
public:
    explicit BrandCartoucheModifier(QWidget* content, QWidget* parent = nullptr);

    bool showsPlate() const { return m_plate; }
    // Keeps the plate's margins in the light look too, where no plate is drawn, so that a
    // switch of look moves nothing around it (the sidebar's list, which the plate pushed down).
    // The place that holds it takes the margins off its own.
    void setKeepsPlateRoom(bool keeps);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void watchParent();

    QWidget* m_watched = nullptr;
    bool m_plate = false;
    bool m_keepsRoom = false;
};

} // namespace vistrel
