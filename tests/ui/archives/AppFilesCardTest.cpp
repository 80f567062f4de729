// The application folder's card on the real model: its three states (never authorized,
// authorized, to be authorized again) with their notes, button and the folder the dialog
// starts in; a choice moves the folder and the card follows; nothing opens while the folder
// may not move.
#include "ui/archives/AppFilesCard.h"

#include "support/WaitFor.h"
#include "ui/archives/ArchiveScreenFixture.h"
#include "ui/archives/ConfigurationArchivePage.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/design/BusyIndicator.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ArchiveScreen;

const QString documents = QStringLiteral("/home/ada/Documents");
const QString authorize = QStringLiteral("Autoriser Documents/Vistrel…");

// Presses the card's button; the dialog is cancelled.
FolderChooser::Request askedWhenPressed(ArchiveScreen& screen) {
    // Requests left by an earlier press are dropped first, so the size check below counts this
    // press alone.
    screen.chooser->requests.clear();
    screen.chooser->answer = std::nullopt;
    AppFilesCard* card = screen.page->appFilesCard();
    QTest::mouseClick(card->chooseButton(), Qt::LeftButton);
    // The request is read only after the choosing task has ended and the screen has settled; read
    // sooner, the list could still be empty.
    testing::waitFor(waitFor(card->choosing()));
    screen.settle();
    // An EXPECT is used because gtest's ASSERT macros cannot return from a function that yields a
    // value. Execution goes on after a failure, hence the check for an empty list before front()
    // is called.
    EXPECT_EQ(screen.chooser->requests.size(), 1u);
    return screen.chooser->requests.empty() ? FolderChooser::Request{}
                                            : screen.chooser->requests.front();
}

