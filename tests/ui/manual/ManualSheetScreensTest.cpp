// Pictures of the manual screen's sheets, transfer queue and remote editing card through the
// shared harness (French light and dark, Italian, the long-text table; cut-off texts fail).
#include "app/AppModelTestAccess.h"
#include "app/ManualDeploymentEditingFixture.h"
#include "app/ManualDeploymentModelTestAccess.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/Error.h"
#include "rules/ExclusionRule.h"
#include "support/Gate.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/manual/ManualQueuePanel.h"
#include "ui/manual/ManualScreenFixture.h"
#include "ui/manual/RemoteEditingCard.h"

#include <QDir>
#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;
using RowState = ManualTransferRow::State;

// Puts the manual screen into one state after another and hands each to the picture harness. Some
// states come from the view's own calls, such as a rename or a transfer, while others are written
// straight into the model through its test access, so a sheet can be shown without running the
// work behind it. A test first shows a profile, since requests copy the app's current one, then
// sets a state, lets events run and takes pictures in several variants. The picture helpers leave
// the app in French for the next step. A second fixture does the same for the remote editing card,
// alone in a plain window.
class ManualSheetScreensTest : public ManualScreenTest {
protected:
    ManualSheetScreensTest() { ownSheets = true; }

    // Five rounds, because handling one batch of events can post others, such as a layout pass
    // after a text change, and one round could leave those waiting.
    void turn() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // `state` of a sheet, its texts in each variant's language as the application's.
    void pictureSheet(const char* name, const QString& state) {
        turn();
        // The long-text variant is a table of stretched texts and no language of the app, so the
        // model is given French for it. The model's language is set apart from the variant, which
        // pictureState receives as a whole.
        for (const PictureVariant& variant : picturedVariants()) {
            AppModelTestAccess(*app).setAppLanguage(
                variant.language.longText ? AppLanguage::french : variant.language.language);
            turn();
            // Looked up again for each variant, after the events of the language switch have run,
            // so no sheet pointer is kept from one variant to the next.
            QDialog* sheet = view->sheet(QString::fromLatin1(name));
            ASSERT_TRUE(sheet) << name;
            pictureState(*sheet, state, variant);
        }
        AppModelTestAccess(*app).setAppLanguage(AppLanguage::french);
        turn();
    }
    // The screen in a window tall enough to show `part` whole.
    void picturePart(QWidget* part, const QString& state) {
        turn();
        // Only checks that the part is showing. The picture that follows is of the whole screen,
        // so a hidden part would otherwise give a plausible picture of the wrong state.
        EXPECT_TRUE(part->isVisible());
        pictureScreen(state);
    }
    // Sources and server files are in place before the screen is shown, so its first listings have
    // them. index.html exists on both sides with different content, under www on the server, while
    // robots.txt is on the server alone. Tests count on these names for collisions, deletions and
    // downloads.
    void showServer() {
        writeSource(QStringLiteral("index.html"), "<h1>hi</h1>");
        writeSource(QStringLiteral("assets/site.css"), "body{}");
        SyncProfile profile = serverProfile();
        profile.sourceAllowsWriting = true;
        server().addFolder(QStringLiteral("www"));
        server().addFile(QStringLiteral("www/index.html"), "old");
        server().addFile(QStringLiteral("robots.txt"), "User-agent: *");
        show(profile, 1180, 1300);
    }
    // Defaults to the destination www with relative paths kept; a test changes the fields it needs
    // afterwards. The profile is read from the app at this moment, so call it after show().
    ManualTransferRequest request(Side from, QStringList paths) {
        ManualTransferRequest made{
            QUuid::createUuid(), std::move(paths), from, QStringLiteral("www"), true,
            app->profile()};
        return made;
    }
};

