/*
 * Tests how a transfer run starts file changes in parallel and folds their results into one
 * outcome. Many tests pass scripted coroutines to runTransferPhase that sleep on a fake clock, so
 * step counts decide which change ends first; others record results by hand or send a change list
 * through a RecordingTransport. A phase fills the run's successes, failures and notStarted.
 * finishTransferRun comes after it, turns what never started into failures, reports those as
 * events and returns the outcome.
 */
#include "transport/common/ParallelTransferRun.h"

#include "core/Cancellation.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"
#include "model/TransferIntegrityError.h"
#include "support/FakeClock.h"
#include "support/WaitFor.h"
#include "transport/common/RecordingTransport.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <map>

namespace vistrel {
namespace {

using testing::pendingChange;
using Result = ParallelTransferRun::Result;
using Succeeded = ParallelTransferRun::Succeeded;
using Failed = ParallelTransferRun::Failed;

// Carries another error inside it, handed to the inherited constructor as an exception_ptr, under
// a description of its own. Tests use it to check that the run looks at the cause inside and not
// just at the outer error.
class WrappingError : public Error {
public:
    using Error::Error;
    QString description() const override { return QStringLiteral("enveloppe"); }
};

// The run treats this error as a lost connection, which stops new starts. hashMismatch() below is
// the contrast: it fails its own file and lets the run go on.
std::exception_ptr connectionReset() {
    return std::make_exception_ptr(SystemError(ECONNRESET));
}

std::exception_ptr hashMismatch(const QString& path) {
    return std::make_exception_ptr(
        TransferIntegrityError(TransferIntegrityError::Case::hashMismatch, path));
}

// The message is built from the path, for example "échec de p0", so a test can tell a change's own
// message from the shared interruption message. isUpload decides whether a failure of the file
// itself sets uploadFailed.
Failed failure(const QString& path, std::exception_ptr error, bool isUpload = true) {
    return Failed{path, QStringLiteral("échec de ") + path, std::move(error), isUpload};
}

// The index is the position in the list. The outcome sorts its transferred paths by it, whatever
// order the changes end in.
std::vector<TransferWorkItem> numbered(const QStringList& paths,
                                       ChangeAction action = ChangeAction::add) {
    std::vector<TransferWorkItem> items;
    for (qsizetype i = 0; i < paths.size(); ++i)
        items.push_back({qint64(i), pendingChange(paths[i], action)});
    return items;
}

QStringList pathsOf(const std::vector<SyncChange>& changes) {
    QStringList paths;
    for (const SyncChange& change : changes)
        paths.append(change.relativePath);
    return paths;
}

// Changes that take a set number of steps of the script's clock (1 unless told) and end with a
// set result, counting how many run at once.
struct ScriptedChanges {
    testing::FakeClock clock{Date{0}};
    std::map<QString, int> steps;
    std::map<QString, Result> results;
    QStringList started;
    int inFlight = 0;
    int mostInFlight = 0;

    // The lambda holds `this`, so the script must outlive the phase it is given to. The stop token
    // is ignored: a change that has started runs for all its steps even after a stop is requested.
    TransferChangeWork work() {
        return [this](TransferWorkItem item, std::stop_token) -> QCoro::Task<Result> {
            const QString path = item.change.relativePath;
            started.append(path);
            // The change counts itself before it first sleeps, so the peak includes each change
            // that overlaps with it.
            mostInFlight = std::max(mostInFlight, ++inFlight);
            const auto duration = steps.find(path);
            auto running = clock.sleep(duration == steps.end() ? 1 : duration->second, {});
            co_await std::move(running);
            --inFlight;
            const auto result = results.find(path);
            // A scripted result replaces the default success, but only after the sleep, so
            // failures take clock time as well.
            if (result != results.end())
                co_return result->second;
            co_return Succeeded{item.index, path, std::nullopt};
        };
    }

