#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QImage;
class QWidget;

namespace vistrel::testing {

// What a picture shows of one text: measured in the pixels, not taken from a palette, since
// a widget can paint on a surface its palette does not describe, or keep a colour of a look
// that is no longer shown. Around the text, the background is the colour most pixels of the
// rectangle's edge have, and the text the pixel within that stands out most from it.
struct MeasuredContrast {
    QColor text;
    QColor background;
    double ratio = 1; // 1 when nothing differs from the background: the text does not show
};

// The measure over `area` (in `picture`'s device pixels: the text's rectangle with a margin
// of its background), or nothing when `picture` holds too little of it.
std::optional<MeasuredContrast> measureContrast(const QImage& picture, const QRect& area);

// The floor a text must reach: 3:1 from 24 pixels (18 points), or from 18.66 pixels
// (14 points) in bold, 4.5:1 below.
double contrastFloor(const QFont& font);

// A text of a picture under its floor.
struct UnreadableText {
    QString widgetClass;
    QString objectName;
    QString text;
    QRect area; // where it was measured, in the window's coordinates
    MeasuredContrast measured;
    double floor = 0;

    // One line naming the widget, the text, the place and the measure, for a test's failure.
    QString describe() const;
};

// The texts of `window` that `picture` (its grab) shows under their floor: the labels, the
// buttons, the line edits, the combo boxes, the text views, the header sections and the
// rows of list, tree and table views, row by row and cell by cell. Left out, as the widget
// tree marks them: hidden widgets, widgets of other windows, disabled widgets and rows whose
// flags are not enabled (a disabled control is drawn dimmer on purpose, and is not read), and
// what stands behind a veil while it cannot be used (Veil.h: a pane's table while its
// listing is under way; what is written on the veil is measured).
std::vector<UnreadableText> unreadableTexts(const QWidget& window, const QImage& picture);

// Adds a test failure for each of them, `context` (the picture's name, say) in front.
void expectReadableTexts(const QWidget& window, const QImage& picture, const QString& context = {});

} // namespace vistrel::testing
