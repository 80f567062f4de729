// Deletions with their protection check, folder creation and renaming, and the progress of a
// manual batch.
#include "app/ManualDeploymentFixture.h"
#include "app/ManualDeploymentModelTestAccess.h"
#include "core/LocalizedText.h"
#include "model/ManualTransferError.h"

#include <QDir>
#include <QSignalSpy>

#include <functional>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;
using State = ManualTransferRow::State;

// Runs deletions against the real local-folder destination. prepare() gives each test the same
// four files, one exclusion rule and two session locks, so the tests differ only in what they
// choose, in the mode they confirm with and in what changes in between.
class ManualDeletionTest : public ManualDeploymentTest {
protected:
    // Leaves site/ with a locked file next to a free one, and dir/ locked as a folder with an
    // excluded file next to a free one. Tests that count locks rely on exactly two overrides being
    // set here.
    void prepare() {
        QDir(target()).mkpath(QStringLiteral("site"));
        QDir(target()).mkpath(QStringLiteral("dir"));
        writeBytes(target() + QStringLiteral("/site/keep.txt"), "keep");
        writeBytes(target() + QStringLiteral("/site/a.txt"), "a");
        writeBytes(target() + QStringLiteral("/dir/debug.log"), "excluded");
        writeBytes(target() + QStringLiteral("/dir/f.txt"), "f");
        // localProfile() puts the settings and the transport factory into the services, so it has
        // to come before open(), which builds the model from them.
        SyncProfile profile = localProfile();
        // The rule keeps debug.log out of a deletion, so dir/ cannot be emptied even when
        // protected items are included.
        profile.exclusionRules = {ExclusionRule{QStringLiteral("logs"),
                                                ProtectionRuleKind::fileName,
                                                QStringLiteral("debug.log"), true}};
        open(profile);
        // The model exists only after open(), so the locks can be set no earlier.
        AppModelTestAccess(*app).setSessionPathProtectionOverrides(
            {{QStringLiteral("site/keep.txt"), false, true}, {QStringLiteral("dir"), true, true}});
        loadPanes();
    }
    // Goes through the whole exchange: request, wait for the inspection, confirm, wait for the
    // batch. An ASSERT that fails in here leaves only this helper, and the calling test goes on to
    // its own checks.
    void deleteRemote(const QStringList& chosen, ManualDeletionMode mode) {
        manual->requestDeletion(chosen, Side::remote);
        // The plan appears only once the inspection has ended, and there is nothing to confirm
        // before that.
        ASSERT_TRUE(settle([&] { return manual->pendingDeletion().has_value(); }));
        manual->confirmDeletion(mode);
        // Idle alone could already hold before the deletion has shown itself as busy. A row in the
        // list proves that the batch has begun.
        ASSERT_TRUE(settle([&] { return idle() && !manual->rows().empty(); }));
        ASSERT_TRUE(settle([&] { return idle(); }));
    }
    // Paths of the session locks still held, in the order the model keeps them, since the tests
    // compare the list as a whole.
    QStringList locks() const {
        QStringList held;
        for (const SessionPathProtectionOverride& o : app->rules().sessionPathProtectionOverrides())
            held << o.relativePath;
        return held;
    }
};

TEST_F(ManualDeletionTest, KeepingProtectedItemsKeepsThemAndTheirFolder) {
    prepare();
    manual->requestDeletion({QStringLiteral("site")}, Side::remote);
    ASSERT_TRUE(settle([&] { return manual->pendingDeletion().has_value(); }));
    // The plan names only the protected paths under the chosen item. The lock on dir is outside
    // site and so is missing here.
    EXPECT_EQ(manual->pendingDeletion()->plan.protectedPaths,
              QStringList{QStringLiteral("site/keep.txt")});
    manual->confirmDeletion(ManualDeletionMode::keepProtected);
    ASSERT_TRUE(settle([&] { return idle() && !manual->rows().empty(); }));
    EXPECT_EQ(fileBytes(target() + QStringLiteral("/site/keep.txt")), QByteArray("keep"));
    EXPECT_FALSE(QFile::exists(target() + QStringLiteral("/site/a.txt")));
    // The request named one folder, and its row stands for the folder itself, not for the files
    // found inside it.
    EXPECT_EQ(manual->rows().front().operation, ManualTransferOperation::delete_);
    EXPECT_TRUE(manual->rows().front().isDirectory);
    // Keeping protected items releases no lock, so both overrides set by prepare() are still
    // there.
    EXPECT_EQ(locks().size(), 2);
}

