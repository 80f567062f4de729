#include "model/MakerSite.h"

#include "model/Feedback.h"
#include "model/MakerSiteError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

std::optional<MakerSiteError::Case> refusal(const QString& origin, const QString& file = {}) {
    try {
        MakerSite::make(origin, file);
        return std::nullopt;
    } catch (const MakerSiteError& error) {
        return error.errorCase();
    }
}

TEST(MakerSiteTest, OnlyAnHttpsOriginIsAccepted) {
    struct Case {
        const char* origin;
        const char* kept; // nothing: refused
    };
    const Case cases[] = {
        {"https://maker.invalid", "https://maker.invalid"},
        {"https://www.example.org/", "https://www.example.org"},
        {"HTTPS://Example.ORG", "https://example.org"},
        {"https://127.0.0.1:8443", "https://127.0.0.1:8443"},
        {"https://[::1]:8443/", "https://[::1]:8443"},
        {"http://example.org", nullptr},
        {"ftp://example.org", nullptr},
        {"example.org", nullptr},
        {"https://", nullptr},
        {"https:///path", nullptr},
        {"https://example.org/app", nullptr},
        {"https://example.org//", nullptr},
        {"https://example.org?x=1", nullptr},
        {"https://example.org/?", nullptr},
        {"https://example.org#top", nullptr},
        {"https://ada@example.org", nullptr},
        {"https://ada:secret@example.org", nullptr},
        {"https://example.org:0", nullptr},
        {"https://example.org:99999", nullptr},
        {"https://exa mple.org", nullptr},
        {" https://example.org", nullptr},
        {"https://example.org\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const QString origin = QString::fromUtf8(c.origin);
        SCOPED_TRACE(c.origin);
        if (c.kept) {
            const MakerSite site = MakerSite::make(origin);
            EXPECT_EQ(site.origin().toString(), QString::fromUtf8(c.kept));
            EXPECT_FALSE(site.extraCertificatesFile());
        } else {
            EXPECT_EQ(refusal(origin), MakerSiteError::Case::invalidOrigin);
        }
    }
}

TEST(MakerSiteTest, TheExtraCertificatesMustBeAReadableFileGivenByAbsolutePath) {
    const QTemporaryDir folder;
    const QString certificates = folder.filePath(QStringLiteral("ca.pem"));
    QFile file(certificates);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-----BEGIN CERTIFICATE-----\n");
    file.close();
    const QString origin = QStringLiteral("https://127.0.0.1:8443");

    EXPECT_EQ(MakerSite::make(origin, certificates).extraCertificatesFile(), certificates);

    using Case = MakerSiteError::Case;
    EXPECT_EQ(refusal(origin, folder.filePath(QStringLiteral("missing.pem"))),
              Case::unreadableCertificates);
    EXPECT_EQ(refusal(origin, folder.path()), Case::unreadableCertificates);
    EXPECT_EQ(refusal(origin, QStringLiteral("ca.pem")), Case::unreadableCertificates);
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(certificates).constData(), 0), 0);
        EXPECT_EQ(refusal(origin, certificates), Case::unreadableCertificates);
    }
}

// The message printed at start-up says which setting holds what.
TEST(MakerSiteTest, TheErrorNamesTheValueGiven) {
    const auto errorOf = [](const QString& origin, const QString& file) {
        try {
            MakerSite::make(origin, file);
        } catch (const MakerSiteError& error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    };
    EXPECT_EQ(errorOf(QStringLiteral("http://example.org/app"), QString()),
              QStringLiteral("L’adresse du site de l’éditeur « http://example.org/app » n’est "
                             "pas valable : indiquez une origine https (schéma, hôte et port "
                             "éventuel), sans chemin, requête, fragment ni identifiants."));
    EXPECT_EQ(errorOf(QStringLiteral("https://example.org"), QStringLiteral("/nowhere/ca.pem")),
              QStringLiteral("Le fichier de certificats d’autorité du site de l’éditeur "
                             "« /nowhere/ca.pem » ne peut pas être lu."));
}

TEST(MakerSiteTest, AddressesAreBuiltOnTheOriginAndTheDefaultPointsNowhere) {
    const MakerSite site = MakerSite::make(QStringLiteral("https://127.0.0.1:8443/"));
    EXPECT_EQ(site.address(QStringLiteral("/version.php")).toString(),
              QStringLiteral("https://127.0.0.1:8443/version.php"));
    EXPECT_EQ(site.address(QStringLiteral("/"), QStringLiteral("telechargement")).toString(),
              QStringLiteral("https://127.0.0.1:8443/#telechargement"));

    EXPECT_EQ(MakerSite(), MakerSite::make(QStringLiteral("https://maker.invalid")));
}

} // namespace
} // namespace vistrel
