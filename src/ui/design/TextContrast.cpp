/*
 * Measures contrast by first laying the text colour on its background, then comparing the
 * luminances of the two opaque colours.
 */
#include "ui/design/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// Undoes the sRGB curve for a channel from 0 to 1, whose darkest part is a straight line.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

} // namespace

QColor composited(const QColor& over, const QColor& under) {
    const double a = over.alphaF();
    return QColor::fromRgbF(float(over.redF() * a + under.redF() * (1 - a)),
                            float(over.greenF() * a + under.greenF() * (1 - a)),
                            float(over.blueF() * a + under.blueF() * (1 - a)));
}

double contrastRatio(const QColor& text, const QColor& background) {
    const double a = luminance(composited(text, background));
    const double b = luminance(background);
    // Sorting makes the order of the colours irrelevant. Black on white gives 1.05 / 0.05 = 21,
    // equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace vistrel
