// The destination browser of the session page on real destinations, driven with QTest: ProFTPD
// in plain FTP and explicit FTPS, OpenSSH, and a local target folder. It lists each folder
// through the destination's kept session, folders first and then in people's order, without
// the links; goes in and back up to the root; refuses inline a name no rule may hold; protects
// a folder for the session and closes. The served tree stays as it was. Run under
// scripts/with-ftp-servers and scripts/with-sshd.
#include "app/AppModelFixture.h"
#include "app/AppSettings.h"
#include "app/AppTestSupport.h"
#include "app/CompositionRoot.h"
#include "app/viewmodels/SessionBrowserViewModel.h"
#include "app/viewmodels/SessionProtectionsViewModel.h"
#include "core/TaskHandle.h"
#include "core/WorkerPool.h"
#include "support/WaitFor.h"
#include "transport/contract/ManualAccessDestinations.h"
#include "transport/sftp/SFTPService.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/MiddleElidedText.h"
#include "ui/rules/RowList.h"
#include "ui/rules/RulePageParts.h"
#include "ui/rules/SessionProtectionsView.h"
#include "ui/rules/SessionRemoteBrowser.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ManualAccessDestination;

// Each value is one run of the same test. Note the mapping in SetUp(): ftps uses
// RemoteProtocol::ftp, while ftpPlain is the unencrypted one.
enum class Destination { ftpPlain, ftps, sftp, local };

// The name serves twice: as the suffix of the test and as part of the folder asked of the server.
// It must therefore keep to plain letters, which GoogleTest requires of test names, and differ for
// each value.
std::string nameOf(Destination destination) {
    switch (destination) {
    case Destination::ftpPlain:
        return "ftp";
    case Destination::ftps:
        return "ftps";
    case Destination::sftp:
        return "sftp";
    case Destination::local:
        return "local";
    }
    return {};
}

// The model's services come from the test support, but the transports are the application's own,
// so the listings really go through FTP, SFTP or the file system.
class SessionBrowserLive : public ::testing::TestWithParam<Destination> {
protected:
    void SetUp() override {
        const QString testName = QString::fromStdString(nameOf(GetParam()));
        const QString source = m_folder.path() + QStringLiteral("/source");
        ASSERT_TRUE(QDir().mkpath(source));
        testing::writeBytes(source + QStringLiteral("/index.html"), "home");
        m_fakes.clock->setPassesPauses(true);
        m_fakes.clock->setNow(Date::fromDateTime(QDateTime::currentDateTimeUtc()));

        // The local run needs no server: its target is a folder next to the source, and the
        // factory is given only the local maker. m_destination stays null, which serve() checks.
        if (GetParam() == Destination::local) {
            m_served = m_folder.path() + QStringLiteral("/target");
            ASSERT_TRUE(QDir().mkpath(m_served));
            const QString appFiles = m_folder.path() + QStringLiteral("/app");
            ASSERT_TRUE(QDir().mkpath(appFiles));
            m_fakes.settings->setValue(settingsKeys::appFilesRootBookmark,
                                       testing::folderBookmark(appFiles));
            m_fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
                nullptr, nullptr, localTransportMaker(m_fakes.settings, m_fakes.clock));
            m_profile = testing::localTargetProfile(source, m_served);
        } else {
            m_destination = GetParam() == Destination::sftp
                                ? testing::sftpDestination()
                                : testing::ftpDestination(GetParam() == Destination::ftps
                                                              ? RemoteProtocol::ftp
                                                              : RemoteProtocol::ftpPlain);
            // The skip leaves SetUp() before the model exists. TearDown() still runs, and its
            // resets do nothing on empty pointers.
            if (!m_destination->isAvailable())
                GTEST_SKIP() << "needs scripts/with-ftp-servers and scripts/with-sshd";
            m_destination->reset(QStringLiteral("session-browser-") + testName);
            m_served = m_destination->served();
            // An unset or empty variable becomes no file at all, rather than an empty path.
            const QString caFile = qEnvironmentVariable("VISTREL_FTP_CA_FILE");
            m_fakes.services.transportFactory = std::make_shared<DestinationTransportFactory>(
                ftpTransportMaker(m_fakes.clock,
                                  caFile.isEmpty() ? std::nullopt : std::optional<QString>(caFile)),
                sftpTransportMaker(m_workers, m_fakes.clock), nullptr);
            // This replaces the whole profile, so the name and the source folder are set after it,
            // and the password is stored last, under the account the finished profile gives.
            m_profile = m_destination->profile();
            m_profile.name = QStringLiteral("Site");
            m_profile.sourcePath = source;
            m_profile.sourceBookmark = testing::folderBookmark(source);
            testing::waitFor(m_fakes.services.keychain->savePassword(
                m_destination->password(), m_profile.credentialAccount()));
        }
        // The tree must be complete before the connection test and the first listing, because
        // m_before is taken at the end of this call.
        serve();

