/*
 * Opens the folder, save and open pickers on the offscreen screen and plays the user's part, by
 * accepting, cancelling or destroying the window beneath. A typical test builds a Tree and a
 * MainWindow, starts a LoopWatch, sends the request, has checkOpened confirm that the call came
 * back with the dialog open, answers the dialog and then waits for the result. The order matters:
 * a result comes once its dialog is gone, so waiting before answering would have nothing to end
 * it. Dialogs are held in QPointer, which turns null on deletion, so the tests can also tell that
 * an answered dialog is not left behind.
 */
#include "support/WaitFor.h"
#include "support/WaitUntil.h"
#include "ui/dialogs/DesktopFolderChooser.h"
#include "ui/dialogs/DesktopOpenFilePicker.h"
#include "ui/dialogs/DesktopSaveFilePicker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace vistrel {
namespace {

// The folders and files the dialogs open on: "a" (holding "inner") and "b", and four files.
struct Tree {
    // Deleted with all it holds when the Tree goes, so the Tree has to outlive the dialogs that
    // list it.
    QTemporaryDir dir;

    Tree() {
        // mkpath also makes the missing parents, so "a/inner" creates "a" as well.
        for (const char* folder : {"a/inner", "b"})
            QDir(dir.path()).mkpath(QString::fromLatin1(folder));
        for (const char* file : {"one.png", "two.JPG", "three.heic", "notes.txt"}) {
            QFile made(dir.filePath(QString::fromLatin1(file)));
            // A constructor cannot use ASSERT_TRUE, which returns from the function it stands in,
            // so a file that cannot be made is reported without stopping the test.
            EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        }
    }
    // Links are resolved because the system's temporary folder may be reached through one, and the
    // tests compare paths as plain text.
    QString path() const { return QFileInfo(dir.path()).canonicalFilePath(); }
    QString at(const char* name) const { return path() + u'/' + QString::fromLatin1(name); }
};

// The application's main window, shown on the offscreen screen.
struct MainWindow {
    // Held by pointer so that a test can destroy the window early while the rest of this struct,
    // and the function from giver(), live on.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    MainWindow() {
        widget->resize(800, 600);
        widget->show();
    }
    // The function asks for the widget when it is called, so it gives null after a reset. It keeps
    // `this`, so the MainWindow must stay in place for as long as a picker may call it.
    DialogWindow giver() {
        return [this]() -> QWidget* { return widget.get(); };
    }
};

// Counts the turns of the event loop on a zero timer and the deepest loop they came from.
struct LoopWatch {
    QTimer timer;
    int turns = 0;
    int deepest = 0;

    // A zero timer fires only while an event loop runs, so `turns` stands still during plain code.
    // A request that spun a loop of its own would show as extra turns, and a loop nested in the
    // test's own as a higher `deepest`.
    LoopWatch() {
        timer.setInterval(0);
        // Keeping `this` is sound because the QTimer member makes the struct impossible to copy or
        // move; the connection ends when the timer is destroyed.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++turns;
            deepest = std::max(deepest, QThread::currentThread()->loopLevel());
        });
        timer.start();
    }
};

// The file dialog shown now.
QFileDialog* shownDialog() {
    // Hidden dialogs are passed over, since one already answered can remain a top-level widget
    // until its deletion. The first visible one is returned, so the tests keep a single dialog
    // open at a time.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Types `name` into the name field and presses the accepting button, as a user does.
// (QFileDialog::accept is a protected slot.) A dialog that stays open is failed and cancelled,
// so the test never waits on it.
void accept(QFileDialog& dialog, const QString& name = QString()) {
    // An empty name leaves the field as the dialog filled it, which is how the save test accepts
    // the proposed name.
    if (!name.isEmpty())
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    // The slot is reached by its name. Dialog and caller share a thread, so it runs before
    // invokeMethod returns and the visibility read next is already the outcome.
    QMetaObject::invokeMethod(&dialog, "accept");
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog refused " << name.toStdString();
        dialog.reject();
    }
}

