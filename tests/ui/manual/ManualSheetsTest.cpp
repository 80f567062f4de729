// The manual screen's own sheets, offscreen, on the real model over real folders: a folder
// typed and created, a rename from its preselection, one asked under a place that has
// changed since, a deletion that keeps what it must, answers to requests no longer pending,
// the executable question, and an unlock that a transfer ends.
#include "app/ManualDeploymentEditingFixture.h"
#include "app/ManualDeploymentModelTestAccess.h"
#include "app/viewmodels/ManualSheetsViewModel.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/manual/ManualScreenFixture.h"
#include "ui/manual/ManualSheetParts.h"
#include "ui/manual/RenameNameField.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;
using manualTable::Column;

// Drives the manual screen's dialogs through keys and clicks, then checks what the model still
// holds and which files exist on disk or on the fake server. A test first fills its folders and
// profile, shows the screen, and opens a sheet through the view, a shortcut or a request put
// straight into the model. The sheet's widgets are found by object name, so a null lookup means
// that the sheet or the button is not there. Queued interface work is run with turn(), while
// results that take time, such as a transfer or a deletion, are awaited with settle(). Several
// tests skip turn() on purpose, to act on a sheet that the model has already moved past.
class ManualSheetsTest : public ManualScreenTest {
protected:
    // Set on construction, so it already holds when a test shows the screen.
    ManualSheetsTest() { ownSheets = true; }

