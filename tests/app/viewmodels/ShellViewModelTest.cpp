// The shell's view models: the analyse-and-transfer command the menus, the tray and the global
// shortcut share, and the commands the shell used to write as state.
#include "app/viewmodels/ShellViewModel.h"

#include "app/AppModelFixture.h"
#include "app/viewmodels/StatusViewModel.h"
#include "support/WaitFor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Builds a selected addition of the given path. The flag decides only whether a remote conflict is
// recorded, so two plans made with the same path differ in that one field.
SyncChange pending(const QString& path, bool conflicting) {
    SyncChange change;
    change.relativePath = path;
    change.action = ChangeAction::add;
    change.isSelected = true;
    if (conflicting)
        change.remoteConflict = RemoteConflict::modifiedSinceLastTransfer;
    return change;
}

// Projects the state straight from a prepared model, with no live view model and no event loop, so
// each row tests the mapping from plan and phase to command and nothing about signals.
TEST(ShellViewModelTest, TheTransferCommandFollowsThePlan) {
    struct Case {
        const char* name;
        AppPhase::Kind phase;
        std::vector<SyncChange> plan;
        const char* title;
        bool enabled;
    };
    // The first and last rows both have an empty plan: the phase alone turns an enabled "Analyser
    // et transférer" into a disabled "Aucun fichier à transférer". The two middle rows share phase
    // and path, so the conflict alone changes the title, and the command stays enabled.
    const std::vector<Case> cases{
        {"nothing analysed", AppPhase::Kind::ready, {}, "Analyser et transférer", true},
        {"a plan to send",
         AppPhase::Kind::awaitingConfirmation,
         {pending(QStringLiteral("a.html"), false)},
         "Lancer le transfert",
         true},
        {"a conflict to settle",
         AppPhase::Kind::awaitingConfirmation,
         {pending(QStringLiteral("a.html"), true)},
         "Modifications à examiner",
         true},
        {"an empty plan",
         AppPhase::Kind::awaitingConfirmation,
         {},
         "Aucun fichier à transférer",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh services and a fresh model for each row, so no plan or phase leaks from one case
        // into the next.
        testing::ModelServices fakes;
        auto model = fakes.makeModel();
        testing::openTrustedProfile(*model, testing::completeProfile(QStringLiteral("Site")));
        AppModelTestAccess(*model).setChanges(c.plan);
        AppModelTestAccess(*model).setPhase(c.phase);
        const ShellViewModel::State shell = ShellViewModel::project(*model);
        EXPECT_EQ(shell.transferCommandTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(shell.transferCommandEnabled, c.enabled);
        const StatusViewModel::State status = StatusViewModel::project(*model);
        // Compared with the shell's own result rather than the table, so the tray and the menus
        // cannot drift apart in wording or availability.
        EXPECT_EQ(status.transferCommandTitle, shell.transferCommandTitle);
        EXPECT_EQ(status.transferCommandEnabled, shell.transferCommandEnabled);
    }
}

TEST(ShellViewModelTest, ProgressMovesTheStatusAndLeavesTheShellAlone) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    ShellViewModel shell(*model);
    StatusViewModel status(*model);
    // Both spies are attached once the view models exist, so signals emitted during construction
    // are not counted.
    QSignalSpy shellChanged(&shell, &ViewModel::changed);
    QSignalSpy statusChanged(&status, &ViewModel::changed);
    TransferProgress progress;
    progress.totalFiles = 10;
    for (int file = 1; file <= 10; ++file) {
        progress.completedFiles = file;
        AppModelTestAccess(*model).setProgress(progress);
        // Events run inside the loop so that each step is delivered before the next is set. Run
        // only once after the loop, the ten steps could merge and the exact count of 10 would no
        // longer hold.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(statusChanged.count(), 10);
    EXPECT_EQ(shellChanged.count(), 0);
}

// A dismissal carries the text that was on screen and the sources it may clear. A message that has
// since replaced the shown one therefore survives a late click.
TEST(ShellViewModelTest, TheErrorAlertDismissesOnlyTheTextItShowed) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    AppModelTestAccess(*model).setErrorMessage(QStringLiteral("Le serveur a refusé."));
    // The same sentence with a leading space and a newline: it must still count as a repeat of the
    // error, so the comparison has to ignore surrounding whitespace.
    AppModelTestAccess(*model).setStatusDetail(QStringLiteral(" Le serveur a refusé.\n"));
    AppModelTestAccess(*model).setConnectionErrorMessage(QStringLiteral("Le serveur a refusé."));
    // Right source, wrong text: the message has to stay.
    model->dismissError(QStringLiteral("Autre chose."), AppModel::ErrorSource::application);
    EXPECT_TRUE(model->errorMessage());

    // The trailing space checks the same tolerance on the argument. One call clears the error and
    // the status line that repeats it, but leaves the connection error, whose source is not named.
    model->dismissError(QStringLiteral("Le serveur a refusé. "),
                        AppModel::ErrorSource::application);
    EXPECT_FALSE(model->errorMessage());
    EXPECT_TRUE(model->statusDetail().isEmpty()) << "the status line repeated it";
    EXPECT_TRUE(model->connectionErrorMessage()) << "not one of the banner's sources";
    // Sources combine as flags. Naming the connection among them is enough to clear its message,
    // although no backup error was set here.
    model->dismissError(QStringLiteral("Le serveur a refusé."),
                        AppModel::ErrorSource::connection | AppModel::ErrorSource::backup);
    EXPECT_FALSE(model->connectionErrorMessage());
}

TEST(ShellViewModelTest, TheQuitIsCalledOffWhenTheSaveLeavesChangesUnsaved) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    ShellViewModel shell(*model);
    AppModelTestAccess(*model).setConfigurationNeedsSaving(true);
    // The configuration could not be read, so nothing is written over it: still unsaved.
    AppModelTestAccess(*model).setConfigurationLoadFailed(true);
    // Raises the terminating flag, which stays up until the quit is cancelled, so the two calls
    // must be paired when a quit is abandoned.
    shell.beginQuitting();
    EXPECT_TRUE(model->isTerminating());
    // The same model gives both answers: false with only the first flag set, as the changes stay
    // unsaved, and true with only the second. A false result is what tells the caller to call the
    // quit off.
    EXPECT_FALSE(testing::waitFor(shell.finishWorkBeforeQuitting(true, false)));
    EXPECT_TRUE(testing::waitFor(shell.finishWorkBeforeQuitting(false, true)));
    shell.cancelQuitting();
    EXPECT_FALSE(model->isTerminating());
}

TEST(ShellViewModelTest, TheUpdateCapsuleAnnouncesOnlyANewerVersion) {
    testing::ModelServices fakes;
    auto model = fakes.makeModel();
    ShellViewModel shell(*model);
    // With no update known, announcing must do nothing rather than raise an empty notice.
    shell.announceAvailableUpdate();
    EXPECT_FALSE(model->updates().updateNotice());
    AppModelTestAccess(*model).setAvailableUpdate(QStringLiteral("999.0"));
    // The live view model's state is read next, so pending events are delivered first to let it
    // catch up with the model.
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.state().newerAvailableUpdate, QStringLiteral("999.0"));
    shell.announceAvailableUpdate();
    EXPECT_EQ(model->updates().updateNotice(), UpdateNotice::available(QStringLiteral("999.0")));
    model->updates().dismissUpdateNotice();
    EXPECT_FALSE(model->updates().updateNotice());
}

} // namespace
} // namespace vistrel
