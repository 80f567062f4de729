#include "model/ManualTransferError.h"

#include "model/ErrorMessages.h"
#include "model/ManualDeploymentError.h"
#include "model/ManualTransferFailureMessage.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Case = ManualTransferError::Case;

const QString localExcludedFrench = QStringLiteral(
    "« a/b » est exclu par le profil : Vistrel ne le copie ni ne le modifie dans le dossier local "
    "cible. Voir Profils > Exclusions.");
const QString serverExcludedFrench = QStringLiteral(
    "« a/b » est exclu par le profil : Vistrel ne le télécharge ni ne le modifie sur le serveur. "
    "Voir Profils > Exclusions.");

TEST(ManualTransferErrorTest, DescriptionsAreTheFrenchSentencesWithThePayload) {
    const struct {
        Case errorCase;
        const char* text;
        const char* english;
    } cases[] = {
        {Case::invalidPath, "Le chemin « a/b » sort du dossier autorisé ou est invalide.",
         "The path “a/b” is outside the authorised folder or is invalid."},
        {Case::protectedPath,
         "« a/b » est protégé. Vérifiez les protections du profil avant de réessayer.",
         "“a/b” is protected. Check the profile’s protections before trying again."},
        {Case::unsupportedEntry,
         "« a/b » est un lien symbolique ou un type de fichier non pris en charge.",
         "“a/b” is a symbolic link or an unsupported file type."},
        {Case::changed, "« a/b » a changé pendant l’opération. Actualisez puis réessayez.",
         "“a/b” changed during the operation. Refresh, then try again."},
        {Case::alreadyExists, "Un élément porte déjà le nom « a/b ». Choisissez un autre nom.",
         "An item named “a/b” already exists. Choose another name."},
    };
    for (const auto& c : cases) {
        const ManualTransferError error(c.errorCase, QStringLiteral("a/b"));
        EXPECT_EQ(error.description(), QString::fromUtf8(c.text));
        EXPECT_EQ(error.localizedMessage(AppLanguage::french, true), QString::fromUtf8(c.text));
        EXPECT_EQ(error.localizedMessage(AppLanguage::english, false, TranslationTables::bundled()),
                  QString::fromUtf8(c.english));
    }
}

TEST(ManualTransferErrorTest, AnExcludedPathIsWordedForTheDestinationOutsideTheDescription) {
    const ManualTransferError error = ManualTransferError::excludedPath(QStringLiteral("a/b"));
    EXPECT_EQ(error.description(), serverExcludedFrench);
    EXPECT_EQ(error.localizedMessage(AppLanguage::french, false), serverExcludedFrench);
    EXPECT_EQ(error.localizedMessage(AppLanguage::french, true), localExcludedFrench);
    EXPECT_EQ(error.localizedMessage(AppLanguage::english, true, TranslationTables::bundled()),
              QStringLiteral("“a/b” is excluded by the profile: Vistrel neither copies nor changes "
                             "it in the local target folder. See Profiles > Exclusions."));
    EXPECT_EQ(error.localizedMessage(AppLanguage::italian, false, TranslationTables::bundled()),
              QStringLiteral("« a/b » è escluso dal profilo: Vistrel non lo carica né lo modifica "
                             "sul server. Vedi Profili > Esclusioni."));
    EXPECT_EQ(error.userMessage(true, AppLanguage::french, TranslationTables::bundled()),
              localExcludedFrench);
}

// Each path's message is kept as words: the list reads in the language it is shown in.
TEST(ManualTransferErrorTest, FailuresReadOneLinePerPathInPathOrder) {
    const QString stopped = QStringLiteral("Transfert manuel arrêté.");
    const ManualTransferError error(QHash<QString, WordedText>{
        {QStringLiteral("b"), WordedText::verbatim(QStringLiteral("Refusé"))},
        {QStringLiteral("a/z"), WordedText::key(stopped)},
        {QStringLiteral("a"), WordedText::verbatim(QStringLiteral("Occupé"))},
    });
    const auto expected = [](const QString& middle) -> QString {
        return QStringLiteral("a : Occupé\na/z : ") + middle + QStringLiteral("\nb : Refusé");
    };
    EXPECT_EQ(error.description(), expected(stopped));
    const QString dutch = localizedText(stopped, AppLanguage::dutch);
    ASSERT_NE(dutch, stopped);
    EXPECT_EQ(error.localizedMessage(AppLanguage::dutch, true, TranslationTables::bundled()),
              expected(dutch));
    EXPECT_EQ(ManualTransferError(QHash<QString, WordedText>{}).description(), QString());
}

