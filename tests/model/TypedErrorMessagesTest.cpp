/*
 * Checks which sentence each error gives the user, in every application language, and when an
 * error gives none. The tests build errors by type and code, pass them to fileSystemErrorMessage,
 * typedErrorMessage, userFacingErrorMessage or the error's own message, and compare the result
 * with a Texts holding one literal sentence per language. Several tests also compare description()
 * with the French sentence, so both wordings have to change together. The last test covers
 * formatMessage, which fills placeholders in a pattern. Expected sentences contain the same paths
 * as the errors built here, so a path and its sentences must be edited together.
 */
#include "model/ErrorFixtures.h"
#include "model/ErrorMessages.h"
#include "model/MessageFormat.h"
#include "model/MissingPasswordError.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

using namespace vistrel::testing;

// Four groups of causes have a sentence: access denied, no space, read-only and not found. The
// table links errors to one of them or to none, and each row is tried in every language.
TEST(FileSystemErrorMessageTest, ByTheAnswerOfTheFamily) {
    // Texts is filled by position: French, English, Portuguese, Spanish, Italian, Dutch. Swapping
    // two entries still compiles and shows up only as a mismatch in those two languages. EACCES
    // and EPERM share this sentence.
    const Texts denied = Texts{
        QStringLiteral("L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de "
                       "lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau "
                       "afin d’autoriser Vistrel à y accéder."),
        QStringLiteral("Access to the file or folder was denied. Check read and write permissions. "
                       "For a local folder, select it again to grant Vistrel access."),
        QStringLiteral("O acesso ao ficheiro ou pasta foi recusado. Verifique as permissões de "
                       "leitura e escrita. Para uma pasta local, selecione-a novamente para "
                       "autorizar o acesso do Vistrel."),
        QStringLiteral("Se ha denegado el acceso al archivo o carpeta. Compruebe los permisos de "
                       "lectura y escritura. Para una carpeta local, selecciónela de nuevo para "
                       "autorizar el acceso de Vistrel."),
        QStringLiteral(
            "L’accesso al file o alla cartella è stato negato. Verifica i permessi di lettura e "
            "scrittura. Per una cartella locale, selezionala di nuovo per autorizzare Vistrel."),
        QStringLiteral("De toegang tot het bestand of de map is geweigerd. Controleer de lees- en "
                       "schrijfrechten. Selecteer een lokale map opnieuw om Vistrel er toegang toe "
                       "te geven.")};
    // Expected both for the ENOSPC code and for a FamilyFailure that answers noSpace, so a local
    // disk and a transport lead to the same words. The sentence names disk and server alike for
    // that reason.
    const Texts noSpace = Texts{
        QStringLiteral("L’espace disponible est insuffisant pour terminer l’opération. Libérez de "
                       "l’espace sur le disque ou le serveur de destination, puis réessayez."),
        QStringLiteral("There is not enough space to finish the operation. Free up space on the "
                       "destination disk or server, then try again."),
        QStringLiteral("Não há espaço suficiente para concluir a operação. Liberte espaço no disco "
                       "ou servidor de destino e tente novamente."),
        QStringLiteral("No hay espacio suficiente para completar la operación. Libere espacio en "
                       "el disco o servidor de destino y reinténtelo."),
        QStringLiteral("Lo spazio non è sufficiente per completare l’operazione. Libera spazio sul "
                       "disco o sul server di destinazione, poi riprova."),
        QStringLiteral("Er is onvoldoende ruimte om de bewerking te voltooien. Maak ruimte vrij op "
                       "de doelschijf of doelserver en probeer het opnieuw.")};
    // EROFS has a sentence apart from the denied one: the remedy is to make the disk or share
    // writable, not to check permissions or select the folder again.
    const Texts readOnly = Texts{
        QStringLiteral("Le disque ou le partage qui contient le dossier est en lecture seule : "
                       "rien ne peut y être écrit. Rendez-le accessible en écriture, puis "
                       "réessayez."),
        QStringLiteral("The disk or share that holds the folder is read-only: nothing can be "
                       "written to it. Make it writable, then try again."),
        QStringLiteral("O disco ou a partilha que contém a pasta é só de leitura: nada pode ser "
                       "escrito nele. Torne-o gravável e tente novamente."),
        QStringLiteral("El disco o recurso compartido que contiene la carpeta es de solo lectura: "
                       "no se puede escribir nada en él. Hágalo grabable y reinténtelo."),
        QStringLiteral("Il disco o la condivisione che contiene la cartella è di sola lettura: non "
                       "vi si può scrivere nulla. Rendilo scrivibile, poi riprova."),
        QStringLiteral("De schijf of share met de map is alleen-lezen: er kan niets naar worden "
                       "geschreven. Maak deze beschrijfbaar en probeer het opnieuw.")};
    // Expected for ENOENT when it is the error's own code. An ENOENT that is only the cause of
    // another error does not lead here, as the last row of the table shows.
    const Texts notFound = Texts{
        QStringLiteral("Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou "
                       "supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément."),
        QStringLiteral("The file or folder could not be found. It may have been moved or deleted. "
                       "Refresh the folder, then select the item again."),
        QStringLiteral("O ficheiro ou pasta não foi encontrado. Pode ter sido movido ou eliminado. "
                       "Atualize a pasta e selecione novamente o elemento."),
        QStringLiteral("No se encuentra el archivo o carpeta. Puede que se haya movido o "
                       "eliminado. Actualice la carpeta y vuelva a seleccionar el elemento."),
        QStringLiteral("Il file o la cartella non è stato trovato. Potrebbe essere stato spostato "
                       "o eliminato. Aggiorna la cartella e seleziona di nuovo l’elemento."),
        QStringLiteral("Het bestand of de map is niet gevonden. Het item is mogelijk verplaatst of "
                       "verwijderd. Vernieuw de map en selecteer het item opnieuw.")};

    // One error and the sentence it must give. Holding the error as an exception_ptr lets one
    // table mix unrelated exception types.
    struct Case {
        std::exception_ptr error;
        // Points to one of the Texts above, which must therefore outlive the table. Null means
        // that no message is expected.
        const Texts* expected;
        // Label printed when a comparison fails, since an exception_ptr says nothing readable
        // about its error.
        const char* what;
    };
    // The first row pairs EACCES with words about space and a missing file; the denied sentence
    // must still come out. The rows with null cover the reverse: EIO has no sentence, and texts
    // such as "Permission denied" or "NO SPACE LEFT" without a known code give none either. To
    // support another code, add its row here with the sentence it should give.
    const Case cases[] = {
        // The code decides whatever the words say.
        {errorPtr<SystemError>(EACCES, QStringLiteral("No space left, no such file")), &denied,
         "EACCES"},
        {errorPtr<SystemError>(EPERM), &denied, "EPERM"},
        {errorPtr<SystemError>(ENOSPC), &noSpace, "ENOSPC"},
        {errorPtr<SystemError>(ENOENT), &notFound, "ENOENT"},
        {errorPtr<SystemError>(EROFS), &readOnly, "EROFS"},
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
        // fileSystemErrorMessage takes the exception itself, so it is taken out of its pointer
        // first. The result is read as a std::exception, so each error in the table has to be of a
        // type derived from it.
        const std::exception& error = *exceptionObject(c.error);
        for (AppLanguage language : allAppLanguages) {
            // The language and the tables are passed in, so the result does not depend on a
            // language set elsewhere.
            const auto text = fileSystemErrorMessage(error, language, TranslationTables::bundled());
            // No sentence means an empty optional, not an empty string: the comparison with
            // nullopt would fail for a present but empty text.
            if (!c.expected)
                EXPECT_EQ(text, std::nullopt) << c.what;
            else
                EXPECT_EQ(text, c.expected->in(language)) << c.what;
        }
    }
}

