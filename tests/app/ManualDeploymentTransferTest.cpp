// Manual transfers: the run through the real local-folder destination, the queue rows and their
// events, stopping, confirmations and the queue of requests from outside the panes.
#include "app/ConnectionFixture.h"
#include "app/ManualDeploymentFixture.h"
#include "app/ManualDeploymentModelTestAccess.h"
#include "core/Error.h"
#include "model/ManualDeploymentError.h"
#include "support/LogCapture.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

#include <stop_token>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;
using State = ManualTransferRow::State;

// Waits for one external request and counts how its caller was resumed.
struct Caller {
    // A count and not a flag, so that a caller resumed twice shows as 2.
    int resumed = 0;
    std::exception_ptr error;
    bool succeeded = false;
    // The coroutine writes to this object when it resumes, so the Caller has to outlive the
    // returned task. The tests declare it first for that reason, as locals are destroyed in
    // reverse order.
    QCoro::Task<void> wait(QCoro::Task<void> submitted) {
        try {
            co_await submitted;
            succeeded = true;
        } catch (...) {
            // Kept for the test to examine later, so the returned task ends normally even when the
            // request failed.
            error = std::current_exception();
        }
        // Reached after success and failure alike, once the outcome is stored, so a test that
        // waits for this count can read the outcome at once.
        ++resumed;
    }
    // An exception_ptr does not tell its type, so it is thrown again and sorted by the handlers. A
    // caller without an error, or not yet resumed, gives false.
    bool cancelled() const {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const CancellationError&) {
            return true;
        } catch (...) {
        }
        return false;
    }
    // Stricter than the type alone: another case of the same error gives false.
    bool stale() const {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const ManualDeploymentError& e) {
            return e.errorCase() == ManualDeploymentError::Case::staleSelection;
        } catch (...) {
        }
        return false;
    }
};

// The request carries the whole profile as it is at the call. If the profile is edited before the
// request runs, the two no longer match and the request is stale.
ManualTransferRequest uploadRequest(const SyncProfile& profile, const QString& path) {
    return ManualTransferRequest{QUuid::createUuid(), {path}, Side::local,
                                 QString(),           false,  profile};
}

TEST_F(ManualDeploymentTest, UploadsAFolderAndAFileToALocalTargetAndDownloadsOneBack) {
    const QString site = source() + QStringLiteral("/site");
    QDir().mkpath(site);
    // Sizes are taken modulo 1 MiB (1,048,576 bytes), so they range widely: file 0 is empty, file
    // 1 has 5,271 bytes, file 198 has 1,043,658, and file 199 wraps round to 353. The content is
    // one repeated letter that changes from file to file.
    for (int i = 0; i < 200; ++i)
        writeBytes(site + QStringLiteral("/file%1.bin").arg(i),
                   QByteArray(i * 5271 % (1 << 20), char('a' + i % 26)));
    writeBytes(source() + QStringLiteral("/one.txt"), "one");
    SyncProfile profile = localProfile();
    profile.confirmManualUpload = false;
    // Needed by the second half, where a file is written back into the source folder.
    profile.sourceAllowsWriting = true;
    open(profile);
    loadPanes();
    manual->requestTransfer({QStringLiteral("site"), QStringLiteral("one.txt")}, Side::local);
    ASSERT_TRUE(settle([&] { return manual->rows().size() == 2 && idle(); }));
    // A second wait, because the rows are finished before the destination pane has been listed
    // again.
    ASSERT_TRUE(settle([&] { return idle() && !manual->remoteEntries().empty(); }))
        << manual->errorMessage().value_or(QString()).toStdString() << " "
        << app->statusDetail().toStdString();
    for (const ManualTransferRow& row : manual->rows())
        EXPECT_EQ(row.state, State::succeeded) << row.path.toStdString();
    EXPECT_EQ(app->statusDetail(), text("Opération manuelle terminée."));
    EXPECT_EQ(app->phase().kind(), AppPhase::Kind::completed);
    QStringList listed = paths(manual->remoteEntries());
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("one.txt"), QStringLiteral("site")}));
    // diff -r compares the names and the bytes of both trees. It exits with 0 when they are equal,
    // so a missing, extra or altered file fails the check, and its output says which.
    QProcess diff;
    diff.start(QStringLiteral("diff"),
               {QStringLiteral("-r"), site, target() + QStringLiteral("/site")});
    ASSERT_TRUE(diff.waitForFinished(60000));
    EXPECT_EQ(diff.exitCode(), 0) << diff.readAllStandardOutput().toStdString();
    EXPECT_EQ(fileBytes(target() + QStringLiteral("/one.txt")), QByteArray("one"));
    // Counts the items chosen and not the files inside them: the folder of 200 files and the
    // single file make 2, not 201.
    EXPECT_EQ(app->progress().successfulFiles, 2);

    // Removed, so that the file found in the source at the end can only be the one brought back.
    QFile::remove(source() + QStringLiteral("/one.txt"));
    loadPanes();
    manual->requestTransfer({QStringLiteral("one.txt")}, Side::remote);
    // Only the confirmation of uploads was turned off, so the download stops here and waits for an
    // answer.
    ASSERT_TRUE(settle([&] { return manual->pendingTransfer().has_value(); }));
    EXPECT_EQ(manual->pendingTransfer()->destinationDirectory, QString());
    // The rows of the finished upload stay while the new transfer is only proposed. Once it is
    // confirmed and run, its single row has taken their place.
    EXPECT_EQ(manual->rows().size(), 2U);
    manual->confirmPendingTransfer();
    ASSERT_TRUE(settle([&] {
        return idle() && paths(manual->localEntries()).contains(QStringLiteral("one.txt"));
    }));
    EXPECT_EQ(fileBytes(source() + QStringLiteral("/one.txt")), QByteArray("one"));
    ASSERT_EQ(manual->rows().size(), 1U);
    // The two ends are reversed for a download: the file comes from the target and goes to the
    // source.
    EXPECT_EQ(manual->rows().front().origin, ManualTransferEndpoint::target);
    EXPECT_EQ(manual->rows().front().destination, ManualTransferEndpoint::source);
}

