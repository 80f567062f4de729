// The sync page as a user drives it, against the lighttpd of scripts/with-webdav and the
// fresh keyring of scripts/with-secret-service, offscreen: the form typed key by key and
// checked, the switch, the first-sync sheet on a second computer, the bad accounts that must
// leave the first one syncing, and the removal.
#include "SyncScreenFixture.h"
#include "app/viewmodels/SyncViewModel.h"
#include "platform/SecretServiceCredentialStore.h"
#include "support/ScreenPictures.h"
#include "support/WaitFor.h"
#include "sync/WebDavLiveSupport.h"
#include "ui/design/MotionPreference.h"
#include "ui/design/Switch.h"
#include "ui/sync/CloudSyncActivationSheet.h"
#include "ui/sync/SyncAccountSection.h"
#include "ui/sync/SyncView.h"

#include <QApplication>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::LiveWebDav;

// The accented letter and the spaces make the typed form and the key derivation work on more than
// plain ASCII letters.
const QString passphrase = QStringLiteral("une phrase secrète partagée");

// The session's keyring, refusing on request to store the sync key as a keyring that is
// full or locked meanwhile would: the password before it is taken.
class KeyRefusingKeyring final : public CredentialStore {
public:
    // Takes over a share of the real keyring. Reads and deletions go straight through to it, so
    // what the model reads is what the session's keyring holds.
    explicit KeyRefusingKeyring(std::shared_ptr<CredentialStore> keyring)
        : m_keyring(std::move(keyring)) {}
    // Off by default, which makes this a plain pass-through. A test may turn it on and off while
    // the model runs, because each save looks at it afresh.
    bool refusesKey = false;
    QCoro::Task<bool> hasPassword(QString account) override {
        co_return co_await m_keyring->hasPassword(std::move(account));
    }
    QCoro::Task<std::optional<QString>> password(QString account, bool interaction) override {
        co_return co_await m_keyring->password(std::move(account), interaction);
    }
    QCoro::Task<void> savePassword(QString password, QString account) override {
        // The test comes before anything is moved or awaited, so a refused key never reaches the
        // keyring and the key stored earlier stays there. Other accounts still save, which leaves
        // a change of account half done: password accepted, key refused. The exception reaches the
        // caller when it awaits the task.
        if (refusesKey && account == cloudSyncKeyAccount)
            throw std::runtime_error("the keyring refused the item");
        co_await m_keyring->savePassword(std::move(password), std::move(account));
    }
    QCoro::Task<void> deletePassword(QString account) override {
        co_await m_keyring->deletePassword(std::move(account));
    }

private:
    std::shared_ptr<CredentialStore> m_keyring;
};