        m_model = m_fakes.makeModel();
        AppModelTestAccess access(*m_model);
        access.setAutomaticSavingEnabled(false);
        // The list, the selection and the open profile are set to the same profile, so the model
        // is consistent before it connects.
        access.setProfiles({m_profile});
        access.setSelectedProfileID(m_profile.id);
        access.setProfile(m_profile);
        m_model->testConnection(false);
        settleOperations();
        // The browser tests need a connection that has been checked. If it failed, the run stops
        // here with the model's own message rather than later in a listing.
        ASSERT_EQ(m_model->connectionState().kind(), ConnectionState::Kind::trusted)
            << m_model->phase().message().toStdString();
    }
    // Takes things down from the outside in: the page refers to the view model, and the view model
    // to the model. The events are run in between so that pending deletions happen while the view
    // model still exists.
    void TearDown() override {
        m_window.reset();
        settle();
        m_viewModel.reset();
        m_model.reset();
    }

    // The tree the browser is shown: two folders, two files numbered as people count, a
    // name no rule may hold, and a link, which is never offered.
    void serve() {
        // mkpath() makes the missing parents too, so "site/images" also creates "site".
        for (const char* folder : {"zeta", "site/images"})
            ASSERT_TRUE(QDir().mkpath(m_served + u'/' + QLatin1String(folder)));
        for (const char* file : {"img2.png", "img10.png", "a*b.txt", "site/index.html",
                                 "site/images/logo.png", "zeta/notes.txt"})
            testing::writeBytes(m_served + u'/' + QLatin1String(file), "bytes");
        ASSERT_TRUE(
            QFile::link(QStringLiteral("img2.png"), m_served + QStringLiteral("/lien.png")));
        // Comes after the last write, since the destination is handed over with everything in it.
        if (m_destination)
            m_destination->handOver();
        m_before = tree();
    }
    // Lists names only, not contents, and includes hidden entries and links. The walk has no fixed
    // order, so the names are sorted to make two lists comparable.
    QStringList tree() const {
        QStringList names;
        QDirIterator walk(m_served,
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext())
            names << QDir(m_served).relativeFilePath(walk.next());
        names.sort();
        return names;
    }

    // One operation may start another, so it waits until the model is no longer busy. A missing
    // handle, or the same one twice, fails the test instead of looping for ever.
    void settleOperations() {
        std::shared_ptr<TaskHandle> waited;
        while (m_model->phase().isBusy()) {
            const std::shared_ptr<TaskHandle> running = m_model->operationTask();
            ASSERT_TRUE(running && running != waited) << "busy with no operation running";
            testing::waitFor(running->wait());
            waited = running;
        }
    }
    // Handling an event can post new ones, hence several turns. Deferred deletions are sent
    // explicitly because processEvents() doesn't deliver them here.
    static void settle() {
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // There may be no listing under way, in which case there is nothing to wait for. The page is
    // settled before the error is read, so the rows are up to date for the caller.
    static void awaitListing(SessionRemoteBrowser& browser) {
        if (const std::shared_ptr<TaskHandle> listing = browser.browser().listing())
            testing::waitFor(listing->wait());
        settle();
        ASSERT_FALSE(browser.browser().state().error) << browser.errorText()->text().toStdString();
    }
    static QStringList shown(const SessionRemoteBrowser& browser) {
        QStringList names;
        const QAbstractItemModel* entries = browser.entries()->model();
        for (int row = 0; row < entries->rowCount(); ++row)
            names << entries->index(row, 0).data().toString();
        return names;
    }
    // indexOf() gives -1 for a name that isn't shown, and the check stops there instead of
    // selecting an invalid row.
    static void select(SessionRemoteBrowser& browser, const QString& name) {
        const int row = int(shown(browser).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        browser.entries()->setFocus();
        browser.entries()->setCurrentIndex(browser.entries()->model()->index(row, 0));
        settle();
    }
    // A mouse event on a hidden or disabled button would simply do nothing, so both are checked
    // first and the failure shows at its cause.
    static void click(QAbstractButton* button) {
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle();
    }

    // The view model is kept in a member before the page is built on it, and the page belongs to
    // the window. TearDown() relies on this split of ownership.
    SessionProtectionsView* openPage() {
        auto* made = new SessionProtectionsViewModel(*m_model);
        m_viewModel.reset(made);
        m_window = std::make_unique<QWidget>();
        setEnvironmentLanguage(m_window.get(), AppLanguage::french);
        auto* layout = new QVBoxLayout(m_window.get());
        auto* page = new SessionProtectionsView(*made, true, m_window.get());
        layout->addWidget(page);
        m_window->resize(860, 1000);
        m_window->show();
        // EXPECT is used because this function returns a value, and GoogleTest's ASSERT macros
        // only work in functions that return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        settle();
        return page;
    }

    testing::ModelServices m_fakes;
    std::shared_ptr<WorkerPool> m_workers = std::make_shared<WorkerPool>();
    std::unique_ptr<ManualAccessDestination> m_destination;
    QTemporaryDir m_folder;
    QString m_served;
    QStringList m_before;
    SyncProfile m_profile{QUuid::createUuid(), QString()};
    // Members are destroyed in reverse order, so the window goes before the view model and the
    // view model before the model, the same order as in TearDown().
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<QObject> m_viewModel;
    std::unique_ptr<QWidget> m_window;
};

// One walk through the whole sheet: list, go in, come back up, be refused, then protect. Each move
// waits for its listing before anything is read.
TEST_P(SessionBrowserLive, ListsInPeoplesOrderGoesInAndUpAndProtectsAFolderForTheSession) {
    SessionProtectionsView* page = openPage();
    click(page->addButton());
    SessionRemoteBrowser* browser = page->browser();
    ASSERT_TRUE(browser);
    awaitListing(*browser);
    // Plain text order would put "img10.png" before "img2.png", since "1" sorts before "2". The
    // root holds six entries, and without the link five are shown.
    EXPECT_EQ(shown(*browser), (QStringList{QStringLiteral("site"), QStringLiteral("zeta"),
                                            QStringLiteral("a*b.txt"), QStringLiteral("img2.png"),
                                            QStringLiteral("img10.png")}))
        << "folders first, numbers as people count them, the link left out";

    // In with Return, down by the folder's own part, then up by Alt+Up and the button.
    select(*browser, QStringLiteral("site"));
    QTest::keyClick(browser->entries(), Qt::Key_Return);
    awaitListing(*browser);
    EXPECT_EQ(browser->location()->fullText(), QStringLiteral("site"));
    EXPECT_EQ(shown(*browser),
              (QStringList{QStringLiteral("images"), QStringLiteral("index.html")}));
    browser->openRow(0);
    awaitListing(*browser);
    EXPECT_EQ(browser->location()->fullText(), QStringLiteral("site/images"));
    EXPECT_EQ(shown(*browser), QStringList{QStringLiteral("logo.png")});
    browser->entries()->setFocus();
    QTest::keyClick(browser->entries(), Qt::Key_Up, Qt::AltModifier);
    awaitListing(*browser);
    EXPECT_EQ(browser->location()->fullText(), QStringLiteral("site"));
    click(browser->parentButton());
    awaitListing(*browser);
    // Two steps up from "site/images" lead to the root, where there is nothing above to go to.
    EXPECT_FALSE(browser->parentButton()->isEnabled());
    click(browser->refreshButton());
    awaitListing(*browser);
    EXPECT_EQ(shown(*browser).size(), 5);

    // The server's own name no rule may hold: said in the sheet, which stays open.
    select(*browser, QStringLiteral("a*b.txt"));
    click(browser->protectButton());
    // The same pointer means the same sheet: it was neither closed nor opened anew. The refusal
    // stays inside it, with no error on the model and no rule added.
    ASSERT_EQ(page->browser(), browser);
    EXPECT_TRUE(browser->refusalText()->isVisible());
    EXPECT_FALSE(m_model->errorMessage());
    EXPECT_TRUE(m_model->rules().sessionProtectionRules().empty());

    select(*browser, QStringLiteral("zeta"));
    click(browser->protectButton());
    settle();
    EXPECT_FALSE(page->browser());
    ASSERT_EQ(m_model->rules().sessionProtectionRules().size(), 1u);
    EXPECT_EQ(m_model->rules().sessionProtectionRules().front().kind,
              ProtectionRuleKind::directoryPath);
    // The pattern is the path from the destination's root, so a folder at the top is just its
    // name.
    EXPECT_EQ(m_model->rules().sessionProtectionRules().front().pattern, QStringLiteral("zeta"));
    EXPECT_EQ(page->temporaryProtections()->model()->rowCount(), 1);
    EXPECT_EQ(tree(), m_before) << "browsing and protecting change nothing served";
}

// The third argument names each run through nameOf(), so a failure shows its destination instead
// of a number.
INSTANTIATE_TEST_SUITE_P(Destinations, SessionBrowserLive,
                         ::testing::Values(Destination::ftpPlain, Destination::ftps,
                                           Destination::sftp, Destination::local),
                         [](const ::testing::TestParamInfo<Destination>& info) {
                             return nameOf(info.param);
                         });

} // namespace
} // namespace vistrel
