#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace vistrel {

// The maker's web site, the one peer of every HTTPS request the application makes (the
// update check, feedback): its origin and, optionally, a file of further CA certificates
// trusted for it besides the system's (a test server's own authority, say). It is a build
// setting handed down by the composition root, so tests reach a server on loopback and no
// address is written into the features. A value is always valid.
class MakerSite {
public:
    // The site of a build that names none: the reserved ".invalid" domain resolves nowhere.
    MakerSite();

    // `origin`: "https://" and a host, with an optional port and at most a final "/";
    // `extraCertificatesFile`: empty for none, else an absolute path to a readable file.
    // Throws MakerSiteError for anything else.
    static MakerSite make(const QString& origin, const QString& extraCertificatesFile = {});

    // Whether the build names a site. The default's reserved domain is no site at all: nothing
    // is ever sent to it, and the places that would reach it say the build has none rather
    // than blame the user's connection.
    bool isNamed() const;

    // Scheme, host and port only.
    const QUrl& origin() const { return m_origin; }
    const std::optional<QString>& extraCertificatesFile() const { return m_extraCertificatesFile; }

    // `path` (starting with "/") on the site, with `fragment` when it is not empty.
    QUrl address(const QString& path, const QString& fragment = {}) const;

    friend bool operator==(const MakerSite&, const MakerSite&) = default;

private:
    MakerSite(QUrl origin, std::optional<QString> extraCertificatesFile);

    QUrl m_origin;
    std::optional<QString> m_extraCertificatesFile;
};

} // namespace vistrel
