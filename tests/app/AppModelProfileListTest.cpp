// The profile list: creating, duplicating (with the password the keyring gives), renaming and
// deleting profiles, the default profile and the automatic connection, and the confirmations
// of manual transfers with this session's overrides.
#include "app/ConnectionFixture.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::completeProfile;
using testing::Connection;
using testing::sftpProfile;

// Keeps the list's order and its duplicates, so comparing the result checks where a profile stands
// as well as what it is called.
QStringList names(const AppModel& model) {
    QStringList shown;
    for (const SyncProfile& profile : model.profiles())
        shown << profile.name;
    return shown;
}

// Numbers start at 1, so numbered(3) gives Site 1, Site 2 and Site 3. A count of 0 gives an empty
// list, which ListModel cannot take.
std::vector<SyncProfile> numbered(int count) {
    std::vector<SyncProfile> profiles;
    for (int i = 1; i <= count; ++i)
        profiles.push_back(completeProfile(QStringLiteral("Site %1").arg(i)));
    return profiles;
}

// A model on fake services with `profiles` saved and the first one edited.
struct ListModel : Connection {
    // Needs at least one profile, as front() of an empty vector is undefined. The first becomes
    // the edited one and the others follow it in the list: numbered(100) gives one edited and 99
    // more.
    explicit ListModel(std::vector<SyncProfile> profiles = {sftpProfile()})
        : Connection(profiles.front(), {profiles.begin() + 1, profiles.end()}) {}
    // Has to run before the store is read back, since saving goes on after the call that started
    // it has returned.
    void settleSaves() { testing::waitFor(model->waitForConfigurationSaves()); }
    AppModelTestAccess access() { return AppModelTestAccess(*model); }
};

// With two profiles saved the new one is number 2 + 1, so it is called Profil 3 although that name
// is taken and Profil 2 is free. Names may repeat; profiles are told apart by id.
TEST(ProfileListTest, ANewProfileIsNamedByTheCountAndEdited) {
    SyncProfile first = completeProfile(QStringLiteral("Profil 1"));
    SyncProfile third = completeProfile(QStringLiteral("Profil 3"));
    ListModel list({first, third});
    list.access().setCombinedTransferEnabled(false);
    // The last profile was left on another page; the new one opens on its connection.
    list.model->selectProfilePage(ProfilePage::protections);
    list.model->createProfile();
    EXPECT_EQ(list.model->selectedProfilePage(), ProfilePage::connection);
    // The count, not the first free number.
    EXPECT_EQ(names(*list.model),
              (QStringList{QStringLiteral("Profil 1"), QStringLiteral("Profil 3"),
                           QStringLiteral("Profil 3")}));
    // Refers into the model's list, so nothing may add or remove a profile while it is in use.
    const SyncProfile& created = list.model->profiles().back();
    EXPECT_EQ(list.model->profile().id, created.id);
    EXPECT_EQ(list.model->selectedProfileID(), created.id);
    EXPECT_EQ(list.model->profileNameDraft(), QStringLiteral("Profil 3"));
    // The mode chosen in the settings now, kept by the profile.
    EXPECT_EQ(created.combinedTransferEnabled, std::optional(false));
    EXPECT_EQ(list.model->statusDetail(),
              QStringLiteral("Profil « Profil 3 » sélectionné. Testez la connexion."));
    list.settleSaves();
    // Read back through the store and not from the model, so this checks what was really written,
    // including which profile is selected.
    const ProfileConfiguration saved =
        testing::waitFor(list.fakes.services.configStore->loadConfiguration(false));
    ASSERT_EQ(saved.profiles.size(), 3u);
    EXPECT_EQ(saved.selectedProfileID, created.id);
}

