#include "model/NetworkMessages.h"

namespace vistrel {

namespace {

InlineTranslations sentence(TransportFailureKind kind) {
    switch (kind) {
    case TransportFailureKind::networkUnavailable:
        return {Fr::text("Le réseau ne permet plus de joindre le serveur."),
                QStringLiteral("The network can no longer reach the server."),
                QStringLiteral("A rede já não permite contactar o servidor."),
                QStringLiteral("La red ya no permite contactar con el servidor."),
                QStringLiteral("La rete non riesce più a raggiungere il server.")};
    case TransportFailureKind::connectionLost:
        return {Fr::text("La connexion au serveur a été interrompue."),
                QStringLiteral("The connection to the server was interrupted."),
                QStringLiteral("A ligação ao servidor foi interrompida."),
                QStringLiteral("La conexión con el servidor se ha interrumpido."),
                QStringLiteral("La connessione al server è stata interrotta.")};
    case TransportFailureKind::connectionRefused:
        return {Fr::text("Le serveur a refusé la connexion. Vérifiez l’adresse et le port du "
                         "profil (22 pour SFTP, 21 pour FTP ou FTPS explicite, 990 pour FTPS "
                         "implicite)."),
                QStringLiteral("The server refused the connection. Check the profile address and "
                               "port (22 for SFTP, 21 for FTP or explicit FTPS, 990 for implicit "
                               "FTPS)."),
                QStringLiteral("O servidor recusou a ligação. Verifique o endereço e a porta do "
                               "perfil (22 para SFTP, 21 para FTP ou FTPS explícito, 990 para "
                               "FTPS implícito)."),
                QStringLiteral("El servidor rechazó la conexión. Compruebe la dirección y el "
                               "puerto del perfil (22 para SFTP, 21 para FTP o FTPS explícito, "
                               "990 para FTPS implícito)."),
                QStringLiteral("Il server ha rifiutato la connessione. Verifica l’indirizzo e la "
                               "porta del profilo (22 per SFTP, 21 per FTP o FTPS esplicito, 990 "
                               "per FTPS implicito).")};
    case TransportFailureKind::timedOut:
        return {Fr::text("Le serveur n’a pas répondu à temps."),
                QStringLiteral("The server did not respond in time."),
                QStringLiteral("O servidor não respondeu a tempo."),
                QStringLiteral("El servidor no respondió a tiempo."),
                QStringLiteral("Il server non ha risposto in tempo.")};
    case TransportFailureKind::hostNotFound:
        return {Fr::text("Le nom du serveur est introuvable. Vérifiez l’adresse saisie dans le "
                         "profil."),
                QStringLiteral("The server name could not be found. Check the address entered in "
                               "the profile."),
                QStringLiteral("O nome do servidor não foi encontrado. Verifique o endereço "
                               "introduzido no perfil."),
                QStringLiteral("No se encuentra el nombre del servidor. Compruebe la dirección "
                               "del perfil."),
                QStringLiteral("Il nome del server non è stato trovato. Verifica l’indirizzo "
                               "inserito nel profilo.")};
    case TransportFailureKind::serverUnreachable:
        break;
    }
    return {Fr::text("La connexion au serveur est indisponible."),
            QStringLiteral("The server connection is unavailable."),
            QStringLiteral("A ligação ao servidor está indisponível."),
            QStringLiteral("La conexión con el servidor no está disponible."),
            QStringLiteral("La connessione al server non è disponibile.")};
}

QString advice(AppLanguage language, const TranslationTables& tables) {
    const InlineTranslations texts{
        Fr::text("Vérifiez votre connexion Internet, puis reconnectez Vistrel avec « Tester la "
                 "connexion » avant de réessayer."),
        QStringLiteral("Check your internet connection, then reconnect Vistrel with “Test "
                       "connection” before trying again."),
        QStringLiteral("Verifique a ligação à Internet e volte a ligar o Vistrel com « Testar "
                       "ligação » antes de tentar novamente."),
        QStringLiteral("Compruebe su conexión a Internet y vuelva a conectar Vistrel con « Probar "
                       "conexión » antes de reintentarlo."),
        QStringLiteral("Verifica la connessione Internet e riconnetti Vistrel con « Verifica "
                       "connessione » prima di riprovare."),
    };
    return localizedText(texts, language, tables);
}

QString fileOperationSuffix(AppLanguage language, const TranslationTables& tables) {
    const InlineTranslations texts{
        Fr::text(" Si une modification était en cours, vérifiez son résultat après la "
                 "reconnexion."),
        QStringLiteral(" If a change was in progress, check its result after reconnecting."),
        QStringLiteral(" Se estava em curso uma alteração, verifique o resultado após voltar a "
                       "ligar."),
        QStringLiteral(" Si había una modificación en curso, compruebe el resultado tras volver a "
                       "conectar."),
        QStringLiteral(" Se era in corso una modifica, verifica il risultato dopo la "
                       "riconnessione."),
    };
    return localizedText(texts, language, tables);
}

} // namespace

QString transferResultsSuffix(AppLanguage language, const TranslationTables& tables) {
    const InlineTranslations texts{
        Fr::text(" Certains fichiers ont peut-être déjà été transférés : consultez les "
                 "résultats."),
        QStringLiteral(" Some files may already have been transferred: check the results."),
        QStringLiteral(" Alguns ficheiros podem já ter sido transferidos: consulte os "
                       "resultados."),
        QStringLiteral(" Puede que algunos archivos ya se hayan transferido: consulte los "
                       "resultados."),
        QStringLiteral(" Alcuni file potrebbero essere già stati trasferiti: controlla i "
                       "risultati."),
    };
    return localizedText(texts, language, tables);
}

QString networkFailureMessage(TransportFailureKind kind, OperationContext context,
                              AppLanguage language, const TranslationTables& tables) {
    QString message =
        localizedText(sentence(kind), language, tables) + u' ' + advice(language, tables);
    switch (context) {
    case OperationContext::transfer:
        message += transferResultsSuffix(language, tables);
        break;
    case OperationContext::fileOperation:
        message += fileOperationSuffix(language, tables);
        break;
    case OperationContext::connection:
    case OperationContext::analysis:
        break;
    }
    return message;
}

} // namespace vistrel