TEST_F(ManualSheetScreensTest, ItemSheetsAndTheExecutableQuestion) {
    showServer();
    view->beginCreateFolder(Side::remote);
    turn();
    auto* name = view->sheet(QStringLiteral("manualCreateFolder"))
                     ->findChild<QLineEdit*>(QStringLiteral("name"));
    name->setText(QStringLiteral("images"));
    pictureSheet("manualCreateFolder", QStringLiteral("create-folder-valid"));
    // The same field is typed into again after a round of pictures, so the sheet and its field
    // have to live through the language switches. The slash makes a path of two parts out of what
    // must be one name.
    name->setText(QStringLiteral("a/b"));
    pictureSheet("manualCreateFolder", QStringLiteral("create-folder-invalid"));
    view->sheet(QStringLiteral("manualCreateFolder"))->reject();
    turn();

    writeSource(QStringLiteral("une page d’accueil au nom vraiment très long pour tenir sur "
                               "deux lignes au plus dans le titre du renommage.html"));
    settleScreen();
    // The file was written after the screen had been shown, so the local pane is reloaded before
    // the rename asks for it by name.
    manual->reloadPane(Side::local, true);
    settleScreen();
    view->beginRename(QStringLiteral("assets"), Side::local);
    turn();
    auto* field =
        view->sheet(QStringLiteral("manualRename"))->findChild<QLineEdit*>(QStringLiteral("name"));
    field->setText(QStringLiteral("styles"));
    pictureSheet("manualRename", QStringLiteral("rename-valid"));
    // showServer() wrote index.html beside assets, so renaming the folder to it meets an existing
    // entry, whereas ".." further down is refused as a name in itself.
    field->setText(QStringLiteral("index.html"));
    pictureSheet("manualRename", QStringLiteral("rename-collision"));
    field->setText(QStringLiteral(".."));
    pictureSheet("manualRename", QStringLiteral("rename-invalid"));
    view->sheet(QStringLiteral("manualRename"))->reject();
    turn();
    // No new name is typed here: the point is the sheet's title, which has to fit the long current
    // name.
    view->beginRename(QStringLiteral("une page d’accueil au nom vraiment très long pour tenir "
                                     "sur deux lignes au plus dans le titre du renommage.html"),
                      Side::local);
    pictureSheet("manualRename", QStringLiteral("rename-long-name"));
    view->sheet(QStringLiteral("manualRename"))->reject();
    turn();

    // The question is put into the model directly; showServer() creates no scripts/deploy.sh, and
    // no file is opened to get here.
    ManualDeploymentModelTestAccess(*manual).setExecutableOpeningRequest(ExecutableOpeningRequest{
        QUuid::createUuid(), QStringLiteral("scripts/deploy.sh"), std::nullopt, true});
    pictureSheet("manualExecutableOpening", QStringLiteral("executable-question"));
}

TEST_F(ManualSheetScreensTest, DeletionBarAndSheets) {
    showServer();
    ManualDeploymentModelTestAccess(*manual).setIsInspectingDeletion(true);
    QWidget* bar = view->findChild<QWidget*>(QStringLiteral("deletionInspectionBar"));
    ASSERT_TRUE(bar);
    picturePart(bar, QStringLiteral("deletion-inspection"));
    // Inspection ends before a deletion is made pending, so the confirmation sheets are pictured
    // from the state that follows it.
    ManualDeploymentModelTestAccess(*manual).setIsInspectingDeletion(false);

    ManualDeletionPlan simple;
    simple.side = Side::remote;
    simple.paths = {QStringLiteral("robots.txt"), QStringLiteral("www")};
    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(
        ManualDeletionRequest{QUuid::createUuid(), app->profile(), source(), simple});
    pictureSheet("manualDeletionConfirmation", QStringLiteral("deletion-simple"));

    // Starts from the simple plan and fills its three lists of kept paths, one for each section
    // the picture's name speaks of. Side and deleted paths stay the same, so the two pictures
    // differ by the sections alone. The long path in the last list has to wrap inside its box.
    ManualDeletionPlan sections = simple;
    sections.protectedPaths = {QStringLiteral("www/.htaccess"),
                               QStringLiteral("www/wp-config.php")};
    sections.mandatoryPreservedPaths = {QStringLiteral("www/.vistrel-backups")};
    sections.excludedPreservedPaths = {QStringLiteral("www/cache/page.html"),
                                       QStringLiteral("www/node_modules/un/chemin/très/long/"
                                                      "qui/passe/à/la/ligne/dans/la/boîte/des/"
                                                      "chemins/sans/rien/couper/index.js")};
    // Replaces the pending request without rejecting the first sheet, so the sheet has to follow
    // the model from one plan to the next.
    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(
        ManualDeletionRequest{QUuid::createUuid(), app->profile(), source(), sections});
    pictureSheet("manualDeletionConfirmation", QStringLiteral("deletion-three-sections"));
}

