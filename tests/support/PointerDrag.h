#pragma once

// Gestures of the tests that run on a real X server (scripts/with-xvfb): a drag with the real
// pointer, driven by xdotool, and Tab through a sheet's own focus chain.
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace vistrel::testing {

// Starts xdotool dragging with the first button from `from` to `to` (screen coordinates): a
// press, a move past the drag distance, over the target twice, then the release. The pointer
// is paced by xdotool itself; the caller turns the event loop until what the drop does shows.
inline void startPointerDrag(QProcess& pointer, QPoint from, QPoint to) {
    const auto at = [](int value) { return QString::number(value); };
    const QString pause = QStringLiteral("sleep");
    pointer.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"),
                                              at(from.x()),
                                              at(from.y()),
                                              pause,
                                              QStringLiteral("0.3"),
                                              QStringLiteral("mousedown"),
                                              QStringLiteral("1"),
                                              pause,
                                              QStringLiteral("0.2"),
                                              QStringLiteral("mousemove"),
                                              at(from.x() + 30),
                                              at(from.y() + 5),
                                              pause,
                                              QStringLiteral("0.3"),
                                              QStringLiteral("mousemove"),
                                              at(to.x()),
                                              at(to.y()),
                                              pause,
                                              QStringLiteral("0.4"),
                                              QStringLiteral("mousemove"),
                                              at(to.x() + 5),
                                              at(to.y() + 2),
                                              pause,
                                              QStringLiteral("0.4"),
                                              QStringLiteral("mouseup"),
                                              QStringLiteral("1")});
    EXPECT_TRUE(pointer.waitForStarted());
}

// Tabs through `sheet` until `target` has its focus; false when twenty presses do not reach
// it. The keys go to the sheet's focused child, not to the active window: the X focus can go
// back to the window under the sheet while the sheet settles.
inline bool tabWithinSheet(QWidget& sheet, QWidget* target) {
    for (int step = 0; step < 20 && sheet.focusWidget() != target; ++step) {
        QWidget* focused = sheet.focusWidget();
        QTest::keyClick(focused ? focused : &sheet, Qt::Key_Tab);
    }
    return sheet.focusWidget() == target;
}

} // namespace vistrel::testing
