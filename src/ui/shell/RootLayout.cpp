/*
 * Holds the main window's layout rules as functions of plain numbers and rectangles, with no
 * widget touched, so a caller measures, asks and applies the result itself.
 */
#include "ui/shell/RootLayout.h"

#include "core/LocalizedText.h"

#include <algorithm>
#include <cmath>

namespace vistrel::rootLayout {

const std::array<SectionRow, 5>& sectionRows() {
    using S = AppSection;
    static const std::array<SectionRow, 5> rows{{
        {S::deployment, Fr::text("Auto-déploiement"), Symbol::icloudAndArrowUp},
        {S::manualDeployment, Fr::text("Déploiement manuel"), Symbol::arrowLeftArrowRight},
        {S::history, Fr::text("Historique"), Symbol::clockArrowCirclepath},
        {S::profiles, Fr::text("Profils"), Symbol::personCropRectangleStack},
        {S::settings, Fr::text("Réglages"), Symbol::gearshape},
    }};
    return rows;
}

int minimumWidth(bool sidebarCollapsed, double sidebarWidth) {
    if (sidebarCollapsed || sidebarWidth <= 0)
        return detailMinimumWidth;
    if (sidebarWidth <= sidebarMinimumWidth)
        return sidebarMinimumWidth + detailMinimumWidth;
    // A sidebar of 234.2 gives 235 + 560 = 795; one of 400 is held to 280 and gives 840.
    return static_cast<int>(std::ceil(std::min<double>(sidebarWidth, sidebarMaximumWidth))) +
           detailMinimumWidth;
}

std::optional<int> topBandHeight(double detailLeading, double topInset) {
    if (detailLeading >= 150)
        return std::nullopt;
    // An inset of 12 leaves 40. A result of 0 still means a band, unlike nullopt.
    return std::max(0, static_cast<int>(std::lround(52 - topInset)));
}

QRect widenedFrame(const QRect& frame, int extraWidth, int contentWidth, const QRect& available,
                   bool fullScreen) {
    if (fullScreen || frame.width() - extraWidth >= contentWidth)
        return frame;
    const int targetWidth = contentWidth + extraWidth;
    // Without a known screen the area starts at the frame, so the window grows in place.
    const QRect area = available.isValid()
                           ? available
                           : QRect(frame.topLeft(), QSize(targetWidth, frame.height()));
    const int width = std::max(frame.width(), std::min(area.width(), targetWidth));
    // With an area from 0 to 1600, a frame at 1000 that must be 840 wide moves to 760.
    const int x = std::max(area.left(), std::min(area.left() + area.width() - width, frame.x()));
    return {x, frame.y(), width, frame.height()};
}

} // namespace vistrel::rootLayout
