// The cloud banners in their three hosts, on the real model: which show, in which order, what
// their buttons do; pictured in each state.
#include "ui/sync/CloudBanners.h"

#include "SyncScreenFixture.h"
#include "app/viewmodels/CloudBannersViewModel.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/ProfileEditorViewModel.h"
#include "support/ScreenPictures.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/HousekeepingBanner.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/WrappedPlainText.h"
#include "ui/profiles/LocationView.h"
#include "ui/sync/CloudBannerBox.h"
#include "ui/sync/CloudBannerStack.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Kind = CloudRestorePresentation::Kind;

bool shown(const QWidget* widget) {
    return widget->isVisibleTo(widget->window());
}

// A loaded model with a server profile and a local one, and a window holding one host.
struct BannerScreen {
    BannerScreen() {
        testing::preparePictures();
        SyncProfile server = testing::completeProfile(QStringLiteral("Vitrine"));
        server.sourceBookmark = QByteArray("bookmark");
        SyncProfile local = testing::completeProfile(QStringLiteral("Dossier partagé"));
        local.connectionProtocol = RemoteProtocol::local;
        local.sourceBookmark.reset();
        model = fakes.makeLoadedModel({server, local});
        serverID = server.id;
        localID = local.id;
        viewModels = std::make_unique<ViewModelFactory>(*model);
        layout = new QVBoxLayout(&window);
        window.resize(820, 700);
    }
    // A banner takes its own height, as in the column of its screen; a screen fills the window.
    void show(QWidget* host, bool fills = false) {
        layout->addWidget(host, fills ? 1 : 0);
        if (!fills)
            layout->addStretch(1);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    void settle() {
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
    }
    AppModelTestAccess access() { return AppModelTestAccess(*model); }
    void markToFinish(const QUuid& id) {
        CloudSyncState state = model->cloudSync().cloudSyncState();
        state.profilesToFinish.insert(id);
        access().setCloudSyncState(state);
    }

    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ViewModelFactory> viewModels;
    QUuid serverID;
    QUuid localID;
    QWidget window;
    QVBoxLayout* layout = nullptr;
};

QStringList names(const QList<QWidget*>& banners) {
    QStringList result;
    for (const QWidget* banner : banners)
        result.append(banner->objectName());
    return result;
}

TEST(CloudBannersTest, TheDeploymentScreenStacksItsFiveBannersInOrder) {
    BannerScreen screen;
    auto* view = new DeploymentView(*screen.viewModels);
    screen.show(view, true);
    screen.model->selectProfile(screen.localID);
    screen.settle();
    auto* stack = view->slot(QStringLiteral("cloudBannersSlot"))->findChild<CloudBannerStack*>();
    ASSERT_TRUE(stack);
    EXPECT_EQ(names(stack->shownBanners()), QStringList{QStringLiteral("noLocalFolderBanner")});

    // Everything at once: the folder banner waits while the restore runs.
    screen.access().setAppFilesRecovered(true);
    screen.access().setCloudRestore(CloudRestorePresentation{Kind::restoring});
    CloudSyncNotice notice;
    notice.profileName = QStringLiteral("Vitrine");
    notice.receivedAt = screen.fakes.clock->now();
    screen.access().setCloudSyncNotice(notice);
    screen.settle();
    EXPECT_EQ(names(stack->shownBanners()), (QStringList{QStringLiteral("cloudRestoreBanner"),
                                                         QStringLiteral("noLocalFolderBanner"),
                                                         QStringLiteral("cloudSyncNoticeBanner")}));
    CloudRestorePresentation restored{Kind::restored};
    restored.restoredProfileIDs = {screen.localID};
    screen.access().setCloudRestore(restored);
    screen.markToFinish(screen.serverID);
    screen.model->selectProfile(screen.serverID);
    screen.settle();
    EXPECT_EQ(names(stack->shownBanners()), (QStringList{QStringLiteral("appFolderRecoveredBanner"),
                                                         QStringLiteral("cloudRestoreBanner"),
                                                         QStringLiteral("cloudProfileFinishBanner"),
                                                         QStringLiteral("cloudSyncNoticeBanner")}));
    // Above the housekeeping banners, below the error list.
    const QWidget* column = view->findChild<QWidget*>(QStringLiteral("deploymentColumn"));
    auto* slotWidget = view->slot(QStringLiteral("cloudBannersSlot"));
    EXPECT_LT(column->layout()->indexOf(view->slot(QStringLiteral("errorListSlot"))),
              column->layout()->indexOf(slotWidget));
    EXPECT_LT(column->layout()->indexOf(slotWidget),
              column->layout()->indexOf(view->slot(QStringLiteral("remoteNamesBannerSlot"))));
    screen.window.resize(1100, 900);
    testing::pictureStandardVariants(screen.window, QStringLiteral("deployment-with-banners"));
}

TEST(CloudBannersTest, TheManualScreenStackHoldsTheTwoAboutTheEditedProfile) {
    BannerScreen screen;
    auto* stack = new CloudBannerStack(*screen.viewModels->cloudBanners(&screen.window),
                                       CloudBannerStack::Host::manual, 18);
    screen.show(stack);
    EXPECT_EQ(stack->restore(), nullptr);
    EXPECT_EQ(stack->notice(), nullptr);
    EXPECT_EQ(stack->appFolderRecovered(), nullptr);
    screen.access().setCloudRestore(CloudRestorePresentation{Kind::restoring});
    screen.model->selectProfile(screen.localID);
    screen.settle();
    EXPECT_EQ(names(stack->shownBanners()), QStringList{QStringLiteral("noLocalFolderBanner")});
    screen.markToFinish(screen.localID);
    screen.settle();
    EXPECT_EQ(names(stack->shownBanners()),
              QStringList{QStringLiteral("cloudProfileFinishBanner")});
    screen.model->selectProfile(screen.serverID);
    screen.settle();
    EXPECT_TRUE(stack->shownBanners().empty()) << "the server profile has its folder";
    EXPECT_FALSE(stack->isVisibleTo(&screen.window)) << "nothing shown takes no room";
}

TEST(CloudBannersTest, TheFoldersPageShowsTheFinishBannerWithoutItsButton) {
    BannerScreen screen;
    QObject owner;
    // The window is hidden while the page's view models are still there: hidden, the page hands
    // an edit under way to them.
    const auto hideFirst = qScopeGuard([&] { screen.window.hide(); });
    auto* page = new LocationView(*screen.viewModels->profileEditor(&owner),
                                  *screen.viewModels->deploymentPaths(&owner), nullptr,
                                  screen.viewModels->cloudBanners(&owner));
    screen.show(page, true);
    screen.model->selectProfile(screen.localID);
    screen.settle();
    EXPECT_FALSE(shown(page->cloudProfileFinishSlot()));
    screen.markToFinish(screen.localID);
    screen.settle();
    ASSERT_TRUE(shown(page->cloudProfileFinishSlot()));
    auto* banner = page->cloudProfileFinishSlot()->findChild<CloudProfileFinishBanner*>();
    ASSERT_TRUE(banner);
    EXPECT_FALSE(shown(banner->banner()->button()));
    EXPECT_EQ(banner->banner()->detailLabel()->text(),
              QStringLiteral("Choisissez le dossier local source et le dossier local cible : ils "
                             "restent propres à chaque ordinateur."));
    testing::pictureStandardVariants(screen.window, QStringLiteral("finish-without-button"));
}

// Each banner alone in a window, its states pictured and its buttons pressed.
struct SingleBanners : BannerScreen {
    SingleBanners() {
        viewModel = viewModels->cloudBanners(&window);
        stack = new CloudBannerStack(*viewModel, CloudBannerStack::Host::deployment, 18);
        show(stack);
    }
    CloudBannersViewModel* viewModel;
    CloudBannerStack* stack;
};

TEST(CloudBannersTest, TheRestoreBannerFollowsTheRestore) {
    SingleBanners screen;
    CloudRestoreBanner& banner = *screen.stack->restore();
    screen.access().setCloudRestore(CloudRestorePresentation{Kind::restoring});
    screen.settle();
    EXPECT_TRUE(shown(banner.restoringBox()));
    EXPECT_FALSE(shown(banner.waitingCloseButton())) << "a running restore cannot be closed";
    testing::pictureStandardVariants(screen.window, QStringLiteral("restoring"));

    CloudRestorePresentation waiting{Kind::waiting};
    waiting.failure = CloudSyncFailure::quotaExceeded;
    screen.access().setCloudRestore(waiting);
    screen.settle();
    EXPECT_TRUE(shown(banner.waitingBox()));
    EXPECT_EQ(banner.waitingBox()->titleLabel()->text(),
              QStringLiteral("Serveur WebDAV indisponible : espace plein"));
    testing::pictureStandardVariants(screen.window, QStringLiteral("restore-waiting"));
    QTest::mouseClick(banner.waitingCloseButton(), Qt::LeftButton);
    screen.settle();
    EXPECT_EQ(screen.model->cloudSync().cloudRestore(), std::nullopt);
    EXPECT_TRUE(screen.model->cloudSync().cloudRestoreWaitingDismissed());
    EXPECT_FALSE(shown(&banner));

    // Restored: a row per profile still lacking something, in the restore's order.
    CloudRestorePresentation restored{Kind::restored};
    restored.restoredProfileIDs = {screen.serverID, screen.localID};
    restored.settingsChanged = true;
    screen.access().setCloudRestore(restored);
    screen.settle();
    ASSERT_TRUE(shown(banner.restoredBox()));
    EXPECT_EQ(banner.restoredHeader()->titleLabel()->text(),
              QStringLiteral("2 profils et vos réglages récupérés depuis le serveur WebDAV"));
    const QList<QWidget*> rows = banner.rows();
    ASSERT_EQ(rows.size(), 2);
    QStringList tags;
    for (const QLabel* tag : rows[1]->findChildren<QLabel*>(QStringLiteral("tag")))
        tags.append(tag->text());
    EXPECT_EQ(tags, (QStringList{QStringLiteral("Dossier local source"),
                                 QStringLiteral("Dossier local cible")}));
    testing::pictureStandardVariants(screen.window, QStringLiteral("restored-with-rows"));
    // The pictures worded the rows anew in each language.
    banner.rows()[1]->findChild<QPushButton*>(QStringLiteral("finish"))->click();
    screen.settle();
    EXPECT_EQ(screen.model->selectedProfileID(), screen.localID);
    EXPECT_EQ(screen.model->selectedSection(), AppSection::profiles);
    EXPECT_EQ(screen.model->selectedProfilePage(), AppModel::ProfilePage::location);
    QTest::mouseClick(banner.restoredCloseButton(), Qt::LeftButton);
    screen.settle();
    EXPECT_EQ(screen.model->cloudSync().cloudRestore(), std::nullopt);
}

TEST(CloudBannersTest, TheWarningBannersNameWhatTheProfileLacks) {
    SingleBanners screen;
    NoLocalFolderBanner& noFolder = *screen.stack->noLocalFolder();
    CloudProfileFinishBanner& finish = *screen.stack->finish();
    screen.model->selectProfile(screen.localID);
    screen.settle();
    ASSERT_TRUE(shown(&noFolder));
    EXPECT_EQ(noFolder.banner()->titleLabel()->text(),
              QStringLiteral("Attention · aucun dossier local source choisi pour ce profil"));
    testing::pictureStandardVariants(screen.window, QStringLiteral("no-folder-local"));
    using Phase = AppPhase::Kind;
    for (const Phase phase : {Phase::testingConnection, Phase::analyzing, Phase::transferring,
                              Phase::stopping, Phase::ready, Phase::completed, Phase::failed}) {
        screen.access().setPhase(AppPhase(phase));
        screen.settle();
        const bool busy = AppPhase(phase).isBusy();
        EXPECT_EQ(noFolder.banner()->button()->isEnabled(), !busy) << int(phase);
    }
    screen.access().setPhase(AppPhase());
    SyncProfile server = screen.model->profile();
    server.connectionProtocol = RemoteProtocol::sftp;
    screen.access().setProfile(server);
    screen.settle();
    EXPECT_EQ(noFolder.banner()->button()->text(), QStringLiteral("Choisir le dossier local…"));
    testing::pictureStandardVariants(screen.window, QStringLiteral("no-folder-server"));

    screen.markToFinish(screen.localID);
    screen.settle();
    EXPECT_FALSE(shown(&noFolder));
    ASSERT_TRUE(shown(&finish));
    EXPECT_TRUE(shown(finish.banner()->button()));
    testing::pictureStandardVariants(screen.window, QStringLiteral("finish-with-button"));
    QTest::mouseClick(finish.banner()->button(), Qt::LeftButton);
    screen.settle();
    EXPECT_EQ(screen.model->selectedSection(), AppSection::profiles);
}

TEST(CloudBannersTest, TheNoticeLeadsToThePageOrGoes) {
    SingleBanners screen;
    CloudSyncNoticeBanner& banner = *screen.stack->notice();
    CloudSyncNotice notice;
    notice.profileName = QStringLiteral("Vitrine <b>gras</b>");
    notice.receivedAt = screen.fakes.clock->now();
    notice.change.serverChanged = true;
    screen.access().setCloudSyncNotice(notice);
    screen.settle();
    ASSERT_TRUE(shown(&banner));
    EXPECT_TRUE(banner.sentence()->text().startsWith(QStringLiteral("« Vitrine <b>gras</b> »")))
        << banner.sentence()->text().toStdString();
    EXPECT_TRUE(shown(banner.showButton()));
    testing::pictureStandardVariants(screen.window, QStringLiteral("notice-changed"));
    QTest::mouseClick(banner.showButton(), Qt::LeftButton);
    screen.settle();
    EXPECT_EQ(screen.model->selectedProfilePage(), AppModel::ProfilePage::connection);
    EXPECT_FALSE(shown(&banner));

    notice.kind = CloudSyncNotice::Kind::removed;
    notice.backupSaved = true;
    screen.access().setCloudSyncNotice(notice);
    screen.settle();
    EXPECT_FALSE(shown(banner.showButton())) << "a removal has nothing to see";
    testing::pictureStandardVariants(screen.window, QStringLiteral("notice-removed"));
    // A name of 200 graphemes wraps, whole, as plain text; its right-to-left override does not
    // reach the sentence.
    notice.profileName = QStringLiteral("\u202E") + QString(199, u'é');
    screen.access().setCloudSyncNotice(notice);
    screen.settle();
    EXPECT_TRUE(banner.sentence()->text().contains(QString(199, u'é')));
    EXPECT_FALSE(banner.sentence()->text().contains(QChar(0x202E)));
    EXPECT_LE(screen.window.width(), 820) << "the name wraps inside itself";
    testing::pictureStandardVariants(screen.window, QStringLiteral("notice-long-name"));
    QTest::mouseClick(banner.closeButton(), Qt::LeftButton);
    screen.settle();
    EXPECT_EQ(screen.model->cloudSync().cloudSyncNotice(), std::nullopt);
}

TEST(CloudBannersTest, TheRecoveredFolderBannerOffersANewFolder) {
    SingleBanners screen;
    AppFolderRecoveredBanner& banner = *screen.stack->appFolderRecovered();
    screen.access().setAppFilesRecovered(true);
    screen.access().setAppFilesRootPath(QStringLiteral("/home/ana/Documents/Vistrel"));
    screen.settle();
    ASSERT_TRUE(shown(&banner));
    EXPECT_TRUE(banner.box()->detailLabel()->text().startsWith(
        QStringLiteral("Documents/Vistrel a disparu.")));
    EXPECT_TRUE(banner.chooseButton()->isEnabled());
    testing::pictureStandardVariants(screen.window, QStringLiteral("folder-recovered"));
    screen.access().setIsSavingChanges(true);
    screen.settle();
    EXPECT_FALSE(banner.chooseButton()->isEnabled()) << "the folder may not move now";
    screen.access().setIsSavingChanges(false);
}

} // namespace
} // namespace vistrel
