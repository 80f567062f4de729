/*
 * Checks what an FTPConnectionError tells the user and what the rest of the program may conclude
 * from it. Errors are built through the same factory functions as in production, with libcurl
 * result codes and OpenSSL verification results as plain numbers, so no server is needed. The
 * first test fixes the French wording, the second fixes which codes count as network or login
 * failures, and the third follows an error through the message lookup into each application
 * language. The tests share no state and can run in any order. A wording change has to be made in
 * the tables here as well, since the expected texts are written out in full.
 */
#include "transport/ftp/FTPConnectionError.h"

#include "model/ErrorChain.h"
#include "model/ErrorFixtures.h"
#include "model/ErrorMessages.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The expected texts are narrow literals holding accents, guillemets and curly apostrophes as
// UTF-8 bytes. Decoding them explicitly gives the QString that description() can be compared with,
// while the same literal stays usable as it is for the byte comparison with what().
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Covers the choice of text as well as its wording: several rows differ in a single argument and
// must land on different sentences, while others differ and must land on the same one. A new
// branch in the description needs a row here, or nothing in this test will notice when it changes.
TEST(FTPConnectionErrorTest, DescriptionsWordForWord) {
    // In the rows for code 60 the fourth argument of commandFailed picks the sentence. Left out,
    // or given as 1 or 62, it blames the host name; 20 and 18 blame the authority; 10 and 9 blame
    // the validity dates; 23 falls back to the general sentence about a connection that could not
    // be validated. For invalidPath, the tab in "/www/a\tb" must come out as the visible escape
    // \x09, both inside the quoted path and in the list of refused characters, because a raw
    // control character would be invisible to the reader.
    const struct {
        // Held by value, so each row owns a finished error and the loop can question it several
        // times without building it again.
        FTPConnectionError error;
        // Kept as raw UTF-8 rather than QString, because the loop needs both forms: decoded for
        // description() and untouched for what().
        const char* description;
    } cases[] = {
        {FTPConnectionError::invalidField(credentialsProblem()),
         "L’identifiant ou le mot de passe contient un caractère de contrôle : il ne peut pas être "
         "envoyé au serveur."},
        {FTPConnectionError::invalidPath(QStringLiteral("/www/a\tb")),
         "Caractères refusés dans le chemin distant « /www/a\\x09b » : \\x09."},
        {FTPConnectionError::commandFailed(6, QStringLiteral("Could not resolve host: x")),
         "Le nom du serveur FTP est introuvable. Vérifiez l’adresse saisie et votre connexion "
         "Internet."},
        {FTPConnectionError::commandFailed(7, {}),
         "Le serveur FTP refuse la connexion. Vérifiez l’hôte, le protocole et le port : 21 pour "
         "FTP ou FTPS explicite, 990 pour FTPS implicite."},
        {FTPConnectionError::commandFailed(28, {}),
         "Le serveur FTP n’a pas répondu à temps. Vérifiez la connexion Internet, l’hôte et le "
         "port."},
        {FTPConnectionError::commandFailed(60, {}),
         "Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été "
         "bloquée."},
        // Code 60 by what OpenSSL's verification found: libcurl's own name check leaves the
        // result unset (1); 62 is OpenSSL's name check.
        {FTPConnectionError::commandFailed(60, {}, 0, 1),
         "Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été "
         "bloquée."},
        {FTPConnectionError::commandFailed(60, {}, 0, 62),
         "Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La connexion a été "
         "bloquée."},
        {FTPConnectionError::commandFailed(60, {}, 0, 20),
         "Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur ne "
         "reconnaît pas (certificat autosigné ou autorité privée). La connexion a été bloquée. Si "
         "vous faites confiance à cette autorité, ajoutez son certificat aux autorités du "
         "système, puis réessayez."},
        {FTPConnectionError::commandFailed(60, {}, 0, 18),
         "Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur ne "
         "reconnaît pas (certificat autosigné ou autorité privée). La connexion a été bloquée. Si "
         "vous faites confiance à cette autorité, ajoutez son certificat aux autorités du "
         "système, puis réessayez."},
        {FTPConnectionError::commandFailed(60, {}, 0, 10),
         "Le certificat TLS du serveur FTP est expiré ou pas encore valide. La connexion a été "
         "bloquée. Vérifiez la date et l’heure de cet ordinateur, ou demandez à l’hébergeur de "
         "renouveler le certificat."},
        {FTPConnectionError::commandFailed(60, {}, 0, 9),
         "Le certificat TLS du serveur FTP est expiré ou pas encore valide. La connexion a été "
         "bloquée. Vérifiez la date et l’heure de cet ordinateur, ou demandez à l’hébergeur de "
         "renouveler le certificat."},
        // A revoked certificate, or any other refusal of the chain.
        {FTPConnectionError::commandFailed(60, {}, 0, 23),
         "La connexion chiffrée n’a pas pu être validée. Vérifiez le nom d’hôte et la validité du "
         "certificat TLS du serveur."},
        {FTPConnectionError::commandFailed(64, {}),
         "Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez le mode "
         "FTPS et le port auprès de l’hébergeur. Aucun passage automatique au FTP non chiffré "
         "n’est effectué."},
        {FTPConnectionError::commandFailed(67, {}),
         "L’identifiant ou le mot de passe FTP a été refusé par le serveur."},
        // The detail is kept for diagnosis and never shown.
        {FTPConnectionError::commandFailed(9, QStringLiteral("Access denied to remote resource")),
         "La commande FTP a échoué (code 9). Vérifiez les droits du compte et l’accès au chemin "
         "distant."},
        // A TLS failure other than the certificate names its code here.
        {FTPConnectionError::commandFailed(35, {}),
         "La commande FTP a échoué (code 35). Vérifiez les droits du compte et l’accès au chemin "
         "distant."},
        {FTPConnectionError::invalidProtocol(),
         "Le protocole sélectionné ne peut pas être utilisé par le moteur FTP."},
        {FTPConnectionError::unsupportedListing(),
         "Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande MLSD). "
         "Ce mode est nécessaire pour comparer les fichiers sans risque."},
        // Only a refused MLSD is blamed on MLSD (a listing too large is `RemoteListingError`).
        {FTPConnectionError::unsupportedListing(FTPConnectionError::ListingFault::unreadableLine,
                                                QStringLiteral("/")),
         "Le serveur FTP a envoyé pour le dossier « / » une liste illisible : une ligne ne décrit "
         "aucun élément. Rien n’y a été modifié."},
    };
    // Every row goes through both accessors, so the two ways of reading an error cannot drift
    // apart. A mismatch does not stop the loop, and one run therefore reports all the rows that
    // differ.
    for (const auto& c : cases) {
        // Many rows carry similar sentences, so the debug description is printed on failure to
        // show which error was being examined.
        EXPECT_EQ(c.error.description(), text(c.description))
            << qPrintable(c.error.debugDescription());
        // what() has to give the same sentence as UTF-8 bytes, for code that knows the error only
        // as a std::exception. EXPECT_STREQ compares the characters; a plain EXPECT_EQ on two char
        // pointers would compare addresses and fail even for equal texts.
        EXPECT_STREQ(c.error.what(), c.description);
    }
}

