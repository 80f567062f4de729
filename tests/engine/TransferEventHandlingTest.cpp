/*
 * Feeds transfer events through the progress, report and result updates and checks the state they
 * leave behind. Four tests apply events to a bare TransferProgress; one drives a whole
 * DeploymentState through handleTransferEvent, and the last calls recordFileResult directly. State
 * builds up from event to event, so the order inside a sequence is part of what is tested. The
 * time is passed in with each event, which keeps the rates exact without a real clock.
 */
#include "engine/TransferEventHandling.h"

#include <gtest/gtest.h>
#include <vector>

namespace vistrel {
namespace {

using T = TransferEvent;
using Status = DeploymentRecord::FileResult::Status;

const QString p = QStringLiteral("site/p.html");
const QString q = QStringLiteral("site/q.css");
// Serves as both the transfer's start and the event time, so elapsed time is zero unless a test
// adds seconds.
const Date start{1000};

// The byte accounting after each event of a sequence on a fresh progress.
struct Step {
    TransferEvent event;
    // The total over p and q together after this event, not the change it made.
    qint64 transferredBytes;
    std::optional<qint64> inFlightOfP; // nothing: p has no entry
};

// Byte events carry an attempt's running count, not an increment: 100 then 250 gives 250, not 350.
// A retry takes those 250 back, the next attempt reaches 80, and success at 300 adds only the
// missing 220. Where more was sent than the accounted size, as with 400 against 300, the total
// stays at 400.
TEST(TransferEventHandlingTest, CountsEachAttemptsBytesOnce) {
    const QString reason = QStringLiteral("Connexion perdue");
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"a retry takes the abandoned attempt's bytes back",
         {{T::transferred(p, 100), 100, 100},
          {T::transferred(p, 250), 250, 250},
          {T::retrying(p, 2, reason), 0, std::nullopt},
          {T::started(p, 2), 0, std::nullopt},
          {T::transferred(p, 80), 80, 80},
          {T::succeeded(p, 300), 300, std::nullopt}}},
        {"success without byte events adds the accounted bytes",
         {{T::started(p, 1), 0, std::nullopt}, {T::succeeded(p, 300), 300, std::nullopt}}},
        {"success below what was sent adds nothing",
         {{T::transferred(p, 400), 400, 400}, {T::succeeded(p, 300), 400, std::nullopt}}},
        {"a failure takes the bytes back",
         {{T::transferred(p, 500), 500, 500}, {T::failed(p, reason), 0, std::nullopt}}},
        {"files in flight together count apart",
         {{T::transferred(p, 100), 100, 100},
          {T::transferred(q, 40), 140, 100},
          {T::retrying(q, 2, reason), 100, 100},
          {T::succeeded(p, 120), 120, std::nullopt}}},
        {"a release on an empty total stays at zero",
         {{T::retrying(p, 2, reason), 0, std::nullopt}, {T::failed(p, reason), 0, std::nullopt}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh progress for each case, but one shared by its steps: every expected total
        // depends on the steps before it.
        TransferProgress progress;
        int index = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(index++);
            applyTransferEvent(progress, step.event, start, AppLanguage::french);
            EXPECT_EQ(progress.transferredBytes, step.transferredBytes);
            // Presence is checked apart from the amount because value() gives 0 for a missing key,
            // so a leftover entry of zero bytes would otherwise pass unnoticed.
            EXPECT_EQ(progress.inFlightBytes.contains(p), step.inFlightOfP.has_value());
            if (step.inFlightOfP) {
                EXPECT_EQ(progress.inFlightBytes.value(p), *step.inFlightOfP);
            }
        }
    }
}

// A failed file counts as completed too: one failure and one success give 2 completed of 3. The
// failure withdraws p's 500 bytes, which leaves just the 10 of q.
TEST(TransferEventHandlingTest, CountsFinishedFiles) {
    TransferProgress progress;
    progress.totalFiles = 3;
    applyTransferEvent(progress, T::transferred(p, 500), start, AppLanguage::french);
    applyTransferEvent(progress, T::failed(p, QStringLiteral("Refusé")), start,
                       AppLanguage::french);
    applyTransferEvent(progress, T::succeeded(q, 10), start, AppLanguage::french);
    EXPECT_EQ(progress.completedFiles, 2);
    EXPECT_EQ(progress.failedFiles, 1);
    EXPECT_EQ(progress.successfulFiles, 1);
    EXPECT_EQ(progress.transferredBytes, 10);
    EXPECT_TRUE(progress.inFlightBytes.isEmpty());
}

// Attempts 0 and 1 show the bare path; from attempt 2 on, the text names the attempt. The event
// holds only the attempt's number, so the total of 3 is supplied by the code under test. The
// reason given for a retry does not appear in the shown text.
TEST(TransferEventHandlingTest, ShowsThePathOrTheAttemptText) {
    const struct {
        TransferEvent event;
        AppLanguage language;
        const char* shown;
    } cases[] = {
        {T::started(p, 1), AppLanguage::english, "site/p.html"},
        {T::started(p, 0), AppLanguage::french, "site/p.html"},
        {T::started(p, 2), AppLanguage::french, "Tentative 2/3 • site/p.html"},
        {T::started(p, 2), AppLanguage::english, "Attempt 2/3 • site/p.html"},
        {T::retrying(p, 3, QStringLiteral("délai")), AppLanguage::french,
         "Nouvelle tentative 3/3 • site/p.html"},
        {T::retrying(p, 3, QStringLiteral("délai")), AppLanguage::english,
         "Retry 3/3 • site/p.html"},
        // Each language orders its own sentence around the numbers and the path.
        {T::retrying(p, 2, QString()), AppLanguage::italian, "Nuovo tentativo 2/3 • site/p.html"},
        {T::started(p, 3), AppLanguage::dutch, "Poging 3/3 • site/p.html"},
        // A placeholder-like name is shown as it is, not filled in.
        {T::started(QStringLiteral("%1 %2.html"), 2), AppLanguage::english,
         "Attempt 2/3 • %1 %2.html"},
        {T::transferred(p, 1), AppLanguage::english, "site/p.html"},
        {T::succeeded(p, 1), AppLanguage::french, "site/p.html"},
        {T::failed(p, QStringLiteral("Refusé")), AppLanguage::french, "site/p.html"},
    };
    for (const auto& c : cases) {
        TransferProgress progress;
        // Starting from another text proves that each event kind sets the path itself, including
        // byte counts and final results.
        progress.currentPath = QStringLiteral("before");
        applyTransferEvent(progress, c.event, start, c.language);
        // The expected texts hold a bullet outside ASCII, so they are read as UTF-8.
        EXPECT_EQ(progress.currentPath, QString::fromUtf8(c.shown));
    }
}

// The rate is the accounted bytes over the elapsed seconds, with 0.1 s as the smallest divisor. At
// the very start 1000 bytes give 1000 / 0.1 = 10000; two seconds in, 3000 bytes give 1500.
TEST(TransferEventHandlingTest, RateUsesAtLeastATenthOfASecond) {
    TransferProgress progress;
    applyTransferEvent(progress, T::transferred(p, 1000), start, AppLanguage::french);
    EXPECT_EQ(progress.bytesPerSecond, 0) << "no rate before the transfer has a start";

    // Clears p's entry from the check above; otherwise its 1000 bytes would already be counted.
    progress = TransferProgress{};
    progress.startedAt = start;
    applyTransferEvent(progress, T::transferred(p, 1000), start, AppLanguage::french);
    EXPECT_DOUBLE_EQ(progress.bytesPerSecond, 10000);
    applyTransferEvent(progress, T::transferred(p, 3000), start.addingSeconds(2),
                       AppLanguage::french);
    EXPECT_DOUBLE_EQ(progress.bytesPerSecond, 1500);
    // A withdrawal recomputes the rate too.
    applyTransferEvent(progress, T::retrying(p, 2, QString()), start.addingSeconds(4),
                       AppLanguage::french);
    EXPECT_EQ(progress.bytesPerSecond, 0);
    // A clock that went backwards counts as the shortest elapsed time.
    applyTransferEvent(progress, T::succeeded(p, 50), start.addingSeconds(-3), AppLanguage::french);
    EXPECT_DOUBLE_EQ(progress.bytesPerSecond, 500);
}

// Builds a transfer that has just begun, with p at index 0 and q at index 1 in the changes and in
// the results. The tests below read rows and results by these indices, so the order matters.
DeploymentState transferringState() {
    DeploymentState state;
    state.phase = AppPhase::Kind::transferring;
    for (const QString& path : {p, q}) {
        SyncChange change;
        change.relativePath = path;
        change.action = ChangeAction::modify;
        change.isSelected = true;
        state.changes.push_back(change);
        state.transferFileResults.push_back(
            {path, ChangeAction::modify, Status::notTransferred, {}});
    }
    // The report is made from the changes, so it has to come after the loop that fills them.
    state.autoDeploymentReport.emplace(state.changes);
    state.progress.totalFiles = 2;
    state.progress.startedAt = start;
    return state;
}

TEST(TransferEventHandlingTest, KeepsReportResultsAndProgressTogether) {
    DeploymentState state = transferringState();
    const auto handle = [&](const TransferEvent& event) {
        handleTransferEvent(state, event, start.addingSeconds(1), AppLanguage::french);
    };

    handle(T::started(p, 1));
    // A copy, so that later byte events can be compared with the report as it stood after the
    // start.
    const AutoDeploymentReport transferring = *state.autoDeploymentReport;
    // Byte counts of a row already transferring leave the report alone.
    handle(T::transferred(p, 10));
    handle(T::transferred(p, 20));
    EXPECT_EQ(*state.autoDeploymentReport, transferring);
    EXPECT_EQ(state.progress.transferredBytes, 20);

    // The first byte count seen for a waiting row does move it.
    handle(T::transferred(q, 5));
    EXPECT_EQ(state.autoDeploymentReport->state(q), AutoDeploymentReport::State::transferring);

    handle(T::succeeded(p, 20));
    handle(T::failed(q, QStringLiteral("Disque plein")));
    EXPECT_EQ(state.transferFileResults[0],
              (DeploymentRecord::FileResult{p, ChangeAction::modify, Status::successful, {}}));
    EXPECT_EQ(state.transferFileResults[1],
              (DeploymentRecord::FileResult{q, ChangeAction::modify, Status::failed,
                                            QStringLiteral("Disque plein")}));
    EXPECT_EQ(state.autoDeploymentReport->rows[0].completion, 1);
    EXPECT_EQ(state.autoDeploymentReport->rows[1].state, AutoDeploymentReport::State::failed);
    EXPECT_EQ(state.progress.completedFiles, 2);
    // Only p's 20 bytes remain: its success at 20 adds nothing, and q's failure takes its 5 back.
    EXPECT_EQ(state.progress.transferredBytes, 20);
    EXPECT_EQ(state.progress.currentPath, q);

    // Without a report the rest still happens; an event for a path without a result entry
    // changes no entry.
    DeploymentState bare = transferringState();
    bare.autoDeploymentReport.reset();
    const auto results = bare.transferFileResults;
    // The unknown path still counts as a successful file in the progress, although neither result
    // entry matches it.
    handleTransferEvent(bare, T::succeeded(QStringLiteral("elsewhere"), 7), start,
                        AppLanguage::french);
    EXPECT_EQ(bare.transferFileResults, results);
    EXPECT_EQ(bare.progress.successfulFiles, 1);
    EXPECT_EQ(bare.autoDeploymentReport, std::nullopt);
}

// The same name is given once with a single é and once as e plus a combining accent, and the two
// must match. Only the first match changes, so the second entry with that path stays
// untransferred. The matched entry keeps its action, and its old error text is cleared because
// none is passed.
TEST(TransferEventHandlingTest, RecordsTheFirstResultOfAnEquivalentPath) {
    const QString precomposed = QStringLiteral("caf\u00e9.txt");
    std::vector<DeploymentRecord::FileResult> results{
        {QStringLiteral("a"), ChangeAction::add, Status::notTransferred, {}},
        {precomposed, ChangeAction::delete_, Status::notTransferred, QStringLiteral("avant")},
        {precomposed, ChangeAction::add, Status::notTransferred, {}},
    };
    recordFileResult(results, QStringLiteral("cafe\u0301.txt"), Status::successful, std::nullopt);
    EXPECT_EQ(results[1], (DeploymentRecord::FileResult{
                              precomposed, ChangeAction::delete_, Status::successful, {}}));
    EXPECT_EQ(results[2].status, Status::notTransferred);
    EXPECT_EQ(results[0].status, Status::notTransferred);
}

} // namespace
} // namespace vistrel
