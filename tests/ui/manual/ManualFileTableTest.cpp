// A pane's table driven as a user drives it, offscreen, on the real model over a real source
// folder and the in-memory server: select-all, a reload under a selection, the keys, the row
// menus and the column chooser, double clicks and locks, and drops as synthetic events
// carrying what the table itself writes when rows are dragged.
#include "app/ManualDeploymentModelTestAccess.h"
#include "ui/manual/ManualDragPayload.h"
#include "ui/manual/ManualScreenFixture.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;
using Column = manualTable::Column;

// Offers two editors for every file and records what it is asked to open.
class OfferingLauncher final : public FileOpeningApplicationLaunching {
public:
    // One entry per request, in call order: the file, then the chosen application or nothing. A
    // test can thus check both what was opened and that no further request came.
    std::vector<std::pair<QString, std::optional<QString>>> openings;
    // Gives the same two for whatever file is asked about. Menus show the names "One" and "Two",
    // while open() receives the desktop file's path.
    std::vector<Application> applications(const QString&) override {
        return {{QStringLiteral("/usr/share/applications/one.desktop"), QStringLiteral("One"), {}},
                {QStringLiteral("/usr/share/applications/two.desktop"), QStringLiteral("Two"), {}}};
    }
    QCoro::Task<void> open(QString file, std::optional<QString> application) override {
        openings.emplace_back(file, application);
        co_return;
    }
    void reveal(QString) override {}
};

// Writes a separator as "|", so that one list comparison checks the wording, the order and the
// grouping of a menu.
QStringList titles(const QMenu& menu) {
    QStringList shown;
    for (const QAction* action : menu.actions())
        shown << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return shown;
}

