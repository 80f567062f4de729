// The rules of the deployment screen's frame, without a model or a widget: the summary line
// in every phase and language, the action bar in every row of its table, the counters and
// the finished-transfer row. The texts are read through the bundled tables, as the screen
// words them.
#include "app/viewmodels/DeploymentFrame.h"

#include <gtest/gtest.h>
#include <limits>

namespace vistrel {
namespace {

using PhaseKind = AppPhase::Kind;
using L = AppLanguage;

// A PhaseKind converts implicitly to AppPhase, which is why the loops below can pass a bare kind
// here. The result goes into failure messages and decides no expectation.
std::string name(const AppPhase& phase) {
    return phase.title().toStdString();
}

// The six languages' texts; an empty one is not checked.
struct FrameTexts {
    // The fields are filled by position, so their order must match the initialisers below. A
    // shorter list leaves the remaining strings empty: two texts mean that French and English are
    // compared and the other four are skipped.
    QString fr, en, pt, es, it, nl;
};

void expectTexts(const ShownText& text, const FrameTexts& expected, const std::string& where) {
    // This table is where a field is tied to its language; a new language needs both a field above
    // and a pair here.
    const std::pair<L, QString> languages[] = {
        {L::french, expected.fr},  {L::english, expected.en}, {L::portuguese, expected.pt},
        {L::spanish, expected.es}, {L::italian, expected.it}, {L::dutch, expected.nl}};
    for (const auto& [language, words] : languages) {
        if (!words.isEmpty()) {
            // EXPECT rather than ASSERT, so one wrong translation does not hide the others; the
            // message adds the language's raw value to the caller's label.
            EXPECT_EQ(text.in(language), words)
                << where << " in " << rawValue(language).toStdString();
        }
    }
}

TEST(DeploymentFrameTest, TheSummaryFollowsThePhaseInEveryLanguage) {
    const QString detail = QStringLiteral("Lecture du dossier local cible…");
    const FrameTexts none{QStringLiteral("Aucune analyse disponible"),
                          QStringLiteral("No analysis available")};
    // The same string six times: a status line has to come out unchanged whichever language is
    // asked for.
    const FrameTexts asDetail{detail, detail, detail, detail, detail, detail};
    const FrameTexts testing{QStringLiteral("Test de connexion en cours"),
                             QStringLiteral("Connection test in progress")};
    // The 6 in these texts is the count handed to analysisSummary in the loop below; change one
    // and the other must follow.
    const FrameTexts sixChanges{
        QStringLiteral("Analyse terminée • 6 changement(s) détecté(s)"),
        QStringLiteral("Analysis complete • 6 change(s) detected"),
        QStringLiteral("Análise concluída • 6 alteração(ões) detetada(s)"),
        QStringLiteral("Análisis completado • 6 cambio(s) detectado(s)"),
        QStringLiteral("Analisi completata • 6 modifica/modifiche rilevata/e"),
        QStringLiteral("Analyse voltooid • 6 wijziging(en) gevonden")};
    const struct {
        AppPhase phase;
        QString statusDetail;
        // Decides the outcome in the testingConnection rows: with a status line, a server still
        // reads as a connection test while a local target shows the line; without one, the local
        // target falls back to the connection test text too.
        bool isLocalTarget;
        FrameTexts texts;
        FrameTone tone;
        const char* symbol;
    } cases[] = {
        {PhaseKind::ready, {}, false, none, FrameTone::secondary, "minus"},
        {PhaseKind::ready, detail, false, asDetail, FrameTone::secondary, "minus"},
        {PhaseKind::cancelled, {}, true, none, FrameTone::secondary, "minus"},
        // A server's test says only that it runs, whatever the status line says.
        {PhaseKind::testingConnection, detail, false, testing, FrameTone::secondary, "minus"},
        {PhaseKind::testingConnection, detail, true, asDetail, FrameTone::secondary, "minus"},
        {PhaseKind::testingConnection, {}, true, testing, FrameTone::secondary, "minus"},
        {PhaseKind::analyzing,
         {},
         false,
         {QStringLiteral("Analyse en cours"), {}, {}, {}, QStringLiteral("Analisi in corso")},
         FrameTone::blue,
         "arrow.triangle.2.circlepath"},
        {PhaseKind::analyzing, detail, false, asDetail, FrameTone::blue,
         "arrow.triangle.2.circlepath"},
        // Once a plan is shown, its changes are counted and the status line is not read.
        {PhaseKind::awaitingConfirmation, detail, false, sixChanges, FrameTone::green, "checkmark"},
        {PhaseKind::transferring, {}, true, sixChanges, FrameTone::green, "checkmark"},
        {PhaseKind::stopping, {}, false, sixChanges, FrameTone::green, "checkmark"},
        {PhaseKind::completed,
         detail,
         false,
         {QStringLiteral("Analyse terminée • transfert appliqué"),
          QStringLiteral("Analysis complete • transfer applied"),
          QStringLiteral("Análise concluída • transferência aplicada"),
          QStringLiteral("Análisis completado • transferencia aplicada"),
          QStringLiteral("Analisi completata • trasferimento applicato")},
         FrameTone::green,
         "checkmark"},
        // A partial failure is still a finished analysis: green, as a completed one.
        {PhaseKind::partialFailure,
         detail,
         false,
         {QStringLiteral("Analyse terminée • certains transferts sont à relancer"),
          QStringLiteral("Analysis complete • some transfers must be retried"),
          QStringLiteral("Análise concluída • algumas transferências devem ser repetidas"),
          QStringLiteral("Análisis completado • algunas transferencias deben reintentarse"),
          QStringLiteral("Analisi completata • alcuni trasferimenti devono essere ripetuti")},
         FrameTone::green,
         "checkmark"},
        {AppPhase::failed(QStringLiteral("refusé")), detail, false, asDetail, FrameTone::red,
         "exclamationmark"},
        {AppPhase::failed(QStringLiteral("refusé")),
         {},
         false,
         {QStringLiteral("Échec"), QStringLiteral("Failed")},
         FrameTone::red,
         "exclamationmark"},
    };
    for (const auto& c : cases) {
        // Each row gets the same count of 6, including the phases whose text has no number, so
        // those rows also show that the count is ignored there.
        const AnalysisSummary summary =
            analysisSummary(c.phase, c.statusDetail, 6, c.isLocalTarget);
        // Several rows share a phase, so the label adds what sets them apart, for example the
        // title followed by " (local) with a status line". The parentheses are needed because +
        // binds tighter than ?:.
        const std::string where = name(c.phase) + (c.isLocalTarget ? " (local)" : "") +
                                  (c.statusDetail.isEmpty() ? "" : " with a status line");
        expectTexts(summary.text, c.texts, where);
        EXPECT_EQ(summary.tone, c.tone) << where;
        EXPECT_EQ(summary.symbol, QString::fromLatin1(c.symbol)) << where;
    }
    // The status line is the model's own words: never looked up, even when it is a key.
    const AnalysisSummary words =
        analysisSummary(PhaseKind::ready, QStringLiteral("Échec"), 0, false);
    // "Échec" is also the text of a failure without a status line, which reads "Failed" in
    // English. Getting the French word back in English shows that no lookup took place.
    EXPECT_EQ(words.text.in(L::english), QStringLiteral("Échec"));
}

TEST(DeploymentFrameTest, TheSummaryIsLeftOutOnlyWhenAnErrorSaysTheSame) {
    const QStringList errors{QStringLiteral("Connexion refusée."), QStringLiteral("Disque plein")};
    // Whitespace around the message is ignored, here two leading spaces and a line break; the next
    // check puts the spaces around the list's entry instead.
    EXPECT_TRUE(containsMessage(errors, QStringLiteral("  Connexion refusée.\n")));
    EXPECT_TRUE(
        containsMessage({QStringLiteral(" Disque plein ")}, QStringLiteral("Disque plein")));
    // Apart from the surrounding whitespace the match is exact: the missing full stop is enough to
    // make it a different message.
    EXPECT_FALSE(containsMessage(errors, QStringLiteral("Connexion refusée")));
    // Both sides trim to an empty string, yet this is no match: a blank message never counts as
    // already said, even beside a blank error.
    EXPECT_FALSE(containsMessage(errors + QStringList{QStringLiteral("  ")}, QStringLiteral(" ")));
    EXPECT_FALSE(containsMessage({}, QStringLiteral("Disque plein")));
}

TEST(DeploymentFrameTest, CountersNameTheFoldersOfALocalTargetAndTheSidesOfAServer) {
    // The first number belongs to the local side and the second to the remote one; with a local
    // target the same positions become source and target folder.
    expectTexts(analysisCountsText(12, 3, false),
                {QStringLiteral("Éléments locaux : 12 · Éléments distants : 3"),
                 QStringLiteral("Local items: 12 · Remote items: 3")},
                "server");
    // A million is written without any digit grouping, in French and in English alike.
    expectTexts(analysisCountsText(1'000'000, 0, true),
                {QStringLiteral("Dossier local source : 1000000 · Dossier local cible : 0"),
                 QStringLiteral("Local source folder: 1000000 · Local target folder: 0")},
                "local");
    // The badge is optional: these three phases have a title, and the kinds in the loop below, a
    // connection test among them, give an empty value.
    EXPECT_EQ(stateBadgeTitle(PhaseKind::analyzing), QStringLiteral("Analyse en cours"));
    EXPECT_EQ(stateBadgeTitle(PhaseKind::transferring), QStringLiteral("Synchronisation en cours"));
    EXPECT_EQ(stateBadgeTitle(PhaseKind::stopping), QStringLiteral("Arrêt en cours"));
    for (const PhaseKind quiet :
         {PhaseKind::ready, PhaseKind::testingConnection, PhaseKind::awaitingConfirmation,
          PhaseKind::completed, PhaseKind::partialFailure, PhaseKind::cancelled, PhaseKind::failed})
        EXPECT_FALSE(stateBadgeTitle(quiet)) << name(quiet);
}

// The action bar's table, row by row, in both modes, with the model's answers that decide it.
TEST(DeploymentFrameTest, TheActionBarFollowsItsTableInBothModes) {
    // Button titles are compared as plain strings in their French wording, not through a language
    // as a ShownText is.
    const QString analyseAndTransfer = QStringLiteral("Analyser et transférer");
    const QString transfer = QStringLiteral("Lancer le transfert");
    const QString stopAnalysis = QStringLiteral("Arrêter l’analyse");
    const QString stopTransfer = QStringLiteral("Arrêter le transfert");
    const QString review = QStringLiteral("Modifications à examiner");
    const QString nothing = QStringLiteral("Aucun fichier à transférer");
    const QString cycle = QStringLiteral("arrow.triangle.2.circlepath");
    const QString stop = QStringLiteral("stop.fill");
    const QString upload = QStringLiteral("arrow.up.doc");
    const QString magnifier = QStringLiteral("doc.text.magnifyingglass");
    // The parameters are taken by value and then moved, so a call with one of the constants above
    // copies it and leaves it usable for the next row.
    const auto blue = [](QString title, QString symbol, bool enabled) {
        return ActionButtonLook{std::move(title), std::move(symbol), enabled, FrameTone::brandBlue};
    };
    // Symbol and tone are fixed for a stop button, so two red looks can differ only in title and
    // in whether they are enabled.
    const auto red = [&](QString title, bool enabled) {
        return ActionButtonLook{std::move(title), stop, enabled, FrameTone::red};
    };
    // Earlier rows win over later ones. With both the fourth and fifth inputs true, "4 conflicts,
    // no analysis" expects the review button, not the transfer. The phase comes before both: "7
    // completed" has the same two set and still offers a new analysis.
    const struct {
        const char* row;
        // Filled by position, mostly with bools, so reordering the fields of ActionBarInputs would
        // still compile and quietly change what the rows mean. Values left out at the end take the
        // struct's defaults.
        ActionBarInputs in;
        ActionButtonLook primary;
    } rows[] = {
        {"1 analysing", {PhaseKind::analyzing}, red(stopAnalysis, true)},
        {"2 transferring", {PhaseKind::transferring}, red(stopTransfer, true)},
        {"3 stopping", {PhaseKind::stopping, true, true, true}, red(stopTransfer, false)},
        {"4 conflicts",
         {PhaseKind::awaitingConfirmation, true, true, false, true},
         blue(review, magnifier, true)},
        {"4 conflicts, no analysis",
         {PhaseKind::partialFailure, true, false, true, true},
         blue(review, magnifier, false)},
        {"5 transferable",
         {PhaseKind::partialFailure, true, true, true, false},
         blue(transfer, upload, true)},
        {"5 transferable, no analysis",
         {PhaseKind::awaitingConfirmation, true, false, true, false},
         blue(transfer, upload, false)},
        {"6 nothing selected",
         {PhaseKind::awaitingConfirmation, true, true, false, false},
         blue(nothing, upload, false)},
        {"7 idle", {PhaseKind::ready, true, true}, blue(analyseAndTransfer, cycle, true)},
        {"7 not trusted yet",
         {PhaseKind::ready, true, false},
         blue(analyseAndTransfer, cycle, false)},
        // A connection test is no running deployment.
        {"7 testing",
         {PhaseKind::testingConnection, true, false},
         blue(analyseAndTransfer, cycle, false)},
        {"7 completed",
         {PhaseKind::completed, true, true, true, true},
         blue(analyseAndTransfer, cycle, true)},
    };
    // Each row is checked against primaryAction directly, then as a combined bar, then twice as a
    // separate bar, with and without confirmation.
    for (const auto& r : rows) {
        EXPECT_EQ(primaryAction(r.in), r.primary) << r.row;

        // The row is const, so each mode works on its own copy and overrides the flag there,
        // whatever the row itself says.
        ActionBarInputs combined = r.in;
        combined.combinedTransfer = true;
        // In combined mode the bar is the primary button alone: no analysis button, no transfer
        // button and no note.
        const ActionBar one = actionBar(combined);
        EXPECT_FALSE(one.analysis) << r.row;
        EXPECT_EQ(one.primary, r.primary) << r.row;
        EXPECT_FALSE(one.transfer) << r.row;
        EXPECT_FALSE(one.showsNoConfirmationNote) << r.row;

        ActionBarInputs separate = r.in;
        separate.combinedTransfer = false;
        for (const bool withoutConfirmation : {false, true}) {
            separate.transfersWithoutConfirmation = withoutConfirmation;
            const ActionBar two = actionBar(separate);
            // ASSERT because the optional is dereferenced in the next statement.
            ASSERT_TRUE(two.analysis) << r.row;
            // This button stays in the separate bar in all rows, running or not, and only
            // canAnalyze enables it.
            EXPECT_EQ(*two.analysis,
                      blue(QStringLiteral("Nouvelle analyse"), magnifier, separate.canAnalyze))
                << r.row;
            if (isDeploymentRunning(r.in.phase)) {
                // The stop takes the transfer's place.
                EXPECT_EQ(two.primary, r.primary) << r.row;
                EXPECT_FALSE(two.transfer) << r.row;
                EXPECT_FALSE(two.showsNoConfirmationNote) << r.row;
            } else {
                EXPECT_FALSE(two.primary) << r.row;
                // The title stays "Lancer le transfert" even in the conflict rows, where
                // primaryAction would ask for a review. Comparing the optional itself also checks
                // that it is there, since an empty one equals no button.
                EXPECT_EQ(two.transfer, blue(transfer, upload, separate.canTransfer)) << r.row;
                EXPECT_EQ(two.showsNoConfirmationNote, withoutConfirmation) << r.row;
            }
        }
    }
}

TEST(DeploymentFrameTest, TheFinishedTransferRowShowsOnlyOnceATransferEnded) {
    TransferProgress ended;
    ended.startedAt = Date{100};
    ended.finishedAt = Date{160};
    ended.totalFiles = 3;
    ended.completedFiles = 3;
    // The markup in the path must survive as text, which the comparison with currentPath below
    // checks.
    ended.currentPath = QStringLiteral("site/<b>x</b>.html");
    ended.bytesPerSecond = 1'536'000.7;
    for (const PhaseKind kind :
         {PhaseKind::completed, PhaseKind::partialFailure, PhaseKind::cancelled}) {
        const auto row = finishedTransfer(kind, false, ended);
        ASSERT_TRUE(row) << name(kind);
        EXPECT_EQ(row->lastItem.in(L::english), ended.currentPath) << "shown as it is";
        // The fraction of a byte is dropped before the rate is formatted.
        EXPECT_EQ(row->bytesPerSecond, 1'536'000);
        expectTexts(row->remainingTime,
                    {QStringLiteral("Temps restant -"), QStringLiteral("Time remaining -")},
                    name(kind));
    }
    EXPECT_TRUE(finishedTransfer(AppPhase::failed(QStringLiteral("x")), false, ended));
    // The progress still has its end date here, so it is the phase alone that keeps the row away.
    for (const PhaseKind busy :
         {PhaseKind::ready, PhaseKind::testingConnection, PhaseKind::analyzing,
          PhaseKind::awaitingConfirmation, PhaseKind::transferring, PhaseKind::stopping})
        EXPECT_FALSE(finishedTransfer(busy, false, ended)) << name(busy);
    EXPECT_FALSE(finishedTransfer(PhaseKind::completed, true, ended)) << "during an analysis";
    // The reverse case: the phase allows the row, but a default progress has no transfer to
    // report.
    EXPECT_FALSE(finishedTransfer(PhaseKind::completed, false, TransferProgress{}))
        << "never started";

    // Without a path the phase names what ended; without a rate there is none.
    TransferProgress bare = ended;
    // The copy keeps the start and end dates, so the row still appears and only its contents
    // change.
    bare.currentPath.clear();
    // NaN and infinity need their own cases: NaN makes every ordering comparison false and
    // infinity is greater than zero, so a plain "rate <= 0" check would let both through.
    for (const double rate : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
        bare.bytesPerSecond = rate;
        const auto row = finishedTransfer(PhaseKind::partialFailure, false, bare);
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->bytesPerSecond) << rate;
        EXPECT_EQ(row->lastItem.in(L::french), QStringLiteral("Synchronisation partielle"));
    }

    // 65.4 seconds is one minute and 5 whole seconds, so 01:05, with no hours part.
    expectTexts(remainingTimeText(65.4),
                {QStringLiteral("Environ 01:05"), QStringLiteral("About 01:05")}, "estimate");
    // 3725 = 3600 + 2 × 60 + 5, so an hours part appears in front: 01:02:05.
    EXPECT_EQ(remainingTimeText(3725).in(L::french), QStringLiteral("Environ 01:02:05"));
    // No estimate gives the same kind of dash text as the finished row, not a time of zero.
    EXPECT_EQ(remainingTimeText(std::nullopt).in(L::italian), QStringLiteral("Tempo rimanente -"));
}

} // namespace
} // namespace vistrel
