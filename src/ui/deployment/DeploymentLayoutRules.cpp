/*
 * Translates frame tones and symbol names into the design's colours and symbols, with a neutral
 * fallback for what is not known.
 */
#include "ui/deployment/DeploymentLayoutRules.h"

namespace vistrel {

DesignColor frameColor(FrameTone tone) {
    switch (tone) {
    case FrameTone::secondary:
        return DesignColor::secondaryLabel;
    case FrameTone::blue:
        return DesignColor::systemBlue;
    case FrameTone::green:
        return DesignColor::systemGreen;
    case FrameTone::red:
        return DesignColor::systemRed;
    case FrameTone::brandBlue:
        return DesignColor::brandBlue;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return DesignColor::secondaryLabel;
}

DesignColor frameTextColor(FrameTone tone) {
    switch (tone) {
    case FrameTone::secondary:
        return DesignColor::secondaryLabel;
    // Both blues share one text colour, while frameColor() keeps them apart.
    case FrameTone::blue:
    case FrameTone::brandBlue:
        return DesignColor::accentText;
    case FrameTone::green:
        return DesignColor::successText;
    case FrameTone::red:
        return DesignColor::failureText;
    }
    return DesignColor::secondaryLabel;
}

Symbol frameSymbol(const QString& name) {
    return symbolFromRawValue(name).value_or(Symbol::minus);
}

} // namespace vistrel
