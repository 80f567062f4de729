#pragma once

#include "ui/design/BrandButtonStyle.h"

namespace vistrel {

// A brand button of the history page: it takes the focus from Tab only, shows a focus ring
// while it has it, and presses on Return and Enter as well as Space, as a row's summary and
// the header's buttons do for people who work from the keyboard.
class HistoryButton final : public BrandButtonStyle {
    Q_OBJECT
public:
    explicit HistoryButton(QWidget* parent = nullptr);

    // The corner radius of the ring, the shape of what the button shows.
    void setFocusRingRadius(qreal radius) { m_ringRadius = radius; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_ringRadius = 8;
};

} // namespace vistrel