// Both starting counts end at 100 for different reasons: from 99 one more profile is allowed, from
// 100 the call is refused.
TEST(ProfileListTest, CreatingAndDuplicatingStopAtOneHundredProfiles) {
    for (const int count : {99, 100}) {
        SCOPED_TRACE(count);
        ListModel created(numbered(count));
        created.model->createProfile();
        EXPECT_EQ(created.model->profiles().size(), 100u);

        // A fresh model, because the creation above has already filled the first one in the round
        // that starts from 99.
        ListModel duplicated(numbered(count));
        testing::waitFor(duplicated.model->duplicateSelectedProfile());
        EXPECT_EQ(duplicated.model->profiles().size(), 100u);
    }
}

TEST(ProfileListTest, CreationIsRefusedWhileTheListMayNotChange) {
    struct Case {
        const char* name;
        std::function<void(AppModelTestAccess&)> arrange;
    };
    const std::vector<Case> cases{
        {"during an analysis", [](auto& a) { a.setPhase(AppPhase::Kind::analyzing); }},
        {"during an archive operation", [](auto& a) { a.setArchiveOperationInProgress(true); }},
        {"while the folder is prepared", [](auto& a) { a.setIsPreparingAppFiles(true); }},
        {"after a failed load", [](auto& a) { a.setConfigurationLoadFailed(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel list;
        // Held in a variable because arrange() takes a non-const reference, which a temporary
        // cannot bind to.
        AppModelTestAccess access = list.access();
        c.arrange(access);
        list.model->createProfile();
        // The list still holds only the profile ListModel starts with, so the refusal comes before
        // anything is added.
        EXPECT_EQ(names(*list.model), QStringList{QStringLiteral("Site")});
    }
}

// The base is trimmed and loses a number in brackets at its end, then the first free number from 1
// is added. Existing names are compared trimmed and without regard to case.
TEST(ProfileListTest, UniqueNamesCutTheCopyNumberAndIgnoreCase) {
    struct Case {
        QString base;
        QStringList existing;
        QString expected;
    } const cases[] = {
        {QStringLiteral("Site"), {QStringLiteral("Site")}, QStringLiteral("Site (1)")},
        {QStringLiteral("Site (1)"),
         {QStringLiteral("Site"), QStringLiteral("Site (1)")},
         QStringLiteral("Site (2)")},
        {QStringLiteral("site (1)"),
         {QStringLiteral("Site (1)"), QStringLiteral("site (1)")},
         QStringLiteral("site (2)")},
        {QStringLiteral("  Site \n"), {QStringLiteral("  Site \n")}, QStringLiteral("Site (1)")},
        {QStringLiteral("Site (2)"),
         {QStringLiteral("Site"), QStringLiteral("Site (2)"), QStringLiteral(" site (1) ")},
         QStringLiteral("Site (3)")},
        {QStringLiteral(""), {QStringLiteral("")}, QStringLiteral("Profil (1)")},
        {QStringLiteral("   "), {QStringLiteral("   ")}, QStringLiteral("Profil (1)")},
        {QStringLiteral("(4)"), {QStringLiteral("(4)")}, QStringLiteral("(4) (1)")},
        {QStringLiteral("Site (x)"), {QStringLiteral("Site (x)")}, QStringLiteral("Site (x) (1)")},
    };
    // For "Site (2)" the base is Site; " site (1) " takes 1 and "Site (2)" takes 2, which leaves
    // 3. "(4)" stays whole, as nothing would be left before the number, and (x) is no number. A
    // blank base becomes Profil.
    for (const Case& c : cases)
        EXPECT_EQ(AppModel::uniqueProfileName(c.base, c.existing), c.expected)
            << c.base.toStdString();
}

TEST(ProfileListTest, ACopyTakesEverythingButItsIdAndNameAndEditsItsOwnPassword) {
    SyncProfile site = sftpProfile(QStringLiteral("SHA256:pinned"));
    // The remote folder and the conflict policy are set so that a copy that forgot them would
    // differ from the original.
    site.remoteRoot = QStringLiteral("/www");
    site.autoRemoteConflictPolicy = AutoRemoteConflictPolicy::ask;
    ListModel list({site});
    list.storePassword(QStringLiteral("stored"));
    testing::waitFor(list.model->duplicateSelectedProfile());
    ASSERT_EQ(names(*list.model),
              (QStringList{QStringLiteral("Site"), QStringLiteral("Site (1)")}));
    const SyncProfile& copy = list.model->profiles().back();
    // The expected copy is the original with two fields replaced, so the comparison shows a loss
    // in any other field it covers.
    SyncProfile expected = site;
    // The new id cannot be foreseen, so it is taken from the copy itself; the check that it
    // differs from the original's id is what proves it new.
    expected.id = copy.id;
    expected.name = QStringLiteral("Site (1)");
    EXPECT_EQ(copy, expected);
    EXPECT_NE(copy.id, site.id);
    EXPECT_EQ(list.model->profile().id, copy.id);
    // Read without a prompt, then the copy's own unsaved password, in an open field.
    for (const auto& read : list.keychain->reads)
        EXPECT_FALSE(read.allowInteraction) << read.account.toStdString();
    EXPECT_EQ(list.model->passwordInput(), QStringLiteral("stored"));
    EXPECT_TRUE(list.model->isEditingPassword());
    list.settleSaves();
    // Looked up under the copy's own account, so the copy has a password of its own and does not
    // lean on the original's entry.
    EXPECT_EQ(testing::waitFor(list.keychain->password(copy.credentialAccount(), false)),
              QStringLiteral("stored"));
    // Complete, trusted and with a password: the copy is tested at once.
    list.settle();
    EXPECT_FALSE(list.destination->calls.empty());
}

// Every case makes a copy; they differ only in the password draft it gets. A typed draft goes
// before the stored password, and the older account is used when the current one has nothing.
TEST(ProfileListTest, SomeCopiesTakeNoPassword) {
    struct Case {
        const char* name;
        // Changes the local profile after the model was built. The test hands it to the model
        // afterwards, and passwords go straight into the fake keyring.
        std::function<void(SyncProfile&, ListModel&)> arrange;
        std::optional<QString> copied;
    };
    const std::vector<Case> cases{
        {"a local target",
         [](SyncProfile& p, ListModel& l) {
             // A password is stored on purpose, so that the copy goes without one because its
             // target is local and not because none was found.
             l.keychain->put(QStringLiteral("stored"), p.credentialAccount());
             p.connectionProtocol = RemoteProtocol::local;
         },
         std::nullopt},
        {"keep off",
         [](SyncProfile& p, ListModel& l) {
             l.keychain->put(QStringLiteral("stored"), p.credentialAccount());
             p.rememberPassword = false;
         },
         std::nullopt},
        {"a keyring that refuses",
         [](SyncProfile& p, ListModel& l) {
             l.keychain->put(QStringLiteral("stored"), p.credentialAccount());
             // Set after the password went in, so it is the refusal and not a missing entry that
             // leaves the copy without one. The copy itself is still made.
             l.keychain->failure = -25293;
         },
         std::nullopt},
        {"only the older account",
         [](SyncProfile& p, ListModel& l) {
             // Stored under credentialKey() only, with nothing under credentialAccount(), so the
             // password is found only if both are tried.
             l.keychain->put(QStringLiteral("older"), p.credentialKey());
         },
         QStringLiteral("older")},
        {"a typed draft first",
         [](SyncProfile& p, ListModel& l) {
             l.keychain->put(QStringLiteral("stored"), p.credentialAccount());
             l.access().setPasswordDrafts({{p.id, QStringLiteral("typed")}});
         },
         QStringLiteral("typed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyncProfile site = sftpProfile();
        ListModel list({site});
        c.arrange(site, list);
        // The saved list and the edited profile are separate copies in the model, so both have to
        // be given the altered version.
        list.access().setProfiles({site});
        list.access().setProfile(site);
        testing::waitFor(list.model->duplicateSelectedProfile());
        // Stops here if no copy was made, since back() would then be the original and the checks
        // below would look at the wrong draft.
        ASSERT_EQ(list.model->profiles().size(), 2u);
        const QUuid copy = list.model->profiles().back().id;
        EXPECT_EQ(list.model->passwordDrafts().contains(copy), c.copied.has_value());
        // value() gives an empty string for an id without a draft, just as value_or() does here.
        // The check with contains() is what tells a missing draft from an empty one.
        EXPECT_EQ(list.model->passwordDrafts().value(copy), c.copied.value_or(QString()));
    }
}

// Duplicating waits for the keyring, so the selection can change in between. The copy is made only
// if the profile that was asked for is still the selected one.
TEST(ProfileListTest, ACopyWaitsForTheKeyringAndIsMadeOnlyOfTheProfileStillSelected) {
    SyncProfile site = sftpProfile();
    SyncProfile blog = completeProfile(QStringLiteral("Blog"));
    for (const bool switchMeanwhile : {false, true}) {
        SCOPED_TRACE(switchMeanwhile);
        ListModel list({site, blog});
        list.storePassword(QStringLiteral("stored"));
        list.keychain->hold = true;
        // Kept and not waited for yet: the answer is being held, so waiting here would never end.
        auto duplicating = list.model->duplicateSelectedProfile();
        // Nothing appears before the keyring answers.
        EXPECT_EQ(list.model->profiles().size(), 2u);
        if (switchMeanwhile) {
            list.model->selectProfile(blog.id);
            // Saved, so nothing but the selection keeps the copy from being made.
            list.settleSaves();
            ASSERT_TRUE(list.model->canEditProfiles());
        }
        // Let go in both rounds, so the duplication finishes even when it makes no copy and the
        // wait below returns.
        list.keychain->letAllGo();
        testing::waitFor(std::move(duplicating));
        if (switchMeanwhile) {
            EXPECT_EQ(names(*list.model),
                      (QStringList{QStringLiteral("Site"), QStringLiteral("Blog")}));
            // The late answer must not pull the selection back to Site or to a copy of it.
            EXPECT_EQ(list.model->profile().id, blog.id);
        } else {
            EXPECT_EQ(names(*list.model),
                      (QStringList{QStringLiteral("Site"), QStringLiteral("Blog"),
                                   QStringLiteral("Site (1)")}));
            EXPECT_EQ(list.model->passwordInput(), QStringLiteral("stored"));
        }
    }
}

// The draft is trimmed and compared with the current name, case included. Blank or equal drafts
// rename nothing: " Site \t" is still Site, while "site" is a new name, and 10,000 characters are
// kept whole.
TEST(ProfileListTest, RenamingStoresTheTrimmedNameAndSavesAtOnce) {
    struct Case {
        QString draft;
        bool renames;
        QString stored;
    } const cases[] = {
        {QStringLiteral(""), false, QStringLiteral("Site")},
        {QStringLiteral("   "), false, QStringLiteral("Site")},
        {QStringLiteral("Site"), false, QStringLiteral("Site")},
        {QStringLiteral(" Site \t"), false, QStringLiteral("Site")},
        {QStringLiteral("  Blog "), true, QStringLiteral("Blog")},
        {QStringLiteral("site"), true, QStringLiteral("site")},
        {QString(10'000, u'x'), true, QString(10'000, u'x')},
    };
    for (const Case& c : cases) {
        // Only the first 20 characters go into the trace, which keeps a failure readable for the
        // long name.
        SCOPED_TRACE(c.draft.left(20).toStdString());
        ListModel list;
        list.access().setAutomaticSavingEnabled(false);
        list.model->editProfileName(c.draft);
        EXPECT_EQ(list.model->canRenameProfile(), c.renames);
        list.model->renameSelectedProfile();
        EXPECT_EQ(list.model->profile().name, c.stored);
        EXPECT_EQ(list.model->profiles().front().name, c.stored);
        if (!c.renames)
            continue;
        // The draft takes the trimmed form too: after "  Blog " it reads Blog, so the same rename
        // is not offered again.
        EXPECT_EQ(list.model->profileNameDraft(), c.stored);
        // Saved although automatic saving is off.
        list.settleSaves();
        const ProfileConfiguration saved =
            testing::waitFor(list.fakes.services.configStore->loadConfiguration(false));
        EXPECT_EQ(saved.profiles.front().name, c.stored);
    }
}

// After a failed load the list in memory may not change, so the new name reaches the edited
// profile and stops there.
TEST(ProfileListTest, ARenameAfterAFailedLoadStaysInTheEditedProfile) {
    ListModel list;
    list.access().setConfigurationLoadFailed(true);
    list.model->editProfileName(QStringLiteral("Blog"));
    list.model->renameSelectedProfile();
    EXPECT_EQ(list.model->profile().name, QStringLiteral("Blog"));
    EXPECT_EQ(list.model->profiles().front().name, QStringLiteral("Site"));
    // No save may start, or the list in memory would be written in place of the configuration that
    // could not be loaded.
    EXPECT_FALSE(list.model->isSavingChanges());
}

// Site, the edited profile, is deleted in both rounds; only the default differs. Losing the
// default clears it and turns the automatic connection off, while a default of Blog leaves both
// alone.
TEST(ProfileListTest, DeletingTheDefaultProfileEndsTheAutomaticConnection) {
    for (const bool deleteDefault : {true, false}) {
        SCOPED_TRACE(deleteDefault);
        SyncProfile site = sftpProfile();
        SyncProfile blog = completeProfile(QStringLiteral("Blog"));
        ListModel list({site, blog});
        list.access().setDefaultProfileID(deleteDefault ? site.id : blog.id);
        list.access().setAutomaticConnectionEnabledState(true);
        list.model->deleteSelectedProfile();
        EXPECT_EQ(names(*list.model), QStringList{QStringLiteral("Blog")});
        // The edit moves on to the profile that is left, so the model is not left editing a
        // deleted one.
        EXPECT_EQ(list.model->profile().id, blog.id);
        EXPECT_EQ(list.model->defaultProfileID(),
                  deleteDefault ? std::nullopt : std::optional(blog.id));
        EXPECT_EQ(list.model->automaticConnectionEnabled(), !deleteDefault);
        EXPECT_FALSE(list.model->cloudSync().userEmptiedProfiles());
    }
}

TEST(ProfileListTest, DeletingTheLastProfileLeavesThePlaceholder) {
    ListModel list;
    list.model->deleteSelectedProfile();
    EXPECT_TRUE(list.model->profiles().empty());
    EXPECT_EQ(list.model->profile().id, zeroProfileID);
    EXPECT_EQ(list.model->selectedProfileID(), std::nullopt);
    // Set only now that the list is empty; the test above expects it unset after a deletion that
    // leaves one profile.
    EXPECT_TRUE(list.model->cloudSync().userEmptiedProfiles());
    EXPECT_EQ(list.model->statusDetail(), QStringLiteral("Créez un profil pour commencer."));
}

// Keeps one rule through every step: the automatic connection is never on without a default
// profile. Turning it on supplies a missing default, and losing the default turns it off.
TEST(ProfileListTest, TheDefaultProfileAndTheAutomaticConnectionGoTogether) {
    SyncProfile site = sftpProfile();
    SyncProfile blog = completeProfile(QStringLiteral("Blog"));
    ListModel list({site, blog});
    // On without a default: the edited profile becomes it.
    list.model->setAutomaticConnectionEnabled(true);
    EXPECT_EQ(list.model->defaultProfileID(), site.id);
    EXPECT_TRUE(list.model->automaticConnectionEnabled());
    // Another default stays whichever profile is edited.
    list.model->setDefaultProfile(blog.id);
    list.model->setAutomaticConnectionEnabled(true);
    // Site is still the edited profile, so this shows that turning the connection on fills in a
    // default only where there is none.
    EXPECT_EQ(list.model->defaultProfileID(), blog.id);
    // An id no profile has is no default, and nothing connects at launch without one.
    list.model->setDefaultProfile(QUuid::createUuid());
    EXPECT_EQ(list.model->defaultProfileID(), std::nullopt);
    EXPECT_FALSE(list.model->automaticConnectionEnabled());
    list.model->setAutomaticConnectionEnabled(true);
    // The line before made Site the default again. Clearing it explicitly has to end the automatic
    // connection just as the unknown id did.
    list.model->setDefaultProfile(std::nullopt);
    EXPECT_FALSE(list.model->automaticConnectionEnabled());
    list.settleSaves();
    const ProfileConfiguration saved =
        testing::waitFor(list.fakes.services.configStore->loadConfiguration(false));
    // The saved configuration has to agree with the model, or the next launch would start with a
    // connection that was turned off.
    EXPECT_EQ(saved.defaultProfileID, std::nullopt);
    EXPECT_FALSE(saved.automaticConnectionEnabled);
}

TEST(ProfileListTest, SessionOverridesOfManualConfirmationsStandForTheProfilesUntilCleared) {
    ListModel list;
    // The first argument is the answer and the second picks the direction, true for download and
    // false for upload. This one changes the profile itself, in the edited copy and in the list.
    list.model->setManualConfirmation(false, true);
    EXPECT_FALSE(list.model->profile().confirmManualDownload);
    EXPECT_FALSE(list.model->profiles().front().confirmManualDownload);
    EXPECT_TRUE(list.model->confirmsManualUpload());
    // Both overrides go against the profile's own choices, upload from on to off and download from
    // off to on, so each check below can only be met by the override.
    list.model->rules().setSessionManualConfirmation(false, false);
    list.model->rules().setSessionManualConfirmation(true, true);
    EXPECT_FALSE(list.model->confirmsManualUpload());
    EXPECT_TRUE(list.model->confirmsManualDownload());
    // The profile's own choice, meanwhile, is what is saved.
    EXPECT_TRUE(list.model->profile().confirmManualUpload);

    // During a transfer neither the overrides nor the profile's choice may change, so the two
    // calls below have to be refused.
    list.access().setPhase(AppPhase::Kind::transferring);
    list.model->rules().clearSessionManualConfirmations();
    list.model->setManualConfirmation(false, false);
    // Still off because the override was not cleared. The profile's own choice being still on
    // shows that the second call did nothing either.
    EXPECT_FALSE(list.model->confirmsManualUpload());
    EXPECT_TRUE(list.model->profile().confirmManualUpload);
    list.access().setPhase(AppPhase::Kind::ready);
    list.model->rules().clearSessionManualConfirmations();
    EXPECT_TRUE(list.model->confirmsManualUpload());
    // With the overrides gone the profile's own choices count again, and download is off since the
    // first call of this test.
    EXPECT_FALSE(list.model->confirmsManualDownload());
}

// Records the two signals in the order they arrive. The page has to change first, so that whoever
// reacts to the new section already finds the page that was asked for.
TEST(ProfileListTest, OpeningTheSettingsLandsOnThePageAsked) {
    ListModel list;
    QStringList order;
    QObject::connect(list.model.get(), &AppModel::selectedSettingsPageChanged,
                     [&] { order << QStringLiteral("page"); });
    QObject::connect(list.model.get(), &AppModel::selectedSectionChanged,
                     [&] { order << QStringLiteral("section"); });
    list.model->openSettings(SettingsPage::data);
    EXPECT_EQ(list.model->selectedSection(), AppSection::settings);
    EXPECT_EQ(list.model->selectedSettingsPage(), SettingsPage::data);
    EXPECT_EQ(order, (QStringList{QStringLiteral("page"), QStringLiteral("section")}));
}

} // namespace
} // namespace vistrel
