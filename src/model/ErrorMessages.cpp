/*
 * Picks one message for a failure by asking from the specific to the general. The order in
 * userFacingErrorMessage decides the result: a cancellation, then a local destination error, a
 * network failure, a typed message or file system cause found link by link, refused credentials,
 * and at last the general message of the operation. The first match returns, so moving a step
 * changes what users read. The link-by-link step reads the full chain, while the local
 * destination, network and credentials steps leave out causes a family answers for.
 */
#include "model/ErrorMessages.h"

#include "model/MessageFormat.h"
#include "model/NetworkMessages.h"

#include <cerrno>

namespace vistrel {

namespace {

QString stoppedMessage(AppLanguage language, const TranslationTables& tables) {
    return localizedText(Fr::text("L’opération a été arrêtée."), language, tables);
}

QString localFolderNotRespondingMessage(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Le dossier local source ou le dossier local cible ne répond plus : le disque ou "
                 "le partage qui le contient n’est peut-être plus accessible. Vérifiez qu’il est "
                 "branché, puis réessayez."),
        language, tables);
}

// Words a network-type failure for a profile whose destination is a local folder, where a sentence
// about a server would mislead.
QString localNetworkFailureMessage(OperationContext context, AppLanguage language,
                                   const TranslationTables& tables) {
    switch (context) {
    case OperationContext::connection:
        // Built for its wording only and never thrown, so this case reads the same as a real
        // unavailable volume.
        return LocalDestinationError(LocalDestinationError::Case::volumeUnavailable)
            .message(context, language, tables);
    // A transfer also gets the suffix about its results; analysis and file operations get the bare
    // message below.
    case OperationContext::transfer:
        return localFolderNotRespondingMessage(language, tables) +
               transferResultsSuffix(language, tables);
    case OperationContext::analysis:
    case OperationContext::fileOperation:
        break;
    }
    return localFolderNotRespondingMessage(language, tables);
}

QString credentialsMessage(RemoteProtocol protocol, AppLanguage language,
                           const TranslationTables& tables) {
    // The %@ stays in the sentence while it is looked up, so one translation serves the protocols;
    // the translated protocol name goes in afterwards.
    const QString format =
        Fr::text("L’identifiant ou le mot de passe a été refusé par le serveur. Vérifiez les "
                 "identifiants enregistrés et que l’accès %@ est activé pour ce compte.");
    const QString label = localizedText(displayName(protocol), language, tables);
    return formatMessage(localizedText(format, language, tables), label);
}

QString contextMessage(OperationContext context, bool isLocal, AppLanguage language,
                       const TranslationTables& tables) {
    // Connection and analysis have separate local and server wordings; the transfer and file
    // operation messages serve both.
    switch (context) {
    case OperationContext::connection:
        if (isLocal)
            return localizedText(
                Fr::text("Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou le "
                         "partage est branché et que le dossier est accessible, puis réessayez."),
                language, tables);
        return localizedText(
            Fr::text("La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, le "
                     "port, l’identifiant, le mot de passe et la racine distante."),
            language, tables);
    case OperationContext::analysis:
        if (isLocal)
            return localizedText(
                Fr::text("La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès "
                         "au dossier local source et au dossier local cible."),
                language, tables);
        return localizedText(
            Fr::text("La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au "
                     "dossier local et la connexion au serveur."),
            language, tables);
    case OperationContext::transfer:
        return localizedText(
            Fr::text("Le transfert n’a pas pu être terminé. Certains fichiers ont peut-être "
                     "déjà été transférés. Consultez les résultats, puis actualisez les "
                     "dossiers ou relancez une analyse avant de réessayer."),
            language, tables);
    // Shares the return after the switch, which also gives a value outside the enumeration a
    // message instead of an empty string.
    case OperationContext::fileOperation:
        break;
    }
    return localizedText(
        Fr::text("L’opération sur le fichier ou le dossier n’a pas pu être terminée. "
                 "Vérifiez les droits d’accès et l’espace disponible, puis actualisez le "
                 "dossier avant de réessayer."),
        language, tables);
}

} // namespace

QString userFacingErrorMessage(const std::exception_ptr& error, RemoteProtocol protocol,
                               OperationContext context, AppLanguage language,
                               const TranslationTables& tables) {
    if (const std::exception* object = exceptionObject(error))
        return userFacingErrorMessage(*object, protocol, context, language, tables);
    // Reached for a null pointer or for something thrown that is not a std::exception: there is
    // nothing to read, so the operation decides.
    return contextMessage(context, protocol == RemoteProtocol::local, language, tables);
}

