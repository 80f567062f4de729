/*
 * Words a failed SHA-256 check for the user, naming the item and saying, for a server or a local
 * target folder, that the existing file was not replaced.
 */
#include "model/TransferIntegrityError.h"

#include "model/MessageFormat.h"

namespace vistrel {

namespace {

QString remoteText(const QString& path, AppLanguage language, const TranslationTables& tables) {
    const QString format =
        Fr::text("La vérification SHA-256 a échoué pour « %@ ». Le fichier distant existant n’a "
                 "pas été remplacé.");
    // Translation comes before the path is filled in: the French sentence with its placeholder is
    // what gets looked up, and one already holding a path would match no entry.
    return formatMessage(localizedText(format, language, tables), path);
}

} // namespace

std::optional<QString> TransferIntegrityError::userMessage(bool isLocal, AppLanguage language,
                                                           const TranslationTables& tables) const {
    if (!isLocal)
        return remoteText(relativePath(), language, tables);
    const QString format = localizedText(
        Fr::text("La vérification SHA-256 a échoué pour « %@ ». Le fichier existant du dossier "
                 "local cible n’a pas été remplacé."),
        language, tables);
    return formatMessage(format, relativePath());
}

} // namespace vistrel
