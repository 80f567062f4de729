/*
 * Builds two scan failure messages from translations written in place, separately from the table
 * in `LocalScanError`. Both functions work alike and keep no state: the six formats go to
 * `localizedText` with the language and tables, and `formatMessage` then puts the path into the
 * chosen text.
 */
#include "local/LocalScanErrorTexts.h"

#include "model/MessageFormat.h"

namespace vistrel {

namespace LocalScanErrorTexts {

QString cannotEnumerate(const QString& path, AppLanguage language,
                        const TranslationTables& tables) {
    // The entries are matched by position, so their order must stay French, English, Portuguese,
    // Spanish, Italian, Dutch; swapping two would show the wrong language without a build error.
    const InlineTranslations format{
        Fr::text("Impossible d’analyser le dossier « %@ »."),
        QStringLiteral("The “%@” folder could not be scanned."),
        QStringLiteral("Não foi possível analisar a pasta « %@ »."),
        QStringLiteral("No se ha podido analizar la carpeta « %@ »."),
        QStringLiteral("Impossibile analizzare la cartella « %@ »."),
        QStringLiteral("De map “%@” kon niet worden geanalyseerd."),
    };
    // Each format has one "%@" for the one argument: "photos/2023" in English gives The
    // “photos/2023” folder could not be scanned.
    return formatMessage(localizedText(format, language, tables), path);
}

QString iCloudFileUnavailable(const QString& path, AppLanguage language,
                              const TranslationTables& tables) {
    // Adjacent literals join with nothing between them, so the space ending each first piece must
    // stay.
    const InlineTranslations format{
        Fr::text("Le fichier iCloud « %@ » n’est pas encore disponible localement. Réessayez "
                 "après son téléchargement."),
        QStringLiteral("The iCloud file “%@” is not yet available locally. Try again after it "
                       "has downloaded."),
        QStringLiteral("O ficheiro iCloud « %@ » ainda não está disponível localmente. Tente "
                       "novamente depois de ser descarregado."),
        QStringLiteral("El archivo de iCloud « %@ » aún no está disponible localmente. Vuelve a "
                       "intentarlo cuando se haya descargado."),
        QStringLiteral("Il file iCloud « %@ » non è ancora disponibile in locale. Riprova dopo il "
                       "download."),
        QStringLiteral("Het iCloud-bestand “%@” is nog niet lokaal beschikbaar. Probeer het "
                       "opnieuw nadat het is gedownload."),
    };
    return formatMessage(localizedText(format, language, tables), path);
}

} // namespace LocalScanErrorTexts

} // namespace vistrel
