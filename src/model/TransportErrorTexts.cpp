/*
 * Words the errors of the SFTP, FTP and local scan code in the language asked for. Each function
 * looks up its French sentence as a key in the given tables, then fills in the values if the
 * sentence has placeholders. Nothing is stored, so the same error can be worded again in another
 * language by calling again.
 */
#include "model/TransportErrorTexts.h"

#include "model/MessageFormat.h"

namespace vistrel {

namespace SFTPConnectionErrorTexts {

QString hostKeyApprovalRequired(AppLanguage language, const TranslationTables& tables) {
    return localizedText(Fr::text("L’identité du serveur doit être confirmée avant la connexion."),
                         language, tables);
}

QString hostKeyChanged(const QString& expected, const QString& received, AppLanguage language,
                       const TranslationTables& tables) {
    // The placeholders are filled in order, so a translation has to name the expected key before
    // the received one, as the French does. With A expected and B received, the French reads
    // "Attendue : A. Reçue : B."
    const QString format =
        Fr::text("La clé d’hôte a changé. Attendue : %@. Reçue : %@. La connexion a été bloquée.");
    // Translation comes before filling: the key is the sentence with its "%@" still in it, and a
    // filled sentence would match no key.
    return formatMessage(localizedText(format, language, tables), {expected, received});
}

QString invalidRemoteEntry(const QString& detail, AppLanguage language,
                           const TranslationTables& tables) {
    const QString format =
        Fr::text("Le serveur a retourné une entrée distante non exploitable : %@.");
    // `detail` goes in as it is given; only the sentence around it is translated.
    return formatMessage(localizedText(format, language, tables), detail);
}

QString noPassword(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Aucun mot de passe n’est disponible dans le trousseau du bureau."), language,
        tables);
}

} // namespace SFTPConnectionErrorTexts

namespace FTPConnectionErrorTexts {

QString invalidPath(const QString& path, AppLanguage language, const TranslationTables& tables) {
    const QString format = Fr::text("Le chemin distant « %@ » contient un caractère non autorisé.");
    return formatMessage(localizedText(format, language, tables), path);
}

QString invalidProtocol(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Le protocole sélectionné ne peut pas être utilisé par le moteur FTP."), language,
        tables);
}

QString unsupportedListing(AppLanguage language, const TranslationTables& tables) {
    // The adjacent literals join into one key, so a change to either piece, even to a space at the
    // seam, changes the key that the translations must carry.
    return localizedText(
        Fr::text("Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande "
                 "MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque."),
        language, tables);
}

} // namespace FTPConnectionErrorTexts

// Gives the libcurl result codes that have a specific explanation their own sentence; the others
// share a general one that shows the number.
QString ftpCommandFailureMessage(int curlCode, AppLanguage language,
                                 const TranslationTables& tables) {
    switch (curlCode) {
    // CURLE_PEER_FAILED_VERIFICATION: the server's certificate could not be verified.
    case 60:
        return localizedText(Fr::text("Le certificat TLS du serveur FTP n’est pas valide pour cet "
                                      "hôte. La connexion a été bloquée."),
                             language, tables);
    // CURLE_USE_SSL_FAILED: the requested level of TLS could not be reached. The code is written
    // into the sentence itself, so it needs no formatting.
    case 64:
        return localizedText(
            Fr::text("Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez "
                     "le mode FTPS et le port auprès de l’hébergeur. Aucun passage automatique au "
                     "FTP non chiffré n’est effectué."),
            language, tables);
    // CURLE_LOGIN_DENIED: the server refused the login, so the sentence points at the name and
    // password and not at rights or paths.
    case 67:
        return localizedText(
            Fr::text("L’identifiant ou le mot de passe FTP a été refusé par le serveur."), language,
            tables);
    default:
        break;
    }
    // Unlike the cases above, this sentence has a placeholder, a "%d" for the integer code: code 9
    // reads "(code 9)" in the French text.
    const QString format = localizedText(
        Fr::text("La commande FTP a échoué (code %d). Vérifiez les droits du compte et l’accès au "
                 "chemin distant."),
        language, tables);
    return formatMessage(format, curlCode);
}

namespace LocalScanErrorTexts {

QString cannotEnumerate(const QString& path, AppLanguage language,
                        const TranslationTables& tables) {
    const QString format = Fr::text("Impossible d’analyser le dossier « %@ ».");
    return formatMessage(localizedText(format, language, tables), path);
}

QString iCloudFileUnavailable(const QString& path, AppLanguage language,
                              const TranslationTables& tables) {
    // The file name fills the only placeholder; the advice to try again after the download is part
    // of the same key.
    const QString format =
        Fr::text("Le fichier iCloud « %@ » n’est pas encore disponible localement. Réessayez "
                 "après son téléchargement.");
    return formatMessage(localizedText(format, language, tables), path);
}

} // namespace LocalScanErrorTexts

} // namespace vistrel