// Matches the whole text, so "Ouvrir" does not find "Ouvrir avec". Returns null when no action
// reads so; most callers dereference the result at once and therefore name an entry the menu must
// have.
QAction* actionReading(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Adds to the screen fixture a small known tree on both sides and the means to point at rows and
// drop on them. Tests call showServer() before they touch a table, and may write more source files
// before that.
class ManualFileTableTest : public ManualScreenTest {
protected:
    std::shared_ptr<OfferingLauncher> launcher = std::make_shared<OfferingLauncher>();

    // The launcher, the source files and the server's entries are put in place before show(), so
    // that the model is built with the launcher and the first listings already contain them. The
    // local root then lists docs, index.html and notes.txt, the server's www and robots.txt, each
    // below the parent row 0.
    void showServer() {
        fakes.services.fileLauncher = launcher;
        writeSource(QStringLiteral("index.html"));
        writeSource(QStringLiteral("notes.txt"));
        writeSource(QStringLiteral("docs/guide.txt"));
        const SyncProfile profile = serverProfile();
        server().addFolder(QStringLiteral("www"));
        server().addFile(QStringLiteral("robots.txt"), "User-agent: *");
        server().addFile(QStringLiteral("www/index.html"), "old");
        show(profile);
    }
    // The result is in viewport coordinates, so events using it must go to the table's viewport.
    // The column is translated to its section by the model instead of being taken as a number.
    QPoint centreOf(Side side, int row, Column column = Column::name) const {
        ManualFileTable* shown = table(side);
        return shown->visualRect(shown->model()->index(row, rows(side).sectionOf(column))).center();
    }
    // A drag over the table's viewport at `at`, then the drop; whether each was taken.
    std::pair<bool, bool> dropOn(Side side, const QMimeData& data, QPoint at,
                                 Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
        ManualFileTable* target = table(side);
        QDragMoveEvent move(at, offered, &data, Qt::LeftButton, {});
        // Proposes a move on purpose: the drag counts as taken only if the table both accepts it
        // and changes the action to a copy.
        move.setDropAction(Qt::MoveAction);
        target->viewportReceives(&move);
        const bool moveTaken = move.isAccepted() && move.dropAction() == Qt::CopyAction;
        // Sent even when the drag was refused. Qt would not deliver a drop then, so this checks
        // that the drop handler refuses by itself and does not lean on the drag having been
        // stopped.
        QDropEvent drop(at, offered, &data, Qt::LeftButton, {});
        target->viewportReceives(&drop);
        // Lets queued work finish, so that a caller finding no pending transfer afterwards knows
        // that none was still on its way.
        drain();
        return {moveTaken, drop.isAccepted() && drop.dropAction() == Qt::CopyAction};
    }
    // A wait that times out is not reported here: the result is then empty, and the caller's
    // ASSERT_TRUE fails on it.
    std::optional<ManualTransferRequest> requested() {
        settle([&] { return manual->pendingTransfer().has_value(); });
        return manual->pendingTransfer();
    }
};

TEST_F(ManualFileTableTest, SelectAllSkipsTheParentRow) {
    showServer();
    ManualFileTable* local = table(Side::local);
    local->setFocus();
    QTest::keyClick(local, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(local->selectedPaths(),
              (QStringList{QStringLiteral("docs"), QStringLiteral("index.html"),
                           QStringLiteral("notes.txt")}));
    // Asked of the selection model as well, because selectedPaths() could leave out the parent row
    // even if it were highlighted.
    EXPECT_FALSE(local->selectionModel()->isRowSelected(0, {}));
}

TEST_F(ManualFileTableTest, AReloadKeepsTheSurvivingSelectedRowsAndTheScroll) {
    // Numbers are padded to two digits, f00 to f59, so that name order is number order. Sixty
    // files make the list long enough to scroll.
    for (int file = 0; file < 60; ++file)
        writeSource(QStringLiteral("f%1.txt").arg(file, 2, 10, QLatin1Char('0')));
    showServer();
    ManualFileTable* local = table(Side::local);
    selectRows(Side::local, {QStringLiteral("f10.txt"), QStringLiteral("f30.txt")});
    local->verticalScrollBar()->setValue(local->verticalScrollBar()->maximum() / 2);
    const int scrolled = local->verticalScrollBar()->value();
    // Without a real scroll offset, the comparison at the end would hold at 0 whatever the reload
    // did.
    ASSERT_GT(scrolled, 0);
    // One file goes and another comes, both above f30.txt in name order, so the list keeps its
    // length and f30.txt its row. The row that held f10.txt now holds f09.txt, which a selection
    // remembered by row number would wrongly pick up.
    QFile::remove(source() + QStringLiteral("/f10.txt"));
    writeSource(QStringLiteral("f05b.txt"));
    view->viewModel().reload(Side::local);
    settleScreen();
    EXPECT_EQ(rows(Side::local).rowOf(QStringLiteral("f10.txt")), -1);
    // Row 0 belongs to the parent entry, so a listed file is at 1 or beyond; -1 means that it is
    // absent.
    EXPECT_GE(rows(Side::local).rowOf(QStringLiteral("f05b.txt")), 1);
    EXPECT_EQ(local->selectedPaths(), QStringList{QStringLiteral("f30.txt")});
    EXPECT_EQ(local->verticalScrollBar()->value(), scrolled);
}

TEST_F(ManualFileTableTest, KeysOpenGoUpAndAskToDeleteOnlyWithControl) {
    showServer();
    ManualFileTable* local = table(Side::local);
    local->setFocus();
    selectRows(Side::local, {QStringLiteral("notes.txt")});
    // Return on a file must not navigate: the pane stays at its root, whose path is the empty
    // string.
    QTest::keyClick(local, Qt::Key_Return);
    EXPECT_EQ(manual->localDirectory(), QString());
    // With a folder among them, the first selected folder opens (folders are listed first).
    selectRows(Side::local, {QStringLiteral("notes.txt"), QStringLiteral("docs")});
    QTest::keyClick(local, Qt::Key_Enter);
    EXPECT_EQ(manual->localDirectory(), QStringLiteral("docs"));
    // The directory changes at once but its rows arrive later. Each step waits for them, otherwise
    // the next key would act on the previous listing.
    settleScreen();
    QTest::keyClick(local, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(manual->localDirectory(), QString());
    settleScreen();
    selectRows(Side::local, {QStringLiteral("docs")});
    QTest::keyClick(local, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(manual->localDirectory(), QStringLiteral("docs"));
    settleScreen();
    // Returns to the root, where notes.txt can be selected again for the deletion keys.
    QTest::keyClick(local, Qt::Key_Up, Qt::ControlModifier);
    settleScreen();

    selectRows(Side::local, {QStringLiteral("notes.txt")});
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        QTest::keyClick(local, key);
        // A deletion request may appear only after some queued work, so the queue is emptied
        // before its absence is checked.
        drain();
        EXPECT_FALSE(manual->isDeletionPending()) << key;
    }
    // With Control the key leads to a pending deletion, which still waits for an answer.
    QTest::keyClick(local, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(settle([&] { return manual->isDeletionPending(); }));
}

TEST_F(ManualFileTableTest, TheRowMenusOfferWhatTheSelectionAllows) {
    showServer();
    ManualFileTable* local = table(Side::local);
    ManualFileTable* remote = table(Side::remote);
    const QString open = QStringLiteral("Ouvrir");
    const QString with = QStringLiteral("Ouvrir avec");
    const QString reveal = QStringLiteral("Afficher dans le gestionnaire de fichiers");
    const QString transfer = QStringLiteral("Transférer la sélection");
    const QString rename = QStringLiteral("Renommer…");
    const QString remove = QStringLiteral("Supprimer la sélection");
    const QString folder = QStringLiteral("Ouvrir le dossier");

    // The parent row stands alone and clears the selection; at the root it goes nowhere.
    selectRows(Side::local, {QStringLiteral("notes.txt")});
    // rowMenu() hands over a menu that the caller must delete, hence the unique pointers in this
    // test.
    std::unique_ptr<QMenu> parent(local->rowMenu(0));
    EXPECT_EQ(titles(*parent), QStringList{QStringLiteral("Dossier parent")});
    EXPECT_FALSE(parent->actions().first()->isEnabled());

    selectRows(Side::local, {QStringLiteral("docs")});
    // A folder gets its own opening entry in place of the three that concern a file: open, open
    // with, and show in the file manager.
    std::unique_ptr<QMenu> folderMenu(local->rowMenu(rowOf(Side::local, QStringLiteral("docs"))));
    EXPECT_EQ(titles(*folderMenu),
              (QStringList{folder, transfer, rename, QStringLiteral("|"), remove}));

    selectRows(Side::local, {QStringLiteral("notes.txt")});
    std::unique_ptr<QMenu> file(local->rowMenu(rowOf(Side::local, QStringLiteral("notes.txt"))));
    EXPECT_EQ(titles(*file), (QStringList{open, with, reveal, QStringLiteral("|"), transfer, rename,
                                          QStringLiteral("|"), remove}));
    // The submenu lists the launcher's two applications by name, then a separated entry for
    // choosing another one.
    QMenu* applications = actionReading(*file, with)->menu();
    ASSERT_TRUE(applications);
    EXPECT_EQ(titles(*applications), (QStringList{QStringLiteral("One"), QStringLiteral("Two"),
                                                  QStringLiteral("|"), QStringLiteral("Autre…")}));

    // The server's files have no place in the file manager.
    selectRows(Side::remote, {QStringLiteral("robots.txt")});
    std::unique_ptr<QMenu> server(
        remote->rowMenu(rowOf(Side::remote, QStringLiteral("robots.txt"))));
    EXPECT_EQ(titles(*server), (QStringList{open, with, QStringLiteral("|"), transfer, rename,
                                            QStringLiteral("|"), remove}));

    // Two items: nothing to open, nothing to rename.
    selectRows(Side::local, {QStringLiteral("notes.txt"), QStringLiteral("index.html")});
    std::unique_ptr<QMenu> two(local->rowMenu(rowOf(Side::local, QStringLiteral("notes.txt"))));
    EXPECT_EQ(titles(*two), (QStringList{transfer, rename, QStringLiteral("|"), remove}));
    // Renaming needs a single item. The entry stays in the menu but disabled, while the opening
    // entries are left out altogether.
    EXPECT_FALSE(actionReading(*two, rename)->isEnabled());
    EXPECT_TRUE(actionReading(*two, transfer)->isEnabled());

    // A link opens nothing.
    FileSnapshot link;
    link.relativePath = QStringLiteral("link");
    link.kind = SnapshotKind::symbolicLink;
    // Replaces the whole remote listing with one symbolic link, without asking the server.
    // robots.txt and www are gone from the pane from here on.
    ManualDeploymentModelTestAccess(*manual).setRemoteEntries({link});
    // Its row is worked out on a worker.
    drain();
    selectRows(Side::remote, {QStringLiteral("link")});
    std::unique_ptr<QMenu> linked(remote->rowMenu(rowOf(Side::remote, QStringLiteral("link"))));
    EXPECT_EQ(titles(*linked), (QStringList{transfer, rename, QStringLiteral("|"), remove}));

    // Busy: everything stays, the actions are disabled but opening a folder.
    selectRows(Side::local, {QStringLiteral("docs")});
    // Set before the menu is built, because the enabled states checked below are those the menu
    // has when it is made.
    ManualDeploymentModelTestAccess(*manual).setIsBusy(true);
    std::unique_ptr<QMenu> busy(local->rowMenu(rowOf(Side::local, QStringLiteral("docs"))));
    EXPECT_EQ(titles(*busy), (QStringList{folder, transfer, rename, QStringLiteral("|"), remove}));
    EXPECT_TRUE(actionReading(*busy, folder)->isEnabled());
    for (const QString& item : {transfer, rename, remove})
        EXPECT_FALSE(actionReading(*busy, item)->isEnabled()) << item.toStdString();
    // The entry is enabled, yet triggering it while the model is busy leaves the pane at the root.
    // The check can follow directly, since opening a folder otherwise changes the directory within
    // the call.
    actionReading(*busy, folder)->trigger();
    EXPECT_EQ(manual->localDirectory(), QString());
    // The flag was forced without an operation behind it, so nothing else would clear it.
    ManualDeploymentModelTestAccess(*manual).setIsBusy(false);
}

TEST_F(ManualFileTableTest, AnOpenWithChoiceMadeForAnotherPlaceDoesNothing) {
    showServer();
    ManualFileTable* local = table(Side::local);
    selectRows(Side::local, {QStringLiteral("notes.txt")});
    // Two menus are built for the same row while the first destination is shown. One is used right
    // away, the other is kept until the profile has changed.
    std::unique_ptr<QMenu> kept(local->rowMenu(rowOf(Side::local, QStringLiteral("notes.txt"))));
    std::unique_ptr<QMenu> stale(local->rowMenu(rowOf(Side::local, QStringLiteral("notes.txt"))));
    actionReading(*actionReading(*kept, QStringLiteral("Ouvrir avec"))->menu(),
                  QStringLiteral("Two"))
        ->trigger();
    // Waits for the request to be recorded and for the model to finish opening, so that the later
    // count of openings starts from a settled 1.
    ASSERT_TRUE(
        settle([&] { return !launcher->openings.empty() && !manual->isOpeningFile() && idle(); }));
    EXPECT_EQ(launcher->openings.back().first, source() + QStringLiteral("/notes.txt"));
    EXPECT_EQ(launcher->openings.back().second,
              QStringLiteral("/usr/share/applications/two.desktop"));

    // The pane now shows another destination: the menu left open was about the old one.
    SyncProfile moved = app->profile();
    // Nothing but the host changes. The local file is still at the same place, so the stale menu
    // has to notice the new destination and not a missing file.
    moved.host = QStringLiteral("other.example.org");
    AppModelTestAccess(*app).setProfile(moved);
    actionReading(*actionReading(*stale, QStringLiteral("Ouvrir avec"))->menu(),
                  QStringLiteral("One"))
        ->trigger();
    actionReading(*stale, QStringLiteral("Ouvrir"))->trigger();
    drain();
    // Still the single opening from the first menu: neither the application entry nor the plain
    // opening entry of the stale one reached the launcher.
    EXPECT_EQ(launcher->openings.size(), 1u);
}

TEST_F(ManualFileTableTest, ARightClickActsOnWhatItPointsAt) {
    showServer();
    ManualFileTable* local = table(Side::local);
    selectRows(Side::local, {QStringLiteral("notes.txt"), QStringLiteral("index.html")});
    // Sends the context menu event straight to the viewport, with the local and global positions
    // of the row's centre. The menu it brings up is a top-level widget, which is closed so that it
    // does not stay open during the next click.
    const auto rightClick = [&](int row) {
        const QPoint at = centreOf(Side::local, row);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, local->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(local->viewport(), &event);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(top))
                menu->close();
    };
    // Inside the selection it stays; outside, the row becomes the selection; on "..", none.
    rightClick(rowOf(Side::local, QStringLiteral("index.html")));
    // index.html was one of the two selected rows, so the click on it leaves both selected.
    EXPECT_EQ(local->selectedPaths().size(), 2);
    rightClick(rowOf(Side::local, QStringLiteral("docs")));
    EXPECT_EQ(local->selectedPaths(), QStringList{QStringLiteral("docs")});
    rightClick(0);
    EXPECT_TRUE(local->selectedPaths().isEmpty());
}

TEST_F(ManualFileTableTest, DoubleClicksOpenFoldersGoUpAndTransferOnlyWhenAsked) {
    showServer();
    ManualTransferSettings settings = app->settings().manualTransferSettings();
    settings.doubleClickTransfers = false;
    AppModelTestAccess(*app).setManualTransferSettings(settings);
    ManualFileTable* local = table(Side::local);
    QTest::mouseDClick(local->viewport(), Qt::LeftButton, {},
                       centreOf(Side::local, rowOf(Side::local, QStringLiteral("notes.txt"))));
    // Nothing should come of this double click, so queued work is run first to give an unwanted
    // request the time to appear.
    drain();
    EXPECT_FALSE(manual->pendingTransfer());
    // With transfers by double click switched off, folders still open and row 0 still leads back
    // up.
    QTest::mouseDClick(local->viewport(), Qt::LeftButton, {},
                       centreOf(Side::local, rowOf(Side::local, QStringLiteral("docs"))));
    EXPECT_EQ(manual->localDirectory(), QStringLiteral("docs"));
    settleScreen();
    QTest::mouseDClick(local->viewport(), Qt::LeftButton, {}, centreOf(Side::local, 0));
    EXPECT_EQ(manual->localDirectory(), QString());
    settleScreen();

    settings.doubleClickTransfers = true;
    AppModelTestAccess(*app).setManualTransferSettings(settings);
    // The same double click on the same file as before; only the setting differs, and now it
    // yields a transfer request for that file.
    QTest::mouseDClick(local->viewport(), Qt::LeftButton, {},
                       centreOf(Side::local, rowOf(Side::local, QStringLiteral("notes.txt"))));
    const std::optional<ManualTransferRequest> request = requested();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->paths, QStringList{QStringLiteral("notes.txt")});
}

// At the profile's root the parent row stays, its button disabled; a double click on it
// lists the root again rather than doing nothing.
TEST_F(ManualFileTableTest, TheParentRowAtTheRootListsTheRootAgain) {
    showServer();
    ManualFileTable* remote = table(Side::remote);
    ASSERT_EQ(manual->remoteDirectory(), QString());
    const QModelIndex parent =
        remote->model()->index(0, rows(Side::remote).sectionOf(Column::name));
    EXPECT_EQ(parent.data(Qt::DisplayRole).toString(), QStringLiteral(".."));
    EXPECT_FALSE(parent.data(ManualFileTableModel::OpenFolderEnabledRole).toBool());
    // The directory is the empty string before and after, so it cannot show that anything
    // happened. A higher count of list calls on the server does.
    const int listings = server().calls(FakeManualAccess::Operation::list);
    QTest::mouseDClick(remote->viewport(), Qt::LeftButton, {}, centreOf(Side::remote, 0));
    ASSERT_TRUE(
        settle([&] { return server().calls(FakeManualAccess::Operation::list) > listings; }));
    settleScreen();
    EXPECT_EQ(manual->remoteDirectory(), QString());
    // Finding the file below the parent row shows that the new listing has filled the table again.
    EXPECT_GE(rowOf(Side::remote, QStringLiteral("robots.txt")), 1);
}

TEST_F(ManualFileTableTest, AClickOnALockTogglesItAndLeavesTheSelection) {
    showServer();
    ManualFileTable* remote = table(Side::remote);
    // The selected row differs from the one whose lock is clicked, so a click that also selected
    // its row would show up in selectedPaths().
    selectRows(Side::remote, {QStringLiteral("www")});
    const int robots = rowOf(Side::remote, QStringLiteral("robots.txt"));
    const QModelIndex lock = remote->model()->index(robots, 0);
    ASSERT_EQ(lock.data(ManualFileTableModel::LockRole).toInt(), 0);
    QTest::mouseClick(remote->viewport(), Qt::LeftButton, {},
                      centreOf(Side::remote, robots, Column::protection));
    QCoreApplication::processEvents();
    EXPECT_EQ(remote->model()->index(robots, 0).data(ManualFileTableModel::LockRole).toInt(), 1);
    EXPECT_EQ(remote->selectedPaths(), QStringList{QStringLiteral("www")});
    // A double click toggles once.
    QTest::mouseDClick(remote->viewport(), Qt::LeftButton, {},
                       centreOf(Side::remote, robots, Column::protection));
    QCoreApplication::processEvents();
    EXPECT_EQ(remote->model()->index(robots, 0).data(ManualFileTableModel::LockRole).toInt(), 1);
}

TEST_F(ManualFileTableTest, TheDragCarriesOnePayloadAndTheLocalFiles) {
    showServer();
    selectRows(Side::local, {QStringLiteral("notes.txt"), QStringLiteral("docs")});
    // The selection has the files' places looked for on the workers.
    ASSERT_TRUE(settle([&] {
        return !manual->localFileResolution() || manual->localFileResolution()->isFinished();
    }));
    // The caller owns the result, which is null when there is nothing to drag, as in the busy case
    // at the end.
    std::unique_ptr<QMimeData> data = table(Side::local)->dragData();
    ASSERT_TRUE(data);
    const QJsonObject payload =
        QJsonDocument::fromJson(data->data(QString::fromLatin1(manualDrag::payloadType))).object();
    EXPECT_EQ(payload.value(QStringLiteral("side")).toString(), QStringLiteral("local"));
    // notes.txt was named first in the selection, yet docs comes first here, so the order does not
    // depend on the order of selecting.
    EXPECT_EQ(payload.value(QStringLiteral("paths")).toVariant().toStringList(),
              (QStringList{QStringLiteral("docs"), QStringLiteral("notes.txt")}));
    // The context ties the drag to the place it was made for. A drop whose context does not match
    // is refused, as the payload test further down shows.
    EXPECT_EQ(payload.value(QStringLiteral("context")).toString(),
              view->viewModel().transferContext());
    EXPECT_EQ(data->urls(),
              (QList<QUrl>{QUrl::fromLocalFile(source() + QStringLiteral("/docs")),
                           QUrl::fromLocalFile(source() + QStringLiteral("/notes.txt"))}));

    // The server's rows carry the payload alone; nothing is dragged while the pane is busy.
    selectRows(Side::remote, {QStringLiteral("robots.txt")});
    std::unique_ptr<QMimeData> remote = table(Side::remote)->dragData();
    ASSERT_TRUE(remote);
    EXPECT_FALSE(remote->hasUrls());
    ManualDeploymentModelTestAccess(*manual).setIsBusy(true);
    EXPECT_FALSE(table(Side::remote)->dragData());
    ManualDeploymentModelTestAccess(*manual).setIsBusy(false);
}

TEST_F(ManualFileTableTest, DropsGoToTheFolderPointedAtOrThePanesOwnAndAreCopies) {
    showServer();
    selectRows(Side::local, {QStringLiteral("notes.txt")});
    // Uses what the table itself produces for a drag, so that writing and reading the payload are
    // checked against each other.
    std::unique_ptr<QMimeData> data = table(Side::local)->dragData();
    ASSERT_TRUE(data);

    // On the parent row, or from the pane itself: refused.
    EXPECT_EQ(dropOn(Side::remote, *data, centreOf(Side::remote, 0)), std::pair(false, false));
    // docs is a folder and would be a valid target for a drag from the other side; here the
    // refusal comes from source and target being the same pane.
    EXPECT_EQ(dropOn(Side::local, *data,
                     centreOf(Side::local, rowOf(Side::local, QStringLiteral("docs")))),
              std::pair(false, false));
    EXPECT_FALSE(manual->pendingTransfer());

    // On a folder: into it, as a copy whatever the source offered.
    EXPECT_EQ(dropOn(Side::remote, *data,
                     centreOf(Side::remote, rowOf(Side::remote, QStringLiteral("www")))),
              std::pair(true, true));
    std::optional<ManualTransferRequest> request = requested();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->paths, QStringList{QStringLiteral("notes.txt")});
    EXPECT_EQ(request->from, Side::local);
    // The folder under the pointer replaces the pane's own directory as the destination.
    EXPECT_EQ(request->destinationDirectory, QStringLiteral("www"));
    // Clears the first request. Otherwise requested() would return at once with the old one, and
    // the second drop would not be tested.
    manual->dismissPendingTransfer();
    drain();

    // On a file, or below the last row: into the folder the pane shows.
    EXPECT_EQ(dropOn(Side::remote, *data,
                     centreOf(Side::remote, rowOf(Side::remote, QStringLiteral("robots.txt")))),
              std::pair(true, true));
    request = requested();
    ASSERT_TRUE(request);
    // robots.txt cannot hold files, so the destination is the directory shown, here the root,
    // written as an empty string.
    EXPECT_EQ(request->destinationDirectory, QString());
    manual->dismissPendingTransfer();
    drain();

    // Busy, nothing is taken.
    ManualDeploymentModelTestAccess(*manual).setIsBusy(true);
    // The same drop on www that was taken above, with the busy flag as the one difference.
    EXPECT_EQ(dropOn(Side::remote, *data,
                     centreOf(Side::remote, rowOf(Side::remote, QStringLiteral("www")))),
              std::pair(false, false));
    ManualDeploymentModelTestAccess(*manual).setIsBusy(false);
}

TEST_F(ManualFileTableTest, APayloadThatCannotBeTakenWholeIsRefusedWhole) {
    showServer();
    const QString context = view->viewModel().transferContext();
    const auto payload = [](const QByteArray& bytes) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(manualDrag::payloadType), bytes);
        return data;
    };
    // Acceptable by itself. It serves below as half of an array whose other item comes from the
    // other side, to show that one mismatched item spoils the whole payload.
    const QByteArray good =
        manualDrag::encodePayload(Side::local, {QStringLiteral("notes.txt")}, context);
    // Well-formed JSON with a known side and the right context, so that its length of more than 11
    // MiB is what sets it apart.
    const QByteArray huge = "{\"side\":\"local\",\"paths\":[\"" +
                            QByteArray(11 * 1024 * 1024, 'a') + "\"],\"context\":\"" +
                            context.toUtf8() + "\"}";
    const QByteArray refused[] = {
        manualDrag::encodePayload(Side::local, {QStringLiteral("notes.txt")},
                                  QStringLiteral("another profile")),
        manualDrag::encodePayload(Side::local, {QStringLiteral("notes.txt")}, std::nullopt),
        manualDrag::encodePayload(Side::local, {QStringLiteral("../notes.txt")}, context),
        manualDrag::encodePayload(Side::local, {QStringLiteral("/etc/passwd")}, context),
        manualDrag::encodePayload(Side::local, {}, context),
        "[" + good + "," +
            manualDrag::encodePayload(Side::remote, {QStringLiteral("robots.txt")}, context) + "]",
        "{\"side\":\"elsewhere\",\"paths\":[\"notes.txt\"]}",
        "not json",
        huge,
    };
    // A folder that takes valid drops, so that a refusal here comes from the payload and not from
    // the target.
    const QPoint www = centreOf(Side::remote, rowOf(Side::remote, QStringLiteral("www")));
    for (const QByteArray& bytes : refused) {
        // A failure prints just the first 80 bytes, which keeps the oversized payload out of the
        // log.
        EXPECT_EQ(dropOn(Side::remote, *payload(bytes), www), std::pair(false, false))
            << bytes.left(80).toStdString();
        EXPECT_FALSE(manual->pendingTransfer());
    }
    // Items of one side joined, without duplicates, in code-point order.
    EXPECT_EQ(manualDrag::readPayload(
                  "[" +
                      manualDrag::encodePayload(
                          Side::local, {QStringLiteral("b"), QStringLiteral("a")}, context) +
                      "," +
                      manualDrag::encodePayload(
                          Side::local, {QStringLiteral("a"), QStringLiteral("C")}, context) +
                      "]",
                  context),
              (manualDrag::Payload{
                  Side::local, {QStringLiteral("C"), QStringLiteral("a"), QStringLiteral("b")}}));
}

