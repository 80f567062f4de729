#pragma once

// Small pieces of the look that several widgets share: plain labels, text colours, tinted
// surfaces.

#include "ui/design/DesignColor.h"

#include <QColor>
#include <QPalette>
#include <QString>

class QLabel;
class QWidget;

namespace vistrel {

// A label that shows its text as it is, never read as markup; `wraps` breaks it onto as many
// lines as its width needs.
QLabel* makePlainLabel(const QString& objectName, QWidget* parent, bool wraps = false);

// Writes the widget's text (labels, text views, a button's label) in `colour` of the look
// around it (a state's colour in its text entry, textColourOf), again at every change of that
// look: a colour written into a palette once keeps the look of that moment after a live
// switch (grey on grey).
void setTextColour(QWidget* widget, DesignColor colour);

// Which of a palette's colour groups a followed colour is written in.
enum class PaletteGroups {
    all,
    // Active and inactive: a disabled widget keeps the style's disabled colour.
    enabled,
};

// Sets `role` of the widget's palette to `colour` of the look around it, now and at every
// change of that look, as setTextColour does for the text roles. Setting a role again
// replaces what it followed.
void followDesignColour(QWidget* widget, QPalette::ColorRole role, DesignColor colour,
                        PaletteGroups groups = PaletteGroups::all);

// Paints the whole widget as a rounded surface of `colour` at `opacity`, in the widget's look:
// the banners' background, from its paintEvent.
void paintTintedSurface(QWidget& widget, DesignColor colour, double opacity, qreal cornerRadius);

} // namespace vistrel
