// The manual screen's frame, offscreen, on the real model: what its appearing and disappearing
// do, what another profile empties, the path card's and the toolbars' arrangements, the
// loading look, the height of the tables and the grip, the sheets every request opens, the
// screen without a profile, the order of Tab, and the rename field.
#include "app/ManualDeploymentModelTestAccess.h"
#include "app/viewmodels/ManualScreenRules.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/BusyIndicator.h"
#include "ui/design/DigitLabel.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/NoProfileCard.h"
#include "ui/manual/ManualGrip.h"
#include "ui/manual/ManualPathCard.h"
#include "ui/manual/ManualScreenFixture.h"
#include "ui/manual/ManualSplitterRow.h"
#include "ui/manual/RenameNameField.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVariantAnimation>

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;

// The tests drive the real model through the screen: showServer gives a known content, the actions
// come from clicks, keys or requests set on the model, and the checks read both the widgets and
// the model. A change that travels by posted events needs a turn of the event loop, or a settle()
// on a condition, before it is checked.
class ManualDeploymentViewTest : public ManualScreenTest {
protected:
    // Leaves two entries at the top of each pane: index.html and docs locally, www and robots.txt
    // on the server. Both sides are filled before show(), since showing the screen is what lists
    // them. Tests that count rows or name files rely on exactly this content.
    void showServer(int width = 1180, int height = 860) {
        writeSource(QStringLiteral("index.html"));
        writeSource(QStringLiteral("docs/guide.txt"));
        const SyncProfile profile = serverProfile();
        server().addFolder(QStringLiteral("www"));
        server().addFile(QStringLiteral("robots.txt"), "User-agent: *");
        show(profile, width, height);
    }
    // One turn may not be enough: a resize posts layout requests, and the widgets they resize can
    // post more of their own.
    void resizeTo(int width, int height) {
        window->resize(width, height);
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }
    // A missing sheet ends this helper but not the test that called it, so callers still check the
    // model or the view afterwards.
    void closeSheet(const QString& name) {
        QDialog* sheet = view->sheet(name);
        ASSERT_TRUE(sheet) << name.toStdString();
        sheet->reject();
        QCoreApplication::processEvents();
    }
};

TEST_F(ManualDeploymentViewTest, AppearingListsThePanesAndDisappearingStopsThem) {
    showServer();
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(rows(Side::local).entryCount(), 2);
    EXPECT_EQ(rows(Side::remote).entryCount(), 2);
    // A deletion being prepared when the screen goes is given up.
    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(
        ManualDeletionRequest{QUuid::createUuid(), app->profile(), source(), {}});
    // The checks follow without a turn of the event loop, so the screen must tell the model within
    // the hide event itself.
    window->hide();
    EXPECT_FALSE(manual->isVisible());
    EXPECT_FALSE(manual->pendingDeletion());
    window->show();
    EXPECT_TRUE(manual->isVisible());
    // A screen discarded while shown disappears too.
    delete view;
    // The fixture's pointer is cleared because the widget behind it is gone; anything that used it
    // later would reach freed memory.
    view = nullptr;
    EXPECT_FALSE(manual->isVisible());
}

