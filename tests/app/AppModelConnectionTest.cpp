/*
 * Checks the connection test from its start conditions to its result, against a fake destination
 * and a fake keyring. For an SSH server without a pinned key, the test first fetches the host key
 * with no password; trusting it pins the key and starts a second test, which looks up the password
 * and logs in. Errors from the keyring, the destination or the model's own checks end up in the
 * phase, connection state, status text and banners, and the tests compare these together. Where
 * the state during a test matters, the destination's gate is closed, the model is inspected, and
 * the gate is opened again.
 */
#include "app/ConnectionFixture.h"
#include "model/ErrorMessages.h"
#include "model/LocalDestinationError.h"
#include "model/MissingPasswordError.h"
#include "platform/KeychainError.h"
#include "transport/common/SFTPConnectionError.h"
#include "transport/common/TransportCodes.h"
#include "transport/ftp/FTPConnectionError.h"
#include "transport/sftp/SFTPError.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::Connection;
using testing::FakeDestination;
using testing::sftpProfile;
using PasswordState = AppModel::PasswordCredentialState;

const QString approvalHint =
    QStringLiteral("Vérifiez l’empreinte avant de faire confiance à ce serveur.");

// No password may leave the machine before the user has approved the server's key. The three rows
// differ only in where a password could come from, and in none of them is it sent or even read
// from the keyring.
TEST(AppModelConnectionTest, FirstContactOffersTheHostKeyWithoutAnyPassword) {
    struct Case {
        const char* name;
        bool typed;
        bool stored;
    };
    for (const Case& c : {Case{"typed password", true, false}, Case{"saved password", false, true},
                          Case{"no password at all", false, false}}) {
        SCOPED_TRACE(c.name);
        Connection connection(sftpProfile());
        if (c.typed)
            AppModelTestAccess(*connection.model).setPasswordInput(QStringLiteral("secret"));
        if (c.stored)
            connection.storePassword(QStringLiteral("secret"));
        // Taken after the row's setup and before the test, so that it compares only what the test
        // itself does to the state.
        const auto stateBefore = connection.model->passwordCredentialState();

        connection.test();

        // Stops the row here if no call was made, since the next lines index into the list.
        ASSERT_EQ(connection.destination->calls.size(), 1u);
        EXPECT_TRUE(connection.destination->calls[0].password.isEmpty());
        EXPECT_TRUE(connection.keychain->reads.empty());
        const QString key = connection.destination->hostKey;
        EXPECT_EQ(connection.model->pendingHostKeyFingerprint(), key);
        EXPECT_EQ(connection.model->connectionState(), ConnectionState::needsHostKeyApproval(key));
        // Waiting for approval is not a failure: the phase returns to ready and neither error
        // message is set. The question is carried by the connection state and the pending
        // fingerprint.
        EXPECT_EQ(connection.model->phase(), AppPhase(AppPhase::Kind::ready));
        EXPECT_EQ(connection.model->statusDetail(), approvalHint);
        EXPECT_FALSE(connection.model->connectionErrorMessage());
        EXPECT_FALSE(connection.model->errorMessage());
        EXPECT_EQ(connection.model->passwordCredentialState(), stateBefore);
        // The offered key is only pending. Nothing is pinned until trustPendingHostKey is called.
        EXPECT_FALSE(connection.profile().pinnedHostKeyFingerprint);
    }
}

