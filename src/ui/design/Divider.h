#pragma once

#include <Qt>

class QFrame;

namespace vistrel {

// The thin line between the parts of a card or a page, in the palette's mid colour:
// horizontal between parts one above the other, vertical between parts side by side.
QFrame* makeDivider(Qt::Orientation orientation);

} // namespace vistrel