// A screen shown while an operation holds the listings says its pane will show once it ends,
// not that the folder is empty, counts nothing, and lists when the operation ends.
TEST_F(ManualDeploymentViewTest, APaneHeldByAnOperationSaysSoAndListsWhenItEnds) {
    writeSource(QStringLiteral("index.html"));
    writeSource(QStringLiteral("docs/guide.txt"));
    SyncProfile profile = serverProfile();
    // The server's key is pinned beforehand, so the connection test meets a key the profile
    // already knows.
    profile.pinnedHostKeyFingerprint = destination->hostKey;
    server().addFile(QStringLiteral("robots.txt"), "User-agent: *");
    open(profile);
    // Closed before the test of the connection starts, so the operation cannot finish while the
    // screen is being shown and its waiting texts are read.
    destination->gate.close();
    app->testConnection(true);
    ASSERT_EQ(app->phase(), AppPhase(AppPhase::Kind::testingConnection));
    showScreen(1180, 860, false);
    drain();
    QCoreApplication::processEvents();
    ManualPane* local = pane(Side::local);
    EXPECT_TRUE(local->emptyState()->isVisible());
    EXPECT_EQ(local->emptyText()->text(),
              QStringLiteral("Ce dossier s’affichera à la fin de l’opération en cours."));
    EXPECT_FALSE(local->countLabel()->isVisible());
    // The server's pane says what it waits for: the connection being tested.
    EXPECT_EQ(pane(Side::remote)->emptyText()->text(),
              QStringLiteral("Connectez-vous pour afficher les fichiers distants."));

    destination->gate.open();
    ASSERT_TRUE(settle([&] { return !app->phase().isBusy(); }));
    // A second wait, because the listings start after the operation has ended: the phase may be
    // idle while the panes are still empty. The server has one entry here, robots.txt, as this
    // test does not use showServer.
    ASSERT_TRUE(settle([&] {
        drain();
        return idle() && rows(Side::local).entryCount() == 2 &&
               rows(Side::remote).entryCount() == 1;
    }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(local->emptyState()->isVisible());
    EXPECT_TRUE(local->countLabel()->isVisible());
    EXPECT_FALSE(pane(Side::remote)->emptyState()->isVisible());
}

TEST_F(ManualDeploymentViewTest, AnotherSourceFolderEmptiesTheSelectionsAndTheNewFolderSheet) {
    showServer();
    selectRows(Side::local, {QStringLiteral("index.html")});
    selectRows(Side::remote, {QStringLiteral("robots.txt")});
    view->beginRename(QStringLiteral("index.html"), Side::local);
    view->beginCreateFolder(Side::remote);
    ASSERT_TRUE(view->sheet(QStringLiteral("manualCreateFolder")));
    ASSERT_TRUE(view->sheet(QStringLiteral("manualRename")));
    // A copy of the current profile with its source folder alone changed, so what follows comes
    // from the new folder and not from another profile. The docs folder exists because showServer
    // wrote a file into it.
    SyncProfile moved = app->profile();
    moved.sourcePath = moved.sourcePath + QStringLiteral("/docs");
    AppModelTestAccess(*app).setProfile(moved);
    QCoreApplication::processEvents();
    // Both selections go, the server's too, although only the local folder moved.
    EXPECT_TRUE(table(Side::local)->selectedPaths().isEmpty());
    EXPECT_TRUE(table(Side::remote)->selectedPaths().isEmpty());
    EXPECT_FALSE(view->createSide());
    EXPECT_FALSE(view->sheet(QStringLiteral("manualCreateFolder")));
    // An open rename stays.
    EXPECT_TRUE(view->sheet(QStringLiteral("manualRename")));
    EXPECT_EQ(view->renameTarget()->identity(), QStringLiteral("local:index.html"));
}

TEST_F(ManualDeploymentViewTest, EachRequestOpensItsSheetAndClosingItDismissesIt) {
    showServer();
    // A transfer waiting for its confirmation: window-modal, and closed, dismissed.
    selectRows(Side::local, {QStringLiteral("index.html")});
    QTest::mouseClick(pane(Side::local)->button(ManualPane::Action::transfer), Qt::LeftButton);
    // The click does not give the request at once; the transfer is prepared first, so the test
    // waits for the request before looking for its sheet.
    ASSERT_TRUE(settle([&] { return manual->pendingTransfer().has_value(); }));
    QCoreApplication::processEvents();
    QDialog* confirmation = view->sheet(QStringLiteral("manualTransferConfirmation"));
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->windowModality(), Qt::WindowModal);
    closeSheet(QStringLiteral("manualTransferConfirmation"));
    EXPECT_FALSE(manual->pendingTransfer());

    const ExecutableOpeningRequest executable{QUuid::createUuid(), QStringLiteral("run.sh"),
                                              std::nullopt, false};
    ManualDeploymentModelTestAccess(*manual).setExecutableOpeningRequest(executable);
    QCoreApplication::processEvents();
    closeSheet(QStringLiteral("manualExecutableOpening"));
    EXPECT_FALSE(manual->executableOpeningRequest());

    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(
        ManualDeletionRequest{QUuid::createUuid(), app->profile(), source(), {}});
    QCoreApplication::processEvents();
    closeSheet(QStringLiteral("manualDeletionConfirmation"));
    EXPECT_FALSE(manual->pendingDeletion());

    QTest::mouseClick(pane(Side::remote)->button(ManualPane::Action::newFolder), Qt::LeftButton);
    // The side of a new folder is kept by the view, not the model, and is set within the click, so
    // no turn is needed before reading it.
    EXPECT_EQ(view->createSide(), Side::remote);
    closeSheet(QStringLiteral("manualCreateFolder"));
    EXPECT_FALSE(view->createSide());

    // A request the model withdraws closes its sheet, writing nothing back.
    const ManualDeletionRequest first{QUuid::createUuid(), app->profile(), source(), {}};
    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(first);
    QCoreApplication::processEvents();
    // A guarded pointer, because the sheet may be destroyed when its request is replaced. The
    // check below then accepts either end: gone, or still there but hidden.
    QPointer<QDialog> shown = view->sheet(QStringLiteral("manualDeletionConfirmation"));
    ASSERT_TRUE(shown);
    const ManualDeletionRequest second{QUuid::createUuid(), app->profile(), source(), {}};
    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(second);
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown && shown->isVisible());
    // If the first sheet's closing were taken for a dismissal, it would clear the request that had
    // just replaced its own. The second id still being there shows that it did not.
    EXPECT_EQ(manual->pendingDeletion()->id, second.id);
    EXPECT_TRUE(view->sheet(QStringLiteral("manualDeletionConfirmation")));
}

