#pragma once

class QWidget;

namespace vistrel {

struct RemoteEditingComparison;

// How the remote editing card's parts arrange themselves with the width they get: each takes
// its narrow form as its least width, so the card narrows with the screen.
namespace editingLayout {

// Both versions of a conflict, side by side from 454 wide, else one above the other.
QWidget* makeComparison(const RemoteEditingComparison& comparison, QWidget* parent);
// The card's title line: `titles` with `button` beside them while they fit, else the button on
// a line of its own at the trailing edge.
QWidget* makeHeaderRow(QWidget* titles, QWidget* button);
// After the button's text or presence changed.
void rearrangeHeaderRow(QWidget* row);
// A session's row: information, badge and actions on one line while they fit, else the
// actions on a second line, one above the other when narrower still.
QWidget* makeEditingRow(QWidget* information, QWidget* badge, QWidget* actions);

} // namespace editingLayout

} // namespace vistrel