// A file swapped for a link after the run examined it, as it starts to go up: the server's
// side opens it as the real transports do, without following the link, so what the link
// reaches never lands on the server and the row fails.
TEST_F(ManualDeploymentTest, AFileSwappedForALinkAsItGoesUpSendsNothingOfWhereItLeads) {
    ASSERT_TRUE(QDir(source()).mkdir(QStringLiteral("site")));
    writeBytes(source() + QStringLiteral("/site/page.html"), "mine");
    QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath(QStringLiteral("secret"));
    // The content is searched for on the server at the end, so it has to differ from that of the
    // page.
    writeBytes(secret, "not for the server");
    SyncProfile profile = serverProfile();
    profile.confirmManualUpload = false;
    open(profile);
    loadPanes();
    int swapped = 0;
    // The swap is made just before the upload, after the examination that found a regular file.
    // The count goes up at each upload but the swap happens at the first alone, so the check for 1
    // below also shows that no second upload was tried.
    server().beforeCall = [&](FakeManualAccess::Operation operation, QString) -> QCoro::Task<void> {
        if (operation == FakeManualAccess::Operation::upload && swapped++ == 0) {
            const QString local = source() + QStringLiteral("/site/page.html");
            EXPECT_TRUE(QFile::remove(local));
            EXPECT_TRUE(QFile::link(secret, local));
        }
        // Nothing else in this body awaits, so it is this statement that makes it a coroutine.
        co_return;
    };
    // Opened before the transfer, with the warnings of this category turned on, since the reason
    // for the failure is read from the log.
    const LogCapture log(QStringLiteral("vistrel.manual.warning=true"));
    manual->requestTransfer({QStringLiteral("site")}, Side::local);
    ASSERT_TRUE(settle([&] { return manual->rows().size() == 1 && idle(); }));
    // ELOOP is what the system answers when a path opened without following links ends in one, so
    // its number in the log tells this refusal from any other failure.
    EXPECT_EQ(swapped, 1);
    // Refused at the open, as a link: not as anything the bytes it reached could have caused.
    EXPECT_TRUE(log.lines().join(u'\n').contains(
        QStringLiteral("site not transferred: SystemError(errno %1").arg(ELOOP)))
        << log.lines().join(u'\n').toStdString();
    // The link is still there, so the failure was met with the swap in place.
    EXPECT_TRUE(QFileInfo(source() + QStringLiteral("/site/page.html")).isSymLink());
    EXPECT_EQ(manual->rows().front().state, State::failed);
    // Looks at every node of the server's tree, because the content would be just as misplaced
    // under an unexpected name.
    for (const auto& [path, node] : server().tree)
        EXPECT_NE(node.content, QByteArray("not for the server")) << path.toStdString();
}

