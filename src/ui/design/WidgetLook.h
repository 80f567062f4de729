#pragma once

// Small pieces of the look that several widgets share: plain labels, text colours, tinted
// surfaces.

#include "ui/design/DesignColor.h"

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace vistrel {

// A label that shows its text as it is, never read as markup; `wraps` breaks it onto as many
// lines as its width needs.
QLabel* makePlainLabel(const QString& objectName, QWidget* parent, bool wraps = false);

// Writes the widget's text (labels, text views, a button's label) in `colour`.
void setTextColour(QWidget* widget, const QColor& colour);

// Paints the whole widget as a rounded surface of `colour` at `opacity`, in the widget's look:
// the banners' background, from its paintEvent.
void paintTintedSurface(QWidget& widget, DesignColor colour, double opacity, qreal cornerRadius);

} // namespace vistrel
