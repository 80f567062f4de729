// The WebDAV account in the model, without a server: what refuses a set-up, what a failed
// check leaves (nothing new), what removing the account takes away and keeps, and the
// commands of the restore and notice banners. The set-up against a real server is in the
// live tests of the sync page.
#include "CloudComputer.h"
#include "app/AppSettings.h"
#include "core/LocalizedText.h"
#include "support/WaitFor.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::CloudComputer;
using testing::named;

// Shared by the fixture and the expectations, so a test can compare the whole account at once and
// notice any changed field.
const CloudSyncAccount earlierAccount{QUrl(QStringLiteral("https://dav.example.org/ana/")),
                                      QStringLiteral("ana"), QByteArray(16, 's'), 600'000};

// A computer syncing through an account stored as the set-up stores one, its secrets in the
// keyring of the fakes.
struct AccountComputer : CloudComputer {
    // The settings and keyring are filled in a callback given to the base constructor, because the
    // body of this one runs only after the base is fully built.
    AccountComputer()
        : CloudComputer(
              std::make_shared<MemoryCloudTransport>(std::make_shared<MemoryCloudServer>()),
              {named("Vitrine")}, [](testing::ModelServices& fakes) {
                  fakes.services.cloudSyncAllowed = true;
                  fakes.settings->setValue(
                      cloudSyncAccountSettingsKey,
                      QJsonDocument(earlierAccount.toJson()).toJson(QJsonDocument::Compact));
                  // Saving to the keyring is asynchronous; waiting makes sure each secret is in
                  // place before anything relies on it.
                  testing::waitFor(fakes.services.keychain->savePassword(
                      QStringLiteral("earlier password"), cloudSyncPasswordAccount));
                  testing::waitFor(fakes.services.keychain->savePassword(
                      QStringLiteral("earlier key"), cloudSyncKeyAccount));
              }) {
        // Comes last, once account and secrets exist. The tests rely on sync being enabled, with a
        // first success recorded, as soon as the constructor returns.
        enable();
    }
    // An entry that is absent gives nullopt, which is how the removal test sees that a secret is
    // gone.
    std::optional<QString> secret(const QString& account) {
        return testing::waitFor(fakes.services.keychain->password(account, false));
    }
    // User, password and phrase all differ from the earlier account, so any part of a refused
    // set-up that was stored would show in a comparison.
    bool setUp(const char* address) {
        return testing::waitFor(model->cloudSync().setUpCloudAccount(
            QString::fromUtf8(address), QStringLiteral("bob"), QStringLiteral("new password"),
            QStringLiteral("new phrase")));
    }
};

TEST(AppModelCloudAccountTest, AFailedCheckSaysWhyAndChangesNothingElse) {
    AccountComputer computer;
    AppModel& model = *computer.model;
    // Without a working account to begin with, the checks that nothing changed would prove
    // nothing, so the test stops here if it is missing.
    ASSERT_TRUE(model.cloudSync().cloudSyncState().isEnabled);
    ASSERT_EQ(model.cloudSync().cloudSyncAccount(), earlierAccount);
    // Both the state in memory and the stored account are kept, since a failed check could alter
    // one without the other.
    const CloudSyncState stateBefore = model.cloudSync().cloudSyncState();
    const auto storedBefore = computer.fakes.settings->value(cloudSyncAccountSettingsKey);
    // The http address is refused for its scheme; the https one gets past that and fails when
    // connecting. The second error must also replace the first.
    struct Case {
        const char* address;
        const char* error;
    };
    // A closed port on this machine fails at once, as a server that is not there does.
    for (const Case& c : {Case{"http://dav.example.org/",
                               "L’adresse du serveur WebDAV doit commencer par « https:// »."},
                          Case{"https://127.0.0.1:1/",
                               "Le serveur WebDAV ne répond pas ou son certificat n’est pas "
                               "fiable."}}) {
        EXPECT_FALSE(computer.setUp(c.address)) << c.address;
        EXPECT_EQ(model.cloudSync().cloudAccountError(), QString::fromUtf8(c.error)) << c.address;
        // The flag has to drop after a failure as well, because while it is set no sync runs and
        // no account can be changed.
        EXPECT_FALSE(model.cloudSync().isSettingUpCloudAccount());
        EXPECT_EQ(model.cloudSync().cloudSyncAccount(), earlierAccount);
        EXPECT_EQ(computer.fakes.settings->value(cloudSyncAccountSettingsKey), storedBefore);
        EXPECT_EQ(model.cloudSync().cloudSyncState(), stateBefore);
        // The new secrets must not overwrite the old ones before the check has succeeded, or the
        // earlier account could no longer sync.
        EXPECT_EQ(computer.secret(cloudSyncPasswordAccount), QStringLiteral("earlier password"));
        EXPECT_EQ(computer.secret(cloudSyncKeyAccount), QStringLiteral("earlier key"));
        EXPECT_TRUE(model.cloudSync().cloudTransport());
    }
    // Before, the reason stayed in the language it was first said in.
    const QString lastError = QStringLiteral("Le serveur WebDAV ne répond pas ou son certificat "
                                             "n’est pas fiable.");
    // Makes sure a translation exists; if both texts were equal, the next expectation would pass
    // without showing anything.
    ASSERT_NE(localizedText(lastError, AppLanguage::english), lastError);
    model.chooseLanguage(AppLanguage::english);
    EXPECT_EQ(model.cloudSync().cloudAccountError(),
              localizedText(lastError, AppLanguage::english));
    // Going back must give the first text again, so the translation has to start from the French
    // sentence and not from the English one shown in between.
    model.chooseLanguage(AppLanguage::french);
    EXPECT_EQ(model.cloudSync().cloudAccountError(), lastError);
    // The earlier account still syncs.
    computer.syncNow();
    // Equal to a default activity, so the failed set-ups have left neither a running sync nor an
    // error behind.
    EXPECT_EQ(model.cloudSync().cloudSyncActivity(), CloudSyncActivity{});
    model.cloudSync().clearCloudAccountError();
    EXPECT_EQ(model.cloudSync().cloudAccountError(), std::nullopt);
}

TEST(AppModelCloudAccountTest, NoSetUpOrRemovalWhileAnotherOperationHoldsTheModel) {
    AccountComputer computer;
    AppModel& model = *computer.model;
    AppModelTestAccess access(model);
    struct Case {
        const char* what;
        std::function<void(bool)> hold;
    };
    // Each hold takes true to begin the blocking operation and false to end it. The lambdas use
    // access by reference, so they must not outlive this test.
    const Case cases[] = {
        {"an analysis",
         [&](bool on) { access.setPhase(on ? AppPhase(AppPhase::Kind::analyzing) : AppPhase()); }},
        {"a transfer",
         [&](bool on) {
             access.setPhase(on ? AppPhase(AppPhase::Kind::transferring) : AppPhase());
         }},
        {"the quit", [&](bool on) { access.setIsTerminating(on); }},
        {"a reset", [&](bool on) { access.setIsResettingConfiguration(on); }},
        {"another check", [&](bool on) { access.setIsSettingUpCloudAccount(on); }},
    };
    for (const Case& c : cases) {
        c.hold(true);
        EXPECT_FALSE(model.cloudSync().canChangeCloudAccount()) << c.what;
        // This address would give an error at once if it were checked, so the empty error below
        // shows that the refusal came before any check.
        EXPECT_FALSE(computer.setUp("http://dav.example.org/")) << c.what;
        EXPECT_EQ(model.cloudSync().cloudAccountError(), std::nullopt)
            << c.what << ": refused, not checked";
        EXPECT_FALSE(testing::waitFor(model.cloudSync().removeCloudAccount())) << c.what;
        EXPECT_EQ(model.cloudSync().cloudSyncAccount(), earlierAccount) << c.what;
        // Released before the next case, so that each operation is shown to block on its own.
        c.hold(false);
    }
    // With everything released the account may be changed again, so none of the refusals has left
    // a lasting block.
    EXPECT_TRUE(model.cloudSync().canChangeCloudAccount());
    // No run starts while an account is being checked: its secrets may be changing.
    access.setIsSettingUpCloudAccount(true);
    EXPECT_FALSE(model.cloudSync().canRunCloudSync());
    access.setIsSettingUpCloudAccount(false);
    EXPECT_TRUE(model.cloudSync().canRunCloudSync());
}

TEST(AppModelCloudAccountTest, ATestProgramMaySetUpNoAccountAtAll) {
    // Built without a transport and without cloudSyncAllowed, unlike AccountComputer, so cloud
    // sync is not available.
    CloudComputer computer(nullptr, {named("Vitrine")});
    EXPECT_FALSE(computer.model->cloudSync().cloudSyncAvailable());
    EXPECT_FALSE(testing::waitFor(computer.model->cloudSync().setUpCloudAccount(
        QStringLiteral("https://127.0.0.1:1/"), QStringLiteral("a"), QStringLiteral("b"),
        QStringLiteral("c"))));
    // A refusal for this reason leaves no message: no check took place that could have failed.
    EXPECT_EQ(computer.model->cloudSync().cloudAccountError(), std::nullopt);
}

TEST(AppModelCloudAccountTest, RemovingTheAccountEndsSyncAndKeepsTheProfiles) {
    AccountComputer computer;
    AppModel& model = *computer.model;
    // A copy taken before the removal, to compare with the profiles afterwards.
    const std::vector<SyncProfile> profiles = model.profiles();
    // At least one sync has succeeded, so the empty state expected below is a real change and not
    // the starting point.
    ASSERT_TRUE(model.cloudSync().cloudSyncState().lastSuccessAt);
    ASSERT_TRUE(testing::waitFor(model.cloudSync().removeCloudAccount()));
    // Lets work already under way finish, so that a late write bringing the old state back would
    // be caught below.
    computer.settle();
    EXPECT_EQ(model.cloudSync().cloudSyncState(), CloudSyncState{});
    // The stored state has to be cleared too, or the next start would load the old one.
    EXPECT_EQ(loadCloudSyncState(*computer.fakes.settings), CloudSyncState{});
    EXPECT_FALSE(model.cloudSync().cloudTransport());
    // The loop may be absent, cancelled or finished; the test fails only if it is still live.
    EXPECT_FALSE(model.cloudSync().cloudSyncLoopTask() &&
                 !model.cloudSync().cloudSyncLoopTask()->isCancelled() &&
                 !model.cloudSync().cloudSyncLoopTask()->isFinished());
    EXPECT_EQ(model.cloudSync().cloudSyncAccount(), std::nullopt);
    EXPECT_FALSE(computer.fakes.settings->value(cloudSyncAccountSettingsKey));
    // Both secrets leave the keyring together with the account, as they serve nothing once it is
    // gone.
    EXPECT_EQ(computer.secret(cloudSyncPasswordAccount), std::nullopt);
    EXPECT_EQ(computer.secret(cloudSyncKeyAccount), std::nullopt);
    EXPECT_EQ(model.profiles(), profiles);
    // A second removal reports false, so the result tells whether an account was really removed.
    EXPECT_FALSE(testing::waitFor(model.cloudSync().removeCloudAccount()))
        << "nothing left to remove";
}

TEST(AppModelCloudAccountTest, SeeingANoticeOpensThePageTheChangeConcerns) {
    CloudComputer computer(nullptr, {named("Vitrine")});
    AppModel& model = *computer.model;
    AppModelTestAccess access(model);
    using Page = AppModel::ProfilePage;
    struct Case {
        bool toLocal;
        bool serverChanged;
        bool remoteRootChanged;
        bool protections;
        Page page;
    };
    // The rows fix an order of precedence: a switch to local wins over everything, then a changed
    // server, then a changed remote root, and protections come last. The first row sets all four
    // and still expects the location page; the last sets none and falls back to protections.
    const Case cases[] = {
        {true, true, true, true, Page::location},
        {false, true, true, true, Page::connection},
        {false, false, true, true, Page::location},
        {false, false, false, true, Page::protections},
        {false, false, false, false, Page::protections},
    };
    for (const Case& c : cases) {
        // Starts from a section and a page that no case expects, so an unchanged view cannot pass
        // for a correct one.
        model.selectSection(AppSection::deployment);
        model.selectProfilePage(Page::session);
        CloudSyncNotice notice;
        notice.profileName = QStringLiteral("Vitrine");
        notice.change.toLocal = c.toLocal;
        notice.change.serverChanged = c.serverChanged;
        notice.change.remoteRootChanged = c.remoteRootChanged;
        if (c.protections)
            notice.change.weakenedProtections = {QStringLiteral(".env")};
        access.setCloudSyncNotice(notice);
        model.cloudSync().showCloudSyncNoticeChange();
        EXPECT_EQ(model.selectedProfilePage(), c.page) << int(c.page);
        EXPECT_EQ(model.selectedSection(), AppSection::profiles);
        // Following a notice also closes it, so no separate dismissal is needed.
        EXPECT_EQ(model.cloudSync().cloudSyncNotice(), std::nullopt);
    }
    // A removal has nowhere to lead.
    CloudSyncNotice removed;
    // The profile is gone, so there is no page to open and the section must stay where it was.
    removed.kind = CloudSyncNotice::Kind::removed;
    model.selectSection(AppSection::deployment);
    access.setCloudSyncNotice(removed);
    model.cloudSync().showCloudSyncNoticeChange();
    EXPECT_EQ(model.selectedSection(), AppSection::deployment);
    model.cloudSync().dismissCloudSyncNotice();
    EXPECT_EQ(model.cloudSync().cloudSyncNotice(), std::nullopt);
}

TEST(AppModelCloudAccountTest, ClosingAWaitingRestoreStopsFurtherWaitsAndARestoredOneDoesNot) {
    CloudComputer computer(nullptr, {named("Vitrine")});
    AppModel& model = *computer.model;
    AppModelTestAccess access(model);
    // Tried first, while the flag is still false; after the waiting case it would be true whatever
    // this dismissal did.
    CloudRestorePresentation restored;
    restored.kind = CloudRestorePresentation::Kind::restored;
    access.setCloudRestore(restored);
    model.cloudSync().dismissCloudRestore();
    EXPECT_EQ(model.cloudSync().cloudRestore(), std::nullopt);
    EXPECT_FALSE(model.cloudSync().cloudRestoreWaitingDismissed());
    // Closing the banner while a restore is still awaited is taken as a wish not to wait again, so
    // the choice is remembered. A finished restore has nothing left to wait for.
    access.setCloudRestore(CloudRestorePresentation{CloudRestorePresentation::Kind::waiting});
    model.cloudSync().dismissCloudRestore();
    EXPECT_EQ(model.cloudSync().cloudRestore(), std::nullopt);
    EXPECT_TRUE(model.cloudSync().cloudRestoreWaitingDismissed());
}

} // namespace
} // namespace vistrel
