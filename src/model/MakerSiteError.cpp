/*
 * Supplies the French text for each rejected site setting and completes it with the value as it
 * was given.
 */
#include "model/MakerSiteError.h"

#include "model/MessageFormat.h"

namespace vistrel {

std::span<const MakerSiteError::CaseText> MakerSiteError::texts() {
    // Static storage is required: the returned span points into this table after the function has
    // ended.
    static constexpr CaseText table[] = {
        {Case::invalidOrigin,
         QT_TRANSLATE_NOOP("Fr", "L’adresse du site de l’éditeur « %@ » n’est pas valable : "
                                 "indiquez une origine https (schéma, hôte et port éventuel), sans "
                                 "chemin, requête, fragment ni identifiants.")},
        {Case::unreadableCertificates,
         QT_TRANSLATE_NOOP("Fr", "Le fichier de certificats d’autorité du site de l’éditeur "
                                 "« %@ » ne peut pas être lu.")},
    };
    // Checked while compiling, so a case without its text stops the build.
    static_assert(listsEveryErrorCase(table));
    return table;
}

QString MakerSiteError::description() const {
    return formatMessage(ErrorFamily::description(), m_value);
}

} // namespace vistrel
