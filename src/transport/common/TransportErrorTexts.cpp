/*
 * Turns SFTP and FTP failures into the sentences a user reads, in the language asked for. Each
 * function takes a French text through `localizedText` with the caller's tables and, where the
 * text has a placeholder, fills in the value afterwards, so one stored text serves every folder,
 * key or code. No state is kept between calls. For a failed FTP command,
 * `ftpCommandFailureMessage` chooses first: some TLS codes go straight to `certificateRefused`,
 * the rest to `commandFailed`, which itself passes code 60 on to `certificateRefused`.
 */
#include "transport/common/TransportErrorTexts.h"

#include "model/MessageFormat.h"
#include "transport/common/TransportCodes.h"

namespace vistrel {

namespace SFTPConnectionErrorTexts {

QString hostKeyApprovalRequired(AppLanguage language, const TranslationTables& tables) {
    return localizedText(Fr::text("L’identité du serveur doit être confirmée avant la connexion."),
                         language, tables);
}

QString hostKeyChanged(const QString& expected, const QString& received, AppLanguage language,
                       const TranslationTables& tables) {
    // Both placeholders look alike, so only the order of the list tells them apart: the pinned key
    // comes first, the received one second. Swapping either the words or the list would show the
    // user the wrong key as the expected one.
    const QString format =
        Fr::text("La clé d’hôte a changé. Attendue : %@. Reçue : %@. La connexion a été bloquée.");
    return formatMessage(localizedText(format, language, tables), {expected, received});
}

QString invalidRemoteEntry(const QString& detail, AppLanguage language,
                           const TranslationTables& tables) {
    const QString format =
        Fr::text("Le serveur a retourné une entrée distante non exploitable : %@.");
    return formatMessage(localizedText(format, language, tables), detail);
}

QString sessionClosedBeforeRootOpened(AppLanguage language, const TranslationTables& tables) {
    // The pieces join into one literal with nothing between them, so each must keep its space at
    // the end. The port 22 is part of the wording and does not follow the port of the profile.
    return localizedText(
        Fr::text("Le serveur a interrompu la session SFTP avant l’ouverture du dossier "
                 "distant. Vérifiez que l’hôte accepte le SFTP, que le port est 22 et que la "
                 "racine distante est correcte. Certains hébergeurs utilisent un nom d’hôte "
                 "SSH différent de l’hôte FTP."),
        language, tables);
}

} // namespace SFTPConnectionErrorTexts

namespace FTPConnectionErrorTexts {

QString invalidProtocol(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Le protocole sélectionné ne peut pas être utilisé par le moteur FTP."), language,
        tables);
}

QString unsupportedListing(AppLanguage language, const TranslationTables& tables) {
    // `failureOf` in the FTP connection picks this case when a listing is answered with 500, 501
    // or 502. The text names no folder, since the lack of MLSD concerns the whole server.
    return localizedText(
        Fr::text("Le serveur FTP ne permet pas de lire une liste de fichiers structurée (commande "
                 "MLSD). Ce mode est nécessaire pour comparer les fichiers sans risque."),
        language, tables);
}

QString unreadableListing(const QString& folder, AppLanguage language,
                          const TranslationTables& tables) {
    return localizedText(Fr::text("Le serveur FTP a envoyé pour le dossier « %1 » une liste "
                                  "illisible : une ligne ne décrit aucun élément. Rien n’y a été "
                                  "modifié."),
                         language, tables)
        .arg(folder);
}

QString certificateRefused(CertificateRefusal refusal, AppLanguage language,
                           const TranslationTables& tables) {
    // Without a `default`, a compiler can warn when a new refusal has no case here. `wrongName`
    // leaves the switch for the return at the end, which also gives the function a result for a
    // value outside the enumerators.
    switch (refusal) {
    case CertificateRefusal::wrongName:
        break;
    case CertificateRefusal::untrustedIssuer:
        return localizedText(
            Fr::text("Le certificat TLS du serveur FTP est signé par une autorité que cet "
                     "ordinateur ne reconnaît pas (certificat autosigné ou autorité privée). La "
                     "connexion a été bloquée. Si vous faites confiance à cette autorité, ajoutez "
                     "son certificat aux autorités du système, puis réessayez."),
            language, tables);
    case CertificateRefusal::outOfDate:
        return localizedText(
            Fr::text("Le certificat TLS du serveur FTP est expiré ou pas encore valide. La "
                     "connexion a été bloquée. Vérifiez la date et l’heure de cet ordinateur, ou "
                     "demandez à l’hébergeur de renouveler le certificat."),
            language, tables);
    case CertificateRefusal::other:
        return localizedText(Fr::text("La connexion chiffrée n’a pas pu être validée. Vérifiez le "
                                      "nom d’hôte et la validité du certificat TLS du serveur."),
                             language, tables);
    }
    return localizedText(Fr::text("Le certificat TLS du serveur FTP n’est pas valide pour cet "
                                  "hôte. La connexion a été bloquée."),
                         language, tables);
}

QString commandFailed(int curlCode, AppLanguage language, const TranslationTables& tables) {
    switch (curlCode) {
    case curlResult::couldNotResolveHost:
        return localizedText(Fr::text("Le nom du serveur FTP est introuvable. Vérifiez l’adresse "
                                      "saisie et votre connexion Internet."),
                             language, tables);
    case curlResult::couldNotConnect:
        return localizedText(
            Fr::text("Le serveur FTP refuse la connexion. Vérifiez l’hôte, le protocole et le "
                     "port : 21 pour FTP ou FTPS explicite, 990 pour FTPS implicite."),
            language, tables);
    case curlResult::operationTimedOut:
        return localizedText(Fr::text("Le serveur FTP n’a pas répondu à temps. Vérifiez la "
                                      "connexion Internet, l’hôte et le port."),
                             language, tables);
    // Only the curl code arrives here, not OpenSSL's verification result, so an expired
    // certificate (result 10) and another host's (62) read alike. A caller that has the result
    // gets the precise text by calling `certificateRefused` with what
    // `certificateRefusalOfVerifyResult` returns.
    case curlResult::peerFailedVerification:
        return certificateRefused(CertificateRefusal::wrongName, language, tables);
    // The 64 in this text is written out, not filled in, so it has to agree with
    // `curlResult::useSslFailed`.
    case curlResult::useSslFailed:
        return localizedText(
            Fr::text("Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez "
                     "le mode FTPS et le port auprès de l’hébergeur. Aucun passage automatique au "
                     "FTP non chiffré n’est effectué."),
            language, tables);
    case curlResult::loginDenied:
        return localizedText(
            Fr::text("L’identifiant ou le mot de passe FTP a été refusé par le serveur."), language,
            tables);
    default:
        break;
    }
    // Translated with `%d` still in place, then filled: code 56 gives "(code 56)". A translation
    // has to keep the placeholder, or the number is lost.
    const QString format = localizedText(
        Fr::text("La commande FTP a échoué (code %d). Vérifiez les droits du compte et l’accès au "
                 "chemin distant."),
        language, tables);
    return formatMessage(format, curlCode);
}

} // namespace FTPConnectionErrorTexts

