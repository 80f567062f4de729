// The edited profile: selecting and loading one, the automatic test after a selection, and the
// edits of its connection fields and of its typed password.
#include "app/ConnectionFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::Connection;
using testing::sftpProfile;
using PasswordState = AppModel::PasswordCredentialState;

// Tests that need a known host key pass this to sftpProfile() or set it by hand. The field edit
// test also relies on it being there beforehand, so that its removal can be seen.
const QString pin = QStringLiteral("SHA256:fake-host-key");

// Two saved profiles, the first one edited with a trusted connection.
struct TwoProfiles : Connection {
    // Kept as a member so a test can ask for its id or alter a copy of it. An altered copy means
    // nothing to the model until setProfiles() is called with it.
    SyncProfile other = completeProfile(QStringLiteral("Blog"));

    // The base is constructed before `other` exists, so the second profile cannot go through the
    // base's list, which stays empty here. The body adds it once both are ready.
    TwoProfiles()
        : Connection(sftpProfile(pin), {}) {
        AppModelTestAccess(*model).setProfiles({profile(), other});
        // A selection or edit that takes effect moves this to disconnected, so tests recognise a
        // refused one by the state still being trusted.
        AppModelTestAccess(*model).setConnectionState(ConnectionState::Kind::trusted);
    }
    // Searches the saved list, not the edited profile, so a test can check what was kept for a
    // profile that is no longer selected.
    const SyncProfile& saved(const QUuid& id) const {
        for (const SyncProfile& p : model->profiles())
            if (p.id == id)
                return p;
        // An id missing here is a mistake in the test itself. The exception fails that test, where
        // running off the end of a function returning a reference would be undefined.
        throw std::logic_error("no such profile");
    }
};