// Checks what every request must do: the call returns with the dialog open over `window`,
// window-modal (application-modal without a window), having run no event loop of its own, and
// the application's loop keeps turning, at the test's own level, while the dialog is open.
QFileDialog* checkOpened(const LoopWatch& watch, int turnsBefore, const QWidget* window) {
    // Must come before anything here that runs the loop: up to this point the timer can have fired
    // only inside the request.
    EXPECT_EQ(watch.turns, turnsBefore) << "the request ran the event loop itself";
    QFileDialog* dialog = shownDialog();
    if (!dialog) {
        ADD_FAILURE() << "no dialog open";
        return nullptr;
    }
    EXPECT_EQ(dialog->parentWidget(), window);
    EXPECT_EQ(dialog->windowModality(), window ? Qt::WindowModal : Qt::ApplicationModal);
    // The option stays off, so a desktop that has a native file dialog may show it; the name field
    // looked for next exists only in Qt's own.
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        << "Qt's own dialog, since the offscreen platform has no native one";
    // Read before waiting, as the level the test itself stands on. The three further turns make
    // sure that `deepest` was measured with the dialog open; a loop nested by the dialog would
    // have raised it above this level.
    const int level = QThread::currentThread()->loopLevel();
    EXPECT_TRUE(testing::waitUntil([&] { return watch.turns >= turnsBefore + 3; }));
    EXPECT_EQ(watch.deepest, level);
    EXPECT_TRUE(dialog->isVisible());
    return dialog;
}

TEST(FileDialogsTest, TheFolderChooserAnswersTheFolderPickedOrNothing) {
    const Tree tree;
    MainWindow window;
    // One chooser serves the three requests in turn, so an answered request must leave nothing
    // behind that disturbs the next.
    DesktopFolderChooser chooser(window.giver());
    // The first two cases set the two folder flags opposite ways, so an option wired to the wrong
    // flag would show.
    const struct {
        const char* name;
        bool allowsNewFolders;
        bool showsHiddenFiles;
        bool accepts;
    } cases[] = {
        {"accepted, folders may be made", true, false, true},
        {"accepted, no folder may be made, hidden ones listed", false, true, true},
        {"cancelled", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FolderChooser::Request request;
        request.title = QStringLiteral("Autoriser les modifications locales");
        request.message = QStringLiteral("Confirmez le dossier local.");
        request.acceptLabel = QStringLiteral("Autoriser");
        request.startFolder = tree.path();
        request.allowsNewFolders = c.allowsNewFolders;
        request.showsHiddenFiles = c.showsHiddenFiles;
        LoopWatch watch;
        // Kept and not waited for yet: the dialog has to be answered first, further down.
        auto choosing = chooser.chooseFolder(request);
        const QPointer<QFileDialog> dialog = checkOpened(watch, 0, window.widget.get());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), request.title) << "a short title, not the sentence";
        const auto* message = dialog->findChild<QLabel*>(QStringLiteral("dialogMessage"));
        ASSERT_TRUE(message) << "Qt's own dialog shows the sentence";
        EXPECT_EQ(message->text(), request.message);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("Autoriser"));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(dialog->directory().absolutePath(), tree.path());
        // The button is there in every case; where no folder may be made it is disabled, not
        // removed.
        const auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
        ASSERT_TRUE(newFolder);
        EXPECT_EQ(newFolder->isEnabled(), c.allowsNewFolders);
        EXPECT_EQ(dialog->filter().testFlag(QDir::Hidden), c.showsHiddenFiles);

        if (c.accepts) {
            // The name is taken relative to the folder shown, so "a" answers the full path of the
            // tree's "a".
            accept(*dialog, QStringLiteral("a"));
        } else {
            dialog->reject();
        }
        const std::optional<QString> chosen = testing::waitFor(std::move(choosing));
        // A cancelled request gives an empty optional and not an empty path, so callers can tell
        // it from a choice.
        EXPECT_EQ(chosen, c.accepts ? std::optional(tree.at("a")) : std::nullopt);
        EXPECT_FALSE(dialog) << "deleted once answered";
    }
}

