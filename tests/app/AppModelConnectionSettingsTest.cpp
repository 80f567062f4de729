/*
 * Checks how the model looks up, reports and deletes a saved password, and what a change of
 * protocol resets. Each test forces a starting state through AppModelTestAccess, makes public
 * calls on the model, then reads the model and the fake keyring. Two keyring accounts matter
 * throughout: credentialAccount(), built from the profile's id, and the older credentialKey(),
 * which two profiles can share. Asynchronous calls are run through testing::waitFor before their
 * effects are checked, while changeProtocol is checked as soon as it returns.
 */
#include "app/ConnectionFixture.h"
#include "core/Uuid.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::Connection;
using testing::sftpProfile;
using PasswordState = AppModel::PasswordCredentialState;

// The password lies only under the older account, and the lookup returns it in every row. Moving
// it is a separate decision: it is copied to the profile's own account only for a user's request,
// with remembering on and no unsaved edits. The older item goes only when that copy is made and no
// other profile relies on it.
TEST(AppModelConnectionSettingsTest, PasswordFoundUnderTheOlderAccount) {
    struct Case {
        const char* name;
        bool userInitiated;
        bool rememberPassword;
        bool unsavedEdits;
        bool sharedWithAnotherProfile;
        // In the shared row both of these are true: this profile gets its copy, but the older item
        // stays, because the twin would otherwise lose its password.
        bool copied;
        bool olderKept;
    };
    const std::vector<Case> cases{
        {"background lookup", false, true, false, false, false, true},
        {"user's test", true, true, false, false, true, false},
        {"shared with another profile", true, true, false, true, true, true},
        {"password not remembered", true, false, false, false, false, true},
        {"unsaved edits", true, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
        SyncProfile twin = profile;
        // The new id gives the twin its own credentialAccount(), while the older key does not
        // depend on the id. With the same host the twin therefore shares the older item; with
        // other.org its key differs and it does not hold back the deletion.
        twin.id = QUuid::createUuid();
        twin.host = c.sharedWithAnotherProfile ? profile.host : QStringLiteral("other.org");
        Connection connection(profile, {twin});
        const QString older = profile.credentialKey();
        connection.keychain->put(QStringLiteral("secret"), older);
        // Both flags have to be set before the lookup, since it consults them when it decides
        // whether to write to the keyring.
        AppModelTestAccess(*connection.model).setRememberPasswordState(c.rememberPassword);
        AppModelTestAccess(*connection.model).setConfigurationNeedsSaving(c.unsavedEdits);

        EXPECT_EQ(testing::waitFor(connection.model->storedPassword(c.userInitiated)),
                  QStringLiteral("secret"));

        EXPECT_EQ(connection.keychain->holds(profile.credentialAccount()), c.copied);
        EXPECT_EQ(connection.keychain->holds(older), c.olderKept);
        // These hold whether or not the item was copied. The lookup remembers what it found and
        // marks it as stored but unverified, because no server has accepted it yet.
        EXPECT_EQ(connection.model->lastStoredPassword(), QStringLiteral("secret"));
        EXPECT_TRUE(connection.model->hasStoredPasswordMetadata());
        EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::storedUnverified);
        // The flag has to reach every read, not just the first: a background lookup that tries
        // both accounts must not cause a keyring prompt on either of them.
        for (const auto& read : connection.keychain->reads)
            EXPECT_EQ(read.allowInteraction, c.userInitiated);
    }
}

