/*
 * Pins the exact texts shown for FTP and SFTP connection failures in six languages. Each check
 * hands a shared helper three things: a lambda that produces the message for a given language, the
 * expected translations, and a label for failures. The FTP command messages are chosen from a
 * libcurl result, so they run through a table of codes. The other texts each have their own
 * function and are checked one by one against the bundled translation tables.
 */
#include "transport/common/TransportErrorTexts.h"

#include "model/ErrorFixtures.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace vistrel::testing;

// Three codes have a text of their own, a group of TLS failures shares one, and the remaining
// codes fall back on a general sentence that quotes the number. Moving a code from one group to
// another changes what the user is told to check, so it shows up here as a failure in all the
// languages.
TEST(FtpCommandFailureMessageTest, ByCurlResult) {
    // Shared by the four rows at the end of the table. It speaks of a connection that could not be
    // validated and suggests checking both the host name and the certificate, whereas the text for
    // 60 states outright that the certificate is not valid for this host.
    const Texts certificateNotValidated{
        QStringLiteral("La connexion chiffrée n’a pas pu être validée. Vérifiez le nom d’hôte et "
                       "la validité du certificat TLS du serveur."),
        QStringLiteral("The encrypted connection could not be validated. Check the host name and "
                       "the validity of the server TLS certificate."),
        QStringLiteral("Não foi possível validar a ligação encriptada. Verifique o nome do "
                       "anfitrião e a validade do certificado TLS do servidor."),
        QStringLiteral("No se ha podido validar la conexión cifrada. Compruebe el nombre de host y "
                       "la validez del certificado TLS del servidor."),
        QStringLiteral("Impossibile convalidare la connessione cifrata. Verifica il nome host e la "
                       "validità del certificato TLS del server."),
        QStringLiteral("De versleutelde verbinding kon niet worden gevalideerd. Controleer de "
                       "hostnaam en de geldigheid van het TLS-certificaat van de server.")};
    // The rows for 9 and 550 expect the same sentence with only the number changed, "(code 9)" and
    // "(code 550)", which shows that the code is inserted and not part of a fixed text. The text
    // for 64 quotes its code too, while those for 60 and 67 leave it out. The text for 64 also
    // promises that no automatic change to unencrypted FTP is made: if the transport ever gained
    // such a fallback, all six translations would become false.
    const std::pair<int, Texts> cases[] = {
        {60, Texts{QStringLiteral("Le certificat TLS du serveur FTP n’est pas valide pour cet "
                                  "hôte. La connexion a été bloquée."),
                   QStringLiteral("The FTP server TLS certificate is not valid for this host. The "
                                  "connection was blocked."),
                   QStringLiteral("O certificado TLS do servidor FTP não é válido para este "
                                  "anfitrião. A ligação foi bloqueada."),
                   QStringLiteral("El certificado TLS del servidor FTP no es válido para este "
                                  "host. La conexión se ha bloqueado."),
                   QStringLiteral("Il certificato TLS del server FTP non è valido per questo host. "
                                  "La connessione è stata bloccata."),
                   QStringLiteral("Het TLS-certificaat van de FTP-server is niet geldig voor deze "
                                  "host. De verbinding werd geblokkeerd.")}},
        {64,
         Texts{
             QStringLiteral("Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). "
                            "Vérifiez le mode FTPS et le port auprès de l’hébergeur. Aucun passage "
                            "automatique au FTP non chiffré n’est effectué."),
             QStringLiteral("The FTP server did not accept the required TLS encryption (code 64). "
                            "Check the FTPS mode and the port with your hosting provider. No "
                            "automatic fallback to unencrypted FTP is made."),
             QStringLiteral("O servidor FTP não aceitou a encriptação TLS exigida (código 64). "
                            "Verifique o modo FTPS e a porta junto do fornecedor de alojamento. "
                            "Não é feita nenhuma passagem automática para FTP não encriptado."),
             QStringLiteral("El servidor FTP no ha aceptado el cifrado TLS requerido (código 64). "
                            "Compruebe el modo FTPS y el puerto con su proveedor de alojamiento. "
                            "No se realiza ningún cambio automático a FTP sin cifrar."),
             QStringLiteral("Il server FTP non ha accettato la cifratura TLS richiesta (codice "
                            "64). Verifica la modalità FTPS e la porta con il provider di hosting. "
                            "Non viene effettuato alcun passaggio automatico a FTP non cifrato."),
             QStringLiteral(
                 "De FTP-server heeft de vereiste TLS-versleuteling niet geaccepteerd (code 64). "
                 "Controleer de FTPS-modus en de poort bij uw hostingprovider. Er wordt niet "
                 "automatisch overgeschakeld naar onversleutelde FTP.")}},
        {67,
         Texts{
             QStringLiteral("L’identifiant ou le mot de passe FTP a été refusé par le serveur."),
             QStringLiteral("The FTP server rejected the username or password."),
             QStringLiteral("O servidor FTP recusou o utilizador ou a palavra-passe."),
             QStringLiteral("El servidor FTP rechazó el usuario o la contraseña."),
             QStringLiteral("Il server FTP ha rifiutato il nome utente o la password."),
             QStringLiteral("De FTP-server heeft de gebruikersnaam of het wachtwoord geweigerd.")}},
        {9, Texts{QStringLiteral("La commande FTP a échoué (code 9). Vérifiez les droits du compte "
                                 "et l’accès au chemin distant."),
                  QStringLiteral("The FTP command failed (code 9). Check the account permissions "
                                 "and access to the remote path."),
                  QStringLiteral("O comando FTP falhou (código 9). Verifique as permissões da "
                                 "conta e o acesso ao caminho remoto."),
                  QStringLiteral("El comando FTP ha fallado (código 9). Compruebe los permisos de "
                                 "la cuenta y el acceso a la ruta remota."),
                  QStringLiteral("Il comando FTP non è riuscito (codice 9). Verifica i permessi "
                                 "dell’account e l’accesso al percorso remoto."),
                  QStringLiteral("De FTP-opdracht is mislukt (code 9). Controleer de rechten van "
                                 "het account en de toegang tot het externe pad.")}},
        {550, Texts{QStringLiteral("La commande FTP a échoué (code 550). Vérifiez les droits du "
                                   "compte et l’accès au chemin distant."),
                    QStringLiteral("The FTP command failed (code 550). Check the account "
                                   "permissions and access to the remote path."),
                    QStringLiteral("O comando FTP falhou (código 550). Verifique as permissões da "
                                   "conta e o acesso ao caminho remoto."),
                    QStringLiteral("El comando FTP ha fallado (código 550). Compruebe los permisos "
                                   "de la cuenta y el acceso a la ruta remota."),
                    QStringLiteral("Il comando FTP non è riuscito (codice 550). Verifica i "
                                   "permessi dell’account e l’accesso al percorso remoto."),
                    QStringLiteral("De FTP-opdracht is mislukt (code 550). Controleer de rechten "
                                   "van het account en de toegang tot het externe pad.")}},
        // Every failure to set up the encrypted channel.
        {35, certificateNotValidated},
        {83, certificateNotValidated},
        {90, certificateNotValidated},
        {91, certificateNotValidated},
    };
    // The label is the code itself, so a failure names its row. The QString built for it is a
    // temporary that lives until the end of the whole call, which keeps the pointer from
    // qPrintable valid while the helper runs; storing that pointer in a variable first would leave
    // it dangling.
    for (const auto& [code, expected] : cases)
        expectInEveryLanguage(
            [code = code](AppLanguage language) {
                // The code is copied into the lambda under its own name because it comes from a
                // structured binding. The language is the one thing that varies between calls, so
                // differences between the results come from the translations.
                return ftpCommandFailureMessage(code, language, TranslationTables::bundled());
            },
            expected, qPrintable(QString::number(code)));
}

