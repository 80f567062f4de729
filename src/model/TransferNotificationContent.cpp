/*
 * Builds the title, body and destination of the notifications for a finished transfer, a finished
 * analysis or a failed operation. Each builder chooses a French text, has it localised and then
 * fills in any numbers, so translations must keep the %1 and %2 placeholders. A transfer may yield
 * no notification, while the other two builders return one on every call. Transfers lead to the
 * history, analyses and failures to the deployment.
 */
#include "model/TransferNotificationContent.h"

#include "core/LocalizedText.h"
#include "core/ValueNames.h"

#include <algorithm>

namespace vistrel {

// One table serves both directions, so a name written by rawValue can be parsed back.
constexpr auto operationNotificationDestinationNames =
    valueNames<OperationNotificationDestination>({u"deployment", u"history"});

QString rawValue(OperationNotificationDestination destination) {
    return operationNotificationDestinationNames.nameOf(destination);
}

std::optional<OperationNotificationDestination>
operationNotificationDestinationFromRawValue(const QString& raw) {
    return operationNotificationDestinationNames.parse(raw);
}

namespace {

// Counts are plain decimal integers, whatever the language.
QString count(qint64 value) {
    // A negative count is shown as 0.
    return QString::number(std::max<qint64>(value, 0));
}

} // namespace

std::optional<TransferNotificationContent>
TransferNotificationContent::transferFinished(AppLanguage language, int successful, int failed,
                                              int total, bool stopped) {
    // A stopped transfer, or one with nothing to transfer, produces no notification.
    if (total < 1 || stopped)
        return std::nullopt;
    // Both tests are needed: with 8 successes, no failure and a total of 10, two files are
    // unaccounted for, so the title reports an error and the body shows "8/10".
    const bool allSucceeded = failed == 0 && successful == total;
    const QString counts = count(successful) + u'/' + QString::number(total);
    const QString title =
        allSucceeded ? Fr::text("Transfert réussi") : Fr::text("Transfert avec erreur");
    const QString body =
        allSucceeded
            ? Fr::text("%1 fichiers transférés. Vous pouvez consulter "
                       "l’historique dans Vistrel.")
            : Fr::text("%1 fichiers transférés. Ouvrez Vistrel pour consulter les erreurs.");
    return TransferNotificationContent{localizedText(title, language),
                                       localizedText(body, language).arg(counts),
                                       OperationNotificationDestination::history};
}

TransferNotificationContent TransferNotificationContent::analysisFinished(AppLanguage language,
                                                                          qint64 analysedFiles,
                                                                          qint64 changes,
                                                                          qint64 conflicts) {
    // A conflict takes precedence over the number of changes: 120 files, 5 changes and 2 conflicts
    // give a text with 120 and 2, and the 5 is not mentioned. Zero or a negative number means no
    // conflict.
    if (conflicts < 1) {
        const QString title = Fr::text("Analyse terminée");
        const QString body = Fr::text("%1 fichiers analysés, %2 changements à transférer.");
        return {localizedText(title, language),
                localizedText(body, language).arg(count(analysedFiles), count(changes)),
                OperationNotificationDestination::deployment};
    }
    const QString title = Fr::text("Analyse : choix nécessaire");
    const QString body = Fr::text("%1 fichiers analysés, %2 conflits à examiner dans "
                                  "Vistrel.");
    return {localizedText(title, language),
            localizedText(body, language).arg(count(analysedFiles), count(conflicts)),
            OperationNotificationDestination::deployment};
}

TransferNotificationContent TransferNotificationContent::failure(AppLanguage language,
                                                                 FailedOperation operation) {
    QString title;
    // The title stays empty unless a case sets it, so a new kind of operation needs its own case
    // here. The body is the same for all of them and gives no detail of the failure.
    switch (operation) {
    case FailedOperation::serverConnectionTest:
        title = Fr::text("Échec de la connexion");
        break;
    case FailedOperation::localTargetCheck:
        title = Fr::text("Échec de la vérification du dossier local cible");
        break;
    case FailedOperation::analysis:
        title = Fr::text("Échec de l’analyse");
        break;
    }
    const QString body = Fr::text("Ouvrez Vistrel pour consulter le problème et réessayer.");
    return {localizedText(title, language), localizedText(body, language),
            OperationNotificationDestination::deployment};
}

} // namespace vistrel