TEST(ManualDeploymentErrorTest, DescriptionsAreTheFrenchSentences) {
    using DCase = ManualDeploymentError::Case;
    const struct {
        DCase errorCase;
        const char* text;
        const char* spanish;
    } cases[] = {
        {DCase::sourceRequired, "Choisissez un dossier local autorisé avant de continuer.",
         "Elija una carpeta local autorizada antes de continuar."},
        {DCase::invalidName,
         "Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.",
         "Introduzca un nombre de carpeta sin barra ni caracteres de control."},
        {DCase::invalidItemName,
         "Saisissez un nom sans barre oblique ni caractère de contrôle, autre que « . » ou « .. ».",
         "Introduzca un nombre sin barra ni caracteres de control, distinto de « . » o « .. »."},
        {DCase::staleSelection,
         "Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les éléments.",
         "El perfil o la carpeta ha cambiado. Actualice y vuelva a seleccionar los elementos."},
        {DCase::operationFailed,
         "L’opération n’a pas pu être terminée. Consultez la liste des transferts.",
         "No se ha podido completar la operación. Consulte la lista de transferencias."},
        {DCase::localSourceRequired,
         "Choisissez le dossier local source dans Profils › Dossiers avant de continuer.",
         "Elija la carpeta local de origen en Perfiles › Carpetas antes de continuar."},
    };
    for (const auto& c : cases) {
        const ManualDeploymentError error(c.errorCase);
        EXPECT_EQ(error.description(), QString::fromUtf8(c.text));
        EXPECT_EQ(error.userMessage(false, AppLanguage::spanish, TranslationTables::bundled()),
                  QString::fromUtf8(c.spanish));
    }
}

class WrappingError : public Error {
public:
    using Error::Error;
    QString description() const override { return QStringLiteral("enveloppe"); }
};

TEST(ManualTransferFailureMessageTest, WordsManualAndServerRefusalsAndPassesTheRestOn) {
    const auto message = [](std::exception_ptr error, RemoteProtocol protocol,
                            AppLanguage language = AppLanguage::french) {
        return manualTransferFailureMessage(error, language, protocol,
                                            OperationContext::fileOperation,
                                            TranslationTables::bundled());
    };
    const auto fallback = [](std::exception_ptr error, RemoteProtocol protocol,
                             AppLanguage language = AppLanguage::french) {
        return userFacingErrorMessage(error, protocol, OperationContext::fileOperation, language,
                                      TranslationTables::bundled());
    };
    const auto mutation = [](RemoteMutationError::Case c) {
        return std::make_exception_ptr(RemoteMutationError(c, QStringLiteral("a/b")));
    };
    const auto integrity = std::make_exception_ptr(
        TransferIntegrityError(TransferIntegrityError::Case::hashMismatch, QStringLiteral("a/b")));
    const auto excluded =
        std::make_exception_ptr(ManualTransferError::excludedPath(QStringLiteral("a/b")));

    EXPECT_EQ(message(excluded, RemoteProtocol::local), localExcludedFrench);
    EXPECT_EQ(message(excluded, RemoteProtocol::ftp), serverExcludedFrench);

    EXPECT_EQ(message(mutation(RemoteMutationError::Case::cannotVerify), RemoteProtocol::sftp),
              QStringLiteral("L’état de « a/b » ne peut pas être vérifié de façon fiable. "
                             "L’opération a été bloquée. Relancez l’analyse."));
    EXPECT_EQ(message(mutation(RemoteMutationError::Case::replacementUnavailable),
                      RemoteProtocol::ftpPlain),
              QStringLiteral("Le serveur ne permet pas le remplacement sécurisé de « a/b ». Le "
                             "fichier existant n’a pas été supprimé."));
    EXPECT_EQ(message(integrity, RemoteProtocol::ftpsImplicit),
              QStringLiteral("La vérification SHA-256 a échoué pour « a/b ». Le fichier distant "
                             "existant n’a pas été remplacé."));

    EXPECT_EQ(
        message(mutation(RemoteMutationError::Case::changedAfterAnalysis), RemoteProtocol::local),
        QStringLiteral("« a/b » a changé dans le dossier local cible pendant l’opération. "
                       "Aucune modification n’a été appliquée à ce fichier. Actualisez "
                       "puis réessayez."));
    EXPECT_EQ(message(mutation(RemoteMutationError::Case::changedAfterAnalysis),
                      RemoteProtocol::local, AppLanguage::english),
              QStringLiteral("“a/b” changed in the local target folder during the operation. No "
                             "change was applied to this file. Refresh, then try again."));

    // What is not worded here goes on: the other refusals of a local target, an integrity
    // failure of a local copy, and a manual error that is only wrapped.
    const std::exception_ptr passedOn[] = {
        mutation(RemoteMutationError::Case::cannotVerify),
        mutation(RemoteMutationError::Case::unresolvedConflict),
        integrity,
        std::make_exception_ptr(WrappingError(excluded)),
    };
    for (const auto& error : passedOn)
        EXPECT_EQ(message(error, RemoteProtocol::local), fallback(error, RemoteProtocol::local));
    const auto wrapped = std::make_exception_ptr(WrappingError(excluded));
    EXPECT_EQ(message(wrapped, RemoteProtocol::sftp), fallback(wrapped, RemoteProtocol::sftp));
}

} // namespace
} // namespace vistrel
