#pragma once

#include "model/DisplaySettings.h"

#include <QAbstractSlider>
#include <QString>

#include <optional>

namespace vistrel {

// The handle the user drags to give the panes (or the transfer queue) more or less of the
// screen's height: a capsule 52 × 4 in a hit area 100 × 24 that answers in full, with the
// up-and-down cursor. It is a slider for the keyboard and screen readers: focusable, its value
// the whole percentage of the panes' share ("%lld %"), Up and Down and the readers' increase
// and decrease moving it by 0.05 within 0.25…1. Dragging down gives the panes more height;
// each drag is measured from the share shown when it began, on the pane space of the
// screen's height.
// The capsule (and the focus ring) every grip of the screen draws.
void paintManualGrip(QWidget& grip);

class ManualGrip final : public QAbstractSlider {
    Q_OBJECT
public:
    // `label`: the key of its tooltip and name.
    explicit ManualGrip(QString label, QWidget* parent = nullptr);

    double fraction() const { return m_fraction; }
    void setFraction(double fraction);
    // The height the screen's content has, on which a drag measures its share.
    void setContentHeight(double height) { m_contentHeight = height; }
    // "42 %" in the grip's language.
    QString valueText() const;
    // The keyboard's and the readers' step: +1 more height for the panes, −1 less.
    void step(int direction);

    QSize sizeHint() const override { return QSize(100, 24); }
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void fractionChanged(double fraction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_label;
    double m_fraction = 1.0;
    double m_contentHeight = 0;
    std::optional<double> m_dragStart;
    double m_pressY = 0;
};

} // namespace vistrel
