// A new profile set up on the connection and folders pages against a real OpenSSH server,
// driven with QTest only, beside the shell's prompts: protocols picked, the fields typed, the
// served folder typed in place and the source chosen in the folder dialog, the test, the
// server's key offered before any login and trusted, then the library and the keyring as they
// were saved. And a trusted profile duplicated on the editor page: the copy connects by itself
// with the password the keyring gave without asking. Run under scripts/with-sshd.
#include "app/AppModelFixture.h"
#include "app/CompositionRoot.h"
#include "app/ConnectionFixture.h"
#include "app/FakeFileDialogs.h"
#include "app/viewmodels/DeploymentPathsViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/Uuid.h"
#include "core/WorkerPool.h"
#include "platform/InMemoryCredentialStore.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "support/WidgetDriving.h"
#include "transport/sftp/LiveServer.h"
#include "transport/sftp/SFTPService.h"
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/deployment/DeploymentPathColumn.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/EditableDeploymentPathField.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/StatusPill.h"
#include "ui/design/Switch.h"
#include "ui/profiles/ConnectionView.h"
#include "ui/profiles/LocationView.h"
#include "ui/profiles/ProfileActionBar.h"
#include "ui/profiles/ProfileView.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/shell/RootPrompts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::buttonReading;
using testing::pick;

// Bounds that only turn a hang into a failure.
constexpr int settleBound = 30'000;

void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The model's services on fakes but for the real SFTP transport, on workers of the test's own,
// with the clock at the present and passing the pauses it is asked for.
struct LiveServices {
    testing::ModelServices fakes;
    std::shared_ptr<WorkerPool> workers = std::make_shared<WorkerPool>();

    explicit LiveServices(std::shared_ptr<CredentialStore> keyring) {
        fakes.services.keychain = std::move(keyring);
        fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));
        fakes.clock->setPassesPauses(true);
        fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
            nullptr, sftpTransportMaker(workers, fakes.clock), nullptr);
    }
};

