#pragma once

#include "ui/design/DesignColor.h"

#include <QWidget>

#include <optional>

namespace vistrel {

enum class HoverShape { capsule, circle, roundedRectangle };

// The decorations a part of a button's content takes while its BrandButtonStyle is hovered.
struct HoverDecorationSpec {
    enum class Kind {
        brighten,   // the part's colours +0.07
        extraTint,  // `color` at `opacity` behind it, nothing at rest
        tint,       // `color` at `opacity` at rest, doubled hovered; outline at `stroke`
        highlight,  // the text colour at 5 % behind it
        foreground, // text in `normal` at rest, `hovered` hovered
    };
    Kind kind = Kind::brighten;
    DesignColor color = DesignColor::brandBlue;
    double opacity = 0;
    std::optional<double> stroke;
    HoverShape shape = HoverShape::roundedRectangle;
    double cornerRadius = 8;
    DesignColor normal = DesignColor::primaryLabel;
    DesignColor hovered = DesignColor::brandBlue;
};

// What the decoration shows for an amount of hover (0 at rest, 1 hovered; fades pass through
// the values between).
struct HoverLook {
    double fillOpacity = 0;
    double strokeOpacity = 0; // 0: no outline
    double brightness = 0;
    std::optional<DesignColor> foreground;
    DesignColor fill = DesignColor::brandBlue;

    friend bool operator==(const HoverLook&, const HoverLook&) = default;
};
HoverLook hoverLook(const HoverDecorationSpec& spec, double hover);

// A part of a button's content with one decoration; it follows the nearest BrandButtonStyle
// around it and shows its resting look outside one.
class HoverDecoration final : public QWidget {
    Q_OBJECT
public:
    HoverDecoration(const HoverDecorationSpec& spec, QWidget* content, QWidget* parent = nullptr);

    HoverLook currentLook() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyForeground();

    HoverDecorationSpec m_spec;
    QWidget* m_content;
    std::optional<HoverLook> m_appliedLook;
};

} // namespace vistrel