    // Runs the event loop a few times because one handled event can queue another, as when a model
    // change leads to a sheet being opened. It does not wait for time to pass, so file and server
    // work needs settle() instead.
    void turn() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QDialog* sheet(const char* name) const { return view->sheet(QString::fromLatin1(name)); }
    // The default type lets buttons be looked up without naming their class. A closed sheet, a
    // missing name and a widget of another type all give null, which the tests use to check that a
    // button is not offered.
    template <class T = QAbstractButton>
    T* part(QDialog* sheet, const char* name) const {
        return sheet ? sheet->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // No error reads as an empty string, so a comparison with the expected text fails plainly
    // instead of reading an empty optional.
    QString shownError() const { return manual->errorMessage().value_or(QString()); }
    // A server profile that may write in its source folder.
    SyncProfile writingProfile() {
        SyncProfile profile = serverProfile();
        profile.sourceAllowsWriting = true;
        return profile;
    }
};

TEST_F(ManualSheetsTest, AFolderTypedAndReturnIsCreatedWithoutTheSpacesAround) {
    writeSource(QStringLiteral("index.html"));
    show(writingProfile());
    view->beginCreateFolder(Side::local);
    turn();
    QDialog* created = sheet("manualCreateFolder");
    ASSERT_TRUE(created);
    auto* field = part<QLineEdit>(created, "name");
    auto* create = part(created, "confirm");
    ASSERT_TRUE(field && create);
    // Nothing is typed yet, so there is no name to confirm.
    EXPECT_FALSE(create->isEnabled());
    // The slash makes this a path rather than one folder name. It has to be refused with a visible
    // message, not only with a disabled button.
    QTest::keyClicks(field, QStringLiteral(" a/b"));
    EXPECT_FALSE(create->isEnabled());
    EXPECT_TRUE(part<QLabel>(created, "message")->isVisibleTo(created));
    field->clear();
    QTest::keyClicks(field, QStringLiteral(" css "));
    EXPECT_TRUE(create->isEnabled());
    // Return is sent to the field, not to the button, to prove that the keyboard alone submits the
    // sheet.
    QTest::keyClick(field, Qt::Key_Return);
    turn();
    EXPECT_FALSE(sheet("manualCreateFolder"));
    // The sheet closes without waiting for the folder, hence the wait on the disk. The path has no
    // spaces: " css " must have become "css".
    ASSERT_TRUE(settle([&] { return QDir(source() + QStringLiteral("/css")).exists(); }));
    settleScreen();
    // Opened again, it starts empty.
    view->beginCreateFolder(Side::local);
    turn();
    EXPECT_TRUE(part<QLineEdit>(sheet("manualCreateFolder"), "name")->text().isEmpty());
}

TEST_F(ManualSheetsTest, ARenameStartsOnTheNameBeforeItsExtensionAndReturnSubmits) {
    writeSource(QStringLiteral("index.html"), "page");
    writeSource(QStringLiteral("b.txt"));
    show(writingProfile());
    view->beginRename(QStringLiteral("index.html"), Side::local);
    turn();
    QDialog* renaming = sheet("manualRename");
    ASSERT_TRUE(renaming);
    auto* field = part<RenameNameField>(renaming, "name");
    ASSERT_TRUE(field);
    // The selection may be made only after the sheet is shown, so it is awaited rather than read
    // at once.
    ASSERT_TRUE(settle([&] { return field->hasSelectedText(); }));
    EXPECT_EQ(field->selectedText(), QStringLiteral("index"));
    auto* rename = part(renaming, "confirm");
    EXPECT_FALSE(rename->isEnabled()); // the current name
    // A listed name collides; the title keeps the name as plain text.
    field->setText(QStringLiteral("b.txt"));
    EXPECT_FALSE(rename->isEnabled());
    EXPECT_EQ(part<QLabel>(renaming, "message")->text(),
              text("Un élément porte déjà le nom « b.txt ». Choisissez un autre nom."));
    EXPECT_EQ(renaming->findChild<MiddleElidedTitle*>(QStringLiteral("title"))->text(),
              text("Renommer « index.html »"));
    // setText() drops the selection, so the first five characters, "index", are selected again by
    // hand. Typing then replaces only those: "index.html" becomes "accueil.html", with the
    // extension untouched.
    field->setText(QStringLiteral("index.html"));
    field->setSelection(0, 5);
    QTest::keyClicks(field, QStringLiteral("accueil"));
    EXPECT_EQ(field->text(), QStringLiteral("accueil.html"));
    QTest::keyClick(field, Qt::Key_Return);
    turn();
    EXPECT_FALSE(sheet("manualRename"));
    ASSERT_TRUE(settle([&] { return QFile::exists(source() + QStringLiteral("/accueil.html")); }));
    // The old name must be gone too, otherwise a copy would pass for a rename.
    EXPECT_FALSE(QFile::exists(source() + QStringLiteral("/index.html")));
}

TEST_F(ManualSheetsTest, ARenameOpenedBeforeTheRemoteRootMovedRenamesNothing) {
    SyncProfile profile = serverProfile();
    server().addFile(QStringLiteral("index.html"), "old root");
    show(profile);
    ASSERT_TRUE(paths(manual->remoteEntries()).contains(QStringLiteral("index.html")));
    view->beginRename(QStringLiteral("index.html"), Side::remote);
    turn();
    // A guarded pointer, because the sheet has to survive a change of profile and a reload. If it
    // were destroyed on the way, the later check would fail instead of touching a dead object.
    QPointer<QDialog> renaming = sheet("manualRename");
    ASSERT_TRUE(renaming);
    // A configuration sync moves the root to a folder that also holds an index.html: the
    // pane lists it again under the same path.
    SyncProfile moved = app->profile();
    moved.remoteRoot = QStringLiteral("/elsewhere");
    AppModelTestAccess(*app).setProfile(moved);
    settleScreen();
    manual->reloadPane(Side::remote, true);
    settleScreen();
    ASSERT_TRUE(renaming) << "the sheet stays";
    // The path is listed again, so its presence alone cannot reveal that the sheet was opened for
    // another folder. The rename has to be refused because the place changed, not because the file
    // is missing.
    ASSERT_TRUE(paths(manual->remoteEntries()).contains(QStringLiteral("index.html")));
    auto* field = part<RenameNameField>(renaming, "name");
    field->setText(QStringLiteral("renamed.html"));
    QTest::mouseClick(part(renaming, "confirm"), Qt::LeftButton);
    settleScreen();
    EXPECT_EQ(server().fileContent(QStringLiteral("index.html")), QByteArray("old root"));
    EXPECT_FALSE(server().fileContent(QStringLiteral("renamed.html")));
    // Zero calls shows that the request was stopped before reaching the server, not tried there
    // and rejected.
    EXPECT_EQ(server().calls(FakeManualAccess::Operation::rename), 0);
    EXPECT_EQ(shownError(), text("Le profil ou le dossier a changé. Actualisez puis sélectionnez "
                                 "à nouveau les éléments."));
}

// Adds a folder in which each file meets a different fate: keep.txt is protected for the session,
// debug.log is excluded by a rule, old.txt lies in the internal backup folder, and a.txt is the
// one with nothing to hold it back.
class ManualDeletionSheetTest : public ManualSheetsTest {
protected:
    void showTarget() {
        QDir(target()).mkpath(QStringLiteral("site/.vistrel-backups"));
        writeBytes(target() + QStringLiteral("/site/keep.txt"), "keep");
        writeBytes(target() + QStringLiteral("/site/a.txt"), "a");
        writeBytes(target() + QStringLiteral("/site/debug.log"), "excluded");
        writeBytes(target() + QStringLiteral("/site/.vistrel-backups/old.txt"), "old");
        SyncProfile profile = localProfile();
        profile.exclusionRules = {ExclusionRule{QStringLiteral("logs"),
                                                ProtectionRuleKind::fileName,
                                                QStringLiteral("debug.log"), true}};
        // The files and the exclusion rule are ready before the profile is opened. The session
        // protection is set on the opened app, and the screen is shown last, so its first listing
        // already reflects all of them.
        open(profile);
        AppModelTestAccess(*app).setSessionPathProtectionOverrides(
            {{QStringLiteral("site/keep.txt"), false, true}});
        showScreen();
    }
};

TEST_F(ManualDeletionSheetTest, KeepingProtectedItemsKeepsThemWithTheInternalAndExcludedOnes) {
    showTarget();
    selectRows(Side::remote, {QStringLiteral("site")});
    // The shortcut goes to the table that holds the selection. It only raises a request: nothing
    // is deleted until the sheet is answered.
    QTest::keyClick(table(Side::remote), Qt::Key_Backspace, Qt::ControlModifier);
    ASSERT_TRUE(settle([&] { return manual->pendingDeletion().has_value(); }));
    turn();
    QDialog* deletion = sheet("manualDeletionConfirmation");
    ASSERT_TRUE(deletion);
    for (const char* box : {"selection", "protected", "internal", "excluded"})
        EXPECT_TRUE(part<ManualPathBox>(deletion, box)) << box;
    // With a protected item in the selection there is no plain "delete" button; the answer used
    // below names the exception.
    EXPECT_FALSE(part(deletion, "delete"));
    // Each row is a bullet followed by the full path on disk, not the path relative to the
    // profile.
    EXPECT_EQ(part<ManualPathBox>(deletion, "protected")->toPlainText(),
              QStringLiteral("•  ") + target() + QStringLiteral("/site/keep.txt"));
    // Return confirms nothing.
    QTest::keyClick(deletion, Qt::Key_Return);
    // The request still pending means that Return neither accepted nor dismissed the sheet.
    EXPECT_TRUE(manual->pendingDeletion());
    QTest::mouseClick(part(deletion, "deleteExceptProtected"), Qt::LeftButton);
    // Being idle is not enough, since that could also be true before the deletion has started. A
    // filled row list shows that it did run.
    ASSERT_TRUE(settle([&] { return idle() && !manual->rows().empty(); }));
    settleScreen();
    EXPECT_FALSE(sheet("manualDeletionConfirmation"));
    // The selected folder also held this file, which nothing protects, so its removal proves that
    // the deletion went through around the kept ones.
    EXPECT_FALSE(QFile::exists(target() + QStringLiteral("/site/a.txt")));
    for (const char* kept : {"/site/keep.txt", "/site/debug.log", "/site/.vistrel-backups/old.txt"})
        EXPECT_TRUE(QFile::exists(target() + QString::fromLatin1(kept))) << kept;
}

TEST_F(ManualDeletionSheetTest, ALongPlanOpensAtOnceAndEveryPathIsShownAndCopied) {
    showTarget();
    ManualDeletionPlan plan;
    plan.side = Side::remote;
    // Ten times the number of rows the box adds in one piece, so that it cannot be full when the
    // sheet opens and the unfinished state can be observed.
    for (int i = 0; i < 10 * int(ManualPathBox::rowsAPiece); ++i)
        plan.paths << QStringLiteral("site/f-%1.txt").arg(i);
    // The exact text expected, in order, both in the box and on the clipboard.
    QStringList rows;
    for (qsizetype i = 0; i < plan.paths.size(); ++i)
        rows << QStringLiteral("•  %1/site/f-%2.txt").arg(target()).arg(i);
    struct Case {
        const char* name;
        // Before the rows are all in: nothing, or select all and copy.
        bool copies;
    };
    for (const Case& c : {Case{"left alone", false}, Case{"copied at once", true}}) {
        // The plan is handed straight to the model, so the listed files need not exist. A fresh id
        // on each round makes it a new request with its own sheet.
        ManualDeploymentModelTestAccess(*manual).setPendingDeletion(
            ManualDeletionRequest{QUuid::createUuid(), app->profile(), source(), plan});
        ASSERT_TRUE(settle([&] { return sheet("manualDeletionConfirmation"); })) << c.name;
        QDialog* deletion = sheet("manualDeletionConfirmation");
        auto* box = part<ManualPathBox>(deletion, "selection");
        ASSERT_TRUE(box) << c.name;
        // If the box were already full here, the checks below would say nothing about copying
        // early, so the test stops.
        ASSERT_FALSE(box->isComplete()) << c.name;
        // The count covers the whole plan even while part of its rows is still to come.
        EXPECT_EQ(box->pathCount(), plan.paths.size()) << c.name;
        // The first rows are shown from the top, the box at its highest.
        EXPECT_EQ(box->verticalScrollBar()->value(), 0) << c.name;
        EXPECT_EQ(box->height(), box->maximumHeight()) << c.name;
        if (c.copies) {
            // Copying while rows are missing must still give the whole list, not just the rows
            // inserted so far.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QString copied = QApplication::clipboard()->text();
            // Qt can separate the paragraphs of a text selection with U+2029 instead of a line
            // feed. Both are brought to one form before the split.
            copied.replace(QChar::ParagraphSeparator, u'\n');
            EXPECT_EQ(copied.split(u'\n'), rows) << c.name;
        }
        ASSERT_TRUE(settle([&] { return box->isComplete(); })) << c.name;
        EXPECT_EQ(box->toPlainText().split(u'\n'), rows) << c.name;
        // Rows added later must not scroll the box away from its start, even after everything was
        // selected and copied.
        EXPECT_EQ(box->verticalScrollBar()->value(), 0) << c.name;
        // Dismissing the sheet drops its request; the next round starts only once the sheet is
        // gone, so it cannot find this one by name.
        deletion->reject();
        ASSERT_TRUE(settle([&] { return !sheet("manualDeletionConfirmation"); })) << c.name;
    }
}

TEST_F(ManualDeletionSheetTest, AnOldSheetDismissedLeavesTheNewerRequestAndItsButtonsFollow) {
    showTarget();
    // An empty plan has no protected item, so the sheet offers the plain "delete" button, which
    // the checks below follow.
    const ManualDeletionRequest first{QUuid::createUuid(), app->profile(), source(), {}};
    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(first);
    turn();
    QPointer<QDialog> old = sheet("manualDeletionConfirmation");
    ASSERT_TRUE(old);
    EXPECT_TRUE(part(old, "delete")->isEnabled());
    // While another operation runs, the buttons wait.
    ManualDeploymentModelTestAccess(*manual).setIsBusy(true);
    turn();
    EXPECT_FALSE(part(old, "delete")->isEnabled());
    ManualDeploymentModelTestAccess(*manual).setIsBusy(false);
    turn();
    EXPECT_TRUE(part(old, "delete")->isEnabled());
    // A newer request arrives; the old sheet is dismissed before the screen follows.
    const ManualDeletionRequest second{QUuid::createUuid(), app->profile(), source(), {}};
    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(second);
    // No turn() comes before this, so the sheet on display still belongs to the first request. Its
    // dismissal may withdraw only that id; clearing whatever is pending would lose the second
    // request without an answer.
    old->reject();
    turn();
    ASSERT_TRUE(manual->pendingDeletion());
    EXPECT_EQ(manual->pendingDeletion()->id, second.id);
    // A sheet is open under the same name again, this time for the second request.
    EXPECT_TRUE(sheet("manualDeletionConfirmation"));
}

TEST_F(ManualSheetsTest, TransferOnARequestNoLongerPendingDoesNothing) {
    writeSource(QStringLiteral("index.html"));
    SyncProfile profile = serverProfile();
    // With this setting the transfer stops at a pending request instead of starting at once.
    profile.confirmManualUpload = true;
    show(profile);
    view->viewModel().transfer({QStringLiteral("index.html")}, Side::local);
    ASSERT_TRUE(settle([&] { return manual->pendingTransfer().has_value(); }));
    turn();
    QDialog* confirmation = sheet("manualTransferConfirmation");
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(part<QLabel>(confirmation, "origin")->text(), text("Dossier local"));
    EXPECT_EQ(part<QLabel>(confirmation, "destination")->text(), text("Dossier distant"));
    // The model replaces the request before the sheet follows.
    ManualTransferRequest other = *manual->pendingTransfer();
    other.id = QUuid::createUuid();
    ManualDeploymentModelTestAccess(*manual).setPendingTransfer(other);
    // The click comes from the sheet of the replaced request. It must neither start a transfer,
    // hence the empty rows, nor consume the new request.
    QTest::mouseClick(part(confirmation, "confirm"), Qt::LeftButton);
    ASSERT_TRUE(manual->pendingTransfer());
    EXPECT_EQ(manual->pendingTransfer()->id, other.id);
    EXPECT_TRUE(manual->rows().empty());
    // The current one is confirmed with Tab to its button and Space.
    turn();
    // Looked up again after the events have run, since the earlier pointer may belong to a sheet
    // that has been replaced.
    confirmation = sheet("manualTransferConfirmation");
    ASSERT_TRUE(confirmation);
    QWidget* transfer = part(confirmation, "confirm");
    // Each Tab goes to whichever widget has the focus at that moment, or to the sheet if none has.
    // The limit of ten ends the loop when the button cannot be reached, and the check after it
    // then fails.
    for (int tab = 0; tab < 10 && QApplication::focusWidget() != transfer; ++tab)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : confirmation,
                        Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), transfer);
    QTest::keyClick(transfer, Qt::Key_Space);
    ASSERT_TRUE(settle([&] { return idle() && !manual->rows().empty(); }));
    settleScreen();
    EXPECT_TRUE(server().fileContent(QStringLiteral("index.html")));
}