TEST_F(ManualDeletionTest, IncludingProtectedItemsForgetsTheirLocksButNotAKeptFolder) {
    prepare();
    // site is given twice on purpose. The repeated path must not give a second row, which is why
    // two rows are expected below and not three.
    deleteRemote({QStringLiteral("site"), QStringLiteral("dir"), QStringLiteral("site")},
                 ManualDeletionMode::includeProtected);
    EXPECT_FALSE(QFile::exists(target() + QStringLiteral("/site")));
    EXPECT_FALSE(QFile::exists(target() + QStringLiteral("/dir/f.txt")));
    // The excluded file survives, so its folder does too. The row for dir still ends as succeeded:
    // leaving excluded items in place is not a failure.
    EXPECT_TRUE(QFile::exists(target() + QStringLiteral("/dir/debug.log")));
    ASSERT_EQ(manual->rows().size(), 2U);
    for (const ManualTransferRow& row : manual->rows())
        EXPECT_EQ(row.state, State::succeeded) << row.path.toStdString();
    // The lock on site/keep.txt goes with the deleted file. The one on dir stays because the
    // folder is still on the target.
    EXPECT_EQ(locks(), QStringList{QStringLiteral("dir")});
    EXPECT_EQ(app->statusDetail(), text("Opération manuelle terminée."));
}

TEST_F(ManualDeletionTest, AnItemAddedAfterTheInspectionStopsTheDeletion) {
    prepare();
    manual->requestDeletion({QStringLiteral("site")}, Side::remote);
    ASSERT_TRUE(settle([&] { return manual->pendingDeletion().has_value(); }));
    // Written only after the plan is ready. Any earlier and the inspection could have found the
    // file and made it part of the plan, and nothing would have changed between the two.
    writeBytes(target() + QStringLiteral("/site/new.txt"), "new");
    manual->confirmDeletion(ManualDeletionMode::includeProtected);
    ASSERT_TRUE(settle([&] { return idle() && manual->errorMessage().has_value(); }));
    EXPECT_EQ(manual->errorMessage(),
              text("« site » a changé pendant l’opération. Actualisez puis réessayez."));
    // The two files that were in the plan must survive as well as the new one: the change is
    // noticed before the first removal, not halfway through.
    for (const char* name : {"/site/keep.txt", "/site/a.txt", "/site/new.txt"})
        EXPECT_TRUE(QFile::exists(target() + QString::fromUtf8(name))) << name;
    EXPECT_EQ(manual->rows().front().state, State::failed);
    EXPECT_EQ(app->statusDetail(), text("Opération manuelle terminée avec des échecs."));
    // Nothing was deleted, so no lock is forgotten, even in the mode that includes protected
    // items.
    EXPECT_EQ(locks().size(), 2);
}

TEST_F(ManualDeletionTest, RefusedRequestsLeaveNothingPending) {
    prepare();
    // The path is not among the listed entries, so the request is refused within the call. That is
    // why the error is read at once, without turning the event loop.
    manual->requestDeletion({QStringLiteral("missing")}, Side::remote);
    EXPECT_EQ(manual->errorMessage(), text("Le profil ou le dossier a changé. Actualisez puis "
                                           "sélectionnez à nouveau les éléments."));
    EXPECT_FALSE(manual->isDeletionPending());
    manual->requestDeletion({QStringLiteral("site")}, Side::remote);
    // Waits only until the inspection is under way, so that the cancellation meets it before its
    // result is in.
    ASSERT_TRUE(settle([&] { return manual->isInspectingDeletion(); }));
    manual->cancelDeletion();
    EXPECT_FALSE(manual->isInspectingDeletion());
    // Lets the cancelled inspection run to its end. Its late result must be dropped and not turn
    // into a pending deletion.
    drain();
    EXPECT_FALSE(manual->pendingDeletion());
}

