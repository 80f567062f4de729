/*
 * Words both listing failures through a single function, which the description calls with French
 * and the bundled tables, and the user message with the caller's language and tables.
 */
#include "transport/common/RemoteListingError.h"

#include "core/LocalizedText.h"
#include "model/MessageFormat.h"
#include "transport/common/TransportErrorTexts.h"

namespace vistrel {

namespace {

QString remoteListingMessage(RemoteListingError::Case errorCase, const QString& folder,
                             AppLanguage language, const TranslationTables& tables) {
    switch (errorCase) {
    case RemoteListingError::Case::tooLarge:
        return listingTooLarge(folder, remoteListingSizeLimit, language, tables);
    // Leaves the switch for the timeout text below, which a new case without its own return would
    // also get.
    case RemoteListingError::Case::timedOut:
        break;
    }
    // The folder goes in after translation, so the lookup sees the constant text with its
    // placeholder.
    return formatMessage(
        localizedText(Fr::text("Le serveur a mis trop de temps à envoyer la liste du dossier "
                               "distant « %@ » : elle a été abandonnée. Vérifiez la connexion et "
                               "l’état du serveur, puis réessayez."),
                      language, tables),
        folder);
}

} // namespace

QString RemoteListingError::description() const {
    return remoteListingMessage(errorCase(), m_folder, AppLanguage::french,
                                TranslationTables::bundled());
}

std::optional<QString> RemoteListingError::userMessage(bool, AppLanguage language,
                                                       const TranslationTables& tables) const {
    return remoteListingMessage(errorCase(), m_folder, language, tables);
}

} // namespace vistrel
