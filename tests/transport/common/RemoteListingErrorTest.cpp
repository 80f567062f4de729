/*
 * Pins the exact wording, in six languages, of the two errors a remote folder listing can raise
 * here: too large and timed out. A table pairs each error with its expected texts, and one loop
 * runs every check on both. The loop compares the translations, then the plain description, then a
 * copy of the error given another folder name.
 */
#include "transport/common/RemoteListingError.h"

#include "model/ErrorFixtures.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace vistrel::testing;

// One error for a listing past its bounds on FTP and SFTP alike: each case names the folder and
// says what to blame, never the server's listing command.
TEST(RemoteListingErrorTest, EachCaseNamesTheFolderInEveryLanguage) {
    // Texts is filled by position: French, English, Portuguese, Spanish, Italian, Dutch. Swapping
    // two entries compares a language with the wrong text. Long sentences are split into adjacent
    // literals that the compiler joins, so the space between two words must stay inside one of the
    // pieces. Quotation marks are part of the expectation: “www” in English and Dutch, « www » in
    // the other four. Only the size error promises that nothing was changed; the timeout asks the
    // user to check the connection and try again.
    const std::pair<RemoteListingError, Texts> cases[] = {
        {RemoteListingError::tooLarge(QStringLiteral("www")),
         Texts{QStringLiteral("La liste du dossier « www » envoyée par le serveur dépasse la "
                              "limite de 64 Mio : le dossier contient trop d’éléments pour être "
                              "comparé. Rien n’y a été modifié."),
               QStringLiteral("The listing of the “www” folder sent by the server is over the 64 "
                              "MiB limit: the folder holds too many items to be compared. Nothing "
                              "in it was changed."),
               QStringLiteral("A lista da pasta « www » enviada pelo servidor excede o limite de "
                              "64 MiB: a pasta contém demasiados elementos para ser comparada. "
                              "Nada nela foi alterado."),
               QStringLiteral("La lista de la carpeta « www » enviada por el servidor supera el "
                              "límite de 64 MiB: la carpeta contiene demasiados elementos para "
                              "compararla. No se ha modificado nada en ella."),
               QStringLiteral("L’elenco della cartella « www » inviato dal server supera il "
                              "limite di 64 MiB: la cartella contiene troppi elementi per essere "
                              "confrontata. Non vi è stato modificato nulla."),
               QStringLiteral("De lijst van de map “www” die de server stuurde, overschrijdt de "
                              "limiet van 64 MiB: de map bevat te veel items om te vergelijken. "
                              "Er is niets in gewijzigd.")}},
        {RemoteListingError::timedOut(QStringLiteral("www")),
         Texts{QStringLiteral("Le serveur a mis trop de temps à envoyer la liste du dossier "
                              "distant « www » : elle a été abandonnée. Vérifiez la connexion et "
                              "l’état du serveur, puis réessayez."),
               QStringLiteral("The server took too long to send the listing of the remote folder "
                              "“www”, so it was given up. Check the connection and the state of "
                              "the server, then try again."),
               QStringLiteral("O servidor demorou demasiado a enviar a lista da pasta remota "
                              "« www », que foi abandonada. Verifique a ligação e o estado do "
                              "servidor e tente novamente."),
               QStringLiteral("El servidor ha tardado demasiado en enviar la lista de la carpeta "
                              "remota « www » y se ha abandonado. Compruebe la conexión y el "
                              "estado del servidor y vuelva a intentarlo."),
               QStringLiteral("Il server ha impiegato troppo tempo a inviare l’elenco della "
                              "cartella remota « www », che è stato abbandonato. Verifica la "
                              "connessione e lo stato del server, poi riprova."),
               QStringLiteral("De server deed te lang over het versturen van de lijst van de "
                              "externe map “www”, dus is deze opgegeven. Controleer de verbinding "
                              "en de toestand van de server en probeer het opnieuw.")}},
    };
    // A new error case needs only a new row, as none of the checks below depends on which case it
    // is.
    for (const auto& [error, expected] : cases) {
        // The debug description serves as the label, so a failed comparison shows which of the two
        // errors it came from.
        expectInEveryLanguage(
            [&error = error](AppLanguage language) {
                // userMessage returns an optional, and the dereference requires a text for both
                // errors in each language. The init-capture gives the structured binding a name of
                // its own, since capturing such a binding directly is not accepted by every
                // compiler.
                return *error.userMessage(false, language, TranslationTables::bundled());
            },
            expected, qPrintable(error.debugDescription()));
        // The description takes no language and must equal the French text word for word, so the
        // two cannot drift apart.
        EXPECT_EQ(error.description(), expected.french);
        // The caller's name for the folder replaces the server path, the case kept.
        const RemoteListingError relabelled = error.inFolder(QStringLiteral("site/100%1"));
        // The new name holds "%1", which QString::arg treats as a placeholder. If the name were
        // inserted and the result then used as a format again, "100%1" would be altered; the check
        // on « site/100%1 » catches that. The error case must survive the renaming, otherwise a
        // timeout could turn into a size error.
        EXPECT_EQ(relabelled.errorCase(), error.errorCase());
        EXPECT_TRUE(relabelled.description().contains(QStringLiteral("« site/100%1 »")))
            << qPrintable(relabelled.description());
    }
}

} // namespace
} // namespace vistrel
