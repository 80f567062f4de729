#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace vistrel::testing {

// Turns the mouse wheel `notches` notches (positive: away from the user, up) at `position` of
// `widget`, as the window system delivers it: a spontaneous event to the deepest widget under
// the pointer, which Qt hands on to the parents while none accepts it.
void turnWheel(QWidget& widget, QPoint position, int notches);

// What the wheel did to a menu, spin box or slider it should have left alone.
struct WheelFault {
    QString widgetClass;
    QString objectName;
    QString fault; // "changed from \"SFTP\" to \"FTPS explicite\"", "took the focus", …
    QRect area;    // in the window's coordinates

    QString describe() const;
};

// Turns the wheel over every visible menu, spin box and slider of `window` that has no focus,
// three notches each, and returns what it changed: the control's value (or a choice it
// announced), its focus, or a page that did not scroll although it could. The page is
// scrolled back after each control.
std::vector<WheelFault> wheelOverControls(QWidget& window);

// Adds a test failure for each of them, `context` (the picture's name, say) in front.
void expectWheelLeavesValues(QWidget& window, const QString& context = {});

} // namespace vistrel::testing
