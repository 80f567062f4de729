/*
 * Pins down which message userFacingErrorMessage gives for an error, a protocol, a context and a
 * language. The tests build error chains with the fixtures, pass them through message() and
 * compare the whole text, so spaces and punctuation count as much as words. Several chains let two
 * rules apply at once, which fixes the order of the rules too: a local destination error goes
 * before the network rules, an outer error before its cause, an error's own message before the
 * general credentials one, and the message of the context comes last. The constants at the top are
 * pieces that the tests join into full messages.
 */
#include "model/ErrorMessages.h"

#include "model/ErrorFixtures.h"
#include "model/TransferIntegrityError.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

using namespace vistrel::testing;
using Context = OperationContext;
using Local = LocalDestinationError::Case;

// The protocols that reach a server, as opposed to RemoteProtocol::local. The last test runs over
// this list to show that the general messages do not depend on which of them is in use, so a new
// server protocol is covered there once it is added here.
constexpr RemoteProtocol serverProtocols[] = {RemoteProtocol::sftp, RemoteProtocol::ftp,
                                              RemoteProtocol::ftpsImplicit,
                                              RemoteProtocol::ftpPlain};

// Shortens the call under test. The language defaults to French, so an assertion that spells out
// one French sentence can leave it off, while the loops over allAppLanguages pass it. The error
// may be a null exception_ptr: the last test hands one in.
QString message(const std::exception_ptr& error, RemoteProtocol protocol, Context context,
                AppLanguage language = AppLanguage::french) {
    // The bundled tables are the real wording of the program, not a stub, so rewording a
    // translation there means changing the expected text here as well.
    return userFacingErrorMessage(error, protocol, context, language, TranslationTables::bundled());
}

// What a network message is made of, in each language.
const Texts advice =
    Texts{QStringLiteral("Vérifiez votre connexion Internet, puis reconnectez Vistrel avec « "
                         "Tester la connexion » avant de réessayer."),
          QStringLiteral("Check your internet connection, then reconnect Vistrel with “Test "
                         "connection” before trying again."),
          QStringLiteral("Verifique a ligação à Internet e volte a ligar o Vistrel com « Testar "
                         "ligação » antes de tentar novamente."),
          QStringLiteral("Compruebe su conexión a Internet y vuelva a conectar Vistrel con « "
                         "Probar conexión » antes de reintentarlo."),
          QStringLiteral("Verifica la connessione Internet e riconnetti Vistrel con « Verifica "
                         "connessione » prima di riprovare."),
          QStringLiteral("Controleer uw internetverbinding en verbind Vistrel daarna opnieuw met "
                         "“Verbinding testen” voordat u het opnieuw probeert.")};
// Follows a network message or an unavailable local target in the transfer context. The leading
// space belongs to the text, so the tests append it directly, whereas the advice has none and is
// joined with u' '. Messages about a single file, such as a failed SHA-256 check, are expected
// without it.
const Texts transferSuffix = Texts{
    QStringLiteral(
        " Certains fichiers ont peut-être déjà été transférés : consultez les résultats."),
    QStringLiteral(" Some files may already have been transferred: check the results."),
    QStringLiteral(" Alguns ficheiros podem já ter sido transferidos: consulte os resultados."),
    QStringLiteral(" Puede que algunos archivos ya se hayan transferido: consulte los resultados."),
    QStringLiteral(" Alcuni file potrebbero essere già stati trasferiti: controlla i risultati."),
    QStringLiteral(" Sommige bestanden zijn mogelijk al overgedragen: bekijk de resultaten.")};
// Follows a network message on a server in the file operation context, again with its own leading
// space. A local target does not get it: NetworkFailuresOfALocalTarget expects the bare sentence
// for the same context.
const Texts fileOperationSuffix = Texts{
    QStringLiteral(
        " Si une modification était en cours, vérifiez son résultat après la reconnexion."),
    QStringLiteral(" If a change was in progress, check its result after reconnecting."),
    QStringLiteral(" Se estava em curso uma alteração, verifique o resultado após voltar a ligar."),
    QStringLiteral(
        " Si había una modificación en curso, compruebe el resultado tras volver a conectar."),
    QStringLiteral(" Se era in corso una modifica, verifica il risultato dopo la riconnessione."),
    QStringLiteral(" Als er een wijziging bezig was, controleer dan het resultaat nadat de "
                   "verbinding is hersteld.")};
// The sentence for a connection that broke, here produced by EPIPE. Texts is filled by position,
// French, English, Portuguese, Spanish, Italian, Dutch, and the compiler accepts two languages in
// the wrong places; only the comparison through in(language) shows the mistake.
const Texts connectionLostSentence =
    Texts{QStringLiteral("La connexion au serveur a été interrompue."),
          QStringLiteral("The connection to the server was interrupted."),
          QStringLiteral("A ligação ao servidor foi interrompida."),
          QStringLiteral("La conexión con el servidor se ha interrumpido."),
          QStringLiteral("La connessione al server è stata interrotta."),
          QStringLiteral("De verbinding met de server is onderbroken.")};

