// Pictures of the profile editor page in the states a user meets, through the picture harness
// (French light and dark, Italian and the long-text table; cut-off texts fail the test).
#include "ui/deployment/ConnectionStatusControl.h"
#include "ui/deployment/DeploymentHeader.h"
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ManualGlyphButtons.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/design/StatusPill.h"
#include "ui/profiles/ProfileActionBar.h"
#include "ui/profiles/ProfileCard.h"
#include "ui/profiles/ProfileDeploymentView.h"
#include "ui/profiles/ProfileViewFixture.h"

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::ProfileViewFixture;
using testing::sftpProfile;

// The two differ in name and id, so the picker has a second item beside the edited profile.
std::vector<SyncProfile> twoProfiles() {
    return {sftpProfile(), completeProfile(QStringLiteral("Blog"))};
}

// Same fields as the SFTP profile, its host included, but for the name and the protocol. The
// protocol alone makes it a folder-to-folder profile, and DeletionAndEncryptionAlerts tests that
// same field to name its pictures.
SyncProfile localProfile() {
    SyncProfile local = sftpProfile();
    local.name = QStringLiteral("Site local");
    local.connectionProtocol = RemoteProtocol::local;
    return local;
}

void picture(ProfileViewFixture& f, const QString& state,
             AppTextSize size = AppTextSize::standard) {
    // Callers change the model and come straight here. The changes reach the page through the
    // event loop, so without this turn the first picture could show the state before them.
    f.settle();
    testing::pictureStandardVariants(f.window, state, size);
}

// Pictures `open()`'s window (an alert, a popover) in each variant, the page put in the variant
// first so the window is worded as a person would get it, then closed with `close`.
void pictureOpened(ProfileViewFixture& f, const QString& state,
                   const std::function<QWidget*()>& open, const std::function<void()>& close) {
    // Each variant gets a window opened anew. One kept open from variant to variant would not show
    // how it is worded and laid out at its opening.
    for (const testing::PictureVariant& variant : testing::picturedVariants()) {
        SCOPED_TRACE(variant.name().toStdString());
        testing::applyVariant(f.window, variant);
        f.settle();
        QWidget* opened = open();
        // A failed assertion leaves this helper only, not the test that called it. The page then
        // stays in the variant it was in, and the caller goes on.
        ASSERT_NE(opened, nullptr);
        f.settle();
        testing::pictureState(*opened, state, variant);
        // Closing comes before the next variant is applied, and the settle after it also runs
        // deferred deletions, so the old window is gone when `open` is called again.
        close();
        f.settle();
    }
    // The last variant may have left another language or theme on the page. Going back to the
    // first standard one gives whatever the caller does next a known start.
    testing::applyVariant(f.window, testing::standardVariants().front());
}

TEST(ProfileViewScreens, EachTab) {
    ProfileViewFixture f(twoProfiles());
    const std::pair<ProfilePage, const char*> pages[] = {
        {ProfilePage::connection, "connection"}, {ProfilePage::location, "location"},
        {ProfilePage::deployment, "deployment"}, {ProfilePage::protections, "protections"},
        {ProfilePage::exclusions, "exclusions"}, {ProfilePage::session, "session"}};
    for (const auto& [page, name] : pages) {
        // One fixture serves all six pages, as choosing a page leaves the profiles alone. The name
        // ends up in the picture's state, for example "tab-connection".
        f.model->selectProfilePage(page);
        picture(f, QStringLiteral("tab-") + QLatin1String(name));
    }
}

TEST(ProfileViewScreens, NoProfileAtEachTextSize) {
    // The empty list is spelled out because leaving the argument out would load one SFTP profile.
    // Empty makes the fixture take a fresh model instead of a loaded library.
    ProfileViewFixture f(std::vector<SyncProfile>{});
    for (const AppTextSize size : {AppTextSize::small, AppTextSize::standard, AppTextSize::large})
        picture(f, QStringLiteral("no-profile"), size);
}

