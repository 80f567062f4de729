/*
 * Keeps the light and dark value of each design colour in one compile-time table, with helpers
 * that pick and adjust them. designColor uses the enumeration value as the index, so an entry's
 * position matters as much as its content. isDark judges from a palette which of the two values
 * suits it. withOpacity and shiftedBrightness work on copies, so the table itself stays constant.
 */
#include "ui/design/DesignColor.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// Packs the channels as 0xAARRGGBB: rgb(0, 96, 204) gives 0xFF0060CC. The masks keep the low 8
// bits, so a channel of 256 would become 0 rather than 255.
constexpr QRgb rgb(int r, int g, int b, int a = 255) {
    return (QRgb(a & 0xff) << 24) | (QRgb(r & 0xff) << 16) | (QRgb(g & 0xff) << 8) | QRgb(b & 0xff);
}

// Fractions of 1 as the brand colours are defined, rounded to 8 bits.
constexpr QRgb fraction(double r, double g, double b) {
    // The conversion to int truncates, so adding 0.5 rounds to the nearest: 0.439 × 255 = 111.945
    // becomes 112, not 111.
    return rgb(int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5));
}

// Each entry gives the light value, then the dark one; a colour that ignores the theme repeats its
// value. A fourth number is the alpha out of 255, so 217 is about 0.85 opaque.
constexpr std::array<DesignColorEntry, designColorCount> table{{
    {DesignColor::brandBlue, "brandBlue", fraction(0.055, 0.439, 0.965),
     fraction(0.055, 0.439, 0.965)},
    {DesignColor::brandGreen, "brandGreen", fraction(0.43, 0.78, 0.10), fraction(0.43, 0.78, 0.10)},
    {DesignColor::brandAmber, "brandAmber", fraction(0.70, 0.47, 0.02), fraction(0.70, 0.47, 0.02)},
    {DesignColor::primaryLabel, "primaryLabel", rgb(0, 0, 0, 217), rgb(255, 255, 255, 217)},
    {DesignColor::secondaryLabel, "secondaryLabel", rgb(0, 0, 0, 158), rgb(255, 255, 255, 165)},
    {DesignColor::tertiaryLabel, "tertiaryLabel", rgb(0, 0, 0, 66), rgb(255, 255, 255, 64)},
    {DesignColor::quaternaryLabel, "quaternaryLabel", rgb(0, 0, 0, 26), rgb(255, 255, 255, 26)},
    {DesignColor::link, "link", rgb(0, 96, 204), rgb(104, 180, 255)},
    {DesignColor::accentText, "accentText", rgb(0, 82, 186), rgb(100, 174, 255)},
    {DesignColor::successText, "successText", rgb(16, 112, 38), rgb(80, 222, 105)},
    {DesignColor::warningText, "warningText", rgb(152, 76, 0), rgb(255, 170, 60)},
    {DesignColor::failureText, "failureText", rgb(192, 26, 20), rgb(255, 160, 152)},
    {DesignColor::windowBackground, "windowBackground", rgb(236, 236, 236), rgb(50, 50, 50)},
    {DesignColor::controlBackground, "controlBackground", rgb(255, 255, 255), rgb(30, 30, 30)},
    {DesignColor::accentFill, "accentFill", rgb(8, 92, 214), rgb(8, 92, 214)},
    {DesignColor::successFill, "successFill", rgb(22, 120, 40), rgb(22, 120, 40)},
    {DesignColor::failureFill, "failureFill", rgb(196, 32, 28), rgb(196, 32, 28)},
    {DesignColor::destructiveFill, "destructiveFill", rgb(192, 26, 20), rgb(192, 26, 20)},
    {DesignColor::systemRed, "systemRed", rgb(255, 59, 48), rgb(255, 69, 58)},
    {DesignColor::systemOrange, "systemOrange", rgb(255, 149, 0), rgb(255, 159, 10)},
    {DesignColor::systemYellow, "systemYellow", rgb(255, 204, 0), rgb(255, 214, 10)},
    {DesignColor::systemGreen, "systemGreen", rgb(40, 205, 65), rgb(50, 215, 75)},
    {DesignColor::systemBlue, "systemBlue", rgb(0, 122, 255), rgb(10, 132, 255)},
    {DesignColor::systemPurple, "systemPurple", rgb(175, 82, 222), rgb(191, 90, 242)},
    {DesignColor::systemPink, "systemPink", rgb(255, 45, 85), rgb(255, 55, 95)},
    {DesignColor::systemTeal, "systemTeal", rgb(48, 176, 199), rgb(64, 200, 224)},
    {DesignColor::systemIndigo, "systemIndigo", rgb(88, 86, 214), rgb(94, 92, 230)},
    {DesignColor::systemBrown, "systemBrown", rgb(162, 132, 94), rgb(172, 142, 104)},
    {DesignColor::systemGray, "systemGray", rgb(142, 142, 147), rgb(152, 152, 157)},
    {DesignColor::wordmarkInk, "wordmarkInk", rgb(24, 32, 46), rgb(24, 32, 46)},
    {DesignColor::bubbleBackground, "bubbleBackground", rgb(0, 0, 0, 209), rgb(0, 0, 0, 209)},
    {DesignColor::bubbleText, "bubbleText", rgb(255, 255, 255), rgb(255, 255, 255)},
    {DesignColor::cartouchePlate, "cartouchePlate", rgb(255, 255, 255), rgb(255, 255, 255)},
    {DesignColor::shadow, "shadow", rgb(0, 0, 0, 11), rgb(0, 0, 0, 11)},
    {DesignColor::switchTrackOff, "switchTrackOff", rgb(0, 0, 0, 36), rgb(255, 255, 255, 46)},
    {DesignColor::switchKnob, "switchKnob", rgb(255, 255, 255), rgb(236, 236, 236)},
    {DesignColor::switchKnobEdge, "switchKnobEdge", rgb(0, 0, 0, 40), rgb(0, 0, 0, 64)},
}};