// Cancellation is recognised at the head of the chain and nowhere deeper. Were it searched for
// through the causes, the second half would read as stopped too, although the outer error is a
// failure in its own right.
TEST(UserFacingErrorMessageTest, OnlyTheCancellationItselfReadsAsStopped) {
    const auto stopped = errorPtr<CancellationError>();
    const Texts expected = Texts{QStringLiteral("L’opération a été arrêtée."),
                                 QStringLiteral("The operation was stopped."),
                                 QStringLiteral("A operação foi interrompida."),
                                 QStringLiteral("La operación se ha detenido."),
                                 QStringLiteral("L’operazione è stata interrotta."),
                                 QStringLiteral("De bewerking is gestopt.")};
    // A transfer to a local folder is used on purpose: other failures there can get the transfer
    // suffix or a wording about folders, and a cancellation is expected to get neither.
    for (AppLanguage language : allAppLanguages)
        EXPECT_EQ(message(stopped, RemoteProtocol::local, Context::transfer, language),
                  expected.in(language));
    // Wrapped, it is the cause of another failure, which the later steps describe.
    EXPECT_EQ(message(errorPtr<OwnError>(QStringLiteral("x"), stopped), RemoteProtocol::sftp,
                      Context::connection),
              QStringLiteral("La connexion n’a pas pu être établie. Vérifiez le protocole, "
                             "l’hôte, le port, l’identifiant, le mot de passe et la racine "
                             "distante."));
}

// The context changes only the end of a network message: nothing for a connection or an analysis,
// a hint about files already transferred for a transfer, a hint about a change in progress for a
// file operation.
TEST(UserFacingErrorMessageTest, NetworkFailuresOnAServerByContext) {
    // Gives the chain "level 1", "level 2", SystemError(EPIPE). The two foreign wrappers carry no
    // usable answer, so the expected sentence appears only if the search goes on to the innermost
    // error.
    const auto lost = nested(2, errorPtr<SystemError>(EPIPE));
    for (AppLanguage language : allAppLanguages) {
        // Sentence, one space, advice: the part that the four contexts share. For English it is
        // "The connection to the server was interrupted. Check your internet connection, …".
        const QString base = connectionLostSentence.in(language) + u' ' + advice.in(language);
        EXPECT_EQ(message(lost, RemoteProtocol::ftp, Context::connection, language), base);
        EXPECT_EQ(message(lost, RemoteProtocol::ftp, Context::analysis, language), base);
        // The suffix comes after the advice, not between it and the sentence, and brings its own
        // space; adding another here would make the comparison fail.
        EXPECT_EQ(message(lost, RemoteProtocol::ftp, Context::transfer, language),
                  base + transferSuffix.in(language));
        EXPECT_EQ(message(lost, RemoteProtocol::ftp, Context::fileOperation, language),
                  base + fileOperationSuffix.in(language));
    }
}

