#pragma once

#include <QPainterPath>
#include <QStringView>

namespace vistrel {

// Reads the subset of SVG path data the glyphs are written in (M, L, H, V, C, A, Z, upper
// case absolute, lower case relative, numbers repeating the last command) into a path in
// design units. Any text gives a path and no text can fail it: an unknown command draws
// nothing and takes one token per step, a letter where a number belongs counts as 0, and a
// missing or non-finite number ends the parse with the path built so far. Every point of the
// result is finite.
QPainterPath parseVectorPath(QStringView data);

} // namespace vistrel
