#pragma once

class QWidget;

namespace vistrel::gallery {

// The parts every page opens with: the page header with and without controls, its help
// explanation as it opens, and a field flashed by the highlight.
QWidget* pageParts();

} // namespace vistrel::gallery
