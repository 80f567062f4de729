// The profile editor's view model: the edited profile as the pages show it, one change a turn
// at most, and commands that reach the model only while what they answer is still current.
#include "app/viewmodels/ProfileEditorViewModel.h"

#include "app/AppModelFixture.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Checks how the model's state reaches the profile editor pages and how their commands get back to
// the model. Each test starts with two profiles, of which the first is the one being edited.
// AppModelTestAccess puts the model into a given condition. The result is then read either
// straight from the static project() or from a live view model, whose state() is read after the
// event loop has run. Commands are checked on the model itself, where their effect shows at once.
class ProfileEditorViewModelTest : public ::testing::Test {
protected:
    // Declared before the model because makeModel() is called on it: members are built in this
    // order and destroyed in reverse, so the fakes outlive the model.
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
    SyncProfile first = testing::completeProfile(QStringLiteral("Boutique"));
    SyncProfile second = testing::completeProfile(QStringLiteral("Blog"));

    ProfileEditorViewModelTest() {
        testing::openTrustedProfile(*model, first);
        // The list holds both profiles while the first stays selected, which gives the tests a
        // valid id that is not the edited one.
        AppModelTestAccess(*model).setProfiles({first, second});
    }
};

TEST_F(ProfileEditorViewModelTest, ProjectsTheEditedProfileWithoutItsTypedPassword) {
    AppModelTestAccess(*model).setPasswordInput(QStringLiteral("hunter2"));
    AppModelTestAccess(*model).setPasswordCredentialState(PasswordCredentialState::valid);
    // project() is static and reads the model directly, so no view model and no turn of the event
    // loop are needed here.
    const ProfileEditorViewModel::State state = ProfileEditorViewModel::project(*model);
    ASSERT_EQ(state.profiles.size(), 2u);
    EXPECT_EQ(state.profiles[1].name, QStringLiteral("Blog"));
    EXPECT_EQ(state.selectedProfileID, first.id);
    EXPECT_TRUE(state.hasSelectedProfile);
    EXPECT_EQ(state.host, first.host);
    EXPECT_EQ(state.port, first.port);
    EXPECT_EQ(state.username, first.username);
    EXPECT_EQ(state.passwordState, PasswordCredentialState::valid);
    // The state tells that something was typed through a flag; the text "hunter2" is not what the
    // pages compare.
    EXPECT_TRUE(state.hasTypedPassword);
    EXPECT_TRUE(state.canEdit);
}

TEST_F(ProfileEditorViewModelTest, ABurstGivesOneChangeAndAnEqualStateNone) {
    ProfileEditorViewModel viewModel(*model);
    QSignalSpy changed(&viewModel, &ViewModel::changed);
    // Fifty different passwords, from one to fifty characters long, and then the editing flag make
    // 51 model changes before the event loop runs. They must come out as a single signal.
    for (int key = 0; key < 50; ++key)
        AppModelTestAccess(*model).setPasswordInput(QString(key + 1, u'x'));
    AppModelTestAccess(*model).setIsEditingPassword(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(viewModel.state().isEditingPassword);

    // Another typed password is still "a password was typed".
    AppModelTestAccess(*model).setPasswordInput(QStringLiteral("another"));
    QCoreApplication::processEvents();
    // The spy is not cleared, so the count is cumulative: still 1 means the second turn added
    // nothing, since hasTypedPassword was already true and the projected state came out equal.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ProfileEditorViewModelTest, AHostKeyAnswerAppliesOnlyToTheFingerprintShown) {
    ProfileEditorViewModel viewModel(*model);
    const QString shown = QStringLiteral("SHA256:shown");
    // The page still shows one fingerprint while the model already waits for an answer about
    // another, so neither trusting nor refusing the shown one may touch the pending one.
    AppModelTestAccess(*model).setPendingHostKeyFingerprint(QStringLiteral("SHA256:newer"));
    viewModel.trustHostKey(shown);
    EXPECT_FALSE(model->profile().pinnedHostKeyFingerprint) << "a stale answer is dropped";
    viewModel.refuseHostKey(shown);
    EXPECT_EQ(model->pendingHostKeyFingerprint(), QStringLiteral("SHA256:newer"));

    AppModelTestAccess(*model).setPendingHostKeyFingerprint(shown);
    viewModel.trustHostKey(shown);
    EXPECT_EQ(model->profile().pinnedHostKeyFingerprint, shown);
    EXPECT_FALSE(model->pendingHostKeyFingerprint());
    // The model holds the pin as soon as the command returns, but state() is compared only after
    // the turn that refreshes it.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.state().pinnedHostKeyFingerprint, shown);

    viewModel.forgetHostKey();
    EXPECT_FALSE(model->profile().pinnedHostKeyFingerprint);
}

TEST_F(ProfileEditorViewModelTest, CommandsReachTheModel) {
    ProfileEditorViewModel viewModel(*model);
    viewModel.selectPage(ProfilePage::exclusions);
    EXPECT_EQ(model->selectedProfilePage(), ProfilePage::exclusions);
    viewModel.selectProfile(second.id);
    EXPECT_EQ(model->selectedProfileID(), second.id);
    EXPECT_EQ(model->profile().name, QStringLiteral("Blog"));
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.state().selectedProfileID, second.id);
    // The page chosen before the switch is kept when another profile is selected.
    EXPECT_EQ(viewModel.state().page, ProfilePage::exclusions);
    viewModel.changeProtocol(RemoteProtocol::ftp);
    EXPECT_EQ(model->profile().connectionProtocol, RemoteProtocol::ftp);
}

