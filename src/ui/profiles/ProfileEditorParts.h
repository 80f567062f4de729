#pragma once

#include "ui/design/AppFont.h"

#include <QFrame>

#include <functional>

class QWidget;

namespace vistrel {

// The title of a card of the editor's pages: 15 points, semibold, scaled with the text size.
AppFont cardTitleFont();

// A thin line between the parts of a card or a page, across (horizontal) or up (vertical).
QFrame* dividerLine(Qt::Orientation orientation = Qt::Horizontal);

// Runs `follow` on the next turn of the event loop, after the view model has projected what a
// command changed: a control the model did not take (a switch turned while refused) goes back
// to the model's value even when no new state comes.
void followNextTurn(QWidget* page, std::function<void()> follow);

} // namespace vistrel
