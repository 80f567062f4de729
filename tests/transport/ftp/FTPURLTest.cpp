/*
 * Checks the URL that `ftpURL` builds from a profile and a remote path, the input it refuses, and
 * the same kind of refusal for a user name and password. Each test walks a local table: a row's
 * UTF-16 literals become `QString`s, a profile is built from them where one is needed, and the
 * call either returns a value to compare or throws an `FTPConnectionError` to inspect. The
 * expectations are non-fatal, so one bad row is reported and the following rows still run. The
 * tests share only the small builders at the top and no mutable state, so they can run in any
 * order.
 */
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
    // The length comes from the view, so the caller must get it right. A plain literal turned into
    // a `u16string_view` stops at its first NUL, which is why rows holding `\0` carry the `sv`
    // suffix: `u"/a\0b"sv` has four units, and without the suffix only `/a` would be tested.
    return QStringView(units).toString();
}

SyncProfile ftpProfile(RemoteProtocol protocol = RemoteProtocol::ftp,
                       QString host = QStringLiteral("H"), qint64 port = 21) {
    SyncProfile profile(QUuid(), QStringLiteral("site"));
    profile.connectionProtocol = protocol;
    profile.host = std::move(host);
    profile.port = port;
    return profile;
}

// What a call threw: its case and what it refused, or nothing when it returned.
struct Refusal {
    // Both members are values, so they can still be compared once the caught exception is gone.
    Case errorCase;
    ConnectionFieldProblem problem;
};

// Turns a throwing call into a value, so that accepted and refused rows can share one loop.
template <typename Call>
std::optional<Refusal> refusalOf(Call&& call) {
    try {
        // Only `FTPConnectionError` counts as a refusal. An exception of another type passes
        // through and fails the test instead of looking like an expected one.
        call();
    } catch (const FTPConnectionError& error) {
        return Refusal{error.errorCase(), error.fieldProblem()};
    }
    return std::nullopt;
}

// The first slash is sent as `%2F` because a plain slash after the authority is only a separator
// in an FTP URL, and the path would then start at the login directory instead of the root. Slashes
// at both ends collapse while inner ones stay: `//www//` as a folder loses its outer slashes, gets
// `%2F` in front and one `/` behind, giving `%2Fwww/`, whereas `/a//b` keeps its empty middle
// part. The root alone gets no closing slash, folder or not.
TEST(FTPURLTest, PathsArePercentEncodedPartByPartBelowAnEncodedRoot) {
    const struct {
        std::u16string_view path;
        // This flag alone decides the closing slash, not the path's own spelling: `/www/` passed
        // as a file ends in `%2Fwww`.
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
        // The label adds the folder flag because some paths appear twice and differ only by it.
        EXPECT_EQ(ftpURL(ftpProfile(), text(c.path), c.isDirectory), QString::fromUtf8(c.url))
            << QString(text(c.path)).toStdString() << (c.isDirectory ? " (folder)" : "");
    }
}

// White space around the host is dropped, Unicode spaces included, but letter case is kept. An
// IPv6 address needs brackets so that its colons are not read as the port separator; one that
// already has them must not get a second pair, so `fe80::1` and `[fe80::1]` give the same URL.
// Ports 1 and 65535 are the two ends of the accepted range.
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
        // The path stays fixed, so a difference can only come from the scheme, host or port.
        EXPECT_EQ(
            ftpURL(ftpProfile(c.protocol, text(c.host), c.port), QStringLiteral("/www"), false),
            QString::fromUtf8(c.url))
            << c.url;
    }
}

// What a refusal names: the protocol, or the field at fault, how, and the field's value.
using AddressField = ConnectionFieldProblem::Field;
using AddressKind = ConnectionFieldProblem::Kind;
// When `protocol` is true the other two members mean nothing and are not compared; their defaults
// merely fill the aggregate.
struct Refused {
    bool protocol = false;
    AddressField field = AddressField::host;
    AddressKind kind = AddressKind::empty;
};
constexpr Refused protocolRefused{true};
// Path, host and port refusals leave `protocol` false, which sends the row on to the field
// comparisons.
constexpr Refused pathRefused(AddressKind kind) {
    return {false, AddressField::remotePath, kind};
}
constexpr Refused hostRefused(AddressKind kind) {
    return {false, AddressField::host, kind};
}
constexpr Refused portRefused{false, AddressField::port, AddressKind::outOfRange};

