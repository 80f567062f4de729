#include "transport/common/TransportErrorTexts.h"

#include "model/MessageFormat.h"
#include "transport/common/TransportCodes.h"

namespace vistrel {

namespace SFTPConnectionErrorTexts {

QString hostKeyApprovalRequired(AppLanguage language, const TranslationTables& tables) {
    return localizedText(Fr::text("L’identité du serveur doit être confirmée avant la connexion."),
                         QStringLiteral("The server identity must be confirmed before connecting."),
                         language, tables);
}

QString hostKeyChanged(const QString& expected, const QString& received, AppLanguage language,
                       const TranslationTables& tables) {
    const InlineTranslations format{
        Fr::text("La clé d’hôte a changé. Attendue : %@. Reçue : %@. La connexion a été bloquée."),
        QStringLiteral("The host key changed. Expected: %@. Received: %@. The connection was "
                       "blocked."),
        QStringLiteral("A chave do anfitrião mudou. Esperada: %@. Recebida: %@. A ligação foi "
                       "bloqueada."),
        QStringLiteral("La clave del host ha cambiado. Esperada: %@. Recibida: %@. La conexión "
                       "se ha bloqueado."),
        QStringLiteral("La chiave host è cambiata. Attesa: %@. Ricevuta: %@. La connessione è "
                       "stata bloccata."),
        QStringLiteral("De hostsleutel is gewijzigd. Verwacht: %@. Ontvangen: %@. De verbinding "
                       "werd geblokkeerd."),
    };
    return formatMessage(localizedText(format, language, tables), {expected, received});
}

QString invalidRemoteEntry(const QString& detail, AppLanguage language,
                           const TranslationTables& tables) {
    const InlineTranslations format{
        Fr::text("Le serveur a retourné une entrée distante non exploitable : %@."),
        QStringLiteral("The server returned an unusable remote entry: %@."),
        QStringLiteral("O servidor devolveu uma entrada remota inutilizável: %@."),
        QStringLiteral("El servidor ha devuelto una entrada remota no utilizable: %@."),
        QStringLiteral("Il server ha restituito una voce remota non utilizzabile: %@."),
        QStringLiteral("De server gaf een onbruikbaar extern item terug: %@."),
    };
    return formatMessage(localizedText(format, language, tables), detail);
}

QString noPassword(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Aucun mot de passe n’est disponible dans le trousseau du bureau."),
        QStringLiteral("No password is available in the desktop keyring."), language, tables);
}

QString sessionClosedBeforeRootOpened(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Le serveur a interrompu la session SFTP avant l’ouverture du dossier "
                 "distant. Vérifiez que l’hôte accepte le SFTP, que le port est 22 et que la "
                 "racine distante est correcte. Certains hébergeurs utilisent un nom d’hôte "
                 "SSH différent de l’hôte FTP."),
        QStringLiteral("The server closed the SFTP session before the remote folder could be "
                       "opened. Check that the host accepts SFTP, that port 22 is used, and "
                       "that the remote root is correct. Some providers use a different SSH "
                       "host name from the FTP host."),
        language, tables);
}

} // namespace SFTPConnectionErrorTexts

namespace FTPConnectionErrorTexts {

QString invalidPath(const QString& path, AppLanguage language, const TranslationTables& tables) {
    const InlineTranslations format{
        Fr::text("Le chemin distant « %@ » contient un caractère non autorisé."),
        QStringLiteral("The remote path “%@” contains a forbidden character."),
        QStringLiteral("O caminho remoto « %@ » contém um caráter não autorizado."),
        QStringLiteral("La ruta remota « %@ » contiene un carácter no permitido."),
        QStringLiteral("Il percorso remoto « %@ » contiene un carattere non consentito."),
        QStringLiteral("Het externe pad “%@” bevat een niet-toegestaan teken."),
    };
    return formatMessage(localizedText(format, language, tables), path);
}

QString invalidProtocol(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Le protocole sélectionné ne peut pas être utilisé par le moteur FTP."),
        std::nullopt, language, tables);
}

QString unsupportedListing(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande "
                 "MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque."),
        QStringLiteral("The FTP server does not provide a structured file listing (MLSD "
                       "command). This mode is required for a safe comparison."),
        language, tables);
}

} // namespace FTPConnectionErrorTexts

QString ftpCommandFailureMessage(int curlCode, AppLanguage language,
                                 const TranslationTables& tables) {
    switch (curlCode) {
    case curlResult::peerFailedVerification:
        return localizedText(Fr::text("Le certificat TLS du serveur FTP n’est pas valide pour cet "
                                      "hôte. La connexion a été bloquée."),
                             QStringLiteral("The FTP server TLS certificate is not valid for this "
                                            "host. The connection was blocked."),
                             language, tables);
    case curlResult::useSslFailed:
        return localizedText(
            Fr::text("Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez "
                     "le mode FTPS et le port auprès de l’hébergeur. Aucun passage automatique au "
                     "FTP non chiffré n’est effectué."),
            std::nullopt, language, tables);
    case curlResult::loginDenied:
        return localizedText(
            Fr::text("L’identifiant ou le mot de passe FTP a été refusé par le serveur."),
            QStringLiteral("The FTP server rejected the username or password."), language, tables);
    case curlResult::sslConnectError:
    case curlResult::sslIssuerError:
    case curlResult::sslPinnedPublicKeyMismatch:
    case curlResult::sslInvalidCertificateStatus:
        return localizedText(Fr::text("La connexion chiffrée n’a pas pu être validée. Vérifiez le "
                                      "nom d’hôte et la validité du certificat TLS du serveur."),
                             QStringLiteral("The encrypted connection could not be validated. "
                                            "Check the host name and the validity of the server "
                                            "TLS certificate."),
                             language, tables);
    default:
        break;
    }
    const QString format = localizedText(
        Fr::text("La commande FTP a échoué (code %d). Vérifiez les droits du compte et l’accès au "
                 "chemin distant."),
        QStringLiteral("The FTP command failed (code %d). Check the account permissions and "
                       "access to the remote path."),
        language, tables);
    return formatMessage(format, curlCode);
}

} // namespace vistrel