// Approval is one step for the user but two for the model: it pins the key in the profile, then
// runs the test again by itself. This second run is the one that needs the password.
TEST(AppModelConnectionTest, TrustingPinsTheKeyAndTheRetestLogsIn) {
    Connection connection(sftpProfile());
    connection.storePassword(QStringLiteral("secret"));
    // The first test runs as a background one. The read with interaction allowed, checked below,
    // can therefore come only from the retest.
    connection.test(false);
    ASSERT_TRUE(connection.model->pendingHostKeyFingerprint());

    connection.model->trustPendingHostKey();
    // The retest is started by trustPendingHostKey, not by this test, so its end has to be waited
    // for before anything is checked.
    connection.settle();

    const QString key = connection.destination->hostKey;
    EXPECT_EQ(connection.profile().pinnedHostKeyFingerprint, key);
    EXPECT_FALSE(connection.model->pendingHostKeyFingerprint());
    // The pin reaches the saved profiles with the edit.
    EXPECT_EQ(connection.model->profiles().front().pinnedHostKeyFingerprint, key);
    ASSERT_EQ(connection.destination->calls.size(), 2u);
    // The pin has to be in the profile handed to the transport, not only in the model, because the
    // transport compares the server's key against it.
    EXPECT_EQ(connection.destination->calls[1].profile.pinnedHostKeyFingerprint, key);
    EXPECT_EQ(connection.destination->calls[1].password, QStringLiteral("secret"));
    // The retest is the user's: the keyring may ask to be unlocked.
    ASSERT_FALSE(connection.keychain->reads.empty());
    EXPECT_TRUE(connection.keychain->reads.front().allowInteraction);
    EXPECT_EQ(connection.model->connectionState(), ConnectionState(ConnectionState::Kind::trusted));
    EXPECT_EQ(connection.model->phase(), AppPhase(AppPhase::Kind::ready));
    // The request to check the fingerprint must not remain on screen once the key has been
    // approved.
    EXPECT_TRUE(connection.model->statusDetail().isEmpty());
    EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::valid);

    // Trusting twice does nothing more.
    connection.model->trustPendingHostKey();
    // Still the first contact and one retest. The pending fingerprint was consumed by the first
    // approval, so the second has nothing to pin and starts no test.
    EXPECT_EQ(connection.destination->calls.size(), 2u);
}

TEST(AppModelConnectionTest, FirstContactIsNeverTrustedEvenWhenTheTransportConnects) {
    // A transport that breaks the contract and connects without a pin: its key must still
    // be approved before the connection counts as trusted.
    Connection connection(sftpProfile());
    connection.destination->acceptsUnpinnedKeys = true;
    // First contact sends an empty password, so the fake must accept an empty one for this
    // connection to succeed.
    connection.destination->acceptedPassword = QString();
    connection.test();
    EXPECT_EQ(connection.model->connectionState(),
              ConnectionState::needsHostKeyApproval(connection.destination->hostKey));
    EXPECT_EQ(connection.model->pendingHostKeyFingerprint(), connection.destination->hostKey);
    EXPECT_TRUE(connection.keychain->reads.empty());
}

// A key that differs from the pin ends the test as a failure, with both fingerprints in the text
// so that the user can compare them.
TEST(AppModelConnectionTest, AChangedHostKeyIsRefused) {
    Connection connection(sftpProfile(QStringLiteral("SHA256:old")));
    connection.destination->hostKey = QStringLiteral("SHA256:new");
    connection.storePassword(QStringLiteral("secret"));

    connection.test();

    const QString message = QStringLiteral("La clé d’hôte a changé. Attendue : SHA256:old. "
                                           "Reçue : SHA256:new. La connexion a été bloquée.");
    EXPECT_EQ(connection.model->connectionState(), ConnectionState::failed(message));
    EXPECT_EQ(connection.model->connectionErrorMessage(), message);
    EXPECT_EQ(connection.model->statusDetail(), message);
    EXPECT_EQ(connection.model->phase(), AppPhase::failed(message));
    // The new key is not offered for approval. With nothing pending, trustPendingHostKey cannot
    // replace the old pin by a single confirmation.
    EXPECT_FALSE(connection.model->pendingHostKeyFingerprint());
    EXPECT_EQ(connection.profile().pinnedHostKeyFingerprint, QStringLiteral("SHA256:old"));
}