void settle() {
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

TEST(ProfilePagesSftpLive, ANewProfileIsConnectedAndItsServerTrusted) {
    const testing::LiveServer server = testing::LiveServer::fromEnvironment();
    if (server.port == 0)
        GTEST_SKIP() << "needs scripts/with-sshd";
    testing::preparePictures();

    const auto keyring = std::make_shared<InMemoryCredentialStore>();
    LiveServices live(keyring);
    testing::ModelServices& fakes = live.fakes;
    // The desktop's folder dialog, answered with a real folder to publish.
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());
    const auto chooser = std::make_shared<testing::FakeFolderChooser>();
    chooser->answer = site.path();
    fakes.services.folderChooser = chooser;
    const SyncProfile fresh(QUuid::createUuid(), QStringLiteral("Nouveau profil"));
    std::unique_ptr<AppModel> model = fakes.makeLoadedModel({fresh});
    ASSERT_EQ(model->profile().id, fresh.id);

    ProfileEditorViewModel viewModel(*model);
    DeploymentPathsViewModel paths(*model);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* page = new ConnectionView(viewModel, &window);
    layout->addWidget(page);
    auto* folders = new LocationView(viewModel, paths, &window);
    layout->addWidget(folders);
    setEnvironmentLanguage(&window, AppLanguage::french);
    const ViewModelFactory viewModels(*model);
    RootPrompts prompts(viewModels, &window);
    window.resize(1800, 1100);
    window.show();
    settle();

    pick(page->protocolMenu(), QStringLiteral("FTPS - TLS explicite"));
    settle();
    EXPECT_EQ(page->portField()->text(), QStringLiteral("21"));
    pick(page->protocolMenu(), QStringLiteral("SFTP"));
    settle();
    EXPECT_EQ(page->portField()->text(), QStringLiteral("22"));
    pick(page->protocolMenu(), QStringLiteral("FTP - non chiffré"));
    settle();
    QMessageBox* plain = page->plainFTPAlert();
    ASSERT_TRUE(plain);
    QTest::mouseClick(buttonReading(plain, QStringLiteral("Annuler")), Qt::LeftButton);
    settle();
    EXPECT_EQ(page->protocolMenu()->currentText(), QStringLiteral("SFTP"));
    EXPECT_EQ(model->profile().connectionProtocol, RemoteProtocol::sftp);

    type(page->hostField(), QStringLiteral("127.0.0.1"));
    type(page->portField(), QString::number(server.port));
    type(page->usernameField(), server.user);
    type(page->passwordField(), server.password);
    settle();
    // The typed password reaches the keyring with the automatic save of the last keystroke.
    testing::waitFor(model->waitForConfigurationSaves());
    ASSERT_EQ(model->profile().host, QStringLiteral("127.0.0.1"));
    ASSERT_EQ(model->profile().port, server.port);
    ASSERT_EQ(model->profile().username, server.user);

    // The served folder typed in place of the remote path.
    QWidget* remotePath = folders->remoteColumn()->pathArea();
    QTest::mouseDClick(remotePath, Qt::LeftButton, {}, remotePath->rect().center());
    settle();
    EditableDeploymentPathField* remoteEditor = folders->remoteEditor();
    ASSERT_TRUE(remoteEditor);
    ASSERT_EQ(window.focusWidget(), remoteEditor) << "typed into at once";
    QTest::keyClicks(remoteEditor, server.root);
    QTest::keyClick(remoteEditor, Qt::Key_Return);
    settle();
    EXPECT_FALSE(folders->remoteEditor());
    EXPECT_EQ(model->profile().normalizedRemoteRoot(), server.root);
    EXPECT_EQ(folders->remotePathLabel()->fullText(), server.root);
    // The source chosen in the folder dialog.
    QTest::mouseClick(folders->sourceColumn()->chooseButton(), Qt::LeftButton);
    ASSERT_TRUE(folders->folderTask());
    testing::waitFor(folders->folderTask()->wait());
    settle();
    ASSERT_EQ(chooser->requests.size(), 1u);
    EXPECT_EQ(model->profile().sourcePath, site.path());
    EXPECT_TRUE(model->profile().sourceBookmark.has_value());
    EXPECT_FALSE(model->errorMessage()) << model->errorMessage().value_or(QString()).toStdString();

    const QString attempt = QStringLiteral("userauth-request");
    const int attemptsBefore = server.logLinesContaining(attempt);
    const int acceptedBefore = server.logLinesContaining(QStringLiteral("Accepted password"));
    QTest::mouseClick(page->testButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.hostKeyAlert() != nullptr; }, settleBound))
        << model->statusDetail().toStdString();
    QMessageBox* hostKey = prompts.hostKeyAlert();
    const QString offered = model->pendingHostKeyFingerprint().value_or(QString());
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(hostKey->informativeText().contains(offered));
    // The server was only asked for its key: no login was tried with the typed password.
    EXPECT_EQ(server.logLinesContaining(attempt), attemptsBefore);
    EXPECT_EQ(server.logLinesContaining(QStringLiteral("Accepted password")), acceptedBefore);

    QTest::mouseClick(buttonReading(hostKey, QStringLiteral("Faire confiance")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return model->connectionState().kind() == ConnectionState::Kind::trusted &&
                   !model->phase().isBusy();
        },
        settleBound))
        << model->statusDetail().toStdString();
    settle();
    EXPECT_EQ(page->passwordStatusTitle()->text(), QStringLiteral("Mot de passe valide"));
    const QString shown = page->fingerprintText()->toPlainText();
    EXPECT_EQ(shown, offered);
    EXPECT_TRUE(server.fingerprintEd25519.contains(shown) ||
                server.fingerprintEcdsa.contains(shown) || server.fingerprintRsa.contains(shown))
        << shown.toStdString();
    EXPECT_EQ(
        server.logLinesContainingOnceThere(QStringLiteral("Accepted password"), acceptedBefore + 1),
        acceptedBefore + 1);

    // What was saved: the library read back from its file, the password in the keyring.
    testing::waitFor(model->waitForConfigurationSaves());
    const ProfileConfiguration saved =
        testing::waitFor(fakes.services.configStore->loadConfiguration(false));
    ASSERT_EQ(saved.profiles.size(), 1u);
    const SyncProfile& stored = saved.profiles.front();
    EXPECT_EQ(stored.id, fresh.id);
    EXPECT_EQ(stored.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(stored.port, server.port);
    EXPECT_EQ(stored.username, server.user);
    EXPECT_EQ(stored.pinnedHostKeyFingerprint, offered);
    EXPECT_EQ(stored.normalizedRemoteRoot(), server.root);
    EXPECT_EQ(stored.sourcePath, site.path());
    EXPECT_EQ(stored.sourceBookmark, model->profile().sourceBookmark);
    const QString account = QStringLiteral("profile:") + uuidText(fresh.id, UuidCase::lower);
    EXPECT_EQ(testing::waitFor(keyring->password(account, false)), server.password);
}