// Walks down the order of sources by taking them away one at a time: the typed password, the
// profile's own item, then the older item. The three strings differ, so the returned value tells
// which source answered.
TEST(AppModelConnectionSettingsTest, PasswordLookupOrder) {
    Connection connection(sftpProfile(QStringLiteral("SHA256:fake-host-key")));
    connection.storePassword(QStringLiteral("saved"));
    connection.keychain->put(QStringLiteral("older"), connection.profile().credentialKey());
    AppModelTestAccess(*connection.model).setPasswordInput(QStringLiteral("typed"));
    EXPECT_EQ(testing::waitFor(connection.model->storedPassword(false)), QStringLiteral("typed"));
    EXPECT_TRUE(connection.keychain->reads.empty());

    // An empty input counts as nothing typed, so the lookup moves on to the keyring.
    AppModelTestAccess(*connection.model).setPasswordInput(QString());
    EXPECT_EQ(testing::waitFor(connection.model->storedPassword(false)), QStringLiteral("saved"));
    EXPECT_EQ(connection.model->lastStoredPassword(), QStringLiteral("saved"));
    // A single read shows that the search stops at the profile's own item. The older account is
    // not opened when the first one has an answer.
    ASSERT_EQ(connection.keychain->reads.size(), 1u);
    // The account name is spelled out here rather than taken from credentialAccount(), so a change
    // of prefix or letter case, which would leave saved passwords out of reach, fails the test.
    EXPECT_EQ(connection.keychain->reads[0].account,
              QStringLiteral("profile:") + uuidText(connection.profile().id, UuidCase::lower));

    // An empty item counts as none.
    connection.storePassword(QString());
    EXPECT_EQ(testing::waitFor(connection.model->storedPassword(false)), QStringLiteral("older"));

    // A local target has no password at all: even a typed one is ignored, and the result is an
    // empty string rather than an error.
    SyncProfile local = connection.profile();
    local.connectionProtocol = RemoteProtocol::local;
    AppModelTestAccess(*connection.model).setProfile(local);
    AppModelTestAccess(*connection.model).setPasswordInput(QStringLiteral("typed"));
    EXPECT_TRUE(testing::waitFor(connection.model->storedPassword(true)).isEmpty());
}