// Each event on a queued row, and what the row reads afterwards.
TEST_F(ManualDeploymentTest, ASelectionKeepsOnlyItsOutermostItems) {
    open(localProfile());
    loadPanes();
    // Only the path and the kind matter to the selection, so the other fields keep their defaults.
    const auto entry = [](const char* path, SnapshotKind kind = SnapshotKind::regularFile) {
        FileSnapshot snapshot;
        snapshot.relativePath = QString::fromUtf8(path);
        snapshot.kind = kind;
        return snapshot;
    };
    // Folders and what lies in them, listed together as an expanded pane lists them.
    ManualDeploymentModelTestAccess(*manual).setLocalEntries(
        {entry("site", SnapshotKind::directory), entry("site/a.txt"),
         entry("site/sub", SnapshotKind::directory), entry("site/sub/b.txt"), entry("site b.txt"),
         entry("sites", SnapshotKind::directory), entry("sites/x.txt"), entry("sitex.txt")});
    // Seven paths are asked for and four remain. The folder site covers site/sub/b.txt and both
    // mentions of site/a.txt, even though two of these come before it. The names site b.txt and
    // sitex.txt begin alike but have no slash after site, and sites/x.txt stays because its own
    // folder was not chosen.
    manual->requestTransfer({QStringLiteral("site/sub/b.txt"), QStringLiteral("site/a.txt"),
                             QStringLiteral("site"), QStringLiteral("site b.txt"),
                             QStringLiteral("sites/x.txt"), QStringLiteral("sitex.txt"),
                             QStringLiteral("site/a.txt")},
                            Side::local);
    ASSERT_TRUE(settle([&] { return manual->pendingTransfer().has_value(); }))
        << manual->errorMessage().value_or(QString()).toStdString();
    // Inside a chosen folder: left to it; beside one with a like name: kept.
    EXPECT_EQ(manual->pendingTransfer()->paths,
              (QStringList{QStringLiteral("site"), QStringLiteral("site b.txt"),
                           QStringLiteral("sites/x.txt"), QStringLiteral("sitex.txt")}));
}

TEST_F(ManualDeploymentTest, EventsMoveTheRowsOfTheirBatch) {
    SyncProfile profile = serverProfile();
    // A rule on a folder's name: it makes cache/x excluded because of the folder it lies in.
    profile.exclusionRules = {ExclusionRule{QStringLiteral("x"), ProtectionRuleKind::directoryName,
                                            QStringLiteral("cache"), true}};
    open(profile);
    // The lock is set on the path at the destination. The matching row has locked.txt as its
    // source and www/locked.txt as its destination, so the reason is found only if the destination
    // is looked up.
    AppModelTestAccess(*app).setSessionPathProtectionOverrides(
        {{QStringLiteral("www/locked.txt"), false, true}});
    // A row is identified by the prefix of its batch followed by its path, while an event carries
    // the path alone. The two together find the row, for instance B:a.
    const QString prefix = QStringLiteral("B:");
    const auto row = [&](const char* path, Side from, const char* destination, bool folder) {
        ManualTransferRow made = ManualTransferRow::queuedTransfer(
            prefix + QString::fromUtf8(path), QString::fromUtf8(path),
            folder ? SnapshotKind::directory : SnapshotKind::regularFile, 10, from,
            QString::fromUtf8(destination), {});
        return made;
    };
    // One row, the events applied to it in order, and what it has to read afterwards.
    struct Case {
        const char* name;
        ManualTransferRow row;
        std::vector<ManualTransferEvent> events;
        std::function<void(const ManualTransferRow&)> check;
    };
    using E = ManualTransferEvent;
    const std::vector<Case> cases{
        {"negative progress clamps",
         row("a", Side::local, "a", false),
         {E{E::Progress{QStringLiteral("a"), -5, -1}},
          E{E::Skipped{QStringLiteral("a"), -3, false}}},
         [](const ManualTransferRow& r) {
             // The events report -5 of -1 bytes and -3 skipped items. Each becomes 0, so that no
             // negative amount reaches the display or a sum.
             EXPECT_EQ(r.completedBytes, 0);
             EXPECT_EQ(r.totalBytes, 0);
             EXPECT_EQ(r.skippedItems, 0);
             // This skip does not concern the item as a whole, as its false says, so the row goes
             // on.
             EXPECT_EQ(r.state, State::transferring);
         }},
        {"a folder stays a folder",
         row("dir", Side::local, "dir", true),
         {E{E::Planned{QStringLiteral("dir"), QStringLiteral("dir"), false, 42}},
          E{E::ItemProgress{QStringLiteral("dir"), 2, 5}}},
         [](const ManualTransferRow& r) {
             // The plan says that the item is not a folder, but the row was queued as one and
             // keeps its kind. The byte total of 42 from the same event is taken over.
             EXPECT_TRUE(r.isDirectory);
             EXPECT_EQ(r.totalBytes, 42);
             EXPECT_EQ(r.totalItems, 5);
         }},
        {"excluded download",
         row("cache/x", Side::remote, "cache/x", false),
         {E{E::Skipped{QStringLiteral("cache/x"), 1, true}}},
         [](const ManualTransferRow& r) {
             EXPECT_EQ(r.state, State::skipped);
             EXPECT_EQ(r.skipReason, ManualSkipReason::excluded);
             // A skip of the whole item ends the row, so it gets a finish time like any other that
             // ended.
             EXPECT_TRUE(r.finishedAt.has_value());
         }},
        {"session-locked upload",
         row("locked.txt", Side::local, "www/locked.txt", false),
         {E{E::Skipped{QStringLiteral("locked.txt"), 1, true}}},
         [](const ManualTransferRow& r) { EXPECT_EQ(r.skipReason, ManualSkipReason::session); }},
        {"failed in the user's language",
         row("f", Side::local, "f", false),
         {E{E::Failed{QStringLiteral("f"), QStringLiteral("Transfert manuel arrêté.")}}},
         [](const ManualTransferRow& r) {
             EXPECT_EQ(r.state, State::failed);
             ASSERT_TRUE(r.message);
             // The event brings the text in French, and the row can still give it in another
             // language: the message is recognised and not kept as fixed words.
             EXPECT_EQ(r.message->in(AppLanguage::english),
                       QStringLiteral("Manual transfer stopped."));
         }},
        {"succeeded fills the counts",
         row("s", Side::local, "s", false),
         {E{E::ItemProgress{QStringLiteral("s"), 0, 3}}, E{E::Succeeded{QStringLiteral("s")}}},
         [](const ManualTransferRow& r) {
             // The last progress said 0 of 3 items. Success brings the count to the total, so a
             // finished row does not stay at 0 for want of a last report.
             EXPECT_EQ(r.state, State::succeeded);
             EXPECT_EQ(r.completedItems, 3);
             EXPECT_EQ(r.completedBytes, r.totalBytes);
         }},
    };
    // Set before the events, since the message shown for a failure is worded when it is shown. The
    // check after the loop reads it in English.
    AppModelTestAccess(*app).setAppLanguage(AppLanguage::english);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the rows, so that no state is carried over from the one before.
        ManualDeploymentModelTestAccess(*manual).setRows({c.row});
        for (const ManualTransferEvent& event : c.events)
            manual->applyTransferEvent(event, prefix);
        // Another batch's event names no row of this one.
        manual->applyTransferEvent(E{E::Succeeded{c.row.path}}, QStringLiteral("other:"));
        // The event of the other batch ends in the same path but has another prefix. It must
        // neither change this row nor add one.
        ASSERT_EQ(manual->rows().size(), 1U);
        c.check(manual->rows().front());
    }
    // One case alone fails a row, and the success that follows it does not replace the message
    // shown.
    EXPECT_EQ(app->feedback().lastShownErrorMessage(), QStringLiteral("Manual transfer stopped."));
}

