#pragma once

#include <QAbstractButton>

namespace vistrel {

class HoverAnimation;

// The application's own plain button: it shows its content as it is, dims it while pressed
// and tells the parts inside whether the pointer is over it (isButtonHovered). Application
// widgets that paint a look of their own (round and action buttons) derive from it. The
// application style leaves it alone: it is not a QPushButton.
class BrandButtonStyle : public QAbstractButton {
    Q_OBJECT
public:
    explicit BrandButtonStyle(QWidget* parent = nullptr);

    // The content fills the button; the button takes its size from it.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

    // The pointer is over an enabled button.
    bool isHovered() const { return m_pointerInside && isEnabled(); }
    // The same, faded in and out: 0 at rest, 1 hovered.
    double hoverAmount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void hoverChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // 0.75 while pressed, 1 otherwise.
    double pressedOpacity() const;

private:
    void setPointerInside(bool inside);
    void refresh();

    QWidget* m_content = nullptr;
    HoverAnimation* m_hover;
    bool m_pointerInside = false;
};

// Whether the nearest BrandButtonStyle around `widget` (itself included) is hovered and
// enabled; false outside one.
bool isButtonHovered(const QWidget* widget);
// Its faded hover amount, 0 outside one.
double buttonHoverAmount(const QWidget* widget);

} // namespace vistrel