    // Runs a phase to its end, moving the clock one step at a time once everything that could
    // go on has gone on, so changes end in the scripted order whatever the machine's speed.
    void drive(QCoro::Task<void> phase) {
        // settle() writes both variables through references. They are declared before its task so
        // that they outlive it.
        bool ended = false;
        std::exception_ptr error;
        auto settling = settle(std::move(phase), ended, error);
        // The limit turns a phase that hangs into a failed assertion instead of an endless loop.
        // The scripts here need well under 1000 steps.
        for (int step = 0; step < 1000; ++step) {
            // Posted events are delivered before the clock moves, so a change that has just been
            // given a place is already asleep when the next step is counted.
            QCoreApplication::sendPostedEvents();
            if (ended)
                break;
            clock.advance(1);
        }
        // A failed ASSERT_TRUE returns from the function it stands in, which is why drive() has to
        // return void.
        ASSERT_TRUE(ended) << "the phase never ended";
        // Rethrowing here lets a test wrap drive() in EXPECT_THROW and see the error the phase
        // ended with.
        if (error)
            std::rethrow_exception(error);
    }

private:
    // Takes the phase by value, so the coroutine owns it while it waits. The exception is stored
    // instead of escaping, and `ended` is set last, so once drive() sees it true the error is
    // final.
    static QCoro::Task<void> settle(QCoro::Task<void> phase, bool& ended,
                                    std::exception_ptr& error) {
        try {
            co_await std::move(phase);
        } catch (...) {
            error = std::current_exception();
        }
        ended = true;
    }
};

struct RecordedEvents {
    std::vector<TransferEvent> events;
    // The handler appends to this object through `this`, so the object must stay alive and in
    // place while a run may still send events.
    TransferEventHandler handler() {
        return [this](TransferEvent event) -> QCoro::Task<void> {
            events.push_back(std::move(event));
            co_return;
        };
    }
    // Keeps the order in which the events came, so comparing the list also checks the order of the
    // reports.
    QStringList failedPaths() const {
        QStringList paths;
        for (const TransferEvent& event : events) {
            if (event.kind() == TransferEvent::Kind::failed)
                paths.append(event.path());
        }
        return paths;
    }
};

TEST(ParallelTransferRunTest, AnEmptyRunEndsWithAnEmptyOutcome) {
    ParallelTransferRun run;
    ScriptedChanges script;
    // With no changes nothing sleeps on the script's clock, so waitFor() is enough here and
    // drive() is not needed.
    testing::waitFor(runTransferPhase(run, {}, 3, script.work(), {}));
    EXPECT_EQ(
        testing::waitFor(finishTransferRun(run, RemoteProtocol::ftp, AppLanguage::french, {})),
        TransferOutcome{});
}

TEST(ParallelTransferRunTest, FoldsEachKindOfResult) {
    ParallelTransferRun run;
    const FileSnapshot readBack{QStringLiteral("a.txt"), 3, Date{800000000.0}, QString(64, u'a'),
                                SnapshotKind::regularFile};
    // Recorded with index 1 before the success with index 0, so that the outcome has to reorder
    // them: b.txt, then a.txt.
    run.record(Succeeded{1, QStringLiteral("a.txt"), readBack});
    run.record(Succeeded{0, QStringLiteral("b.txt"), std::nullopt});
    // A skipped change leaves no trace in what is checked below: two transferred paths and two
    // failures, none of them from this call.
    run.record(ParallelTransferRun::Skipped{});
    run.record(failure(QStringLiteral("gone.txt"), hashMismatch(QStringLiteral("gone.txt")),
                       /*isUpload=*/false));
    EXPECT_FALSE(run.uploadFailed) << "a failed deletion never holds the deletions back";
    EXPECT_FALSE(run.connectionFailure);

    run.record(failure(QStringLiteral("c.txt"), hashMismatch(QStringLiteral("c.txt"))));
    // A second failure for the same path replaces the first message, since failures are keyed by
    // path. That leaves two entries, gone.txt and c.txt.
    run.record(Failed{QStringLiteral("c.txt"), QStringLiteral("second"),
                      hashMismatch(QStringLiteral("c.txt")), true});
    EXPECT_TRUE(run.uploadFailed);
    EXPECT_FALSE(run.connectionFailure);

    const TransferOutcome outcome = run.outcome();
    EXPECT_EQ(outcome.transferredPaths,
              (QStringList{QStringLiteral("b.txt"), QStringLiteral("a.txt")}));
    // Only a.txt succeeded with a snapshot read back, so only it gets a placed entry, with size 3
    // and the snapshot's date. b.txt counts as transferred but not as placed.
    EXPECT_EQ(outcome.placed.size(), 1);
    EXPECT_EQ(outcome.placed.value(QStringLiteral("a.txt")),
              (PlacedFile{readBack.size, readBack.modifiedAt}));
    EXPECT_EQ(outcome.failures.value(QStringLiteral("c.txt")), QStringLiteral("second"));
    EXPECT_EQ(outcome.failures.size(), 2);
    EXPECT_FALSE(outcome.interruptionMessage);
}

TEST(ParallelTransferRunTest, OnlyTheFirstConnectionFailureIsKept) {
    ParallelTransferRun run;
    const auto first = connectionReset();
    run.record(failure(QStringLiteral("a"), first));
    run.record(failure(QStringLiteral("b"), std::make_exception_ptr(SystemError(ETIMEDOUT))));
    // No path comes with this call, so it adds no entry to the failures: their number stays at 2,
    // for a and b.
    run.recordConnectionFailure(std::make_exception_ptr(ForeignError(QStringLiteral("tls"))));
    // Two exception_ptr are equal only when they refer to the same exception object, so this
    // checks that the very first error was kept, not one like it.
    EXPECT_EQ(run.connectionFailure, first);
    EXPECT_FALSE(run.uploadFailed) << "a lost connection is no failure of the file";
    EXPECT_EQ(run.failures.size(), 2);
}

TEST(ParallelTransferRunTest, KeepsTheBoundAndRestoresPlanOrder) {
    ParallelTransferRun run;
    ScriptedChanges script;
    // The first three finish in the order 2, 0, 1; the last two start as places free up.
    script.steps = {{QStringLiteral("p0"), 40},
                    {QStringLiteral("p1"), 60},
                    {QStringLiteral("p2"), 5},
                    {QStringLiteral("p3"), 5},
                    {QStringLiteral("p4"), 5}};
    const QStringList paths{QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2"),
                            QStringLiteral("p3"), QStringLiteral("p4")};
    // p2 ends at step 5 and p3 runs in its place until 10, then p4 until 15, while p0 and p1 go on
    // to 40 and 60. The successes therefore begin with p2, yet the outcome lists p0 to p4.
    script.drive(runTransferPhase(run, numbered(paths), 3, script.work(), {}));
    EXPECT_EQ(script.mostInFlight, 3);
    EXPECT_EQ(run.successes.front().path, QStringLiteral("p2"));
    EXPECT_EQ(run.outcome().transferredPaths, paths);
    EXPECT_TRUE(run.notStarted.empty());
}

// Scripted changes that hand their place back after `handBackAfter` steps of the clock, when
// given, and end after `steps`, counting the places held too.
struct PlacedChanges : ScriptedChanges {
    // Must be the same object that is passed to runTransferPhase, or handing a place back would
    // not free one in the phase under test.
    std::shared_ptr<TransferPlaces> places;
    std::map<QString, int> handBackAfter;
    int holding = 0;
    int mostHolding = 0;

