#pragma once

#include "core/Date.h"
#include "model/MakerSite.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// The numbers of a dotted version text: 1 to 4 pieces separated by "." (empty pieces kept, so
// "1..2" and "1.2." are refused), each 1 to 6 ASCII digits; nothing when the text is not such
// a version.
std::optional<std::vector<int>> versionComponents(const QString& text);

// Whether `candidate` names a later version than `reference`; missing pieces count as 0, so
// 1.2.0 is not newer than 1.2. A text of either side that does not parse gives false.
bool isNewerVersion(const QString& candidate, const QString& reference);

// Whether an automatic check should start at `now`: never within an hour of the last attempt
// (one dated after `now` does not hold it back), else when no check ever succeeded, when the
// last success is dated after `now` (the clock was set back) or a day old.
bool isCheckDue(const std::optional<Date>& lastCheck, const std::optional<Date>& lastAttempt,
                Date now);

// The version document on the maker's site, which the update check reads.
QUrl updateCheckEndpoint(const MakerSite& site);
// The download page: the site's root, at the fragment "telechargement".
QUrl downloadPage(const MakerSite& site);

// What the update check knows of an answer once its body is read.
struct UpdateAnswer {
    // The answer's own address; Qt gives the requested one, since redirections are refused.
    QUrl url;
    // The HTTP status; nothing when the answer is not an HTTP response.
    std::optional<int> status;
    QByteArray body;
};

// The published version to offer, from an answer to a request for `endpoint`, or nothing when
// none is published. "minimumMacOS" must be a string when present, like "version", but states
// the minimum of another system and never hides a version here. Throws UpdateCheckError for
// every answer it refuses.
std::optional<QString> validatedVersion(const UpdateAnswer& answer, const QUrl& endpoint);

// How a fetch reaches the maker's site.
struct UpdateFetchOptions {
    // The transfer gives up after this long without progress.
    int transferTimeoutMilliseconds = 15000;
    // The whole check gives up after this long, however steadily a peer trickles bytes: the
    // document is small, and a check that never ends would hold back every later one.
    int deadlineMilliseconds = 30000;
    // Sent in the User-Agent.
    QString version;
    QString build;
};

// The bytes an answer's body may hold; one more and the answer is refused unread.
inline constexpr qint64 maximumVersionDocumentSize = 65536;

// Asks the maker's site which version is published, one request with a manager of its own:
// no redirection followed, no cookie or cache, the site's extra CA certificates trusted. Gives
// the version to offer, or nothing; throws UpdateCheckError for a refused answer and
// UpdateTransportError when the site could not be reached or the deadline passed. Runs on the
// calling (main) thread.
QCoro::Task<std::optional<QString>> fetchPublishedVersion(MakerSite site,
                                                          UpdateFetchOptions options);

} // namespace vistrel