// Keeps the classification tied to the numeric code. The text that comes with a failure varies
// with the server and the libcurl build, so a decision based on its words could turn an ordinary
// refusal into a network failure.
TEST(FTPConnectionErrorTest, AFailedCommandIsClassifiedByItsCodeOnly) {
    using Kind = TransportFailureKind;
    // An empty optional means "not a network failure". Codes 52 and 56 both count as a lost
    // connection, whereas 13, 67 and 60 (an unreadable passive reply, a refused login, a refused
    // certificate) must stay unclassified, since the server was reached in each of those cases.
    const std::pair<int, std::optional<Kind>> cases[] = {
        {6, Kind::hostNotFound},    {7, Kind::connectionRefused}, {28, Kind::timedOut},
        {52, Kind::connectionLost}, {56, Kind::connectionLost},   {13, std::nullopt},
        {67, std::nullopt},         {60, std::nullopt},
    };
    // Each pair is checked with the same misleading detail, so the code is the one thing that
    // differs between the rounds.
    for (const auto& [code, kind] : cases) {
        // The detail names two network failures at once. If the classifier read it, code 67 would
        // come back as a refused connection or a time-out instead of std::nullopt, and code 6
        // could lose its own kind. Wrapping the error in an exception_ptr gives the classifier its
        // usual input, a caught exception of unknown type.
        const auto error = std::make_exception_ptr(FTPConnectionError::commandFailed(
            code, QStringLiteral("Connection refused, timed out")));
        // An expected kind and an expected std::nullopt are both compared as optionals, so no
        // separate branch is needed for the unclassified codes. The code is printed because the
        // loop would otherwise hide which pair failed.
        EXPECT_EQ(classifyTransportError(error), kind) << code;
    }
    // The other cases never stand for a network failure, whatever their text.
    EXPECT_EQ(classifyTransportError(std::make_exception_ptr(
                  FTPConnectionError::invalidPath(QStringLiteral("connection timed out")))),
              std::nullopt);

    // A refused login is recognised by its own predicate, apart from the network kinds: code 67
    // gives std::nullopt above and true here.
    EXPECT_TRUE(isAuthenticationFailure(
        std::make_exception_ptr(FTPConnectionError::commandFailed(67, {}))));
    // Code 9 is a refusal too, but of a resource and not of the login. Treating it as an
    // authentication failure would blame a password the server had accepted.
    EXPECT_FALSE(
        isAuthenticationFailure(std::make_exception_ptr(FTPConnectionError::commandFailed(9, {}))));
}