TEST_F(ProfileEditorViewModelTest, WhatThePagesReadOfPasswordsChecksAndHighlights) {
    // One row of the table: arrange puts the model in a condition, check reads the state projected
    // from it, and name labels a failure.
    struct Case {
        const char* name;
        std::function<void(AppModelTestAccess&)> arrange;
        std::function<void(const ProfileEditorViewModel::State&)> check;
    };
    const std::vector<Case> cases{
        {"a stored password known only from the keyring",
         [](AppModelTestAccess& a) {
             a.setPasswordCredentialState(PasswordCredentialState::missing);
             a.setHasStoredPasswordMetadata(true);
         },
         [](const ProfileEditorViewModel::State& s) { EXPECT_TRUE(s.hasStoredPassword); }},
        {"a password refused by the server is still stored",
         [](AppModelTestAccess& a) {
             // The metadata flag is off here, so the invalid state alone has to count as a stored
             // password.
             a.setPasswordCredentialState(PasswordCredentialState::invalid);
         },
         [](const ProfileEditorViewModel::State& s) { EXPECT_TRUE(s.hasStoredPassword); }},
        {"a keyring that cannot be read knows of nothing",
         [](AppModelTestAccess& a) {
             a.setPasswordCredentialState(PasswordCredentialState::inaccessible);
         },
         [](const ProfileEditorViewModel::State& s) { EXPECT_FALSE(s.hasStoredPassword); }},
        {"a typed password equal to the stored one is saved",
         [](AppModelTestAccess& a) {
             a.setLastStoredPassword(QStringLiteral("secret"));
             a.setPasswordInput(QStringLiteral("secret"));
         },
         [](const ProfileEditorViewModel::State& s) {
             // Typed and unsaved are separate answers: "secret" against a stored "secret" gives
             // typed but not unsaved.
             EXPECT_TRUE(s.hasTypedPassword);
             EXPECT_FALSE(s.hasUnsavedPassword);
         }},
        {"a folder check holds the local columns only",
         [](AppModelTestAccess& a) { a.setFolderCheck(QUuid::createUuid()); },
         [](const ProfileEditorViewModel::State& s) {
             EXPECT_TRUE(s.isLocalFolderBusy());
             EXPECT_FALSE(s.isRemoteFolderBusy());
         }},
        {"the quit holds every column", [](AppModelTestAccess& a) { a.setIsTerminating(true); },
         [](const ProfileEditorViewModel::State& s) {
             EXPECT_TRUE(s.isLocalFolderBusy());
             EXPECT_TRUE(s.isRemoteFolderBusy());
         }},
        {"a highlight names one field",
         [](AppModelTestAccess& a) {
             a.setProfileHighlight(
                 ProfileHighlight{ProfileHighlight::Target::targetFolder,
                                  QUuid(QStringLiteral("{6f1c1f86-8f1e-4a57-9d55-7b7c6c3d2b10}"))});
         },
         [](const ProfileEditorViewModel::State& s) {
             EXPECT_EQ(s.targetFolderHighlight,
                       QUuid(QStringLiteral("{6f1c1f86-8f1e-4a57-9d55-7b7c6c3d2b10}")));
             EXPECT_FALSE(s.localFolderHighlight);
             EXPECT_FALSE(s.passwordHighlight);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppModelTestAccess access(*model);
        // The whole table shares one model, so these resets undo what earlier rows set. Without
        // them the folder check, for example, would still be running in the quit row and would
        // hold the local columns by itself.
        access.setHasStoredPasswordMetadata(false);
        access.setPasswordCredentialState(PasswordCredentialState::checking);
        access.setPasswordInput(QString());
        access.setFolderCheck(std::nullopt);
        access.setIsTerminating(false);
        c.arrange(access);
        c.check(ProfileEditorViewModel::project(*model));
    }
}

TEST_F(ProfileEditorViewModelTest, TextTypedForAnotherProfileIsDropped) {
    ProfileEditorViewModel viewModel(*model);
    // A real profile of the list, but not the edited one, as when a field delivers its text after
    // the selection has moved on.
    const QUuid other = second.id;
    EXPECT_FALSE(viewModel.applyTypedRemotePath(other, QStringLiteral("/www")));
    EXPECT_EQ(model->profile().remoteRoot, QStringLiteral("/"));
    EXPECT_FALSE(viewModel.applyTypedSourcePath(other, QStringLiteral("/srv")));
    // True says that the host is acceptable, not that it was stored: the text is dropped because
    // it belongs to the other profile.
    EXPECT_TRUE(viewModel.updateHost(other, QStringLiteral("b.org")));
    viewModel.setTypedPassword(other, QStringLiteral("typed"));
    viewModel.changeProtocol(other, RemoteProtocol::ftpPlain);
    // Comparing the whole profile covers the path, host and protocol calls together; the typed
    // password lives outside the profile and needs its own check.
    EXPECT_EQ(model->profile(), first);
    EXPECT_TRUE(model->passwordInput().isEmpty());

    EXPECT_TRUE(viewModel.applyTypedRemotePath(first.id, QStringLiteral("/www")));
    EXPECT_EQ(model->profile().remoteRoot, QStringLiteral("/www"));
    // A refused host is said and not stored, whichever profile it was typed for.
    EXPECT_FALSE(viewModel.updateHost(first.id, QStringLiteral("a b")));
    // The message comes from a static function given only the text and the language, so it can be
    // checked apart from the refused update.
    EXPECT_EQ(ProfileEditorViewModel::hostProblem(QStringLiteral("a b"), AppLanguage::english),
              QStringLiteral("Characters not allowed in the host: space."));
    EXPECT_EQ(model->profile().host, first.host);
    EXPECT_TRUE(viewModel.updatePort(first.id, 2222));
    EXPECT_EQ(model->profile().port, 2222);
}

} // namespace
} // namespace vistrel
