#pragma once

class QApplication;
class QObject;
class QWidget;

namespace vistrel {

// The wheel belongs to the page. Over a menu, a spin box or a slider that does not have the
// focus, the wheel scrolls the page around it and leaves the value alone, so a person scrolling
// a long settings page never changes a protocol or a language on the way; once a click (or Tab)
// has given the control its focus, the wheel changes its value as usual. The wheel alone never
// gives such a control its focus. Scroll bars keep the wheel: scrolling is what they do.
//
// Installed once for the application by installDesign; calling it again changes nothing. The
// filter that does it is returned, a child of the application: deleting it gives the wheel back
// to the controls (a test leaves the application as it found it).
QObject* keepWheelForPage(QApplication& application);

// Whether the wheel would change a value of `widget`: a menu, a spin box, or a slider other
// than a scroll bar.
bool wheelChangesValueOf(const QWidget* widget);

} // namespace vistrel
