#pragma once

#include "app/viewmodels/ShownText.h"
#include "model/AppPhase.h"
#include "model/TransferProgress.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel {

// What the deployment screen's frame shows, worked out from the model's values by pure
// functions: the summary line, the action bar's buttons, the analysis counters and the
// finished-transfer row. Colours and symbols are named, not drawn, so the rules hold without
// a widget; the screen maps a tone to its colour and a name to its symbol.

// The colours the frame's rules choose between.
enum class FrameTone { secondary, blue, green, red, brandBlue };

struct AnalysisSummary {
    ShownText text;
    FrameTone tone = FrameTone::secondary;
    // The published name of the symbol drawn on the coloured circle.
    QString symbol;

    friend bool operator==(const AnalysisSummary&, const AnalysisSummary&) = default;
};

// The sentence under the folders, its colour and its symbol, for the phase. `pendingChanges`
// counts the plan's additions, modifications and deletions, selected or not; it is read only
// once a plan is shown.
AnalysisSummary analysisSummary(const AppPhase& phase, const QString& statusDetail,
                                qsizetype pendingChanges, bool isLocalTarget);

// Whether `text` is already one of `messages`: equal once white space and line ends are
// trimmed; an empty text is never shown twice, since it is never shown.
bool containsMessage(const QStringList& messages, const QString& text);

// "Éléments locaux : 12 · Éléments distants : 10" (the local folders' names for a local target).
ShownText analysisCountsText(qint64 localFiles, qint64 remoteFiles, bool isLocalTarget);

// The analysing, transferring or stopping badge's title; none in the other phases.
std::optional<QString> stateBadgeTitle(AppPhase::Kind phase);

// The analyse button's tooltip, which says what the analysis compares.
QString analyzeHelp(bool isLocalTarget);

// An analysis, a transfer or its stop runs: the action bar offers to stop it. A connection
// test does not count.
bool isDeploymentRunning(AppPhase::Kind phase);

struct ActionButtonLook {
    // A key.
    QString title;
    QString symbol;
    bool enabled = false;
    FrameTone fill = FrameTone::brandBlue;

    friend bool operator==(const ActionButtonLook&, const ActionButtonLook&) = default;
};

struct ActionBarInputs {
    AppPhase::Kind phase = AppPhase::Kind::ready;
    bool combinedTransfer = true;
    bool canAnalyze = false;
    bool canTransfer = false;
    bool hasConflicts = false;
    bool transfersWithoutConfirmation = false;
};

// The primary button: a stop while an analysis or transfer runs, else the one command that
// analyses, brings the conflicts forward or transfers the pending plan.
ActionButtonLook primaryAction(const ActionBarInputs& inputs);

struct ActionBar {
    // "Nouvelle analyse", present whenever the combined mode is off.
    std::optional<ActionButtonLook> analysis;
    // In the combined mode, and in the separate mode while an analysis or transfer runs.
    std::optional<ActionButtonLook> primary;
    // "Lancer le transfert", in the separate mode while nothing runs.
    std::optional<ActionButtonLook> transfer;
    // "Sans confirmation" under the transfer button.
    bool showsNoConfirmationNote = false;

    friend bool operator==(const ActionBar&, const ActionBar&) = default;
};

ActionBar actionBar(const ActionBarInputs& inputs);

// The row under the tiles once a transfer has ended: the last path (or the phase's title),
// the last speed and the time left.
struct FinishedTransfer {
    ShownText lastItem;
    // Whole bytes a second; none when there was no rate.
    std::optional<qint64> bytesPerSecond;
    ShownText remainingTime;

    friend bool operator==(const FinishedTransfer&, const FinishedTransfer&) = default;
};

// The row for a transfer that ended in `phase`; none during an analysis, before a transfer
// started, and while one is running or waits.
std::optional<FinishedTransfer> finishedTransfer(const AppPhase& phase, bool showsAnalysisProgress,
                                                 const TransferProgress& progress);

// "Environ 01:05", or "Temps restant -" without an estimate.
ShownText remainingTimeText(std::optional<double> estimatedSeconds);

} // namespace vistrel
