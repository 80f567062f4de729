#include "model/TransferNotificationContent.h"

#include "core/InlineTranslations.h"
#include "core/LocalizedText.h"

#include <algorithm>

namespace vistrel {

QString rawValue(OperationNotificationDestination destination) {
    switch (destination) {
    case OperationNotificationDestination::deployment:
        return QStringLiteral("deployment");
    case OperationNotificationDestination::history:
        return QStringLiteral("history");
    }
    return {};
}

std::optional<OperationNotificationDestination>
operationNotificationDestinationFromRawValue(const QString& raw) {
    for (const auto destination : {OperationNotificationDestination::deployment,
                                   OperationNotificationDestination::history}) {
        if (rawValue(destination) == raw)
            return destination;
    }
    return std::nullopt;
}

namespace {

// Counts are plain decimal integers, whatever the language.
QString count(qint64 value) {
    return QString::number(std::max<qint64>(value, 0));
}

} // namespace

std::optional<TransferNotificationContent>
TransferNotificationContent::transferFinished(AppLanguage language, int successful, int failed,
                                              int total, bool stopped) {
    if (total < 1 || stopped)
        return std::nullopt;
    const bool allSucceeded = failed == 0 && successful == total;
    const QString counts = count(successful) + u'/' + QString::number(total);
    const InlineTranslations title =
        allSucceeded
            ? InlineTranslations{Fr::text("Transfert réussi"), "Transfer succeeded",
                                 "Transferência concluída",    "Transferencia completada",
                                 "Trasferimento completato",   "Overdracht geslaagd"}
            : InlineTranslations{Fr::text("Transfert avec erreur"), "Transfer with errors",
                                 "Transferência com erros",         "Transferencia con errores",
                                 "Trasferimento con errori",        "Overdracht met fouten"};
    const InlineTranslations body =
        allSucceeded
            ? InlineTranslations{Fr::text("%1 fichiers transférés. Vous pouvez consulter "
                                          "l’historique dans Vistrel."),
                                 "%1 files transferred. View the history in Vistrel.",
                                 "%1 ficheiros transferidos. Consulte o histórico no Vistrel.",
                                 "%1 archivos transferidos. Consulte el historial en Vistrel.",
                                 "%1 file trasferiti. Consulta la cronologia in Vistrel.",
                                 "%1 bestanden overgedragen. Bekijk de geschiedenis in Vistrel."}
            : InlineTranslations{
                  Fr::text("%1 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs."),
                  "%1 files transferred. Open Vistrel to review the errors.",
                  "%1 ficheiros transferidos. Abra o Vistrel para consultar os erros.",
                  "%1 archivos transferidos. Abra Vistrel para consultar los errores.",
                  "%1 file trasferiti. Apri Vistrel per consultare gli errori.",
                  "%1 bestanden overgedragen. Open Vistrel om de fouten te bekijken."};
    return TransferNotificationContent{title.in(language), body.in(language).arg(counts),
                                       OperationNotificationDestination::history};
}

TransferNotificationContent TransferNotificationContent::analysisFinished(AppLanguage language,
                                                                          qint64 analysedFiles,
                                                                          qint64 changes,
                                                                          qint64 conflicts) {
    if (conflicts < 1) {
        const InlineTranslations title{Fr::text("Analyse terminée"), "Analysis completed",
                                       "Análise concluída",          "Análisis completado",
                                       "Analisi completata",         "Analyse voltooid"};
        const InlineTranslations body{
            Fr::text("%1 fichiers analysés, %2 changements à transférer."),
            "%1 files analyzed, %2 changes to transfer.",
            "%1 ficheiros analisados, %2 alterações a transferir.",
            "%1 archivos analizados, %2 cambios que transferir.",
            "%1 file analizzati, %2 modifiche da trasferire.",
            "%1 bestanden geanalyseerd, %2 wijzigingen om over te dragen."};
        return {title.in(language), body.in(language).arg(count(analysedFiles), count(changes)),
                OperationNotificationDestination::deployment};
    }
    const InlineTranslations title{
        Fr::text("Analyse : choix nécessaire"), "Analysis needs a choice",
        "Análise: escolha necessária",          "Análisis: se requiere una decisión",
        "Analisi: scelta necessaria",           "Analyse: keuze nodig"};
    const InlineTranslations body{Fr::text("%1 fichiers analysés, %2 conflits à examiner dans "
                                           "Vistrel."),
                                  "%1 files analyzed, %2 conflicts to review in Vistrel.",
                                  "%1 ficheiros analisados, %2 conflitos a rever no Vistrel.",
                                  "%1 archivos analizados, %2 conflictos que revisar en Vistrel.",
                                  "%1 file analizzati, %2 conflitti da esaminare in Vistrel.",
                                  "%1 bestanden geanalyseerd, %2 conflicten om na te kijken in "
                                  "Vistrel."};
    return {title.in(language), body.in(language).arg(count(analysedFiles), count(conflicts)),
            OperationNotificationDestination::deployment};
}

TransferNotificationContent TransferNotificationContent::failure(AppLanguage language,
                                                                 FailedOperation operation) {
    // Dutch, and the local check in Portuguese, Spanish and Italian, come from the tables.
    InlineTranslations title;
    switch (operation) {
    case FailedOperation::serverConnectionTest:
        title = {Fr::text("Échec de la connexion"),
                 "Connection failed",
                 "Falha na ligação",
                 "Error de conexión",
                 "Connessione non riuscita",
                 std::nullopt};
        break;
    case FailedOperation::localTargetCheck:
        title = {Fr::text("Échec de la vérification du dossier local cible"),
                 "Local target folder check failed"};
        break;
    case FailedOperation::analysis:
        title = {Fr::text("Échec de l’analyse"), "Analysis failed",      "Falha na análise",
                 "Error en el análisis",         "Analisi non riuscita", std::nullopt};
        break;
    }
    const InlineTranslations body{
        Fr::text("Ouvrez Vistrel pour consulter le problème et réessayer."),
        "Open Vistrel to review the problem and try again.",
        "Abra o Vistrel para consultar o problema e tentar novamente.",
        "Abra Vistrel para consultar el problema y volver a intentarlo.",
        "Apri Vistrel per esaminare il problema e riprovare.",
        std::nullopt};
    return {title.in(language), body.in(language), OperationNotificationDestination::deployment};
}

} // namespace vistrel