TEST(ProfilePagesSftpLive, ACopyOfATrustedProfileConnectsByItself) {
    const testing::LiveServer server = testing::LiveServer::fromEnvironment();
    if (server.port == 0)
        GTEST_SKIP() << "needs scripts/with-sshd";
    testing::preparePictures();

    const auto keyring = std::make_shared<testing::RecordingKeychain>();
    LiveServices live(keyring);
    testing::ModelServices& fakes = live.fakes;
    SyncProfile trusted = server.profile(server.fingerprintEd25519);
    trusted.name = QStringLiteral("Site");
    keyring->put(server.password, trusted.credentialAccount());
    std::unique_ptr<AppModel> model = fakes.makeLoadedModel({trusted});
    ASSERT_EQ(model->profile().id, trusted.id);
    // The start-up's own test of the saved profile is not what this is about.
    if (const auto running = model->operationTask())
        testing::waitFor(running->wait());

    ViewModelFactory factory(*model);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new ProfileView(factory, &window);
    layout->addWidget(view);
    setEnvironmentLanguage(&window, AppLanguage::french);
    RootPrompts prompts(factory, &window);
    window.resize(1000, 900);
    window.show();
    settle();

    keyring->reads.clear();
    const int acceptedBefore = server.logLinesContaining(QStringLiteral("Accepted password"));
    ManualActionButton* duplicate = view->actionBar()->button(ProfileActionBar::Action::duplicate);
    ASSERT_TRUE(duplicate->isEnabled());
    QTest::mouseClick(duplicate, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->profiles().size() == 2; }, settleBound));
    const SyncProfile copy = model->profiles().back();
    EXPECT_EQ(copy.name, QStringLiteral("Site (1)"));
    EXPECT_EQ(model->profile().id, copy.id);
    EXPECT_EQ(copy.pinnedHostKeyFingerprint, server.fingerprintEd25519);

    // Nobody presses anything: the copy is tested as it appears, and the server lets it in.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return model->connectionState().kind() == ConnectionState::Kind::trusted &&
                   !model->phase().isBusy();
        },
        settleBound))
        << model->statusDetail().toStdString();
    settle();
    EXPECT_EQ(model->profile().id, copy.id);
    EXPECT_EQ(view->header()->status()->pill()->title(), QStringLiteral("Connexion sécurisée"));
    EXPECT_EQ(prompts.hostKeyAlert(), nullptr);
    EXPECT_EQ(
        server.logLinesContainingOnceThere(QStringLiteral("Accepted password"), acceptedBefore + 1),
        acceptedBefore + 1);
    ASSERT_FALSE(keyring->reads.empty());
    for (const testing::RecordingKeychain::Read& read : keyring->reads)
        EXPECT_FALSE(read.allowInteraction) << read.account.toStdString();

    // The password went to the copy's own account with the save.
    testing::waitFor(model->waitForConfigurationSaves());
    EXPECT_EQ(testing::waitFor(keyring->password(copy.credentialAccount(), false)),
              server.password);
    delete view;
}

} // namespace
} // namespace vistrel