// Rows with several faults at once pin the order: a wrong protocol wins over a bad path, and a bad
// path wins over an empty host and port 0. Reordering the checks changes which fault the user is
// told about first. White space that is trimmed at the ends of a host is refused inside it, and a
// host of white space alone counts as empty. Dot parts are refused wherever they stand, even after
// a doubled slash as in `/www//../`, while names such as `a..b` and `...` pass in the encoding
// test.
TEST(FTPURLTest, RefusesWhatMustNotBeSentInTheOrderOfItsChecks) {
    const struct {
        RemoteProtocol protocol;
        std::u16string_view host;
        qint64 port;
        std::u16string_view path;
        Refused refused;
    } cases[] = {
        {RemoteProtocol::sftp, u"H", 21, u"/www", protocolRefused},
        {RemoteProtocol::local, u"H", 21, u"/www", protocolRefused},
        // The protocol comes before everything else.
        {RemoteProtocol::sftp, u"", 0, u"www", protocolRefused},
        {RemoteProtocol::ftp, u"H", 21, u"www/a", pathRefused(AddressKind::relative)},
        {RemoteProtocol::ftp, u"H", 21, u"", pathRefused(AddressKind::relative)},
        {RemoteProtocol::ftp, u"H", 21, u"/a\tb", pathRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"H", 21, u"/a\nb", pathRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"H", 21, u"/a\0b"sv, pathRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"H", 21, u"/a\u007Fb", pathRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"H", 21, u"/a\u200Bb", pathRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"H", 21, u"/a\u202Eb", pathRefused(AddressKind::refusedCharacters)},
        // A path is checked before the host and the port.
        {RemoteProtocol::ftp, u"", 0, u"/a\tb", pathRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"", 0, u"/a/../b", pathRefused(AddressKind::dotComponent)},
        // No UTF-8 form to encode.
        {RemoteProtocol::ftp, u"H", 21, u"/a/\xD800", pathRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"", 21, u"/www", hostRefused(AddressKind::empty)},
        {RemoteProtocol::ftp, u" \r\n", 21, u"/www", hostRefused(AddressKind::empty)},
        {RemoteProtocol::ftp, u"H", 0, u"/www", portRefused},
        {RemoteProtocol::ftp, u"H", 65536, u"/www", portRefused},
        {RemoteProtocol::ftp, u"H", -21, u"/www", portRefused},
        // 2^32 + 21 would pass as 21 if the port were cut to 32 bits.
        {RemoteProtocol::ftp, u"H", 4294967317, u"/www", portRefused},
        {RemoteProtocol::ftp, u"ftp example.com", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp\texample.com", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp\u00A0example.com", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp\u2029example.com", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp\u0085example.com", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp\u200Bexample.com", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp\0example.com"sv, 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp\xDC00.com", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp.example.com/www", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp.example.com\\www", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"user@ftp.example.com", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp.example.com?x", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"ftp.example.com#x", 21, u"/www",
         hostRefused(AddressKind::refusedCharacters)},
        {RemoteProtocol::ftp, u"H", 21, u"/a/../b", pathRefused(AddressKind::dotComponent)},
        {RemoteProtocol::ftp, u"H", 21, u"/a/./b", pathRefused(AddressKind::dotComponent)},
        {RemoteProtocol::ftp, u"H", 21, u"/..", pathRefused(AddressKind::dotComponent)},
        {RemoteProtocol::ftp, u"H", 21, u"/www/.", pathRefused(AddressKind::dotComponent)},
        {RemoteProtocol::ftp, u"H", 21, u"/www//../", pathRefused(AddressKind::dotComponent)},
    };
    for (const auto& c : cases) {
        const SyncProfile profile = ftpProfile(c.protocol, text(c.host), c.port);
        const std::string label = text(c.host).toStdString() + " " + text(c.path).toStdString();
        try {
            // The result is not needed: returning at all means that the row was wrongly accepted.
            ftpURL(profile, text(c.path), true);
            ADD_FAILURE() << label << " was accepted";
        } catch (const FTPConnectionError& refusal) {
            if (c.refused.protocol) {
                EXPECT_EQ(refusal.errorCase(), Case::invalidProtocol) << label;
                // A protocol refusal is judged by its case alone, so the field comparisons below
                // must not run for it.
                continue;
            }
            // Host and port refusals carry `invalidPath` too, so the case does not tell the fields
            // apart; only `field` does.
            EXPECT_EQ(refusal.errorCase(), Case::invalidPath) << label;
            EXPECT_EQ(refusal.fieldProblem().field, c.refused.field) << label;
            EXPECT_EQ(refusal.fieldProblem().kind, c.refused.kind) << label;
            // The refusal must hold the field as it was entered, not a cleaned form. The host of a
            // space, CR and LF is reported as empty, yet its text is still those three characters,
            // and the port 4294967317 comes back whole.
            const QString value = c.refused.field == AddressField::remotePath ? text(c.path)
                                  : c.refused.field == AddressField::host     ? text(c.host)
                                                                          : QString::number(c.port);
            EXPECT_EQ(refusal.text(), value) << label;
        }
    }
}

