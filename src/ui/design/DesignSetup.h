#pragma once

class QApplication;

namespace vistrel {

// Puts the application in the design's hands once at start: the application style that gives
// platform buttons their hover feedback, and the bundled lettering. The look itself is set by
// ApplicationAppearance, the language and text size by each window root.
void installDesign(QApplication& application);

} // namespace vistrel