// One computer: its own library and settings, the session's keyring, the page in a window.
struct LiveComputer {
    // Builds the whole computer and returns once its page is exposed and its start-up work has
    // ended. A shorter deadline lets a test meet a slow server without the full wait.
    explicit LiveComputer(const char* profile,
                          std::chrono::milliseconds deadline = webDavRequestDeadline) {
        testing::preparePictures();
        setApplicationReducesMotion(true);
        // The store is held twice: the model goes through the refusing wrapper, while secret()
        // reads this one directly and so sees what was really stored.
        keyring = std::make_shared<SecretServiceCredentialStore>(std::make_shared<WorkerPool>(2));
        refusing = std::make_shared<KeyRefusingKeyring>(keyring);
        fakes.services.keychain = refusing;
        fakes.services.cloudSyncAllowed = true;
        fakes.services.cloudSetup.extraCAFile = LiveWebDav::caFile();
        // The transfer timeout follows a deadline that is shorter than it and otherwise keeps its
        // usual value, so one transfer is never given longer than the whole request.
        fakes.services.cloudSetup.transferTimeout = std::min(deadline, webDavTransferTimeout);
        fakes.services.cloudSetup.requestDeadline = deadline;
        // The services are filled in above because the model is made from them here.
        model = fakes.makeLoadedModel({testing::completeProfile(QString::fromUtf8(profile))});
        viewModels = std::make_unique<ViewModelFactory>(*model);
        auto* layout = new QVBoxLayout(&window);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        page = new SyncView(*viewModels);
        // The scroll area takes ownership of the page and the window's layout that of the scroll
        // area, so page is a plain pointer that lives as long as window.
        scroll->setWidget(page);
        layout->addWidget(scroll);
        window.resize(760, 1000);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }
    // An open sheet is closed first, then the running sync and the saves are waited for while the
    // model still exists. The last turn of the event loop handles what the model's end has posted.
    ~LiveComputer() {
        if (page->sheet())
            page->sheet()->reject();
        settle();
        model.reset();
        QCoreApplication::processEvents();
    }
    void settle() {
        // One round is not enough, since an event may start a sync, its end may ask for a save,
        // and either may post new events. The sync task is fetched again in each round, so one
        // started by the previous round is waited for too.
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::processEvents();
            testing::waitFor(vistrel::waitFor(model->cloudSync().cloudSyncTask()));
            testing::waitFor(model->waitForConfigurationSaves());
        }
    }
    SyncAccountSection& account() { return *page->accountSection(); }
    // Types the account as a user would, key by key, over what the fields held.
    void type(const QUrl& address, const QString& user, const QString& password,
              const QString& phrase) {
        for (const auto& [field, text] : {std::pair{account().addressField(), address.toString()},
                                          std::pair{account().userField(), user},
                                          std::pair{account().passwordField(), password},
                                          std::pair{account().passphraseField(), phrase}}) {
            field->setFocus();
            // Selecting everything before Backspace empties the field whatever it held, such as
            // the passphrase a failed check leaves in place. Without it the new text would be
            // added to the old.
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            // One key event per character: accents and apostrophes have no key code of their own.
            for (const QChar c : text) {
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    // The line edit inserts the event's text and not its key, so an unknown key
                    // code is enough. Each event carries one UTF-16 unit: "è" is a single press
                    // and release.
                    QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QCoreApplication::sendEvent(field, &key);
                }
            }
        }
    }
    // "Vérifier et enregistrer", then the check's end.
    void check() {
        QTest::mouseClick(account().submitButton(), Qt::LeftButton);
        // The click must have started the work by the time it returns, otherwise there is nothing
        // to wait for. A failure here leaves only this method, and the test goes on to its own
        // expectations.
        ASSERT_TRUE(account().work());
        testing::waitFor(vistrel::waitFor(account().work()));
        settle();
    }
    // Reads the real keyring past the wrapper and without allowing interaction. An item that is
    // not there comes back as nullopt, which the removal test relies on.
    std::optional<QString> secret(const QString& name) {
        return testing::waitFor(keyring->password(name, false));
    }

    // Declared first so that it is destroyed last, after the model and the page built on its
    // services.
    testing::ModelServices fakes;
    std::shared_ptr<SecretServiceCredentialStore> keyring;
    std::shared_ptr<KeyRefusingKeyring> refusing;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<ViewModelFactory> viewModels;
    QWidget window;
    SyncView* page = nullptr;
};

class SyncPageLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both the server and the keyring must be there, and the variable must be exactly "1".
        // Skipping in SetUp also keeps the test body from running, so address is never used empty.
        if (!LiveWebDav::available() || qgetenv("VISTREL_TEST_KEYRING") != "1")
            GTEST_SKIP() << "run under scripts/with-secret-service scripts/with-webdav";
        address = LiveWebDav::freshAddress();
    }
    // The reduced motion set by LiveComputer is application-wide and would otherwise carry over
    // into later tests.
    void TearDown() override { setApplicationReducesMotion(false); }
    QUrl address;
};

