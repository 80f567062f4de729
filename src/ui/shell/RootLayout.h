#pragma once

#include "app/AppNavigation.h"
#include "ui/design/Symbol.h"

#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace vistrel {

// The layout rules of the main window's content: the sidebar's sections, the widths the
// two columns need, the band that makes room for the button bringing the sidebar back, and
// how the window widens when its content needs more room.
namespace rootLayout {

struct SectionRow {
    AppSection section;
    // The French key of the row's title (the section's raw value).
    QString title;
    Symbol symbol;
};
// The five sections in the sidebar's order; a divider stands before "Réglages".
const std::array<SectionRow, 5>& sectionRows();

inline constexpr int sidebarMinimumWidth = 210;
inline constexpr int sidebarIdealWidth = 235;
inline constexpr int sidebarMaximumWidth = 280;
inline constexpr int detailMinimumWidth = 560;

// The content's minimum width: the detail column's 560 alone while the sidebar is collapsed
// or not measured yet, else plus the sidebar's width held to 210…280 (rounded up).
int minimumWidth(bool sidebarCollapsed, double sidebarWidth);

// The band above the screens while the detail column starts near the window's left edge
// (the sidebar collapsed): 52 points less the top inset, never negative. Nothing at 150 or
// more.
std::optional<int> topBandHeight(double detailLeading, double topInset);

// The frame a window takes so its content is at least `contentWidth` wide: it grows to the
// right while it fits, slides left rather than leave `available`, never grows beyond the
// available width, never shrinks, keeps its height and vertical position. `extraWidth` is
// what the frame adds to the content. A full-screen window is left alone.
QRect widenedFrame(const QRect& frame, int extraWidth, int contentWidth, const QRect& available,
                   bool fullScreen);

} // namespace rootLayout

} // namespace vistrel