// Covers texts that carry two values, one value and none, then the insertion of values that look
// like format codes. In that last check "%@" and "%d" must come out as they went in:
// server-supplied text reaches these messages, and reading it as a format could swap, drop or
// misread values.
TEST(TransportErrorTextsTest, SftpTexts) {
    // The order of the two values is what matters most here: the expected fingerprint comes first
    // and the received one second. Swapped, the message would present the unknown key as the one
    // to expect. The distinct values "SHA256:old" and "SHA256:new" make such a swap visible in
    // each language.
    expectInEveryLanguage(
        [](AppLanguage language) {
            // Both values are complete fingerprints including their "SHA256:" prefix; the message
            // adds nothing to them but the words around them.
            return SFTPConnectionErrorTexts::hostKeyChanged(QStringLiteral("SHA256:old"),
                                                            QStringLiteral("SHA256:new"), language,
                                                            TranslationTables::bundled());
        },
        inAllLanguages(
            "La clé d’hôte a changé. Attendue : SHA256:old. Reçue : SHA256:new. La "
            "connexion a été bloquée.",
            "The host key changed. Expected: SHA256:old. Received: SHA256:new. The "
            "connection was blocked.",
            "A chave do anfitrião mudou. Esperada: SHA256:old. Recebida: SHA256:new. A "
            "ligação foi bloqueada.",
            "La clave del host ha cambiado. Esperada: SHA256:old. Recibida: SHA256:new. "
            "La conexión se ha bloqueado.",
            "La chiave host è cambiata. Attesa: SHA256:old. Ricevuta: SHA256:new. La "
            "connessione è stata bloccata.",
            "De hostsleutel is gewijzigd. Verwacht: SHA256:old. Ontvangen: SHA256:new. De "
            "verbinding werd geblokkeerd."),
        "host key changed");
    // The path must be shown exactly as received. "a/../b" would become "b" if it were normalised,
    // and the message would then name an entry that looks harmless and hide the reason for the
    // refusal.
    expectInEveryLanguage(
        [](AppLanguage language) {
            return SFTPConnectionErrorTexts::invalidRemoteEntry(QStringLiteral("a/../b"), language,
                                                                TranslationTables::bundled());
        },
        inAllLanguages("Le serveur a retourné une entrée distante non exploitable : a/../b.",
                       "The server returned an unusable remote entry: a/../b.",
                       "O servidor devolveu uma entrada remota inutilizável: a/../b.",
                       "El servidor ha devuelto una entrada remota no utilizable: a/../b.",
                       "Il server ha restituito una voce remota non utilizzabile: a/../b.",
                       "De server gaf een onbruikbaar extern item terug: a/../b."),
        "invalid remote entry");
    // Has no value to insert, so it checks the translations alone. The sentence asks for
    // confirmation before connecting and, unlike the changed-key message, does not say that
    // anything was blocked.
    expectInEveryLanguage(
        [](AppLanguage language) {
            return SFTPConnectionErrorTexts::hostKeyApprovalRequired(language,
                                                                     TranslationTables::bundled());
        },
        Texts{
            QStringLiteral("L’identité du serveur doit être confirmée avant la connexion."),
            QStringLiteral("The server identity must be confirmed before connecting."),
            QStringLiteral("A identidade do servidor tem de ser confirmada antes da ligação."),
            QStringLiteral("La identidad del servidor debe confirmarse antes de la conexión."),
            QStringLiteral("L’identità del server deve essere confermata prima della connessione."),
            QStringLiteral("De identiteit van de server moet worden bevestigd voordat verbinding "
                           "wordt gemaakt.")},
        "approval");
    // A value is put in once and never read as a format itself.
    EXPECT_EQ(SFTPConnectionErrorTexts::hostKeyChanged(QStringLiteral("%@"), QStringLiteral("%d"),
                                                       AppLanguage::french,
                                                       TranslationTables::bundled()),
              QStringLiteral("La clé d’hôte a changé. Attendue : %@. Reçue : %d. La connexion a "
                             "été bloquée."));
}