TEST(ProfileViewScreens, NoneSelected) {
    ProfileViewFixture f(twoProfiles());
    // The profiles stay in the model and only the selection goes, which is a different state from
    // having no profile. The unseen mark is added to show it on a tab bar that is disabled.
    f.access().setSelectedProfileID(std::nullopt);
    f.access().setUnseenRulePages({ProfilePage::protections});
    picture(f, QStringLiteral("none-selected"));
}

TEST(ProfileViewScreens, NarrowWindows) {
    ProfileViewFixture f(twoProfiles());
    f.access().setUnseenRulePages({ProfilePage::exclusions});
    f.model->selectProfilePage(ProfilePage::deployment);
    // The selected title only, then symbols alone, and the actions without their titles.
    for (const int width : {760, 640, 560, 460, 400}) {
        // The same window is narrowed step by step, and the settle inside picture() lets the page
        // rearrange before it is drawn.
        f.window.resize(width, 900);
        picture(f, QStringLiteral("narrow-%1").arg(width));
    }
}

TEST(ProfileViewScreens, TheCardWideAndStackedAtEachTextSize) {
    for (const AppTextSize size : {AppTextSize::small, AppTextSize::standard, AppTextSize::large}) {
        // The card stands side by side from a width of 1404 at large text, the highest of the
        // three limits, so 1520 leaves 116 for the margins. At 1000 the window is below even the
        // lowest limit, 1080 at small text, so the card is stacked at each size.
        ProfileViewFixture wide(twoProfiles(), QSize(1520, 800));
        picture(wide, QStringLiteral("card-wide"), size);
        ProfileViewFixture stacked(twoProfiles(), QSize(1000, 800));
        picture(stacked, QStringLiteral("card-stacked"), size);
    }
}

TEST(ProfileViewScreens, UnsavedAndBusy) {
    ProfileViewFixture f(twoProfiles());
    // Saving by hand is set before the edit, so the new host stays unsaved and the save button is
    // there to be pictured.
    f.access().setAutomaticSavingEnabled(false);
    f.model->updateProfileField(&SyncProfile::host, QStringLiteral("elsewhere.example.org"));
    picture(f, QStringLiteral("unsaved"));
    // This builds on the state above: the change is still unsaved while the connection is tested,
    // so the save button shows but is disabled.
    f.access().setPhase(AppPhase::Kind::testingConnection);
    f.access().setConnectionState(ConnectionState::Kind::checking);
    picture(f, QStringLiteral("busy"));
}

// A failed connection on the folders page: the pill, which has the keyboard's focus, leads to
// the reason shown above the folders.
TEST(ProfileViewScreens, AFailedConnectionOnTheFoldersPage) {
    ProfileViewFixture f(twoProfiles());
    const QString refused = QStringLiteral("Le serveur SFTP refuse la connexion. Vérifiez l’hôte "
                                           "et le port.");
    f.access().setConnectionState(ConnectionState::failed(refused));
    f.access().setConnectionErrorMessage(refused);
    f.model->selectProfilePage(ProfilePage::location);
    // The failure has to reach the header first, since the pill becomes a control only then.
    f.settle();
    f.view->header()->status()->pill()->setFocus(Qt::TabFocusReason);
    picture(f, QStringLiteral("folders-connection-failed"));
}