// Every case arranges one reason to refuse, plants a status text, asks for a profile, and then
// expects the edited profile, the selection, the status, the connection and the destination's
// calls to be untouched.
TEST(AppModelProfileSelectionTest, RefusedSelectionsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(TwoProfiles&)> arrange;
        // Whose id is asked for; none: an id no saved profile has.
        bool other;
    };
    const std::vector<Case> cases{
        {"the profile already selected", [](TwoProfiles&) {}, false},
        {"an unknown id", [](TwoProfiles&) {}, true},
        {"during a transfer",
         [](TwoProfiles& t) {
             AppModelTestAccess(*t.model).setPhase(AppPhase::Kind::transferring);
         },
         true},
        {"while the application folder is prepared",
         [](TwoProfiles& t) { AppModelTestAccess(*t.model).setIsPreparingAppFiles(true); }, true},
        {"during an archive operation",
         [](TwoProfiles& t) { AppModelTestAccess(*t.model).setArchiveOperationInProgress(true); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoProfiles t;
        c.arrange(t);
        // A selection that goes through writes its own hint, so this text surviving shows that
        // none was written.
        AppModelTestAccess(*t.model).setStatusDetail(QStringLiteral("before"));
        const QUuid edited = t.profile().id;
        // The name is compared first, so the unknown id case gets a fresh id although its `other`
        // is true. The first case, with `other` false, asks for the profile already edited; the
        // remaining three ask for Blog.
        const QUuid asked = std::string_view(c.name) == "an unknown id" ? QUuid::createUuid()
                            : c.other                                   ? t.other.id
                                                                        : edited;
        t.model->selectProfile(asked);
        EXPECT_EQ(t.profile().id, edited);
        EXPECT_EQ(t.model->selectedProfileID(), edited);
        EXPECT_EQ(t.model->statusDetail(), QStringLiteral("before"));
        EXPECT_EQ(t.model->connectionState(), ConnectionState(ConnectionState::Kind::trusted));
        EXPECT_TRUE(t.destination->calls.empty());
    }
}

// Leaves the first profile with an edited user name and an unsaved password, checks that neither
// shows up in Blog, then goes back and expects both the password and a test made with it.
TEST(AppModelProfileSelectionTest, SwitchingKeepsTheDraftsOfTheProfileLeft) {
    TwoProfiles t;
    t.model->updateProfileField(&SyncProfile::username, QStringLiteral("grace"));
    t.model->setTypedPassword(QStringLiteral("typed-for-a"));
    // Taken before the switch, because profile() means Blog afterwards.
    const QUuid first = t.profile().id;

    t.model->selectProfile(t.other.id);
    EXPECT_EQ(t.saved(first).username, QStringLiteral("grace"));
    EXPECT_EQ(t.profile().id, t.other.id);
    // Password drafts are kept per profile id. Blog has none, so its field is empty and closed
    // while the first profile's draft waits.
    EXPECT_TRUE(t.model->passwordInput().isEmpty());
    EXPECT_FALSE(t.model->isEditingPassword());
    // The trusted state belonged to the profile just left and must not carry over to another
    // server.
    EXPECT_EQ(t.model->connectionState(), ConnectionState(ConnectionState::Kind::disconnected));
    EXPECT_EQ(t.model->statusDetail(),
              QStringLiteral("Profil « Blog » sélectionné. Testez la connexion."));

    // The password typed into the first profile comes back with its field open.
    t.model->selectProfile(first);
    EXPECT_EQ(t.model->passwordInput(), QStringLiteral("typed-for-a"));
    EXPECT_TRUE(t.model->isEditingPassword());
    // With the draft it is complete, so the automatic test runs with that password.
    t.settle();
    // An assertion that stops the test, since back() on an empty list is undefined. The last call
    // is the one made after the return to the first profile.
    ASSERT_FALSE(t.destination->calls.empty());
    EXPECT_EQ(t.destination->calls.back().password, QStringLiteral("typed-for-a"));
}

// Three loads run on one fixture: the id already edited, an id nobody has, and any id with an
// empty list. Each stage builds on the state left by the one before, so their order matters.
TEST(AppModelProfileSelectionTest, LoadingFallsBackAndKeepsWhatBelongsToTheSameProfile) {
    TwoProfiles t;
    const QUuid first = t.profile().id;
    const QUuid check = QUuid::createUuid();
    // The folder check and the unseen pages serve as markers: they must survive a load of the same
    // profile and be gone after a load of a different one.
    AppModelTestAccess(*t.model).setFolderCheck(check);
    AppModelTestAccess(*t.model).setUnseenRulePages({ProfilePage::exclusions});

    t.model->loadSelectedProfile(first);
    EXPECT_EQ(t.model->folderCheck(), check);
    EXPECT_EQ(t.model->rules().unseenRulePages(), std::set<ProfilePage>{ProfilePage::exclusions});

    // An id no saved profile has loads the first one, as another profile.
    AppModelTestAccess(*t.model).setProfile(t.other);
    // The edited profile and the selected id are moved by hand rather than with selectProfile(),
    // so both markers are still set when the next load runs and their clearing can be put down to
    // that load.
    AppModelTestAccess(*t.model).setSelectedProfileID(t.other.id);
    t.model->loadSelectedProfile(QUuid::createUuid());
    // The fallback is the front of the saved list, not the profile edited last, which was Blog at
    // this point.
    EXPECT_EQ(t.profile().id, first);
    EXPECT_EQ(t.model->selectedProfileID(), first);
    EXPECT_FALSE(t.model->folderCheck());
    EXPECT_TRUE(t.model->rules().unseenRulePages().empty());

    // Without profiles: the placeholder, nothing selected.
    AppModelTestAccess(*t.model).setProfiles({});
    // `first` is a real id that has just lost its profile. The load and the reset are called as a
    // pair, and the values below are what holds after both.
    t.model->loadSelectedProfile(first);
    t.model->resetForSelectedProfile();
    // profile() still returns something when nothing is selected. Only zeroProfileID and the empty
    // selected id tell the placeholder from a saved profile.
    EXPECT_EQ(t.profile().id, zeroProfileID);
    EXPECT_FALSE(t.model->selectedProfileID());
    EXPECT_TRUE(t.model->profileNameDraft().isEmpty());
    EXPECT_TRUE(t.model->rememberPassword());
    EXPECT_EQ(t.model->passwordCredentialState(), PasswordState::missing);
    EXPECT_EQ(t.model->statusDetail(), QStringLiteral("Créez un profil pour commencer."));
    // Nothing to commit into.
    t.model->commitProfileDraft();
    // The commit must not append the placeholder, or an empty list would gain a profile with the
    // zero id.
    EXPECT_TRUE(t.model->profiles().empty());
}

// The unlocked area is set in both rounds, so persistProtectionChoices alone decides whether the
// selection brings it back.
TEST(AppModelProfileSelectionTest, UnlockedAreasAreRestoredOnlyWhenKept) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        TwoProfiles t;
        SyncProfile unlocked = t.other;
        unlocked.persistProtectionChoices = kept;
        unlocked.persistentUnlockedAreas = {ProtectedArea::uploads};
        // The list is replaced before selecting, because the selection reads the saved version and
        // not the local copy.
        AppModelTestAccess(*t.model).setProfiles({t.profile(), unlocked});
        t.model->selectProfile(unlocked.id);
        // With kept true, empty() has to be false, as uploads is unlocked again; with kept false,
        // the stored area is ignored and the set is empty.
        EXPECT_EQ(t.model->rules().temporarilyUnlocked().empty(), !kept);
    }
}