    // Hides the base's work(), which is not virtual, so it has to be called on a PlacedChanges
    // itself. `holding` drops when the place is handed back, `inFlight` only when the change ends;
    // the gap between them is the changes that go on without a place.
    TransferChangeWork work() {
        return [this](TransferWorkItem item, std::stop_token) -> QCoro::Task<Result> {
            const QString path = item.change.relativePath;
            started.append(path);
            mostHolding = std::max(mostHolding, ++holding);
            mostInFlight = std::max(mostInFlight, ++inFlight);
            int elapsed = 0;
            if (const auto handBack = handBackAfter.find(path); handBack != handBackAfter.end()) {
                auto holdingOn = clock.sleep(handBack->second, {});
                co_await std::move(holdingOn);
                elapsed = handBack->second;
                // Lowered before handBack(), so that a change started by that call is never
                // counted as holding a place together with this one.
                --holding;
                places->handBack(item.index);
            }
            // Sleeps for what is left, for example 20 - 1 = 19 steps, and never for a negative
            // time if the hand-back came later than the end. A path without an entry in `steps`
            // takes 0 steps here, not the base's 1.
            auto running = clock.sleep(std::max(steps[path] - elapsed, 0), {});
            co_await std::move(running);
            // A change that handed its place back has already lowered the count; doing it again
            // would make it too small.
            if (!handBackAfter.contains(path))
                --holding;
            --inFlight;
            if (const auto result = results.find(path); result != results.end())
                co_return result->second;
            co_return Succeeded{item.index, path, std::nullopt};
        };
    }
};

// A change that hands its place back lets the next one start while it goes on, within the
// places and the waiting lanes; the plan order is kept.
TEST(ParallelTransferRunTest, HandedBackPlacesLetTheNextChangesStartWithinTheLanes) {
    ParallelTransferRun run;
    PlacedChanges script;
    // Two places and two waiting lanes. p0 and p1 hand back at step 1, which lets p2 and p3 start;
    // these hand back a step later, but with 2 + 2 = 4 changes in flight p4 has to wait until p0
    // or p1 ends at step 20.
    script.places = std::make_shared<TransferPlaces>(2, 2);
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths.append(QStringLiteral("p%1").arg(i));
        script.handBackAfter[paths.back()] = 1;
        script.steps[paths.back()] = 20;
    }
    script.drive(runTransferPhase(run, numbered(paths), 2, script.work(), {}, script.places));
    EXPECT_EQ(script.mostHolding, 2);
    EXPECT_EQ(script.mostInFlight, 4);
    EXPECT_EQ(run.outcome().transferredPaths, paths);
    EXPECT_TRUE(run.notStarted.empty());
}

// A change that fails on the connection is folded in before its place passes on: the change
// waiting for that place never starts.
TEST(ParallelTransferRunTest, APlacePassesOnOnlyOnceItsChangesFailureIsFoldedIn) {
    ParallelTransferRun run;
    PlacedChanges script;
    // There are lanes to spare and p0 never hands its place back early, so the single place is
    // what keeps p1 waiting. If that place were freed at step 5 before p0's failure was recorded,
    // p1 would start and appear in `started`.
    script.places = std::make_shared<TransferPlaces>(1, 3);
    const QStringList paths{QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2")};
    script.steps = {
        {QStringLiteral("p0"), 5}, {QStringLiteral("p1"), 1}, {QStringLiteral("p2"), 1}};
    script.results.emplace(QStringLiteral("p0"), failure(QStringLiteral("p0"), connectionReset()));
    script.drive(runTransferPhase(run, numbered(paths), 1, script.work(), {}, script.places));
    EXPECT_EQ(script.started, QStringList{QStringLiteral("p0")});
    EXPECT_EQ(pathsOf(run.notStarted), paths.mid(1));
    EXPECT_TRUE(run.connectionFailure);
}

TEST(ParallelTransferRunTest, AConnectionFailureStopsNewStartsButLetsRunningChangesFinish) {
    ParallelTransferRun run;
    ScriptedChanges script;
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths.append(QStringLiteral("p%1").arg(i));
    script.steps = {
        {QStringLiteral("p0"), 1}, {QStringLiteral("p1"), 30}, {QStringLiteral("p2"), 30}};
    script.results.emplace(QStringLiteral("p0"), failure(QStringLiteral("p0"), connectionReset()));
    // p0 fails at step 1 while p1 and p2 still have 29 steps to go. They finish and count as
    // transferred, and the seven changes p3 to p9 land in notStarted.
    script.drive(runTransferPhase(run, numbered(paths), 3, script.work(), {}));

    EXPECT_EQ(script.started,
              (QStringList{QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2")}));
    EXPECT_EQ(run.outcome().transferredPaths,
              (QStringList{QStringLiteral("p1"), QStringLiteral("p2")}));
    EXPECT_EQ(pathsOf(run.notStarted), paths.mid(3));

    RecordedEvents report;
    // The phase only listed the changes that never started. This call gives them their failures
    // and sends the events.
    const TransferOutcome outcome = testing::waitFor(
        finishTransferRun(run, RemoteProtocol::sftp, AppLanguage::french, report.handler()));
    ASSERT_TRUE(outcome.interruptionMessage);
    EXPECT_TRUE(outcome.interruptionMessage->startsWith(
        QStringLiteral("La connexion au serveur a été interrompue.")));
    EXPECT_FALSE(outcome.targetUnavailable);
    // The failing change keeps its own message; every change never started gets the shared one.
    EXPECT_EQ(outcome.failures.value(QStringLiteral("p0")), QStringLiteral("échec de p0"));
    for (const QString& path : paths.mid(3))
        EXPECT_EQ(outcome.failures.value(path), *outcome.interruptionMessage) << path.toStdString();
    // p0 is absent because the finishing step reports only the changes that never started.
    EXPECT_EQ(report.failedPaths(), paths.mid(3));
}

TEST(ParallelTransferRunTest, AStoredFailureTheClassificationDoesNotKnowStillInterruptsTheRun) {
    // A transport that lost its destination to a refused login or a failed TLS handshake stores
    // that error itself; the changes it kept from starting must not look transferred.
    const struct {
        const char* name;
        std::exception_ptr error;
    } cases[] = {
        {"TLS", std::make_exception_ptr(ForeignError(
                    QStringLiteral("SSL routines: certificate verify failed (unknown CA)")))},
        {"refused login",
         std::make_exception_ptr(WrappingError(std::make_exception_ptr(
             ForeignError(QStringLiteral("530 Authentication failed for user")))))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure the case really reaches the path for unclassified errors. If the
        // classification came to know one of them, the test would fail here instead of passing
        // without checking that path.
        ASSERT_FALSE(classifyTransportError(c.error));
        ParallelTransferRun run;
        run.record(Succeeded{0, QStringLiteral("done.txt"), std::nullopt});
        run.recordConnectionFailure(c.error);
        // Filled by hand because no phase runs in this test. One upload and one deletion show that
        // both kinds get the interruption message.
        run.notStarted = {pendingChange(QStringLiteral("later.txt")),
                          pendingChange(QStringLiteral("old.txt"), ChangeAction::delete_)};
        RecordedEvents report;
        const TransferOutcome outcome = testing::waitFor(
            finishTransferRun(run, RemoteProtocol::ftp, AppLanguage::french, report.handler()));

        // Built from the stored error with the run's own protocol and language, so the test does
        // not depend on the exact wording of the message.
        const QString expected = userFacingErrorMessage(
            c.error, RemoteProtocol::ftp, OperationContext::transfer, AppLanguage::french);
        EXPECT_EQ(outcome.interruptionMessage, std::optional<QString>(expected));
        EXPECT_EQ(outcome.transferredPaths, QStringList{QStringLiteral("done.txt")});
        EXPECT_EQ(outcome.failures.value(QStringLiteral("later.txt")), expected);
        EXPECT_EQ(outcome.failures.value(QStringLiteral("old.txt")), expected);
        EXPECT_EQ(report.failedPaths(),
                  (QStringList{QStringLiteral("later.txt"), QStringLiteral("old.txt")}));
        EXPECT_FALSE(outcome.targetUnavailable);
    }
}

TEST(ParallelTransferRunTest, TheTargetIsUnavailableOnlyForAGoneVolumeOrAnExpiredAuthorization) {
    using Case = LocalDestinationError::Case;
    const struct {
        Case errorCase;
        bool unavailable;
    } cases[] = {
        {Case::volumeUnavailable, true},
        {Case::targetAuthorizationExpired, true},
        {Case::targetNotChosen, false},
        {Case::sourceUnavailable, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.errorCase));
        ParallelTransferRun run;
        // Wrapped, as a copy failure reaches the run.
        run.recordConnectionFailure(std::make_exception_ptr(
            WrappingError(std::make_exception_ptr(LocalDestinationError(c.errorCase)))));
        const TransferOutcome outcome = testing::waitFor(
            finishTransferRun(run, RemoteProtocol::local, AppLanguage::french, {}));
        // All four cases interrupt the run; the case decides only whether the target is also
        // marked unavailable.
        EXPECT_TRUE(outcome.interruptionMessage);
        EXPECT_EQ(outcome.targetUnavailable, c.unavailable);
    }
}

TEST(ParallelTransferRunTest, AFailedUploadSkipsEveryDeletion) {
    testing::RecordingTransport transport;
    transport.resultOf = [](const TransferWorkItem& item) -> Result {
        if (item.change.relativePath == QStringLiteral("bad.txt"))
            return failure(QStringLiteral("bad.txt"), hashMismatch(QStringLiteral("bad.txt")));
        return Succeeded{item.index, item.change.relativePath, std::nullopt};
    };
    RecordedEvents report;
    // The plan opens with a deletion, yet the expected operations show the uploads going first.
    // That order is what lets a failed upload hold back all the deletions.
    const std::vector<SyncChange> changes{
        pendingChange(QStringLiteral("old.txt"), ChangeAction::delete_),
        pendingChange(QStringLiteral("bad.txt")),
        pendingChange(QStringLiteral("good.txt"), ChangeAction::modify),
        pendingChange(QStringLiteral("older.txt"), ChangeAction::delete_),
    };
    const TransferOutcome outcome = testing::waitFor(
        transport.applyChanges({changes,
                                QStringLiteral("/src"),
                                SyncProfile(QUuid::createUuid(), QStringLiteral("S")),
                                {},
                                ProtectionPolicy(std::vector<ProtectionRule>{}),
                                AppLanguage::french,
                                report.handler(),
                                {}}));

    EXPECT_EQ(transport.operations.join(u", ").toStdString(),
              "connect, upload bad.txt, upload good.txt, close")
        << "no deletion may run after a failed upload";
    // The failure of bad.txt does not keep good.txt from being transferred, as the connection
    // itself is still there. For the same reason there is no interruption message at the end.
    EXPECT_EQ(outcome.transferredPaths, QStringList{QStringLiteral("good.txt")});
    EXPECT_EQ(outcome.failures.value(QStringLiteral("old.txt")).toStdString(),
              "Suppression ignorée");
    EXPECT_EQ(outcome.failures.value(QStringLiteral("older.txt")).toStdString(),
              "Suppression ignorée");
    EXPECT_EQ(report.failedPaths(),
              (QStringList{QStringLiteral("old.txt"), QStringLiteral("older.txt")}));
    EXPECT_FALSE(outcome.interruptionMessage);
}

TEST(ParallelTransferRunTest, AConnectionFailureDuringUploadsLeavesEveryDeletionUnstarted) {
    testing::RecordingTransport transport;
    // With one change at a time, a.txt has already failed when the turn of b.txt comes, so the
    // list of operations is exact: a single upload between connect and close.
    transport.settings.transferConcurrency = 1;
    transport.resultOf = [](const TransferWorkItem& item) -> Result {
        return failure(item.change.relativePath, connectionReset());
    };
    RecordedEvents report;
    const std::vector<SyncChange> changes{
        pendingChange(QStringLiteral("old.txt"), ChangeAction::delete_),
        pendingChange(QStringLiteral("a.txt")),
        pendingChange(QStringLiteral("b.txt")),
    };
    const TransferOutcome outcome = testing::waitFor(
        transport.applyChanges({changes,
                                QStringLiteral("/src"),
                                SyncProfile(QUuid::createUuid(), QStringLiteral("S")),
                                {},
                                ProtectionPolicy(std::vector<ProtectionRule>{}),
                                AppLanguage::french,
                                report.handler(),
                                {}}));

    EXPECT_EQ(transport.operations,
              (QStringList{QStringLiteral("connect"), QStringLiteral("upload a.txt"),
                           QStringLiteral("close")}));
    ASSERT_TRUE(outcome.interruptionMessage);
    EXPECT_EQ(outcome.failures.value(QStringLiteral("b.txt")), *outcome.interruptionMessage);
    // The deletion gets the interruption message here, not "Suppression ignorée", because the lost
    // connection ended the run before the deletions were reached.
    EXPECT_EQ(outcome.failures.value(QStringLiteral("old.txt")), *outcome.interruptionMessage);
    // b.txt comes before old.txt although the plan has them the other way round: unstarted uploads
    // are reported ahead of the deletions.
    EXPECT_EQ(report.failedPaths(),
              (QStringList{QStringLiteral("b.txt"), QStringLiteral("old.txt")}));
}

TEST(ParallelTransferRunTest, AStopStartsNothingMoreAndEndsWithTheCancellationError) {
    ParallelTransferRun run;
    ScriptedChanges script;
    script.steps = {{QStringLiteral("p0"), 40}, {QStringLiteral("p1"), 40}};
    std::stop_source stop;
    // The stop arrives at step 5, while p0 and p1 hold both places and sleep until step 40.
    const auto stopping = script.clock.schedule(5, [&stop] { stop.request_stop(); });
    const QStringList paths{QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2"),
                            QStringLiteral("p3")};
    EXPECT_THROW(
        script.drive(runTransferPhase(run, numbered(paths), 2, script.work(), stop.get_token())),
        CancellationError);
    // p2 and p3 were still waiting for a place when the stop came, so they never start.
    EXPECT_EQ(script.started, (QStringList{QStringLiteral("p0"), QStringLiteral("p1")}));
    // The scripted work ignores the stop token, so a count of 0 means the phase waited for p0 and
    // p1 to reach step 40 before it threw.
    EXPECT_EQ(script.inFlight, 0) << "the running changes ended before the error came out";
}

} // namespace
} // namespace vistrel