// The refresh finds out whether a password exists without fetching it. An item under either
// account counts as stored, and a local target reports none even when both items are there.
TEST(AppModelConnectionSettingsTest, StoredPasswordState) {
    struct Case {
        const char* name;
        bool current;
        bool older;
        bool local;
        PasswordState state;
        bool metadata;
    };
    const std::vector<Case> cases{
        {"profile's item", true, false, false, PasswordState::storedUnverified, true},
        {"older item", false, true, false, PasswordState::storedUnverified, true},
        {"none", false, false, false, PasswordState::missing, false},
        {"local target", true, true, true, PasswordState::missing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncProfile profile = sftpProfile();
        // The protocol has to be set before the fixture copies the profile and before
        // credentialKey() is taken from it below.
        if (c.local)
            profile.connectionProtocol = RemoteProtocol::local;
        Connection connection(profile);
        if (c.current)
            connection.storePassword(QStringLiteral("secret"));
        if (c.older)
            connection.keychain->put(QStringLiteral("secret"), profile.credentialKey());
        // The flag starts as the opposite of the expected value, so a refresh that leaves it alone
        // fails. In the row "none", for example, it starts true and must end false.
        AppModelTestAccess(*connection.model).setHasStoredPasswordMetadata(!c.metadata);
        testing::waitFor(connection.model->refreshStoredPasswordState());
        EXPECT_EQ(connection.model->passwordCredentialState(), c.state);
        EXPECT_EQ(connection.model->hasStoredPasswordMetadata(), c.metadata);
        // This check runs without a user's request, so it must not read the secret; a read could
        // bring up an unlock prompt.
        EXPECT_TRUE(connection.keychain->reads.empty());
    }
}

// Fills the model with everything that belongs to the old server, switches, and checks what is
// dropped. The host key, the connection result and the pending comparison go in every row; the
// password goes only when the new target is local.
TEST(AppModelConnectionSettingsTest, SwitchingTheProtocol) {
    struct Case {
        const char* name;
        RemoteProtocol from;
        qint64 port;
        RemoteProtocol to;
        // The port moves only when it is the old protocol's default: 22 becomes 990 for implicit
        // FTPS, and 990 becomes 21 for FTP. A chosen 2222 stays, and a local target leaves 22 as
        // it was.
        qint64 portAfter;
        const char* status;
    };
    const std::vector<Case> cases{
        {"default port follows", RemoteProtocol::sftp, 22, RemoteProtocol::ftpsImplicit, 990,
         "Protocole modifié. Testez la connexion avant de lancer la comparaison."},
        {"chosen port kept", RemoteProtocol::sftp, 2222, RemoteProtocol::ftpsImplicit, 2222,
         "Protocole modifié. Testez la connexion avant de lancer la comparaison."},
        {"to a local target", RemoteProtocol::sftp, 22, RemoteProtocol::local, 22,
         "Protocole modifié. Choisissez le dossier local cible dans Profils › Dossiers avant de "
         "lancer la comparaison."},
        {"implicit FTPS to FTP", RemoteProtocol::ftpsImplicit, 990, RemoteProtocol::ftp, 21,
         "Protocole modifié. Testez la connexion avant de lancer la comparaison."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
        profile.connectionProtocol = c.from;
        profile.port = c.port;
        Connection connection(profile);
        AppModelTestAccess(*connection.model).setPasswordInput(QStringLiteral("typed"));
        AppModelTestAccess(*connection.model)
            .setPasswordDrafts({{profile.id, QStringLiteral("typed")}});
        AppModelTestAccess(*connection.model).setIsEditingPassword(true);
        // Starting from valid makes the drop visible: a password accepted over the old protocol
        // proves nothing about the new one.
        AppModelTestAccess(*connection.model).setPasswordCredentialState(PasswordState::valid);
        AppModelTestAccess(*connection.model)
            .setPendingHostKeyFingerprint(QStringLiteral("SHA256:offered"));
        AppModelTestAccess(*connection.model).setConnectionState(ConnectionState::Kind::trusted);
        AppModelTestAccess(*connection.model)
            .setConnectionErrorMessage(QStringLiteral("Ancienne erreur."));
        AppModelTestAccess(*connection.model).setSessionManualUploadConfirmation(false);
        // A change awaiting confirmation was computed against the old target. It has to go along
        // with its phase, or the user could confirm a transfer to a place that was not compared.
        SyncChange change;
        change.relativePath = QStringLiteral("index.html");
        AppModelTestAccess(*connection.model).setChanges({change});
        AppModelTestAccess(*connection.model).setPhase(AppPhase::Kind::awaitingConfirmation);

        connection.model->changeProtocol(c.to);

        const SyncProfile& after = connection.profile();
        EXPECT_EQ(after.connectionProtocol, c.to);
        EXPECT_EQ(after.port, c.portAfter);
        EXPECT_FALSE(after.pinnedHostKeyFingerprint);
        EXPECT_FALSE(connection.model->pendingHostKeyFingerprint());
        EXPECT_EQ(connection.model->connectionState().kind(), ConnectionState::Kind::disconnected);
        EXPECT_FALSE(connection.model->connectionErrorMessage());
        EXPECT_TRUE(connection.model->changes().empty());
        EXPECT_EQ(connection.model->phase(), AppPhase(AppPhase::Kind::ready));
        // The session's choice was set to false above and is still false: it belongs to the
        // session, not to the server, so the switch leaves it alone.
        EXPECT_FALSE(connection.model->rules().sessionManualUploadConfirmation());
        EXPECT_EQ(connection.model->statusDetail(), QString::fromUtf8(c.status));
        // The edit reaches the saved profiles.
        EXPECT_EQ(connection.model->profiles().front().connectionProtocol, c.to);

        // Between two remote protocols the typed password, its draft and the open editor survive.
        // A local target clears them and raises the profile's credential epoch from 0 to 1;
        // value() gives 0 for a profile that has no entry yet.
        const bool toLocal = c.to == RemoteProtocol::local;
        EXPECT_EQ(connection.model->passwordInput().isEmpty(), toLocal);
        EXPECT_EQ(connection.model->passwordDrafts().contains(profile.id), !toLocal);
        EXPECT_EQ(connection.model->isEditingPassword(), !toLocal);
        EXPECT_EQ(connection.model->credentialEpochs().value(profile.id), toLocal ? 1 : 0);
        EXPECT_EQ(connection.model->passwordCredentialState(),
                  toLocal ? PasswordState::missing : PasswordState::storedUnverified);
    }
}

// Follows one profile through a chain of switches, so the order of the steps matters: each
// expectation relies on the protocol and keyring items left by the steps before it.
TEST(AppModelConnectionSettingsTest, SwitchingTheProtocolEdgeCases) {
    SyncProfile local = completeProfile(QStringLiteral("Local"));
    local.connectionProtocol = RemoteProtocol::local;
    local.targetBookmark = QByteArray("target");
    Connection connection(local);
    // An item under an unrelated account. It must not count as this profile's password, which is
    // why the state is still missing after the first switch that goes through.
    connection.keychain->put(QStringLiteral("secret"), QStringLiteral("x"));

    // A running analysis works with the current target, so a switch is ignored until the phase is
    // ready again.
    AppModelTestAccess(*connection.model).setPhase(AppPhase::Kind::analyzing);
    connection.model->changeProtocol(RemoteProtocol::sftp);
    EXPECT_EQ(connection.profile().connectionProtocol, RemoteProtocol::local);
    AppModelTestAccess(*connection.model).setPhase(AppPhase::Kind::ready);

    // Back from a local target, the keyring says what is stored.
    connection.model->changeProtocol(RemoteProtocol::sftp);
    EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::missing);
    connection.storePassword(QStringLiteral("secret"));
    connection.model->changeProtocol(RemoteProtocol::local);
    // This profile has a target bookmark, so the text asks the user to check the folder. Without
    // one, as in SwitchingTheProtocol, it asks for a folder to be chosen.
    EXPECT_EQ(connection.model->statusDetail(),
              QStringLiteral("Protocole modifié. Vérifiez le dossier local cible avant de lancer "
                             "la comparaison."));
    // Going local had set the state to missing, so storedUnverified here can only come from a
    // fresh look at the keyring.
    connection.model->changeProtocol(RemoteProtocol::ftp);
    EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::storedUnverified);
    EXPECT_TRUE(connection.model->hasStoredPasswordMetadata());

    // A password state that says nothing about the server stays.
    AppModelTestAccess(*connection.model).setPasswordCredentialState(PasswordState::inaccessible);
    // Unlike valid, which falls back to storedUnverified on a switch, inaccessible describes the
    // keyring, and a new protocol does not change that.
    connection.model->changeProtocol(RemoteProtocol::ftpPlain);
    EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::inaccessible);

    // The same protocol, or no saved profile: nothing.
    const int epochs = connection.model->credentialEpochs().value(connection.profile().id);
    AppModelTestAccess(*connection.model).setStatusDetail(QStringLiteral("inchangé"));
    connection.model->changeProtocol(RemoteProtocol::ftpPlain);
    // The refused switch below aims at a local target on purpose: had it gone through, it would
    // have raised the epoch and replaced the status text.
    AppModelTestAccess(*connection.model).setProfiles({});
    connection.model->changeProtocol(RemoteProtocol::local);
    EXPECT_EQ(connection.profile().connectionProtocol, RemoteProtocol::ftpPlain);
    EXPECT_EQ(connection.model->statusDetail(), QStringLiteral("inchangé"));
    EXPECT_EQ(connection.model->credentialEpochs().value(connection.profile().id), epochs);
}

