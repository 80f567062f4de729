#pragma once

#include "ui/design/BrandButtonStyle.h"
#include "ui/design/DesignColor.h"
#include "ui/design/ManualGlyph.h"

class QPainter;
class QPalette;
class QRectF;

namespace vistrel {

// A circular icon button: the glyph at 0.52 of the button's size on a tinted circle whose
// fill (0.11) and outline (0.15) double under the pointer. The whole circle answers presses.
// The label is a key text, shown as the tooltip and read by screen readers.
class ManualRoundButton final : public BrandButtonStyle {
    Q_OBJECT
public:
    ManualRoundButton(ManualGlyph glyph, DesignColor color, QString label, int size,
                      QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(m_size, m_size); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void retranslate();

    ManualGlyph m_glyph;
    DesignColor m_color;
    QString m_label;
    int m_size;
};

// What a ManualRoundButton draws in `circle`: the tint under `hover` (0 at rest), the focus
// ring when `focused`, and the glyph. Rows that paint such a button share it.
void paintRoundGlyph(QPainter& painter, const QRectF& circle, ManualGlyph glyph, DesignColor tint,
                     const QPalette& palette, double hover = 0, bool focused = false);

// A toolbar button: the glyph (18.2 points) and, when asked, its label in the caption font,
// on a tinted rounded rectangle (fill 0.09, outline 0.15, doubled under the pointer). At least
// 35 points high, and 35 wide without its title. A disabled save button turns secondary, any
// other disabled one fades.
class ManualActionButton final : public BrandButtonStyle {
    Q_OBJECT
public:
    ManualActionButton(ManualGlyph glyph, DesignColor color, QString label, bool showsTitle,
                       QWidget* parent = nullptr);

    QColor labelColor() const;
    static constexpr double disabledOpacity = 0.45;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    ManualGlyph m_glyph;
    DesignColor m_color;
    QString m_label;
    QString m_title;
    bool m_showsTitle;
};

} // namespace vistrel