// Goes from the kind of failure to its sentence, by two routes: three cases start from an errno
// value in a SystemError, two from the kind that a FamilyFailure reports. An interrupted
// connection, the remaining sentence, is covered by the test above.
TEST(UserFacingErrorMessageTest, EachNetworkKindHasItsSentence) {
    // The two networkFailure cases also show that words do not count: the description of a
    // FamilyFailure speaks of a refused connection, a timeout and a full disk, yet the expected
    // sentence follows from the kind alone. The refused connection is the one sentence that lists
    // ports, the usual one for each protocol, and the list is the same whichever protocol the
    // profile uses.
    const std::pair<std::exception_ptr, Texts> cases[] = {
        {errorPtr<SystemError>(ENETUNREACH),
         Texts{QStringLiteral("Le réseau ne permet plus de joindre le serveur."),
               QStringLiteral("The network can no longer reach the server."),
               QStringLiteral("A rede já não permite contactar o servidor."),
               QStringLiteral("La red ya no permite contactar con el servidor."),
               QStringLiteral("La rete non riesce più a raggiungere il server."),
               QStringLiteral("Het netwerk kan de server niet meer bereiken.")}},
        {errorPtr<SystemError>(ECONNREFUSED),
         Texts{
             QStringLiteral(
                 "Le serveur a refusé la connexion. Vérifiez l’adresse et le port du profil (22 "
                 "pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite)."),
             QStringLiteral("The server refused the connection. Check the profile address and port "
                            "(22 for SFTP, 21 for FTP or explicit FTPS, 990 for implicit FTPS)."),
             QStringLiteral(
                 "O servidor recusou a ligação. Verifique o endereço e a porta do perfil (22 para "
                 "SFTP, 21 para FTP ou FTPS explícito, 990 para FTPS implícito)."),
             QStringLiteral(
                 "El servidor rechazó la conexión. Compruebe la dirección y el puerto del perfil "
                 "(22 para SFTP, 21 para FTP o FTPS explícito, 990 para FTPS implícito)."),
             QStringLiteral(
                 "Il server ha rifiutato la connessione. Verifica l’indirizzo e la porta del "
                 "profilo (22 per SFTP, 21 per FTP o FTPS esplicito, 990 per FTPS implicito)."),
             QStringLiteral("De server heeft de verbinding geweigerd. Controleer het adres en de "
                            "poort van het profiel (22 voor SFTP, 21 voor FTP of expliciete FTPS, "
                            "990 voor impliciete FTPS).")}},
        {errorPtr<SystemError>(ETIMEDOUT),
         Texts{QStringLiteral("Le serveur n’a pas répondu à temps."),
               QStringLiteral("The server did not respond in time."),
               QStringLiteral("O servidor não respondeu a tempo."),
               QStringLiteral("El servidor no respondió a tiempo."),
               QStringLiteral("Il server non ha risposto in tempo."),
               QStringLiteral("De server heeft niet op tijd geantwoord.")}},
        {networkFailure(TransportFailureKind::hostNotFound),
         Texts{QStringLiteral(
                   "Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le profil."),
               QStringLiteral(
                   "The server name could not be found. Check the address entered in the profile."),
               QStringLiteral("O nome do servidor não foi encontrado. Verifique o endereço "
                              "introduzido no perfil."),
               QStringLiteral(
                   "No se encuentra el nombre del servidor. Compruebe la dirección del perfil."),
               QStringLiteral("Il nome del server non è stato trovato. Verifica l’indirizzo "
                              "inserito nel profilo."),
               QStringLiteral("De servernaam is niet gevonden. Controleer het adres dat in het "
                              "profiel is ingevoerd.")}},
        {networkFailure(TransportFailureKind::serverUnreachable),
         Texts{QStringLiteral("La connexion au serveur est indisponible."),
               QStringLiteral("The server connection is unavailable."),
               QStringLiteral("A ligação ao servidor está indisponível."),
               QStringLiteral("La conexión con el servidor no está disponible."),
               QStringLiteral("La connessione al server non è disponibile."),
               QStringLiteral("De verbinding met de server is niet beschikbaar.")}},
    };
    // Five cases in six languages make thirty comparisons. EXPECT_EQ does not end the test, so one
    // wrong translation leaves the others checked, and the streamed description and language tell
    // which pair failed.
    for (const auto& [error, sentence] : cases) {
        // The analysis context adds no suffix, so the expected text is just the sentence, a space
        // and the advice. With a transfer the suffix would have to be added to every case; the
        // full example after the loop covers that once.
        for (AppLanguage language : allAppLanguages)
            EXPECT_EQ(message(error, RemoteProtocol::sftp, Context::analysis, language),
                      sentence.in(language) + u' ' + advice.in(language))
                << qPrintable(descriptionOf(error)) << ' ' << qPrintable(rawValue(language));
    }
    // The example of a refused connection during a transfer, in full.
    EXPECT_EQ(message(errorPtr<SystemError>(ECONNREFUSED), RemoteProtocol::sftp, Context::transfer),
              QStringLiteral("Le serveur a refusé la connexion. Vérifiez l’adresse et le port du "
                             "profil (22 pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS "
                             "implicite). Vérifiez votre connexion Internet, puis reconnectez "
                             "Vistrel avec « Tester la connexion » avant de réessayer. Certains "
                             "fichiers ont peut-être déjà été transférés : consultez les "
                             "résultats."));
}

