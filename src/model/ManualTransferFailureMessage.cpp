/*
 * Turns a caught failure of a manual operation into the sentence shown to the user.
 * `manualTransferFailureMessage` first asks `ownMessage`, which knows a few error types and words
 * them differently for a server and for a local target; whatever it leaves without an answer goes
 * to the general error messages. `manualTransferFailureWords` wraps the same path in a closure, so
 * that the language can be chosen later.
 */
#include "model/ManualTransferFailureMessage.h"

#include "model/ErrorMessages.h"
#include "model/ManualTransferError.h"
#include "model/MessageFormat.h"
#include "model/RemoteMutationGuard.h"
#include "model/TransferIntegrityError.h"

#include <optional>

namespace vistrel {

namespace {

// Gives the French format, with one placeholder for the path, that the caller translates before
// filling it in. The switch has no default, which lets a compiler warn when a new case is not
// handled.
QString serverMutationFormat(RemoteMutationError::Case errorCase) {
    switch (errorCase) {
    case RemoteMutationError::Case::unresolvedConflict:
        return Fr::text("Une modification distante doit être arbitrée pour « %@ » avant le "
                        "transfert.");
    case RemoteMutationError::Case::changedAfterAnalysis:
        return Fr::text("« %@ » a changé sur le serveur depuis l’analyse. Aucune nouvelle "
                        "modification n’a été appliquée à ce fichier. Relancez l’analyse.");
    case RemoteMutationError::Case::cannotVerify:
        return Fr::text("L’état de « %@ » ne peut pas être vérifié de façon fiable. L’opération a "
                        "été bloquée. Relancez l’analyse.");
    case RemoteMutationError::Case::replacementUnavailable:
        return Fr::text("Le serveur ne permet pas le remplacement sécurisé de « %@ ». Le fichier "
                        "existant n’a pas été supprimé.");
    }
    // Reached only by a value that matches none of the cases above; the format is then empty.
    return {};
}

// The text worded here for the error itself, or nothing.
std::optional<QString> ownMessage(const std::exception& error, AppLanguage language,
                                  RemoteProtocol protocol, const TranslationTables& tables) {
    const bool isLocal = protocol == RemoteProtocol::local;
    if (const auto* manual = dynamic_cast<const ManualTransferError*>(&error))
        return manual->localizedMessage(language, isLocal, tables);

    // Stays null for other error types, which is why both branches below test it before use.
    const auto* mutation = dynamic_cast<const RemoteMutationError*>(&error);
    if (!isLocal) {
        if (mutation)
            return formatMessage(
                localizedText(serverMutationFormat(mutation->errorCase()), language, tables),
                mutation->relativePath());
        if (const auto* integrity = dynamic_cast<const TransferIntegrityError*>(&error))
            return formatMessage(
                localizedText(Fr::text("La vérification SHA-256 a échoué pour « %@ ». Le fichier "
                                       "distant existant n’a pas été remplacé."),
                              language, tables),
                integrity->relativePath());
        return std::nullopt;
    }
    // For a local target this is the one mutation case worded here. The others, and a
    // `TransferIntegrityError`, return nothing and get the general message.
    if (mutation && mutation->errorCase() == RemoteMutationError::Case::changedAfterAnalysis) {
        const QString format = localizedText(
            Fr::text("« %@ » a changé dans le dossier local cible pendant l’opération. Aucune "
                     "modification n’a été appliquée à ce fichier. Actualisez puis réessayez."),
            language, tables);
        return formatMessage(format, mutation->relativePath());
    }
    return std::nullopt;
}

} // namespace

QString manualTransferFailureMessage(const std::exception_ptr& error, AppLanguage language,
                                     RemoteProtocol protocol, OperationContext context,
                                     const TranslationTables& tables) {
    // When there is no exception object to look at, the general message answers directly.
    if (const std::exception* object = exceptionObject(error)) {
        if (auto message = ownMessage(*object, language, protocol, tables))
            return *message;
    }
    return userFacingErrorMessage(error, protocol, context, language, tables);
}

// The closure holds its own copy of the exception pointer, which keeps the exception alive as long
// as the closure. Language and tables arrive with each call, so the sentence is built anew each
// time.
WordedText manualTransferFailureWords(const std::exception_ptr& error, RemoteProtocol protocol,
                                      OperationContext context) {
    return WordedText::of(
        [error, protocol, context](AppLanguage language, const TranslationTables& tables) {
            return manualTransferFailureMessage(error, language, protocol, context, tables);
        });
}

} // namespace vistrel
