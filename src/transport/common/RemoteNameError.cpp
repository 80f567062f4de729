/*
 * Builds the texts for a name the listing cannot accept, from the folder, the name and, for a
 * refusal, its reason. Each method branches on whether the error is a refusal or a duplicate
 * spelling. The description and the debug payload use French and the bundled tables; the message
 * follows its caller's language and tables.
 */
#include "transport/common/RemoteNameError.h"

#include "model/MessageFormat.h"

namespace vistrel {

namespace {

// Returned untranslated: the description fills it in as it stands, and the message passes it
// through the translation first.
QString serverFormat() {
    return Fr::text("Le dossier « %@ » du serveur contient deux fois « %@ », avec des accents "
                    "codés différemment. Supprimez la version inutile avec le gestionnaire de "
                    "fichiers de votre hébergeur, puis relancez l’analyse.");
}

QString refusedMessage(const QString& folder, const QString& name, EntryRefusal reason,
                       AppLanguage language, const TranslationTables& tables) {
    const QString format = localizedText(
        Fr::text("Le dossier « %@ » du serveur contient un élément inutilisable, « %@ » : %@. "
                 "Rien n’y a été modifié."),
        language, tables);
    return formatMessage(format,
                         QStringList{folder, name, entryRefusalText(reason, language, tables)});
}

} // namespace

std::optional<QString> RemoteNameError::debugPayload() const {
    QString payload = m_folder + QStringLiteral(", ") + m_name;
    // A twin carries only a default reason, so the reason is added for a refusal alone: folder
    // photos and name a.txt give "photos, a.txt", then a colon and the reason when refused.
    if (errorCase() == Case::refused)
        payload += QStringLiteral(": ") +
                   entryRefusalText(m_refusal, AppLanguage::french, TranslationTables::bundled());
    return payload;
}

QString RemoteNameError::description() const {
    if (errorCase() == Case::refused)
        return refusedMessage(m_folder, m_name, m_refusal, AppLanguage::french,
                              TranslationTables::bundled());
    return formatMessage(serverFormat(), QStringList{m_folder, m_name});
}

QString RemoteNameError::message(AppLanguage language, bool isLocalTarget,
                                 const TranslationTables& tables) const {
    if (errorCase() == Case::refused)
        return refusedMessage(m_folder, m_name, m_refusal, language, tables);
    // The kind of target changes the wording of a twin only; a refusal has already returned.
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