TEST_F(ManualDeploymentViewTest, ThePathCardStandsSideBySideFrom620PointsOfContent) {
    showServer();
    // The card's content is the window less the column's margins (24 each) and the card's
    // padding (20 each); a tall window keeps the scroll bar away.
    resizeTo(620 + 88, 1600);
    EXPECT_TRUE(view->pathCard()->columnsSideBySide());
    // Two columns of 285 leave 50 of the 620 points for what stands between them.
    EXPECT_EQ(view->pathCard()->localColumn()->width(), 285);
    EXPECT_EQ(view->pathCard()->remoteColumn()->titleLabel()->text(),
              QStringLiteral("Serveur distant"));
    // One point less stacks the columns, so 620 itself belongs to the side-by-side arrangement.
    resizeTo(619 + 88, 1600);
    EXPECT_FALSE(view->pathCard()->columnsSideBySide());
}

TEST_F(ManualDeploymentViewTest, NarrowPanesShowTheirButtonsAsGlyphsNamedByTheirTitles) {
    showServer();
    EXPECT_TRUE(pane(Side::local)->showsTitles());
    resizeTo(585, 860);
    for (const Side side : {Side::local, Side::remote}) {
        ManualPane* shown = pane(side);
        EXPECT_FALSE(shown->showsTitles());
        ManualActionButton* refresh = shown->button(ManualPane::Action::refresh);
        EXPECT_TRUE(refresh->isVisible());
        // With the title no longer drawn, the tooltip and the accessible name are what still say
        // what the button does.
        EXPECT_EQ(refresh->toolTip(), QStringLiteral("Actualiser"));
        EXPECT_EQ(refresh->accessibleName(), QStringLiteral("Actualiser"));
        EXPECT_GE(refresh->width(), 35);
    }
}