// The same errno means something else when the target is a folder: no server and no internet
// connection are involved, so neither the server sentence nor the advice about reconnecting may
// appear. ETIMEDOUT, which reads "The server did not respond in time." over SFTP, must here point
// to a disk or share.
TEST(UserFacingErrorMessageTest, NetworkFailuresOfALocalTarget) {
    const auto timedOut = errorPtr<SystemError>(ETIMEDOUT);
    // Names both the source and the target folder, because the error alone does not tell which of
    // the two stopped responding. It ends with its own instructions, so the tests expect no advice
    // after it.
    const Texts notResponding = Texts{
        QStringLiteral("Le dossier local source ou le dossier local cible ne répond plus : le "
                       "disque ou le partage qui le contient n’est peut-être plus accessible. "
                       "Vérifiez qu’il est branché, puis réessayez."),
        QStringLiteral("The local source folder or the local target folder no longer responds: the "
                       "disk or share that holds it may no longer be reachable. Check that it is "
                       "connected, then try again."),
        QStringLiteral("A pasta local de origem ou a pasta local de destino já não responde: o "
                       "disco ou a partilha que a contém pode já não estar acessível. Verifique se "
                       "está ligado e tente novamente."),
        QStringLiteral("La carpeta local de origen o la carpeta local de destino ya no responde: "
                       "puede que el disco o el recurso compartido que la contiene ya no esté "
                       "accesible. Compruebe que está conectado y vuelva a intentarlo."),
        QStringLiteral("La cartella locale di origine o la cartella locale di destinazione non "
                       "risponde più: il disco o la condivisione che la contiene potrebbe non "
                       "essere più accessibile. Verifica che sia collegato, poi riprova."),
        QStringLiteral("De lokale bronmap of de lokale doelmap reageert niet meer: de schijf of "
                       "netwerkshare waarop deze staat, is mogelijk niet meer bereikbaar. "
                       "Controleer of deze is aangesloten en probeer het opnieuw.")};
    // Used for the connection context, where only the target folder is being checked. In French it
    // is the same text as LocalDestinationError's volumeUnavailable gives in the next test, so the
    // two ways of noticing a missing disk read alike to the user.
    const Texts volumeUnavailable = Texts{
        QStringLiteral(
            "Dossier cible introuvable : le disque ou le partage qui le contient n’est plus "
            "accessible. Rebranchez-le, puis relancez « Vérifier le dossier local cible »."),
        QStringLiteral("Target folder not found: the disk or share that holds it can no longer be "
                       "reached. Reconnect it, then run “Check the local target folder” again."),
        QStringLiteral("Pasta de destino não encontrada: o disco ou a partilha que a contém já não "
                       "está acessível. Volte a ligá-lo e execute novamente « Verificar a pasta "
                       "local de destino »."),
        QStringLiteral("Carpeta de destino no encontrada: el disco o el recurso compartido que la "
                       "contiene ya no está accesible. Vuelva a conectarlo y ejecute de nuevo « "
                       "Verificar la carpeta local de destino »."),
        QStringLiteral("Cartella di destinazione non trovata: il disco o la condivisione che la "
                       "contiene non è più accessibile. Ricollegalo, poi esegui di nuovo « "
                       "Verifica la cartella locale di destinazione »."),
        QStringLiteral("Doelmap niet gevonden: de schijf of netwerkshare waarop deze staat, is "
                       "niet meer bereikbaar. Sluit deze opnieuw aan en voer daarna opnieuw "
                       "“Lokale doelmap controleren” uit.")};
    for (AppLanguage language : allAppLanguages) {
        // Captures by reference the error and the language of the current turn of the loop, which
        // is fine because it is called only within that turn. It leaves the context as the one
        // thing that varies between the four checks.
        const auto local = [&](Context context) {
            return message(timedOut, RemoteProtocol::local, context, language);
        };
        // Even for a local target, a transfer may have copied some files before the disk went
        // away, so the suffix stays.
        EXPECT_EQ(local(Context::transfer),
                  notResponding.in(language) + transferSuffix.in(language));
        EXPECT_EQ(local(Context::analysis), notResponding.in(language));
        // Differs from a server, where a file operation gets fileOperationSuffix: that hint speaks
        // of reconnecting, and the local sentence stands alone.
        EXPECT_EQ(local(Context::fileOperation), notResponding.in(language));
        // Checking the connection of a local target means looking at the folder, so the message
        // changes altogether instead of gaining or losing a suffix.
        EXPECT_EQ(local(Context::connection), volumeUnavailable.in(language));
    }
}

// A LocalDestinationError is found at whatever depth it lies, and its own message is used. The two
// halves also show that the transfer suffix depends on the case: an unavailable volume gets it, a
// file that is still protected does not.
TEST(UserFacingErrorMessageTest, ALocalDestinationErrorAnywhereSpeaksForItself) {
    // Three foreign errors lie above the one that matters: "level 1", "level 2", "level 3", then
    // volumeUnavailable. Had the network rules come first, the text would speak of the local
    // source or target folder no longer responding, as in the previous test for a transfer.
    const auto gone = nested(3, errorPtr<LocalDestinationError>(Local::volumeUnavailable));
    // Before the network rules, which would read it as an unreachable server.
    EXPECT_EQ(message(gone, RemoteProtocol::local, Context::transfer),
              QStringLiteral("Dossier cible introuvable : le disque ou le partage qui le contient "
                             "n’est plus accessible. Rebranchez-le, puis relancez « Vérifier le "
                             "dossier local cible ». Certains fichiers ont peut-être déjà été "
                             "transférés : consultez les résultats."));
    // The wrapper's text "x" must not show up in the result, while the path given to the inner
    // error must: the message is built from the inner error's case and its path, with the wrapper
    // left out.
    const auto protectedItem = errorPtr<OwnError>(
        QStringLiteral("x"),
        errorPtr<LocalDestinationError>(Local::stillProtected, QStringLiteral("site/a.php")));
    EXPECT_EQ(message(protectedItem, RemoteProtocol::local, Context::transfer, AppLanguage::dutch),
              QStringLiteral("“site/a.php” is nog steeds beveiligd: het is niet gewijzigd."));
}

