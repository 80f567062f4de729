// The one judgement of a profile's host, port and remote root that the profile editor, the
// import of archives and every transport share, and the words the user reads of it.
#include "model/ServerAddress.h"

#include "model/ErrorFixtures.h"
#include "model/SyncProfile.h"

#include <gtest/gtest.h>
#include <string_view>

namespace vistrel {
namespace {

using namespace std::string_view_literals;
using AddressField = ConnectionFieldProblem::Field;
using AddressKind = ConnectionFieldProblem::Kind;

// Takes a view that knows its length, so a case can hold a NUL or half of a surrogate pair and
// still reach the code under test whole. A plain pointer would end "h\0ost" after the "h", which
// is why that case also carries the sv suffix.
QString text(std::u16string_view units) {
    return QStringView(units).toString();
}

TEST(ServerAddressTest, AHostIsJudgedTrimmedAndEveryRefusedCharacterNamedOnce) {
    const struct {
        std::u16string_view host;
        // Expected code points in order of first appearance, without repeats: "a b c\td" holds two
        // spaces and a tab and gives space, tab. They are 32-bit so that a lone surrogate such as
        // 0xD800 can be named too. An empty list means the host is accepted.
        std::vector<char32_t> refused;
    } cases[] = {
        {u"ftp.example.com", {}},
        {u"  ftp.example.com\r\n", {}},
        {u"127.0.0.1", {}},
        {u"fe80::1", {}},
        {u"[::1]", {}},
        {u"bücher.example", {}},
        // Incomplete, not refused: the connection test says what is missing.
        {u"", {}},
        {u"a b", {U' '}},
        {u"a\nb", {U'\n'}},
        {u"a@host", {U'@'}},
        {u"ftp://a@host", {U'/', U'@'}},
        {u"a b c\td", {U' ', U'\t'}},
        {u"h\u200Bost", {U'\u200B'}},
        {u"h\u00A0ost", {U'\u00A0'}},
        {u"h\0ost"sv, {U'\0'}},
        {u"h\xD800ost", {char32_t(0xD800)}},
        {u"host?x#y\\z", {U'?', U'#', U'\\'}},
    };
    for (const auto& c : cases) {
        const std::optional<ConnectionFieldProblem> problem = hostProblem(text(c.host));
        const std::string label = text(c.host).toStdString();
        // Accepted hosts have no problem to look into, so the loop goes on before the checks that
        // dereference one.
        if (c.refused.empty()) {
            EXPECT_FALSE(problem) << label;
            continue;
        }
        // An assertion rather than an expectation, because the lines below dereference the
        // optional. A missing problem ends the whole test here.
        ASSERT_TRUE(problem) << label;
        EXPECT_EQ(problem->field, AddressField::host) << label;
        EXPECT_EQ(problem->kind, AddressKind::refusedCharacters) << label;
        EXPECT_EQ(problem->characters, c.refused) << label;
        EXPECT_EQ(problem->value, text(c.host)) << label;
    }
}

// The checks work on components and not on raw text: "/www/a..b/.htaccess" passes because its dots
// are part of longer names, while a component that is exactly "." or ".." is refused. Spaces and
// accented letters inside a name are fine; control characters, the direction override U+202E and
// lone surrogates are not.
TEST(ServerAddressTest, ARemoteRootMustBeAbsoluteVisibleAndWithoutDotParts) {
    const struct {
        std::u16string_view root;
        // The reason expected, or nullopt for a root that is accepted. "./www" is expected as
        // relative and not as a dot component, so the missing leading slash is reported ahead of
        // the dot.
        std::optional<AddressKind> kind;
    } cases[] = {
        {u"/", std::nullopt},
        // Stored empty, or with the spaces a paste brings, it is still the root.
        {u"", std::nullopt},
        {u"  /www  ", std::nullopt},
        {u"/www/a..b/.htaccess", std::nullopt},
        {u"/www/a b/été", std::nullopt},
        {u"www", AddressKind::relative},
        {u"./www", AddressKind::relative},
        {u"/www/../etc", AddressKind::dotComponent},
        {u"/www/.", AddressKind::dotComponent},
        {u"/www\x1b[2J", AddressKind::refusedCharacters},
        {u"/www\n", AddressKind::refusedCharacters},
        {u"/a\u202Eb", AddressKind::refusedCharacters},
        {u"/a\xDC00", AddressKind::refusedCharacters},
    };
    for (const auto& c : cases) {
        const std::optional<ConnectionFieldProblem> problem = remoteRootProblem(text(c.root));
        const std::string label = text(c.root).toStdString();
        // Compares presence first and stops on a mismatch. After it, an absent problem means that
        // none was expected, and a present one guarantees that c.kind can be dereferenced.
        ASSERT_EQ(problem.has_value(), c.kind.has_value()) << label;
        if (!problem)
            continue;
        EXPECT_EQ(problem->field, AddressField::remotePath) << label;
        EXPECT_EQ(problem->kind, *c.kind) << label;
        // The value is the root as given, not a trimmed copy: for "/www\n" it still ends with the
        // line feed. That case also shows that trimming a root is narrower than trimming a host,
        // since outer spaces are dropped but a trailing line feed is refused.
        EXPECT_EQ(problem->value, text(c.root)) << label;
    }
    // The limit counts the leading slash: 1 + 4095 = 4096 characters is the longest root accepted,
    // and one more is too long.
    EXPECT_EQ(remoteRootProblem(u'/' + QString(4095, u'a')), std::nullopt);
    EXPECT_EQ(remoteRootProblem(u'/' + QString(4096, u'a'))->kind, AddressKind::tooLong);
    // A path about to be sent is not the stored root: empty and untrimmed mean nothing.
    EXPECT_EQ(remotePathProblem(QString())->kind, AddressKind::relative);
    // The leading space is taken as part of the path, which therefore does not start with a slash.
    // The same kind of padding was accepted in a stored root above.
    EXPECT_EQ(remotePathProblem(QStringLiteral(" /www"))->kind, AddressKind::relative);
    EXPECT_EQ(remotePathProblem(QStringLiteral("/www")), std::nullopt);
}

// One profile is changed step by step, so each expectation depends on the assignments before it.
// Where a problem is expected, only the host or the port is wrong at that moment, which ties the
// result to a single cause.
TEST(ServerAddressTest, TheAddressATransportUsesNeedsAHostAndAPort) {
    SyncProfile profile(QUuid::createUuid(), QStringLiteral("Site"));
    profile.host = QStringLiteral(" ftp.example.com ");
    profile.port = 21;
    EXPECT_EQ(serverAddressProblem(profile), std::nullopt);
    // One past the largest 16-bit port. The profile's field can hold it, so the range has to be
    // checked here and is not ensured by the type.
    profile.port = 65536;
    EXPECT_EQ(serverAddressProblem(profile)->field, AddressField::port);
    profile.port = 0;
    // The value is the port written as decimal text, ready to be quoted in the message.
    EXPECT_EQ(serverAddressProblem(profile)->value, QStringLiteral("0"));
    // The port is made valid again so that the host alone decides the next two results.
    profile.port = 22;
    // Nothing is left after trimming. hostProblem accepts an empty host as incomplete, but an
    // address about to be used cannot do without one, so the kind here is empty.
    profile.host = QStringLiteral(" \t");
    EXPECT_EQ(serverAddressProblem(profile)->kind, AddressKind::empty);
    profile.host = QStringLiteral("user@ftp.example.com");
    EXPECT_EQ(serverAddressProblem(profile)->characters, std::vector<char32_t>{U'@'});
}

TEST(ServerAddressTest, TheUserReadsTheFieldAndWhatItHoldsInEveryLanguage) {
    // Some problems come from the real checks, others are built by hand with the field, the kind
    // and the value first. In the texts a space is spelled out as a word and an escape character
    // appears as \x1b, both in the quoted value and in the list, so the user can see what was
    // refused. The credentials and length messages quote no value at all.
    const std::pair<ConnectionFieldProblem, testing::Texts> cases[] = {
        {*hostProblem(QStringLiteral("ftp://a b")),
         testing::inAllLanguages(
             "Caractères refusés dans l’hôte « ftp://a b » : /, espace. Saisissez seulement le nom "
             "ou l’adresse IP du serveur, sans protocole, identifiant ni chemin.",
             "Characters not allowed in the host “ftp://a b”: /, space. Enter only the name or "
             "the IP address of the server, without a protocol, user name or path.",
             "Carateres recusados no anfitrião « ftp://a b »: /, espaço. Introduza apenas o nome "
             "ou o endereço IP do servidor, sem protocolo, utilizador nem caminho.",
             "Caracteres no admitidos en el host « ftp://a b »: /, espacio. Introduzca solo el "
             "nombre o la dirección IP del servidor, sin protocolo, usuario ni ruta.",
             "Caratteri non ammessi nell’host « ftp://a b »: /, spazio. Inserisci solo il nome o "
             "l’indirizzo IP del server, senza protocollo, nome utente né percorso.",
             "Niet toegestane tekens in de host “ftp://a b”: /, spatie. Voer alleen de naam of "
             "het IP-adres van de server in, zonder protocol, gebruikersnaam of pad.")},
        {ConnectionFieldProblem{AddressField::host, AddressKind::empty, {}, {}, {}},
         testing::inAllLanguages(
             "Aucun hôte n’est indiqué. Saisissez le nom ou l’adresse IP du serveur.",
             "No host is given. Enter the name or the IP address of the server.",
             "Não foi indicado nenhum anfitrião. Introduza o nome ou o endereço IP do servidor.",
             "No se ha indicado ningún host. Introduzca el nombre o la dirección IP del servidor.",
             "Nessun host indicato. Inserisci il nome o l’indirizzo IP del server.",
             "Er is geen host opgegeven. Voer de naam of het IP-adres van de server in.")},
        {ConnectionFieldProblem{
             AddressField::port, AddressKind::outOfRange, QStringLiteral("70000"), {}, {}},
         testing::inAllLanguages(
             "Le port 70000 n’est pas valide. Saisissez un port entre 1 et 65535.",
             "Port 70000 is not valid. Enter a port between 1 and 65535.",
             "A porta 70000 não é válida. Introduza uma porta entre 1 e 65535.",
             "El puerto 70000 no es válido. Introduzca un puerto entre 1 y 65535.",
             "La porta 70000 non è valida. Inserisci una porta tra 1 e 65535.",
             "Poort 70000 is ongeldig. Voer een poort tussen 1 en 65535 in.")},
        {credentialsProblem(),
         testing::inAllLanguages(
             "L’identifiant ou le mot de passe contient un caractère de contrôle : il ne peut pas "
             "être envoyé au serveur.",
             "The user name or the password contains a control character: it cannot be sent to "
             "the server.",
             "O utilizador ou a palavra-passe contém um caráter de controlo: não pode ser enviado "
             "para o servidor.",
             "El usuario o la contraseña contiene un carácter de control: no se puede enviar al "
             "servidor.",
             "Il nome utente o la password contiene un carattere di controllo: non può essere "
             "inviato al server.",
             "De gebruikersnaam of het wachtwoord bevat een stuurteken: het kan niet naar de "
             "server worden verzonden.")},
        {*remoteRootProblem(QStringLiteral("www")),
         testing::inAllLanguages("Le chemin distant « www » doit commencer par « / ».",
                                 "The remote path “www” must start with “/”.",
                                 "O caminho remoto « www » tem de começar por « / ».",
                                 "La ruta remota « www » debe empezar por « / ».",
                                 "Il percorso remoto « www » deve iniziare con « / ».",
                                 "Het externe pad “www” moet met “/” beginnen.")},
        {*remoteRootProblem(QStringLiteral("/a/../b")),
         testing::inAllLanguages(
             "Le chemin distant « /a/../b » contient l’élément « .. », qui n’est pas accepté.",
             "The remote path “/a/../b” contains the part “..”, which is not accepted.",
             "O caminho remoto « /a/../b » contém o elemento « .. », que não é aceite.",
             "La ruta remota « /a/../b » contiene el elemento « .. », que no se acepta.",
             "Il percorso remoto « /a/../b » contiene l’elemento « .. », che non è accettato.",
             "Het externe pad “/a/../b” bevat het onderdeel “..”, dat niet wordt geaccepteerd.")},
        {*remoteRootProblem(QStringLiteral("/www\x1b[2J")),
         testing::inAllLanguages(
             "Caractères refusés dans le chemin distant « /www\\x1b[2J » : \\x1b.",
             "Characters not allowed in the remote path “/www\\x1b[2J”: \\x1b.",
             "Carateres recusados no caminho remoto « /www\\x1b[2J »: \\x1b.",
             "Caracteres no admitidos en la ruta remota « /www\\x1b[2J »: \\x1b.",
             "Caratteri non ammessi nel percorso remoto « /www\\x1b[2J »: \\x1b.",
             "Niet toegestane tekens in het externe pad “/www\\x1b[2J”: \\x1b.")},
        {*remoteRootProblem(u'/' + QString(4100, u'a')),
         testing::inAllLanguages("Le chemin distant dépasse 4096 caractères.",
                                 "The remote path is longer than 4096 characters.",
                                 "O caminho remoto excede 4096 carateres.",
                                 "La ruta remota supera los 4096 caracteres.",
                                 "Il percorso remoto supera i 4096 caratteri.",
                                 "Het externe pad is langer dan 4096 tekens.")},
    };
    // The first 40 characters of the French text label a failure, since the cases have no names of
    // their own.
    for (const auto& [problem, expected] : cases)
        testing::expectInEveryLanguage(
            [&problem = problem](AppLanguage language) {
                // The problem reaches this lambda through an init capture, because a structured
                // binding cannot be captured by its plain name before C++20.
                return connectionFieldProblemText(problem, language);
            },
            expected, qPrintable(expected.french.left(40)));
    // A value is put in once and never read as a format itself.
    EXPECT_EQ(
        connectionFieldProblemText(*hostProblem(QStringLiteral("%1 %2")), AppLanguage::french),
        QStringLiteral("Caractères refusés dans l’hôte « %1 %2 » : espace. Saisissez "
                       "seulement le nom ou l’adresse IP du serveur, sans protocole, "
                       "identifiant ni chemin."));
}

} // namespace
} // namespace vistrel
