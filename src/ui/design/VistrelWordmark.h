#pragma once

#include <QPainterPath>
#include <QWidget>

class QPainter;

namespace vistrel {

// The frame of the lettering at nominal `size`, and the lettering itself fitted and centred in
// `frame`, for pictures drawn without a widget (the badge card).
QSizeF wordmarkFrame(qreal size);
void paintWordmark(QPainter& painter, const QRectF& frame);

// The product's name as lettering: "Vistrel" in Cabin Bold, drawn as a path in dark ink and
// fitted into 233.844 × 59.008 points at a nominal size of 72 (in proportion at any other).
class VistrelWordmark final : public QWidget {
    Q_OBJECT
public:
    explicit VistrelWordmark(qreal size, QWidget* parent = nullptr);

    qreal nominalSize() const { return m_size; }
    QSizeF frameSize() const;
    // The font the lettering is cut from.
    static QFont letteringFont();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    qreal m_size;
};

} // namespace vistrel