TEST_F(ManualDeploymentViewTest, ALoadingPaneFadesLowersAndTakesNoPointer) {
    showServer();
    Gate gate;
    gate.close();
    int listings = 0;
    // The held listings wait at the gate and are counted in the variable, both belonging to this
    // test, so the gate must be opened and the listing finished before the test returns.
    holdListingsAt(gate, listings);
    view->viewModel().reload(Side::remote);
    // Waits for the loading flag and for the listing to have reached the gate. From then on the
    // pane stays in its loading state until the gate opens, however slow the machine is.
    ASSERT_TRUE(settle([&] { return manual->isLoadingRemote() && listings == 1; }));
    QCoreApplication::processEvents();
    ManualPane* remote = pane(Side::remote);
    QVariantAnimation* motion = remote->loadingAnimation();
    // Held and moved to its end by hand.
    motion->pause();
    // Jumping to the end makes the opacity and the offset exact, where waiting for the animation
    // would tie them to the clock.
    motion->setCurrentTime(motion->duration());
    EXPECT_NEAR(remote->tableOpacity(), 0.48, 1e-9);
    EXPECT_EQ(remote->table()->y(), 3);
    EXPECT_TRUE(remote->table()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(remote->loadingIndicator()->isVisible());
    EXPECT_FALSE(remote->button(ManualPane::Action::refresh)->isEnabled());
    // The local pane is not touched.
    EXPECT_EQ(pane(Side::local)->table()->y(), 0);
    gate.open();
    ASSERT_TRUE(settle([&] { return !manual->isLoadingRemote(); }));
    QCoreApplication::processEvents();
    motion->pause();
    // The same animation object brings the table back, so it is stopped and moved to its end again
    // before the position is read.
    motion->setCurrentTime(motion->duration());
    EXPECT_EQ(remote->table()->y(), 0);
    EXPECT_FALSE(remote->table()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ManualDeploymentViewTest, TheTablesFollowTheHeightAndTheGrip) {
    showServer(1180, 860);
    const int shown = view->scrollArea()->viewport()->height();
    // The expected height comes from the screen's own rule, rounded to whole points. The test
    // therefore checks that the view applies the rule to its viewport and fraction, not the
    // figures of the rule.
    const auto expected = [&](double fraction) {
        return int(
            std::lround(manualScreen::tableAreaHeight(shown, AppTextSize::standard, fraction)));
    };
    EXPECT_EQ(pane(Side::local)->tableArea()->height(), expected(1.0));
    EXPECT_EQ(pane(Side::remote)->tableArea()->height(), expected(1.0));

    ManualGrip* grip = view->splitterRow()->grip();
    EXPECT_EQ(grip->cursor().shape(), Qt::SizeVerCursor);
    EXPECT_EQ(grip->focusPolicy(), Qt::StrongFocus);
    grip->setFocus();
    QTest::keyClick(grip, Qt::Key_Up);
    QTest::keyClick(grip, Qt::Key_Up);
    // Each arrow key moves the fraction by 0.05: two Ups take 1.0 to 0.9, and the Down below
    // brings it to 0.95. The comparison has a tolerance because repeated steps of 0.05 are not
    // exact in binary.
    EXPECT_NEAR(view->paneHeightFraction(), 0.9, 1e-9);
    EXPECT_EQ(pane(Side::local)->tableArea()->height(), expected(0.9));
    QTest::keyClick(grip, Qt::Key_Down);
    EXPECT_NEAR(view->paneHeightFraction(), 0.95, 1e-9);
    // The page keys move the page, not the grip.
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(grip, key);
        EXPECT_NEAR(view->paneHeightFraction(), 0.95, 1e-9) << key;
    }

    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(grip);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Redimensionner les deux volets"));
    EXPECT_EQ(reader->text(QAccessible::Value), QStringLiteral("95 %"));
    QAccessibleActionInterface* actions = reader->actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    // Two steps from 0.95 would give 1.05; the fraction stops at 1.0, and exactly there.
    EXPECT_DOUBLE_EQ(view->paneHeightFraction(), 1.0);
    for (int step = 0; step < 20; ++step)
        actions->doAction(QAccessibleActionInterface::decreaseAction());
    // Twenty steps down from 1.0 would reach 0. The lower bound of 0.25 is met after fifteen, and
    // the remaining five change nothing.
    EXPECT_DOUBLE_EQ(view->paneHeightFraction(), 0.25);
    EXPECT_EQ(reader->text(QAccessible::Value), QStringLiteral("25 %"));
    // Assistive technology is given a percentage, 25, and not the fraction 0.25.
    EXPECT_EQ(reader->valueInterface()->currentValue().toDouble(), 25.0);

    // A drag down by the pane space from a half gives the panes all of it.
    view->setPaneHeightFraction(0.5);
    const QPoint middle = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, middle);
    // A drag step built by hand: no button changed in this event, but the left one is still held.
    // The local, window and global positions all describe the same point, 400 below the press, so
    // it does not matter which of them the grip reads.
    QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(0, 400)),
                     grip->mapTo(grip->window(), QPointF(middle + QPoint(0, 400))),
                     grip->mapToGlobal(QPointF(middle + QPoint(0, 400))), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(grip, &move);
    QTest::mouseRelease(grip, Qt::LeftButton, {}, middle + QPoint(0, 400));
    EXPECT_DOUBLE_EQ(view->paneHeightFraction(), 1.0);
}