TEST_F(ManualSheetScreensTest, TransferSheets) {
    showServer();
    ManualDeploymentModelTestAccess(*manual).setPendingTransfer(
        request(Side::local, {QStringLiteral("index.html"), QStringLiteral("assets/site.css")}));
    pictureSheet("manualTransferConfirmation", QStringLiteral("transfer-upload-relative-paths"));
    ManualTransferRequest download = request(Side::remote, {QStringLiteral("robots.txt")});
    // The opposite case of the upload above: robots.txt goes straight into assets, with no folders
    // of its own path kept.
    download.preserveRelativePaths = false;
    download.destinationDirectory = QStringLiteral("assets");
    ManualDeploymentModelTestAccess(*manual).setPendingTransfer(download);
    pictureSheet("manualTransferConfirmation", QStringLiteral("transfer-download"));
    // Begins with no paths and gains twelve, photo-0 to photo-11, to picture a long list. None of
    // these files exists in the source, as the sheet is drawn from the request.
    ManualTransferRequest many = request(Side::local, {});
    for (int i = 0; i < 12; ++i)
        many.paths << QStringLiteral("assets/images/photo-%1.jpg").arg(i);
    ManualDeploymentModelTestAccess(*manual).setPendingTransfer(many);
    pictureSheet("manualTransferConfirmation", QStringLiteral("transfer-many"));
}

TEST_F(ManualSheetScreensTest, APathWithANameWiderThanTheSheetWrapsInsideTheName) {
    // One word no line holds, as a server's folder can be named.
    const QString root = QStringLiteral("/srv/JournalDesDeploiementsDuSitePrincipalEtDeSes"
                                        "ArchivesDeLaSaisonDeuxMilleVingtSixSansAucuneCoupure");
    writeSource(QStringLiteral("index.html"));
    SyncProfile profile = serverProfile();
    // The root has to be in the profile before the screen is shown, which is why this test does
    // not go through showServer().
    profile.remoteRoot = root;
    server().addFolder(QStringLiteral("www"));
    show(profile, 1180, 1300);
    // Shown whole: the clip check of the pictures, and every line within the text's height.
    const auto expectWhole = [&](const char* sheet, const char* part, const QString& path) {
        auto* text = view->sheet(QString::fromLatin1(sheet))
                         ->findChild<WrappedPlainText*>(QString::fromLatin1(part));
        ASSERT_TRUE(text) << part;
        EXPECT_EQ(text->text(), path);
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << part;
    };
    ManualTransferRequest upload = request(Side::local, {QStringLiteral("index.html")});
    upload.preserveRelativePaths = false;
    ManualDeploymentModelTestAccess(*manual).setPendingTransfer(upload);
    pictureSheet("manualTransferConfirmation", QStringLiteral("transfer-long-folder-name"));
    expectWhole("manualTransferConfirmation", "destinationFolder", root + QStringLiteral("/www"));
    view->sheet(QStringLiteral("manualTransferConfirmation"))->reject();
    turn();
    view->beginRename(QStringLiteral("www"), Side::remote);
    pictureSheet("manualRename", QStringLiteral("rename-long-folder-name"));
    expectWhole("manualRename", "path", root);
}

