#pragma once

class QApplication;

namespace vistrel {

// Puts the application in the design's hands once at start: the application style that gives
// platform buttons their hover feedback, the bundled lettering, and the wheel kept for the page
// over controls without focus (PageWheel.h). The look itself is set by
// ApplicationAppearance, the language and text size by each window root.
void installDesign(QApplication& application);

} // namespace vistrel
