/*
 * Builds the text for a network failure from up to three parts: a sentence chosen by the kind of
 * failure, common advice, and a suffix chosen by what the user was doing. Each part is translated
 * separately, then joined in that order.
 */
#include "model/NetworkMessages.h"

namespace vistrel {

namespace {

// Returns the French text untranslated; networkFailureMessage passes it through localizedText.
QString sentence(TransportFailureKind kind) {
    switch (kind) {
    case TransportFailureKind::networkUnavailable:
        return Fr::text("Le réseau ne permet plus de joindre le serveur.");
    case TransportFailureKind::connectionLost:
        return Fr::text("La connexion au serveur a été interrompue.");
    case TransportFailureKind::connectionRefused:
        return Fr::text("Le serveur a refusé la connexion. Vérifiez l’adresse et le port du "
                        "profil (22 pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS "
                        "implicite).");
    case TransportFailureKind::timedOut:
        return Fr::text("Le serveur n’a pas répondu à temps.");
    case TransportFailureKind::hostNotFound:
        return Fr::text("Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le "
                        "profil.");
    // Leaves the switch for the general sentence at the end, which also serves as the fallback for
    // a value outside the enumeration.
    case TransportFailureKind::serverUnreachable:
        break;
    }
    return Fr::text("La connexion au serveur est indisponible.");
}

QString advice(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Vérifiez votre connexion Internet, puis reconnectez Vistrel avec « Tester la "
                 "connexion » avant de réessayer."),
        language, tables);
}

QString fileOperationSuffix(AppLanguage language, const TranslationTables& tables) {
    // The text starts with a space because it is appended directly to the advice; a translation
    // has to keep that space or the sentences run together.
    return localizedText(
        Fr::text(" Si une modification était en cours, vérifiez son résultat après la "
                 "reconnexion."),
        language, tables);
}

} // namespace

QString transferResultsSuffix(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text(" Certains fichiers ont peut-être déjà été transférés : consultez les "
                 "résultats."),
        language, tables);
}

QString networkFailureMessage(TransportFailureKind kind, OperationContext context,
                              AppLanguage language, const TranslationTables& tables) {
    // Only this join adds a space of its own, as neither the sentence nor the advice carries one
    // at its edge.
    QString message =
        localizedText(sentence(kind), language, tables) + u' ' + advice(language, tables);
    switch (context) {
    case OperationContext::transfer:
        message += transferResultsSuffix(language, tables);
        break;
    case OperationContext::fileOperation:
        message += fileOperationSuffix(language, tables);
        break;
    // Neither context gets a suffix, so the message ends after the advice. Listing both keeps the
    // choice explicit when a context is added.
    case OperationContext::connection:
    case OperationContext::analysis:
        break;
    }
    return message;
}

} // namespace vistrel
