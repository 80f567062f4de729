#include "transport/ftp/FTPConnectionError.h"

#include "model/ErrorChain.h"
#include "model/ErrorMessages.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(FTPConnectionErrorTest, DescriptionsWordForWord) {
    const struct {
        FTPConnectionError error;
        const char* description;
    } cases[] = {
        {FTPConnectionError::invalidPath(QStringLiteral("identifiant")),
         "Le chemin distant « identifiant » contient un caractère non autorisé."},
        {FTPConnectionError::invalidPath(text("hôte, port ou chemin distant")),
         "Le chemin distant « hôte, port ou chemin distant » contient un caractère non "
         "autorisé."},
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.description(), text(c.description))
            << qPrintable(c.error.debugDescription());
        EXPECT_STREQ(c.error.what(), c.description);
    }
}

TEST(FTPConnectionErrorTest, AFailedCommandIsClassifiedByItsCodeOnly) {
    using Kind = TransportFailureKind;
    const std::pair<int, std::optional<Kind>> cases[] = {
        {6, Kind::hostNotFound},    {7, Kind::connectionRefused}, {28, Kind::timedOut},
        {52, Kind::connectionLost}, {56, Kind::connectionLost},   {13, std::nullopt},
        {67, std::nullopt},         {60, std::nullopt},
    };
    for (const auto& [code, kind] : cases) {
        const auto error = std::make_exception_ptr(FTPConnectionError::commandFailed(
            code, QStringLiteral("Connection refused, timed out")));
        EXPECT_EQ(classifyTransportError(error), kind) << code;
    }
    // The other cases never stand for a network failure, whatever their text.
    EXPECT_EQ(classifyTransportError(std::make_exception_ptr(
                  FTPConnectionError::invalidPath(QStringLiteral("connection timed out")))),
              std::nullopt);

    EXPECT_TRUE(isAuthenticationFailure(
        std::make_exception_ptr(FTPConnectionError::commandFailed(67, {}))));
    EXPECT_FALSE(
        isAuthenticationFailure(std::make_exception_ptr(FTPConnectionError::commandFailed(9, {}))));
}

TEST(FTPConnectionErrorTest, TheUserReadsTheCommandsOwnTextInHisLanguage) {
    const auto refused = std::make_exception_ptr(FTPConnectionError::commandFailed(67, {}));
    EXPECT_EQ(userFacingErrorMessage(refused, RemoteProtocol::ftp, OperationContext::connection,
                                     AppLanguage::english, TranslationTables::bundled()),
              QStringLiteral("The FTP server rejected the username or password."));
    const auto listing = std::make_exception_ptr(FTPConnectionError::unsupportedListing());
    EXPECT_EQ(userFacingErrorMessage(listing, RemoteProtocol::ftpPlain,
                                     OperationContext::connection, AppLanguage::french,
                                     TranslationTables::bundled()),
              FTPConnectionError::unsupportedListing().description());
}

} // namespace
} // namespace vistrel