TEST_F(ManualSheetScreensTest, TransferFromTheFileManagerToALocalTarget) {
    const SyncProfile profile = localProfile();
    show(profile, 1180, 1300);
    // Spelled out in full because request() fixes www and kept relative paths. The path holds the
    // bare file name, and the file's place on disk goes in externalSources.
    ManualTransferRequest dropped{QUuid::createUuid(),
                                  {QStringLiteral("photo.jpg")},
                                  Side::local,
                                  QStringLiteral("images"),
                                  false,
                                  app->profile()};
    dropped.externalSources = {QStringLiteral("/home/moi/Images/photo.jpg")};
    ManualDeploymentModelTestAccess(*manual).setPendingTransfer(dropped);
    pictureSheet("manualTransferConfirmation", QStringLiteral("transfer-file-manager-to-target"));
}

TEST_F(ManualSheetScreensTest, TheQueueEmptyRunningAndFinished) {
    showServer();
    ManualQueuePanel* queue = view->queuePanel();
    picturePart(queue, QStringLiteral("queue-empty"));

    // Held at a gate: the stop button shows while the upload waits.
    Gate gate;
    // Closed before the transfer starts, or the upload could finish before the running state is
    // pictured.
    gate.close();
    holdUploadsAt(gate);
    // Turns off the upload confirmation on a copy of the current profile, so transfer() starts the
    // run directly and no sheet has to be accepted.
    AppModelTestAccess(*app).setProfile([&] {
        SyncProfile edited = app->profile();
        edited.confirmManualUpload = false;
        return edited;
    }());
    settleScreen();
    view->viewModel().transfer({QStringLiteral("index.html"), QStringLiteral("assets")},
                               Side::local);
    // Waits for a row as well as for the busy state, so the queue has something to show when it is
    // pictured.
    ASSERT_TRUE(settle([&] { return manual->isBusy() && !manual->rows().empty(); }));
    turn();
    picturePart(queue, QStringLiteral("queue-running"));
    gate.open();
    // The run has to end before the rows are copied and replaced below, so that it no longer
    // changes them. The gate is also a local of this test, and the held upload has to be past it.
    ASSERT_TRUE(settle([&] { return idle(); }));
    settleScreen();

    std::vector<ManualTransferRow> rows = manual->rows();
    // The extra rows are copies of a real one with some fields changed, which leaves the rest
    // filled in. Each gets its own id and a later finishing time, 5, 6 then 7, so they stay
    // distinct and in a known order.
    ManualTransferRow skipped = rows.front();
    skipped.id = QStringLiteral("skipped");
    skipped.path = QStringLiteral("wp-config.php");
    skipped.state = RowState::skipped;
    skipped.skipReason = ManualSkipReason::profile;
    skipped.finishedAt = 5.0;
    ManualTransferRow failed = rows.front();
    failed.id = QStringLiteral("failed");
    failed.path = QStringLiteral("assets/une-image-au-nom-très-long-pour-voir-la-coupure.png");
    failed.state = RowState::failed;
    failed.finishedAt = 6.0;
    // The line break is deliberate: it pictures a failure message of two lines beneath a long file
    // name.
    failed.message = WordedText::verbatim(
        QStringLiteral("Le serveur a refusé l’envoi.\nPermission non accordée."));
    ManualTransferRow deletion = rows.front();
    deletion.id = QStringLiteral("deletion");
    deletion.path = QStringLiteral("www/old");
    deletion.isDirectory = true;
    deletion.operation = ManualTransferOperation::delete_;
    deletion.state = RowState::succeeded;
    deletion.totalItems = 12;
    deletion.completedItems = 12;
    deletion.skippedItems = 2;
    deletion.skipReason = ManualSkipReason::session;
    deletion.finishedAt = 7.0;
    rows.insert(rows.end(), {skipped, failed, deletion});
    ManualDeploymentModelTestAccess(*manual).setRows(rows);
    settleScreen();
    // The grip's signals stand in for a mouse drag. 2000 is more than the window's height of 1300,
    // so the drag asks for more room than there is, whatever the number of rows.
    Q_EMIT queue->grip()->dragged(2000);
    Q_EMIT queue->grip()->dragEnded();
    picturePart(queue, QStringLiteral("queue-finished"));
    window->resize(585, 1800);
    settleScreen();
    // Confirms the width of 585 really brings the narrow header, without which the next picture
    // would carry the wrong name.
    EXPECT_TRUE(queue->isNarrowHeader());
    picturePart(queue, QStringLiteral("queue-finished-narrow"));
}