TEST(ProfileViewScreens, DeletionAndEncryptionAlerts) {
    for (const SyncProfile& edited : {sftpProfile(), localProfile()}) {
        ProfileViewFixture f({edited, completeProfile(QStringLiteral("Blog"))});
        // The protocol names the pictures because the loop holds the profile alone: a local one
        // gives "delete-local", the SFTP one "delete-server".
        const QString state = edited.connectionProtocol == RemoteProtocol::local
                                  ? QStringLiteral("delete-local")
                                  : QStringLiteral("delete-server");
        pictureOpened(
            f, state,
            [&] {
                // The alert is read right after the click, so it must open without blocking. An
                // alert that ran its own event loop would keep mouseClick() from returning.
                QTest::mouseClick(f.view->actionBar()->button(ProfileActionBar::Action::remove),
                                  Qt::LeftButton);
                return static_cast<QWidget*>(f.view->deletionAlert());
            },
            [&] { f.view->deletionAlert()->reject(); });
    }
    ProfileViewFixture f(twoProfiles());
    pictureOpened(
        f, QStringLiteral("encryption-required"),
        [&] {
            QTest::mouseClick(f.view->actionBar()->button(ProfileActionBar::Action::remove),
                              Qt::LeftButton);
            // The encryption alert is reached only by way of the deletion alert. Its button is
            // looked up by the text of the window's current language: the bare French words would
            // match nothing in the Italian variant, and the click would go through a null pointer.
            testing::buttonReading(f.view->deletionAlert(),
                                   environmentText(&f.window, Fr::text("Exporter puis supprimer")))
                ->click();
            return static_cast<QWidget*>(f.view->encryptionAlert());
        },
        [&] { f.view->encryptionAlert()->reject(); });
}

TEST(ProfileViewScreens, TheDeploymentPage) {
    struct Case {
        QString name;
        SyncProfile profile;
        AutoRemoteConflictPolicy policy;
        bool combined;
    };
    // Each kind of destination meets the three conflict policies, and combined transfers are on
    // only with the "ask" policy, which gives six pictures rather than twelve.
    const std::vector<Case> cases{
        {QStringLiteral("server-local-policy"), sftpProfile(), AutoRemoteConflictPolicy::local,
         false},
        {QStringLiteral("server-remote-policy"), sftpProfile(), AutoRemoteConflictPolicy::remote,
         false},
        {QStringLiteral("server-ask-combined"), sftpProfile(), AutoRemoteConflictPolicy::ask, true},
        {QStringLiteral("local-local-policy"), localProfile(), AutoRemoteConflictPolicy::local,
         false},
        {QStringLiteral("local-remote-policy"), localProfile(), AutoRemoteConflictPolicy::remote,
         false},
        {QStringLiteral("local-ask-combined"), localProfile(), AutoRemoteConflictPolicy::ask, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        SyncProfile profile = c.profile;
        profile.autoRemoteConflictPolicy = c.policy;
        profile.combinedTransferEnabled = c.combined;
        // The same in all six cases, so the pictures differ only by destination, policy and
        // combined transfers.
        profile.confirmManualDownload = false;
        // Tall enough for the whole page.
        ProfileViewFixture f({profile}, QSize(1000, 1400));
        f.model->selectProfilePage(ProfilePage::deployment);
        picture(f, QStringLiteral("deployment-") + c.name);
    }
}

TEST(ProfileViewScreens, ALongNameInTheDeploymentHelp) {
    SyncProfile profile = sftpProfile();
    // Over a hundred characters, so the help that quotes the name has to wrap it in each variant.
    profile.name = QStringLiteral("Le site de l’association des amis du patrimoine de la vallée, "
                                  "version de préproduction hébergée chez le nouveau prestataire");
    ProfileViewFixture f({profile});
    f.model->selectProfilePage(ProfilePage::deployment);
    f.settle();
    auto* page = qobject_cast<ProfileDeploymentView*>(f.view->page(ProfilePage::deployment));
    ASSERT_NE(page, nullptr);
    InfoPopoverButton* help = page->header()->helpButton();
    pictureOpened(
        f, QStringLiteral("long-name-help"),
        [&] {
            // The popover is asked for after showHelp() in every variant, as the one from the
            // variant before has been hidden by then.
            help->showHelp();
            return static_cast<QWidget*>(help->popover());
        },
        [&] { help->hideHelp(); });
}

} // namespace
} // namespace vistrel