// Follows errors through the general message function as well as through userMessage() directly.
// The first shows that an FTP error keeps its own sentence instead of being replaced by a general
// one; the second shows that the sentence exists in each language.
TEST(FTPConnectionErrorTest, TheUserReadsTheCommandsOwnTextInHisLanguage) {
    // Wrapped as an exception_ptr, the form in which the message function receives a failure it
    // did not catch itself.
    const auto refused = std::make_exception_ptr(FTPConnectionError::commandFailed(67, {}));
    // The error's own description is French, so an English result proves that the translation
    // table was consulted for this sentence.
    EXPECT_EQ(userFacingErrorMessage(refused, RemoteProtocol::ftp, OperationContext::connection,
                                     AppLanguage::english, TranslationTables::bundled()),
              QStringLiteral("The FTP server rejected the username or password."));
    // In French the result must equal description() exactly, which ties the translated path to the
    // wording fixed in the first test. The protocol here is plain FTP, so the error's own sentence
    // must survive with that protocol too.
    const auto listing = std::make_exception_ptr(FTPConnectionError::unsupportedListing());
    EXPECT_EQ(userFacingErrorMessage(listing, RemoteProtocol::ftpPlain,
                                     OperationContext::connection, AppLanguage::french,
                                     TranslationTables::bundled()),
              FTPConnectionError::unsupportedListing().description());

    // The texts this transport adds, in every language.
    const std::pair<FTPConnectionError, testing::Texts> cases[] = {
        {FTPConnectionError::commandFailed(60, {}, 0, 19),
         testing::Texts{
             QStringLiteral(
                 "Le certificat TLS du serveur FTP est signé par une autorité que cet ordinateur "
                 "ne reconnaît pas (certificat autosigné ou autorité privée). La connexion a été "
                 "bloquée. Si vous faites confiance à cette autorité, ajoutez son certificat aux "
                 "autorités du système, puis réessayez."),
             QStringLiteral("The FTP server TLS certificate is signed by an authority this "
                            "computer does not recognise (a self-signed certificate or a "
                            "private authority). The connection was blocked. If you trust this "
                            "authority, add its certificate to the system’s authorities, then "
                            "try again."),
             QStringLiteral("O certificado TLS do servidor FTP está assinado por uma autoridade "
                            "que este computador não reconhece (certificado autoassinado ou "
                            "autoridade privada). A ligação foi bloqueada. Se confia nesta "
                            "autoridade, adicione o respetivo certificado às autoridades do "
                            "sistema e tente novamente."),
             QStringLiteral("El certificado TLS del servidor FTP está firmado por una autoridad "
                            "que este ordenador no reconoce (certificado autofirmado o "
                            "autoridad privada). La conexión se ha bloqueado. Si confía en esta "
                            "autoridad, añada su certificado a las autoridades del sistema y "
                            "vuelva a intentarlo."),
             QStringLiteral("Il certificato TLS del server FTP è firmato da un’autorità che "
                            "questo computer non riconosce (certificato autofirmato o autorità "
                            "privata). La connessione è stata bloccata. Se ti fidi di questa "
                            "autorità, aggiungi il suo certificato alle autorità del sistema, "
                            "poi riprova."),
             QStringLiteral("Het TLS-certificaat van de FTP-server is ondertekend door een "
                            "autoriteit die deze computer niet herkent (een zelfondertekend "
                            "certificaat of een privé-autoriteit). De verbinding werd "
                            "geblokkeerd. Als u deze autoriteit vertrouwt, voegt u het "
                            "certificaat ervan toe aan de autoriteiten van het systeem en "
                            "probeert u het opnieuw.")}},
        {FTPConnectionError::commandFailed(60, {}, 0, 10),
         testing::Texts{
             QStringLiteral("Le certificat TLS du serveur FTP est expiré ou pas encore valide. "
                            "La connexion a été bloquée. Vérifiez la date et l’heure de cet "
                            "ordinateur, ou demandez à l’hébergeur de renouveler le "
                            "certificat."),
             QStringLiteral("The FTP server TLS certificate has expired or is not valid yet. "
                            "The connection was blocked. Check the date and time of this "
                            "computer, or ask your hosting provider to renew the certificate."),
             QStringLiteral("O certificado TLS do servidor FTP expirou ou ainda não é válido. A "
                            "ligação foi bloqueada. Verifique a data e a hora deste computador, "
                            "ou peça ao fornecedor de alojamento que renove o certificado."),
             QStringLiteral("El certificado TLS del servidor FTP ha caducado o todavía no es "
                            "válido. La conexión se ha bloqueado. Compruebe la fecha y la hora "
                            "de este ordenador, o pida a su proveedor de alojamiento que "
                            "renueve el certificado."),
             QStringLiteral("Il certificato TLS del server FTP è scaduto o non è ancora valido. "
                            "La connessione è stata bloccata. Verifica la data e l’ora di "
                            "questo computer, oppure chiedi al provider di hosting di rinnovare "
                            "il certificato."),
             QStringLiteral("Het TLS-certificaat van de FTP-server is verlopen of nog niet "
                            "geldig. De verbinding werd geblokkeerd. Controleer de datum en "
                            "tijd van deze computer, of vraag uw hostingprovider het "
                            "certificaat te vernieuwen.")}},
        {FTPConnectionError::unsupportedListing(FTPConnectionError::ListingFault::unreadableLine,
                                                QStringLiteral("www")),
         testing::Texts{
             QStringLiteral("Le serveur FTP a envoyé pour le dossier « www » une liste "
                            "illisible : une ligne ne décrit aucun élément. Rien n’y a été "
                            "modifié."),
             QStringLiteral("The FTP server sent a listing of the “www” folder that cannot be "
                            "read: a line describes no item. Nothing in it was changed."),
             QStringLiteral("O servidor FTP enviou para a pasta « www » uma lista ilegível: uma "
                            "linha não descreve nenhum elemento. Nada nela foi alterado."),
             QStringLiteral("El servidor FTP ha enviado para la carpeta « www » una lista "
                            "ilegible: una línea no describe ningún elemento. No se ha "
                            "modificado nada en ella."),
             QStringLiteral("Il server FTP ha inviato per la cartella « www » un elenco "
                            "illeggibile: una riga non descrive alcun elemento. Non vi è stato "
                            "modificato nulla."),
             QStringLiteral("De FTP-server heeft voor de map “www” een onleesbare lijst "
                            "gestuurd: een regel beschrijft geen enkel item. Er is niets in "
                            "gewijzigd.")}},
    };
    // The certificate rows have a fixed sentence, while the listing row has the folder name put
    // into it. That last row therefore also checks that each translation keeps its place for "www"
    // and its own quotation marks, “www” in English and Dutch and « www » in the others.
    for (const auto& [error, expected] : cases)
        testing::expectInEveryLanguage(
            [&error = error](AppLanguage language) {
                // userMessage() returns something that may be empty, and it is dereferenced
                // without a check. A row may therefore only hold an error that has a message of
                // its own for every language. The capture is written as [&error = error] because
                // error is a structured binding, which a plain capture does not accept in every
                // language version or compiler.
                return *error.userMessage(false, language, TranslationTables::bundled());
            },
            expected, qPrintable(error.debugDescription()));
}

} // namespace
} // namespace vistrel