TEST(FileDialogsTest, ADialogThatGoesWithItsWindowAnswersNothing) {
    const Tree tree;
    MainWindow window;
    DesktopFolderChooser chooser(window.giver());
    FolderChooser::Request request;
    request.startFolder = tree.path();
    auto choosing = chooser.chooseFolder(request);
    const QPointer<QFileDialog> dialog = shownDialog();
    ASSERT_TRUE(dialog);
    // The dialog is a child of the window and is deleted with it, neither accepted nor rejected.
    // The request must complete all the same, or whoever waits for it would wait for ever.
    window.widget.reset();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(testing::waitFor(std::move(choosing)), std::nullopt);
}

TEST(FileDialogsTest, WithoutAWindowTheDialogIsModalToTheApplication) {
    const Tree tree;
    // Built without a function that gives a window, so the dialog has no parent. The request below
    // carries no message either, and then no message label may be added.
    DesktopFolderChooser chooser;
    FolderChooser::Request request;
    request.title = QStringLiteral("Titre");
    request.startFolder = tree.path();
    LoopWatch watch;
    auto choosing = chooser.chooseFolder(request);
    const QPointer<QFileDialog> dialog = checkOpened(watch, 0, nullptr);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Titre")) << "no message: the title";
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("dialogMessage")));
    accept(*dialog, QStringLiteral("b"));
    EXPECT_EQ(testing::waitFor(std::move(choosing)), tree.at("b"));
    EXPECT_FALSE(dialog);
}

// A dialog asked for no folder, or for one that is gone, opens at the home, never at the
// program's working folder.
TEST(FileDialogsTest, EachDialogOpensAtItsFolderElseAtTheHome) {
    const Tree tree;
    const QTemporaryDir home;
    // HOME is changed for the whole process, so its value is kept here and put back at the end. An
    // ASSERT in between would return before that, so failures in this test have to be non-fatal.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString homePath = QFileInfo(home.path()).canonicalFilePath();
    MainWindow window;
    DesktopFolderChooser folders(window.giver());
    DesktopSaveFilePicker saves(window.giver());
    DesktopOpenFilePicker opens(window.giver());
    // The fallback does not climb to the nearest folder that still exists: "gone/deeper" opens at
    // the home although the tree above it is there. A path that exists but is a file, such as
    // one.png, is no folder and goes to the home too.
    const struct {
        const char* name;
        QString asked;
        QString opened;
    } cases[] = {
        {"its folder", tree.at("a"), tree.at("a")},
        {"no folder", QString(), homePath},
        {"a folder that is gone", tree.at("gone/deeper"), homePath},
        {"a file", tree.at("one.png"), homePath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FolderChooser::Request folder;
        folder.startFolder = c.asked;
        SaveFilePicker::Request save;
        save.startFolder = c.asked;
        save.proposedName = QStringLiteral("Vistrel-Profil.vistrel");
        OpenFilePicker::Request open;
        open.startFolder = c.asked;
        // Each dialog as it opens, then cancelled; its request answers nothing.
        const auto check = [&] {
            const QPointer<QFileDialog> dialog = shownDialog();
            if (!dialog) {
                ADD_FAILURE() << "no dialog open";
                return;
            }
            // Both sides are compared with links resolved, because HOME was set to the temporary
            // folder's path as given, which may lead through one.
            EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(), c.opened);
            EXPECT_NE(dialog->directory().absolutePath(), QDir::currentPath());
            dialog->reject();
        };
        // Each dialog is cancelled and its request waited out before the next opens, so
        // shownDialog() cannot pick up the one before.
        auto choosing = folders.chooseFolder(folder);
        check();
        EXPECT_EQ(testing::waitFor(std::move(choosing)), std::nullopt);
        auto saving = saves.chooseSaveFile(save);
        check();
        EXPECT_EQ(testing::waitFor(std::move(saving)), std::nullopt);
        auto opening = opens.chooseOpenFiles(open);
        check();
        // The open picker answers with a list, so a cancel is an empty list here and not an empty
        // optional.
        EXPECT_TRUE(testing::waitFor(std::move(opening)).isEmpty());
    }
    qputenv("HOME", savedHome);
}

