/*
 * Checks the configured site once, in `make`, and keeps a reduced origin from which `address`
 * builds request URLs. Origins and certificate files that fail the checks throw instead of
 * yielding a value.
 */
#include "model/MakerSite.h"

#include "model/MakerSiteError.h"

#include <QFile>
#include <QFileInfo>

namespace vistrel {

namespace {

// An origin in the web's sense: a request's path, query or credentials written into it
// would silently travel with every request built on it.
bool isHttpsOrigin(const QUrl& url) {
    // `port()` is -1 when no port is written, which passes; only an explicit 0 is refused.
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() &&
           url.userInfo().isEmpty() && url.port() != 0 &&
           (url.path().isEmpty() || url.path() == u"/") && !url.hasQuery() && !url.hasFragment();
}

// Opening the file tests real access; the handle closes again on return.
bool isReadableFile(const QString& path) {
    const QFileInfo info(path);
    QFile file(path);
    return info.isAbsolute() && info.isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace

MakerSite::MakerSite()
    : m_origin(QStringLiteral("https://maker.invalid")) {}

MakerSite::MakerSite(QUrl origin, std::optional<QString> extraCertificatesFile)
    : m_origin(std::move(origin))
    , m_extraCertificatesFile(std::move(extraCertificatesFile)) {}

MakerSite MakerSite::make(const QString& origin, const QString& extraCertificatesFile) {
    const QUrl url(origin, QUrl::StrictMode);
    // Surrounding white space is refused rather than trimmed away.
    if (origin.trimmed() != origin || !isHttpsOrigin(url))
        throw MakerSiteError(MakerSiteError::Case::invalidOrigin, origin);
    QUrl clean;
    clean.setScheme(url.scheme());
    clean.setHost(url.host());
    clean.setPort(url.port());
    if (extraCertificatesFile.isEmpty())
        return MakerSite(std::move(clean), std::nullopt);
    if (!isReadableFile(extraCertificatesFile))
        throw MakerSiteError(MakerSiteError::Case::unreadableCertificates, extraCertificatesFile);
    return MakerSite(std::move(clean), extraCertificatesFile);
}

bool MakerSite::isNamed() const {
    return !m_origin.host().endsWith(QStringLiteral(".invalid"));
}

QUrl MakerSite::address(const QString& path, const QString& fragment) const {
    QUrl url = m_origin;
    url.setPath(path);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

} // namespace vistrel