// The queue's failures are worded where they show, so a live switch of language words them
// again: the English picture, taken right after the switch, has no French left in it.
TEST_F(ManualSheetScreensTest, TheQueuesFailuresFollowALiveSwitchOfLanguage) {
    using Op = FakeManualAccess::Operation;
    // Written before showServer() shows the screen, so no reload is needed for the local pane to
    // list them.
    writeSource(QStringLiteral("contact.html"), "<p>contact</p>");
    writeSource(QStringLiteral("robots.txt"), "User-agent: *");
    showServer();
    AppModelTestAccess(*app).setProfile([&] {
        SyncProfile edited = app->profile();
        edited.confirmManualUpload = false;
        return edited;
    }());
    settleScreen();
    // "assets" meets a file gone on the way, "contact.html" goes, the connection drops during
    // "index.html", and the run ends before "robots.txt".
    server().beforeCall = [](Op operation, QString path) -> QCoro::Task<void> {
        if (operation == Op::upload && path.contains(QStringLiteral("site.css")))
            throw SystemError(ENOENT, QStringLiteral("open"));
        if (operation == Op::upload && path.contains(QStringLiteral("index.html")))
            throw SystemError(ECONNRESET, QStringLiteral("send"));
        co_return;
    };
    view->viewModel().transfer({QStringLiteral("assets"), QStringLiteral("contact.html"),
                                QStringLiteral("index.html"), QStringLiteral("robots.txt")},
                               Side::local);
    // Being idle is not enough, since that also holds before the run begins. Four rows are
    // expected, one for each path given: assets counts once, whatever it contains.
    ASSERT_TRUE(settle([&] { return manual->rows().size() == 4 && idle(); }));
    settleScreen();
    int failed = 0;
    for (const ManualTransferRow& row : manual->rows())
        failed += row.state == RowState::failed;
    // The three are assets, index.html and robots.txt. contact.html comes after the missing file
    // and still succeeds, which shows that this error stops one row and not the run.
    ASSERT_EQ(failed, 3);
    ManualQueuePanel* queue = view->queuePanel();
    Q_EMIT queue->grip()->dragged(2000);
    Q_EMIT queue->grip()->dragEnded();
    picturePart(queue, QStringLiteral("queue-failed"));

    // Failed in French, then shown in English.
    AppModelTestAccess(*app).setAppLanguage(AppLanguage::english);
    turn();
    // Built by hand and marked live, because the window must be pictured as the switch left it,
    // with rows that failed while the app was in French.
    PictureVariant english;
    english.language.language = AppLanguage::english;
    english.live = true;
    pictureState(*window, QStringLiteral("queue-failed"), english);
    AppModelTestAccess(*app).setAppLanguage(AppLanguage::french);
    // Takes the window back to the first standard variant as well, since setting the model's
    // language does not undo what was applied to the window.
    applyVariant(*window, standardVariants().front());
}

// Shows the remote editing card by itself, over the sessions of a real editing model. showCard()
// comes first, then a test edits, saves and sends through the base fixture and calls picture() at
// each state. The window owns the card, so the card pointer is good only as long as the window.
class RemoteEditingScreensTest : public ManualEditingTest {
protected:
    std::unique_ptr<ViewModelFactory> factory;
    std::unique_ptr<QWidget> window;
    RemoteEditingCard* card = nullptr;

    static void SetUpTestSuite() { preparePictures(); }
    // The widgets go first, while the factory and the base fixture's models they were built on
    // still exist.
    ~RemoteEditingScreensTest() override { window.reset(); }

