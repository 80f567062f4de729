#pragma once

#include "ui/design/DesignColor.h"

#include <QWidget>

class QPainter;

namespace vistrel {

// The icon of a local target folder: a filled folder in `color` with a white arrow down on
// it, fitted into the square `target`.
void paintTargetFolderIcon(QPainter& painter, const QRectF& target, const QColor& color);

// The target-folder icon as a widget of `side` points, in a colour of the design. The arrow is
// part of the picture: screen readers hear only what the widget is named.
class TargetFolderIcon final : public QWidget {
    Q_OBJECT
public:
    explicit TargetFolderIcon(int side = 17, QWidget* parent = nullptr);

    void setColor(DesignColor color);
    DesignColor color() const { return m_color; }

    QSize sizeHint() const override { return QSize(m_side, m_side); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_side;
    DesignColor m_color = DesignColor::brandBlue;
};

} // namespace vistrel