// The wording depends on the case and, for two of the four cases, on whether the destination is a
// local folder or a server. Each combination of case and destination has its row.
TEST(TypedErrorMessageTest, RemoteMutationErrorsByCaseAndDestination) {
    using Case = RemoteMutationError::Case;
    // Each expected sentence below contains this path literally. Changing it here alone breaks
    // every comparison in the test.
    const QString path = QStringLiteral("site/a.php");
    // A missing message becomes an empty string, which then fails against the expected sentence
    // and is reported with its text. Reading the empty optional directly would be undefined
    // instead.
    const auto text = [&](Case errorCase, bool isLocal, AppLanguage language) {
        return typedErrorMessage(RemoteMutationError(errorCase, path), isLocal, language,
                                 TranslationTables::bundled())
            .value_or(QString());
    };
    // Names neither the server nor the local folder, which is why the table can use it for both
    // values of isLocal. The quotation marks around the path belong to each language's sentence:
    // English and Dutch use curly quotes, the four others guillemets.
    const Texts cannotVerify = Texts{
        QStringLiteral("L’état de « site/a.php » ne peut pas être vérifié de façon fiable. "
                       "L’opération a été bloquée. Relancez l’analyse."),
        QStringLiteral("The state of “site/a.php” cannot be verified reliably. The operation was "
                       "blocked. Run the analysis again."),
        QStringLiteral("Não é possível verificar de forma fiável o estado de « site/a.php ». A "
                       "operação foi bloqueada. Execute novamente a análise."),
        QStringLiteral("No se puede verificar de forma fiable el estado de « site/a.php ». La "
                       "operación se ha bloqueado. Vuelva a ejecutar el análisis."),
        QStringLiteral("Impossibile verificare in modo affidabile lo stato di « site/a.php ». "
                       "L’operazione è stata bloccata. Avvia di nuovo l’analisi."),
        QStringLiteral("De status van “site/a.php” kan niet betrouwbaar worden gecontroleerd. De "
                       "bewerking is geblokkeerd. Voer de analyse opnieuw uit.")};
    // Expected for both destinations as well, although its words speak of a server: the local rows
    // must give this same sentence.
    const Texts replacementUnavailable =
        Texts{QStringLiteral("Le serveur ne permet pas le remplacement sécurisé de « site/a.php ». "
                             "Le fichier existant n’a pas été supprimé."),
              QStringLiteral("The server does not allow “site/a.php” to be replaced safely. The "
                             "existing file was not deleted."),
              QStringLiteral("O servidor não permite a substituição segura de « site/a.php ». O "
                             "ficheiro existente não foi eliminado."),
              QStringLiteral("El servidor no permite la sustitución segura de « site/a.php ». El "
                             "archivo existente no se ha eliminado."),
              QStringLiteral("Il server non consente la sostituzione sicura di « site/a.php ». Il "
                             "file esistente non è stato eliminato."),
              QStringLiteral("De server staat het veilig vervangen van “site/a.php” niet toe. Het "
                             "bestaande bestand is niet verwijderd.")};
    // Each row holds the case, isLocal and the sentences. For changedAfterAnalysis, true must give
    // "in the local target folder" and false "on the server"; the rest of the English sentence is
    // the same. A new case needs two rows, one for each destination, even when the words do not
    // differ.
    const std::tuple<Case, bool, Texts> cases[] = {
        {Case::unresolvedConflict, true,
         Texts{QStringLiteral("Une modification dans le dossier local cible doit être arbitrée "
                              "pour « site/a.php » avant le transfert."),
               QStringLiteral("A change in the local target folder must be resolved for "
                              "“site/a.php” before transferring."),
               QStringLiteral("Uma alteração na pasta local de destino tem de ser resolvida para « "
                              "site/a.php » antes da transferência."),
               QStringLiteral("Debe resolverse un cambio en la carpeta local de destino para « "
                              "site/a.php » antes de la transferencia."),
               QStringLiteral("Una modifica nella cartella locale di destinazione deve essere "
                              "risolta per « site/a.php » prima del trasferimento."),
               QStringLiteral("Een wijziging in de lokale doelmap voor “site/a.php” moet worden "
                              "opgelost vóór de overdracht.")}},
        {Case::changedAfterAnalysis, true,
         Texts{QStringLiteral(
                   "« site/a.php » a changé dans le dossier local cible depuis l’analyse. Aucune "
                   "nouvelle modification n’a été appliquée à ce fichier. Relancez l’analyse."),
               QStringLiteral(
                   "“site/a.php” has changed in the local target folder since the analysis. No new "
                   "change was applied to this file. Run the analysis again."),
               QStringLiteral(
                   "« site/a.php » mudou na pasta local de destino desde a análise. Nenhuma nova "
                   "alteração foi aplicada a este ficheiro. Execute novamente a análise."),
               QStringLiteral("« site/a.php » ha cambiado en la carpeta local de destino desde el "
                              "análisis. No se ha aplicado ningún cambio nuevo a este archivo. "
                              "Vuelva a ejecutar el análisis."),
               QStringLiteral("« site/a.php » è cambiato nella cartella locale di destinazione "
                              "dopo l’analisi. Nessuna nuova modifica è stata applicata a questo "
                              "file. Avvia di nuovo l’analisi."),
               QStringLiteral(
                   "“site/a.php” is in de lokale doelmap gewijzigd sinds de analyse. Er is geen "
                   "nieuwe wijziging op dit bestand toegepast. Voer de analyse opnieuw uit.")}},
        {Case::unresolvedConflict, false,
         Texts{
             QStringLiteral("Une modification distante doit être arbitrée pour « site/a.php » "
                            "avant le transfert."),
             QStringLiteral(
                 "A remote change must be resolved for “site/a.php” before transferring."),
             QStringLiteral("Uma alteração remota tem de ser resolvida para « site/a.php » antes "
                            "da transferência."),
             QStringLiteral(
                 "Debe resolverse un cambio remoto para « site/a.php » antes de la transferencia."),
             QStringLiteral("Una modifica remota deve essere risolta per « site/a.php » prima del "
                            "trasferimento."),
             QStringLiteral("Een externe wijziging voor “site/a.php” moet worden opgelost vóór de "
                            "overdracht.")}},
        {Case::changedAfterAnalysis, false,
         Texts{
             QStringLiteral(
                 "« site/a.php » a changé sur le serveur depuis l’analyse. Aucune nouvelle "
                 "modification n’a été appliquée à ce fichier. Relancez l’analyse."),
             QStringLiteral("“site/a.php” has changed on the server since the analysis. No new "
                            "change was applied to this file. Run the analysis again."),
             QStringLiteral("« site/a.php » mudou no servidor desde a análise. Nenhuma nova "
                            "alteração foi aplicada a este ficheiro. Execute novamente a análise."),
             QStringLiteral(
                 "« site/a.php » ha cambiado en el servidor desde el análisis. No se ha aplicado "
                 "ningún cambio nuevo a este archivo. Vuelva a ejecutar el análisis."),
             QStringLiteral("« site/a.php » è cambiato sul server dopo l’analisi. Nessuna nuova "
                            "modifica è stata applicata a questo file. Avvia di nuovo l’analisi."),
             QStringLiteral(
                 "“site/a.php” is op de server gewijzigd sinds de analyse. Er is geen nieuwe "
                 "wijziging op dit bestand toegepast. Voer de analyse opnieuw uit.")}},
        // A refused check and an unsafe replacement read the same for both destinations.
        {Case::cannotVerify, false, cannotVerify},
        {Case::cannotVerify, true, cannotVerify},
        {Case::replacementUnavailable, false, replacementUnavailable},
        {Case::replacementUnavailable, true, replacementUnavailable},
    };
    // The rows are bound by reference, which avoids copying six strings per row.
    for (const auto& [errorCase, isLocal, expected] : cases) {
        for (AppLanguage language : allAppLanguages)
            EXPECT_EQ(text(errorCase, isLocal, language), expected.in(language));
        // The description is the server's wording in French.
        if (!isLocal) {
            // description() is given no destination, so it can match only one of the two wordings.
            // The local rows are left out because, for unresolvedConflict, their French sentence
            // speaks of the local target folder and would differ.
            EXPECT_EQ(RemoteMutationError(errorCase, path).description(), expected.french);
        }
    }
}

