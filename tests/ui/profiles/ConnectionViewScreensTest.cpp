// Pictures of the connection page in each state a user meets, through the picture harness
// (French light and dark, Italian and the long-text table; cut-off texts fail the test).
#include "ui/design/InfoPopoverButton.h"
#include "ui/design/ProfilePageHeader.h"
#include "ui/profiles/ConnectionViewFixture.h"

#include <QLineEdit>

namespace vistrel {
namespace {

using testing::ConnectionViewFixture;
using PasswordState = AppModel::PasswordCredentialState;

// Saved host key of the "trusted" case; the fixture's default profile has none.
const QString pin = QStringLiteral("SHA256:9HbU7Ye0XzQ1iRv2Lq5mKc8sTnWp3dFgAo6bJyEuVxM");

// Settles before taking the pictures, because the cases change the model directly and the page
// follows only once events are processed. The state's name tells one set of pictures from another.
void picture(ConnectionViewFixture& f, const QString& state) {
    f.settle();
    testing::pictureStandardVariants(f.window, state);
}

// Builds a new fixture for each case, arranges it and pictures it, so nothing set for one state
// shows in the next. Most cases write model state through the test access instead of reaching it
// by a real connection.
TEST(ConnectionViewScreens, ServerStates) {
    struct Case {
        QString name;
        // Runs on a page already shown and settled with the default SFTP profile, so it only needs
        // to set what differs.
        std::function<void(ConnectionViewFixture&)> arrange;
    };
    const std::vector<Case> cases{
        {QStringLiteral("sftp-new"),
         [](ConnectionViewFixture& f) {
             // Keeps the id of the selected profile but drops its other settings. The edited
             // profile and the list are both replaced, so that they agree.
             SyncProfile fresh(f.model.profile().id, QStringLiteral("Nouveau profil"));
             f.access().setProfile(fresh);
             f.access().setProfiles({fresh});
             f.access().setPasswordCredentialState(PasswordState::missing);
         }},
        {QStringLiteral("typed-unsaved"),
         [](ConnectionViewFixture& f) {
             // A draft takes several values together: nothing stored, text in the input, editing
             // under way and changes waiting to be saved.
             f.access().setPasswordCredentialState(PasswordState::missing);
             f.access().setPasswordInput(QStringLiteral("secret"));
             f.access().setIsEditingPassword(true);
             f.access().setConfigurationNeedsSaving(true);
         }},
        {QStringLiteral("trusted"),
         [](ConnectionViewFixture& f) {
             SyncProfile pinned = f.model.profile();
             pinned.pinnedHostKeyFingerprint = pin;
             f.access().setProfile(pinned);
             f.access().setPasswordCredentialState(PasswordState::valid);
             f.access().setHasStoredPasswordMetadata(true);
             f.access().setConnectionState(ConnectionState::Kind::trusted);
         }},
        {QStringLiteral("error"),
         [](ConnectionViewFixture& f) {
             f.access().setPasswordCredentialState(PasswordState::invalid);
             // The message and the failed state are separate values of the model, so both are set,
             // with the same text.
             f.access().setConnectionErrorMessage(
                 QStringLiteral("Le serveur a refusé l’identifiant ou le mot de passe."));
             f.access().setConnectionState(ConnectionState::failed(
                 QStringLiteral("Le serveur a refusé l’identifiant ou le mot de passe.")));
         }},
        {QStringLiteral("testing"),
         [](ConnectionViewFixture& f) {
             // No connection is attempted: the phase and the connection state are set by hand,
             // which holds the page in the middle of a test.
             f.access().setPhase(AppPhase::Kind::testingConnection);
             f.access().setConnectionState(ConnectionState::Kind::checking);
             f.access().setPasswordCredentialState(PasswordState::storedUnverified);
         }},
        {QStringLiteral("inline-messages"),
         [](ConnectionViewFixture& f) {
             f.settle();
             // Typed into the real fields, because a refused value is not stored in the model and
             // so can't be set there. The host receives three refused characters: a space, @ and
             // /.
             QTest::keyClicks(f.page->hostField(), QStringLiteral(" @/"));
             // Selected first so the digits replace the present port instead of joining it; 70000
             // lies above the highest port, 65535.
             f.page->portField()->selectAll();
             QTest::keyClicks(f.page->portField(), QStringLiteral("70000"));
         }},
        {QStringLiteral("ftps"),
         [](ConnectionViewFixture& f) { f.model.changeProtocol(RemoteProtocol::ftpsImplicit); }},
        {QStringLiteral("ftp-plain"),
         [](ConnectionViewFixture& f) { f.model.changeProtocol(RemoteProtocol::ftpPlain); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ConnectionViewFixture f;
        c.arrange(f);
        picture(f, c.name);
    }
}

// One set of pictures per state of the stored password, on an otherwise unchanged SFTP profile.
TEST(ConnectionViewScreens, EachPasswordState) {
    for (const PasswordState state :
         {PasswordState::checking, PasswordState::missing, PasswordState::storedUnverified,
          PasswordState::valid, PasswordState::invalid, PasswordState::inaccessible}) {
        ConnectionViewFixture f;
        f.access().setPasswordCredentialState(state);
        // Named by the enumerator's number, so reordering PasswordState renames these pictures.
        picture(f, QStringLiteral("password-") + QString::number(int(state)));
    }
}

// Pictures a local target without a folder, then with one whose long path, with spaces and
// accents, puts the row's layout to the test.
TEST(ConnectionViewScreens, LocalTargets) {
    for (const bool chosen : {false, true}) {
        ConnectionViewFixture f;
        SyncProfile local = f.model.profile();
        // Set on a copy that replaces the profile, without going through changeProtocol.
        local.connectionProtocol = RemoteProtocol::local;
        if (chosen) {
            local.targetPath = QStringLiteral(
                "/media/ada/Sauvegardes/Sites publiés/Boutique de la rue des Lilas/version en "
                "ligne");
            local.targetBookmark = QByteArray("bookmark");
        }
        f.access().setProfile(local);
        picture(f, chosen ? QStringLiteral("local-target") : QStringLiteral("local-no-target"));
    }
}

// The alert and the help explanation are windows of their own: each is opened in every
// variant of the page and pictured as it stands over it.
TEST(ConnectionViewScreens, TheAlertAndTheHelp) {
    // The same page serves every variant, so each turn has to close the alert and the help it
    // opened before the next one starts.
    ConnectionViewFixture f;
    f.settle();
    for (const testing::PictureVariant& variant : testing::picturedVariants()) {
        testing::applyVariant(f.window, variant);
        // The entry is looked up by position because its text changes with the variant's language.
        // The menu runs SFTP, explicit FTPS, implicit FTPS, unencrypted FTP, so index 3 is the one
        // that asks for confirmation.
        testing::pickProtocol(f.page->protocolMenu(), f.page->protocolMenu()->itemText(3));
        QMessageBox* alert = f.page->plainFTPAlert();
        ASSERT_TRUE(alert);
        testing::pictureState(*alert, QStringLiteral("plain-ftp-alert"), variant);
        // Declining keeps the profile on SFTP. Were the alert accepted, choosing the same entry in
        // the next variant would ask nothing and the assertion above would fail.
        alert->reject();
        // Lets the closed alert be deleted before the help is opened.
        f.settle();

        InfoPopoverButton* help = f.page->header()->helpButton();
        help->showHelp();
        ASSERT_TRUE(help->popover());
        testing::pictureState(*help->popover(), QStringLiteral("help"), variant);
        help->hideHelp();
    }
}

} // namespace
} // namespace vistrel