QString listingTooLarge(const QString& folder, qint64 limitBytes, AppLanguage language,
                        const TranslationTables& tables) {
    // Whole division drops any remainder: 67108864 bytes read as 64, but 1572864 (one and a half
    // mebibytes) as 1, and anything under a mebibyte as 0. Hence the limit must be a whole number
    // of mebibytes.
    constexpr qint64 mebibyte = 1024 * 1024;
    // Both values go into a single `arg` call, which replaces the markers in one pass. With two
    // chained calls, a folder named "a%2" would have its own "%2" replaced by the limit.
    return localizedText(Fr::text("La liste du dossier « %1 » envoyée par le serveur dépasse la "
                                  "limite de %2 Mio : le dossier contient trop d’éléments pour "
                                  "être comparé. Rien n’y a été modifié."),
                         language, tables)
        .arg(folder, QString::number(limitBytes / mebibyte));
}

QString ftpCommandFailureMessage(int curlCode, AppLanguage language,
                                 const TranslationTables& tables) {
    switch (curlCode) {
    // These four must be caught before `commandFailed`, which has no case for them and would
    // answer 35 with its general text about account rights and the remote path. Code 60 is left
    // out on purpose of the list, as `commandFailed` has a certificate text for it.
    case curlResult::sslConnectError:
    case curlResult::sslIssuerError:
    case curlResult::sslPinnedPublicKeyMismatch:
    case curlResult::sslInvalidCertificateStatus:
        return FTPConnectionErrorTexts::certificateRefused(CertificateRefusal::other, language,
                                                           tables);
    default:
        break;
    }
    return FTPConnectionErrorTexts::commandFailed(curlCode, language, tables);
}

} // namespace vistrel
