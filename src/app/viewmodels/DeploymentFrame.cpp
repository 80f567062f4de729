/*
 * Works out what the deployment screen says and offers in each phase, from the values passed in
 * and with no state of its own. Texts are returned as a translation key with its values, or
 * verbatim when they come from the running operation. actionBar decides which buttons exist and
 * leaves the single main button to primaryAction; finishedTransfer builds the row left after a
 * transfer and words its time with remainingTimeText.
 */
#include "app/viewmodels/DeploymentFrame.h"

#include "engine/DeploymentTexts.h"

#include <cmath>
#include <limits>

namespace vistrel {

namespace {

using Kind = AppPhase::Kind;

// A status detail, when there is one, wins over the key and is shown as it stands, without
// translation.
ShownText detailOr(const QString& statusDetail, const QString& key) {
    if (!statusDetail.isEmpty())
        return ShownText::verbatim(statusDetail);
    return ShownText::key(key);
}

// A partial failure counts as a plan still to send, so the main button offers the transfer again
// and not a fresh analysis.
bool hasPendingPlan(Kind phase) {
    return phase == Kind::awaitingConfirmation || phase == Kind::partialFailure;
}

} // namespace

// pendingChanges matters only from the confirmation to the stop: with 3 changes the line reads
// "Analyse terminée • 3 changement(s) détecté(s)". isLocalTarget matters only during a connection
// test.
AnalysisSummary analysisSummary(const AppPhase& phase, const QString& statusDetail,
                                qsizetype pendingChanges, bool isLocalTarget) {
    const QString minus = QStringLiteral("minus");
    const QString check = QStringLiteral("checkmark");
    switch (phase.kind()) {
    case Kind::ready:
    case Kind::cancelled:
        return {detailOr(statusDetail, Fr::text("Aucune analyse disponible")), FrameTone::secondary,
                minus};
    case Kind::testingConnection:
        // A server's test says only that it runs; a local target's check says what it reads.
        if (isLocalTarget)
            return {detailOr(statusDetail, Fr::text("Test de connexion en cours")),
                    FrameTone::secondary, minus};
        return {ShownText::key(Fr::text("Test de connexion en cours")), FrameTone::secondary,
                minus};
    case Kind::analyzing:
        return {detailOr(statusDetail, Fr::text("Analyse en cours")), FrameTone::blue,
                QStringLiteral("arrow.triangle.2.circlepath")};
    case Kind::awaitingConfirmation:
    case Kind::transferring:
    case Kind::stopping:
        return {ShownText::key(Fr::text("Analyse terminée • %1 changement(s) détecté(s)"),
                               {QString::number(pendingChanges)}),
                FrameTone::green, check};
    case Kind::completed:
        return {ShownText::key(Fr::text("Analyse terminée • transfert appliqué")), FrameTone::green,
                check};
    // Stays green because the line reports on the analysis, which did finish.
    case Kind::partialFailure:
        return {ShownText::key(Fr::text("Analyse terminée • certains transferts sont à relancer")),
                FrameTone::green, check};
    case Kind::failed:
        return {statusDetail.isEmpty() ? ShownText::key(phase.title())
                                       : ShownText::verbatim(statusDetail),
                FrameTone::red, QStringLiteral("exclamationmark")};
    }
    return {ShownText::key(Fr::text("Aucune analyse disponible")), FrameTone::secondary, minus};
}

// Both sides are trimmed, so " Échec " matches "Échec", while the comparison stays case-sensitive.
// A blank text is never found, even if the list holds a blank entry.
bool containsMessage(const QStringList& messages, const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (const QString& message : messages) {
        if (message.trimmed() == trimmed)
            return true;
    }
    return false;
}

ShownText analysisCountsText(qint64 localFiles, qint64 remoteFiles, bool isLocalTarget) {
    // The order is fixed by the texts below: %1 takes the local or source count, %2 the remote or
    // target one.
    const QStringList values{QString::number(localFiles), QString::number(remoteFiles)};
    if (isLocalTarget)
        return ShownText::key(Fr::text("Dossier local source : %1 · Dossier local cible : %2"),
                              values);
    return ShownText::key(Fr::text("Éléments locaux : %1 · Éléments distants : %2"), values);
}

std::optional<QString> stateBadgeTitle(AppPhase::Kind phase) {
    switch (phase) {
    case Kind::analyzing:
        return Fr::text("Analyse en cours");
    case Kind::transferring:
        return Fr::text("Synchronisation en cours");
    case Kind::stopping:
        return Fr::text("Arrêt en cours");
    default:
        return std::nullopt;
    }
}

QString analyzeHelp(bool isLocalTarget) {
    return isLocalTarget ? Fr::text("Compare le dossier local source et le dossier local cible "
                                    "sans modifier aucun fichier.")
                         : Fr::text("Compare les dossiers local et distant sans modifier aucun "
                                    "fichier.");
}

// A connection test is not counted as running here, so it does not turn the main button into a
// stop button.
bool isDeploymentRunning(AppPhase::Kind phase) {
    return phase == Kind::analyzing || phase == Kind::transferring || phase == Kind::stopping;
}

// The running phases are settled first and ignore canAnalyze and canTransfer, so a stop stays
// possible whatever those flags say.
ActionButtonLook primaryAction(const ActionBarInputs& in) {
    const QString stop = QStringLiteral("stop.fill");
    const QString upload = QStringLiteral("arrow.up.doc");
    switch (in.phase) {
    case Kind::analyzing:
        return {Fr::text("Arrêter l’analyse"), stop, true, FrameTone::red};
    case Kind::transferring:
        return {Fr::text("Arrêter le transfert"), stop, true, FrameTone::red};
    case Kind::stopping:
        // One phase stops an analysis and a transfer alike.
        return {Fr::text("Arrêter le transfert"), stop, false, FrameTone::red};
    default:
        break;
    }
    if (hasPendingPlan(in.phase)) {
        // Conflicts are tested before canTransfer: a plan with both asks for an examination and
        // does not offer the transfer.
        if (in.hasConflicts)
            return {Fr::text("Modifications à examiner"),
                    QStringLiteral("doc.text.magnifyingglass"), in.canAnalyze,
                    FrameTone::brandBlue};
        // Enabling takes both flags: canTransfer selects this look, then canAnalyze decides
        // whether the button responds.
        if (in.canTransfer)
            return {Fr::text("Lancer le transfert"), upload, in.canAnalyze, FrameTone::brandBlue};
        return {Fr::text("Aucun fichier à transférer"), upload, false, FrameTone::brandBlue};
    }
    return {Fr::text("Analyser et transférer"), QStringLiteral("arrow.triangle.2.circlepath"),
            in.canAnalyze, FrameTone::brandBlue};
}

// Three layouts result. Combined mode has the main button alone; separate mode has the analysis
// button plus the main one, a stop, while an operation runs, and otherwise the analysis and
// transfer buttons. Only that last layout can show the note about the missing confirmation.
ActionBar actionBar(const ActionBarInputs& in) {
    ActionBar bar;
    if (!in.combinedTransfer)
        bar.analysis = ActionButtonLook{Fr::text("Nouvelle analyse"),
                                        QStringLiteral("doc.text.magnifyingglass"), in.canAnalyze,
                                        FrameTone::brandBlue};
    if (in.combinedTransfer || isDeploymentRunning(in.phase)) {
        bar.primary = primaryAction(in);
        return bar;
    }
    bar.transfer = ActionButtonLook{Fr::text("Lancer le transfert"), QStringLiteral("arrow.up.doc"),
                                    in.canTransfer, FrameTone::brandBlue};
    bar.showsNoConfirmationNote = in.transfersWithoutConfirmation;
    return bar;
}

std::optional<FinishedTransfer> finishedTransfer(const AppPhase& phase, bool showsAnalysisProgress,
                                                 const TransferProgress& progress) {
    const Kind kind = phase.kind();
    const bool ended = kind == Kind::completed || kind == Kind::partialFailure ||
                       kind == Kind::cancelled || kind == Kind::failed;
    // An end phase is not enough: without a start time no transfer was begun, so there is no row
    // to show.
    if (showsAnalysisProgress || !progress.startedAt || !ended)
        return std::nullopt;
    FinishedTransfer row;
    row.lastItem = progress.currentPath.isEmpty() ? ShownText::key(phase.title())
                                                  : ShownText::verbatim(progress.currentPath);
    // The fraction of a byte is dropped, as the rate is shown in whole bytes; a rate beyond
    // what a count holds (or not a number) is no rate at all.
    const double rate = progress.bytesPerSecond;
    // A rate of 1536.7 becomes 1536; zero, a negative rate and NaN fail the first comparison. The
    // upper bound must stay strict, because the largest qint64 rounds up to 2^63 as a double, a
    // value the cast could not hold.
    if (rate > 0 && rate < double(std::numeric_limits<qint64>::max()))
        row.bytesPerSecond = qint64(std::floor(rate));
    row.remainingTime = remainingTimeText(progress.estimatedTimeRemaining());
    return row;
}

// No estimate gives a dash, which differs from an estimate of zero seconds: that one is still
// formatted as a time.
ShownText remainingTimeText(std::optional<double> estimatedSeconds) {
    if (!estimatedSeconds)
        return ShownText::key(Fr::text("Temps restant -"));
    return ShownText::key(Fr::text("Environ %1"), {formatElapsedTime(*estimatedSeconds)});
}

} // namespace vistrel
