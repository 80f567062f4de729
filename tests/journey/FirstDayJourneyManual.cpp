// The first-day journey's manual deployment: the two panes browsed, a new page of the site
// dragged from the local pane onto the server's with the real pointer, renamed and deleted
// through the screen's sheets, and the deletion of a file the protection rule covers refused.
// Each action is checked on the served folder itself.
#include "app/viewmodels/ManualFileTableModel.h"
#include "app/viewmodels/ManualQueueModel.h"
#include "journey/FirstDayJourney.h"
#include "support/PointerDrag.h"
#include "ui/design/BusyIndicator.h"
#include "ui/manual/ManualDeploymentView.h"
#include "ui/manual/ManualFileTable.h"
#include "ui/manual/ManualPane.h"
#include "ui/manual/ManualQueuePanel.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QVariantAnimation>

namespace vistrel::journey {

namespace {

using Side = ManualPaneSide;

// Bytes of every value, so a transfer that changes any of them shows.
QByteArray everyByte(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 256) % 256);
    return bytes;
}

} // namespace

ManualDeploymentView& FirstDayJourney::manual() {
    return page<ManualDeploymentView>();
}

ManualFileTable* FirstDayJourney::manualTable(Side side) {
    return manual().pane(side)->table();
}

bool FirstDayJourney::manualPaneShows(Side side, const QString& path) {
    ManualPane& pane = *manual().pane(side);
    ManualFileTable& table = *pane.table();
    // A listing's end lifts the loading look over a moment: the pane takes clicks again at
    // once, and is pictured once the look has gone.
    return !pane.loadingIndicator()->isVisible() &&
           !table.testAttribute(Qt::WA_TransparentForMouseEvents) &&
           pane.loadingAnimation()->state() == QAbstractAnimation::Stopped &&
           pane.tableOpacity() == 1.0 && !table.tableModel().isBusy() &&
           !table.tableModel().isDeriving() && table.tableModel().rowOf(path) >= 1;
}

void FirstDayJourney::waitForManualRow(Side side, const QString& path) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return manualPaneShows(side, path); }, bound))
        << path.toStdString() << " in the " << (side == Side::local ? "local" : "server")
        << " pane; " << model->statusDetail().toStdString();
    settle();
}

QPoint FirstDayJourney::manualRowCentre(Side side, const QString& path) {
    ManualFileTable& table = *manualTable(side);
    // On the name: the server pane's first column is the lock, which a click toggles.
    const int column = table.tableModel().sectionOf(manualTable::Column::name);
    return table.visualRect(table.model()->index(table.tableModel().rowOf(path), column)).center();
}

void FirstDayJourney::clickManualRow(Side side, const QString& path) {
    ManualFileTable& table = *manualTable(side);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, manualRowCentre(side, path));
    settle();
    ASSERT_EQ(table.selectedPaths(), QStringList{path});
}

QDialog* FirstDayJourney::askToDelete(const QString& path, Qt::Key key) {
    clickManualRow(Side::remote, path);
    QTest::keyClick(manualTable(Side::remote), key, Qt::ControlModifier);
    return waitForManualSheet(QStringLiteral("manualDeletionConfirmation"));
}

QDialog* FirstDayJourney::waitForManualSheet(const QString& name) {
    QDialog* sheet = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (sheet = manual().sheet(name)) != nullptr && sheet->isVisible(); }, bound))
        << name.toStdString();
    if (sheet) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
    }
    return sheet;
}

