#pragma once

#include <QColor>

namespace vistrel {

// The contrast the interface keeps between text and what lies behind it, as the Web Content
// Accessibility Guidelines measure it: 4.5:1 for text, 3:1 for large text (24 points, or 19
// points bold).
inline constexpr double minimumTextContrast = 4.5;
inline constexpr double minimumLargeTextContrast = 3.0;

// `over` laid on the opaque `under` at `over`'s alpha: the opaque colour a viewer sees.
QColor composited(const QColor& over, const QColor& under);

// (L1 + 0.05) / (L2 + 0.05) of the relative luminances of the two sRGB colours, lighter on
// top, from 1 to 21. `text` may be translucent and is laid on `background`, which is opaque.
double contrastRatio(const QColor& text, const QColor& background);

} // namespace vistrel
