#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QWidget;

namespace vistrel::testing {

// A text a person could not read in full: a QLabel's or QAbstractButton's text larger than
// the room it is drawn in, or the widget reaching out of the window (or out of a widget
// around it that does not scroll in that direction).
struct ClippedText {
    QString widgetClass;
    QString objectName;
    QString text;
    QRect area; // in the window's coordinates
    // What the text needs and what it has; empty when the widget reaches out instead.
    QSize needed;
    QSize room;
    // What it reaches out of ("the window", "QWidget #card"); empty when it is cut.
    QString reachesOutOf;

    // One line naming the widget and the fault, for a test's failure.
    QString describe() const;
};

// The texts of `window` that are cut off. Hidden widgets, widgets of other windows and
// widgets marked with markElidedOnPurpose are left out; a button without text has nothing to
// check but its place. Single lines are measured with the widget's font metrics, word-wrapped
// ones at the widget's width, rich text with a text document as QLabel lays it out.
std::vector<ClippedText> clippedTexts(const QWidget& window);

// Adds a test failure for each of them, `context` (the picture's name, say) in front.
void expectNoClippedTexts(const QWidget& window, const QString& context = {});

// Where a QLabel draws its text (its contents less the margin and the indent), and where each
// kind of button does, as Fusion (through QCommonStyle) lays it out: none for a tool button
// that shows its icon alone. In the widget's coordinates.
QRect labelTextRoom(const QLabel& label);
std::optional<QRect> buttonTextRoom(const QAbstractButton& button);

} // namespace vistrel::testing