// Refusing drops an offered key before it is pinned; forgetting removes one already pinned. Both
// leave the connection disconnected, and the next test asks for approval again.
TEST(AppModelConnectionTest, RefusingAndForgettingTheKey) {
    Connection connection(sftpProfile());
    connection.test();
    connection.model->refusePendingHostKey();
    EXPECT_FALSE(connection.model->pendingHostKeyFingerprint());
    EXPECT_EQ(connection.model->connectionState(),
              ConnectionState(ConnectionState::Kind::disconnected));
    EXPECT_EQ(connection.model->statusDetail(),
              QStringLiteral("Identité du serveur refusée. Aucune connexion n’a été établie."));
    EXPECT_FALSE(connection.profile().pinnedHostKeyFingerprint);

    connection.storePassword(QStringLiteral("secret"));
    connection.test();
    connection.model->trustPendingHostKey();
    connection.settle();
    // The rest of the test is about forgetting a pin, which means nothing unless the key was
    // really trusted here.
    ASSERT_EQ(connection.model->connectionState().kind(), ConnectionState::Kind::trusted);

    connection.model->forgetHostKey();
    EXPECT_FALSE(connection.profile().pinnedHostKeyFingerprint);
    // The pin has to go from the saved profiles as well as from the one being edited, or it would
    // come back when the profile is next taken from there.
    EXPECT_FALSE(connection.model->profiles().front().pinnedHostKeyFingerprint);
    EXPECT_EQ(connection.model->connectionState(),
              ConnectionState(ConnectionState::Kind::disconnected));
    EXPECT_EQ(connection.model->statusDetail(),
              QStringLiteral("Empreinte oubliée. Elle devra être vérifiée à la prochaine "
                             "connexion."));
    // The next test asks again, still without a password.
    const std::size_t readsBefore = connection.keychain->reads.size();
    connection.test();
    EXPECT_EQ(connection.model->connectionState().kind(),
              ConnectionState::Kind::needsHostKeyApproval);
    EXPECT_TRUE(connection.destination->calls.back().password.isEmpty());
    EXPECT_EQ(connection.keychain->reads.size(), readsBefore);
}

