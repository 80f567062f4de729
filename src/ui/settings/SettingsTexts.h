#pragma once

#include "core/AppLanguage.h"
#include "core/Date.h"
#include "core/LocalizedText.h"

#include <QString>
#include <QTimeZone>

#include <array>
#include <optional>

namespace vistrel {

// The update card's line in `language`: "Jamais vérifié" before a first successful check, else
// "Dernière vérification : …" with the check's time relative to `now` in full words, then
// " · " and the newer version found ("Version … disponible") or "Vistrel est à jour".
QString updateStatusLine(const std::optional<Date>& lastCheck,
                         const std::optional<QString>& newerVersion, Date now, AppLanguage language,
                         const QTimeZone& zone = QTimeZone::systemTimeZone(),
                         const TranslationTables& tables = TranslationTables::bundled());

// How many of the tab bar's titles show, the first that fits: every title, only the selected
// one's, none.
enum class TabTitles { allTitles, selectedTitle, iconsOnly };
// The natural width of each of the three rows, in that order, against the screen's width less
// the 24 points of margin on each side; the last when none fits.
TabTitles fittingTabTitles(const std::array<int, 3>& rowWidths, int screenWidth);
inline constexpr int tabBarMargin = 24;

} // namespace vistrel
