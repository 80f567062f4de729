#pragma once

#include <QRectF>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QWidget;

namespace vistrel {

// What the application's own buttons share for people who work from the keyboard.

// Presses `button` on Return or Enter without a modifier, as Space does (an enabled one); true
// when the key was the button's.
bool pressOnReturn(QAbstractButton& button, QKeyEvent& event);

// The ring a focused button shows around `area` of `widget`: the palette's highlight at 0.6,
// two points wide, corners of `radius` (half the side makes a circle).
void paintFocusRing(QPainter& painter, const QWidget& widget, const QRectF& area, qreal radius);

} // namespace vistrel
