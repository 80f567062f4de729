#pragma once

#include "app/viewmodels/DeploymentFrame.h"
#include "ui/design/DesignColor.h"
#include "ui/design/Symbol.h"

namespace vistrel {

// The widths at which the deployment screen's cards change their arrangement, measured on
// the content of the card, and the colours and symbols its rules name.

// From 620 points the two folders stand side by side, each (width − 49) / 2 wide: two
// spacings of 24 and the divider between them.
inline constexpr int pathColumnsRowWidth = 620;
inline bool pathColumnsSideBySide(qreal contentWidth) {
    return contentWidth >= pathColumnsRowWidth;
}
inline qreal pathColumnWidth(qreal contentWidth) {
    return (contentWidth - 49) * 0.5;
}

// From 710 points the four tiles stand in one row, else in two rows of two.
inline int metricColumns(qreal contentWidth) {
    return contentWidth >= 710 ? 4 : 2;
}

DesignColor frameColor(FrameTone tone);
// The colour words take in that tone: deep enough to read on the window.
DesignColor frameTextColor(FrameTone tone);
Symbol frameSymbol(const QString& name);

} // namespace vistrel