TEST_F(ManualDeploymentViewTest, TheHelpFollowsTheTransferSettings) {
    showServer();
    // Reads the description anew at each call, since the text is replaced when the settings
    // change.
    const auto texts = [&] {
        return view->splitterRow()->help()->button()->accessibleDescription();
    };
    EXPECT_TRUE(texts().contains(QStringLiteral("Le double-clic ouvre les dossiers")));
    ManualTransferSettings settings = app->settings().manualTransferSettings();
    settings.doubleClickTransfers = false;
    settings.preserveRelativePaths = false;
    AppModelTestAccess(*app).setManualTransferSettings(settings);
    QCoreApplication::processEvents();
    EXPECT_TRUE(texts().contains(QStringLiteral("Glissez les fichiers ou dossiers vers")));
    EXPECT_TRUE(texts().contains(QStringLiteral("utilisent le dossier ouvert de l’autre volet")));
}

TEST_F(ManualDeploymentViewTest, WithoutAProfileOnlyTheHeaderAndTheMessagesShow) {
    showServer();
    AppModelTestAccess(*app).setSelectedProfileID(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->workArea()->isVisible());
    EXPECT_TRUE(view->header()->isVisible());
    ScreenSlot* slot = view->slot(QStringLiteral("noProfileCardSlot"));
    ASSERT_TRUE(slot);
    auto* card = slot->findChild<NoProfileCard*>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    // Its button opens the profiles page, where the new profile is begun.
    const std::size_t profiles = app->profiles().size();
    QTest::mouseClick(card->createButton(), Qt::LeftButton);
    drain();
    EXPECT_EQ(app->selectedSection(), AppSection::profiles);
    EXPECT_EQ(app->profiles().size(), profiles + 1);
}