TEST_F(SyncPageLiveTest, TwoComputersMeetThroughTheCheckedAccountAndPartWithIt) {
    LiveComputer first("Vitrine");
    first.type(address, LiveWebDav::user(), LiveWebDav::password(), passphrase);
    first.check();
    ASSERT_EQ(first.model->cloudSync().cloudAccountError(), std::nullopt);
    // A check that passes folds the form into the account line and empties both secret fields. A
    // failed one keeps the form and the typed passphrase, as the next test expects.
    EXPECT_FALSE(first.account().isFormShown());
    EXPECT_EQ(first.account().accountLine()->text(),
              QStringLiteral("Compte : %1 · %2").arg(LiveWebDav::user(), address.toString()));
    EXPECT_TRUE(first.account().passwordField()->text().isEmpty());
    EXPECT_TRUE(first.account().passphraseField()->text().isEmpty());
    EXPECT_EQ(first.secret(cloudSyncPasswordAccount), LiveWebDav::password());
    EXPECT_TRUE(first.secret(cloudSyncKeyAccount).has_value());
    // The raw stored bytes are searched, so a secret would be found under whatever field name it
    // had been written.
    const std::optional<QByteArray> stored =
        first.fakes.settings->data(cloudSyncAccountSettingsKey);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->contains(LiveWebDav::password().toUtf8())) << "no secret in the settings";
    EXPECT_FALSE(stored->contains(passphrase.toUtf8()));

    // The switch: the run shows, then its success today.
    QTest::mouseClick(first.page->syncSwitch(), Qt::LeftButton);
    // A single turn of the event loop, not settle(), which would wait for the run to end and miss
    // the text shown during it.
    QCoreApplication::processEvents();
    EXPECT_EQ(first.page->statusText()->text(), QStringLiteral("Synchronisation…"));
    first.settle();
    EXPECT_TRUE(first.model->cloudSync().cloudSyncState().isEnabled);
    // Only the beginning is compared, because the time that follows depends on when the test runs.
    EXPECT_TRUE(first.page->statusText()->text().startsWith(
        QStringLiteral("À jour · 1 profil(s) · aujourd’hui")))
        << first.page->statusText()->text().toStdString();

    // A second computer with its own profile is asked how to start.
    LiveComputer second("Blog");
    // The passphrase has to be the first computer's: the server already holds data under it, and
    // another one is refused at the check.
    second.type(address, LiveWebDav::user(), LiveWebDav::password(), passphrase);
    second.check();
    ASSERT_EQ(second.model->cloudSync().cloudAccountError(), std::nullopt);
    QTest::mouseClick(second.page->syncSwitch(), Qt::LeftButton);
    // settle() returns although the sheet is open, because the run does not start until the user
    // has chosen there.
    second.settle();
    auto* sheet = second.page->sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
    EXPECT_EQ(
        sheet->summary()->text(),
        QStringLiteral("Le serveur WebDAV contient 1 profil(s). Cet ordinateur en contient 1."));
    testing::pictureStandardVariants(*sheet, QStringLiteral("live-sheet"));
    QTest::mouseClick(sheet->activateButton(), Qt::LeftButton);
    second.settle();
    // The second computer has just sent its profile, but the first has no reason to look again by
    // itself, so it is told to sync. Vitrine and Blog then make 1 + 1 = 2 profiles on each side.
    first.model->cloudSync().syncCloudNow();
    first.settle();
    EXPECT_EQ(second.model->profiles().size(), 2u);
    EXPECT_EQ(first.model->profiles().size(), 2u);
    // Equality with a default activity means that no run is under way and that none has left a
    // failure behind.
    EXPECT_EQ(first.model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});
    EXPECT_EQ(second.model->cloudSync().cloudSyncActivity(), CloudSyncActivity{});

    // "Retirer le compte…": sync off, the secrets gone, the profiles kept.
    QTest::mouseClick(first.account().removeButton(), Qt::LeftButton);
    first.settle();
    auto* alert = qobject_cast<QMessageBox*>(first.account().removalAlert());
    ASSERT_TRUE(alert);
    // The button is found by its object name, which does not change with the language of its
    // label.
    alert->findChild<QPushButton*>(QStringLiteral("remove"))->click();
    // The removal runs as the same work() task as a check, so its end is awaited in the same way.
    testing::waitFor(vistrel::waitFor(first.account().work()));
    first.settle();
    EXPECT_FALSE(first.model->cloudSync().cloudSyncState().isEnabled);
    // Both computers use the session's one keyring, so the second has lost these items as well.
    // Nothing after this point may ask it to sync.
    EXPECT_EQ(first.secret(cloudSyncPasswordAccount), std::nullopt);
    EXPECT_EQ(first.secret(cloudSyncKeyAccount), std::nullopt);
    EXPECT_FALSE(first.fakes.settings->value(cloudSyncAccountSettingsKey));
    EXPECT_EQ(first.model->profiles().size(), 2u);
}

