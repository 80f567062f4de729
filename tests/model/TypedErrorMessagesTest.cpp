#include "model/ErrorFixtures.h"
#include "model/ErrorMessages.h"
#include "model/MessageFormat.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

using namespace vistrel::testing;

TEST(FileSystemErrorMessageTest, ByTheAnswerOfTheFamily) {
    const Texts denied = inlineThree(
        QStringLiteral("L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de "
                       "lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau "
                       "afin d’autoriser Vistrel à y accéder."),
        QStringLiteral("Access to the file or folder was denied. Check read and write "
                       "permissions. For a local folder, select it again to grant Vistrel "
                       "access."),
        QStringLiteral("O acesso ao ficheiro ou pasta foi recusado. Verifique as permissões de "
                       "leitura e escrita. Para uma pasta local, selecione-a novamente para "
                       "autorizar o acesso do Vistrel."),
        QStringLiteral("Se ha denegado el acceso al archivo o carpeta. Compruebe los permisos de "
                       "lectura y escritura. Para una carpeta local, selecciónela de nuevo para "
                       "autorizar el acceso de Vistrel."),
        QStringLiteral("L’accesso al file o alla cartella è stato negato. Verifica i permessi di "
                       "lettura e scrittura. Per una cartella locale, selezionala di nuovo per "
                       "autorizzare Vistrel."));
    const Texts noSpace = inlineThree(
        QStringLiteral("L’espace disponible est insuffisant pour terminer l’opération. Libérez de "
                       "l’espace sur le disque ou le serveur de destination, puis réessayez."),
        QStringLiteral("There is not enough space to finish the operation. Free up space on the "
                       "destination disk or server, then try again."),
        QStringLiteral("Não há espaço suficiente para concluir a operação. Liberte espaço no "
                       "disco ou servidor de destino e tente novamente."),
        QStringLiteral("No hay espacio suficiente para completar la operación. Libere espacio en "
                       "el disco o servidor de destino y reinténtelo."),
        QStringLiteral("Lo spazio non è sufficiente per completare l’operazione. Libera spazio "
                       "sul disco o sul server di destinazione, poi riprova."));
    const Texts notFound = inlineThree(
        QStringLiteral("Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou "
                       "supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément."),
        QStringLiteral("The file or folder could not be found. It may have been moved or "
                       "deleted. Refresh the folder, then select the item again."),
        QStringLiteral("O ficheiro ou pasta não foi encontrado. Pode ter sido movido ou "
                       "eliminado. Atualize a pasta e selecione novamente o elemento."),
        QStringLiteral("No se encuentra el archivo o carpeta. Puede que se haya movido o "
                       "eliminado. Actualice la carpeta y vuelva a seleccionar el elemento."),
        QStringLiteral("Il file o la cartella non è stato trovato. Potrebbe essere stato spostato "
                       "o eliminato. Aggiorna la cartella e seleziona di nuovo l’elemento."));

    struct Case {
        std::exception_ptr error;
        const Texts* expected;
        const char* what;
    };
    const Case cases[] = {
        // The code decides whatever the words say.
        {errorPtr<SystemError>(EACCES, QStringLiteral("No space left, no such file")), &denied,
         "EACCES"},
        {errorPtr<SystemError>(EPERM), &denied, "EPERM"},
        {errorPtr<SystemError>(ENOSPC), &noSpace, "ENOSPC"},
        {errorPtr<SystemError>(ENOENT), &notFound, "ENOENT"},
        {errorPtr<SystemError>(EIO), nullptr, "EIO"},
        // A transport's family answers from its own codes.
        {errorPtr<FamilyFailure>(FamilyFailure::Answers{.fileSystem = FileSystemFailure::noSpace}),
         &noSpace, "family"},
        {errorPtr<FamilyFailure>(FamilyFailure::Answers{}), nullptr, "family without answer"},
        // Words are never read.
        {errorPtr<ForeignError>(QStringLiteral("SFTP: Permission denied")), nullptr, "words"},
        {errorPtr<OwnError>(QStringLiteral("Status.permissionDenied")), nullptr, "case name"},
        {std::make_exception_ptr(std::runtime_error("write: NO SPACE LEFT on device")), nullptr,
         "other library"},
        {errorPtr<SystemError>(EIO, QString(), errorPtr<SystemError>(ENOENT)), nullptr,
         "only the error itself"},
    };
    for (const Case& c : cases) {
        const std::exception& error = *exceptionObject(c.error);
        for (AppLanguage language : allAppLanguages) {
            const auto text = fileSystemErrorMessage(error, language, noTables());
            if (!c.expected)
                EXPECT_EQ(text, std::nullopt) << c.what;
            else
                EXPECT_EQ(text, c.expected->in(language)) << c.what;
        }
    }
}