// Checks that each entry sits at its enumerator's value. Were primaryLabel and secondaryLabel
// swapped in the table, the test would fail at index 3 and the assertion below would stop the
// build, instead of designColor returning the wrong colour.
constexpr bool tableFollowsEnumeration() {
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (static_cast<std::size_t>(table[index].color) != index)
            return false;
    }
    return true;
}
static_assert(tableFollowsEnumeration(), "designColor indexes the table by enumeration value");

} // namespace

const std::array<DesignColorEntry, designColorCount>& designColorTable() {
    return table;
}

QColor designColor(DesignColor color, bool dark) {
    // The index is not range-checked, so `color` must be a declared enumerator.
    const DesignColorEntry& entry = table[static_cast<std::size_t>(color)];
    // fromRgba keeps the alpha of the translucent entries; QColor's constructor from a QRgb would
    // ignore it and make them opaque.
    return QColor::fromRgba(dark ? entry.dark : entry.light);
}

// Maps brand, system and fill colours to the text colour of the same family. Colours without a
// case, such as systemPurple, come back unchanged, and so do the text colours themselves, so
// applying it twice changes nothing more. Because of the default label, a new enumerator also maps
// to itself until it gets a case.
DesignColor textColourOf(DesignColor color) {
    switch (color) {
    case DesignColor::brandBlue:
    case DesignColor::systemBlue:
    case DesignColor::accentFill:
        return DesignColor::accentText;
    case DesignColor::brandGreen:
    case DesignColor::systemGreen:
    case DesignColor::successFill:
        return DesignColor::successText;
    case DesignColor::brandAmber:
    case DesignColor::systemOrange:
    case DesignColor::systemYellow:
        return DesignColor::warningText;
    case DesignColor::systemRed:
    case DesignColor::failureFill:
    case DesignColor::destructiveFill:
        return DesignColor::failureText;
    default:
        return color;
    }
}

bool isDark(const QPalette& palette) {
    // Lightness runs from 0 to 255. A window grey of 236 counts as light and one of 50 as dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor withOpacity(QColor color, double opacity) {
    // The opacity multiplies the colour's own alpha instead of replacing it: quaternaryLabel, at
    // 26 of 255, drawn at 0.32 ends near 0.033.
    color.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

QColor shiftedBrightness(QColor color, double amount) {
    // The amount is added to each channel on a scale of 0 to 1, not multiplied: 0.07 adds about 18
    // of 255, so (8, 92, 214) becomes (26, 110, 232). A negative amount darkens. Each channel is
    // clamped by itself, so one that reaches its limit stops while the others go on; the alpha is
    // left alone.
    const auto shift = [amount](float channel) {
        return float(std::clamp(double(channel) + amount, 0.0, 1.0));
    };
    return QColor::fromRgbF(shift(color.redF()), shift(color.greenF()), shift(color.blueF()),
                            color.alphaF());
}

} // namespace vistrel
