// The manual screen against ProFTPD (scripts/with-ftp-servers) and OpenSSH
// (scripts/with-sshd), on a real X server without a window manager (scripts/with-xvfb
// --no-wm): the server's folders browsed by double clicks, the parent row and Ctrl+Up; a local
// folder uploaded by an xdotool drag onto the server's pane; a server file downloaded by keys
// alone (arrows, Tab to "Transférer", Space); through the screen's sheets, a rename typed and
// Return, a deletion by Ctrl+Backspace and the sheet's button, and an upload that asks first
// confirmed by Tab and Space; many files selected one by one, sent in one run; a deployment
// run while the screen shows the profile; a remote folder missing from the server. The trees
// are compared byte for byte.
#include "StandInSheet.h"
#include "app/AppModelFixture.h"
#include "app/AppModelTestAccess.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/ManualDeploymentModel.h"
#include "app/viewmodels/ManualDeploymentViewModel.h"
#include "app/viewmodels/ManualFileTableModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/WorkerPool.h"
#include "platform/CredentialStore.h"
#include "support/ScreenPictures.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/ftp/FTPLiveSupport.h"
#include "transport/sftp/SFTPService.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/manual/ManualDeploymentView.h"
#include "ui/manual/ManualFileTable.h"
#include "ui/manual/ManualPane.h"
#include "ui/manual/PointerDrag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Side = ManualPaneSide;
using Server = testing::Server;

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ManualScreenServerLive : public ::testing::TestWithParam<Server> {
protected:
    static void SetUpTestSuite() { testing::preparePictures(); }

    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server (scripts/with-xvfb)";
        served = testing::serverDestinationForThisTest(GetParam(), QStringLiteral("manual-"));
        if (!served)
            GTEST_SKIP() << "needs scripts/with-ftp-servers or scripts/with-sshd";
        fakes.clock->setPassesPauses(true);
        fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));
        if (GetParam() == Server::ftp)
            fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
                ftpTransportMaker(fakes.clock, testing::FTPServers::fromEnvironment().caFile),
                nullptr, nullptr);
        else
            fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
                nullptr, sftpTransportMaker(workers, fakes.clock), nullptr);

        served->makeFolder(QStringLiteral("www"));
        served->write(QStringLiteral("www/index.html"), "<h1>served</h1>");
        served->write(QStringLiteral("readme.txt"), "Lisez-moi\n");
        served->handOver();
        ASSERT_TRUE(QDir().mkpath(source() + QStringLiteral("/assets/img")));
        testing::writeBytes(source() + QStringLiteral("/assets/site.css"), "body{margin:0}");
        testing::writeBytes(source() + QStringLiteral("/assets/img/logo.svg"), "<svg/>");
        testing::writeBytes(source() + QStringLiteral("/index.html"), "<h1>local</h1>");

        SyncProfile profile = served->profile();
        profile.name = QStringLiteral("Boutique");
        profile.sourcePath = source();
        profile.sourceBookmark = testing::folderBookmark(source());
        profile.confirmManualUpload = false;
        profile.confirmManualDownload = false;
        // Writing into the source folder was granted before, as the folder dialog grants it.
        profile.sourceAllowsWriting = true;
        testing::waitFor(
            fakes.services.keychain->savePassword(served->password(), profile.credentialAccount()));
        model = fakes.makeModel();
        testing::openTrustedProfile(*model, profile);

        factory = std::make_unique<ViewModelFactory>(*model);
        window = std::make_unique<QWidget>();
        setEnvironmentLanguage(window.get(), AppLanguage::french);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        // The sheets' test answers the screen's own sheets; the others a stand-in.
        const bool ownSheets =
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                .contains(QStringLiteral("Sheets"));
        view =
            new ManualDeploymentView(*factory, ownSheets ? nullptr : testing::standInManualSheet);
        layout->addWidget(view);
        window->resize(1180, 860);
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Without a window manager the window is made active by hand, so keys reach it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        manual = &model->manualDeployment();
        ASSERT_TRUE(settle([&] { return listed(Side::remote, QStringLiteral("readme.txt")); }));
        ASSERT_TRUE(settle([&] { return listed(Side::local, QStringLiteral("assets")); }));
    }
    void TearDown() override {
        window.reset();
        if (model) {
            ASSERT_TRUE(settle([&] { return idle(); }));
            // As at quit: an opening the last listing began is awaited, not left suspended.
            testing::waitFor(fakes.services.transportFactory->sessions().closeAll());
        }
    }

    QString source() const { return folder.path() + QStringLiteral("/source"); }
    ManualFileTable* table(Side side) const { return view->pane(side)->table(); }
    bool listed(Side side, const QString& path) const {
        return table(side)->tableModel().rowOf(path) >= 1;
    }
    bool idle() const {
        return !manual->isBusy() && !manual->isLoadingLocal() && !manual->isLoadingRemote() &&
               !manual->isPreparingListing();
    }
    static bool settle(const std::function<bool()>& done) {
        return QTest::qWaitFor([&] { return done(); }, 30000);
    }
    QPoint centreOf(Side side, const QString& path) const {
        ManualFileTable* shown = table(side);
        const int row = path == QStringLiteral("..") ? 0 : shown->tableModel().rowOf(path);
        return shown
            ->visualRect(shown->model()->index(
                row, shown->tableModel().sectionOf(manualTable::Column::name)))
            .center();
    }
    void doubleClick(Side side, const QString& path) {
        QTest::mouseDClick(table(side)->viewport(), Qt::LeftButton, {}, centreOf(side, path));
    }

    testing::ModelServices fakes;
    std::shared_ptr<WorkerPool> workers = std::make_shared<WorkerPool>(4);
    std::unique_ptr<testing::ManualAccessDestination> served;
    QTemporaryDir folder;
    std::unique_ptr<AppModel> model;
    ManualDeploymentModel* manual = nullptr;
    std::unique_ptr<ViewModelFactory> factory;
    std::unique_ptr<QWidget> window;
    ManualDeploymentView* view = nullptr;
};

