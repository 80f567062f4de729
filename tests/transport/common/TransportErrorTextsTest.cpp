#include "transport/common/TransportErrorTexts.h"

#include "model/ErrorFixtures.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace vistrel::testing;

TEST(FtpCommandFailureMessageTest, ByCurlResult) {
    const auto text = [](int code, AppLanguage language) {
        return ftpCommandFailureMessage(code, language, noTables());
    };
    EXPECT_EQ(text(60, AppLanguage::french),
              QStringLiteral("Le certificat TLS du serveur FTP n’est pas valide pour cet hôte. La "
                             "connexion a été bloquée."));
    EXPECT_EQ(text(60, AppLanguage::spanish),
              QStringLiteral("The FTP server TLS certificate is not valid for this host. The "
                             "connection was blocked."));
    const QString refusedTls = QStringLiteral(
        "Le serveur FTP n’a pas accepté le chiffrement TLS exigé (code 64). Vérifiez le mode FTPS "
        "et le port auprès de l’hébergeur. Aucun passage automatique au FTP non chiffré n’est "
        "effectué.");
    EXPECT_EQ(text(64, AppLanguage::french), refusedTls);
    EXPECT_EQ(text(64, AppLanguage::english), refusedTls);
    EXPECT_EQ(text(67, AppLanguage::french),
              QStringLiteral("L’identifiant ou le mot de passe FTP a été refusé par le serveur."));
    EXPECT_EQ(text(67, AppLanguage::dutch),
              QStringLiteral("The FTP server rejected the username or password."));
    EXPECT_EQ(text(9, AppLanguage::french),
              QStringLiteral("La commande FTP a échoué (code 9). Vérifiez les droits du compte et "
                             "l’accès au chemin distant."));
    EXPECT_EQ(text(9, AppLanguage::italian),
              QStringLiteral("The FTP command failed (code 9). Check the account permissions and "
                             "access to the remote path."));
    for (int tls : {35, 83, 90, 91}) {
        EXPECT_EQ(text(tls, AppLanguage::french),
                  QStringLiteral("La connexion chiffrée n’a pas pu être validée. Vérifiez le nom "
                                 "d’hôte et la validité du certificat TLS du serveur."))
            << tls;
        EXPECT_EQ(text(tls, AppLanguage::dutch),
                  QStringLiteral("The encrypted connection could not be validated. Check the host "
                                 "name and the validity of the server TLS certificate."))
            << tls;
    }
    EXPECT_EQ(text(550, AppLanguage::english),
              QStringLiteral("The FTP command failed (code 550). Check the account permissions "
                             "and access to the remote path."));
}

TEST(TransportErrorTextsTest, SftpTexts) {
    expectInEveryLanguage(
        [](AppLanguage language) {
            return SFTPConnectionErrorTexts::hostKeyChanged(
                QStringLiteral("SHA256:old"), QStringLiteral("SHA256:new"), language, noTables());
        },
        inlineFive("La clé d’hôte a changé. Attendue : SHA256:old. Reçue : SHA256:new. La "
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
    expectInEveryLanguage(
        [](AppLanguage language) {
            return SFTPConnectionErrorTexts::invalidRemoteEntry(QStringLiteral("a/../b"), language,
                                                                noTables());
        },
        inlineFive("Le serveur a retourné une entrée distante non exploitable : a/../b.",
                   "The server returned an unusable remote entry: a/../b.",
                   "O servidor devolveu uma entrada remota inutilizável: a/../b.",
                   "El servidor ha devuelto una entrada remota no utilizable: a/../b.",
                   "Il server ha restituito una voce remota non utilizzabile: a/../b.",
                   "De server gaf een onbruikbaar extern item terug: a/../b."),
        "invalid remote entry");
    expectInEveryLanguage(
        [](AppLanguage language) {
            return SFTPConnectionErrorTexts::hostKeyApprovalRequired(language, noTables());
        },
        lookedUp(QStringLiteral("L’identité du serveur doit être confirmée avant la connexion."),
                 QStringLiteral("The server identity must be confirmed before connecting.")),
        "approval");
    expectInEveryLanguage(
        [](AppLanguage language) {
            return SFTPConnectionErrorTexts::noPassword(language, noTables());
        },
        lookedUp(QStringLiteral("Aucun mot de passe n’est disponible dans le trousseau du "
                                "bureau."),
                 QStringLiteral("No password is available in the desktop keyring.")),
        "no password");
    expectInEveryLanguage(
        [](AppLanguage language) {
            return SFTPConnectionErrorTexts::sessionClosedBeforeRootOpened(language, noTables());
        },
        lookedUp(
            QStringLiteral("Le serveur a interrompu la session SFTP avant l’ouverture du "
                           "dossier distant. Vérifiez que l’hôte accepte le SFTP, que le port "
                           "est 22 et que la racine distante est correcte. Certains hébergeurs "
                           "utilisent un nom d’hôte SSH différent de l’hôte FTP."),
            QStringLiteral("The server closed the SFTP session before the remote folder "
                           "could be opened. Check that the host accepts SFTP, that port 22 "
                           "is used, and that the remote root is correct. Some providers use "
                           "a different SSH host name from the FTP host.")),
        "session closed");
    // A value is put in once and never read as a format itself.
    EXPECT_EQ(SFTPConnectionErrorTexts::hostKeyChanged(QStringLiteral("%@"), QStringLiteral("%d"),
                                                       AppLanguage::french, noTables()),
              QStringLiteral("La clé d’hôte a changé. Attendue : %@. Reçue : %d. La connexion a "
                             "été bloquée."));
}

TEST(TransportErrorTextsTest, FtpTexts) {
    expectInEveryLanguage(
        [](AppLanguage language) {
            return FTPConnectionErrorTexts::invalidPath(QStringLiteral("a\tb"), language,
                                                        noTables());
        },
        inlineFive("Le chemin distant « a\tb » contient un caractère non autorisé.",
                   "The remote path “a\tb” contains a forbidden character.",
                   "O caminho remoto « a\tb » contém um caráter não autorizado.",
                   "La ruta remota « a\tb » contiene un carácter no permitido.",
                   "Il percorso remoto « a\tb » contiene un carattere non consentito.",
                   "Het externe pad “a\tb” bevat een niet-toegestaan teken."),
        "invalid path");
    EXPECT_EQ(FTPConnectionErrorTexts::invalidProtocol(AppLanguage::english, noTables()),
              QStringLiteral("Le protocole sélectionné ne peut pas être utilisé par le moteur "
                             "FTP."));
    EXPECT_EQ(FTPConnectionErrorTexts::unsupportedListing(AppLanguage::portuguese, noTables()),
              QStringLiteral("The FTP server does not provide a structured file listing (MLSD "
                             "command). This mode is required for a safe comparison."));
}

} // namespace
} // namespace vistrel
