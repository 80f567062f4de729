#pragma once

#include "model/MakerSite.h"

#include <QString>
#include <QUrl>

namespace vistrel {

// Whether `candidate` names a later version than `reference`. A version is 1 to 4 pieces
// separated by "." (empty pieces kept), each 1 to 6 ASCII digits; missing pieces count as 0.
// A text of either side that does not parse gives false.
bool isNewerVersion(const QString& candidate, const QString& reference);

// The running application's version: the application's version text when set, else "1.2.0".
QString appVersion();

// The version document on the maker's site, which the update check reads.
QUrl updateCheckEndpoint(const MakerSite& site);
// The download page: the site's root, at the fragment "telechargement".
QUrl downloadPage(const MakerSite& site);

} // namespace vistrel