TEST_F(ManualDeploymentTest, FolderNamesAreCheckedBeforeAnythingStarts) {
    SyncProfile profile = serverProfile();
    profile.sourceAllowsWriting = true;
    server().addFolder(QStringLiteral("site"));
    open(profile);
    loadPanes();
    const QString invalid =
        text("Saisissez un nom de dossier sans barre oblique ni caractère de contrôle.");
    // Empty and blank names, the two dot names, both kinds of slash and a control character inside
    // the name. Each is refused within the call, so the error and the idle state are checked
    // without waiting.
    for (const char* name : {"", "  ", ".", "..", "a/b", "a\\b", "a\tb"}) {
        SCOPED_TRACE(name);
        // Every name gives the same message. Without this reset, the error left by one name would
        // satisfy the check for the next.
        ManualDeploymentModelTestAccess(*manual).setErrorMessage(std::nullopt);
        manual->createFolder(QString::fromUtf8(name), Side::remote);
        EXPECT_EQ(manual->errorMessage(), invalid);
        EXPECT_FALSE(manual->isBusy());
    }
    ManualDeploymentModelTestAccess(*manual).setErrorMessage(std::nullopt);
    // Moves the pane into site, so that the next creation shows a bare name being placed under the
    // pane's current folder and not under the root.
    manual->openDirectory(QStringLiteral("site"), Side::remote);
    ASSERT_TRUE(settle([&] { return idle(); }));
    // Blanks and the line break around a name are trimmed before it is checked: "  Images \n"
    // becomes "Images", while the tab inside "a\tb" above is refused.
    manual->createFolder(QStringLiteral("  Images \n"), Side::remote);
    ASSERT_TRUE(settle([&] { return server().hasFolder(QStringLiteral("site/Images")); }));
    // The folder exists on the server before the pane has listed it again. site was empty until
    // now, so a non-empty list means that the new listing has arrived.
    ASSERT_TRUE(settle([&] { return idle() && !manual->remoteEntries().empty(); }));
    EXPECT_EQ(paths(manual->remoteEntries()), QStringList{QStringLiteral("site/Images")});
    manual->createFolder(QStringLiteral("Docs"), Side::local);
    ASSERT_TRUE(settle([&] { return QDir(source() + QStringLiteral("/Docs")).exists(); }));
    EXPECT_FALSE(manual->errorMessage());
}

