#pragma once

#include "ui/design/DesignColor.h"

#include <QHash>
#include <QProxyStyle>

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

// The brightness a platform button takes under the pointer: none when not hovered or
// disabled; +0.07 prominent; text only +0.25 dark, −0.2 light; a bezel +0.08 dark, −0.035
// light.
double nativeHoverBrightness(bool hovered, bool enabled, NativeButtonVariant variant, bool dark);

// The application style: Fusion, with every QPushButton answering the pointer by shifting
// the colours it is painted with by the (faded) brightness. Buttons that paint themselves
// (BrandButtonStyle, BrandLinkButtonStyle) are not QPushButtons and keep their own look.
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
    // A prominent button's panel is filled with its fill as the design gives it: Fusion lightens
    // and greys a dark button colour before it paints it, which left the white text of
    // "Lancer le transfert" or "Partager…" at some 2.5:1.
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