// The protocol decides between the connection hint and the folder hint, a local profile without a
// target gets a hint that leaves its name out, and the language picks the text.
TEST(AppModelProfileSelectionTest, TheHintsNameTheProfileInEachLanguage) {
    struct Case {
        RemoteProtocol protocol;
        bool target;
        AppLanguage language;
        QString hint;
    };
    // The expected texts hold a literal %1 from the profile's name. QString::arg() called again on
    // a text that already contains the name would take it for a placeholder and replace it.
    const std::vector<Case> cases{
        {RemoteProtocol::sftp, false, AppLanguage::french,
         QStringLiteral("Profil « Site %1 » sélectionné. Testez la connexion.")},
        {RemoteProtocol::ftp, false, AppLanguage::english,
         QStringLiteral("Profile “Site %1” selected. Test the connection.")},
        {RemoteProtocol::local, true, AppLanguage::french,
         QStringLiteral("Profil « Site %1 » sélectionné. Vérifiez le dossier local cible.")},
        {RemoteProtocol::local, false, AppLanguage::french,
         QStringLiteral("Choisissez le dossier local cible dans Profils › Dossiers.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint.toStdString());
        TwoProfiles t;
        SyncProfile chosen = t.other;
        // A "%1" in a name stays as typed.
        chosen.name = QStringLiteral("Site %1");
        chosen.connectionProtocol = c.protocol;
        // Only the third case gets a target folder. Without one, the fourth is asked to choose the
        // folder instead of checking it.
        if (c.target)
            chosen.targetBookmark = QByteArray("bookmark");
        // A local target is tested at once when it has both folders; without its source the
        // hint stays.
        if (c.protocol == RemoteProtocol::local)
            chosen.sourceBookmark.reset();
        AppModelTestAccess(*t.model).setProfiles({t.profile(), chosen});
        // Set before the selection, because the text compared below is the one written when the
        // profile is selected.
        AppModelTestAccess(*t.model).setAppLanguage(c.language);
        t.model->selectProfile(chosen.id);
        EXPECT_EQ(t.model->statusDetail(), c.hint);
    }
}

TEST(AppModelProfileSelectionTest, AResetCancelsTheRunningTest) {
    TwoProfiles t;
    t.storePassword(QStringLiteral("secret"));
    // Closed before the test starts so that it is still running when the reset comes. With the
    // gate open it could already be over, leaving nothing to cancel.
    t.destination->gate.close();
    t.model->testConnection(true);
    // This shared pointer keeps the handle alive for the checks below, whatever the reset does
    // with the model's own.
    const std::shared_ptr<TaskHandle> running = t.model->operationTask();
    ASSERT_TRUE(running);
    t.model->resetForSelectedProfile();
    EXPECT_TRUE(running->isCancelled());
    // Waits for the cancelled task to end before the fixture goes away. The gate is still closed,
    // so it is the cancellation that has to let the task finish.
    testing::waitFor(running->wait());
}

// A server profile needs its fields and a password, typed or stored; a local target needs both
// folders and no password. Every other case lacks exactly one of these and must start no test.
TEST(AppModelConnectIfReadyTest, TestsOnlyWhatNothingIsMissingFor) {
    struct Case {
        const char* name;
        // The second argument is a copy of Blog that is saved only after this ran, so changes to
        // it reach the model through setProfiles().
        std::function<void(TwoProfiles&, SyncProfile&)> arrange;
        bool tests;
    };
    const std::vector<Case> cases{
        {"a typed password",
         [](TwoProfiles& t, SyncProfile& p) {
             AppModelTestAccess(*t.model).setPasswordDrafts({{p.id, QStringLiteral("secret")}});
         },
         true},
        {"a stored password",
         [](TwoProfiles& t, SyncProfile& p) {
             t.keychain->put(QStringLiteral("secret"), p.credentialAccount());
         },
         true},
        {"no password anywhere", [](TwoProfiles&, SyncProfile&) {}, false},
        {"an incomplete profile",
         [](TwoProfiles& t, SyncProfile& p) {
             // The password is stored under the account of the altered profile, which leaves the
             // missing user name as the only reason not to test.
             p.username.clear();
             t.keychain->put(QStringLiteral("secret"), p.credentialAccount());
         },
         false},
        {"a local target without its source folder",
         [](TwoProfiles&, SyncProfile& p) {
             p.connectionProtocol = RemoteProtocol::local;
             p.targetBookmark = QByteArray("target");
             p.sourceBookmark.reset();
         },
         false},
        {"a local target with both folders",
         [](TwoProfiles&, SyncProfile& p) {
             // Only the target is set: the source folder already comes with completeProfile(),
             // which is why the case above has to reset it. No password is stored either, as a
             // local target needs none.
             p.connectionProtocol = RemoteProtocol::local;
             p.targetBookmark = QByteArray("target");
         },
         true},
        {"a keyring that cannot be read",
         [](TwoProfiles& t, SyncProfile&) { t.keychain->failure = -128; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoProfiles t;
        SyncProfile other = t.other;
        // Set before arrange(), so each case starts with a known host key and differs only in what
        // it changes itself.
        other.pinnedHostKeyFingerprint = pin;
        c.arrange(t, other);
        AppModelTestAccess(*t.model).setProfiles({t.profile(), other});
        t.model->selectProfile(other.id);
        // Selecting returns before the keyring has answered and before a test has run. A count
        // read too early would be 0 and look like a refusal.
        testing::waitFor(t.model->waitForConfigurationSaves());
        t.settle();
        EXPECT_EQ(t.destination->calls.size(), c.tests ? 1u : 0u);
        // No automatic attempt may ask the keyring to unlock.
        for (const auto& read : t.keychain->reads)
            EXPECT_FALSE(read.allowInteraction);
    }
}

// The keyring holds its answer back while `meanwhile` changes the situation. When the answer
// arrives, it may start a test only if the same unchanged profile is still waiting for one.
TEST(AppModelConnectIfReadyTest, ALateKeyringAnswerTestsOnlyTheProfileStillWaiting) {
    struct Case {
        const char* name;
        std::function<void(TwoProfiles&)> meanwhile;
    };
    const std::vector<Case> cases{
        {"nothing happened", [](TwoProfiles&) {}},
        {"another profile selected",
         [](TwoProfiles& t) { t.model->selectProfile(t.model->profiles().front().id); }},
        {"the host edited",
         [](TwoProfiles& t) {
             // A new host also drops the pinned key, so the late password would otherwise go to an
             // address nobody has confirmed.
             t.model->updateProfileField(&SyncProfile::host, QStringLiteral("new.example.org"));
         }},
        {"a test already ran",
         [](TwoProfiles& t) {
             AppModelTestAccess(*t.model).setConnectionState(ConnectionState::Kind::trusted);
         }},
        {"the quit began", [](TwoProfiles& t) { t.model->beginQuitting(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoProfiles t;
        SyncProfile other = t.other;
        other.pinnedHostKeyFingerprint = pin;
        AppModelTestAccess(*t.model).setProfiles({t.profile(), other});
        // Stored for the second profile only, so the case that returns to the first one adds no
        // test of its own to the count.
        t.keychain->put(QStringLiteral("secret"), other.credentialAccount());
        // Must be set before the selection, which is what asks the keyring; otherwise the answer
        // could come before `meanwhile` runs.
        t.keychain->hold = true;
        t.model->selectProfile(other.id);
        c.meanwhile(t);
        t.keychain->letAllGo();
        testing::waitFor(t.model->waitForConfigurationSaves());
        t.settle();
        const bool tests = std::string_view(c.name) == "nothing happened";
        EXPECT_EQ(t.destination->calls.size(), tests ? 1u : 0u);
    }
}

// An edit that takes effect costs the trust, the proven password and the pending changes. Host and
// port also cost both fingerprints, since a host key belongs to an address, while a new user name
// keeps them.
TEST(AppModelProfileEditingTest, FieldEditsForgetTheConnectionAndOnlyANewAddressTheKey) {
    struct Case {
        const char* name;
        std::function<void(AppModel&)> edit;
        bool edits;
        bool keepsPin;
    };
    const std::vector<Case> cases{
        {"host",
         [](AppModel& m) { m.updateProfileField(&SyncProfile::host, QStringLiteral("b.org")); },
         true, false},
        {"port", [](AppModel& m) { m.updateProfileField(&SyncProfile::port, 2222); }, true, false},
        {"user name",
         [](AppModel& m) { m.updateProfileField(&SyncProfile::username, QStringLiteral("grace")); },
         true, true},
        {"the same host",
         [](AppModel& m) { m.updateProfileField(&SyncProfile::host, m.profile().host); }, false,
         true},
        {"while busy",
         [](AppModel& m) {
             // The phase goes back to ready within the edit, so the checks see only whether the
             // call made while busy was refused.
             AppModelTestAccess(m).setPhase(AppPhase::Kind::analyzing);
             m.updateProfileField(&SyncProfile::host, QStringLiteral("b.org"));
             AppModelTestAccess(m).setPhase(AppPhase::Kind::ready);
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Connection connection(sftpProfile(pin));
        AppModel& model = *connection.model;
        AppModelTestAccess(model).setConnectionState(ConnectionState::Kind::trusted);
        AppModelTestAccess(model).setPendingHostKeyFingerprint(QStringLiteral("SHA256:pending"));
        AppModelTestAccess(model).setPasswordCredentialState(PasswordState::valid);
        // One blank change gives changes() something to lose, so that an effective edit can be
        // told from a refused one.
        AppModelTestAccess(model).setChanges({SyncChange{}});
        // Only the difference is compared: exactly one step for an edit, none for a refused or
        // identical one, whatever number the fixture starts from.
        const int revision = model.configurationRevision();

        c.edit(model);

        EXPECT_EQ(model.connectionState().kind(),
                  c.edits ? ConnectionState::Kind::disconnected : ConnectionState::Kind::trusted);
        // A proven password falls back to stored but unverified: it is still in the keyring, yet
        // nothing shows that it fits the new settings.
        EXPECT_EQ(model.passwordCredentialState(),
                  c.edits ? PasswordState::storedUnverified : PasswordState::valid);
        EXPECT_EQ(model.changes().empty(), c.edits);
        EXPECT_EQ(model.profile().pinnedHostKeyFingerprint.has_value(), c.keepsPin);
        EXPECT_EQ(model.pendingHostKeyFingerprint().has_value(), c.keepsPin);
        // The edit reaches the saved list and is saved at once with automatic saving.
        EXPECT_EQ(model.profiles().front(), model.profile());
        EXPECT_EQ(model.configurationRevision(), revision + (c.edits ? 1 : 0));
    }

    // A state nothing has proven stays as it is.
    Connection connection(sftpProfile(pin));
    // Only a valid state is lowered. Turning missing into storedUnverified would claim a password
    // that is not there.
    AppModelTestAccess(*connection.model).setPasswordCredentialState(PasswordState::missing);
    connection.model->updateProfileField(&SyncProfile::host, QStringLiteral("b.org"));
    EXPECT_EQ(connection.model->passwordCredentialState(), PasswordState::missing);
}

// Compares the typed text with the last stored password: equal text leaves no draft and keeps the
// trust, different text becomes a draft under the profile's id and ends the trust.
TEST(AppModelProfileEditingTest, TypedPasswordBecomesADraftUnlessItIsTheStoredOne) {
    Connection connection(sftpProfile(pin));
    AppModel& model = *connection.model;
    AppModelTestAccess(model).setLastStoredPassword(QStringLiteral("stored"));
    AppModelTestAccess(model).setConnectionState(ConnectionState::Kind::trusted);

    model.setTypedPassword(QStringLiteral("stored"));
    EXPECT_FALSE(model.passwordDrafts().contains(model.profile().id));
    EXPECT_FALSE(model.hasUnsavedPassword());
    EXPECT_EQ(model.connectionState(), ConnectionState(ConnectionState::Kind::trusted));

    model.setTypedPassword(QStringLiteral("new one"));
    EXPECT_EQ(model.passwordDrafts().value(model.profile().id), QStringLiteral("new one"));
    EXPECT_TRUE(model.hasUnsavedPassword());
    EXPECT_EQ(model.connectionState(), ConnectionState(ConnectionState::Kind::disconnected));

    // "Modifier" empties the field, drops the draft and opens the field.
    model.editPassword();
    EXPECT_TRUE(model.passwordInput().isEmpty());
    EXPECT_FALSE(model.passwordDrafts().contains(model.profile().id));
    EXPECT_TRUE(model.isEditingPassword());
}

TEST(AppModelProfileEditingTest, APasswordTypedWithKeepOffNeverReachesTheKeyring) {
    Connection connection(sftpProfile(pin));
    AppModel& model = *connection.model;
    model.setRememberPassword(false);
    EXPECT_FALSE(model.profile().rememberPassword);
    model.setTypedPassword(QStringLiteral("session only"));
    // Still used for this session's tests.
    EXPECT_EQ(model.passwordDrafts().value(model.profile().id), QStringLiteral("session only"));
    // Both ways of saving are tried, since either could carry the typed password to the keyring
    // while "keep" is off.
    model.saveChanges();
    model.saveConnectionChanges();
    testing::waitFor(model.waitForConfigurationSaves());
    EXPECT_FALSE(connection.keychain->holds(model.profile().credentialAccount()));
    // The save must not empty the field either, because the password exists nowhere else but in
    // this session.
    EXPECT_EQ(model.passwordInput(), QStringLiteral("session only"));

    // Turning "keep" on stores the typed password with the save it starts.
    model.setRememberPassword(true);
    testing::waitFor(model.waitForConfigurationSaves());
    EXPECT_TRUE(connection.keychain->holds(model.profile().credentialAccount()));
    // Once the keyring holds the password, the same text in the field no longer counts as unsaved.
    EXPECT_FALSE(model.hasUnsavedPassword());
}

TEST(AppModelProfileEditingTest, SavingTheConnectionWithoutAutomaticSaving) {
    Connection connection(sftpProfile(pin));
    AppModel& model = *connection.model;
    AppModelTestAccess(model).setAutomaticSavingEnabled(false);
    EXPECT_FALSE(model.canSaveConnectionChanges());

    model.setTypedPassword(QStringLiteral("secret"));
    model.updateProfileField(&SyncProfile::username, QStringLiteral("grace"));
    // The user name and the password draft are both changed by now, but they stay in memory until
    // saveConnectionChanges() is called.
    EXPECT_EQ(model.configurationRevision(), 0) << "nothing is saved without automatic saving";
    EXPECT_TRUE(model.canSaveConnectionChanges());

    AppModelTestAccess(model).setPhase(AppPhase::Kind::testingConnection);
    EXPECT_FALSE(model.canSaveConnectionChanges());
    // Called although canSaveConnectionChanges() says no: the method has to refuse by itself and
    // not rely on its caller having asked.
    model.saveConnectionChanges();
    EXPECT_EQ(model.configurationRevision(), 0);
    AppModelTestAccess(model).setPhase(AppPhase::Kind::ready);

    model.saveConnectionChanges();
    testing::waitFor(model.waitForConfigurationSaves());
    // One call saves both halves, the password in the keyring and the user name in the
    // configuration, after which there is nothing left to save.
    EXPECT_EQ(connection.keychain->holds(model.profile().credentialAccount()), true);
    EXPECT_EQ(model.savedConfiguration()->profiles.front().username, QStringLiteral("grace"));
    EXPECT_FALSE(model.canSaveConnectionChanges());
}

} // namespace
} // namespace vistrel