TEST_F(ManualFileTableTest, FilesFromTheFileManagerAreImportedAndWebAddressesRefused) {
    showServer();
    QTemporaryDir outside;
    const QString file = outside.path() + QStringLiteral("/photo.png");
    writeBytes(file, "png");
    QMimeData web;
    // The second address has the file scheme but names another host, so checking the scheme alone
    // would not be enough to refuse it.
    web.setUrls({QUrl(QStringLiteral("https://example.org/photo.png")),
                 QUrl(QStringLiteral("file://elsewhere.example.org/photo.png"))});
    // A point just inside the viewport's bottom left corner, under the few rows, so the
    // destination is the directory shown.
    const QPoint below = table(Side::remote)->viewport()->rect().bottomLeft() + QPoint(10, -5);
    EXPECT_EQ(dropOn(Side::remote, web, below), std::pair(false, false));
    QMimeData files;
    // Unlike a payload from a table, a mixed list is not refused whole: the web address is dropped
    // and the local file goes through.
    files.setUrls({QUrl(QStringLiteral("https://example.org/a")), QUrl::fromLocalFile(file)});
    EXPECT_EQ(dropOn(Side::remote, files, below), std::pair(true, true));
    const std::optional<ManualTransferRequest> request = requested();
    ASSERT_TRUE(request);
    // A file from outside has no path relative to the pane's root, so it travels as a full path in
    // a field of its own.
    EXPECT_EQ(request->externalSources, QStringList{file});
    EXPECT_EQ(request->destinationDirectory, QString());
    // The file manager's copy stays where it was.
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST_F(ManualFileTableTest, AColumnChoiceMadeOnceTheTableIsGoneStoresNothing) {
    showServer();
    const QString key = QStringLiteral("manual.table.local.columns");
    // Hides the size column, which gives the setting a known value to compare with later. The
    // stored list names the columns still shown.
    table(Side::local)->toggleColumn(Column::size);
    const QStringList stored = fakes.settings->stringArray(key).value_or(QStringList());
    EXPECT_EQ(stored, (QStringList{QStringLiteral("name"), QStringLiteral("modified"),
                                   QStringLiteral("type")}));
    QMenu* menu = table(Side::local)->columnMenu();
    menu->popup(window->mapToGlobal(QPoint(40, 40)));
    // Becomes null if the menu is deleted together with the view. The assertion below requires the
    // menu to outlive it, since the test is about a choice made in that situation.
    QPointer<QMenu> open(menu);
    delete view;
    // The view belongs to the fixture, which must not be left holding a pointer to a deleted
    // widget.
    view = nullptr;
    ASSERT_TRUE(open);
    // Triggers every entry with the table already destroyed; none of them may touch it or change
    // the stored columns.
    for (QAction* action : open->actions())
        action->trigger();
    EXPECT_EQ(fakes.settings->stringArray(key), stored);
    delete open;
}

TEST_F(ManualFileTableTest, TheColumnChooserKeepsOneColumnAndCanShowThemAll) {
    showServer();
    ManualFileTable* remote = table(Side::remote);
    // Toggling hides these four, which leaves the name column as the last one visible.
    for (const Column column : {Column::protection, Column::modified, Column::size, Column::type})
        remote->toggleColumn(column);
    // Built after the toggles, because its check marks and its disabled entry reflect the columns
    // shown at that moment.
    std::unique_ptr<QMenu> menu(remote->columnMenu());
    const QStringList shown = titles(*menu);
    EXPECT_EQ(shown.first(), QStringLiteral("Protection"));
    EXPECT_EQ(shown.last(), QStringLiteral("Afficher toutes les colonnes"));
    // The name is the last one shown: it cannot be hidden.
    QAction* name = actionReading(*menu, QStringLiteral("Nom de fichier"));
    EXPECT_TRUE(name->isChecked());
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(actionReading(*menu, QStringLiteral("Protection"))->isChecked());
    actionReading(*menu, QStringLiteral("Afficher toutes les colonnes"))->trigger();
    // All five names are stored again in the table's own order, not in the order in which the
    // columns were hidden.
    EXPECT_EQ(
        fakes.settings->stringArray(QStringLiteral("manual.table.remote.columns")),
        (QStringList{QStringLiteral("protection"), QStringLiteral("name"),
                     QStringLiteral("modified"), QStringLiteral("size"), QStringLiteral("type")}));
}

TEST_F(ManualFileTableTest, AClickOnAHeaderSortsAndStoresTheUsersChoice) {
    showServer();
    ManualFileTable* local = table(Side::local);
    QHeaderView* header = local->horizontalHeader();
    const int size = rows(Side::local).sectionOf(Column::size);
    // Ten pixels into the section and at half its height, away from the edge where a press would
    // start resizing the column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(size) + 10, header->height() / 2));
    EXPECT_EQ(rows(Side::local).sort().key, QStringLiteral("size"));
    EXPECT_EQ(fakes.settings->string(QStringLiteral("manual.table.local.sort")),
              QStringLiteral("size"));
    // Kept beside the sort key to mark the order as chosen by the user, which the key alone could
    // not tell.
    EXPECT_EQ(fakes.settings->boolValue(QStringLiteral("manual.table.local.sort.explicit")), true);
}

} // namespace
} // namespace vistrel::testing