// The queue shows the last finished row first even when the wall clock is set back between two
// finishes (a correction of the system's time, a change of zone done by hand).
TEST_F(ManualDeploymentTest, TheFinishOrderOutlivesTheWallClockGoingBack) {
    open(serverProfile());
    const QString prefix = QStringLiteral("B:");
    const auto row = [&](const char* path) {
        return ManualTransferRow::queuedTransfer(prefix + QString::fromUtf8(path),
                                                 QString::fromUtf8(path), SnapshotKind::regularFile,
                                                 1, Side::local, QString::fromUtf8(path), {});
    };
    ManualDeploymentModelTestAccess(*manual).setRows({row("first"), row("second")});
    using E = ManualTransferEvent;
    manual->applyTransferEvent(E{E::Succeeded{QStringLiteral("first")}}, prefix);
    // One hour back. If the first row finished at T, the clock now says T - 3600, and a finish
    // time copied from it would put the second row behind the first.
    fakes.clock->setNow(Date{fakes.clock->now().secondsSinceReferenceDate - 3600});
    manual->applyTransferEvent(E{E::Failed{QStringLiteral("second"), QStringLiteral("Refusé")}},
                               prefix);
    const std::vector<ManualTransferRow> shown = orderedQueueRows(manual->rows());
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].path, QStringLiteral("second"));
    EXPECT_EQ(shown[1].path, QStringLiteral("first"));
    // The finish times themselves have to increase, so the second row gets one later than T
    // whatever the clock says.
    EXPECT_GT(*shown[0].finishedAt, *shown[1].finishedAt);
}

TEST_F(ManualDeploymentTest, StopCancelsTheRunningRowsAndItsWaitingCaller) {
    SyncProfile profile = serverProfile();
    profile.confirmManualUpload = false;
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    writeBytes(source() + QStringLiteral("/b.txt"), "b");
    Gate gate;
    gate.close();
    // Holds the upload on the server's side, so that the stop arrives in the middle of it.
    holdUploadsAt(gate);
    open(profile);
    loadPanes();
    ManualTransferRequest request = uploadRequest(app->profile(), QStringLiteral("a.txt"));
    // Two files in one batch: one is running when the stop comes, and the other has not begun.
    request.paths << QStringLiteral("b.txt");
    request.skipsConfirmation = true;
    Caller caller;
    auto waiting = caller.wait(manual->submitExternalRequest(request, QUuid::createUuid(), {}));
    // One upload has begun and is held, so the second file is still waiting in its row.
    ASSERT_TRUE(settle([&] { return server().calls(FakeManualAccess::Operation::upload) == 1; }));
    EXPECT_TRUE(manual->isBusy());
    EXPECT_TRUE(app->isBusy());
    app->stopOperation();
    // The held upload has not ended, so the operation is stopping and not yet cancelled. That
    // comes after the gate opens.
    EXPECT_EQ(app->phase().kind(), AppPhase::Kind::stopping);
    gate.open();
    ASSERT_TRUE(settle([&] { return caller.resumed > 0 && idle(); }));
    // Lets any work still queued run before the count is read, so that a second resumption would
    // show.
    drain();
    EXPECT_EQ(caller.resumed, 1);
    EXPECT_TRUE(caller.cancelled());
    // The stop leaves no row waiting. How the upload already under way ended is not fixed here;
    // the last row, which had not started, has to be cancelled.
    for (const ManualTransferRow& row : manual->rows())
        EXPECT_NE(row.state, State::queued) << row.path.toStdString();
    EXPECT_EQ(manual->rows().back().state, State::cancelled);
    EXPECT_EQ(app->statusDetail(), text("Transfert manuel arrêté."));
    EXPECT_EQ(app->phase().kind(), AppPhase::Kind::cancelled);
}

