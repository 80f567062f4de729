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

// The running system's version, which a published minimum is compared with.
struct SystemVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    // The three numbers joined by "." (Debian 12 gives "12.0.0").
    QString text() const;
    // The first three pieces of a dotted text, missing ones as 0, nothing when a piece is not
    // a number.
    static std::optional<SystemVersion> parse(const QString& text);
};

// The running system's version as the update check reads it.
using SystemVersionProvider = std::function<std::optional<SystemVersion>()>;
// `QSysInfo::productVersion()`: "12" on Debian 12, nothing where the system gives no number.
std::optional<SystemVersion> runningSystemVersion();

// What the update check knows of an answer once its body is read.
struct UpdateAnswer {
    // The answer's own address; Qt gives the requested one, since redirections are refused.
    QUrl url;
    // The HTTP status; nothing when the answer is not an HTTP response.
    std::optional<int> status;
    QByteArray body;
};

// The published version to offer, from an answer to a request for `endpoint`, or nothing when
// none is published or the published one needs a newer system than `system`. A minimum stated
// as a version this system cannot be compared with (no system version) hides nothing. Throws
// UpdateCheckError for every answer it refuses.
std::optional<QString> validatedVersion(const UpdateAnswer& answer, const QUrl& endpoint,
                                        const std::optional<SystemVersion>& system);

// How a fetch reaches the maker's site.
struct UpdateFetchOptions {
    // The transfer gives up after this long without progress.
    int transferTimeoutMilliseconds = 15000;
    SystemVersionProvider systemVersion = runningSystemVersion;
    // Sent in the User-Agent.
    QString version;
    QString build;
};

// The bytes an answer's body may hold; one more and the answer is refused unread.
inline constexpr qint64 maximumVersionDocumentSize = 65536;

// Asks the maker's site which version is published, one request with a manager of its own:
// no redirection followed, no cookie or cache, the site's extra CA certificates trusted. Gives
// the version to offer, or nothing; throws UpdateCheckError for a refused answer and
// UpdateTransportError when the site could not be reached. Runs on the calling (main) thread.
QCoro::Task<std::optional<QString>> fetchPublishedVersion(MakerSite site,
                                                          UpdateFetchOptions options);

} // namespace vistrel