QString userFacingErrorMessage(const std::exception& error, RemoteProtocol protocol,
                               OperationContext context, AppLanguage language,
                               const TranslationTables& tables) {
    // Only the cancellation itself: a wrapped one is the cause of another failure.
    if (dynamic_cast<const CancellationError*>(&error))
        return stoppedMessage(language, tables);

    const bool isLocal = protocol == RemoteProtocol::local;
    // The full chain, for the link-by-link search further down; the loop just below uses the
    // shorter one.
    const auto chain = errorChain(error);
    // Not behind a family that answers for its causes: a source folder that stopped answering
    // keeps the stall watch's verdict, which speaks of a target folder, for the record only.
    for (const std::exception* link : answeringErrorChain(error)) {
        if (const auto* local = dynamic_cast<const LocalDestinationError*>(link))
            return local->message(context, language, tables);
    }

    // Asked before the link-by-link search, so an outer error with a message of its own gives way
    // to the network failure that caused it, unless its family answers for its causes.
    if (const auto kind = classifyTransportError(error)) {
        if (!isLocal)
            return networkFailureMessage(*kind, context, language, tables);
        return localNetworkFailureMessage(context, language, tables);
    }

    // Both questions are put to a link before moving on: an outer file system failure wins over
    // the typed message of an error it wraps, and within one link the typed message wins.
    for (const std::exception* link : chain) {
        if (auto message = typedErrorMessage(*link, isLocal, language, tables))
            return *message;
        if (auto message = fileSystemErrorMessage(*link, language, tables))
            return *message;
    }

    // Comes late so that a more precise message found above is kept. A local profile skips it,
    // since the message names a server and a protocol to enable.
    if (!isLocal && isAuthenticationFailure(error))
        return credentialsMessage(protocol, language, tables);
    return contextMessage(context, isLocal, language, tables);
}

std::optional<QString> typedErrorMessage(const std::exception& error, bool isLocal,
                                         AppLanguage language, const TranslationTables& tables) {
    // Exceptions from outside the Error family have no message here, and the caller goes on to its
    // next question.
    if (const auto* ours = dynamic_cast<const Error*>(&error))
        return ours->userMessage(isLocal, language, tables);
    return std::nullopt;
}

std::optional<QString> fileSystemErrorMessage(const std::exception& error, AppLanguage language,
                                              const TranslationTables& tables) {
    // Only a local volume answers EROFS; no permission or free space the user could change
    // helps there, so it gets words of its own.
    if (const auto* system = dynamic_cast<const SystemError*>(&error);
        system && system->errorNumber() == EROFS)
        return localizedText(
            Fr::text("Le disque ou le partage qui contient le dossier est en lecture seule : rien "
                     "ne peut y être écrit. Rendez-le accessible en écriture, puis réessayez."),
            language, tables);
    const auto* ours = dynamic_cast<const Error*>(&error);
    // An exception outside the Error family and a family without a file system answer both end as
    // nothing, which leaves the choice to later links.
    const auto failure = ours ? ours->fileSystemFailure() : std::nullopt;
    if (!failure)
        return std::nullopt;
    switch (*failure) {
    case FileSystemFailure::accessDenied:
        return localizedText(
            Fr::text("L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de "
                     "lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau "
                     "afin d’autoriser Vistrel à y accéder."),
            language, tables);
    case FileSystemFailure::noSpace:
        return localizedText(
            Fr::text("L’espace disponible est insuffisant pour terminer l’opération. Libérez "
                     "de l’espace sur le disque ou le serveur de destination, puis "
                     "réessayez."),
            language, tables);
    // Worded after the switch, so that the function returns a message on every path from here.
    case FileSystemFailure::notFound:
        break;
    }
    return localizedText(
        Fr::text("Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou "
                 "supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément."),
        language, tables);
}

WordedText userFacingErrorWords(const std::exception_ptr& error, RemoteProtocol protocol,
                                OperationContext context) {
    // Captured by value: the copied exception_ptr keeps the error alive for as long as the
    // function is kept. Language and tables arrive at wording time, so the message is built anew
    // from the same error.
    return WordedText::of(
        [error, protocol, context](AppLanguage language, const TranslationTables& tables) {
            return userFacingErrorMessage(error, protocol, context, language, tables);
        });
}

bool isNotFoundFailure(const std::exception_ptr& error) {
    // Looks through the full chain, unlike the verdicts on network and credentials: a missing item
    // counts even behind a family that answers for its causes.
    for (const std::exception_ptr& link : errorChain(error)) {
        const auto* ours = dynamic_cast<const Error*>(exceptionObject(link));
        if (ours && ours->fileSystemFailure() == FileSystemFailure::notFound)
            return true;
    }
    return false;
}

QString missingRemoteFolderMessage(const QString& remoteRoot, AppLanguage language,
                                   const TranslationTables& tables) {
    // The root is inserted after translation, so its text plays no part in the lookup.
    const QString format = Fr::text("Le dossier distant « %@ » est introuvable sur le serveur. "
                                    "Vérifiez le dossier distant du profil dans Profils › "
                                    "Dossiers.");
    return formatMessage(localizedText(format, language, tables), remoteRoot);
}

} // namespace vistrel
