/*
 * Builds the texts of a KeychainError: a sentence of its own for invalidData and for three
 * statuses, and a common sentence followed by the code for the others. The French text is also the
 * translation key, so userMessage translates the fixed part alone and appends the code afterwards.
 */
#include "platform/KeychainError.h"

#include "core/LocalizedText.h"

namespace vistrel {

namespace {

// The fixed part of the text for any other status; the code follows it. Kept apart so that
// the translation key does not depend on the code.
QString otherStatusText() {
    return Fr::text("L’accès au trousseau du bureau a échoué (code ");
}

// Must name the same statuses as the switch in description: one with a case there but absent here
// would get the common sentence from userMessage.
bool hasOwnText(int status) {
    return status == KeychainError::interactionNotAllowedStatus ||
           status == KeychainError::authorizationFailedStatus ||
           status == KeychainError::userCancelledStatus;
}

// Closes the parenthesis that `text` leaves open: status -25291 ends it with "(code -25291).". A
// translation must leave it open too.
QString withCode(const QString& text, int status) {
    return text + QString::number(status) + QStringLiteral(").");
}

} // namespace

QString KeychainError::description() const {
    if (errorCase() == Case::invalidData)
        return Fr::text("Le mot de passe ne peut pas être encodé ou lu.");
    switch (m_status) {
    case interactionNotAllowedStatus:
        return Fr::text("Le mot de passe enregistré nécessite une autorisation du trousseau du "
                        "bureau. Cliquez sur Tester la connexion pour autoriser son utilisation. "
                        "Aucun accès automatique n’a été effectué.");
    case authorizationFailedStatus:
        return Fr::text("Le trousseau du bureau a refusé l’accès au mot de passe enregistré. "
                        "Autorisez Vistrel depuis Tester la connexion ou saisissez à nouveau le "
                        "mot de passe.");
    case userCancelledStatus:
        return Fr::text("L’autorisation du stockage sécurisé a été annulée. Aucun mot de passe "
                        "n’a été lu.");
    default:
        return withCode(otherStatusText(), m_status);
    }
}

std::optional<QString> KeychainError::debugPayload() const {
    // invalidData is built with a 0 that is not a status, so it is not reported as one.
    if (errorCase() == Case::invalidData)
        return std::nullopt;
    return QString::number(m_status);
}

std::optional<QString> KeychainError::userMessage(bool, AppLanguage language,
                                                  const TranslationTables& tables) const {
    if (errorCase() == Case::status && !hasOwnText(m_status))
        return withCode(localizedText(otherStatusText(), language, tables), m_status);
    return localizedText(description(), language, tables);
}

} // namespace vistrel