void FirstDayJourney::deployByHand() {
    const QString folder = QStringLiteral("pages");
    const QString guarded = QStringLiteral("pages/archives");
    const QString guardedFile = site[2];
    ASSERT_TRUE(guardedFile.startsWith(guarded + u'/'));
    // Named to come first among the folder's files, so its row shows without scrolling.
    const QString uploaded = QStringLiteral("pages/accueil.html");
    const QString renamed = QStringLiteral("pages/bienvenue.html");
    const QByteArray bytes = everyByte(48 * 1024);
    testing::writeBytes(source() + u'/' + uploaded, bytes);
    ASSERT_EQ(served->content(uploaded), "<missing>");

    openSection(QStringLiteral("Déploiement manuel"));
    waitForManualRow(Side::local, folder);
    waitForManualRow(Side::remote, folder);
    picture("09", "manual-panes");

    // Both panes into "pages": the server's by a click and Return, the local one by a double
    // click.
    clickManualRow(Side::remote, folder);
    QTest::keyClick(manualTable(Side::remote), Qt::Key_Return);
    waitForManualRow(Side::remote, guarded);
    QTest::mouseDClick(manualTable(Side::local)->viewport(), Qt::LeftButton, {},
                       manualRowCentre(Side::local, folder));
    waitForManualRow(Side::local, uploaded);
    EXPECT_EQ(manualTable(Side::remote)->tableModel().rowOf(uploaded), -1);

    // The new page dragged from the local pane onto the server's listing with the real
    // pointer; the upload asks first, and is confirmed from the keyboard.
    ManualFileTable* local = manualTable(Side::local);
    ManualFileTable* remote = manualTable(Side::remote);
    const QPoint from = local->viewport()->mapToGlobal(manualRowCentre(Side::local, uploaded));
    const QPoint to = remote->viewport()->mapToGlobal(
        QPoint(remote->viewport()->width() / 2, remote->viewport()->height() - 20));
    QProcess pointer;
    testing::startPointerDrag(pointer, from, to);
    QDialog* confirmation = waitForManualSheet(QStringLiteral("manualTransferConfirmation"));
    ASSERT_NE(confirmation, nullptr)
        << "from " << from.x() << ',' << from.y() << " to " << to.x() << ',' << to.y();
    pointer.waitForFinished(10'000);
    QWidget* send = confirmation->findChild<QWidget*>(QStringLiteral("confirm"));
    ASSERT_NE(send, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return send->isEnabled() && send->isVisible(); }, bound));
    testing::pictureStandardVariants(*confirmation, QStringLiteral("09-upload-asked"));
    ASSERT_TRUE(testing::tabWithinSheet(*confirmation, send));
    QTest::keyClick(send, Qt::Key_Space);
    waitForManualRow(Side::remote, uploaded);
    EXPECT_EQ(served->content(uploaded), bytes) << "byte for byte";
    picture("09", "uploaded");

    // Renamed from its row's menu (Shift+F10), the new name typed in the sheet and Return.
    QApplication::setActiveWindow(&program->window());
    clickManualRow(Side::remote, uploaded);
    QTest::keyClick(remote, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        },
        bound));
    QAction* rename = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Renommer…"))
            rename = action;
    ASSERT_NE(rename, nullptr);
    ASSERT_TRUE(rename->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(rename).center());
    settle();
    QDialog* renaming = waitForManualSheet(QStringLiteral("manualRename"));
    ASSERT_NE(renaming, nullptr);
    auto* name = renaming->findChild<QLineEdit*>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    type(name, QStringLiteral("bienvenue.html"));
    testing::pictureStandardVariants(*renaming, QStringLiteral("09-rename"));
    QTest::keyClick(name, Qt::Key_Return);
    waitForManualRow(Side::remote, renamed);
    EXPECT_EQ(served->content(renamed), bytes);
    EXPECT_EQ(served->content(uploaded), "<missing>");

    // Deleted with Ctrl+Backspace and the sheet's "Supprimer".
    QDialog* deletion = askToDelete(renamed, Qt::Key_Backspace);
    ASSERT_NE(deletion, nullptr);
    auto* remove = deletion->findChild<QAbstractButton*>(QStringLiteral("delete"));
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return remove->isEnabled(); }, bound));
    testing::pictureStandardVariants(*deletion, QStringLiteral("09-delete-asked"));
    click(remove);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return manualPaneShows(Side::remote, guarded) &&
                   remote->tableModel().rowOf(renamed) == -1;
        },
        bound));
    EXPECT_EQ(served->content(renamed), "<missing>");
    EXPECT_EQ(served->content(uploaded), "<missing>");

    // A file the rule protects: its sheet names it and offers no plain deletion, and deleting
    // all but the protected leaves it on the server as it was.
    const QByteArray guardedBytes = served->content(guardedFile);
    ASSERT_NE(guardedBytes, "<missing>");
    clickManualRow(Side::remote, guarded);
    QTest::keyClick(remote, Qt::Key_Return);
    waitForManualRow(Side::remote, guardedFile);
    QDialog* refusal = askToDelete(guardedFile, Qt::Key_Delete);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->findChild<QAbstractButton*>(QStringLiteral("delete")), nullptr)
        << "no plain deletion of a protected file";
    auto* keep = refusal->findChild<QAbstractButton*>(QStringLiteral("deleteExceptProtected"));
    ASSERT_NE(keep, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return keep->isEnabled(); }, bound));
    testing::pictureStandardVariants(*refusal, QStringLiteral("09-protected-delete-asked"));
    click(keep);
    // Done once the queue's last finished row is the refused file's, which says why.
    auto* queue = qobject_cast<ManualQueueModel*>(manual().queuePanel()->list()->model());
    ASSERT_NE(queue, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return queue->rowCount() >= 1 && queue->rowAt(0).path == guardedFile &&
                   queue->rowAt(0).state == ManualTransferRow::State::skipped;
        },
        bound));
    EXPECT_EQ(manualQueue::statusText(queue->rowAt(0)),
              QStringLiteral("Protégé par le profil · ignoré"));
    waitForManualRow(Side::remote, guardedFile);
    EXPECT_EQ(served->content(guardedFile), guardedBytes) << "the protected file stays";
    picture("09", "protected-kept");

    // Back to the top of both panes with Ctrl+Up.
    QTest::keyClick(remote, Qt::Key_Up, Qt::ControlModifier);
    waitForManualRow(Side::remote, guarded);
    QTest::keyClick(remote, Qt::Key_Up, Qt::ControlModifier);
    waitForManualRow(Side::remote, folder);
    QTest::keyClick(local, Qt::Key_Up, Qt::ControlModifier);
    waitForManualRow(Side::local, folder);
}

} // namespace vistrel::journey