TEST(TypedErrorMessageTest, RemoteMutationErrorsByCaseAndDestination) {
    using Case = RemoteMutationError::Case;
    const QString path = QStringLiteral("site/a.php");
    const auto text = [&](Case errorCase, bool isLocal, AppLanguage language) {
        return typedErrorMessage(RemoteMutationError(errorCase, path), isLocal, language,
                                 noTables())
            .value_or(QString());
    };
    const std::tuple<Case, bool, Texts> cases[] = {
        {Case::unresolvedConflict, true,
         lookedUp(QStringLiteral("Une modification dans le dossier local cible doit être "
                                 "arbitrée pour « site/a.php » avant le transfert."),
                  QStringLiteral("A change in the local target folder must be resolved for "
                                 "“site/a.php” before transferring."))},
        {Case::changedAfterAnalysis, true,
         lookedUp(QStringLiteral("« site/a.php » a changé dans le dossier local cible depuis "
                                 "l’analyse. Aucune nouvelle modification n’a été appliquée à "
                                 "ce fichier. Relancez l’analyse."),
                  QStringLiteral("“site/a.php” has changed in the local target folder since "
                                 "the analysis. No new change was applied to this file. Run the "
                                 "analysis again."))},
    };
    for (const auto& [errorCase, isLocal, expected] : cases)
        for (AppLanguage language : allAppLanguages)
            EXPECT_EQ(text(errorCase, isLocal, language), expected.in(language));

    // Texts without an English form stay French in every language when no table has them;
    // a refused check and an unsafe replacement read the same for both destinations.
    const std::tuple<Case, bool, QString> frenchOnly[] = {
        {Case::unresolvedConflict, false,
         QStringLiteral("Une modification distante doit être arbitrée pour « site/a.php » avant "
                        "le transfert.")},
        {Case::changedAfterAnalysis, false,
         QStringLiteral("« site/a.php » a changé sur le serveur depuis l’analyse. Aucune "
                        "nouvelle modification n’a été appliquée à ce fichier. Relancez "
                        "l’analyse.")},
        {Case::cannotVerify, true,
         QStringLiteral("L’état de « site/a.php » ne peut pas être vérifié de façon fiable. "
                        "L’opération a été bloquée. Relancez l’analyse.")},
        {Case::replacementUnavailable, true,
         QStringLiteral("Le serveur ne permet pas le remplacement sécurisé de « site/a.php ». "
                        "Le fichier existant n’a pas été supprimé.")},
    };
    for (const auto& [errorCase, forBoth, expected] : frenchOnly) {
        for (AppLanguage language : allAppLanguages) {
            EXPECT_EQ(text(errorCase, false, language), expected);
            if (forBoth) {
                EXPECT_EQ(text(errorCase, true, language), expected);
            }
        }
        EXPECT_EQ(RemoteMutationError(errorCase, path).description(), expected);
    }
}

TEST(TypedErrorMessageTest, IntegrityFailureWordedForTheDestination) {
    const TransferIntegrityError error(TransferIntegrityError::Case::hashMismatch,
                                       QStringLiteral("img/logo.png"));
    EXPECT_EQ(error.description(),
              QStringLiteral("La vérification SHA-256 a échoué pour « img/logo.png ». Le fichier "
                             "distant existant n’a pas été remplacé."));
    expectInEveryLanguage(
        [&](AppLanguage language) {
            return *typedErrorMessage(error, false, language, noTables());
        },
        inlineFive("La vérification SHA-256 a échoué pour « img/logo.png ». Le fichier distant "
                   "existant n’a pas été remplacé.",
                   "SHA-256 verification failed for “img/logo.png”. The existing remote file was "
                   "not replaced.",
                   "A verificação SHA-256 falhou para « img/logo.png ». O ficheiro remoto "
                   "existente não foi substituído.",
                   "La verificación SHA-256 ha fallado para « img/logo.png ». El archivo remoto "
                   "existente no se ha sustituido.",
                   "La verifica SHA-256 non è riuscita per « img/logo.png ». Il file remoto "
                   "esistente non è stato sostituito.",
                   "De SHA-256-controle is mislukt voor “img/logo.png”. Het bestaande externe "
                   "bestand werd niet vervangen."),
        "remote");
    expectInEveryLanguage(
        [&](AppLanguage language) { return *typedErrorMessage(error, true, language, noTables()); },
        lookedUp(QStringLiteral("La vérification SHA-256 a échoué pour « img/logo.png ». Le "
                                "fichier existant du dossier local cible n’a pas été remplacé."),
                 QStringLiteral("SHA-256 verification failed for “img/logo.png”. The existing "
                                "file in the local target folder was not replaced.")),
        "local");
    // Errors without a message of their own, and other exceptions, have none.
    EXPECT_EQ(typedErrorMessage(SystemError(EACCES), false, AppLanguage::french, noTables()),
              std::nullopt);
    EXPECT_EQ(typedErrorMessage(std::runtime_error("x"), false, AppLanguage::french, noTables()),
              std::nullopt);
}