// Walks the chain from the outside in and asks two questions of one error before moving to its
// cause: does it have a message of its own, and is it a file system failure? The first answer
// found decides, so the nearest error wins over a more specific one further in.
TEST(UserFacingErrorMessageTest, TypedAndFileSystemMessagesPerErrorInChainOrder) {
    // Has a message of its own and serves twice: as the innermost error behind foreign wrappers,
    // then as the cause beneath an access failure that must hide it.
    const auto mismatch = errorPtr<TransferIntegrityError>(
        TransferIntegrityError::Case::hashMismatch, QStringLiteral("a.txt"));
    // The protocol also reaches the error's own message. The same failed check speaks of the
    // existing file in the local target folder here and of the existing remote file for SFTP
    // below. Neither gets the transfer suffix, although the context is a transfer.
    EXPECT_EQ(message(nested(2, mismatch), RemoteProtocol::local, Context::transfer),
              QStringLiteral("La vérification SHA-256 a échoué pour « a.txt ». Le fichier "
                             "existant du dossier local cible n’a pas été remplacé."));
    EXPECT_EQ(message(nested(2, mismatch), RemoteProtocol::sftp, Context::transfer),
              QStringLiteral("La vérification SHA-256 a échoué pour « a.txt ». Le fichier "
                             "distant existant n’a pas été remplacé."));
    // The outer error is asked both questions before the inner one is asked any.
    const auto deniedOutside = errorPtr<SystemError>(EACCES, QString(), mismatch);
    // The outer EACCES counts as a file system failure, the inner mismatch has a message of its
    // own. If the whole chain were first searched for messages and then for file system failures,
    // the SHA-256 text for "a.txt" would come out here instead.
    EXPECT_EQ(message(deniedOutside, RemoteProtocol::sftp, Context::transfer),
              QStringLiteral("L’accès au fichier ou au dossier a été refusé. Vérifiez les droits "
                             "de lecture et d’écriture. Pour un dossier local, sélectionnez-le à "
                             "nouveau afin d’autoriser Vistrel à y accéder."));
    // The opposite arrangement: the message of its own is outside and the full disk, ENOSPC,
    // inside. With the check above it rules out both ways of searching the whole chain for one
    // kind of answer first, since each would get one of the two wrong.
    const auto mismatchOutside = std::make_exception_ptr([&] {
        // Built in a lambda that is called at once, because errorPtr makes the exception pointer
        // straight from constructor arguments and leaves no moment to add further underlying
        // errors.
        TransferIntegrityError error(TransferIntegrityError::Case::hashMismatch,
                                     QStringLiteral("b.txt"));
        // Must happen before the error goes into the exception pointer: make_exception_ptr stores
        // the object it is given, and later changes to this local would not reach it.
        error.setMoreUnderlying({errorPtr<SystemError>(ENOSPC)});
        return error;
    }());
    EXPECT_EQ(
        message(mismatchOutside, RemoteProtocol::ftp, Context::transfer, AppLanguage::italian),
        QStringLiteral("La verifica SHA-256 non è riuscita per « b.txt ». Il file remoto "
                       "esistente non è stato sostituito."));
    // A refused login whose family has a message of its own (the FTP command's) speaks for
    // itself, before the general credentials message.
    const auto ftpLogin = errorPtr<FamilyFailure>(FamilyFailure::Answers{
        .evidence = CredentialEvidence::refused,
        .message = QStringLiteral("L’identifiant ou le mot de passe FTP a été refusé.")});
    // The FamilyFailure reports a refused login and a message at the same time, so both rules
    // could apply. The expected text is the family's, word for word, without the protocol label
    // that the general credentials message would add.
    EXPECT_EQ(message(ftpLogin, RemoteProtocol::ftp, Context::connection),
              QStringLiteral("L’identifiant ou le mot de passe FTP a été refusé."));
}

