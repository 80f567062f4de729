#include "model/ErrorMessages.h"

#include "model/MessageFormat.h"
#include "model/NetworkMessages.h"

namespace vistrel {

namespace {

QString stoppedMessage(AppLanguage language, const TranslationTables& tables) {
    return localizedText(Fr::text("L’opération a été arrêtée."),
                         QStringLiteral("The operation was stopped."), language, tables);
}

QString localFolderNotRespondingMessage(AppLanguage language, const TranslationTables& tables) {
    return localizedText(
        Fr::text("Le dossier local source ou le dossier local cible ne répond plus : le disque ou "
                 "le partage qui le contient n’est peut-être plus accessible. Vérifiez qu’il est "
                 "branché, puis réessayez."),
        QStringLiteral("The local source folder or the local target folder no longer responds: "
                       "the disk or share that holds it may no longer be reachable. Check that it "
                       "is connected, then try again."),
        language, tables);
}

QString localNetworkFailureMessage(OperationContext context, AppLanguage language,
                                   const TranslationTables& tables) {
    switch (context) {
    case OperationContext::connection:
        return LocalDestinationError(LocalDestinationError::Case::volumeUnavailable)
            .message(context, language, tables);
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
    const InlineTranslations format{
        Fr::text("L’identifiant ou le mot de passe a été refusé par le serveur. Vérifiez les "
                 "identifiants enregistrés et que l’accès %@ est activé pour ce compte."),
        QStringLiteral("The server rejected the username or password. Check the saved "
                       "credentials and ensure that %@ access is enabled for this account."),
        QStringLiteral("O servidor recusou o utilizador ou a palavra-passe. Verifique as "
                       "credenciais guardadas e se o acesso %@ está ativo nesta conta."),
        QStringLiteral("El servidor rechazó el usuario o la contraseña. Compruebe las "
                       "credenciales guardadas y que el acceso %@ esté activado para esta "
                       "cuenta."),
        QStringLiteral("Il server ha rifiutato il nome utente o la password. Verifica le "
                       "credenziali salvate e che l’accesso %@ sia attivo per questo account."),
        QStringLiteral("De server heeft de gebruikersnaam of het wachtwoord geweigerd. Controleer "
                       "de opgeslagen inloggegevens en of %@-toegang voor dit account is "
                       "ingeschakeld."),
    };
    const QString label = localizedText(displayName(protocol), std::nullopt, language, tables);
    return formatMessage(localizedText(format, language, tables), label);
}

QString contextMessage(OperationContext context, bool isLocal, AppLanguage language,
                       const TranslationTables& tables) {
    switch (context) {
    case OperationContext::connection:
        if (isLocal)
            return localizedText(
                Fr::text("Le dossier local cible n’a pas pu être lu. Vérifiez que le disque ou le "
                         "partage est branché et que le dossier est accessible, puis réessayez."),
                QStringLiteral("The local target folder could not be read. Check that the disk "
                               "or share is connected and that the folder is accessible, then "
                               "try again."),
                language, tables);
        return localizedText(
            Fr::text("La connexion n’a pas pu être établie. Vérifiez le protocole, l’hôte, le "
                     "port, l’identifiant, le mot de passe et la racine distante."),
            QStringLiteral("The connection could not be established. Check the protocol, host, "
                           "port, username, password and remote root."),
            language, tables);
    case OperationContext::analysis:
        if (isLocal)
            return localizedText(
                Fr::text("La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès "
                         "au dossier local source et au dossier local cible."),
                QStringLiteral("The file comparison could not be completed. Check access to the "
                               "local source folder and the local target folder."),
                language, tables);
        return localizedText(
            Fr::text("La comparaison des fichiers n’a pas pu être terminée. Vérifiez l’accès au "
                     "dossier local et la connexion au serveur."),
            QStringLiteral("The file comparison could not be completed. Check access to the local "
                           "folder and the server connection."),
            language, tables);
    case OperationContext::transfer:
        return localizedText(
            InlineTranslations{
                Fr::text("Le transfert n’a pas pu être terminé. Certains fichiers ont peut-être "
                         "déjà été transférés. Consultez les résultats, puis actualisez les "
                         "dossiers ou relancez une analyse avant de réessayer."),
                QStringLiteral("The transfer could not be completed. Some files may already have "
                               "been transferred. Check the results, then refresh the folders or "
                               "run a new analysis before trying again."),
                QStringLiteral("A transferência não pôde ser concluída. Alguns ficheiros podem já "
                               "ter sido transferidos. Consulte os resultados e atualize as "
                               "pastas ou execute uma nova análise antes de tentar novamente."),
                QStringLiteral("La transferencia no pudo completarse. Puede que algunos archivos "
                               "ya se hayan transferido. Consulte los resultados y actualice las "
                               "carpetas o ejecute un nuevo análisis antes de reintentarlo."),
                QStringLiteral("Il trasferimento non è stato completato. Alcuni file potrebbero "
                               "essere già stati trasferiti. Controlla i risultati, poi aggiorna "
                               "le cartelle o avvia una nuova analisi prima di riprovare."),
            },
            language, tables);
    case OperationContext::fileOperation:
        break;
    }
    return localizedText(
        InlineTranslations{
            Fr::text("L’opération sur le fichier ou le dossier n’a pas pu être terminée. "
                     "Vérifiez les droits d’accès et l’espace disponible, puis actualisez le "
                     "dossier avant de réessayer."),
            QStringLiteral("The file or folder operation could not be completed. Check access "
                           "permissions and available space, then refresh the folder before "
                           "trying again."),
            QStringLiteral("A operação no ficheiro ou pasta não pôde ser concluída. Verifique as "
                           "permissões e o espaço disponível e atualize a pasta antes de tentar "
                           "novamente."),
            QStringLiteral("La operación sobre el archivo o la carpeta no pudo completarse. "
                           "Compruebe los permisos y el espacio disponible y actualice la "
                           "carpeta antes de reintentarlo."),
            QStringLiteral("L’operazione sul file o sulla cartella non è stata completata. "
                           "Verifica i permessi e lo spazio disponibile, poi aggiorna la cartella "
                           "prima di riprovare."),
        },
        language, tables);
}

} // namespace

QString userFacingErrorMessage(const std::exception_ptr& error, RemoteProtocol protocol,
                               OperationContext context, AppLanguage language,
                               const TranslationTables& tables) {
    if (const std::exception* object = exceptionObject(error))
        return userFacingErrorMessage(*object, protocol, context, language, tables);
    return contextMessage(context, protocol == RemoteProtocol::local, language, tables);
}

QString userFacingErrorMessage(const std::exception& error, RemoteProtocol protocol,
                               OperationContext context, AppLanguage language,
                               const TranslationTables& tables) {
    // Only the cancellation itself: a wrapped one is the cause of another failure.
    if (dynamic_cast<const CancellationError*>(&error))
        return stoppedMessage(language, tables);

    const bool isLocal = protocol == RemoteProtocol::local;
    const auto chain = errorChain(error);
    for (const std::exception* link : chain) {
        if (const auto* local = dynamic_cast<const LocalDestinationError*>(link))
            return local->message(context, language, tables);
    }

    if (const auto kind = classifyTransportError(error)) {
        if (!isLocal)
            return networkFailureMessage(*kind, context, language, tables);
        return localNetworkFailureMessage(context, language, tables);
    }

    for (const std::exception* link : chain) {
        if (auto message = typedErrorMessage(*link, isLocal, language, tables))
            return *message;
        if (auto message = fileSystemErrorMessage(*link, language, tables))
            return *message;
    }

    if (!isLocal && isAuthenticationFailure(error))
        return credentialsMessage(protocol, language, tables);
    return contextMessage(context, isLocal, language, tables);
}

std::optional<QString> typedErrorMessage(const std::exception& error, bool isLocal,
                                         AppLanguage language, const TranslationTables& tables) {
    if (const auto* ours = dynamic_cast<const Error*>(&error))
        return ours->userMessage(isLocal, language, tables);
    return std::nullopt;
}

std::optional<QString> fileSystemErrorMessage(const std::exception& error, AppLanguage language,
                                              const TranslationTables& tables) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    const auto failure = ours ? ours->fileSystemFailure() : std::nullopt;
    if (!failure)
        return std::nullopt;
    switch (*failure) {
    case FileSystemFailure::accessDenied:
        return localizedText(
            InlineTranslations{
                Fr::text("L’accès au fichier ou au dossier a été refusé. Vérifiez les droits de "
                         "lecture et d’écriture. Pour un dossier local, sélectionnez-le à nouveau "
                         "afin d’autoriser Vistrel à y accéder."),
                QStringLiteral("Access to the file or folder was denied. Check read and write "
                               "permissions. For a local folder, select it again to grant "
                               "Vistrel access."),
                QStringLiteral("O acesso ao ficheiro ou pasta foi recusado. Verifique as "
                               "permissões de leitura e escrita. Para uma pasta local, "
                               "selecione-a novamente para autorizar o acesso do Vistrel."),
                QStringLiteral("Se ha denegado el acceso al archivo o carpeta. Compruebe los "
                               "permisos de lectura y escritura. Para una carpeta local, "
                               "selecciónela de nuevo para autorizar el acceso de Vistrel."),
                QStringLiteral("L’accesso al file o alla cartella è stato negato. Verifica i "
                               "permessi di lettura e scrittura. Per una cartella locale, "
                               "selezionala di nuovo per autorizzare Vistrel."),
            },
            language, tables);
    case FileSystemFailure::noSpace:
        return localizedText(
            InlineTranslations{
                Fr::text("L’espace disponible est insuffisant pour terminer l’opération. Libérez "
                         "de l’espace sur le disque ou le serveur de destination, puis "
                         "réessayez."),
                QStringLiteral("There is not enough space to finish the operation. Free up space "
                               "on the destination disk or server, then try again."),
                QStringLiteral("Não há espaço suficiente para concluir a operação. Liberte espaço "
                               "no disco ou servidor de destino e tente novamente."),
                QStringLiteral("No hay espacio suficiente para completar la operación. Libere "
                               "espacio en el disco o servidor de destino y reinténtelo."),
                QStringLiteral("Lo spazio non è sufficiente per completare l’operazione. Libera "
                               "spazio sul disco o sul server di destinazione, poi riprova."),
            },
            language, tables);
    case FileSystemFailure::notFound:
        break;
    }
    return localizedText(
        InlineTranslations{
            Fr::text("Le fichier ou le dossier est introuvable. Il a peut-être été déplacé ou "
                     "supprimé. Actualisez le dossier, puis sélectionnez à nouveau l’élément."),
            QStringLiteral("The file or folder could not be found. It may have been moved or "
                           "deleted. Refresh the folder, then select the item again."),
            QStringLiteral("O ficheiro ou pasta não foi encontrado. Pode ter sido movido ou "
                           "eliminado. Atualize a pasta e selecione novamente o elemento."),
            QStringLiteral("No se encuentra el archivo o carpeta. Puede que se haya movido o "
                           "eliminado. Actualice la carpeta y vuelva a seleccionar el elemento."),
            QStringLiteral("Il file o la cartella non è stato trovato. Potrebbe essere stato "
                           "spostato o eliminato. Aggiorna la cartella e seleziona di nuovo "
                           "l’elemento."),
        },
        language, tables);
}

} // namespace vistrel