TEST(LocalDestinationErrorTest, MessagesByCaseAndContext) {
    using Case = LocalDestinationError::Case;
    const LocalDestinationError unsafe(Case::unsafeTarget, QStringLiteral("il s’agit d’un lien."));
    EXPECT_EQ(unsafe.description(),
              QStringLiteral("Ce dossier local cible ne peut pas être utilisé : il s’agit d’un "
                             "lien."));
    // The reason is a text of its own; without a table it stays French after the prefix.
    EXPECT_EQ(unsafe.message(OperationContext::connection, AppLanguage::english, noTables()),
              QStringLiteral("This local target folder cannot be used: il s’agit d’un lien."));

    const LocalDestinationError gone(Case::volumeUnavailable);
    const QString goneText = QStringLiteral(
        "Target folder not found: the disk or share that holds it can no longer be reached. "
        "Reconnect it, then run “Check the local target folder” again.");
    for (OperationContext context : {OperationContext::connection, OperationContext::analysis,
                                     OperationContext::fileOperation})
        EXPECT_EQ(gone.message(context, AppLanguage::english, noTables()), goneText);
    EXPECT_EQ(gone.message(OperationContext::transfer, AppLanguage::english, noTables()),
              goneText + QStringLiteral(" Some files may already have been transferred: check "
                                        "the results."));

    const std::pair<LocalDestinationError, Texts> cases[] = {
        {LocalDestinationError(Case::notMovedToSafety, QStringLiteral("a.txt")),
         lookedUp(QStringLiteral("L’ancienne version de « a.txt » n’a pu être mise à l’abri ni "
                                 "dans la Corbeille ni dans « Versions remplacées » : le fichier "
                                 "n’a été ni remplacé ni supprimé."),
                  QStringLiteral("The old version of “a.txt” could be kept neither in the Trash "
                                 "nor in “Versions remplacées”: the file was neither replaced nor "
                                 "deleted."))},
        {LocalDestinationError(Case::targetNotChosen),
         lookedUp(QStringLiteral("Choisissez le dossier local cible dans Profils › Dossiers."),
                  QStringLiteral("Choose the local target folder in Profiles › Folders."))},
        {LocalDestinationError(Case::targetAuthorizationExpired),
         lookedUp(QStringLiteral("L’autorisation du dossier local cible a expiré. Choisissez-le "
                                 "à nouveau dans Profils › Dossiers."),
                  QStringLiteral("Access to the local target folder has expired. Choose it "
                                 "again in Profiles › Folders."))},
        {LocalDestinationError(Case::sourceUnavailable),
         lookedUp(QStringLiteral("Dossier local source introuvable : choisissez-le à nouveau "
                                 "dans Profils › Dossiers."),
                  QStringLiteral("Local source folder not found: choose it again in Profiles › "
                                 "Folders."))},
        {LocalDestinationError(Case::appFilesUnavailable),
         lookedUp(QStringLiteral("Le dossier des fichiers de Vistrel est introuvable : "
                                 "choisissez-le dans Réglages › Données."),
                  QStringLiteral("The Vistrel files folder cannot be found: choose it in "
                                 "Settings › Data."))},
    };
    for (const auto& [error, expected] : cases) {
        EXPECT_EQ(error.description(), expected.french);
        for (AppLanguage language : allAppLanguages)
            EXPECT_EQ(error.message(OperationContext::transfer, language, noTables()),
                      expected.in(language));
    }
}

TEST(MessageFormatTest, FillsEachPlaceholderOnce) {
    EXPECT_EQ(formatMessage(QStringLiteral("« %@ » puis « %@ »"), {"a%@", "b"}),
              QStringLiteral("« a%@ » puis « b »"));
    EXPECT_EQ(formatMessage(QStringLiteral("%@ et %@"), QStringLiteral("seul")),
              QStringLiteral("seul et %@"));
    EXPECT_EQ(formatMessage(QStringLiteral("code %d"), 28), QStringLiteral("code 28"));
}

} // namespace
} // namespace vistrel