TEST(FileDialogsTest, TheSavePickerProposesANameAndAddsTheSuffix) {
    const Tree tree;
    MainWindow window;
    DesktopSaveFilePicker picker(window.giver());
    SaveFilePicker::Request request;
    request.title = QStringLiteral("Exporter le profil");
    request.acceptLabel = QStringLiteral("Exporter");
    request.startFolder = tree.at("b");
    // Given without a suffix, and shown that way in the name field. The default suffix is added to
    // the answer on accepting: "Vistrel-Profil" becomes "Vistrel-Profil.vistrel" in folder "b".
    request.proposedName = QStringLiteral("Vistrel-Profil");
    request.nameFilters = {QStringLiteral("Profils (*.vistrel)"), QStringLiteral("Tout (*)")};
    request.defaultSuffix = QStringLiteral("vistrel");
    for (const bool accepts : {true, false}) {
        SCOPED_TRACE(accepts ? "accepted" : "cancelled");
        LoopWatch watch;
        auto saving = picker.chooseSaveFile(request);
        const QPointer<QFileDialog> dialog = checkOpened(watch, 0, window.widget.get());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), request.title);
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), request.acceptLabel);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->nameFilters(), request.nameFilters);
        // The filters keep the caller's order, and the first of them is the one in force when the
        // dialog opens.
        EXPECT_EQ(dialog->selectedNameFilter(), request.nameFilters.front());
        EXPECT_EQ(dialog->directory().absolutePath(), tree.at("b"));
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                  request.proposedName);
        if (accepts)
            accept(*dialog);
        else
            dialog->reject();
        EXPECT_EQ(testing::waitFor(std::move(saving)),
                  accepts ? std::optional(tree.at("b") + QStringLiteral("/Vistrel-Profil.vistrel"))
                          : std::nullopt);
        EXPECT_FALSE(dialog);
    }
}

TEST(FileDialogsTest, TheOpenPickerGivesTheChosenFilesInTheirOrder) {
    const Tree tree;
    MainWindow window;
    DesktopOpenFilePicker picker(window.giver());
    const QString images = QStringLiteral("*.png *.PNG *.jpg *.JPG *.heic *.HEIC");
    const struct {
        const char* name;
        bool allowsSeveral;
        // What is typed into the name field: several names stand each in double quotes, a single
        // one goes bare, and null means cancel. "three.heic" comes before "one.png", against the
        // alphabet, so an answer that was sorted would fail.
        const char* selection;
        QStringList chosen;
    } cases[] = {
        {"several",
         true,
         "\"three.heic\" \"one.png\"",
         {tree.at("three.heic"), tree.at("one.png")}},
        {"one", false, "two.JPG", {tree.at("two.JPG")}},
        {"cancelled", true, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFilePicker::Request request;
        request.startFolder = tree.path();
        request.nameFilters = {images};
        request.allowsSeveral = c.allowsSeveral;
        // Hidden files are shown just where one file is asked for, so both values of the option
        // are run without a column of their own.
        request.showsHiddenFiles = !c.allowsSeveral;
        LoopWatch watch;
        auto opening = picker.chooseOpenFiles(request);
        const QPointer<QFileDialog> dialog = checkOpened(watch, 0, window.widget.get());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(),
                  c.allowsSeveral ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), QStringList{images});
        EXPECT_EQ(dialog->filter().testFlag(QDir::Hidden), request.showsHiddenFiles);
        if (c.selection) {
            accept(*dialog, QString::fromLatin1(c.selection));
        } else {
            dialog->reject();
        }
        EXPECT_EQ(testing::waitFor(std::move(opening)), c.chosen);
        EXPECT_FALSE(dialog);
    }
}

} // namespace
} // namespace vistrel
