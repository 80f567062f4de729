// The tray's view model against the model: the state line, the counts and times and the one
// command of the panel, and the elapsed time that moves with the clock alone.
#include "app/viewmodels/StatusViewModel.h"

#include "app/AppModelFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Kind = AppPhase::Kind;
using Action = StatusViewModel::PanelAction;

// A conflict is the only thing that varies between the changes built here; each is a selected
// addition.
SyncChange statusPending(const QString& path, bool conflicting) {
    SyncChange change;
    change.relativePath = path;
    change.action = ChangeAction::add;
    change.isSelected = true;
    if (conflicting)
        change.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    return change;
}

// Three levels decide the title. A conflict wins over everything, then the visible analysis, then
// the phase alone. So "failed" reads "Échec de l’analyse" while the analysis is shown and
// "Transfert avec erreur" once it is hidden.
TEST(StatusViewModelTest, TheStateLineNamesAWaitingChoiceFirstThenTheAnalysisThenThePhase) {
    struct Case {
        const char* name;
        Kind phase;
        bool showsAnalysis;
        bool conflict;
        const char* title;
    } const cases[] = {
        {"choice while transferring", Kind::transferring, false, true,
         "Choix nécessaire avant le transfert"},
        {"choice after the analysis", Kind::awaitingConfirmation, true, true,
         "Choix nécessaire avant le transfert"},
        {"analysis finished", Kind::awaitingConfirmation, true, false, "Analyse terminée"},
        {"analysis stopped", Kind::cancelled, true, false, "Analyse arrêtée."},
        {"analysis failed", Kind::failed, true, false, "Échec de l’analyse"},
        {"analysis running", Kind::analyzing, true, false, "Analyse en cours"},
        {"analysis stopping", Kind::stopping, true, false, "Analyse en cours"},
        {"at rest", Kind::ready, false, false, "Aucun transfert en cours"},
        {"connection test", Kind::testingConnection, false, false, "Aucun transfert en cours"},
        {"stopping a transfer", Kind::stopping, false, false, "Aucun transfert en cours"},
        {"transfer stopped", Kind::cancelled, false, false, "Aucun transfert en cours"},
        {"analysing, progress hidden", Kind::analyzing, false, false, "Analyse en cours"},
        {"plan waiting", Kind::awaitingConfirmation, false, false, "Prêt à transférer"},
        {"transferring", Kind::transferring, false, false, "Transfert en cours"},
        {"transferred", Kind::completed, false, false, "Transfert terminé"},
        {"some files failed", Kind::partialFailure, false, false, "Transfert avec erreur"},
        {"transfer failed", Kind::failed, false, false, "Transfert avec erreur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ModelServices fakes;
        auto model = fakes.makeModel();
        AppModelTestAccess access(*model);
        // Every row holds exactly one change, with or without a conflict, so the titles of the
        // rows at rest do not depend on an empty plan.
        access.setChanges({statusPending(QStringLiteral("a.html"), c.conflict)});
        access.setShowsAnalysisProgress(c.showsAnalysis);
        access.setPhase(c.phase);
        const StatusViewModel::State state = StatusViewModel::project(*model);
        EXPECT_EQ(state.statusTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(state.hasConflicts, c.conflict);
    }
}

// One model is carried through all the stages, and the state is projected again after each change
// because a projection is a snapshot that does not follow the model.
TEST(StatusViewModelTest, CountsAndTimesOfTheAnalysisAndOfTheTransfer) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess access(*model);
    StatusViewModel::State state = StatusViewModel::project(*model);
    // Before any transfer.
    EXPECT_EQ(state.countsText, QStringLiteral("0/0"));
    EXPECT_EQ(state.timeValue, QStringLiteral("-"));
    // Tells the two meanings of the time apart: elapsed for an analysis, remaining for a transfer.
    // Before either it is false.
    EXPECT_FALSE(state.timeIsElapsed);
    EXPECT_EQ(state.fraction, 0);

    // An analysis without a start date has taken no time.
    AnalysisProgress analysis;
    analysis.fraction = 0.4;
    // An analysis has no known total, so its count is a single number, local plus remote: 10 + 5
    // gives "15".
    analysis.localFiles = 10;
    analysis.remoteFiles = 5;
    access.setAnalysisProgress(analysis);
    access.setShowsAnalysisProgress(true);
    access.setPhase(Kind::analyzing);
    state = StatusViewModel::project(*model);
    EXPECT_EQ(state.countsText, QStringLiteral("15"));
    EXPECT_EQ(state.timeValue, QStringLiteral("00:00"));
    EXPECT_TRUE(state.timeIsElapsed);
    EXPECT_DOUBLE_EQ(state.fraction, 0.4);

    // A finished one keeps its time up to its end, however late it is read.
    analysis.startedAt = fakes.clock->now();
    // 75 seconds after the start, hence "01:15" below.
    analysis.finishedAt = Date{fakes.clock->now().secondsSinceReferenceDate + 75};
    access.setAnalysisProgress(analysis);
    access.setPhase(Kind::awaitingConfirmation);
    // Moves the clock well past the end. Measured to the present, the time would read 10:00
    // instead of 01:15.
    fakes.clock->advance(600);
    EXPECT_EQ(StatusViewModel::project(*model).timeValue, QStringLiteral("01:15"));
    // A clock set back before the start reads no time, never a negative one.
    analysis.finishedAt = Date{fakes.clock->now().secondsSinceReferenceDate - 7200};
    access.setAnalysisProgress(analysis);
    EXPECT_EQ(StatusViewModel::project(*model).timeValue, QStringLiteral("00:00"));

    // The transfer: files done of all, and the time left at the current rate.
    TransferProgress transfer;
    transfer.totalFiles = 40;
    transfer.completedFiles = 12;
    // The time left comes from bytes, not files: 3000 - 1000 leaves 2000, and at 20 per second
    // that is 100 seconds, or "01:40". The files only feed the "12/40" count.
    transfer.totalBytes = 3000;
    transfer.transferredBytes = 1000;
    transfer.bytesPerSecond = 20;
    access.setProgress(transfer);
    // The analysis figures remain in the model, so its display is switched off along with the
    // phase change for the transfer's figures to be read instead.
    access.setShowsAnalysisProgress(false);
    access.setPhase(Kind::transferring);
    state = StatusViewModel::project(*model);
    EXPECT_EQ(state.countsText, QStringLiteral("12/40"));
    EXPECT_EQ(state.timeValue, QStringLiteral("01:40"));
    EXPECT_FALSE(state.timeIsElapsed);
    // Compared with the progress object's own fraction, so the test does not repeat the formula.
    EXPECT_DOUBLE_EQ(state.fraction, transfer.fraction());
}

// Uses a live view model, unlike the projections above, because what is tested is its own wake-up
// on the clock while the model stays unchanged.
TEST(StatusViewModelTest, TheElapsedTimeOfARunningAnalysisMovesWithTheClockAlone) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    StatusViewModel status(*model);
    AppModelTestAccess access(*model);
    AnalysisProgress analysis;
    // A start without an end marks the analysis as running; the elapsed time is then measured up
    // to the present.
    analysis.startedAt = fakes.clock->now();
    access.setAnalysisProgress(analysis);
    access.setShowsAnalysisProgress(true);
    access.setPhase(Kind::analyzing);
    // Delivers the setup's changes before the spy is attached, so that only clock ticks are
    // counted afterwards.
    QCoreApplication::processEvents();
    ASSERT_EQ(status.state().timeValue, QStringLiteral("00:00"));

    QSignalSpy changes(&status, &ViewModel::changed);
    for (int second = 1; second <= 3; ++second) {
        // Advances by exactly one tick and lets it be delivered before the next. Three steps must
        // give three signals and "00:03", which makes the interval one second.
        fakes.clock->advance(StatusViewModel::elapsedTickInterval);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(status.state().timeValue, QStringLiteral("00:03"));

    // Once the analysis has ended, the clock moves nothing.
    analysis.finishedAt = fakes.clock->now();
    analysis.fraction = 1;
    access.setAnalysisProgress(analysis);
    access.setPhase(Kind::awaitingConfirmation);
    QCoreApplication::processEvents();
    // The end of the analysis may itself signal a change; dropping it leaves only what the clock
    // causes from here on.
    changes.clear();
    // A time still following the clock would now read "00:08" and would have signalled.
    fakes.clock->advance(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(status.state().timeValue, QStringLiteral("00:03"));
    // No wake-up may stay scheduled once the time is frozen, or the view model would go on waking
    // for nothing.
    EXPECT_EQ(fakes.clock->pendingWakeUps(), 0u);
}

// Being busy takes precedence over the transfer mode: the stop rows cover both modes and expect
// the same button. Only outside those phases does the mode choose between the combined command and
// the plain transfer.
TEST(StatusViewModelTest, ThePanelOffersAStopWhileBusyElseTheCommandOfTheTransferMode) {
    struct Case {
        const char* name;
        Kind phase;
        bool combined;
        std::vector<SyncChange> plan;
        Action action;
        const char* title;
        bool enabled;
        const char* help;
    };
    // At rest the modes differ: the combined command is enabled because it runs the analysis
    // itself, while the separate transfer is disabled until there is a plan. In separate mode the
    // help sentence stays the same whether or not the button is enabled.
    const std::vector<Case> cases{
        {"analysing, combined", Kind::analyzing, true, {}, Action::stop, "Arrêter", true, ""},
        {"transferring", Kind::transferring, false, {}, Action::stop, "Arrêter", true, ""},
        {"stopping", Kind::stopping, true, {}, Action::stop, "Arrêter", true, ""},
        {"combined at rest",
         Kind::ready,
         true,
         {},
         Action::analyzeAndTransfer,
         "Analyser et transférer",
         true,
         ""},
        {"combined, a conflict",
         Kind::awaitingConfirmation,
         true,
         {statusPending(QStringLiteral("a.html"), true)},
         Action::analyzeAndTransfer,
         "Modifications à examiner",
         true,
         ""},
        {"combined, empty plan",
         Kind::awaitingConfirmation,
         true,
         {},
         Action::analyzeAndTransfer,
         "Aucun fichier à transférer",
         false,
         ""},
        {"separate, nothing analysed",
         Kind::ready,
         false,
         {},
         Action::transfer,
         "Lancer un transfert",
         false,
         "Une analyse terminée est nécessaire avant le transfert."},
        {"separate, a plan",
         Kind::awaitingConfirmation,
         false,
         {statusPending(QStringLiteral("a.html"), false)},
         Action::transfer,
         "Lancer un transfert",
         true,
         "Une analyse terminée est nécessaire avant le transfert."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ModelServices fakes;
        auto model = fakes.makeModel();
        // The same complete, trusted profile is opened for every row, so differences in the button
        // come from the mode, the plan and the phase.
        testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
        AppModelTestAccess access(*model);
        access.setCombinedTransferEnabled(c.combined);
        access.setChanges(c.plan);
        access.setPhase(c.phase);
        const StatusViewModel::State state = StatusViewModel::project(*model);
        EXPECT_EQ(state.action, c.action);
        EXPECT_EQ(state.actionTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(state.actionEnabled, c.enabled);
        EXPECT_EQ(state.actionHelp, QString::fromUtf8(c.help));
    }
}

} // namespace
} // namespace vistrel