TEST_F(ManualDeploymentTest, DroppedItemsAreConfirmedOneByOneInPathOrder) {
    SyncProfile profile = serverProfile();
    profile.confirmManualDownload = true;
    // Files dropped on the local pane are written into the source folder, which has to allow it.
    profile.sourceAllowsWriting = true;
    QTemporaryDir finder;
    // Each file holds its own name, so that a copy can be recognised by its content.
    for (const char* name : {"c.txt", "a.txt", "b.txt"})
        writeBytes(finder.path() + u'/' + QString::fromUtf8(name), name);
    open(profile);
    AppModelTestAccess(*app).setConnectionState(ConnectionState::Kind::disconnected);
    loadPanes();
    const auto url = [&](const char* name) {
        return QUrl::fromLocalFile(finder.path() + u'/' + QString::fromUtf8(name));
    };
    // Dropped as c, a, b and a again. They are proposed as a, b, c: sorted by path, with the
    // repeated one asked for once.
    manual->importFinderItems({url("c.txt"), url("a.txt"), url("b.txt"), url("a.txt")},
                              Side::local);
    ASSERT_TRUE(settle([&] { return manual->pendingTransfer().has_value(); }));
    EXPECT_EQ(manual->pendingTransfer()->paths, QStringList{QStringLiteral("a.txt")});
    manual->confirmPendingTransfer();
    ASSERT_TRUE(settle([&] {
        return manual->pendingTransfer() &&
               manual->pendingTransfer()->paths == QStringList{QStringLiteral("b.txt")};
    }));
    // Copied while the server is disconnected: a drop on the local pane never needs it.
    EXPECT_EQ(fileBytes(source() + QStringLiteral("/a.txt")), QByteArray("a.txt"));
    // Refusing one item moves on to the next and does not drop the rest of the queue.
    manual->dismissPendingTransfer(manual->pendingTransfer()->id);
    ASSERT_TRUE(settle([&] {
        return manual->pendingTransfer() &&
               manual->pendingTransfer()->paths == QStringList{QStringLiteral("c.txt")};
    }));
    manual->confirmPendingTransfer();
    // The copy and the pane's reload begin with a look at the source folder, before which the
    // model looks idle.
    drain();
    ASSERT_TRUE(settle([&] { return idle() && !manual->pendingTransfer(); }));
    ASSERT_TRUE(settle([&] { return QFile::exists(source() + QStringLiteral("/c.txt")); }));
    drain();
    ASSERT_TRUE(settle([&] { return idle(); }));
    // The refused file is the one that must be missing, between two that were copied.
    EXPECT_FALSE(QFile::exists(source() + QStringLiteral("/b.txt")));

    // One address that is not a local file refuses the whole drop: a.txt, though valid, is not
    // queued either, as the empty queue below shows.
    manual->importFinderItems({url("a.txt"), QUrl(QStringLiteral("https://example.org/x"))},
                              Side::local);
    ASSERT_TRUE(settle([&] { return manual->errorMessage().has_value(); }));
    EXPECT_EQ(manual->errorMessage(), text("Le profil ou le dossier a changé. Actualisez puis "
                                           "sélectionnez à nouveau les éléments."));
    EXPECT_EQ(manual->externalQueueLength(), 0U);
}

