// The analysis run's decisions between its waits, on values: how a published plan ends the run,
// what a failure shows, and what the manifest's save takes from the plan.
#include "app/AnalysisStages.h"

#include "core/Error.h"
#include "model/LocalDestinationError.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vistrel {
namespace {

// This text and the next are compared character for character with the status's french() text, so
// rewording either status means changing it here too.
const QString localConflicts = QStringLiteral(
    "Des modifications dans le dossier local cible nécessitent votre choix avant le transfert "
    "combiné.");
const QString remoteConflicts = QStringLiteral(
    "Des modifications distantes nécessitent votre choix avant le transfert combiné.");

using Next = AnalysisEnd::Next;

// One row of the table below: five inputs of analysisEnd, then the outcome expected from them.
struct EndCase {
    const char* name;
    qsizetype pending;
    qsizetype conflicts;
    bool isLocalTarget;
    bool transferAfter;
    bool notificationsEnabled;
    Next next;
    // Empty means that the end must carry no status at all, which is not the same as an empty
    // text.
    std::optional<QString> conflictStatus;
};

// The rows fix an order of precedence. A transfer starts only when it was asked for, something is
// pending and no conflict exists; otherwise the notification setting picks between notifyFinished
// and awaitConfirmation. With 3 pending and a transfer asked for, 0 conflicts give startTransfer
// and 2 conflicts give notifyFinished with the remote text.
TEST(AnalysisStagesTest, APublishedPlanEndsInTheTransferItAsksForOrWaitsForTheUser) {
    const EndCase cases[] = {
        {"a clean plan with a transfer asked for starts it, untold", 3, 0, false, true, true,
         Next::startTransfer, std::nullopt},
        {"without a transfer asked for, the user is told", 3, 0, false, false, true,
         Next::notifyFinished, std::nullopt},
        {"nobody is told when notifications are off", 3, 0, false, false, false,
         Next::awaitConfirmation, std::nullopt},
        {"conflicts hold the combined transfer back on a server", 3, 2, false, true, true,
         Next::notifyFinished, remoteConflicts},
        {"and on a local target, in its own words", 3, 1, true, true, false,
         Next::awaitConfirmation, localConflicts},
        {"nothing to transfer starts nothing", 0, 0, true, true, true, Next::notifyFinished,
         std::nullopt},
        {"conflicts alone are still shown without a transfer asked for", 0, 4, false, false, false,
         Next::awaitConfirmation, remoteConflicts},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The progress, totals, upload size and date are left at their defaults, since this table
        // looks at the decision and the status alone.
        const AnalysisEnd end = analysisEnd({.pendingChanges = c.pending,
                                             .conflicts = c.conflicts,
                                             .isLocalTarget = c.isLocalTarget,
                                             .transferAfter = c.transferAfter,
                                             .notificationsEnabled = c.notificationsEnabled});
        EXPECT_EQ(end.next, c.next);
        // Presence is asserted first because the comparison below dereferences the status. A
        // mismatch ends the whole test, so the rows after it do not run.
        ASSERT_EQ(end.conflictStatus.has_value(), c.conflictStatus.has_value());
        if (c.conflictStatus) {
            EXPECT_EQ(end.conflictStatus->french(), *c.conflictStatus);
        }
    }
}

// Progress and totals go in half finished and come out closed: some fields are replaced, others
// are carried through, and the test tells the two groups apart.
TEST(AnalysisStagesTest, TheEndFinishesTheAnalysisProgressAndSizesTheTransfer) {
    AnalysisProgress progress;
    progress.fraction = 0.8;
    progress.localFiles = 12;
    progress.remoteFiles = 9;
    progress.currentPath = QStringLiteral("site/index.html");
    TransferProgress totals;
    // The old totals of 40 files and 1 byte must give way to the 7 pending changes and 4,096
    // upload bytes, while the 5 completed files stay.
    totals.completedFiles = 5;
    totals.totalFiles = 40;
    totals.totalBytes = 1;
    const Date now = Date::fromSecondsSince1970(1'800'000'000);

    const AnalysisEnd end = analysisEnd({.progress = progress,
                                         .totals = totals,
                                         .pendingChanges = 7,
                                         .uploadBytes = 4'096,
                                         .now = now});

    // The comparison is exact, so the end has to give 1.0 itself and not a sum of steps that comes
    // close to it.
    EXPECT_EQ(end.progress.fraction, 1.0);
    EXPECT_EQ(end.progress.finishedAt, now);
    EXPECT_TRUE(end.progress.currentPath.isEmpty());
    // What the scans counted stays: the notification reports it.
    EXPECT_EQ(end.progress.localFiles, 12);
    EXPECT_EQ(end.progress.remoteFiles, 9);
    EXPECT_EQ(end.totals.totalFiles, 7);
    EXPECT_EQ(end.totals.totalBytes, 4'096);
    EXPECT_EQ(end.totals.completedFiles, 5);
}

TEST(AnalysisStagesTest, TheDestinationsReadingIsNamedForItsKind) {
    EXPECT_EQ(destinationReadingStatus(true).french(),
              QStringLiteral("Lecture du dossier local cible…"));
    // The apostrophe and the ellipsis are typographic characters; plain ones would make the
    // comparison fail.
    EXPECT_EQ(destinationReadingStatus(false).french(),
              QStringLiteral("Lecture de l’arborescence du serveur…"));
}

struct FailureCase {
    const char* name;
    // Holding the error as an exception_ptr lets unrelated exception types share one table without
    // being thrown here.
    std::exception_ptr error;
    bool notificationsEnabled;
    bool cancelled;
    bool showsConnectionError;
    bool targetFailed;
    bool notifies;
};

// The connection flag and the target flag are independent: the rows cover both set, either one
// alone, and neither. A cancellation leaves both unset and is not announced even though its row
// has notifications on.
TEST(AnalysisStagesTest, AFailureShowsItsConnectionAndIsAnnouncedButAStopIsNot) {
    using Case = LocalDestinationError::Case;
    const FailureCase cases[] = {
        {"a stop is only a stop", std::make_exception_ptr(CancellationError()), true, true, false,
         false, false},
        {"a target gone is the connection's failure and the target's",
         std::make_exception_ptr(LocalDestinationError(Case::volumeUnavailable)), true, false, true,
         true, true},
        {"a lost connection is the connection's, not the target's",
         std::make_exception_ptr(SystemError(ECONNRESET, QStringLiteral("recv"))), false, false,
         true, false, false},
        {"an expired access to the target is no connection failure",
         std::make_exception_ptr(LocalDestinationError(Case::targetAuthorizationExpired)), true,
         false, false, true, true},
        {"any other failure is announced where the user wants it",
         std::make_exception_ptr(std::runtime_error("manifest")), true, false, false, false, true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The protocol is local in every row, so the results differ through the error and the
        // notification setting alone.
        const AnalysisFailure failure =
            analysisFailure(c.error, RemoteProtocol::local, c.notificationsEnabled);
        EXPECT_EQ(failure.cancelled, c.cancelled);
        EXPECT_EQ(failure.showsConnectionError, c.showsConnectionError);
        EXPECT_EQ(failure.targetFailed, c.targetFailed);
        EXPECT_EQ(failure.notifies, c.notifies);
        // The stop text must appear exactly when the run was cancelled, so a real failure cannot
        // read as a stop.
        EXPECT_EQ(failure.message.french() == QStringLiteral("Analyse arrêtée."), c.cancelled);
        EXPECT_FALSE(failure.message.french().isEmpty());
    }
}

// An entry needs the identical action, a local digest and a remote snapshot. Of the five changes
// only same.html has all three: unhashed.html lacks the digest, changed.html and new.html have
// other actions, and kept.html has no remote side to take a size and date from.
TEST(AnalysisStagesTest, OnlyIdenticalFilesWithADigestAreVerifiedAgain) {
    const Date seen = Date::fromSecondsSince1970(1'700'000'000);
    const Date now = Date::fromSecondsSince1970(1'800'000'000);
    const DigestText digest(QString(64, u'a'));
    const auto change = [&](const char* path, ChangeAction action, bool hashed, bool remote) {
        SyncChange made;
        made.relativePath = QString::fromUtf8(path);
        made.action = action;
        // The local size is 10 and the remote one 11, so the 11 in the expected entry shows which
        // side was recorded. The remote snapshot has no digest, so the entry's digest has to come
        // from this one.
        made.local = FileSnapshot{made.relativePath, 10, seen,
                                  hashed ? std::optional(digest) : std::nullopt};
        if (remote)
            made.remote = FileSnapshot{made.relativePath, 11, seen, std::nullopt};
        return made;
    };
    const std::vector<SyncChange> plan{
        change("same.html", ChangeAction::identical, true, true),
        change("unhashed.html", ChangeAction::identical, false, true),
        change("changed.html", ChangeAction::modify, true, true),
        change("new.html", ChangeAction::add, true, false),
        change("kept.html", ChangeAction::identical, true, false),
    };

    const std::vector<ManifestEntry> verified = verifiedAgain(plan, now);

    // The entry records the destination's side as the scan saw it, verified as of now.
    const std::vector<ManifestEntry> expected{
        ManifestEntry{QStringLiteral("same.html"), digest, 11, seen, now}};
    EXPECT_EQ(verified, expected);
}

} // namespace
} // namespace vistrel