// The profile's own item is what the removal must delete. The older item goes too unless another
// profile shares it, and failing to delete it does not turn the removal into an error.
TEST(AppModelConnectionSettingsTest, RemovingTheSavedPassword) {
    struct Case {
        const char* name;
        bool sharedWithAnotherProfile;
        bool olderDeleteFails;
    };
    for (const Case& c : {Case{"alone", false, false}, Case{"shared older item", true, false},
                          Case{"older item stuck", false, true}}) {
        SCOPED_TRACE(c.name);
        const SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
        SyncProfile twin = profile;
        twin.id = QUuid::createUuid();
        twin.host = c.sharedWithAnotherProfile ? profile.host : QStringLiteral("other.org");
        Connection connection(profile, {twin});
        connection.storePassword(QStringLiteral("secret"));
        connection.keychain->put(QStringLiteral("secret"), profile.credentialKey());
        if (c.olderDeleteFails)
            connection.keychain->failingDeletes.insert(profile.credentialKey());
        (void)testing::waitFor(connection.model->storedPassword(false));
        // The typed password comes after the lookup above. Set earlier, it would have been
        // returned in place of the keyring's item, and lastStoredPassword would have had nothing
        // to forget.
        AppModelTestAccess(*connection.model).setPasswordInput(QStringLiteral("typed"));
        AppModelTestAccess(*connection.model)
            .setPasswordDrafts({{profile.id, QStringLiteral("typed")}});
        AppModelTestAccess(*connection.model).setIsEditingPassword(true);
        AppModelTestAccess(*connection.model).setHasStoredPasswordMetadata(true);
        AppModelTestAccess(*connection.model).setPasswordCredentialState(PasswordState::valid);

        testing::waitFor(connection.model->deleteSavedPassword());

        EXPECT_FALSE(connection.keychain->holds(profile.credentialAccount()));
        EXPECT_EQ(connection.keychain->holds(profile.credentialKey()),
                  c.sharedWithAnotherProfile || c.olderDeleteFails);
        // One removal raises the epoch once, from 0 to 1, however many keyring items were deleted.
        EXPECT_EQ(connection.model->credentialEpochs().value(profile.id), 1);
        EXPECT_TRUE(connection.model->passwordInput().isEmpty());
        EXPECT_TRUE(connection.model->passwordDrafts().isEmpty());
        EXPECT_FALSE(connection.model->lastStoredPassword());
        EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::missing);
        EXPECT_FALSE(connection.model->hasStoredPasswordMetadata());
        EXPECT_FALSE(connection.model->isEditingPassword());
        EXPECT_FALSE(connection.model->errorMessage());
        EXPECT_EQ(connection.model->statusDetail(),
                  QStringLiteral("Mot de passe supprimé du trousseau du bureau."));
    }
}

