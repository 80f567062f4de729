#pragma once

class QWidget;

namespace vistrel {

// A label or button that shows only part of its text on purpose (an ellipsis, a path cut in
// the middle, a single line of a longer text) says so here; the screen tests' check for texts
// cut off by their layout leaves it alone.
void markElidedOnPurpose(QWidget* widget);
bool isElidedOnPurpose(const QWidget* widget);

} // namespace vistrel