TEST_F(SyncPageLiveTest, EveryBadAccountLeavesTheFirstOneSyncing) {
    LiveComputer first("Vitrine");
    first.type(address, LiveWebDav::user(), LiveWebDav::password(), passphrase);
    first.check();
    ASSERT_EQ(first.model->cloudSync().cloudAccountError(), std::nullopt);
    // Set on the model without the switch. The address is fresh and holds no profiles yet, so no
    // choice has to be made in a sheet.
    first.model->cloudSync().setCloudSyncEnabled(true);
    first.settle();
    ASSERT_TRUE(first.model->cloudSync().cloudSyncState().isEnabled);
    // The key as the good account stored it. Each case compares with it, so a rejected account
    // that replaced the key would show.
    const std::optional<QString> key = first.secret(cloudSyncKeyAccount);

    QUrl localhost = address;
    localhost.setHost(QStringLiteral("localhost")); // the certificate names 127.0.0.1 only
    QUrl closed = address;
    // The host and certificate stay right and only the connection fails, which gives the same
    // message as the certificate mismatch above.
    closed.setPort(1);
    const QString refusedByKeyring =
        QStringLiteral("Le trousseau du bureau n’a pas pu enregistrer les informations du compte.");
    const QString unreachable =
        QStringLiteral("Le serveur WebDAV ne répond pas ou son certificat n’est pas fiable.");
    // One attempt at changing the account and the message it must end with; what names the case in
    // a failure.
    struct Case {
        const char* what;
        QUrl address;
        QString password;
        QString phrase;
        QString error;
    };
    // Each case departs from the working account in one respect, so its message can come from that
    // cause alone. The user name is the right one throughout.
    const Case cases[] = {
        {"a wrong password", address, QStringLiteral("pas le bon"), passphrase,
         QStringLiteral("Le serveur WebDAV a refusé l’identifiant ou le mot de passe.")},
        {"a wrong passphrase", address, LiveWebDav::password(), QStringLiteral("une autre phrase"),
         QStringLiteral("La phrase secrète ne correspond pas à celle des autres ordinateurs.")},
        {"a server ignoring If-Match", LiveWebDav::through(u"refuse-if-match", address),
         LiveWebDav::password(), passphrase,
         QStringLiteral("Ce serveur WebDAV ne protège pas les modifications concurrentes et ne "
                        "peut pas servir à la synchronisation.")},
        {"a name the certificate does not hold", localhost, LiveWebDav::password(), passphrase,
         unreachable},
        {"a closed port", closed, LiveWebDav::password(), passphrase, unreachable},
        {"a keyring refusing the key", address, LiveWebDav::password(), passphrase,
         refusedByKeyring},
    };
    for (const Case& c : cases) {
        // The last case is the account itself, which the keyring then refuses half-way.
        first.refusing->refusesKey = c.error == refusedByKeyring;
        // Opens the form again on an account in use. The cancel at the end of the turn closes it,
        // so each case starts from the account line.
        QTest::mouseClick(first.account().changeButton(), Qt::LeftButton);
        first.type(c.address, LiveWebDav::user(), c.password, c.phrase);
        first.check();
        EXPECT_EQ(first.account().errorLabel()->text(), c.error) << c.what;
        EXPECT_EQ(first.account().passphraseField()->text(), c.phrase) << c.what << ": kept";
        // The account in use must still be the first one, not the address just typed, and the
        // checks below want its two secrets unchanged.
        EXPECT_EQ(first.model->cloudSync().cloudSyncAccount()->address, address) << c.what;
        EXPECT_EQ(first.secret(cloudSyncPasswordAccount), LiveWebDav::password()) << c.what;
        EXPECT_EQ(first.secret(cloudSyncKeyAccount), key) << c.what;
        EXPECT_TRUE(first.model->cloudSync().cloudSyncState().isEnabled) << c.what;
        // The stored account must still be able to sync, not merely look intact. In the last case
        // the keyring is still refusing the key, but that concerns saving it, not reading it.
        first.model->cloudSync().syncCloudNow();
        first.settle();
        EXPECT_EQ(first.model->cloudSync().cloudSyncActivity(), CloudSyncActivity{}) << c.what;
        QTest::mouseClick(first.account().cancelButton(), Qt::LeftButton);
        first.settle();
    }
    // Shows that the proxy really refused a conditional request in the If-Match case, so its
    // message was not reached by another path.
    EXPECT_FALSE(LiveWebDav::faults(u"if-match-refused", address).isEmpty());
    LiveWebDav::expectNoProxyErrors();
    testing::pictureStandardVariants(first.window, QStringLiteral("live-after-bad-accounts"));
}

} // namespace
} // namespace vistrel
