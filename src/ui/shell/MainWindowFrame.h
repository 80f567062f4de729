#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace vistrel {

class SettingsStore;

// The rules of the main window's frame: its minimum and default size, the clamp applied to a
// restored frame, and the stored form "x y width height" under storageKey.
namespace mainWindowFrame {

inline constexpr QSize minimumSize{795, 480};
inline const QString storageKey = QStringLiteral("mainWindow.frame");
// Where earlier versions kept the frame; moved to storageKey by the first restore.
inline const QString formerStorageKey = QStringLiteral("NSWindow Frame Vistrel.MainWindow");

// Three quarters of the available width and nine tenths of its height, never below the
// minimum unless the screen is smaller, centred.
QRect defaultFrame(const QRect& available);
// Never below the minimum (unless the screen is smaller), always inside `available`.
QRect clamp(const QRect& frame, const QRect& available);

QString encode(const QRect& frame);
// Nothing unless the text is four integers with a positive width and height.
std::optional<QRect> decode(const QString& text);

// Places `window` from the stored frame (clamped to its screen) or centred at the default
// size. Where windows cannot place themselves (Wayland) only the size is taken. A frame still
// under formerStorageKey is moved to storageKey first.
void restore(QWidget& window, SettingsStore& store, bool sizeOnly);
void save(const QWidget& window, SettingsStore& store);

} // namespace mainWindowFrame

} // namespace vistrel