// The message names the field and what in it was refused, invisible characters escaped, so
// neither a placeholder nor the raw byte reaches the user.
TEST(FTPURLTest, TheRefusalNamesTheFieldAndWhatItHolds) {
    const struct {
        std::u16string_view host;
        qint64 port;
        std::u16string_view path;
        const char* french;
    } cases[] = {
        {u"a b", 21, u"/",
         "Caractères refusés dans l’hôte « a b » : espace. Saisissez seulement "
         "le nom ou l’adresse IP du serveur, sans protocole, identifiant ni "
         "chemin."},
        {u"a\nb", 21, u"/",
         "Caractères refusés dans l’hôte « a\\x0ab » : \\x0a. Saisissez "
         "seulement le nom ou l’adresse IP du serveur, sans protocole, "
         "identifiant ni chemin."},
        {u"a@host", 21, u"/",
         "Caractères refusés dans l’hôte « a@host » : @. Saisissez "
         "seulement le nom ou l’adresse IP du serveur, sans protocole, "
         "identifiant ni chemin."},
        {u"ftp://a@host", 21, u"/",
         "Caractères refusés dans l’hôte « ftp://a@host » : /, @. "
         "Saisissez seulement le nom ou l’adresse IP du serveur, sans "
         "protocole, identifiant ni chemin."},
        {u"", 21, u"/", "Aucun hôte n’est indiqué. Saisissez le nom ou l’adresse IP du serveur."},
        {u"H", 0, u"/", "Le port 0 n’est pas valide. Saisissez un port entre 1 et 65535."},
        {u"H", 21, u"/www/../etc",
         "Le chemin distant « /www/../etc » contient l’élément « .. », qui n’est pas accepté."},
        {u"H", 21, u"/www\x1b[2J",
         "Caractères refusés dans le chemin distant « /www\\x1b[2J » : \\x1b."},
        {u"H", 21, u"/a\u202Eb",
         "Caractères refusés dans le chemin distant « /a\\u202eb » : "
         "\\u202e."},
        {u"H", 21, u"www", "Le chemin distant « www » doit commencer par « / »."},
    };
    for (const auto& c : cases) {
        try {
            ftpURL(ftpProfile(RemoteProtocol::ftp, text(c.host), c.port), text(c.path), true);
            ADD_FAILURE() << c.french << " was accepted";
        } catch (const FTPConnectionError& refusal) {
            EXPECT_EQ(refusal.description(), QString::fromUtf8(c.french));
            // A raw escape character could drive a terminal that prints the message; the row with
            // `\x1b[2J` is the one that exercises this.
            EXPECT_FALSE(refusal.description().contains(QChar(0x1B)));
        }
    }
    // In the user's language too.
    const auto english = [](const QString& host) {
        try {
            ftpURL(ftpProfile(RemoteProtocol::ftp, host), QStringLiteral("/"), true);
        } catch (const FTPConnectionError& refusal) {
            return *refusal.userMessage(false, AppLanguage::english, TranslationTables::bundled());
        }
        // Reached only when nothing was thrown. The empty text then fails the comparison below, so
        // a missing refusal is still reported.
        return QString();
    };
    EXPECT_EQ(english(QStringLiteral("a\tb")),
              QStringLiteral("Characters not allowed in the host “a\\x09b”: \\x09. Enter only the "
                             "name or the IP address of the server, without a protocol, user name "
                             "or path."));
}

// FTP commands are lines of text, so a line break inside a user name or password would end the
// command early. Empty values, spaces, accents and a no-break space pass, although the last is
// refused inside a host. Tab, NUL, DEL, U+0085 and the invisible mark U+200E are refused, with
// rows placing the fault in one field or the other.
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
        // Covers both directions, a row refused by mistake and one let through. The label shows
        // the user name only.
        EXPECT_EQ(refusal.has_value(), c.refused) << text(c.username).toStdString();
        // A missing refusal was already reported above, so it must not be dereferenced here.
        if (refusal) {
            EXPECT_EQ(refusal->errorCase, Case::invalidPath);
            // One shared problem value stands for both fields, so the refusal does not say which
            // of them was at fault.
            EXPECT_EQ(refusal->problem, credentialsProblem());
        }
    }
    // The message names the field, and never what the password holds.
    try {
        // The closing line feed is what triggers the refusal; the rest of the password serves as a
        // marker to search for afterwards.
        validateFTPCredentials(QStringLiteral("webmaster"), QStringLiteral("s3cret\n"));
        ADD_FAILURE() << "accepted";
    } catch (const FTPConnectionError& refusal) {
        EXPECT_EQ(refusal.description(),
                  QStringLiteral("L’identifiant ou le mot de passe contient un caractère de "
                                 "contrôle : il ne peut pas être envoyé au serveur."));
        // The debug text is a separate output from the user's message, so it needs its own check
        // that the password stays out of it.
        EXPECT_FALSE(refusal.debugDescription().contains(QStringLiteral("s3cret")));
    }
}

} // namespace
} // namespace vistrel