// When the profile's own item cannot be deleted, the removal stops with an error and leaves the
// rest alone, so the model still matches what the keyring holds.
TEST(AppModelConnectionSettingsTest, AFailedRemovalChangesNothing) {
    const SyncProfile profile = sftpProfile(QStringLiteral("SHA256:fake-host-key"));
    Connection connection(profile);
    connection.storePassword(QStringLiteral("secret"));
    connection.keychain->put(QStringLiteral("secret"), profile.credentialKey());
    AppModelTestAccess(*connection.model).setPasswordInput(QStringLiteral("typed"));
    AppModelTestAccess(*connection.model)
        .setPasswordDrafts({{profile.id, QStringLiteral("typed")}});
    AppModelTestAccess(*connection.model).setPasswordCredentialState(PasswordState::valid);
    AppModelTestAccess(*connection.model).setStatusDetail(QStringLiteral("avant"));
    connection.keychain->failingDeletes.insert(profile.credentialAccount());

    testing::waitFor(connection.model->deleteSavedPassword());

    EXPECT_EQ(connection.model->errorMessage(),
              QStringLiteral("Le mot de passe enregistré n’a pas pu être supprimé. Fermez les "
                             "autres demandes du trousseau du bureau, puis réessayez."));
    // The older item could have been deleted here, but is still present: it must not go ahead of
    // the profile's own item, or a failure would leave the removal half done.
    EXPECT_TRUE(connection.keychain->holds(profile.credentialKey()));
    EXPECT_EQ(connection.model->passwordInput(), QStringLiteral("typed"));
    EXPECT_TRUE(connection.model->passwordDrafts().contains(profile.id));
    EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::valid);
    // No entry at all, not just an unchanged number: the epoch is raised only once the deletion
    // has succeeded.
    EXPECT_FALSE(connection.model->credentialEpochs().contains(profile.id));
    EXPECT_EQ(connection.model->statusDetail(), QStringLiteral("avant"));

    // Busy or without a saved profile, nothing is even tried.
    connection.keychain->failingDeletes.clear();
    // With the failing deletes cleared, a deletion would now succeed, so the item still held at
    // the end shows that both calls were turned away.
    AppModelTestAccess(*connection.model).setPhase(AppPhase::Kind::transferring);
    testing::waitFor(connection.model->deleteSavedPassword());
    AppModelTestAccess(*connection.model).setPhase(AppPhase::Kind::ready);
    AppModelTestAccess(*connection.model).setSelectedProfileID(std::nullopt);
    testing::waitFor(connection.model->deleteSavedPassword());
    EXPECT_TRUE(connection.keychain->holds(profile.credentialAccount()));
}

} // namespace
} // namespace vistrel
