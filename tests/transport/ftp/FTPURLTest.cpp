#include "transport/ftp/FTPURL.h"

#include "transport/ftp/FTPConnectionError.h"

#include <gtest/gtest.h>
#include <string_view>

namespace vistrel {
namespace {

using namespace std::string_view_literals;
using Case = FTPConnectionError::Case;

// Literals with their exact length, so a NUL or a lone surrogate stays in the text.
QString text(std::u16string_view units) {
    return QStringView(units).toString();
}

SyncProfile ftpProfile(RemoteProtocol protocol = RemoteProtocol::ftp, QString host = "H",
                       qint64 port = 21) {
    SyncProfile profile(QUuid(), QStringLiteral("site"));
    profile.connectionProtocol = protocol;
    profile.host = std::move(host);
    profile.port = port;
    return profile;
}

// What a call threw: its case and payload, or nothing when it returned.
struct Refusal {
    Case errorCase;
    QString text;
};

template <typename Call>
std::optional<Refusal> refusalOf(Call&& call) {
    try {
        call();
    } catch (const FTPConnectionError& error) {
        return Refusal{error.errorCase(), error.text()};
    }
    return std::nullopt;
}

const QString hostError = QStringLiteral("hôte, port ou chemin distant");

TEST(FTPURLTest, PathsArePercentEncodedPartByPartBelowAnEncodedRoot) {
    const struct {
        std::u16string_view path;
        bool isDirectory;
        const char* url;
    } cases[] = {
        {u"/", true, "ftp://H:21/%2F"},
        {u"/", false, "ftp://H:21/%2F"},
        {u"///", true, "ftp://H:21/%2F"},
        {u"/www", true, "ftp://H:21/%2Fwww/"},
        {u"/www", false, "ftp://H:21/%2Fwww"},
        {u"/www/", false, "ftp://H:21/%2Fwww"},
        {u"//www//", true, "ftp://H:21/%2Fwww/"},
        {u"/www/a b.txt", false, "ftp://H:21/%2Fwww/a%20b.txt"},
        {u"/www/été", false, "ftp://H:21/%2Fwww/%C3%A9t%C3%A9"},
        // The decomposed spelling is sent as it is, not normalised.
        {u"/www/e\u0301te\u0301", false, "ftp://H:21/%2Fwww/e%CC%81te%CC%81"},
        {u"/a//b", false, "ftp://H:21/%2Fa//b"},
        {u"/a//b", true, "ftp://H:21/%2Fa//b/"},
        {u"/www/.htaccess", false, "ftp://H:21/%2Fwww/.htaccess"},
        {u"/a..b/...", false, "ftp://H:21/%2Fa..b/..."},
        {u"/x/#?%;", false, "ftp://H:21/%2Fx/%23%3F%25%3B"},
        {u"/AZaz09-._~", false, "ftp://H:21/%2FAZaz09-._~"},
        {u"/!$&'()*+,=:@[]\\", false,
         "ftp://H:21/%2F%21%24%26%27%28%29%2A%2B%2C%3D%3A%40%5B%5D%5C"},
        {u"/%2F", false, "ftp://H:21/%2F%252F"},
        {u"/\u00A0\U0001F600", false, "ftp://H:21/%2F%C2%A0%F0%9F%98%80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ftpURL(ftpProfile(), text(c.path), c.isDirectory), QString::fromUtf8(c.url))
            << QString(text(c.path)).toStdString() << (c.isDirectory ? " (folder)" : "");
    }
}

TEST(FTPURLTest, SchemeHostAndPortFollowTheProfile) {
    const struct {
        RemoteProtocol protocol;
        std::u16string_view host;
        qint64 port;
        const char* url;
    } cases[] = {
        {RemoteProtocol::ftp, u"H", 21, "ftp://H:21/%2Fwww"},
        // Explicit FTPS and plain FTP share the scheme; the TLS level is set apart.
        {RemoteProtocol::ftpPlain, u"H", 21, "ftp://H:21/%2Fwww"},
        {RemoteProtocol::ftpsImplicit, u"H", 990, "ftps://H:990/%2Fwww"},
        {RemoteProtocol::ftp, u"  ftp.example.com\r\n", 21, "ftp://ftp.example.com:21/%2Fwww"},
        {RemoteProtocol::ftp, u"\u3000\tH\u2028", 21, "ftp://H:21/%2Fwww"},
        {RemoteProtocol::ftp, u"FTP.Example.COM", 21, "ftp://FTP.Example.COM:21/%2Fwww"},
        {RemoteProtocol::ftp, u"127.0.0.1", 2121, "ftp://127.0.0.1:2121/%2Fwww"},
        {RemoteProtocol::ftp, u"fe80::1", 21, "ftp://[fe80::1]:21/%2Fwww"},
        {RemoteProtocol::ftpsImplicit, u"::1", 990, "ftps://[::1]:990/%2Fwww"},
        {RemoteProtocol::ftp, u"[fe80::1]", 21, "ftp://[fe80::1]:21/%2Fwww"},
        // libcurl turns a name in another script into its ASCII form itself.
        {RemoteProtocol::ftp, u"bücher.example", 21, "ftp://bücher.example:21/%2Fwww"},
        {RemoteProtocol::ftp, u"H", 1, "ftp://H:1/%2Fwww"},
        {RemoteProtocol::ftp, u"H", 65535, "ftp://H:65535/%2Fwww"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            ftpURL(ftpProfile(c.protocol, text(c.host), c.port), QStringLiteral("/www"), false),
            QString::fromUtf8(c.url))
            << c.url;
    }
}

// What a refusal names: the protocol, the path itself, or the host, port or dot component.
enum class Refused { protocol, path, host };

TEST(FTPURLTest, RefusesWhatMustNotBeSentInTheOrderOfItsChecks) {
    const struct {
        RemoteProtocol protocol;
        std::u16string_view host;
        qint64 port;
        std::u16string_view path;
        Refused refused;
    } cases[] = {
        {RemoteProtocol::sftp, u"H", 21, u"/www", Refused::protocol},
        {RemoteProtocol::local, u"H", 21, u"/www", Refused::protocol},
        // The protocol comes before everything else.
        {RemoteProtocol::sftp, u"", 0, u"www", Refused::protocol},
        {RemoteProtocol::ftp, u"H", 21, u"www/a", Refused::path},
        {RemoteProtocol::ftp, u"H", 21, u"", Refused::path},
        {RemoteProtocol::ftp, u"H", 21, u"/a\tb", Refused::path},
        {RemoteProtocol::ftp, u"H", 21, u"/a\nb", Refused::path},
        {RemoteProtocol::ftp, u"H", 21, u"/a\0b"sv, Refused::path},
        {RemoteProtocol::ftp, u"H", 21, u"/a\u007Fb", Refused::path},
        {RemoteProtocol::ftp, u"H", 21, u"/a\u200Bb", Refused::path},
        {RemoteProtocol::ftp, u"H", 21, u"/a\u202Eb", Refused::path},
        // A path is checked before the host and the port.
        {RemoteProtocol::ftp, u"", 0, u"/a\tb", Refused::path},
        // No UTF-8 form to encode.
        {RemoteProtocol::ftp, u"H", 21, u"/a/\xD800", Refused::path},
        {RemoteProtocol::ftp, u"", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u" \r\n", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"H", 0, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"H", 65536, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"H", -21, u"/www", Refused::host},
        // 2^32 + 21 would pass as 21 if the port were cut to 32 bits.
        {RemoteProtocol::ftp, u"H", 4294967317, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp example.com", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp\texample.com", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp\u00A0example.com", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp\u2029example.com", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp\u0085example.com", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp\u200Bexample.com", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp\0example.com"sv, 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp\xDC00.com", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp.example.com/www", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp.example.com\\www", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"user@ftp.example.com", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp.example.com?x", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"ftp.example.com#x", 21, u"/www", Refused::host},
        {RemoteProtocol::ftp, u"H", 21, u"/a/../b", Refused::host},
        {RemoteProtocol::ftp, u"H", 21, u"/a/./b", Refused::host},
        {RemoteProtocol::ftp, u"H", 21, u"/..", Refused::host},
        {RemoteProtocol::ftp, u"H", 21, u"/www/.", Refused::host},
        {RemoteProtocol::ftp, u"H", 21, u"/www//../", Refused::host},
    };
    for (const auto& c : cases) {
        const SyncProfile profile = ftpProfile(c.protocol, text(c.host), c.port);
        const auto refusal = refusalOf([&] { ftpURL(profile, text(c.path), true); });
        const std::string label = text(c.host).toStdString() + " " + text(c.path).toStdString();
        ASSERT_TRUE(refusal.has_value()) << label;
        switch (c.refused) {
        case Refused::protocol:
            EXPECT_EQ(refusal->errorCase, Case::invalidProtocol) << label;
            break;
        case Refused::path:
            EXPECT_EQ(refusal->errorCase, Case::invalidPath) << label;
            EXPECT_EQ(refusal->text, text(c.path)) << label;
            break;
        case Refused::host:
            EXPECT_EQ(refusal->errorCase, Case::invalidPath) << label;
            EXPECT_EQ(refusal->text, hostError) << label;
            break;
        }
    }
}

TEST(FTPURLTest, TheHostErrorIsOneText) {
    EXPECT_EQ(ftpURLHostError, hostError);
    const auto refusal = refusalOf([] { ftpURL(ftpProfile(RemoteProtocol::ftp, {}), "/", true); });
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(FTPConnectionError::invalidPath(refusal->text).description(),
              QStringLiteral("Le chemin distant « hôte, port ou chemin distant » contient un "
                             "caractère non autorisé."));
}

TEST(FTPURLTest, CredentialsWithAControlCharacterAreRefused) {
    const struct {
        std::u16string_view username;
        std::u16string_view password;
        bool refused;
    } cases[] = {
        {u"", u"", false},
        {u"webmaster", u"pa ss wörd €", false},
        {u"jean.dupont@example.com", u"\u00A0", false},
        {u"we\tbmaster", u"secret", true},
        {u"webmaster", u"secret\n", true},
        {u"webmaster", u"se\0cret"sv, true},
        {u"web\u007Fmaster", u"secret", true},
        {u"webmaster", u"\u200Esecret", true},
        {u"webmaster", u"sec\u0085ret", true},
    };
    for (const auto& c : cases) {
        const auto refusal =
            refusalOf([&] { validateFTPCredentials(text(c.username), text(c.password)); });
        EXPECT_EQ(refusal.has_value(), c.refused) << text(c.username).toStdString();
        if (refusal) {
            EXPECT_EQ(refusal->errorCase, Case::invalidPath);
            EXPECT_EQ(refusal->text, QStringLiteral("identifiant"));
        }
    }
}

} // namespace
} // namespace vistrel
