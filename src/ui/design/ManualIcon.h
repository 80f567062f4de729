#pragma once

#include "ui/design/DesignColor.h"
#include "ui/design/ManualGlyph.h"

#include <QWidget>

#include <optional>

namespace vistrel {

// A glyph drawn in lines 1.65 pixels wide, fitted square into the space it is given, in a
// colour of the table or, without one, the text colour around it. Hidden from screen readers:
// the control it sits in carries the words.
class ManualIcon final : public QWidget {
    Q_OBJECT
public:
    explicit ManualIcon(ManualGlyph glyph, QWidget* parent = nullptr);

    ManualGlyph glyph() const { return m_glyph; }
    void setGlyph(ManualGlyph glyph);
    void setColor(std::optional<DesignColor> color);
    QColor resolvedColor() const;

    QSize sizeHint() const override { return QSize(24, 24); }

    // Paints the icon of `glyph` into `target` with `painter`, from the image cache.
    static void paint(QPainter& painter, ManualGlyph glyph, const QRectF& target,
                      const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ManualGlyph m_glyph;
    std::optional<DesignColor> m_color;
};

} // namespace vistrel
