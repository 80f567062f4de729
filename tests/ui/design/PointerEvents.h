#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace vistrel::testing {

// The pointer entering and leaving a widget, as the window system reports it.
inline void enter(QWidget* widget) {
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

inline void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

} // namespace vistrel::testing