// Refused credentials give a general message into which the label of the protocol is set, so the
// user knows which kind of access to look for in the account. The refusal comes from the errors'
// answers, not from their words.
TEST(UserFacingErrorMessageTest, CredentialsMessageNamesTheProtocol) {
    // refusedLogin() answers only that the credentials were refused: it has no message, no network
    // kind and no file system failure, so none of those rules can speak first. The two wrappers
    // make sure that the evidence is found further in than the head.
    const auto refused = nested(2, refusedLogin());
    // RemoteProtocol::ftp is labelled as FTPS with explicit TLS; the unencrypted protocol is
    // ftpPlain, and its label says so. Confusing the two would tell the user to enable the wrong
    // kind of access.
    const std::pair<RemoteProtocol, QString> labels[] = {
        {RemoteProtocol::sftp, QStringLiteral("SFTP")},
        {RemoteProtocol::ftp, QStringLiteral("FTPS - TLS explicite")},
        {RemoteProtocol::ftpsImplicit, QStringLiteral("FTPS - TLS implicite")},
        {RemoteProtocol::ftpPlain, QStringLiteral("FTP - non chiffré")},
    };
    for (const auto& [protocol, label] : labels)
        EXPECT_EQ(message(refused, protocol, Context::connection),
                  QStringLiteral("L’identifiant ou le mot de passe a été refusé par le serveur. "
                                 "Vérifiez les identifiants enregistrés et que l’accès ") +
                      label + QStringLiteral(" est activé pour ce compte."));

    // The label is translated along with the sentence around it: "FTPS - TLS implicite" in French,
    // "FTPS - implicit TLS" in English. Dutch joins its next word to the label with a hyphen,
    // "TLS-toegang", so the text after the label cannot be assumed to begin with a space.
    const Texts implicit{
        QStringLiteral("L’identifiant ou le mot de passe a été refusé par le serveur. Vérifiez les "
                       "identifiants enregistrés et que l’accès FTPS - TLS implicite est activé "
                       "pour ce compte."),
        QStringLiteral("The server rejected the username or password. Check the saved "
                       "credentials and ensure that FTPS - implicit TLS access is enabled for "
                       "this account."),
        QStringLiteral("O servidor recusou o utilizador ou a palavra-passe. Verifique as "
                       "credenciais guardadas e se o acesso FTPS - TLS implícito está ativo "
                       "nesta conta."),
        QStringLiteral("El servidor rechazó el usuario o la contraseña. Compruebe las "
                       "credenciales guardadas y que el acceso FTPS - TLS implícito esté "
                       "activado para esta cuenta."),
        QStringLiteral("Il server ha rifiutato il nome utente o la password. Verifica le "
                       "credenziali salvate e che l’accesso FTPS - TLS implicito sia attivo per "
                       "questo account."),
        QStringLiteral("De server heeft de gebruikersnaam of het wachtwoord geweigerd. Controleer "
                       "de opgeslagen inloggegevens en of FTPS - impliciete TLS-toegang voor dit "
                       "account is ingeschakeld."),
    };
    // Asked for a transfer, while the labels above were checked for a connection: the French
    // sentence is the same in both, and no transfer suffix follows.
    for (AppLanguage language : allAppLanguages)
        EXPECT_EQ(message(refused, RemoteProtocol::ftpsImplicit, Context::transfer, language),
                  implicit.in(language));
    // A local folder has no credentials to refuse.
    EXPECT_EQ(message(refused, RemoteProtocol::local, Context::connection),
              QStringLiteral("Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou "
                             "le partage est branché et que le dossier est accessible, puis "
                             "réessayez."));
}

// The opposite of the tests above: there the type, the errno or the answer of an error decides,
// here nothing but words is offered. Matching on text would send "Connection refused by the
// server" to the sentence with the ports and "NO SPACE LEFT" to one about the disk; both must end
// at the message of the context.
TEST(UserFacingErrorMessageTest, WordsAloneGetTheMessageOfTheContext) {
    // Words of servers and libraries, some from libraries this program never links: carried by
    // any error, they choose no message.
    const char* texts[] = {
        "SFTPMessage.status: error 1, authentication failed",
        "Connection refused by the server",
        "SystemError(errno 111: refused)",
        "Read timeout while TLS handshake",
        "could not resolve, SSL error",
        "SSL certificate problem: self-signed certificate",
        "SFTP: Permission denied",
        "write: NO SPACE LEFT on device",
    };
    // One text serves for SFTP and FTP alike, because the general message of the connection
    // context does not name the protocol.
    const QString expected =
        QStringLiteral("La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, le "
                       "port, l’identifiant, le mot de passe et la racine distante.");
    // Three carriers for each text: an error of the program, a foreign error and a plain
    // std::runtime_error. The last does not derive from Error, so it cannot answer any of the
    // questions that the rules ask. The text is streamed to show which words were taken for a
    // sign.
    for (const char* text : texts) {
        const QString words = QString::fromUtf8(text);
        EXPECT_EQ(message(errorPtr<OwnError>(words), RemoteProtocol::sftp, Context::connection),
                  expected)
            << text;
        EXPECT_EQ(message(errorPtr<ForeignError>(words), RemoteProtocol::ftp, Context::connection),
                  expected)
            << text;
        EXPECT_EQ(message(std::make_exception_ptr(std::runtime_error(text)), RemoteProtocol::ftp,
                          Context::connection),
                  expected)
            << text;
    }
}