TEST(AppFilesCardTest, EachStateSaysWhatToDoAndStartsTheDialogWhereItShould) {
    // The two flags travel separately: `authorized` goes to the fixture's constructor, while
    // `needsAuthorization` is set on the model afterwards. The third row sets both and shows their
    // mix: no access note, as for an authorized folder, but the button text and start folder of
    // one never authorized.
    const struct {
        const char* name;
        bool authorized;
        bool needsAuthorization;
        bool accessNote;
        const char* button;
        bool startsInDocuments;
    } cases[] = {
        {"never authorized", false, false, true, "Autoriser Documents/Vistrel…", true},
        {"authorized", true, false, false, "Changer de dossier…", false},
        {"to be authorized again", true, true, false, "Autoriser Documents/Vistrel…", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row builds its own screen, so no state carries over from the row before.
        ArchiveScreen screen({testing::completeProfile(QStringLiteral("Site"))}, c.authorized);
        AppModelTestAccess(*screen.model).setAppFilesNeedAuthorization(c.needsAuthorization);
        screen.settle();
        AppFilesCard* card = screen.page->appFilesCard();
        EXPECT_EQ(card->pathColumn()->fullPath(), screen.model->appFilesRootPath());
        EXPECT_EQ(card->pathColumn()->titleLabel()->text(),
                  QStringLiteral("Dossier de l’application"));
        EXPECT_EQ(card->accessNote()->isVisible(), c.accessNote);
        // The table holds narrow literals with accents and an ellipsis, so they are decoded as
        // UTF-8 before the comparison.
        EXPECT_EQ(card->chooseButton()->text(), QString::fromUtf8(c.button));
        EXPECT_FALSE(card->busyIndicator()->isVisible());

        // The root is taken before the press because it serves twice: as the expected start folder
        // of the authorized row, and as proof that cancelling left the folder where it was.
        const QString root = screen.model->appFilesRootPath();
        const FolderChooser::Request asked = askedWhenPressed(screen);
        EXPECT_EQ(asked.startFolder, c.startsInDocuments ? documents : root);
        EXPECT_EQ(asked.message,
                  QStringLiteral("Choisissez où placer le dossier Vistrel (Documents ou un autre "
                                 "dossier), ou un dossier Vistrel existant. Les fichiers "
                                 "existants seront conservés."));
        EXPECT_EQ(asked.acceptLabel, QStringLiteral("Autoriser"));
        EXPECT_TRUE(asked.allowsNewFolders);
        EXPECT_EQ(screen.model->appFilesRootPath(), root) << "a cancelled dialog moves nothing";
    }
}

TEST(AppFilesCardTest, AChoiceMovesTheFolderAndTheCardFollowsIt) {
    ArchiveScreen screen({testing::completeProfile(QStringLiteral("Site"))}, false);
    AppFilesCard* card = screen.page->appFilesCard();
    EXPECT_EQ(card->contentsNote()->text(),
              QStringLiteral("Les configurations, les profils et l’espace de travail sont réunis "
                             "dans ce dossier."));
    // The answer is the parent folder, not the application folder itself: choosing the folder
    // `place` must give `place/Vistrel`, which is what `moved` spells out below.
    screen.chooser->answer = screen.place.path();
    QTest::mouseClick(card->chooseButton(), Qt::LeftButton);
    testing::waitFor(waitFor(card->choosing()));
    screen.settle();
    const QString moved = screen.place.filePath(QStringLiteral("Vistrel"));
    EXPECT_EQ(screen.model->appFilesRootPath(), moved);
    EXPECT_EQ(card->pathColumn()->fullPath(), moved);
    // The screen began unauthorized, so the hidden note and the new button text show that the
    // choice also moved the card into its authorized state.
    EXPECT_FALSE(card->accessNote()->isVisible());
    EXPECT_EQ(card->chooseButton()->text(), QStringLiteral("Changer de dossier…"));

    // A profile publishing to a local folder: the folder also keeps the replaced versions.
    SyncProfile local(QUuid::createUuid(), QStringLiteral("Local"));
    // The protocol is what sets this profile apart for the contents note. setProfiles receives the
    // whole list, so the current profile is passed along with the new one.
    local.connectionProtocol = RemoteProtocol::local;
    AppModelTestAccess(*screen.model).setProfiles({screen.model->profile(), local});
    screen.settle();
    EXPECT_EQ(card->contentsNote()->text(),
              QStringLiteral("Les configurations, les profils, l’espace de travail et les versions "
                             "remplacées sont réunis dans ce dossier."));
}

TEST(AppFilesCardTest, NothingOpensWhileTheFolderMayNotMove) {
    // One screen serves all the rows here, so each row has to undo its own change before the next
    // begins.
    ArchiveScreen screen;
    AppFilesCard* card = screen.page->appFilesCard();
    using Set = std::function<void(AppModelTestAccess&, bool)>;
    const struct {
        const char* name;
        // The same function switches a state on and off, which lets the loop restore the model
        // without knowing which state it is.
        Set set;
        bool busyShown;
    } cases[] = {
        {"the folder being prepared",
         [](AppModelTestAccess& a, bool on) { a.setIsPreparingAppFiles(on); }, true},
        {"a version being written",
         [](AppModelTestAccess& a, bool on) { a.setBackupInProgress(on); }, false},
        {"an archive being read",
         [](AppModelTestAccess& a, bool on) { a.setArchiveOperationInProgress(on); }, false},
        {"a transfer",
         [](AppModelTestAccess& a, bool on) {
             // A default AppPhase stands for the end of the transfer, as this state is a phase and
             // not a flag.
             a.setPhase(on ? AppPhase(AppPhase::Kind::transferring) : AppPhase());
         },
         false},
        {"unsaved changes",
         [](AppModelTestAccess& a, bool on) { a.setConfigurationNeedsSaving(on); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppModelTestAccess access(*screen.model);
        c.set(access, true);
        screen.settle();
        EXPECT_FALSE(card->chooseButton()->isEnabled());
        // Only the folder's own preparation shows the busy indicator; the other states block the
        // button without it.
        EXPECT_EQ(card->busyIndicator()->isVisible(), c.busyShown);
        QTest::mouseClick(card->chooseButton(), Qt::LeftButton);
        screen.settle();
        // The list is never cleared in this test, so an empty list also covers the presses of the
        // rows before.
        EXPECT_TRUE(screen.chooser->requests.empty());
        // Switching the state off must enable the button again. This also ensures that the next
        // row is blocked by its own state alone.
        c.set(access, false);
        screen.settle();
        EXPECT_TRUE(card->chooseButton()->isEnabled());
    }
}

} // namespace
} // namespace vistrel
