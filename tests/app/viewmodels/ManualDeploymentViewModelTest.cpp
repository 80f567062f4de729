// The manual screen's view model on the real model over real folders and the in-memory server:
// what each pane shows, the lock, the double click's rule, drags out after the profile
// changed, the local files' places, the message list and the stored column choice.
#include "app/viewmodels/ManualDeploymentViewModel.h"

#include "app/ManualDeploymentFixture.h"
#include "app/ManualDeploymentModelTestAccess.h"
#include "app/viewmodels/DeploymentErrorsViewModel.h"
#include "model/ManualDeploymentError.h"

#include <QSignalSpy>

namespace vistrel::testing {
namespace {

using Side = ManualPaneSide;

class ManualDeploymentViewModelTest : public ManualDeploymentTest {
protected:
    void openWith(const SyncProfile& profile) {
        open(profile);
        viewModel = std::make_unique<ManualDeploymentViewModel>(*app);
    }
    const ManualDeploymentViewModel::State& state() {
        QCoreApplication::processEvents();
        return viewModel->state();
    }
    std::unique_ptr<ManualDeploymentViewModel> viewModel;
};

TEST_F(ManualDeploymentViewModelTest, EachPaneShowsItsFolderAndWhetherItCanBeListed) {
    SyncProfile profile = serverProfile();
    profile.remoteRoot = QStringLiteral("/www");
    openWith(profile);
    writeBytes(source() + QStringLiteral("/index.html"), "x");
    server().addFolder(QStringLiteral("css"));
    loadPanes();
    manual->openDirectory(QStringLiteral("css"), Side::remote);
    drain();
    ASSERT_TRUE(settle([&] { return idle(); }));
    const auto& shown = state();
    EXPECT_TRUE(shown.hasSelectedProfile);
    EXPECT_FALSE(shown.isLocalProfile);
    EXPECT_EQ(shown.local.column.title, QStringLiteral("Dossier local"));
    EXPECT_EQ(shown.local.column.symbol, QStringLiteral("folder.fill"));
    EXPECT_EQ(shown.local.column.fullPath, source());
    EXPECT_EQ(shown.remote.column.title, QStringLiteral("Serveur distant"));
    EXPECT_EQ(shown.remote.column.symbol, QStringLiteral("network"));
    EXPECT_EQ(shown.remote.column.fullPath, QStringLiteral("/www/css"));
    EXPECT_EQ(shown.local.entryCount, 1);
    EXPECT_FALSE(shown.remote.isUnavailable);

    // A server that is being checked cannot be listed: the pane says so.
    AppModelTestAccess(*app).setConnectionState(ConnectionState::Kind::checking);
    EXPECT_TRUE(state().remote.isUnavailable);
    EXPECT_FALSE(state().local.isUnavailable);
    EXPECT_FALSE(state().isConnectionTrusted);
}

TEST_F(ManualDeploymentViewModelTest, ALocalTargetNamesBothFoldersAsLocal) {
    openWith(localProfile());
    const auto& shown = state();
    EXPECT_TRUE(shown.isLocalProfile);
    EXPECT_EQ(shown.local.column.title, QStringLiteral("Dossier local source"));
    EXPECT_EQ(shown.remote.column.title, QStringLiteral("Dossier local cible"));
    EXPECT_EQ(shown.remote.column.symbol, QStringLiteral("folder.target"));
    EXPECT_EQ(shown.remote.column.fullPath, target());
}

TEST_F(ManualDeploymentViewModelTest, APendingDeletionLocksTheScreenAndNamesItsRequest) {
    openWith(serverProfile());
    EXPECT_FALSE(state().isInteractionLocked);
    ManualDeletionRequest request{QUuid::createUuid(), app->profile(), source(), {}};
    ManualDeploymentModelTestAccess(*manual).setPendingDeletion(request);
    EXPECT_TRUE(state().isInteractionLocked);
    EXPECT_TRUE(viewModel->isInteractionLocked());
    EXPECT_EQ(state().pendingDeletionID, request.id);
    // Locked, the commands that start work do nothing.
    viewModel->toggleExcludedItems(Side::local);
    EXPECT_TRUE(manual->revealedExcludedSides().empty());
    // A sheet closing over another deletion than its own cancels nothing.
    viewModel->cancelPresentedDeletion(QUuid::createUuid());
    EXPECT_TRUE(manual->pendingDeletion());
    viewModel->cancelPresentedDeletion(request.id);
    EXPECT_FALSE(manual->pendingDeletion());
}

TEST_F(ManualDeploymentViewModelTest, ADoubleClickOpensFoldersAndTransfersFilesOnlyWhenAsked) {
    SyncProfile profile = serverProfile();
    profile.confirmManualUpload = true;
    openWith(profile);
    QDir(source()).mkpath(QStringLiteral("docs"));
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    loadPanes();
    ManualTransferSettings settings = app->settings().manualTransferSettings();
    settings.doubleClickTransfers = false;
    AppModelTestAccess(*app).setManualTransferSettings(settings);
    const auto find = [&](const char* path) {
        for (const FileSnapshot& entry : manual->localEntries())
            if (entry.relativePath == QString::fromUtf8(path))
                return entry;
        ADD_FAILURE() << path;
        return FileSnapshot{};
    };
    viewModel->activateItem(find("a.txt"), Side::local);
    drain();
    EXPECT_FALSE(manual->pendingTransfer());

    // A folder opens whatever the settings say.
    viewModel->activateItem(find("docs"), Side::local);
    EXPECT_EQ(manual->localDirectory(), QStringLiteral("docs"));
    manual->openDirectory(QString(), Side::local);
    drain();
    ASSERT_TRUE(settle([&] { return idle(); }));

    settings.doubleClickTransfers = true;
    AppModelTestAccess(*app).setManualTransferSettings(settings);
    viewModel->activateItem(find("a.txt"), Side::local);
    drain();
    ASSERT_TRUE(settle([&] { return manual->pendingTransfer().has_value(); }));
    EXPECT_EQ(manual->pendingTransfer()->paths, QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(manual->pendingTransfer()->from, Side::local);
}

TEST_F(ManualDeploymentViewModelTest, ADragOutAfterTheProfileChangedDeliversNothing) {
    openWith(serverProfile());
    server().addFile(QStringLiteral("robots.txt"), "User-agent: *");
    loadPanes();
    const ManualDeploymentViewModel::ExportTicket ticket =
        viewModel->exportTicket(QStringLiteral("robots.txt"));
    EXPECT_EQ(ticket.name(), QStringLiteral("robots.txt"));
    SyncProfile edited = app->profile();
    edited.name = QStringLiteral("Renamed");
    AppModelTestAccess(*app).setProfile(edited);
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/robots.txt");
    const std::optional<QString> refusal = viewModel->exportItem(ticket, file);
    ASSERT_TRUE(refusal);
    const QString stale = localizedText(
        ManualDeploymentError(ManualDeploymentError::Case::staleSelection).description(),
        AppLanguage::french);
    EXPECT_EQ(*refusal, stale);
    EXPECT_EQ(manual->errorMessage(), stale);
    EXPECT_TRUE(manual->rows().empty());
    EXPECT_FALSE(QFileInfo::exists(file));

    // A place that may not be written is named in the message list as it came.
    viewModel->refuseExportPlace(QStringLiteral("http://example.org/x"));
    EXPECT_TRUE(manual->errorMessage()->contains(QStringLiteral("http://example.org/x")));
}

// Where a dragged local item lies is found when the selection changes, on the workers, as a
// transfer reaches its files: behind the manual access check, inside the local source folder,
// through no link and only while the item is there. The drag then asks without looking at disk.
TEST_F(ManualDeploymentViewModelTest, ADraggedLocalItemsPlaceIsResolvedAsATransfersIs) {
    openWith(serverProfile());
    writeBytes(source() + QStringLiteral("/a.txt"), "a");
    writeBytes(source() + QStringLiteral("/b.txt"), "b");
    QDir().mkpath(source() + QStringLiteral("/dir"));
    QTemporaryDir outside;
    writeBytes(outside.path() + QStringLiteral("/secret.txt"), "secret");
    loadPanes();
    const auto resolve = [&](const QStringList& paths) {
        viewModel->resolveLocalFiles(paths);
        return settle([&] {
            return !manual->localFileResolution() || manual->localFileResolution()->isFinished();
        });
    };
    const QString root = QFileInfo(source()).canonicalFilePath();
    ASSERT_TRUE(resolve({QStringLiteral("a.txt"), QStringLiteral("dir"), QStringLiteral("../a.txt"),
                         QStringLiteral("unlisted.txt")}));
    EXPECT_EQ(viewModel->localFileURL(QStringLiteral("a.txt")),
              QUrl::fromLocalFile(root + QStringLiteral("/a.txt")));
    EXPECT_EQ(viewModel->localFileURL(QStringLiteral("dir")),
              QUrl::fromLocalFile(root + QStringLiteral("/dir")));
    for (const char* other : {"b.txt", "unlisted.txt", "../a.txt", "", "/etc/passwd"})
        EXPECT_FALSE(viewModel->localFileURL(QString::fromUtf8(other))) << other;

    // Turned into a link to a file outside since the listing, or gone: no place is offered.
    QFile::remove(source() + QStringLiteral("/a.txt"));
    ASSERT_TRUE(QFile::link(outside.path() + QStringLiteral("/secret.txt"),
                            source() + QStringLiteral("/a.txt")));
    QFile::remove(source() + QStringLiteral("/b.txt"));
    ASSERT_TRUE(resolve({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("dir")}));
    EXPECT_FALSE(viewModel->localFileURL(QStringLiteral("a.txt")));
    EXPECT_FALSE(viewModel->localFileURL(QStringLiteral("b.txt")));
    EXPECT_TRUE(viewModel->localFileURL(QStringLiteral("dir")));

    // While an analysis runs the access check refuses, and a place found before is not given.
    AppModelTestAccess(*app).setPhase(AppPhase::Kind::analyzing);
    EXPECT_FALSE(viewModel->localFileURL(QStringLiteral("dir")));
    ASSERT_TRUE(resolve({QStringLiteral("dir")}));
    AppModelTestAccess(*app).setPhase(AppPhase::Kind::ready);
    EXPECT_FALSE(viewModel->localFileURL(QStringLiteral("dir")));
    // Without a source folder the check refuses as well.
    SyncProfile sourceless = app->profile();
    sourceless.sourceBookmark.reset();
    AppModelTestAccess(*app).setProfile(sourceless);
    ASSERT_TRUE(resolve({QStringLiteral("dir")}));
    EXPECT_FALSE(viewModel->localFileURL(QStringLiteral("dir")));
}

TEST_F(ManualDeploymentViewModelTest, TheMessageListMergesTheSameTextFromTwoSources) {
    openWith(serverProfile());
    const QString text = QStringLiteral("Le serveur ne répond pas.");
    AppModelTestAccess(*app).setErrorMessage(text);
    ManualDeploymentModelTestAccess(*manual).setErrorMessage(QStringLiteral("  ") + text +
                                                             QStringLiteral("\n"));
    // A connection text shows only while the connection is failed.
    AppModelTestAccess(*app).setConnectionErrorMessage(QStringLiteral("Hôte introuvable."));
    QCoreApplication::processEvents();
    const auto& banners = viewModel->errors().state().banners;
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].message.text, text);
    EXPECT_EQ(banners[0].message.sources, ErrorSource::application | ErrorSource::manual);

    // Dismissing clears both.
    viewModel->errors().dismiss(banners[0].message);
    EXPECT_FALSE(app->errorMessage());
    EXPECT_FALSE(manual->errorMessage());
}

TEST_F(ManualDeploymentViewModelTest, TheColumnChoiceIsStoredUnderTheSidesKey) {
    openWith(serverProfile());
    viewModel->storeVisibleColumns(Side::local, {QStringLiteral("name"), QStringLiteral("size")});
    EXPECT_EQ(fakes.settings->stringArray(QStringLiteral("manual.table.local.columns")),
              (QStringList{QStringLiteral("name"), QStringLiteral("size")}));
    EXPECT_EQ(
        viewModel->restoredVisibleColumns(Side::local),
        (std::vector<manualTable::Column>{manualTable::Column::name, manualTable::Column::size}));
    viewModel->storeSort(Side::remote, QStringLiteral("modified"), false);
    EXPECT_EQ(viewModel->restoredSort(Side::remote),
              (manualTable::SortChoice{QStringLiteral("modified"), false}));
}

} // namespace
} // namespace vistrel::testing