// Two kinds of refusal. Missing settings produce a message and take the user to the page where
// they can be filled in; a busy or quitting app ignores the request without a word.
TEST(AppModelConnectionTest, TestsThatCannotStart) {
    const QString incomplete =
        QStringLiteral("Renseignez le protocole, l’hôte, le port et l’utilisateur.");
    const QString noTarget =
        QStringLiteral("Choisissez le dossier local cible dans Profils › Dossiers.");
    struct Case {
        const char* name;
        std::function<void(Connection&)> arrange;
        // Nothing when the test must do nothing at all.
        std::optional<QString> message;
        // Used only in rows with a message. The silent rows must stay on the exclusions page,
        // whatever is written here.
        AppModel::ProfilePage page;
    };
    const std::vector<Case> cases{
        {"no profile selected",
         [](Connection& c) { AppModelTestAccess(*c.model).setSelectedProfileID(std::nullopt); },
         incomplete, AppModel::ProfilePage::connection},
        {"no host",
         [](Connection& c) {
             SyncProfile p = c.profile();
             p.host.clear();
             AppModelTestAccess(*c.model).setProfile(p);
         },
         incomplete, AppModel::ProfilePage::connection},
        {"local target not chosen",
         [](Connection& c) {
             // Only the protocol changes, so the profile becomes local without a target bookmark,
             // which is what keeps the test from starting.
             SyncProfile p = c.profile();
             p.connectionProtocol = RemoteProtocol::local;
             AppModelTestAccess(*c.model).setProfile(p);
         },
         noTarget, AppModel::ProfilePage::location},
        {"analysis running",
         [](Connection& c) { AppModelTestAccess(*c.model).setPhase(AppPhase::Kind::analyzing); },
         std::nullopt, AppModel::ProfilePage::connection},
        {"preparing files",
         [](Connection& c) { AppModelTestAccess(*c.model).setIsPreparingAppFiles(true); },
         std::nullopt, AppModel::ProfilePage::connection},
        {"quitting", [](Connection& c) { AppModelTestAccess(*c.model).setIsTerminating(true); },
         std::nullopt, AppModel::ProfilePage::connection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Connection connection(sftpProfile(QStringLiteral("SHA256:fake-host-key")));
        connection.storePassword(QStringLiteral("secret"));
        // Starting from trusted shows that a refused start leaves the last result standing: the
        // state must become neither checking nor failed.
        AppModelTestAccess(*connection.model).setConnectionState(ConnectionState::Kind::trusted);
        // None of the messages leads to this page, so any jump to another page shows.
        connection.model->selectProfilePage(AppModel::ProfilePage::exclusions);
        c.arrange(connection);
        // Has to follow arrange, because the row "analysis running" changes the phase itself.
        const AppPhase phaseBefore = connection.model->phase();

        // The model is called directly and checked at once: a refusal is complete when
        // testConnection returns.
        connection.model->testConnection(true);

        EXPECT_TRUE(connection.destination->calls.empty());
        EXPECT_TRUE(connection.keychain->reads.empty());
        EXPECT_EQ(connection.model->phase(), phaseBefore);
        EXPECT_EQ(connection.model->connectionState(),
                  ConnectionState(ConnectionState::Kind::trusted));
        // Both sides are optional, so in the silent rows this also checks that no message was set.
        EXPECT_EQ(connection.model->errorMessage(), c.message);
        EXPECT_EQ(connection.model->connectionErrorMessage(), c.message);
        if (c.message) {
            EXPECT_EQ(connection.model->selectedSection(), AppModel::Section::profiles);
            EXPECT_EQ(connection.model->selectedProfilePage(), c.page);
        } else {
            EXPECT_EQ(connection.model->selectedProfilePage(), AppModel::ProfilePage::exclusions);
        }
    }
}

// Holds the test in the middle with the gate to look at the state the user sees while it runs,
// then checks which old banners a new test removes.
TEST(AppModelConnectionTest, ARunningTestShowsItsProgressAndBlocksASecond) {
    Connection connection(sftpProfile(QStringLiteral("SHA256:fake-host-key")));
    connection.storePassword(QStringLiteral("secret"));
    AppModelTestAccess(*connection.model).setShowsAnalysisProgress(true);
    // The banner of the last failure goes; another banner stays.
    AppModelTestAccess(*connection.model)
        .setConnectionErrorMessage(QStringLiteral("Délai dépassé."));
    // The spaces and the line break are deliberate. The general banner repeats the connection
    // error apart from them, and must still be recognised as the same message and removed.
    AppModelTestAccess(*connection.model).setErrorMessage(QStringLiteral(" Délai dépassé.\n"));
    connection.destination->gate.close();

    connection.model->testConnection(true);

    EXPECT_EQ(connection.model->phase(), AppPhase(AppPhase::Kind::testingConnection));
    EXPECT_EQ(connection.model->connectionState(),
              ConnectionState(ConnectionState::Kind::checking));
    // Both copies of the last failure go as soon as the test starts, so an old error is not read
    // as the result of the running test.
    EXPECT_FALSE(connection.model->connectionErrorMessage());
    EXPECT_FALSE(connection.model->errorMessage());
    EXPECT_FALSE(connection.model->showsAnalysisProgress());
    EXPECT_EQ(connection.model->statusDetail(),
              QStringLiteral("Vérification de la connexion SFTP…"));
    connection.model->testConnection(true);
    // The call is logged before the fake waits at its gate, so the first test already counts as 1.
    // A second one let through would make it 2.
    EXPECT_EQ(connection.destination->calls.size(), 1u);

    connection.destination->gate.open();
    connection.settle();
    EXPECT_EQ(connection.model->connectionState().kind(), ConnectionState::Kind::trusted);

    AppModelTestAccess(*connection.model).setErrorMessage(QStringLiteral("Autre chose."));
    AppModelTestAccess(*connection.model)
        .setConnectionState(ConnectionState::failed(QStringLiteral("Refusé.")));
    // With no connection message and a different text in the failed state, nothing links the
    // general banner to the connection, so the new test has to leave it alone.
    AppModelTestAccess(*connection.model).setConnectionErrorMessage(std::nullopt);
    connection.test();
    EXPECT_EQ(connection.model->errorMessage(), QStringLiteral("Autre chose."));
}

// The text exists only while a test runs, so each row closes the gate, reads the status and then
// lets the test finish.
TEST(AppModelConnectionTest, CheckingTextsByLanguageAndProtocol) {
    struct Case {
        RemoteProtocol protocol;
        AppLanguage language;
        // Compared as a prefix. The Portuguese row stops before the protocol's name and so checks
        // only the sentence; the others include the name.
        const char* text;
    };
    const std::vector<Case> cases{
        {RemoteProtocol::ftp, AppLanguage::french,
         "Vérification de la connexion FTPS - TLS explicite…"},
        {RemoteProtocol::ftpPlain, AppLanguage::portuguese, "A verificar a ligação "},
        {RemoteProtocol::sftp, AppLanguage::spanish, "Verificando la conexión SFTP…"},
        {RemoteProtocol::sftp, AppLanguage::italian, "Verifica della connessione SFTP…"},
        {RemoteProtocol::sftp, AppLanguage::dutch, "SFTP-verbinding controleren…"},
        {RemoteProtocol::sftp, AppLanguage::english, "Checking the SFTP connection…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.protocol).toStdString());
        SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
        profile.connectionProtocol = c.protocol;
        Connection connection(profile);
        AppModelTestAccess(*connection.model).setAppLanguage(c.language);
        connection.destination->gate.close();
        // A typed password spares the row any keyring setup, since it is used before a stored one.
        AppModelTestAccess(*connection.model).setPasswordInput(QStringLiteral("secret"));
        connection.model->testConnection(false);
        EXPECT_TRUE(connection.model->statusDetail().startsWith(QString::fromUtf8(c.text)))
            << connection.model->statusDetail().toStdString();
        connection.destination->gate.open();
        connection.settle();
    }

    SyncProfile local = completeProfile(QStringLiteral("Local"));
    local.connectionProtocol = RemoteProtocol::local;
    // Without a bookmark the test of a local target would be refused before it started, and no
    // checking text would appear.
    local.targetBookmark = QByteArray("target");
    Connection connection(local);
    connection.destination->gate.close();
    connection.model->testConnection(false);
    EXPECT_EQ(connection.model->statusDetail(),
              QStringLiteral("Vérification du dossier local cible…"));
    // The button names the folder check for a local target; for a server it offers to test the
    // connection, as the last test of this file shows.
    EXPECT_EQ(connection.model->connectionTestTitle(),
              QStringLiteral("Vérifier le dossier local cible"));
    connection.destination->gate.open();
    connection.settle();
    // A local target sends no password and needs none.
    EXPECT_EQ(connection.model->connectionState().kind(), ConnectionState::Kind::trusted);
    EXPECT_TRUE(connection.destination->calls.back().password.isEmpty());
    EXPECT_TRUE(connection.keychain->reads.empty());
}

// A cancellation reaches the model as an exception like any other error, but must not look like
// one: the phase is cancelled, the connection merely disconnected, and no message is left behind.
TEST(AppModelConnectionTest, StoppedTestEndsCancelled) {
    Connection connection(sftpProfile(QStringLiteral("SHA256:fake-host-key")));
    connection.storePassword(QStringLiteral("secret"));
    connection.destination->failure = std::make_exception_ptr(CancellationError());
    connection.test();
    EXPECT_EQ(connection.model->phase(), AppPhase(AppPhase::Kind::cancelled));
    EXPECT_EQ(connection.model->connectionState(),
              ConnectionState(ConnectionState::Kind::disconnected));
    EXPECT_FALSE(connection.model->connectionErrorMessage());
}

// Covers the four remote protocols, since a local target needs no password. The lookup throws, and
// the connection test turns that into the same text for each of them.
TEST(AppModelConnectionTest, NoPasswordAnywhere) {
    const QString message =
        QStringLiteral("Aucun mot de passe n’est disponible dans le trousseau du bureau.");
    for (const RemoteProtocol protocol : {RemoteProtocol::sftp, RemoteProtocol::ftp,
                                          RemoteProtocol::ftpsImplicit, RemoteProtocol::ftpPlain}) {
        SCOPED_TRACE(rawValue(protocol).toStdString());
        // An SSH server's key is trusted already, so the password is what the test asks for
        // first.
        SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
        profile.connectionProtocol = protocol;
        Connection connection(profile);
        // One error of no protocol's, which says the same to every one.
        EXPECT_THROW(testing::waitFor(connection.model->storedPassword(true)),
                     MissingPasswordError);

        connection.test();
        EXPECT_EQ(connection.model->connectionState(), ConnectionState::failed(message));
        EXPECT_EQ(connection.model->statusDetail(), message);
        // The lookup comes before the login, so without a password the server is not contacted.
        EXPECT_TRUE(connection.destination->calls.empty());
    }
}

// A keyring that cannot be read is not the same as one without a password. The state becomes
// inaccessible, the test fails before reaching the server, and the message depends on the status
// code.
TEST(AppModelConnectionTest, KeyringFailuresMarkThePasswordInaccessible) {
    struct Case {
        int status;
        const char* message;
    };
    // The first two statuses have a text of their own. The last row stands for the others, which
    // get a general text with the number in it, here "code -4".
    const std::vector<Case> cases{
        {KeychainError::interactionNotAllowedStatus,
         "Le mot de passe enregistré nécessite une autorisation du trousseau du bureau. Cliquez "
         "sur Tester la connexion pour autoriser son utilisation. Aucun accès automatique n’a "
         "été effectué."},
        {KeychainError::userCancelledStatus,
         "L’autorisation du stockage sécurisé a été annulée. Aucun mot de passe n’a été lu."},
        {-4, "L’accès au trousseau du bureau a échoué (code -4)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Connection connection(sftpProfile(QStringLiteral("SHA256:fake-host-key")));
        AppModelTestAccess(*connection.model)
            .setPasswordCredentialState(PasswordState::storedUnverified);
        // From here on the fake keyring answers with this error, both for the test's read and for
        // the state check further down.
        connection.keychain->failure = c.status;

        connection.test(false);

        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::inaccessible);
        EXPECT_EQ(connection.model->connectionState(), ConnectionState::failed(message));
        EXPECT_EQ(connection.model->connectionErrorMessage(), message);
        EXPECT_EQ(connection.model->phase(), AppPhase::failed(message));
        EXPECT_TRUE(connection.destination->calls.empty());

        // The state check never asks, and says the same.
        AppModelTestAccess(*connection.model).setPasswordCredentialState(PasswordState::missing);
        testing::waitFor(connection.model->refreshStoredPasswordState());
        EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::inaccessible);
    }
}

// The credential state describes the stored password, so the server's answer may change it only
// when that password was the one sent. If "wrong" is typed while "secret" is stored, the refusal
// says nothing about "secret" and the state stays storedUnverified.
TEST(AppModelConnectionTest, RefusedPasswordIsInvalidOnlyWhenItWasTheStoredOne) {
    struct Case {
        const char* name;
        const char* typed;
        const char* stored;
        bool succeeds;
        PasswordState after;
        // The editor closes only when the stored password was accepted. After a refusal, or with a
        // typed password that differs from the stored one, it stays open.
        bool editingAfter;
    };
    const std::vector<Case> cases{
        {"stored password refused", "", "wrong", false, PasswordState::invalid, true},
        {"typed password refused", "wrong", "secret", false, PasswordState::storedUnverified, true},
        {"typed equal to stored refused", "wrong", "wrong", false, PasswordState::invalid, true},
        {"stored password accepted", "", "secret", true, PasswordState::valid, false},
        {"typed password accepted", "secret", "other", true, PasswordState::storedUnverified, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Connection connection(sftpProfile(QStringLiteral("SHA256:fake-host-key")));
        // This and the lookup below must come before the typed password is set: the lookup prefers
        // typed input and would not learn the stored one, which the row "typed equal to stored"
        // needs for its comparison.
        connection.storePassword(QString::fromUtf8(c.stored));
        // What the lookup remembers of the stored password.
        (void)testing::waitFor(connection.model->storedPassword(false));
        connection.keychain->reads.clear();
        AppModelTestAccess(*connection.model)
            .setPasswordCredentialState(PasswordState::storedUnverified);
        // An empty string in the first and fourth rows means nothing was typed, so the test falls
        // back on the stored password.
        AppModelTestAccess(*connection.model).setPasswordInput(QString::fromUtf8(c.typed));
        AppModelTestAccess(*connection.model).setIsEditingPassword(true);

        connection.test();

        EXPECT_EQ(connection.model->connectionState().kind(),
                  c.succeeds ? ConnectionState::Kind::trusted : ConnectionState::Kind::failed);
        EXPECT_EQ(connection.model->passwordCredentialState(), c.after);
        EXPECT_EQ(connection.model->isEditingPassword(), c.editingAfter);
    }
}

// A folder that was not chosen is an unfinished setup, so the connection stays disconnected. A
// missing volume or an expired authorisation is a real failure of the target and marks the
// connection as failed.
TEST(AppModelConnectionTest, LocalTargetNotReadyOrFailed) {
    struct Case {
        const char* name;
        LocalDestinationError::Case error;
        bool userInitiated;
        bool failed;
    };
    const std::vector<Case> cases{
        {"not chosen, background", LocalDestinationError::Case::targetNotChosen, false, false},
        {"not chosen, user", LocalDestinationError::Case::targetNotChosen, true, false},
        {"volume gone", LocalDestinationError::Case::volumeUnavailable, true, true},
        {"authorisation expired", LocalDestinationError::Case::targetAuthorizationExpired, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncProfile local = completeProfile(QStringLiteral("Local"));
        local.connectionProtocol = RemoteProtocol::local;
        local.targetBookmark = QByteArray("target");
        Connection connection(local);
        connection.destination->failure = std::make_exception_ptr(LocalDestinationError(c.error));

        connection.test(c.userInitiated);

        // The expected text is built by the same error class, so this test is about where the
        // message goes, not about its wording.
        const QString message = LocalDestinationError(c.error).message(OperationContext::connection,
                                                                       AppLanguage::french);
        // The phase is failed in all four rows, even where the connection state is only
        // disconnected.
        EXPECT_EQ(connection.model->phase(), AppPhase::failed(message));
        EXPECT_EQ(connection.model->connectionState(),
                  c.failed ? ConnectionState::failed(message)
                           : ConnectionState(ConnectionState::Kind::disconnected));
        EXPECT_EQ(connection.model->connectionErrorMessage(), message);
        EXPECT_EQ(connection.model->statusDetail(), message);
        // The general banner appears only for an unchosen folder in a test the user asked for. In
        // the background it would interrupt for nothing, and a failed connection state already
        // carries the message.
        const bool banner = !c.failed && c.userInitiated;
        EXPECT_EQ(connection.model->errorMessage(), banner ? std::optional(message) : std::nullopt);
    }
}

// The test opens only the profile's remote folder on the server: an item not found there is
// that folder, named, with where to change it; other refusals keep their own words.
TEST(AppModelConnectionTest, AMissingRemoteFolderIsNamedWithWhereToChangeIt) {
    // The expected name has no final slash although the profile's folder is "/srv/www/site/": the
    // path is tidied before it is shown.
    const QString missing = QStringLiteral("Le dossier distant « /srv/www/site » est introuvable "
                                           "sur le serveur. Vérifiez le dossier distant du "
                                           "profil dans Profils › Dossiers.");
    const struct {
        const char* name;
        RemoteProtocol protocol;
        // Held as an exception_ptr so that one table can mix the error types of SFTP, FTP and the
        // system, which the fake then throws unchanged.
        std::exception_ptr error;
        bool named;
    } cases[] = {
        {"SFTP, no such file", RemoteProtocol::sftp,
         std::make_exception_ptr(SFTPError::status(sftpStatus::noSuchFile,
                                                   QStringLiteral("No such "
                                                                  "file"),
                                                   12, QStringLiteral("/srv/www/site"))),
         true},
        {"FTPS, 550 to the listing", RemoteProtocol::ftp,
         std::make_exception_ptr(
             FTPConnectionError::commandFailed(19, QStringLiteral("RETR response: 550"), 550)),
         true},
        {"a system's ENOENT", RemoteProtocol::sftp,
         std::make_exception_ptr(SystemError(ENOENT, QStringLiteral("open"))), true},
        {"SFTP, permission denied", RemoteProtocol::sftp,
         std::make_exception_ptr(SFTPError::status(sftpStatus::permissionDenied,
                                                   QStringLiteral("Permission denied"), 12,
                                                   QStringLiteral("/srv/www/site"))),
         false},
        {"FTPS, another reply", RemoteProtocol::ftp,
         std::make_exception_ptr(
             FTPConnectionError::commandFailed(19, QStringLiteral("RETR response: 450"), 450)),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
        profile.connectionProtocol = c.protocol;
        profile.remoteRoot = QStringLiteral("/srv/www/site/");
        Connection connection(profile);
        connection.storePassword(QStringLiteral("secret"));
        connection.destination->failure = c.error;

        connection.test();

        // The folder can only be reported missing by the destination, so the row would prove
        // nothing if the test had stopped before the call.
        ASSERT_EQ(connection.destination->calls.size(), 1u) << "the server was asked";
        const std::optional<QString> shown = connection.model->connectionErrorMessage();
        ASSERT_TRUE(shown);
        // Works in both directions: a named row must show the folder text, and the others must
        // not. A 550 reply counts as a missing folder, for instance, while 450 does not.
        EXPECT_EQ(*shown == missing, c.named) << shown->toStdString();
        EXPECT_EQ(connection.model->connectionState(), ConnectionState::failed(*shown));
        // The rows that are not named keep the ordinary text for their error, so a refused
        // permission is not presented as a wrong folder.
        EXPECT_EQ(*shown, c.named ? missing
                                  : userFacingErrorMessage(c.error, c.protocol,
                                                           OperationContext::connection,
                                                           AppLanguage::french));
    }

    // In the interface language.
    SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
    // A path without a final slash is shown as it stands, and in English the quotation marks and
    // the names of the pages change along with the sentence.
    profile.remoteRoot = QStringLiteral("/www");
    Connection english(profile);
    english.storePassword(QStringLiteral("secret"));
    AppModelTestAccess(*english.model).setAppLanguage(AppLanguage::english);
    english.destination->failure =
        std::make_exception_ptr(SystemError(ENOENT, QStringLiteral("open")));
    english.test();
    EXPECT_EQ(english.model->connectionErrorMessage(),
              QStringLiteral("The remote folder “/www” was not found on the server. Check the "
                             "profile’s remote folder in Profiles › Folders."));
}

// The second argument says whether a local target really failed. With false the message is shown
// but the connection stays disconnected; with true it becomes failed.
TEST(AppModelConnectionTest, ConnectionErrorsOfOtherFlows) {
    SyncProfile local = completeProfile(QStringLiteral("Local"));
    local.connectionProtocol = RemoteProtocol::local;
    Connection connection(local);
    const QString message = QStringLiteral("Le disque est absent.");
    connection.model->showConnectionError(message, false);
    EXPECT_EQ(connection.model->connectionState().kind(), ConnectionState::Kind::disconnected);
    EXPECT_EQ(connection.model->connectionErrorMessage(), message);
    connection.model->showConnectionError(message, true);
    EXPECT_EQ(connection.model->connectionState(), ConnectionState::failed(message));

    // The switch also resets the state to disconnected, so the failed state checked next comes
    // from the new call and not from the one before.
    connection.model->changeProtocol(RemoteProtocol::sftp);
    connection.model->showConnectionError(message, false);
    // For a server the flag makes no difference: false was passed, and the connection is marked as
    // failed all the same.
    EXPECT_EQ(connection.model->connectionState(), ConnectionState::failed(message));
    EXPECT_EQ(connection.model->connectionTestTitle(), QStringLiteral("Tester la connexion"));
}

} // namespace
} // namespace vistrel