// Before, a pane's error was worded once, in the language of the moment, and stayed in it
// after a switch of language.
TEST_F(ManualDeploymentTest, AnErrorOfThePanesFollowsAChangeOfLanguage) {
    SyncProfile profile = serverProfile();
    profile.sourceAllowsWriting = true;
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    open(profile);
    loadPanes();
    // Each case gives a label for the trace, the action that provokes the error, and the French
    // text, which is both the expected message and the key its translation is looked up by.
    const struct {
        const char* name;
        std::function<void()> act;
        const char* key;
    } cases[] = {
        {"a refused name", [&] { manual->createFolder(QStringLiteral("a/b"), Side::remote); },
         "Saisissez un nom de dossier sans barre oblique ni caractère de contrôle."},
        {"an item gone",
         [&] {
             manual->renameItem(QStringLiteral("gone.txt"), QStringLiteral("b.txt"), Side::local);
         },
         "Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les éléments."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round starts in French, because the first comparison is with the French text.
        app->chooseLanguage(AppLanguage::french);
        ManualDeploymentModelTestAccess(*manual).setErrorMessage(std::nullopt);
        c.act();
        ASSERT_EQ(manual->errorMessage(), text(c.key));
        const QString english = localizedText(text(c.key), AppLanguage::english);
        // If both languages had the same words, the check after the switch would pass even for a
        // message that never changed.
        ASSERT_NE(english, text(c.key));
        // Created after the error was set, so it counts only what the change of language emits.
        // The count is read before the switch back to French, which would add to it.
        QSignalSpy changed(manual, &ManualDeploymentModel::errorMessageChanged);
        app->chooseLanguage(AppLanguage::english);
        EXPECT_EQ(manual->errorMessage(), english);
        EXPECT_EQ(changed.count(), 1);
        app->chooseLanguage(AppLanguage::french);
        EXPECT_EQ(manual->errorMessage(), text(c.key));
    }
    // A message set as a text stays as it was set.
    ManualDeploymentModelTestAccess(*manual).setErrorMessage(QStringLiteral("Réponse du serveur"));
    app->chooseLanguage(AppLanguage::english);
    EXPECT_EQ(manual->errorMessage(), QStringLiteral("Réponse du serveur"));
}

TEST_F(ManualDeploymentTest, AFailedCreationEndsWithFailuresAndReloadsThePane) {
    SyncProfile profile = serverProfile();
    open(profile);
    loadPanes();
    server().failAt(FakeManualAccess::Operation::createDirectory, 1);
    // Taken after the panes were loaded, as the base for the wait below. That wait asks for more
    // than one listing beyond it: from a base of 2, it ends at 4 and not at 3.
    int listings = server().calls(FakeManualAccess::Operation::list);
    manual->createFolder(QStringLiteral("new"), Side::remote);
    ASSERT_TRUE(settle([&] { return idle() && manual->errorMessage().has_value(); }));
    ASSERT_TRUE(
        settle([&] { return server().calls(FakeManualAccess::Operation::list) > listings + 1; }));
    EXPECT_EQ(app->statusDetail(), text("Opération manuelle terminée avec des échecs."));
    // The only operation of the batch failed, and the phase is still the one for partial failure.
    EXPECT_EQ(app->phase().kind(), AppPhase::Kind::partialFailure);
    EXPECT_FALSE(server().hasFolder(QStringLiteral("new")));
}

TEST_F(ManualDeploymentTest, RenamesAreCheckedThenRunInThePane) {
    SyncProfile profile = serverProfile();
    profile.sourceAllowsWriting = true;
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    server().addFile(QStringLiteral("r.txt"), "r");
    open(profile);
    loadPanes();
    const QString invalidName = text("Saisissez un nom sans barre oblique ni caractère de "
                                     "contrôle, autre que « . » ou « .. ».");
    QString longName;
    // Each é takes two bytes in UTF-8, so 128 of them make 256 bytes in only 128 characters. The
    // name is refused for its encoded length; a limit on characters alone would have to be much
    // lower to catch it.
    for (int i = 0; i < 128; ++i)
        longName += QStringLiteral("é");
    struct Case {
        const char* name;
        QString path;
        QString newName;
        QString expected;
    };
    // Each bad name is tried on a file that is listed, so the refusal comes from the name. The
    // last case is the reverse, a good name for a path that is not listed. The left-to-right mark
    // is an invisible formatting character, and " .. " is refused because it is ".." once trimmed.
    const std::vector<Case> cases{
        {"backslash", QStringLiteral("a.txt"), QStringLiteral("a\\b"), invalidName},
        {"tab", QStringLiteral("a.txt"), QStringLiteral("a\tb"), invalidName},
        {"left-to-right mark", QStringLiteral("a.txt"), QStringLiteral("a\u200Eb"), invalidName},
        {"256 bytes", QStringLiteral("a.txt"), longName, invalidName},
        {"dot dot", QStringLiteral("a.txt"), QStringLiteral(" .. "), invalidName},
        {"not listed", QStringLiteral("gone.txt"), QStringLiteral("b.txt"),
         text("Le profil ou le dossier a changé. Actualisez puis sélectionnez à nouveau les "
              "éléments.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualDeploymentModelTestAccess(*manual).setErrorMessage(std::nullopt);
        manual->renameItem(c.path, c.newName, Side::local);
        EXPECT_EQ(manual->errorMessage(), c.expected);
        EXPECT_FALSE(manual->isBusy());
    }
    ManualDeploymentModelTestAccess(*manual).setErrorMessage(std::nullopt);
    manual->renameItem(QStringLiteral("a.txt"), QStringLiteral(" b.txt "), Side::local);
    // Waits for the new name in the pane and not on the disk, since the rename is complete for the
    // user only when the list shows it.
    ASSERT_TRUE(settle(
        [&] { return idle() && paths(manual->localEntries()).contains(QStringLiteral("b.txt")); }));
    EXPECT_EQ(fileBytes(source() + QStringLiteral("/b.txt")), QByteArray("a"));
    manual->renameItem(QStringLiteral("r.txt"), QStringLiteral("s.txt"), Side::remote);
    ASSERT_TRUE(settle([&] {
        return idle() && paths(manual->remoteEntries()).contains(QStringLiteral("s.txt"));
    }));
    EXPECT_EQ(server().fileContent(QStringLiteral("s.txt")), QByteArray("r"));

    // Nothing starts while a deletion waits for its confirmation.
    manual->requestDeletion({QStringLiteral("s.txt")}, Side::remote);
    ASSERT_TRUE(settle([&] { return manual->pendingDeletion().has_value(); }));
    manual->renameItem(QStringLiteral("s.txt"), QStringLiteral("t.txt"), Side::remote);
    drain();
    // The file still has its old name after everything has run. A rename let through would have
    // moved its content to t.txt, and the unconfirmed deletion has not removed it either.
    EXPECT_TRUE(server().fileContent(QStringLiteral("s.txt")).has_value());
}

// The application's progress for a batch, from its rows.
TEST_F(ManualDeploymentTest, BatchProgressFollowsTheRowsOfItsBatch) {
    open(serverProfile());
    // The part of the id up to the colon names the batch and the rest is the path: "B:a" is the
    // row for "a" in batch "B:".
    const auto row = [](const char* id, State state, ManualTransferOperation operation, bool folder,
                        qint64 done, qint64 total, int items, int totalItems) {
        ManualTransferRow made;
        made.id = QString::fromUtf8(id);
        made.path = made.id.section(u':', 1);
        made.state = state;
        made.operation = operation;
        made.isDirectory = folder;
        made.completedBytes = done;
        made.totalBytes = total;
        made.completedItems = items;
        made.totalItems = totalItems;
        return made;
    };
    using Op = ManualTransferOperation;
    // The expected values are given by position, in the order of these fields. A fraction is
    // expected only when the batch transfers a folder; otherwise it stays empty.
    struct Case {
        const char* name;
        std::vector<ManualTransferRow> rows;
        int totalFiles, completedFiles, successful, failed;
        qint64 totalBytes, transferred;
        std::optional<double> fraction;
    };
    // X:d has another prefix and is left out, so the plain files give 10+8+4 = 22 bytes in all and
    // 10+2+1 = 13 transferred. The cancelled row is not counted as completed. The folder case
    // averages its rows, (0.25 + 0.5) / 2 = 0.375. A deletion counts items: x has no item count
    // and stands for one, y has 2 of 5, so 3 of 6 are done.
    const std::vector<Case> cases{
        {"no rows", {}, 0, 0, 0, 0, 0, 0, std::nullopt},
        {"plain files",
         {row("B:a", State::succeeded, Op::transfer, false, 10, 10, 0, 0),
          row("B:b", State::failed, Op::transfer, false, 2, 8, 0, 0),
          row("B:c", State::cancelled, Op::transfer, false, 1, 4, 0, 0),
          row("X:d", State::succeeded, Op::transfer, false, 99, 99, 0, 0)},
         3,
         2,
         1,
         1,
         22,
         13,
         std::nullopt},
        {"a folder transfer",
         {row("B:dir", State::transferring, Op::transfer, true, 25, 100, 0, 0),
          row("B:f", State::cancelled, Op::transfer, false, 5, 10, 0, 0)},
         2,
         0,
         0,
         0,
         110,
         30,
         0.375},
        {"deletion items",
         {row("B:x", State::skipped, Op::delete_, false, 0, 0, 0, 0),
          row("B:y", State::transferring, Op::delete_, true, 0, 0, 2, 5)},
         6,
         3,
         0,
         0,
         0,
         0,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the prefix "B:", and a fraction is never taken back, so one case's
        // progress must be cleared before the next.
        app->resetProgress();
        ManualDeploymentModelTestAccess(*manual).setRows(c.rows);
        manual->refreshBatchProgress(QStringLiteral("B:"));
        const TransferProgress& progress = app->progress();
        EXPECT_EQ(progress.totalFiles, c.totalFiles);
        EXPECT_EQ(progress.completedFiles, c.completedFiles);
        EXPECT_EQ(progress.successfulFiles, c.successful);
        EXPECT_EQ(progress.failedFiles, c.failed);
        EXPECT_EQ(progress.totalBytes, c.totalBytes);
        EXPECT_EQ(progress.transferredBytes, c.transferred);
        // Exact equality holds here because 0.25, 0.5 and 0.375 have exact binary values. Other
        // shares would need a tolerance.
        EXPECT_EQ(progress.rowFraction, c.fraction);
    }
    // A count corrected downwards never takes the fraction back.
    app->resetProgress();
    ManualDeploymentModelTestAccess(*manual).setRows(
        {row("B:dir", State::transferring, Op::transfer, true, 50, 100, 0, 0)});
    manual->refreshBatchProgress(QStringLiteral("B:"));
    ManualDeploymentModelTestAccess(*manual).setRows(
        {row("B:dir", State::transferring, Op::transfer, true, 10, 100, 0, 0)});
    manual->refreshBatchProgress(QStringLiteral("B:"));
    // The second set of rows alone would give 10/100 = 0.1. The 0.5 shown for the first set stays.
    EXPECT_EQ(app->progress().rowFraction, 0.5);
}

// A run's events keep the batch's sums by their one row; after each one the application's
// progress is what the batch's rows give when counted afresh, whatever came before.
TEST_F(ManualDeploymentTest, BatchProgressAtEachEventMatchesItsRows) {
    open(serverProfile());
    using Op = ManualTransferOperation;
    using E = ManualTransferEvent;
    const auto row = [](const char* id, Op operation, bool folder, qint64 total,
                        State state = State::queued) {
        ManualTransferRow made;
        made.id = QString::fromUtf8(id);
        made.path = made.id.section(u':', 1);
        made.operation = operation;
        made.isDirectory = folder;
        made.totalBytes = total;
        made.state = state;
        // A row that starts as succeeded has all its bytes done. Rows in other states start at
        // zero, even the failed one of the first batch.
        if (state == State::succeeded)
            made.completedBytes = total;
        return made;
    };
    const auto text = [](const char* value) { return QString::fromUtf8(value); };
    // Counted the plain way, over every row the prefix names.
    struct Expected {
        int totalFiles = 0, completedFiles = 0, successful = 0, failed = 0;
        qint64 totalBytes = 0, transferred = 0;
        std::optional<double> fraction;
    };
    // Reads the model's rows anew at each call and keeps nothing between calls, so an error in the
    // model's running sums cannot carry over into the expected values.
    const auto expectedFor = [&](const QString& prefix) {
        Expected expected;
        bool deletes = false, folder = false;
        int items = 0, itemsDone = 0;
        double sum = 0;
        int rows = 0;
        for (const ManualTransferRow& r : manual->rows()) {
            if (!r.id.startsWith(prefix))
                continue;
            ++rows;
            // Skipped and failed rows count as finished; cancelled ones do not.
            const bool finished = r.state == State::succeeded || r.state == State::failed ||
                                  r.state == State::skipped;
            expected.successful += r.state == State::succeeded;
            expected.failed += r.state == State::failed;
            expected.completedFiles += finished;
            expected.totalBytes += r.totalBytes;
            expected.transferred += r.completedBytes;
            deletes = deletes || r.operation == Op::delete_;
            folder = folder || (r.isDirectory && r.operation == Op::transfer);
            // A row whose items were not counted stands for one item, so a single file still
            // weighs something in a deletion.
            items += std::max(r.totalItems, 1);
            // A skipped row counts as wholly done, whatever its own counter says. Other rows give
            // the count the model has left in them.
            itemsDone += r.state == State::skipped ? std::max(r.totalItems, 1) : r.completedItems;
            const bool byItems = r.operation == Op::delete_;
            const double total = byItems ? r.totalItems : double(r.totalBytes);
            const double done = byItems ? r.completedItems : double(r.completedBytes);
            // A finished row is worth 1 even if it failed or has no bytes. A running row without a
            // total is worth 0, which also avoids a division by zero, and the clamp holds back a
            // count that overshoots its total.
            sum += finished ? 1.0 : total > 0 ? std::clamp(done / total, 0.0, 1.0) : 0.0;
        }
        expected.totalFiles = rows;
        // One deletion row is enough to make the whole batch count items instead of rows.
        if (deletes) {
            expected.totalFiles = items;
            expected.completedFiles = itemsDone;
        }
        // The division is safe because the flag is set only by a row that was counted, so there is
        // at least one.
        if (folder)
            expected.fraction = sum / rows;
        return expected;
    };
    // An event for a prefix, or with none the batch's running rows failed as a run that stops
    // fails them.
    struct Step {
        const char* prefix;
        std::optional<E> event;
    };
    struct Case {
        const char* name;
        std::vector<ManualTransferRow> rows;
        std::vector<Step> steps;
    };
    // The sequences include what running sums easily get wrong: a row changing state more than
    // once, a total that arrives after the start, events after the batch was failed, and an event
    // for an older batch between two of the current one. Each sequence ends with an event that is
    // checked, so no progress event goes unverified.
    const std::vector<Case> cases{
        {"files: successes, a failure, a skip",
         {row("B:a", Op::transfer, false, 10), row("B:b", Op::transfer, false, 20),
          row("B:c", Op::transfer, false, 30), row("B:d", Op::transfer, false, 40)},
         {{"B:", E{E::Progress{text("a"), 4, 10}}},
          {"B:", E{E::Succeeded{text("a")}}},
          {"B:", E{E::Progress{text("b"), 5, 20}}},
          {"B:", E{E::Failed{text("b"), text("Refusé")}}},
          {"B:", E{E::Skipped{text("c"), 1, true}}},
          {"B:", E{E::Skipped{text("d"), 2, false}}},
          {"B:", E{E::Succeeded{text("d")}}}}},
        {"a folder with byte progress",
         {row("B:dir", Op::transfer, true, 0), row("B:f", Op::transfer, false, 7)},
         {{"B:", E{E::Planned{text("dir"), text("dir"), true, 300}}},
          {"B:", E{E::Progress{text("dir"), 100, 300}}},
          {"B:", E{E::Progress{text("f"), 2, 7}}},
          {"B:", E{E::Progress{text("dir"), 200, 300}}},
          {"B:", E{E::Succeeded{text("f")}}},
          {"B:", E{E::Progress{text("dir"), 299, 300}}},
          {"B:", E{E::Succeeded{text("dir")}}}}},
        {"a deletion with item counts",
         {row("B:x", Op::delete_, true, 0), row("B:y", Op::delete_, false, 0),
          row("B:z", Op::delete_, false, 0)},
         {{"B:", E{E::ItemProgress{text("x"), 1, 3}}},
          {"B:", E{E::Succeeded{text("y")}}},
          {"B:", E{E::ItemProgress{text("x"), 2, 3}}},
          {"B:", E{E::Skipped{text("z"), 1, true}}},
          {"B:", E{E::Succeeded{text("x")}}}}},
        {"stopped in the middle, then a late event",
         {row("B:dir", Op::transfer, true, 90), row("B:a", Op::transfer, false, 5),
          row("B:b", Op::transfer, false, 6)},
         {{"B:", E{E::Progress{text("dir"), 30, 90}}},
          {"B:", E{E::Succeeded{text("a")}}},
          {"B:", std::nullopt},
          {"B:", E{E::Succeeded{text("b")}}},
          {"B:", E{E::Progress{text("b"), 3, 6}}},
          {"B:", E{E::Succeeded{text("dir")}}}}},
        {"a second batch with the first one's rows still there",
         {row("A:old", Op::transfer, true, 50, State::succeeded),
          row("A:gone", Op::transfer, false, 8, State::failed), row("B:a", Op::transfer, false, 10),
          row("B:b", Op::transfer, false, 10)},
         {{"B:", E{E::Progress{text("a"), 5, 10}}},
          {"B:", E{E::Succeeded{text("a")}}},
          {"A:", E{E::Succeeded{text("gone")}}},
          {"B:", E{E::Failed{text("b"), text("Refusé")}}},
          {"B:", E{E::Succeeded{text("b")}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->resetProgress();
        ManualDeploymentModelTestAccess(*manual).setRows(c.rows);
        manual->refreshBatchProgress(QStringLiteral("B:"));
        // The highest fraction checked so far in this case, as the model must not go below it. It
        // is not raised by byte progress, which skips the check, so a new case where such an event
        // peaks above the next checked value may disagree with the model.
        std::optional<double> shownFraction;
        const auto check = [&](const QString& prefix) {
            // The expected values are those of the event's own batch. After the "A:" event the
            // progress has to be that of "A:", whose folder gives a fraction of 1. The next "B:"
            // event has no folder, so the fraction is empty again and the remembered maximum is
            // dropped.
            const Expected expected = expectedFor(prefix);
            const TransferProgress& progress = app->progress();
            EXPECT_EQ(progress.totalFiles, expected.totalFiles);
            EXPECT_EQ(progress.completedFiles, expected.completedFiles);
            EXPECT_EQ(progress.successfulFiles, expected.successful);
            EXPECT_EQ(progress.failedFiles, expected.failed);
            EXPECT_EQ(progress.totalBytes, expected.totalBytes);
            EXPECT_EQ(progress.transferredBytes, expected.transferred);
            // Never taken back while the batch runs.
            shownFraction =
                expected.fraction
                    ? std::optional(std::max(*expected.fraction, shownFraction.value_or(0)))
                    : std::nullopt;
            // Must stop here on a mismatch, since the next lines read the model's fraction
            // whenever one is expected. It leaves only this lambda, and the remaining steps still
            // run.
            ASSERT_EQ(progress.rowFraction.has_value(), shownFraction.has_value());
            if (shownFraction) {
                // Sums kept from event to event and sums made afresh may round differently, for
                // instance with 100/300, so a tiny difference is allowed.
                EXPECT_NEAR(*progress.rowFraction, *shownFraction, 1e-12);
            }
        };
        // Checks the starting sums first, so that a wrong first count is not blamed on an event.
        check(QStringLiteral("B:"));
        for (std::size_t at = 0; at < c.steps.size(); ++at) {
            SCOPED_TRACE(at);
            const Step& step = c.steps[at];
            const QString prefix = QString::fromUtf8(step.prefix);
            if (!step.event) {
                // The rows change under the sums; what is shown follows at the next event.
                manual->failBatch(prefix, WordedText::verbatim(text("Arrêté")));
                continue;
            }
            manual->applyTransferEvent(*step.event, prefix);
            // Byte counts may wait for the next event to be shown.
            if (!step.event->as<E::Progress>())
                check(prefix);
        }
    }
}

} // namespace
} // namespace vistrel::testing
