#include "transport/common/RemoteListingError.h"

#include "core/LocalizedText.h"
#include "model/MessageFormat.h"

namespace vistrel {

namespace {

QString remoteListingFormat(RemoteListingError::Case errorCase) {
    switch (errorCase) {
    case RemoteListingError::Case::tooLarge:
        return Fr::text("La liste du dossier distant « %@ » dépasse 64 Mio : le serveur envoie "
                        "plus d’éléments que Vistrel ne peut comparer sans risque. Vérifiez ce "
                        "dossier sur le serveur ou répartissez son contenu dans plusieurs "
                        "dossiers.");
    case RemoteListingError::Case::timedOut:
        break;
    }
    return Fr::text("Le serveur a mis trop de temps à envoyer la liste du dossier distant « %@ » : "
                    "elle a été abandonnée. Vérifiez la connexion et l’état du serveur, puis "
                    "réessayez.");
}

} // namespace

QString RemoteListingError::description() const {
    return formatMessage(remoteListingFormat(m_case), m_folder);
}

QString RemoteListingError::debugDescription() const {
    const char* name = m_case == Case::tooLarge ? "tooLarge" : "timedOut";
    return QStringLiteral("RemoteListingError.%1(%2)").arg(QString::fromLatin1(name), m_folder);
}

std::optional<QString> RemoteListingError::userMessage(bool, AppLanguage language,
                                                       const TranslationTables& tables) const {
    return formatMessage(localizedText(remoteListingFormat(m_case), language, tables), m_folder);
}

} // namespace vistrel