// One error object is worded for both destinations: the error holds no destination, the isLocal
// argument of typedErrorMessage chooses the sentence.
TEST(TypedErrorMessageTest, IntegrityFailureWordedForTheDestination) {
    // The path is put into each sentence as given, folder included: "img/logo.png" appears in
    // full, not just the file name.
    const TransferIntegrityError error(TransferIntegrityError::Case::hashMismatch,
                                       QStringLiteral("img/logo.png"));
    // The description has no destination to go by and gives the remote sentence, the same as the
    // French text expected for false below.
    EXPECT_EQ(error.description(),
              QStringLiteral("La vérification SHA-256 a échoué pour « img/logo.png ». Le fichier "
                             "distant existant n’a pas été remplacé."));
    // The check calls the lambda with a language and compares what it returns with that language's
    // text. The label "remote" tells this block from the "local" one below, which uses the same
    // error.
    expectInEveryLanguage(
        [&](AppLanguage language) {
            // Reading the optional directly relies on hashMismatch having a message in each
            // language. The lambda in the previous test falls back to an empty string instead.
            return *typedErrorMessage(error, false, language, TranslationTables::bundled());
        },
        inAllLanguages(
            "La vérification SHA-256 a échoué pour « img/logo.png ». Le fichier distant "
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
    // Only isLocal differs from the block above. The sentence must then say that the file in the
    // local target folder was kept, and no longer speak of a remote file.
    expectInEveryLanguage(
        [&](AppLanguage language) {
            return *typedErrorMessage(error, true, language, TranslationTables::bundled());
        },
        Texts{QStringLiteral("La vérification SHA-256 a échoué pour « img/logo.png ». Le fichier "
                             "existant du dossier local cible n’a pas été remplacé."),
              QStringLiteral("SHA-256 verification failed for “img/logo.png”. The existing file in "
                             "the local target folder was not replaced."),
              QStringLiteral("A verificação SHA-256 falhou para « img/logo.png ». O ficheiro "
                             "existente da pasta local de destino não foi substituído."),
              QStringLiteral("La verificación SHA-256 ha fallado para « img/logo.png ». El archivo "
                             "existente de la carpeta local de destino no se ha sustituido."),
              QStringLiteral(
                  "La verifica SHA-256 non è riuscita per « img/logo.png ». Il file esistente "
                  "della cartella locale di destinazione non è stato sostituito."),
              QStringLiteral("De SHA-256-controle is mislukt voor “img/logo.png”. Het bestaande "
                             "bestand in de lokale doelmap werd niet vervangen.")},
        "local");
    // Errors without a message of their own, and other exceptions, have none.
    EXPECT_EQ(typedErrorMessage(SystemError(EACCES), false, AppLanguage::french,
                                TranslationTables::bundled()),
              std::nullopt);
    // The result must be empty rather than the text "x", so that the caller can tell that no
    // sentence exists. The EACCES error checked just above does have a sentence in
    // fileSystemErrorMessage, but typedErrorMessage does not give it: the two lookups stay
    // separate.
    EXPECT_EQ(typedErrorMessage(std::runtime_error("x"), false, AppLanguage::french,
                                TranslationTables::bundled()),
              std::nullopt);
}

// Whichever protocol asked for it, a missing password reads the same, in the window and in
// every context a password is asked for.
TEST(MissingPasswordErrorTest, OneSentenceForEveryProtocolInEveryLanguage) {
    // The sentences hold no placeholder and name no protocol, account or server, which is what
    // allows one set to serve every combination below.
    const Texts expected{
        QStringLiteral("Aucun mot de passe n’est disponible dans le trousseau du bureau."),
        QStringLiteral("No password is available in the desktop keyring."),
        QStringLiteral(
            "Não há nenhuma palavra-passe disponível no porta-chaves do ambiente de trabalho."),
        QStringLiteral(
            "No hay ninguna contraseña disponible en el depósito de claves del escritorio."),
        QStringLiteral("Nessuna password disponibile nel portachiavi del desktop."),
        QStringLiteral("Er is geen wachtwoord beschikbaar in de sleutelbos van het bureaublad.")};
    // The error is built without arguments, and its description is the French sentence, as for the
    // other errors in these tests.
    EXPECT_EQ(MissingPasswordError().description(), expected.french);
    // userFacingErrorMessage takes an exception_ptr, not an exception. One pointer is enough for
    // all the calls, since nothing in it depends on protocol or context.
    const auto missing = std::make_exception_ptr(MissingPasswordError());
    // 4 protocols by 4 contexts make 16 combinations, each checked in every language. The protocol
    // is the label of a failure; the context is not part of it. The temporary string behind
    // qPrintable lives until the whole expectInEveryLanguage call has ended, so the label stays
    // valid during the check. A protocol added to the enumeration is covered only once it is
    // listed here.
    for (const RemoteProtocol protocol : {RemoteProtocol::sftp, RemoteProtocol::ftp,
                                          RemoteProtocol::ftpsImplicit, RemoteProtocol::ftpPlain})
        for (const OperationContext context :
             {OperationContext::connection, OperationContext::analysis, OperationContext::transfer,
              OperationContext::fileOperation})
            expectInEveryLanguage(
                [&](AppLanguage language) {
                    // Goes through the general entry point rather than typedErrorMessage, so that
                    // a sentence tied to a protocol or a context cannot take precedence unnoticed.
                    return userFacingErrorMessage(missing, protocol, context, language);
                },
                expected, qPrintable(rawValue(protocol)));
}

// The error words itself through message(), which takes the context as well as the language. The
// context changes the text of volumeUnavailable; the other cases are checked in one context each.
TEST(LocalDestinationErrorTest, MessagesByCaseAndContext) {
    using Case = LocalDestinationError::Case;
    // The reason is a text of its own, put into each language's sentence.
    const LocalDestinationError unsafe(Case::unsafeTarget, QStringLiteral("il s’agit d’un lien."));
    // The reason is translated too, not just inserted: "il s’agit d’un lien." becomes "it is a
    // link." in English. The final stop is part of the reason, so a sentence that added its own
    // would end with two.
    const Texts unsafeText = Texts{
        QStringLiteral("Ce dossier local cible ne peut pas être utilisé : il s’agit d’un lien."),
        QStringLiteral("This local target folder cannot be used: it is a link."),
        QStringLiteral("Esta pasta local de destino não pode ser usada: trata-se de uma ligação."),
        QStringLiteral("Esta carpeta local de destino no se puede usar: se trata de un enlace."),
        QStringLiteral("Questa cartella locale di destinazione non può essere usata: si tratta di "
                       "un collegamento."),
        QStringLiteral("Deze lokale doelmap kan niet worden gebruikt: het is een koppeling.")};
    // The description already joins the French sentence and the reason, with no context or
    // language given.
    EXPECT_EQ(unsafe.description(), unsafeText.french);
    for (AppLanguage language : allAppLanguages)
        EXPECT_EQ(
            unsafe.message(OperationContext::connection, language, TranslationTables::bundled()),
            unsafeText.in(language));

    // No path or reason is passed: the sentence for an unreachable volume has no place for one.
    const LocalDestinationError gone(Case::volumeUnavailable);
    // Written in English only, because the point here is the difference between contexts, not the
    // translation.
    const QString goneText = QStringLiteral(
        "Target folder not found: the disk or share that holds it can no longer be reached. "
        "Reconnect it, then run “Check the local target folder” again.");
    // In these three contexts the sentence stands alone. A context missing from the list is the
    // transfer, checked next.
    for (OperationContext context : {OperationContext::connection, OperationContext::analysis,
                                     OperationContext::fileOperation})
        EXPECT_EQ(gone.message(context, AppLanguage::english, TranslationTables::bundled()),
                  goneText);
    // During a transfer the volume may vanish after some files were written, so one more sentence
    // asks to check the results. It is appended with its leading space after the unchanged text,
    // so the common part has to stay identical in all contexts.
    EXPECT_EQ(gone.message(OperationContext::transfer, AppLanguage::english,
                           TranslationTables::bundled()),
              goneText + QStringLiteral(" Some files may already have been transferred: check "
                                        "the results."));

    // The failure to keep an old version has to stay the first row, since plainFailure below
    // refers to it by index. Its folder name « Versions remplacées » stays in French in all
    // languages, whereas the Trash is translated. The rows after it take no path or reason.
    const std::pair<LocalDestinationError, Texts> cases[] = {
        {LocalDestinationError(Case::notMovedToSafety, QStringLiteral("a.txt")),
         Texts{
             QStringLiteral(
                 "L’ancienne version de « a.txt » n’a pu être mise à l’abri ni dans la Corbeille "
                 "ni dans « Versions remplacées » : le fichier n’a été ni remplacé ni supprimé."),
             QStringLiteral("The old version of “a.txt” could be kept neither in the Trash nor in "
                            "“Versions remplacées”: the file was neither replaced nor deleted."),
             QStringLiteral(
                 "Não foi possível guardar em segurança a versão antiga de « a.txt » nem no Lixo "
                 "nem em « Versions remplacées »: o ficheiro não foi substituído nem eliminado."),
             QStringLiteral(
                 "No se ha podido poner a salvo la versión anterior de « a.txt » ni en la Papelera "
                 "ni en « Versions remplacées »: el archivo no se ha sustituido ni eliminado."),
             QStringLiteral("Non è stato possibile mettere al sicuro la versione precedente di « "
                            "a.txt » né nel Cestino né in « Versions remplacées »: il file non è "
                            "stato né sostituito né eliminato."),
             QStringLiteral("De oude versie van “a.txt” kon niet in veiligheid worden gebracht, "
                            "niet in de Prullenbak en niet in “Versions remplacées”: het bestand "
                            "is niet vervangen en niet verwijderd.")}},
        {LocalDestinationError(Case::targetNotChosen),
         Texts{QStringLiteral("Choisissez le dossier local cible dans Profils › Dossiers."),
               QStringLiteral("Choose the local target folder in Profiles › Folders."),
               QStringLiteral("Escolha a pasta local de destino em Perfis › Pastas."),
               QStringLiteral("Elija la carpeta local de destino en Perfiles › Carpetas."),
               QStringLiteral("Scegli la cartella locale di destinazione in Profili › Cartelle."),
               QStringLiteral("Kies de lokale doelmap in Profielen › Mappen.")}},
        {LocalDestinationError(Case::targetAuthorizationExpired),
         Texts{QStringLiteral("L’autorisation du dossier local cible a expiré. Choisissez-le à "
                              "nouveau dans Profils › Dossiers."),
               QStringLiteral("Access to the local target folder has expired. Choose it again in "
                              "Profiles › Folders."),
               QStringLiteral("A autorização da pasta local de destino expirou. Escolha-a "
                              "novamente em Perfis › Pastas."),
               QStringLiteral("La autorización de la carpeta local de destino ha caducado. Elíjala "
                              "de nuevo en Perfiles › Carpetas."),
               QStringLiteral("L’autorizzazione della cartella locale di destinazione è scaduta. "
                              "Sceglila di nuovo in Profili › Cartelle."),
               QStringLiteral("De toestemming voor de lokale doelmap is verlopen. Kies de map "
                              "opnieuw in Profielen › Mappen.")}},
        {LocalDestinationError(Case::sourceUnavailable),
         Texts{
             QStringLiteral("Dossier local source introuvable : choisissez-le à nouveau dans "
                            "Profils › Dossiers."),
             QStringLiteral(
                 "Local source folder not found: choose it again in Profiles › Folders."),
             QStringLiteral(
                 "Pasta local de origem não encontrada: escolha-a novamente em Perfis › Pastas."),
             QStringLiteral(
                 "Carpeta local de origen no encontrada: elíjala de nuevo en Perfiles › Carpetas."),
             QStringLiteral("Cartella locale di origine non trovata: sceglila di nuovo in Profili "
                            "› Cartelle."),
             QStringLiteral(
                 "Lokale bronmap niet gevonden: kies deze opnieuw in Profielen › Mappen.")}},
        {LocalDestinationError(Case::appFilesUnavailable),
         Texts{
             QStringLiteral("Le dossier des fichiers de Vistrel est introuvable : choisissez-le "
                            "dans Réglages › Données."),
             QStringLiteral(
                 "The Vistrel files folder cannot be found: choose it in Settings › Data."),
             QStringLiteral("A pasta dos ficheiros do Vistrel não foi encontrada: escolha-a em "
                            "Definições › Dados."),
             QStringLiteral(
                 "No se encuentra la carpeta de archivos de Vistrel: elíjala en Ajustes › Datos."),
             QStringLiteral("La cartella dei file di Vistrel non è stata trovata: sceglila in "
                            "Impostazioni › Dati."),
             QStringLiteral("De map met de bestanden van Vistrel is niet gevonden: kies deze in "
                            "Instellingen › Gegevens.")}},
    };
    // All rows use the transfer context, yet expect the bare sentence: the advice to check the
    // results, seen above for volumeUnavailable, must not be added to these cases.
    for (const auto& [error, expected] : cases) {
        // Checked outside the language loop because the description takes no language and exists
        // in French only.
        EXPECT_EQ(error.description(), expected.french);
        for (AppLanguage language : allAppLanguages)
            EXPECT_EQ(
                error.message(OperationContext::transfer, language, TranslationTables::bundled()),
                expected.in(language));
    }

    // Kept versions are written only into the application's folder: a full disk found anywhere
    // below the failure is that folder's, and the text says so; another cause adds nothing.
    const Texts full = inAllLanguages(
        " Le disque du dossier des fichiers de Vistrel est plein : libérez-y de l’espace, puis "
        "réessayez.",
        " The disk of the Vistrel files folder is full: free up space on it, then try again.",
        " O disco da pasta dos ficheiros do Vistrel está cheio: liberte espaço nele e tente "
        "novamente.",
        " El disco de la carpeta de archivos de Vistrel está lleno: libere espacio en él y vuelva "
        "a intentarlo.",
        " Il disco della cartella dei file di Vistrel è pieno: libera spazio, poi riprova.",
        " De schijf van de map met de bestanden van Vistrel is vol: maak er ruimte vrij en "
        "probeer het opnieuw.");
    // The same case and path without a cause, so its message is the exact start that the messages
    // below must have. Taking it from the table avoids repeating the six sentences.
    const LocalDestinationError& plainFailure = cases[0].first;
    // The bool tells whether the text about a full disk is expected. ENOSPC counts directly;
    // EDQUOT, an exhausted quota, counts too, even one level below an EIO; EACCES does not. This
    // search through the causes differs from fileSystemErrorMessage, which ignores an ENOENT below
    // an EIO.
    const std::pair<std::exception_ptr, bool> causes[] = {
        {errorPtr<SystemError>(ENOSPC), true},
        {errorPtr<SystemError>(EIO, QString(), errorPtr<SystemError>(EDQUOT)), true},
        {errorPtr<SystemError>(EACCES), false},
    };
    for (const auto& [cause, isFull] : causes) {
        // Only the third argument differs from plainFailure, so any difference in the message
        // comes from the cause.
        const LocalDestinationError error(Case::notMovedToSafety, QStringLiteral("a.txt"), cause);
        // The expected text is the plain message followed by the addition, or by an empty string
        // when the disk is not full. The addition begins with its own space, so no separator is
        // put between them; without that space the two sentences would run together.
        for (AppLanguage language : allAppLanguages)
            EXPECT_EQ(
                error.message(OperationContext::transfer, language, TranslationTables::bundled()),
                plainFailure.message(OperationContext::transfer, language,
                                     TranslationTables::bundled()) +
                    (isFull ? full.in(language) : QString()));
    }
}

// Each argument goes into one placeholder, from left to right, and text already inserted is not
// searched again. This matters for file names, which may themselves contain "%@".
TEST(MessageFormatTest, FillsEachPlaceholderOnce) {
    // The first argument contains a placeholder. If the result were searched again after each
    // step, "b" would land inside "a%@" and give « ab » puis « %@ »; the expected text keeps "a%@"
    // whole and puts "b" in the second place.
    EXPECT_EQ(formatMessage(QStringLiteral("« %@ » puis « %@ »"),
                            {QStringLiteral("a%@"), QStringLiteral("b")}),
              QStringLiteral("« a%@ » puis « b »"));
    // With fewer arguments than placeholders, the rest stays in the text as written: "%@ et %@"
    // with one argument gives "seul et %@", neither an empty gap nor the same argument twice.
    EXPECT_EQ(formatMessage(QStringLiteral("%@ et %@"), QStringLiteral("seul")),
              QStringLiteral("seul et %@"));
    // A number fills a "%d" placeholder rather than "%@", and is written as plain decimal digits:
    // 28 gives "code 28".
    EXPECT_EQ(formatMessage(QStringLiteral("code %d"), 28), QStringLiteral("code 28"));
}

} // namespace
} // namespace vistrel