// Both texts are fixed sentences without values or codes. They describe a wrong setup or a missing
// server feature, not a command that failed, and so do not go through ftpCommandFailureMessage.
TEST(TransportErrorTextsTest, FtpTexts) {
    // The expected text blames the selected protocol and the FTP engine, not the server: the
    // mismatch lies in the program's own settings, and checking the server would not help the
    // user.
    expectInEveryLanguage(
        [](AppLanguage language) {
            return FTPConnectionErrorTexts::invalidProtocol(language, TranslationTables::bundled());
        },
        Texts{
            QStringLiteral("Le protocole sélectionné ne peut pas être utilisé par le moteur FTP."),
            QStringLiteral("The selected protocol cannot be used by the FTP engine."),
            QStringLiteral("O protocolo selecionado não pode ser usado pelo motor FTP."),
            QStringLiteral("El motor FTP no puede usar el protocolo seleccionado."),
            QStringLiteral("Il protocollo selezionato non può essere usato dal motore FTP."),
            QStringLiteral(
                "Het geselecteerde protocol kan niet worden gebruikt door de FTP-engine.")},
        "invalid protocol");
    // The command name MLSD has to appear untranslated in all six texts, since it is what the user
    // can quote to a hosting provider. MLSD returns each entry as named facts, whereas the older
    // LIST output has no fixed format, which is why the message calls a structured listing
    // necessary for comparing files.
    expectInEveryLanguage(
        [](AppLanguage language) {
            // The label "unsupported listing" is only for failure output and is not compared with
            // the message.
            return FTPConnectionErrorTexts::unsupportedListing(language,
                                                               TranslationTables::bundled());
        },
        Texts{QStringLiteral(
                  "Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande "
                  "MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque."),
              QStringLiteral("The FTP server does not provide a structured file listing (MLSD "
                             "command). This mode is required for a safe comparison."),
              QStringLiteral(
                  "O servidor FTP não permite ler uma lista de ficheiros estruturada (comando "
                  "MLSD). Este modo é necessário para comparar os ficheiros sem risco."),
              QStringLiteral(
                  "El servidor FTP no permite leer una lista de archivos estructurada (comando "
                  "MLSD). Este modo es necesario para comparar los archivos sin riesgo."),
              QStringLiteral(
                  "Il server FTP non consente di leggere un elenco di file strutturato (comando "
                  "MLSD). Questa modalità è necessaria per confrontare i file in sicurezza."),
              QStringLiteral(
                  "De FTP-server kan geen gestructureerde bestandslijst leveren (MLSD-opdracht). "
                  "Deze modus is nodig om de bestanden veilig te vergelijken.")},
        "unsupported listing");
}

} // namespace
} // namespace vistrel