// A waiting caller is resumed exactly once whichever stage its request was cancelled at.
TEST_F(ManualDeploymentTest, CancelledExternalRequestsResumeTheirCallerOnce) {
    SyncProfile profile = serverProfile();
    profile.confirmManualUpload = true;
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    Gate gate;
    holdUploadsAt(gate);
    open(profile);
    loadPanes();

    // Pending.
    std::stop_source pendingStop;
    Caller pending;
    auto pendingWait = pending.wait(
        manual->submitExternalRequest(uploadRequest(app->profile(), QStringLiteral("a.txt")),
                                      QUuid::createUuid(), pendingStop.get_token()));
    // The request is pending as soon as the submission returns, with no turn of the event loop,
    // because nothing stands before it.
    ASSERT_TRUE(manual->pendingTransfer().has_value());
    pendingStop.request_stop();
    ASSERT_TRUE(settle([&] { return pending.resumed > 0; }));
    EXPECT_FALSE(manual->pendingTransfer());

    // Running, and another queued behind it.
    gate.close();
    ManualTransferRequest running = uploadRequest(app->profile(), QStringLiteral("a.txt"));
    // Goes straight to the transfer; the profile would otherwise ask for a confirmation first.
    running.skipsConfirmation = true;
    std::stop_source runningStop;
    Caller runningCaller;
    auto runningWait = runningCaller.wait(
        manual->submitExternalRequest(running, QUuid::createUuid(), runningStop.get_token()));
    ASSERT_TRUE(settle([&] { return server().calls(FakeManualAccess::Operation::upload) == 1; }));
    std::stop_source queuedStop;
    Caller queued;
    auto queuedWait = queued.wait(
        manual->submitExternalRequest(uploadRequest(app->profile(), QStringLiteral("a.txt")),
                                      QUuid::createUuid(), queuedStop.get_token()));
    // One request waits. The running one has left the queue and is not counted.
    EXPECT_EQ(manual->externalQueueLength(), 1U);
    // Withdrawn from the queue, the request ends at once, although the one before it is still held
    // at the gate.
    queuedStop.request_stop();
    ASSERT_TRUE(settle([&] { return queued.resumed > 0; }));
    EXPECT_EQ(manual->externalQueueLength(), 0U);
    runningStop.request_stop();
    // The stop has to reach the operation before the gate opens, or the upload might succeed
    // first. The task is read only while the phase is transferring, when there is an operation to
    // ask.
    ASSERT_TRUE(settle([&] {
        return app->phase().kind() != AppPhase::Kind::transferring ||
               manual->operationTask()->isCancelled();
    }));
    gate.open();
    ASSERT_TRUE(settle([&] { return runningCaller.resumed > 0 && idle(); }));
    drain();
    // The same two checks for the three stages: pending, queued and running.
    for (const Caller* caller : {&pending, &queued, &runningCaller}) {
        EXPECT_EQ(caller->resumed, 1);
        EXPECT_TRUE(caller->cancelled());
    }
}

TEST_F(ManualDeploymentTest, ARequestForAnEarlierProfileValueIsStaleAndTheNextRuns) {
    SyncProfile profile = serverProfile();
    profile.confirmManualUpload = false;
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    Gate gate;
    gate.close();
    holdUploadsAt(gate);
    open(profile);
    loadPanes();
    Caller first;
    auto firstWait = first.wait(manual->submitExternalRequest(
        uploadRequest(app->profile(), QStringLiteral("a.txt")), QUuid::createUuid(), {}));
    // Waits until the first request is under way, so that the next two are queued behind it.
    ASSERT_TRUE(settle([&] { return manual->isBusy(); }));
    Caller old;
    auto oldWait = old.wait(manual->submitExternalRequest(
        uploadRequest(app->profile(), QStringLiteral("a.txt")), QUuid::createUuid(), {}));
    // The edit falls between two submissions. The second request holds the profile before it and
    // the third the profile after it.
    SyncProfile renamed = app->profile();
    renamed.name = QStringLiteral("Renommé");
    AppModelTestAccess(*app).setProfile(renamed);
    Caller next;
    auto nextWait = next.wait(manual->submitExternalRequest(
        uploadRequest(app->profile(), QStringLiteral("a.txt")), QUuid::createUuid(), {}));
    gate.open();
    ASSERT_TRUE(settle([&] { return next.resumed > 0 && idle(); }));
    // The first was already running when the name changed, and a running transfer is not stopped
    // by it.
    EXPECT_TRUE(first.succeeded);
    EXPECT_TRUE(old.stale());
    EXPECT_TRUE(next.succeeded);
    // One upload for the first and one for the last: the stale request reached its refusal without
    // sending anything.
    EXPECT_EQ(server().calls(FakeManualAccess::Operation::upload), 2);
}

// A pane transfer never replaces a request already waiting for its confirmation, whose caller
// would otherwise wait for good.
TEST_F(ManualDeploymentTest, APaneTransferLeavesAWaitingExportPending) {
    SyncProfile profile = serverProfile();
    profile.confirmManualDownload = true;
    // The upload asked for below needs no confirmation, so nothing but the waiting export can hold
    // it back.
    profile.confirmManualUpload = false;
    profile.sourceAllowsWriting = true;
    server().addFile(QStringLiteral("report.pdf"), "pdf");
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    QTemporaryDir exportFolder;
    open(profile);
    loadPanes();
    ManualTransferRequest exportRequest{
        QUuid::createUuid(), {QStringLiteral("report.pdf")}, Side::remote, QString(), false,
        app->profile()};
    // The file goes to a folder outside the profile, which takes the place of the source folder
    // for this request.
    exportRequest.sourceRootOverride = exportFolder.path();
    exportRequest.externalSources = {exportFolder.path() + QStringLiteral("/report.pdf")};
    exportRequest.destinationName = QStringLiteral("report.pdf");
    Caller caller;
    auto waiting =
        caller.wait(manual->submitExternalRequest(exportRequest, QUuid::createUuid(), {}));
    ASSERT_TRUE(manual->pendingTransfer().has_value());
    // The identifier shows later that the same request is still pending, and not another one in
    // its place.
    const QUuid exportID = manual->pendingTransfer()->id;

    manual->requestTransfer({QStringLiteral("a.txt")}, Side::local);
    drain();
    ASSERT_TRUE(manual->pendingTransfer().has_value());
    EXPECT_EQ(manual->pendingTransfer()->id, exportID);
    // The pane's transfer has not run beside the export either, and the waiting caller has been
    // told nothing yet.
    EXPECT_EQ(server().calls(FakeManualAccess::Operation::upload), 0);
    EXPECT_EQ(caller.resumed, 0);

    // Dismissing the export is what ends its caller's wait, as a cancellation.
    manual->dismissPendingTransfer(exportID);
    ASSERT_TRUE(settle([&] { return caller.resumed > 0; }));
    drain();
    EXPECT_EQ(caller.resumed, 1);
    EXPECT_TRUE(caller.cancelled());
    EXPECT_FALSE(manual->pendingTransfer());
}

