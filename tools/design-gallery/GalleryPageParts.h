#pragma once

class QWidget;

namespace vistrel::gallery {

// The parts every page opens with: the page header with and without controls, its help
// explanation as it opens, and a field flashed by the highlight.
QWidget* pageParts();
// The profile editor's shared pieces: the tab bar in its three arrangements, and the card
// shown while no profile exists.
QWidget* profileParts();

} // namespace vistrel::gallery