TEST_P(ManualScreenServerLive, BrowseUploadByADragAndDownloadByKeys) {
    // Into a folder by a double click, out by the parent row, in again and out by Ctrl+Up.
    doubleClick(Side::remote, QStringLiteral("www"));
    ASSERT_TRUE(settle([&] { return listed(Side::remote, QStringLiteral("www/index.html")); }));
    EXPECT_EQ(manual->remoteDirectory(), QStringLiteral("www"));
    doubleClick(Side::remote, QStringLiteral(".."));
    ASSERT_TRUE(settle([&] { return listed(Side::remote, QStringLiteral("readme.txt")); }));
    EXPECT_EQ(manual->remoteDirectory(), QString());
    doubleClick(Side::remote, QStringLiteral("www"));
    ASSERT_TRUE(settle([&] { return listed(Side::remote, QStringLiteral("www/index.html")); }));
    table(Side::remote)->setFocus();
    QTest::keyClick(table(Side::remote), Qt::Key_Up, Qt::ControlModifier);
    ASSERT_TRUE(
        settle([&] { return listed(Side::remote, QStringLiteral("readme.txt")) && idle(); }));

    // The local folder dragged onto the server's pane, below its rows: into the folder shown.
    ManualFileTable* local = table(Side::local);
    const QPoint from =
        local->viewport()->mapToGlobal(centreOf(Side::local, QStringLiteral("assets")));
    ManualFileTable* remote = table(Side::remote);
    const QPoint to = remote->viewport()->mapToGlobal(
        QPoint(remote->viewport()->width() / 2, remote->viewport()->height() - 20));
    QProcess pointer;
    testing::startPointerDrag(pointer, from, to);
    ASSERT_TRUE(settle([&] {
        return served->content(QStringLiteral("assets/img/logo.svg")) == "<svg/>" && idle();
    }));
    pointer.waitForFinished(10000);
    EXPECT_EQ(served->content(QStringLiteral("assets/site.css")), "body{margin:0}");
    EXPECT_EQ(served->content(QStringLiteral("assets/img/logo.svg")), "<svg/>");

    // The server's file chosen with the arrows, then Tab to its pane's "Transférer" and Space.
    // The pane follows the model on its next turn: its buttons are enabled again then.
    ManualActionButton* transfer = view->pane(Side::remote)->button(ManualPane::Action::transfer);
    ManualActionButton* refresh = view->pane(Side::remote)->button(ManualPane::Action::refresh);
    ASSERT_TRUE(settle([&] {
        return listed(Side::remote, QStringLiteral("assets")) && idle() && refresh->isEnabled();
    }));
    remote->setFocus();
    remote->setCurrentIndex(remote->model()->index(0, 0));
    const int readme = remote->tableModel().rowOf(QStringLiteral("readme.txt"));
    for (int row = 0; row < readme; ++row)
        QTest::keyClick(remote, Qt::Key_Down);
    ASSERT_EQ(remote->selectedPaths(), QStringList{QStringLiteral("readme.txt")});
    ASSERT_TRUE(settle([&] { return transfer->isEnabled(); }));
    QStringList passed;
    // Tab goes on through the footer, the grip and the help, round to the local pane and on
    // to the server pane's toolbar.
    for (int step = 0; step < 24 && window->focusWidget() != transfer; ++step) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        passed << window->focusWidget()->objectName();
    }
    ASSERT_EQ(window->focusWidget(), transfer) << passed.join(u',').toStdString();
    QTest::keyClick(transfer, Qt::Key_Space);
    const bool downloaded = settle([&] {
        return contentOf(source() + QStringLiteral("/readme.txt")) == "Lisez-moi\n" && idle();
    });
    ASSERT_TRUE(downloaded) << manual->errorMessage().value_or(QString()).toStdString() << " rows "
                            << manual->rows().size() << " pending "
                            << manual->pendingTransfer().has_value();
    EXPECT_EQ(contentOf(source() + QStringLiteral("/index.html")), "<h1>local</h1>");

    // The server's file dragged out to a file manager speaking Direct Save arrives whole.
    QTemporaryDir out;
    const QString saved = out.path() + QStringLiteral("/readme.txt");
    const QString printed = testing::dragOntoDirectSaveTarget(
        remote->viewport()->mapToGlobal(centreOf(Side::remote, QStringLiteral("readme.txt"))),
        QUrl::fromLocalFile(saved).toEncoded());
    EXPECT_TRUE(printed.contains(QStringLiteral("answer S\n"))) << printed.toStdString();
    ASSERT_TRUE(settle([&] { return contentOf(saved) == "Lisez-moi\n" && idle(); }));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("readme.txt")});
}

