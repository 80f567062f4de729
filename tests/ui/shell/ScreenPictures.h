#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace vistrel::testing {

// One line per visible widget under `root`, indented by depth: its class, its object name,
// its text (labels, buttons, list rows, window titles) and its geometry in `root`'s
// coordinates. What a person reads beside a picture to see what each part is.
QStringList widgetTree(const QWidget& root);

// The folder the pictures go to: $VISTREL_SCREENS_OUT, else `fallback`; made when missing.
QString picturesFolder(const QString& fallback);

// Writes `<folder>/<name>.png` and `<folder>/<name>.txt` (the widget tree) of the window.
QImage writePicture(QWidget& window, const QString& folder, const QString& name);

// The number of distinct colours, to tell a drawn screen from a blank one.
int distinctColours(const QImage& image);

} // namespace vistrel::testing
