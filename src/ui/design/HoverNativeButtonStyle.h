#pragma once

#include "ui/design/DesignColor.h"

#include <QHash>
#include <QProxyStyle>

#include <optional>

class QPushButton;

namespace vistrel {

class HoverAnimation;

// The three looks of a platform button: with a bezel (the default), filled in the accent
// colour, or text only.
enum class NativeButtonVariant { standard, prominent, textOnly };

void setNativeButtonVariant(QPushButton* button, NativeButtonVariant variant);
NativeButtonVariant nativeButtonVariant(const QWidget* button);
// The fill of a prominent button, accentFill unless a screen names another (destructiveFill).
void setProminentFill(QPushButton* button, DesignColor fill);
DesignColor prominentFill(const QWidget* button);

// A button with a bezel tinted in `tint` (brandBlue, systemOrange): the tint at
// nativeButtonTintOpacity over the bezel, and the words in the tint's text colour where they
// read on it at 4.5:1, else in the button's usual text colour. Both follow the look at paint
// time. No tint is the plain bezel.
void setNativeButtonTint(QPushButton* button, std::optional<DesignColor> tint);
std::optional<DesignColor> nativeButtonTint(const QWidget* button);
inline constexpr double nativeButtonTintOpacity = 0.22;

// What a button with a bezel is painted with, in `palette`'s look: the bezel (its fill at
// rest, flat, so that the words read on it as the colour table says) and the words.
struct NativeBezelColours {
    QColor fill;
    QColor words;
};
NativeBezelColours nativeBezelColours(const QPalette& palette, NativeButtonVariant variant,
                                      DesignColor prominent, std::optional<DesignColor> tint);

// The brightness a platform button takes under the pointer: none when not hovered or
// disabled; +0.07 prominent; text only +0.25 dark, −0.2 light; a bezel +0.08 dark, −0.035
// light.
double nativeHoverBrightness(bool hovered, bool enabled, NativeButtonVariant variant, bool dark);

// The application style: Fusion, with every QPushButton painted on a flat bezel of its
// palette's colours and answering the pointer by shifting them by the (faded) brightness. Buttons
// that paint themselves (BrandButtonStyle, BrandLinkButtonStyle) are not QPushButtons and keep
// their own look.
class HoverNativeButtonStyle final : public QProxyStyle {
    Q_OBJECT
public:
    HoverNativeButtonStyle();
    ~HoverNativeButtonStyle() override;

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // A push button's bezel is flat, in exactly its palette's button colour: Fusion lightens
    // and desaturates the colour it is given and lays a gradient over it, so white words on
    // the accent fill measured 3:1 and light words on a dark bezel 3.4:1.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // Disabled text is drawn flat: Fusion's etching shadow turns into a bright outline on a
    // dark palette (menu section titles, disabled entries).
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // The brightness the button is painted with now, and the one it is fading to.
    double brightness(const QWidget* button) const;
    double targetBrightness(const QWidget* button) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Hover {
        bool pointerInside = false;
        HoverAnimation* animation = nullptr;
    };
    void retarget(QWidget* button);

    QHash<const QWidget*, Hover> m_hovers;
};

} // namespace vistrel