// A request that arrives while another operation awaits its checks is queued behind it, and
// goes on however that operation ends before running.
TEST_F(ManualDeploymentTest, AQueuedRequestGoesOnWhenTheOperationBeforeItEndsEarly) {
    using Op = FakeManualAccess::Operation;
    SyncProfile profile = serverProfile();
    profile.confirmManualUpload = false;
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    writeBytes(source() + QStringLiteral("/b.txt"), "b");
    server().addFolder(QStringLiteral("old"));
    server().addFile(QStringLiteral("old/x.txt"), "x");
    // Open at first so that the panes can be listed; closed later to hold the inspection of a
    // folder to delete.
    Gate listing;
    server().beforeCall = [&](Op operation, QString) -> QCoro::Task<void> {
        if (operation == Op::list) {
            auto passing = listing.pass({});
            co_await passing;
        }
    };
    open(profile);
    loadPanes();
    // No folder chosen, which stands for the answer no in the first two cases.
    chooser->answer = std::nullopt;
    // Brings a deletion to the stage where it is reading the content of the folder and keeps it
    // there. An ASSERT inside returns from this function alone.
    const auto inspecting = [&] {
        listing.close();
        manual->requestDeletion({QStringLiteral("old")}, Side::remote);
        // The access check looks at the source folder off the main thread first.
        ASSERT_TRUE(settle([&] { return manual->isInspectingDeletion(); }));
    };
    // How the first operation is brought to a halt before it runs, and how it then ends.
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<void()> end;
    };
    // The first two operations are held by the folder chooser and the last two by the listing of
    // the folder to delete. None of them gets to run.
    const std::vector<Case> cases{
        {"folder dialog answered no",
         [&] {
             chooser->gate.close();
             manual->createFolder(QStringLiteral("new"), Side::local);
         },
         [&] { chooser->gate.open(); }},
        {"deletion dialog answered no",
         [&] {
             manual->requestDeletion({QStringLiteral("b.txt")}, Side::local);
             ASSERT_TRUE(settle([&] { return manual->pendingDeletion().has_value(); }));
             chooser->gate.close();
             manual->confirmDeletion(ManualDeletionMode::keepProtected);
         },
         [&] { chooser->gate.open(); }},
        {"inspection cancelled", inspecting,
         [&] {
             // Cancelled while the listing is still held, so that the inspection comes back to a
             // deletion already given up.
             manual->cancelDeletion();
             listing.open();
         }},
        {"inspection failed", inspecting,
         [&] {
             ASSERT_TRUE(settle([&] { return server().calls(Op::list) > 0; }));
             server().failAt(Op::list, server().calls(Op::list));
             listing.open();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        ManualTransferRequest request = uploadRequest(app->profile(), QStringLiteral("a.txt"));
        // Without this the request would still run, as the profile asks for no confirmation of
        // uploads; with it, nothing but the operation before it can make it wait.
        request.skipsConfirmation = true;
        Caller caller;
        auto waiting = caller.wait(manual->submitExternalRequest(request, QUuid::createUuid(), {}));
        // Queued and not refused, even though the operation before it is only awaiting its checks.
        EXPECT_EQ(manual->externalQueueLength(), 1U);
        c.end();
        ASSERT_TRUE(settle([&] { return caller.resumed > 0 && idle(); }));
        // The queue is started again by the end of the first operation; if one way of ending
        // forgot to do so, the caller would wait here until the time ran out.
        EXPECT_TRUE(caller.succeeded);
        EXPECT_FALSE(manual->isDeletionPending());
    }
    // Neither deletion was carried out: the one of b.txt was refused at the dialog, and those of
    // old ended during the inspection.
    EXPECT_TRUE(QFile::exists(source() + QStringLiteral("/b.txt")));
    EXPECT_TRUE(server().hasFolder(QStringLiteral("old")));
}

// A run that fails before its first wait starts the next request from its end; that request's
// run is the one a stop reaches.
TEST_F(ManualDeploymentTest, StopReachesTheRequestARunEndedAtOnceHasStarted) {
    SyncProfile profile = serverProfile();
    profile.confirmManualUpload = true;
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    Gate gate;
    gate.close();
    holdUploadsAt(gate);
    open(profile);
    loadPanes();
    // This request stops at its confirmation and keeps the two others in the queue until the test
    // dismisses it.
    Caller confirming;
    auto confirmingWait = confirming.wait(manual->submitExternalRequest(
        uploadRequest(app->profile(), QStringLiteral("a.txt")), QUuid::createUuid(), {}));
    ASSERT_TRUE(manual->pendingTransfer().has_value());
    ManualTransferRequest outside = uploadRequest(app->profile(), QStringLiteral("a.txt"));
    // The path leads out of the destination's root, so the run is refused before it sends
    // anything.
    outside.destinationDirectory = QStringLiteral("../out");
    outside.skipsConfirmation = true;
    Caller failing;
    auto failingWait =
        failing.wait(manual->submitExternalRequest(outside, QUuid::createUuid(), {}));
    ManualTransferRequest next = uploadRequest(app->profile(), QStringLiteral("a.txt"));
    next.skipsConfirmation = true;
    Caller stopped;
    auto stoppedWait = stopped.wait(manual->submitExternalRequest(next, QUuid::createUuid(), {}));
    ASSERT_EQ(manual->externalQueueLength(), 2U);

    // Sets off the whole chain: the first request ends, the second starts and fails at once, and
    // the third starts from within that end.
    manual->dismissPendingTransfer(manual->pendingTransfer()->id);
    ASSERT_TRUE(settle([&] {
        // The failing request makes no upload, so the one counted here is that of the third, now
        // held at the gate.
        return failing.resumed > 0 && server().calls(FakeManualAccess::Operation::upload) == 1;
    }));
    EXPECT_FALSE(failing.succeeded);
    // The task on record has to be that of the third request. If the end of the failed run wrote
    // its own task over it, this one would be finished and the stop would reach nothing.
    ASSERT_TRUE(manual->operationTask());
    EXPECT_FALSE(manual->operationTask()->isFinished());
    manual->stop();
    gate.open();
    ASSERT_TRUE(settle([&] { return stopped.resumed > 0 && idle(); }));
    EXPECT_TRUE(stopped.cancelled());
    EXPECT_TRUE(confirming.cancelled());
}

// The keyring may hold the access check of a request for long: its caller may withdraw
// meanwhile, and a quit that comes meanwhile stops a folder creation from starting.
TEST_F(ManualDeploymentTest, WhatHappensDuringTheKeyringWaitIsHeeded) {
    const auto keychain = std::make_shared<RecordingKeychain>();
    // Installed before the profile is opened, for the application to be set up with it.
    fakes.services.keychain = keychain;
    SyncProfile profile = serverProfile();
    profile.confirmManualUpload = false;
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    open(profile);
    keychain->put(QStringLiteral("secret"), app->profile().credentialAccount());
    // With no password typed, the access check has to ask the keyring, which is where it can be
    // held.
    AppModelTestAccess(*app).setPasswordInput(QString());
    loadPanes();

    // Held only from here on, since loading the panes needed the password too.
    keychain->hold = true;
    ManualTransferRequest request = uploadRequest(app->profile(), QStringLiteral("a.txt"));
    request.skipsConfirmation = true;
    std::stop_source stop;
    Caller caller;
    auto waiting =
        caller.wait(manual->submitExternalRequest(request, QUuid::createUuid(), stop.get_token()));
    // The request is already waiting for the keyring when the submission returns, so the stop
    // below falls within that wait.
    ASSERT_EQ(keychain->heldCount(), 1U);
    stop.request_stop();
    // Lets the withdrawal be dealt with while the keyring still holds its answer.
    QCoreApplication::processEvents();
    // The password arrives for a request that is already withdrawn, and it must not set the
    // transfer going, as the count of uploads confirms.
    keychain->letAllGo();
    ASSERT_TRUE(settle([&] { return caller.resumed > 0 && idle(); }));
    drain();
    EXPECT_EQ(caller.resumed, 1);
    EXPECT_TRUE(caller.cancelled());
    EXPECT_EQ(server().calls(FakeManualAccess::Operation::upload), 0);

    keychain->hold = true;
    manual->createFolder(QStringLiteral("new"), Side::remote);
    ASSERT_EQ(keychain->heldCount(), 1U);
    // The quit comes after the creation was accepted and before its password is there, so what was
    // checked at the start has to be checked again after the wait.
    AppModelTestAccess(*app).setIsTerminating(true);
    keychain->letAllGo();
    drain();
    EXPECT_FALSE(manual->isBusy());
    EXPECT_FALSE(server().hasFolder(QStringLiteral("new")));
}

} // namespace
} // namespace vistrel::testing
