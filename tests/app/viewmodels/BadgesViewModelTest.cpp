// The badges' view models on a real model: the sheet's sizes, the cells, the card and its
// neighbours, the export of a card through the save dialog, its sharing through a private
// folder and the desktop's ways of passing it on, the seen badges, and the banner.
#include "app/viewmodels/BadgesViewModel.h"

#include "app/AppModelFixture.h"
#include "app/FakeFileDialogs.h"
#include "app/FakeFileSharing.h"
#include "app/viewmodels/BadgeBannerViewModel.h"
#include "core/TaskHandle.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

// Lets the updates queued by the model reach the view models' state. Several turns are run because
// handling one event may queue another. It does not wait for work still running elsewhere; for
// that the tests wait on the task's handle.
void settleBadges() {
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// A fixed date, so that the tests can compare the date a cell or a card shows exactly.
const Date earned{790000000};

// Gives each test a model whose save dialog and sharing are fakes held by the test. The model is
// declared last and so destroyed first, while the services and the runtime folder it works with
// still exist.
class BadgesViewModelTest : public ::testing::Test {
protected:
    // The fakes have to be in the services before makeModel, which builds the model from them.
    void SetUp() override {
        fakes.services.saveFilePicker = picker;
        fakes.services.fileSharing = sharing;
        model = fakes.makeModel();
        AppModelTestAccess(*model).setBadgesLoaded(true);
    }

    // Adds to the progress the model already has, so counters and badges earned earlier are kept.
    // Every badge gets the same date. Marks for new badges are not part of this: the tests that
    // need them set them separately.
    void unlock(std::initializer_list<Badge> badges) {
        BadgeProgress progress = model->badges().badgeProgress();
        for (const Badge badge : badges)
            progress.unlocked.insert(rawValue(badge), earned);
        AppModelTestAccess(*model).setBadgeProgress(std::move(progress));
    }

    // Shared with the services, so a test can change the answer or close the gate after the model
    // is made, and then read the requests it received.
    std::shared_ptr<testing::FakeSaveFilePicker> picker =
        std::make_shared<testing::FakeSaveFilePicker>();
    std::shared_ptr<testing::FakeFileSharing> sharing =
        std::make_shared<testing::FakeFileSharing>();
    // The folder for shared cards is expected under this path, which is how the sharing tests find
    // the file and check its permissions.
    testing::ScopedRuntimeFolder runtime;
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model;
};

TEST(BadgesSheetSizeTest, HeightAndCardScaleFollowTheScreen) {
    // The height is the screen's less 120, kept between 480 and 720. A screen of 700 gives 580,
    // 560 would give 440 and is raised to 480, and 840 lands exactly on the upper limit. With no
    // known screen the full 720 is used.
    const std::pair<std::optional<int>, int> heights[] = {
        {900, 720}, {700, 580}, {560, 480}, {400, 480}, {std::nullopt, 720}, {840, 720}};
    for (const auto& [screen, expected] : heights)
        EXPECT_EQ(BadgesViewModel::sheetHeight(screen), expected) << screen.value_or(-1);
    // The scale is the height less 170, divided by 540, kept between 0.4 and 0.85. For 720 that is
    // 550 / 540, cut to 0.85; for 300 it is 130 / 540, about 0.24, raised to 0.4.
    EXPECT_DOUBLE_EQ(BadgesViewModel::cardScale(720), 0.85);
    EXPECT_DOUBLE_EQ(BadgesViewModel::cardScale(480), (480 - 170) / 540.0);
    EXPECT_DOUBLE_EQ(BadgesViewModel::cardScale(300), 0.4);
}

TEST_F(BadgesViewModelTest, CellsShowEarnedNewLockedAndCountingBadges) {
    BadgeProgress progress;
    progress.successfulDeployments = 37;
    progress.unlocked.insert(rawValue(Badge::firstDeployment), earned);
    progress.unlocked.insert(rawValue(Badge::deployments10), earned);
    // The last day of August plus six months is the last day of February.
    const QDateTime first(QDate(2026, 8, 31), QTime(10, 0), QTimeZone::systemTimeZone());
    progress.firstDeploymentAt = Date::fromDateTime(first);
    AppModelTestAccess(*model).setBadgeProgress(progress);
    // Of the two earned badges only this one is unseen, so the cells can show that being earned
    // and being new are separate.
    AppModelTestAccess(*model).setUnseenBadges({Badge::deployments10});
    BadgesViewModel viewModel(model->badges());
    const BadgesViewModel::State& state = viewModel.state();
    EXPECT_EQ(state.cells.front().badge, Badge::keysToTheCastle);
    EXPECT_EQ(state.cells.back().badge, Badge::safetyNet);
    EXPECT_EQ(state.unlockedCount, 2);

    const BadgesViewModel::Cell& seen = state.cell(Badge::firstDeployment);
    EXPECT_EQ(seen.unlockedAt, earned);
    EXPECT_FALSE(seen.isNew);
    EXPECT_TRUE(state.cell(Badge::deployments10).isNew);
    const BadgesViewModel::Cell& hundred = state.cell(Badge::deployments100);
    EXPECT_FALSE(hundred.isEarned());
    // The 37 successful deployments set above, against the badge's goal of 100. The parentheses
    // protect the commas from the macro.
    EXPECT_EQ(hundred.progress, (std::pair<qint64, qint64>{37, 100}));
    EXPECT_FALSE(state.cell(Badge::deployments10).progress == std::nullopt)
        << "the counter stays known once earned";
    // This badge counts the other badges and not itself: 2 earned out of 18, while the whole
    // collection has 19.
    EXPECT_EQ(state.cell(Badge::keysToTheCastle).progress, (std::pair<qint64, qint64>{2, 18}));
    const std::optional<Date> sixMonths = state.cell(Badge::month6).earnableFrom;
    ASSERT_TRUE(sixMonths);
    // Six months from 31 August 2026 would be 31 February, which becomes the 28th with the hour
    // kept at 10:00. The comparison is in local time because the zone's offset may differ between
    // August and February.
    EXPECT_EQ(sixMonths->toDateTime().toLocalTime(),
              QDateTime(QDate(2027, 2, 28), QTime(10, 0), QTimeZone::systemTimeZone()));
    EXPECT_EQ(state.cell(Badge::sharedRules).earnableFrom, std::nullopt);
    EXPECT_EQ(BadgesViewModel::firstNewBadge(state), Badge::deployments10);
}

TEST_F(BadgesViewModelTest, TheCardStepsBetweenEarnedBadgesOnly) {
    // In the cells' order these are the first badge, firstDeployment and the last one. The locked
    // badges between them are what stepping has to skip.
    unlock({Badge::keysToTheCastle, Badge::firstDeployment, Badge::safetyNet});
    BadgesViewModel viewModel(model->badges());
    viewModel.openCard(Badge::deployments100);
    EXPECT_EQ(model->badges().selectedBadge(), std::nullopt) << "a locked badge has no card";
    viewModel.openCard(Badge::firstDeployment);
    settleBadges();
    EXPECT_EQ(viewModel.state().card, Badge::firstDeployment);
    EXPECT_EQ(viewModel.state().cardDate, earned);
    EXPECT_EQ(viewModel.state().previous, Badge::keysToTheCastle);
    EXPECT_EQ(viewModel.state().next, Badge::safetyNet);
    // The first step reaches safetyNet, the last earned badge; the second has nowhere to go and
    // must leave the selection there.
    viewModel.showNeighbour(+1);
    viewModel.showNeighbour(+1);
    EXPECT_EQ(model->badges().selectedBadge(), Badge::safetyNet) << "no wrap past the last";
    // Two steps are enough to reach the first earned badge, so the third checks that stepping
    // stops at this end too.
    viewModel.showNeighbour(-1);
    viewModel.showNeighbour(-1);
    viewModel.showNeighbour(-1);
    EXPECT_EQ(model->badges().selectedBadge(), Badge::keysToTheCastle)
        << "no wrap before the first";
    // A selected badge without a date shows the grid.
    model->badges().selectBadge(Badge::year1);
    settleBadges();
    // The model still has year1 selected at this point; it is the state that refuses to show a
    // card for it. The call to showGrid then clears the selection itself.
    EXPECT_EQ(viewModel.state().card, std::nullopt);
    viewModel.showGrid();
    EXPECT_EQ(model->badges().selectedBadge(), std::nullopt);
}

TEST_F(BadgesViewModelTest, OnlyTheNewBadgesTheSheetShowedLoseTheirMark) {
    unlock({Badge::firstDeployment, Badge::planReviewed, Badge::safetyNet});
    AppModelTestAccess(*model).setUnseenBadges({Badge::planReviewed, Badge::safetyNet});
    BadgesViewModel viewModel(model->badges());
    // Opens the sheet on its grid, with no badge selected.
    model->badges().openBadge(std::nullopt);
    viewModel.noteShown(Badge::planReviewed);
    viewModel.noteShown(Badge::firstDeployment); // not new: nothing to lose
    viewModel.noteShown(Badge::year1);           // not earned
    EXPECT_EQ(model->badges().unseenBadges().size(), 2)
        << "nothing changes while the sheet is open";
    // Closing is what applies the badges noted while the sheet was open. Of the two unseen ones
    // only planReviewed was noted, so safetyNet keeps its mark.
    viewModel.close();
    EXPECT_FALSE(model->badges().showsBadges());
    EXPECT_EQ(model->badges().unseenBadges(), QSet<Badge>{Badge::safetyNet});
    // The stored list is checked as well as the model, since a mark removed in memory alone would
    // still be in the settings. Badges are stored by their raw value, not by the name shown to the
    // user.
    EXPECT_EQ(fakes.settings->stringArray(QStringLiteral("badgeUnseen")),
              QStringList{QStringLiteral("filet-de-securite")});
}

TEST_F(BadgesViewModelTest, ACardIsSavedAsAPngWhereTheUserChooses) {
    unlock({Badge::firstDeployment, Badge::multiSites});
    BadgesViewModel viewModel(model->badges());
    viewModel.openCard(Badge::multiSites);
    settleBadges();
    // 1080 pixels at a ratio of 2 make a card of 540 logical units. The clear background lets the
    // test see whether transparency survives the save.
    QImage card(1080, 1080, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    card.setDevicePixelRatio(2);

    // The dialog proposes the card's name in the Pictures folder, PNG only; buttons wait for it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("carte.png"));
    picker->answer = path;
    // With the gate closed the dialog stays unanswered, which holds the export in progress long
    // enough to check the state. It has to be closed before saveCard is called.
    picker->gate.close();
    std::shared_ptr<TaskHandle> saving = viewModel.saveCard(Badge::multiSites, card);
    settleBadges();
    EXPECT_TRUE(viewModel.state().isExporting);
    ASSERT_EQ(picker->requests.size(), 1u);
    EXPECT_EQ(picker->requests[0].proposedName, QString::fromUtf8("Vistrel · Multi-sites.png"));
    EXPECT_EQ(picker->requests[0].nameFilters, QStringList{QStringLiteral("PNG (*.png)")});
    EXPECT_EQ(picker->requests[0].defaultSuffix, QStringLiteral("png"));
    picker->gate.open();
    testing::waitFor(saving->wait());
    EXPECT_FALSE(viewModel.state().isExporting);
    EXPECT_EQ(viewModel.state().exportMessage, std::nullopt);
    const QImage written(path);
    // The file must hold every pixel, not the 540 by 540 logical size, and the corner must stay
    // transparent instead of being painted over.
    EXPECT_EQ(written.size(), QSize(1080, 1080));
    EXPECT_EQ(qAlpha(written.pixel(0, 0)), 0);

    // Cancelled: nothing written, nothing said.
    picker->answer = std::nullopt;
    testing::waitFor(viewModel.saveCard(Badge::multiSites, card)->wait());
    EXPECT_EQ(viewModel.state().exportMessage, std::nullopt);

    // A path that names a folder fails whoever runs the test, root included.
    picker->answer = folder.path();
    testing::waitFor(viewModel.saveCard(Badge::multiSites, card)->wait());
    EXPECT_EQ(viewModel.state().exportMessage,
              QStringLiteral("L’image n’a pas pu être enregistrée."));
    // Writing must not clear the way by removing what stands at the chosen path.
    EXPECT_TRUE(QFileInfo(folder.path()).isDir()) << "the folder is left as it was";

    // Stepping to another badge clears the message; so does the next export.
    viewModel.showNeighbour(-1);
    settleBadges();
    EXPECT_EQ(viewModel.state().card, Badge::firstDeployment);
    EXPECT_EQ(viewModel.state().exportMessage, std::nullopt);

    // An image that could not be drawn asks for no place.
    const std::size_t asked = picker->requests.size();
    viewModel.saveCard(Badge::firstDeployment, QImage());
    // Nothing is waited for here: a null image is refused before the call returns, so the message
    // is already set and the picker has no new request.
    EXPECT_EQ(picker->requests.size(), asked);
    EXPECT_EQ(viewModel.state().exportMessage, QStringLiteral("L’image n’a pas pu être créée."));
}

// Uses lstat so that a link is reported as itself and not as its target. The mask drops the file
// type and keeps the permission bits. A missing path gives 0, which cannot pass for the 0700 or
// 0600 the tests expect.
mode_t badgeShareMode(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A single colour over the whole card lets the pixel at the centre, 540 by 540, tell which of two
// cards was written.
QImage badgeShareCard(QColor colour) {
    QImage card(1080, 1080, QImage::Format_ARGB32_Premultiplied);
    card.fill(colour);
    card.setDevicePixelRatio(2);
    return card;
}

TEST_F(BadgesViewModelTest, ASharedCardIsWrittenPrivatelyThenPassedOnTheWayChosen) {
    unlock({Badge::firstDeployment, Badge::multiSites});
    BadgesViewModel viewModel(model->badges());
    viewModel.openCard(Badge::multiSites);
    settleBadges();
    // The spy has to exist before the share begins, or it could miss the signal.
    QSignalSpy ready(&viewModel, &BadgesViewModel::shareReady);
    std::shared_ptr<TaskHandle> writing =
        viewModel.shareCard(Badge::multiSites, badgeShareCard(Qt::red));
    // Checked with no event processed in between: the export must already count as running when
    // shareCard returns.
    EXPECT_TRUE(viewModel.state().isExporting);
    testing::waitFor(writing->wait());
    EXPECT_FALSE(viewModel.state().isExporting);
    EXPECT_EQ(ready.size(), 1);
    EXPECT_EQ(viewModel.state().exportMessage, std::nullopt);
    const QString folder = runtime.path() + QStringLiteral("/Vistrel-badges");
    const QString file = folder + QString::fromUtf8("/Vistrel · Multi-sites.png");
    EXPECT_EQ(viewModel.sharedCardFile(), file);
    EXPECT_EQ(badgeShareMode(folder), mode_t(0700));
    EXPECT_EQ(badgeShareMode(file), mode_t(0600));
    EXPECT_EQ(QImage(file).pixelColor(540, 540), QColor(Qt::red));

    // The same card again replaces its file whole; nothing else is left in the folder.
    testing::waitFor(viewModel.shareCard(Badge::multiSites, badgeShareCard(Qt::blue))->wait());
    EXPECT_EQ(ready.size(), 2);
    // Hidden and system entries are listed too, so that a temporary file left behind by the
    // replacement would show up.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QFileInfo(file).fileName()});
    EXPECT_EQ(QImage(file).pixelColor(540, 540), QColor(Qt::blue));
    EXPECT_EQ(badgeShareMode(file), mode_t(0600));

    // Each way passes on the card written: its picture and bytes, or the file.
    viewModel.copySharedCard();
    ASSERT_EQ(sharing->copies.size(), 1u);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The copy carries the very bytes of the file, not a second encoding of the image.
    EXPECT_EQ(sharing->copies[0].png, written.readAll());
    EXPECT_EQ(sharing->copies[0].image.pixelColor(540, 540), QColor(Qt::blue));
    viewModel.showSharedCard();
    EXPECT_EQ(sharing->shown, QStringList{file});
    // Holds the mail request open so that the state can be checked while it is pending.
    sharing->gate.close();
    std::shared_ptr<TaskHandle> mailing = viewModel.emailSharedCard();
    settleBadges();
    EXPECT_TRUE(viewModel.state().isExporting) << "the buttons wait for the mail application";
    sharing->gate.open();
    testing::waitFor(mailing->wait());
    EXPECT_EQ(sharing->emailed, QStringList{file});
    EXPECT_EQ(viewModel.state().exportMessage, std::nullopt);
    // The fake now reports that no mail application could be opened. It still records the file it
    // was given, which is why two are counted as emailed further down.
    sharing->composes = false;
    testing::waitFor(viewModel.emailSharedCard()->wait());
    EXPECT_EQ(viewModel.state().exportMessage,
              QStringLiteral("Aucune application de messagerie n’a pu être ouverte."));

    // Under another card the ways pass nothing on, and the message goes with the card.
    viewModel.showNeighbour(-1);
    settleBadges();
    EXPECT_EQ(viewModel.state().exportMessage, std::nullopt);
    viewModel.copySharedCard();
    viewModel.showSharedCard();
    // The handle is null because no task was started, so there is nothing to wait for. The three
    // counts below must be the ones reached before the step to the other badge.
    EXPECT_FALSE(viewModel.emailSharedCard());
    EXPECT_EQ(sharing->copies.size(), 1u);
    EXPECT_EQ(sharing->shown.size(), 1);
    EXPECT_EQ(sharing->emailed.size(), 2);

    // A card that could not be drawn writes nothing.
    viewModel.shareCard(Badge::firstDeployment, QImage());
    EXPECT_EQ(viewModel.state().exportMessage, QStringLiteral("L’image n’a pas pu être créée."));
    EXPECT_EQ(ready.size(), 2);
}

// The folder of shared cards is this user's alone: one opened up is made private again, and
// a link or a file in its place is never written through.
TEST_F(BadgesViewModelTest, ASharingFolderThatIsNotAPrivateFolderIsNotWrittenInto) {
    unlock({Badge::multiSites});
    const QString folder = runtime.path() + QStringLiteral("/Vistrel-badges");
    // The link's target. It must still be empty at the end, which shows that nothing was written
    // through the link.
    QTemporaryDir elsewhere;
    enum class Place { openedUp, link, file };
    for (const Place place : {Place::openedUp, Place::link, Place::file}) {
        SCOPED_TRACE(int(place));
        // This order matters. QFile::remove takes away a plain file or the link itself, and
        // removeRecursively is left with a real folder. The other way round it would follow the
        // link and empty the folder it points to.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        if (place == Place::openedUp) {
            ASSERT_TRUE(QDir().mkdir(folder));
            // The mode is set explicitly because the one mkdir gives depends on the process's
            // umask.
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        } else if (place == Place::link) {
            ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
        } else {
            QFile in(folder);
            ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        }
        BadgesViewModel viewModel(model->badges());
        viewModel.openCard(Badge::multiSites);
        settleBadges();
        QSignalSpy ready(&viewModel, &BadgesViewModel::shareReady);
        testing::waitFor(viewModel.shareCard(Badge::multiSites, badgeShareCard(Qt::red))->wait());
        // A real folder with loose permissions is repaired and used, while a link or a file in its
        // place is refused: no signal, no shared file, and the same message as for an image that
        // could not be drawn.
        if (place == Place::openedUp) {
            EXPECT_EQ(ready.size(), 1);
            EXPECT_EQ(badgeShareMode(folder), mode_t(0700));
            EXPECT_EQ(badgeShareMode(*viewModel.sharedCardFile()), mode_t(0600));
        } else {
            EXPECT_EQ(ready.size(), 0);
            EXPECT_EQ(viewModel.state().exportMessage,
                      QStringLiteral("L’image n’a pas pu être créée."));
            EXPECT_FALSE(viewModel.sharedCardFile());
            EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
        }
    }
}

TEST_F(BadgesViewModelTest, TheBannerWordsTheAnnouncedBadgeAndEndsTheAnnouncement) {
    struct Case {
        Badge badge;
        int unlocked;
        AppLanguage language;
        const char* headline;
        const char* detail;
    };
    // The count is passed in and not read from the model, so a row may pair a badge with a number
    // it could not have, such as an earned badge with 0. French takes the singular for 1, and
    // English the plural for 0.
    const Case cases[] = {
        {Badge::firstDeployment, 1, AppLanguage::french, "Nouveau badge · Premier déploiement",
         "Premier transfert d’Auto-déploiement réussi · Premiers pas · 1 badge sur 19"},
        {Badge::multiSites, 4, AppLanguage::french, "Nouveau badge · Multi-sites",
         "Des déploiements réussis avec trois profils différents · Polyvalence · 4 badges sur 19"},
        {Badge::keysToTheCastle, 19, AppLanguage::french, "Nouveau badge · Binary master",
         "Les dix-huit autres badges obtenus · Collection complète · 19 badges sur 19"},
        {Badge::firstDeployment, 0, AppLanguage::english, "New badge · First deployment",
         "First Auto-deployment transfer completed · First steps · 0 badges of 19"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BadgeBannerViewModel::headline(c.badge, c.language),
                  QString::fromUtf8(c.headline));
        EXPECT_EQ(BadgeBannerViewModel::detail(c.badge, c.unlocked, c.language),
                  QString::fromUtf8(c.detail));
    }

    unlock({Badge::firstDeployment});
    AppModelTestAccess(*model).setUnseenBadges({Badge::firstDeployment});
    BadgeBannerViewModel banner(model->badges());
    // Puts the banner back to its starting point before each of its three ways out: announcement
    // set, and the sheet left open by the previous step closed. A failed ASSERT inside returns
    // from this lambda only, so the test itself would go on.
    const auto announce = [&] {
        AppModelTestAccess(*model).setBadgeAnnouncement(Badge::firstDeployment);
        model->badges().closeBadges();
        settleBadges();
        ASSERT_EQ(banner.state().announced, Badge::firstDeployment);
    };
    announce();
    // Opens the sheet on the grid, with no badge selected, and ends the announcement.
    banner.showBadges();
    EXPECT_TRUE(model->badges().showsBadges());
    EXPECT_EQ(model->badges().selectedBadge(), std::nullopt);
    EXPECT_EQ(model->badges().badgeAnnouncement(), std::nullopt);
    announce();
    // Unlike showBadges, this opens the sheet directly on the announced badge's card.
    banner.share();
    EXPECT_TRUE(model->badges().showsBadges());
    EXPECT_EQ(model->badges().selectedBadge(), Badge::firstDeployment);
    announce();
    banner.dismiss();
    EXPECT_FALSE(model->badges().showsBadges());
    EXPECT_EQ(model->badges().badgeAnnouncement(), std::nullopt);
    EXPECT_EQ(model->badges().unseenBadges(), QSet<Badge>{Badge::firstDeployment})
        << "opening or closing the banner sees nothing";
}

} // namespace
} // namespace vistrel