TEST_P(ManualScreenServerLive, SheetsRenameDeleteAndAConfirmedUpload) {
    // A rename typed in its sheet and Return.
    view->beginRename(QStringLiteral("readme.txt"), Side::remote);
    ASSERT_TRUE(settle([&] { return view->sheet(QStringLiteral("manualRename")); }));
    QDialog* renaming = view->sheet(QStringLiteral("manualRename"));
    auto* name = renaming->findChild<QLineEdit*>(QStringLiteral("name"));
    ASSERT_TRUE(name);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("lisez-moi.txt"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(settle([&] {
        return served->content(QStringLiteral("lisez-moi.txt")) == "Lisez-moi\n" && idle() &&
               listed(Side::remote, QStringLiteral("lisez-moi.txt"));
    })) << manual->errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(served->content(QStringLiteral("readme.txt")), "<missing>");

    // A folder deleted by Ctrl+Backspace and the sheet's button.
    ManualFileTable* remote = table(Side::remote);
    remote->setFocus();
    remote->clearSelection();
    remote->selectionModel()->select(
        remote->model()->index(remote->tableModel().rowOf(QStringLiteral("www")), 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(remote, Qt::Key_Backspace, Qt::ControlModifier);
    ASSERT_TRUE(settle([&] { return view->sheet(QStringLiteral("manualDeletionConfirmation")); }));
    auto* remove = view->sheet(QStringLiteral("manualDeletionConfirmation"))
                       ->findChild<QAbstractButton*>(QStringLiteral("delete"));
    ASSERT_TRUE(remove);
    ASSERT_TRUE(settle([&] { return remove->isEnabled(); }));
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_TRUE(settle([&] {
        return served->content(QStringLiteral("www/index.html")) == "<missing>" && idle() &&
               !listed(Side::remote, QStringLiteral("www"));
    })) << manual->errorMessage().value_or(QString()).toStdString();

    // An upload that asks first, confirmed by Tab to "Transférer" and Space.
    SyncProfile asking = model->profile();
    asking.confirmManualUpload = true;
    AppModelTestAccess(*model).setProfile(asking);
    ASSERT_TRUE(settle([&] { return idle(); }));
    view->viewModel().transfer({QStringLiteral("index.html")}, Side::local);
    ASSERT_TRUE(settle([&] { return view->sheet(QStringLiteral("manualTransferConfirmation")); }));
    QDialog* confirmation = view->sheet(QStringLiteral("manualTransferConfirmation"));
    // Without a window manager the sheet is made active by hand, so keys reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(confirmation));
    confirmation->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(confirmation));
    QWidget* send = confirmation->findChild<QWidget*>(QStringLiteral("confirm"));
    ASSERT_NE(send, nullptr);
    // Tab passes over a button while it is disabled.
    ASSERT_TRUE(settle([&] { return send->isEnabled() && send->isVisible(); }));
    ASSERT_TRUE(testing::tabWithinSheet(*confirmation, send));
    QTest::keyClick(send, Qt::Key_Space);
    ASSERT_TRUE(settle([&] {
        return served->content(QStringLiteral("index.html")) == "<h1>local</h1>" && idle();
    })) << manual->errorMessage().value_or(QString()).toStdString();
}

// Files selected one by one are one run of many items: each lands beside the others in the
// folder as the server spells it (a name there in the other Unicode form is replaced, not
// twinned), and nothing else is left there.
TEST_P(ManualScreenServerLive, ManySelectedFilesGoUpInOneRun) {
    served->write(QStringLiteral("www/cafe\u0301.txt"), "old");
    served->handOver();
    QStringList selection{QStringLiteral("index.html"), QStringLiteral("caf\u00e9.txt")};
    testing::writeBytes(source() + QStringLiteral("/caf\u00e9.txt"), "new");
    for (int i = 0; i < 20; ++i) {
        selection << QStringLiteral("page-%1.html").arg(i, 2, 10, QChar(u'0'));
        testing::writeBytes(source() + u'/' + selection.back(), selection.back().toUtf8());
    }
    manual->reloadPane(Side::local, true);
    ASSERT_TRUE(
        settle([&] { return listed(Side::local, QStringLiteral("page-19.html")) && idle(); }));
    view->viewModel().transfer(selection, Side::local, QStringLiteral("www"));
    ASSERT_TRUE(settle([&] {
        return served->content(QStringLiteral("www/page-19.html")) == "page-19.html" && idle();
    })) << manual->errorMessage().value_or(QString()).toStdString();
    QStringList expected{QStringLiteral("www"), QStringLiteral("www/cafe\u0301.txt"),
                         QStringLiteral("www/index.html")};
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("page-%1.html").arg(i, 2, 10, QChar(u'0'));
        expected << QStringLiteral("www/") + name;
        EXPECT_EQ(served->content(QStringLiteral("www/") + name), name.toUtf8());
    }
    EXPECT_EQ(served->content(QStringLiteral("www/cafe\u0301.txt")), "new");
    EXPECT_EQ(served->content(QStringLiteral("www/index.html")), "<h1>local</h1>");
    QStringList tree = served->tree();
    tree.removeIf([](const QString& path) { return !path.startsWith(QStringLiteral("www")); });
    expected.sort();
    tree.sort();
    EXPECT_EQ(tree, expected);
}

// A deployment of the profile while the screen shows it: both panes keep their listing while
// it runs, and the server's lists again by itself once it ends, with what was sent.
TEST_P(ManualScreenServerLive, ADeploymentKeepsThePanesAndListsTheServerAgainAfterIt) {
    SyncProfile profile = model->profile();
    profile.combinedTransferEnabled = true;
    profile.confirmAutoTransfer = false;
    AppModelTestAccess(*model).setProfiles({profile});
    AppModelTestAccess(*model).setProfile(profile);
    ASSERT_TRUE(settle([&] { return idle(); }));
    ASSERT_FALSE(listed(Side::remote, QStringLiteral("index.html")));

    model->analyzeAndTransfer();
    ASSERT_TRUE(model->phase().isBusy());
    QCoreApplication::processEvents();
    EXPECT_TRUE(listed(Side::remote, QStringLiteral("readme.txt")));
    EXPECT_TRUE(listed(Side::local, QStringLiteral("assets")));
    ASSERT_TRUE(settle([&] { return !model->phase().isBusy(); }));
    ASSERT_EQ(model->phase(), AppPhase(AppPhase::Kind::completed))
        << model->statusDetail().toStdString();
    EXPECT_EQ(served->content(QStringLiteral("index.html")), "<h1>local</h1>");

    ASSERT_TRUE(settle([&] {
        return listed(Side::remote, QStringLiteral("index.html")) && idle();
    })) << "the server's pane lists again by itself";
    EXPECT_TRUE(listed(Side::remote, QStringLiteral("assets")));
    EXPECT_TRUE(listed(Side::remote, QStringLiteral("readme.txt")));
    EXPECT_TRUE(listed(Side::local, QStringLiteral("assets")));
    EXPECT_FALSE(view->pane(Side::remote)->emptyState()->isVisible());
    EXPECT_FALSE(manual->errorMessage()) << manual->errorMessage()->toStdString();
}

// The profile's remote folder not on the server: the connection test names it and says where to
// change it.
TEST_P(ManualScreenServerLive, AMissingRemoteFolderIsNamedWithWhereToChangeIt) {
    SyncProfile profile = model->profile();
    profile.remoteRoot = profile.normalizedRemoteRoot() + QStringLiteral("/gone");
    AppModelTestAccess(*model).setProfiles({profile});
    AppModelTestAccess(*model).setProfile(profile);
    ASSERT_TRUE(settle([&] { return idle(); }));
    model->testConnection(true);
    ASSERT_TRUE(settle([&] { return !model->phase().isBusy(); }));
    EXPECT_EQ(model->connectionErrorMessage(),
              QStringLiteral("Le dossier distant « %1 » est introuvable sur le serveur. Vérifiez "
                             "le dossier distant du profil dans Profils › Dossiers.")
                  .arg(profile.normalizedRemoteRoot()));
    EXPECT_EQ(model->connectionState().kind(), ConnectionState::Kind::failed);
}

INSTANTIATE_TEST_SUITE_P(Servers, ManualScreenServerLive,
                         ::testing::Values(Server::ftp, Server::sftp),
                         [](const ::testing::TestParamInfo<Server>& info) {
                             return info.param == Server::ftp ? std::string("ProFTPD")
                                                              : std::string("OpenSSH");
                         });

} // namespace
} // namespace vistrel