TEST_F(ManualDeploymentViewTest, TabGoesThroughEachPaneThenTheGripAndTheHelp) {
    showServer();
    QWidget* first = pane(Side::local)->button(ManualPane::Action::refresh);
    first->setFocus();
    QStringList reached;
    // Fourteen steps for eight expected stops leave room for other widgets in the focus chain.
    // Each name is noted before Tab is pressed, so the first one noted is the local refresh
    // button.
    for (int step = 0; step < 14; ++step) {
        QWidget* focused = QApplication::focusWidget();
        reached << (focused ? focused->objectName() : QString());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // The server's toolbar mirrors the local one: its buttons read from the middle out.
    const QStringList expected{
        QStringLiteral("Actualiser"), QStringLiteral("Nouveau dossier"),
        QStringLiteral("localTable"), QStringLiteral("Nouveau dossier"),
        QStringLiteral("Actualiser"), QStringLiteral("remoteTable"),
        QStringLiteral("grip"),       QStringLiteral("manualHelpButton"),
    };
    // Disabled buttons (nothing selected) are passed over, as are hidden footers' buttons.
    QStringList order;
    // Both toolbars use the same object names, so the position in the sequence is what tells the
    // server's buttons from the local ones.
    for (const QString& name : reached)
        if (expected.contains(name))
            order << name;
    const qsizetype start = order.indexOf(QStringLiteral("Actualiser"));
    ASSERT_GE(start, 0);
    // Compares eight stops from the first refresh button on. Later stops are ignored, and a chain
    // that is too short fails because the lists differ in length.
    EXPECT_EQ(order.mid(start, expected.size()), expected);

    // Shift+Tab walks the same way back: from the server's table to its own toolbar.
    table(Side::remote)->setFocus();
    QTest::keyClick(table(Side::remote), Qt::Key_Backtab);
    // Going forward, this button comes just before the server's table, so it is the first one
    // reached going back.
    EXPECT_EQ(QApplication::focusWidget(), pane(Side::remote)->button(ManualPane::Action::refresh));
}

TEST(RenameNameFieldTest, ThePreselectionStopsAtTheLastExtension) {
    const struct {
        const char* name;
        int length;
    } cases[] = {
        {"index.html", 5},  {"archive.tar.gz", 11},  {".htaccess", 9}, {"README", 6},
        {"photos.2024", 6}, {"photo.final.jpg", 11}, {"file.", 4},     {"", 0},
    };
    // The length is the position of the last dot: 11 in archive.tar.gz, which leaves .gz
    // unselected. A dot that opens the name starts no extension, so .htaccess is selected whole,
    // as is a name without a dot. In "file." the final dot is left out, giving 4.
    for (const auto& c : cases)
        EXPECT_EQ(RenameNameField::preselectedLength(QString::fromUtf8(c.name)), c.length)
            << c.name;
    // Counted in UTF-16 units: a character beyond U+FFFF takes two.
    EXPECT_EQ(RenameNameField::preselectedLength(QString::fromUcs4(U"\U0001F600.txt")), 2);
}

TEST(RenameNameFieldTest, ReturnSubmitsOnceWithoutTheDefaultButtonAndEscapeClosesTheSheet) {
    testing::preparePictures();
    QDialog sheet;
    int submitted = 0;
    auto* field = new RenameNameField(
        QStringLiteral("photo.final.jpg"), QStringLiteral("Nouveau nom"), [&] { ++submitted; },
        &sheet);
    auto* accept = new QPushButton(QStringLiteral("OK"), &sheet);
    // A dialog clicks its default button when Return reaches it, so this button reveals whether
    // the field lets the key through.
    accept->setDefault(true);
    int accepted = 0;
    QObject::connect(accept, &QPushButton::clicked, [&] { ++accepted; });
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(field);
    layout->addWidget(accept);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    // The focus and the selection come a turn after the field is made.
    QCoreApplication::processEvents();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), QStringLiteral("photo.final"));
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Nouveau nom"));
    // Typing replaces the selected photo.final and leaves the extension, which gives cover.jpg.
    QTest::keyClicks(field, QStringLiteral("cover"));
    EXPECT_EQ(field->text(), QStringLiteral("cover.jpg"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(submitted, 1);
    // The field keeps Return for itself. Passed on to the dialog, it would also click OK, and one
    // key press would act twice.
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(field->text(), QStringLiteral("cover.jpg"));
    QSignalSpy rejected(&sheet, &QDialog::rejected);
    // Escape, unlike Return, must get through to the dialog, which turns it into a rejection.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
}

TEST(RenameNameFieldTest, AFieldGoneBeforeItsTurnTakesNothing) {
    // Has no parent, so the test owns it and may delete it, and an empty callback, as nothing is
    // submitted.
    auto* field = new RenameNameField(QStringLiteral("a.txt"), QStringLiteral("Nouveau nom"), {});
    delete field;
    // The turn that would have focused it finds nothing to act on.
    QCoreApplication::processEvents();
    // There is no value to check: the test passes if the turn above ends without touching the
    // deleted field.
    SUCCEED();
}

} // namespace
} // namespace vistrel::testing
