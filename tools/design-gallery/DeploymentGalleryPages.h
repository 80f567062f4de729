#pragma once

class QWidget;

namespace vistrel::gallery {

// The deployment screen's own pieces: path texts at three widths, the target-folder icon,
// metric tiles and state badges.
QWidget* deploymentPieces();
// The action buttons in each style and state.
QWidget* deploymentActions();

} // namespace vistrel::gallery
