#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <array>

namespace vistrel {

// Every colour the shared widgets and screens paint with. Widgets name a colour here and
// never write a literal, so the light and dark look stay in one table.
enum class DesignColor {
    // The product's own colours, the same in both looks.
    brandBlue,
    brandGreen,
    brandAmber,
    // Text and line hierarchy. Every colour text is written in reaches 4.5:1 against the
    // surfaces it is written on (see TextContrast.h); the tertiary and quaternary labels are
    // for lines, separators and disabled controls, never for text meant to be read.
    primaryLabel,
    secondaryLabel,
    tertiaryLabel,
    quaternaryLabel,
    link,
    // The brand blue, the green, orange and red of the states, deepened (light) or lightened
    // (dark) for text; the plain colours stay for dots, icons and tints.
    accentText,
    successText,
    warningText,
    failureText,
    // Surfaces.
    windowBackground,
    controlBackground,
    // Under white text: prominent buttons, selected rows, "Commencer".
    accentFill,
    // Under white text too: the badge of a running analysis, and the buttons that stop one.
    successFill,
    failureFill,
    // Under white text: a prominent button whose action cannot be undone.
    destructiveFill,
    // The state and kind colours.
    systemRed,
    systemOrange,
    systemYellow,
    systemGreen,
    systemBlue,
    systemPurple,
    systemPink,
    systemTeal,
    systemIndigo,
    systemBrown,
    systemGray,
    // The lettering of the wordmark, dark in both looks (it sits on a white plate in dark).
    wordmarkInk,
    // The bubble that names an icon-only tab, and its text.
    bubbleBackground,
    bubbleText,
    // The plate of the brand cartouche.
    cartouchePlate,
    // Card shadows.
    shadow,
    // A switch: its track while off (while on it takes its tint), its knob and the knob's edge.
    switchTrackOff,
    switchKnob,
    switchKnobEdge,
};

struct DesignColorEntry {
    DesignColor color;
    const char* name;
    QRgb light; // with alpha
    QRgb dark;
};

inline constexpr std::size_t designColorCount = 37;

// The whole table, in the order of the enumeration (the gallery shows it as it stands).
const std::array<DesignColorEntry, designColorCount>& designColorTable();

QColor designColor(DesignColor color, bool dark);

// Dark means the palette's window colour is darker than the middle of the scale.
bool isDark(const QPalette& palette);

// The colour for the look of `palette`.
inline QColor designColor(DesignColor color, const QPalette& palette) {
    return designColor(color, isDark(palette));
}

// The colour text is written in for `color`: the text entry of a state's colour (the blues
// give accentText, the green successText, the orange and yellow warningText, the red
// failureText), which reads at 4.5:1 on windows and controls where the plain colour, meant
// for dots, icons and tints, does not; any other colour is its own.
DesignColor textColourOf(DesignColor color);

// `color` with its alpha multiplied by `opacity` (0…1).
QColor withOpacity(QColor color, double opacity);

// Adds `amount` (−1…1) to each of red, green and blue, as a brightness filter does.
QColor shiftedBrightness(QColor color, double amount);

} // namespace vistrel