TEST_F(ManualSheetsTest, ReturnOnTheExecutableQuestionOpensNothing) {
    auto launcher = std::make_shared<FakeLauncher>();
    // Installed before the screen is shown; it records openings, so the test can tell that no file
    // was launched.
    fakes.services.fileLauncher = launcher;
    writeSource(QStringLiteral("run.sh"), "#!/bin/sh\n");
    show(serverProfile());
    ManualDeploymentModelTestAccess(*manual).setExecutableOpeningRequest(ExecutableOpeningRequest{
        QUuid::createUuid(), QStringLiteral("run.sh"), std::nullopt, false});
    turn();
    auto* question = qobject_cast<QMessageBox*>(sheet("manualExecutableOpening"));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), text("Ouvrir « run.sh » ?"));
    // Return presses the default button of a message box, so "cancel" as the default is what keeps
    // a hasty Return from running the script.
    EXPECT_EQ(question->defaultButton()->objectName(), QStringLiteral("cancel"));
    QTest::keyClick(question, Qt::Key_Return);
    settleScreen();
    // The request is answered and gone, not merely left waiting behind a closed sheet.
    EXPECT_FALSE(manual->executableOpeningRequest());
    EXPECT_TRUE(launcher->openings.empty());
}

TEST_F(ManualSheetsTest, AnUnlockEndsWithTheTransferOfItsFileAndALockedSiblingStays) {
    writeSource(QStringLiteral(".htaccess"), "local");
    writeSource(QStringLiteral("robots.txt"), "local");
    SyncProfile profile = serverProfile();
    // No confirmation is asked, so the transfer below starts without a sheet.
    profile.confirmManualUpload = false;
    profile.protectionRules = {ProtectionRule{
        QStringLiteral("h"), QStringLiteral("htaccess"), ProtectionCategory::security,
        ProtectionRuleKind::fileName, QStringLiteral(".htaccess"), true, std::nullopt}};
    server().addFile(QStringLiteral(".htaccess"), "server");
    server().addFile(QStringLiteral("robots.txt"), "server");
    show(profile);
    ManualFileTable* remote = table(Side::remote);
    // Finds the row by path on each call, because a reload can move it. In these checks 1 stands
    // for locked and 0 for unlocked.
    const auto lockOf = [&](const char* path) {
        return remote->model()
            ->index(rowOf(Side::remote, QString::fromLatin1(path)), 0)
            .data(ManualFileTableModel::LockRole)
            .toInt();
    };
    // Clicks the middle of the protection cell as a user would. The section is asked from the
    // header instead of being a fixed number, so the click does not depend on the column order.
    const auto clickLock = [&](const char* path) {
        const QModelIndex cell =
            remote->model()->index(rowOf(Side::remote, QString::fromLatin1(path)),
                                   rows(Side::remote).sectionOf(Column::protection));
        QTest::mouseClick(remote->viewport(), Qt::LeftButton, {},
                          remote->visualRect(cell).center());
        settleScreen();
    };
    // At the start only the rule for .htaccess locks anything. The two clicks swap the states,
    // from 1 and 0 to 0 and 1, each through a choice that lasts for the session.
    ASSERT_EQ(lockOf(".htaccess"), 1);
    ASSERT_EQ(lockOf("robots.txt"), 0);
    clickLock(".htaccess");
    clickLock("robots.txt");
    ASSERT_EQ(lockOf(".htaccess"), 0);
    ASSERT_EQ(lockOf("robots.txt"), 1);
    view->viewModel().transfer({QStringLiteral(".htaccess")}, Side::local);
    ASSERT_TRUE(settle([&] { return idle() && !manual->rows().empty(); }));
    settleScreen();
    EXPECT_EQ(server().fileContent(QStringLiteral(".htaccess")), QByteArray("local"));
    // The file was sent while unlocked; afterwards its unlock is gone and the rule locks it again.
    // The lock put on robots.txt was not part of that transfer, so it stays.
    EXPECT_EQ(lockOf(".htaccess"), 1);
    EXPECT_EQ(lockOf("robots.txt"), 1);
    // One override left out of two: the unlock was removed rather than turned into a new lock for
    // .htaccess.
    ASSERT_EQ(app->rules().sessionPathProtectionOverrides().size(), 1U);
    EXPECT_EQ(app->rules().sessionPathProtectionOverrides().front().relativePath,
              QStringLiteral("robots.txt"));
}

} // namespace
} // namespace vistrel::testing
