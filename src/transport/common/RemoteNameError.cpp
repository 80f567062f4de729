#include "transport/common/RemoteNameError.h"

#include "model/MessageFormat.h"

namespace vistrel {

namespace {

QString serverFormat() {
    return Fr::text("Le dossier « %@ » du serveur contient deux fois « %@ », avec des accents "
                    "codés différemment. Supprimez la version inutile avec le gestionnaire de "
                    "fichiers de votre hébergeur, puis relancez l’analyse.");
}

} // namespace

QString RemoteNameError::description() const {
    return formatMessage(serverFormat(), QStringList{m_folder, m_name});
}

QString RemoteNameError::message(AppLanguage language, bool isLocalTarget,
                                 const TranslationTables& tables) const {
    const QString format =
        isLocalTarget
            ? localizedText(
                  Fr::text("Dans le dossier local cible, le dossier « %@ » contient deux fois "
                           "« %@ », avec des accents codés différemment. Supprimez la version "
                           "inutile (depuis l’interface de votre NAS, par exemple), puis "
                           "relancez l’analyse."),
                  language, tables)
            : localizedText(serverFormat(), language, tables);
    return formatMessage(format, QStringList{m_folder, m_name});
}

} // namespace vistrel