// The last resort: when no rule recognises the error, the context chooses the message, and for a
// connection or an analysis it also matters whether the target is a server or a local folder. The
// comparison is exact, so these messages stand without suffix or advice.
TEST(UserFacingErrorMessageTest, UnrecognisedErrorsGetTheMessageOfTheContext) {
    // Already says that some files may have been transferred, so adding transferSuffix would
    // repeat it. It names neither a server nor a folder as the target, which lets the same text
    // serve both.
    const Texts transfer =
        Texts{QStringLiteral("Le transfert n’a pas pu être terminé. Certains fichiers ont "
                             "peut-être déjà été transférés. Consultez les résultats, puis "
                             "actualisez les dossiers ou relancez une analyse avant de réessayer."),
              QStringLiteral("The transfer could not be completed. Some files may already have "
                             "been transferred. Check the results, then refresh the folders or run "
                             "a new analysis before trying again."),
              QStringLiteral("A transferência não pôde ser concluída. Alguns ficheiros podem já "
                             "ter sido transferidos. Consulte os resultados e atualize as pastas "
                             "ou execute uma nova análise antes de tentar novamente."),
              QStringLiteral("La transferencia no pudo completarse. Puede que algunos archivos ya "
                             "se hayan transferido. Consulte los resultados y actualice las "
                             "carpetas o ejecute un nuevo análisis antes de reintentarlo."),
              QStringLiteral("Il trasferimento non è stato completato. Alcuni file potrebbero "
                             "essere già stati trasferiti. Controlla i risultati, poi aggiorna le "
                             "cartelle o avvia una nuova analisi prima di riprovare."),
              QStringLiteral("De overdracht kon niet worden voltooid. Sommige bestanden zijn "
                             "mogelijk al overgedragen. Bekijk de resultaten en vernieuw daarna de "
                             "mappen of start een nieuwe analyse voordat u het opnieuw probeert.")};
    // Like the transfer text, worded for a server and a local target alike. It mentions
    // permissions and free space only as things to check, since the error gave no hint of the
    // cause.
    const Texts fileOperation =
        Texts{QStringLiteral("L’opération sur le fichier ou le dossier n’a pas pu être terminée. "
                             "Vérifiez les droits d’accès et l’espace disponible, puis actualisez "
                             "le dossier avant de réessayer."),
              QStringLiteral(
                  "The file or folder operation could not be completed. Check access permissions "
                  "and available space, then refresh the folder before trying again."),
              QStringLiteral(
                  "A operação no ficheiro ou pasta não pôde ser concluída. Verifique as permissões "
                  "e o espaço disponível e atualize a pasta antes de tentar novamente."),
              QStringLiteral(
                  "La operación sobre el archivo o la carpeta no pudo completarse. Compruebe los "
                  "permisos y el espacio disponible y actualice la carpeta antes de reintentarlo."),
              QStringLiteral(
                  "L’operazione sul file o sulla cartella non è stata completata. Verifica i "
                  "permessi e lo spazio disponibile, poi aggiorna la cartella prima di riprovare."),
              QStringLiteral("De bewerking op het bestand of de map kon niet worden voltooid. "
                             "Controleer de toegangsrechten en de beschikbare ruimte en vernieuw "
                             "daarna de map voordat u het opnieuw probeert.")};
    // One row of the expected table: a context with its text for the four server protocols and its
    // text for a local folder. Rows hold their Texts by value, so the two shared texts above can
    // fill both columns.
    struct Case {
        Context context;
        Texts server;
        Texts local;
    };
    // The connection row differs most between its columns: on a server the user is told to check
    // host, port, username and password, none of which a local folder has, so there the disk and
    // the folder are named instead. A new context needs a row of its own here to be covered.
    const Case cases[] = {
        {Context::connection,
         Texts{
             QStringLiteral("La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, "
                            "le port, l’identifiant, le mot de passe et la racine distante."),
             QStringLiteral("The connection could not be established. Check the protocol, host, "
                            "port, username, password and remote root."),
             QStringLiteral("Não foi possível estabelecer a ligação. Verifique o protocolo, o "
                            "anfitrião, a porta, o utilizador, a palavra-passe e a raiz remota."),
             QStringLiteral("No se ha podido establecer la conexión. Compruebe el protocolo, el "
                            "host, el puerto, el usuario, la contraseña y la raíz remota."),
             QStringLiteral("Impossibile stabilire la connessione. Verifica il protocollo, l’host, "
                            "la porta, il nome utente, la password e la radice remota."),
             QStringLiteral(
                 "De verbinding kon niet tot stand worden gebracht. Controleer het protocol, de "
                 "host, de poort, de gebruikersnaam, het wachtwoord en de externe hoofdmap.")},
         Texts{
             QStringLiteral(
                 "Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou le partage "
                 "est branché et que le dossier est accessible, puis réessayez."),
             QStringLiteral(
                 "The local target folder could not be read. Check that the disk or share is "
                 "connected and that the folder is accessible, then try again."),
             QStringLiteral(
                 "Não foi possível ler a pasta local de destino. Verifique se o disco ou a "
                 "partilha está ligado e se a pasta está acessível e tente novamente."),
             QStringLiteral("No se ha podido leer la carpeta local de destino. Compruebe que el "
                            "disco o el recurso compartido está conectado y que la carpeta es "
                            "accesible, y vuelva a intentarlo."),
             QStringLiteral(
                 "Impossibile leggere la cartella locale di destinazione. Verifica che il disco o "
                 "la condivisione sia collegato e che la cartella sia accessibile, poi riprova."),
             QStringLiteral("De lokale doelmap kon niet worden gelezen. Controleer of de schijf of "
                            "netwerkshare is aangesloten en of de map toegankelijk is, en probeer "
                            "het opnieuw.")}},
        {Context::analysis,
         Texts{
             QStringLiteral("La comparaison des fichiers n’a pas pu être terminée. Vérifiez "
                            "l’accès au dossier local et la connexion au serveur."),
             QStringLiteral("The file comparison could not be completed. Check access to the local "
                            "folder and the server connection."),
             QStringLiteral("Não foi possível concluir a comparação dos ficheiros. Verifique o "
                            "acesso à pasta local e a ligação ao servidor."),
             QStringLiteral("No se ha podido completar la comparación de los archivos. Compruebe "
                            "el acceso a la carpeta local y la conexión con el servidor."),
             QStringLiteral("Impossibile completare il confronto dei file. Verifica l’accesso alla "
                            "cartella locale e la connessione al server."),
             QStringLiteral("De vergelijking van de bestanden kon niet worden voltooid. Controleer "
                            "de toegang tot de lokale map en de verbinding met de server.")},
         Texts{
             QStringLiteral("La comparaison des fichiers n’a pas pu être terminée. Vérifiez "
                            "l’accès au dossier local source et au dossier local cible."),
             QStringLiteral("The file comparison could not be completed. Check access to the local "
                            "source folder and the local target folder."),
             QStringLiteral("Não foi possível concluir a comparação dos ficheiros. Verifique o "
                            "acesso à pasta local de origem e à pasta local de destino."),
             QStringLiteral(
                 "No se ha podido completar la comparación de los archivos. Compruebe el acceso a "
                 "la carpeta local de origen y a la carpeta local de destino."),
             QStringLiteral("Impossibile completare il confronto dei file. Verifica l’accesso alla "
                            "cartella locale di origine e alla cartella locale di destinazione."),
             QStringLiteral("De vergelijking van de bestanden kon niet worden voltooid. Controleer "
                            "de toegang tot de lokale bronmap en de lokale doelmap.")}},
        {Context::transfer, transfer, transfer},
        {Context::fileOperation, fileOperation, fileOperation},
    };
    // Four ways of not being recognised: an error of the program that answers nothing, a foreign
    // one whose words contain a number that must not be read as a code, a thrown int that is no
    // std::exception at all, and a null pointer with no error behind it. The last two have no
    // description to read, so the function has to cope without an object.
    const std::exception_ptr unknown[] = {
        errorPtr<OwnError>(QStringLiteral("Quelque chose d’inattendu")),
        errorPtr<ForeignError>(QStringLiteral("unexpected reply 421")),
        std::make_exception_ptr(42),
        std::exception_ptr(),
    };
    // Four contexts, six languages and four errors, each with four server protocols and the local
    // one, make 480 comparisons. The error is not expected to leave any trace in the text: for one
    // context and language, all four must give the same words.
    for (const Case& c : cases) {
        for (AppLanguage language : allAppLanguages) {
            for (const auto& error : unknown) {
                // All the server protocols share one expected text, so no label such as "SFTP" may
                // slip in, unlike in the credentials message.
                for (RemoteProtocol protocol : serverProtocols)
                    EXPECT_EQ(message(error, protocol, c.context, language), c.server.in(language));
                // For a transfer or a file operation this is the same text as on a server; for a
                // connection or an analysis it must be the one about local folders.
                EXPECT_EQ(message(error, RemoteProtocol::local, c.context, language),
                          c.local.in(language));
            }
        }
    }
}

} // namespace
} // namespace vistrel
