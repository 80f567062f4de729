#pragma once

#include <QRect>
#include <QSize>

namespace vistrel {

class AppController;
class ShellViewModel;
class WindowRegistry;

// Registers the about, release-notes, welcome and user-guide windows. The welcome tour's
// "Commencer" opens the main window through `controller`; the user guide is the manual
// compiled in.
// The size a window opens at: `size`, kept inside the `available` area of the screen with room
// for a title bar (the welcome tour's 900 points would push "Commencer" off a smaller
// screen), never below `minimum`.
QSize openingSize(QSize size, QSize minimum, const QRect& available);

// Where a window of `frame` (its size with the desktop's frame) stands in `available`:
// centred, and wholly inside where it fits.
QPoint centredFramePosition(QSize frame, const QRect& available);

void registerSecondaryWindows(WindowRegistry& windows, ShellViewModel& shell,
                              AppController& controller);

} // namespace vistrel
