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
    case RemoteListingError::Case::timedOut:
        break;
    }
    return formatMessage(
        localizedText(Fr::text("Le serveur a mis trop de temps à envoyer la liste du dossier "
                               "distant « %@ » : elle a été abandonnée. Vérifiez la connexion et "
                               "l’état du serveur, puis réessayez."),
                      language, tables),
        folder);
}

} // namespace

QString RemoteListingError::description() const {
    return remoteListingMessage(m_case, m_folder, AppLanguage::french,
                                TranslationTables::bundled());
}

QString RemoteListingError::debugDescription() const {
    const char* name = m_case == Case::tooLarge ? "tooLarge" : "timedOut";
    return QStringLiteral("RemoteListingError.%1(%2)").arg(QString::fromLatin1(name), m_folder);
}

std::optional<QString> RemoteListingError::userMessage(bool, AppLanguage language,
                                                       const TranslationTables& tables) const {
    return remoteListingMessage(m_case, m_folder, language, tables);
}

} // namespace vistrel