    void showCard(int width) {
        factory = std::make_unique<ViewModelFactory>(*app);
        window = std::make_unique<QWidget>();
        setEnvironmentLanguage(window.get(), AppLanguage::french);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(24, 24, 24, 24);
        card = new RemoteEditingCard(*factory->remoteEditing(window.get()));
        layout->addWidget(card);
        // The stretch takes the spare height, so the card keeps its natural height at the top of
        // the window.
        layout->addStretch(1);
        window->resize(width, 760);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void picture(const QString& state) {
        for (const PictureVariant& variant : picturedVariants()) {
            AppModelTestAccess(*app).setAppLanguage(
                variant.language.longText ? AppLanguage::french : variant.language.language);
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            pictureState(*window, state, variant);
        }
        AppModelTestAccess(*app).setAppLanguage(AppLanguage::french);
    }
    // Overwrites the session's local file, as an editor would on saving, and returns once the
    // model has marked it modified, so that the caller can send at once. The index follows the
    // order of the sessions, the first by default.
    void save(const QByteArray& content, std::size_t index = 0) {
        overwrite(session(index).localURL, content);
        poll(2);
        ASSERT_TRUE(settle([&] { return idle() && session(index).state == State::modified; }));
    }
};

TEST_F(RemoteEditingScreensTest, OneFileSeveralSendingAndAConflictCompared) {
    openServer({{QStringLiteral("index.html"), "v1"},
                {QStringLiteral("www/assets/styles/un-fichier-au-nom-très-long.css"), "a{}"},
                {QStringLiteral("robots.txt"), "User-agent: *"}});
    showCard(900);
    edit(QStringLiteral("index.html"));
    picture(QStringLiteral("editing-one-file"));
    edit(QStringLiteral("robots.txt"));
    // robots.txt is edited while the server's root is still open; the stylesheet lies deeper, so
    // its folder is opened before it is edited.
    openRemoteFolder(QStringLiteral("www/assets/styles"));
    edit(QStringLiteral("www/assets/styles/un-fichier-au-nom-très-long.css"));
    save("v2");
    picture(QStringLiteral("editing-several"));

    // One file being sent, as the sending run shows it.
    const std::vector<RemoteEditingSession> tracked = manual->editingSessions();
    // Only the copy's first session is set to sending, and the tracked list is put back after the
    // picture, so the real send below starts from the modified state that save() left.
    std::vector<RemoteEditingSession> sending = tracked;
    sending.front().state = State::sending;
    ManualDeploymentModelTestAccess(*manual).setEditingSessions(sending);
    picture(QStringLiteral("editing-sending"));
    ManualDeploymentModelTestAccess(*manual).setEditingSessions(tracked);
    const QUuid first = session().id;
    sendAndWait(first);
    ASSERT_EQ(session().state, State::sent);

    // A conflict needs a change on both sides since the last send. v2 has just gone up, so the
    // server's file is replaced first, then the local one is saved with other content, and the
    // next send finds the two apart.
    server().addFile(QStringLiteral("index.html"), "<h1>Leur version</h1>\n<p>du serveur</p>");
    save("<h1>Ma version</h1>\n<p>locale, avec une ligne bien plus longue que la boîte pour "
         "qu’elle défile de côté</p>");
    sendAndWait(first);
    ASSERT_EQ(session().state, State::conflict);
    manual->compareEditingSession(first);
    // Waits for the result too, because not comparing is also true before the comparison starts.
    ASSERT_TRUE(settle([&] { return !manual->isComparing() && session().comparison; }));
    picture(QStringLiteral("editing-conflict-compared-wide"));
    window->resize(520, 1300);
    // The card narrows with its window, down to where the two versions stack.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // A window does not shrink below what its layout needs, so reaching 520 proves that the card
    // accepts 472, the width left after two margins of 24.
    EXPECT_EQ(window->width(), 520);
    QWidget* local = card->findChild<QWidget*>(QStringLiteral("local"));
    QWidget* remote = card->findChild<QWidget*>(QStringLiteral("remote"));
    ASSERT_TRUE(local && remote);
    // Side by side, the two would overlap in height and this would fail. Both positions are
    // relative to the parent widget, so the check relies on the versions sharing one.
    EXPECT_GT(remote->geometry().top(), local->geometry().bottom());
    picture(QStringLiteral("editing-conflict-compared-stacked"));
}

} // namespace
} // namespace vistrel::testing
