// The profile editor's view model: the edited profile as the pages show it, one change a turn
// at most, and commands that reach the model only while what they answer is still current.
#include "app/viewmodels/ProfileEditorViewModel.h"

#include "app/AppModelFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class ProfileEditorViewModelTest : public ::testing::Test {
protected:
    testing::ModelServices fakes;
    std::unique_ptr<AppModel> model = fakes.makeModel();
    SyncProfile first = testing::completeProfile(QStringLiteral("Boutique"));
    SyncProfile second = testing::completeProfile(QStringLiteral("Blog"));

    ProfileEditorViewModelTest() {
        testing::openTrustedProfile(*model, first);
        AppModelTestAccess(*model).setProfiles({first, second});
    }
};

TEST_F(ProfileEditorViewModelTest, ProjectsTheEditedProfileWithoutItsTypedPassword) {
    AppModelTestAccess(*model).setPasswordInput(QStringLiteral("hunter2"));
    AppModelTestAccess(*model).setPasswordCredentialState(PasswordCredentialState::valid);
    const ProfileEditorViewModel::State state = ProfileEditorViewModel::project(*model);
    ASSERT_EQ(state.profiles.size(), 2u);
    EXPECT_EQ(state.profiles[1].name, QStringLiteral("Blog"));
    EXPECT_EQ(state.selectedProfileID, first.id);
    EXPECT_TRUE(state.hasSelectedProfile);
    EXPECT_EQ(state.host, first.host);
    EXPECT_EQ(state.port, first.port);
    EXPECT_EQ(state.username, first.username);
    EXPECT_EQ(state.passwordState, PasswordCredentialState::valid);
    EXPECT_TRUE(state.hasTypedPassword);
    EXPECT_TRUE(state.canEdit);
}

TEST_F(ProfileEditorViewModelTest, ABurstGivesOneChangeAndAnEqualStateNone) {
    ProfileEditorViewModel viewModel(*model);
    QSignalSpy changed(&viewModel, &ViewModel::changed);
    for (int key = 0; key < 50; ++key)
        AppModelTestAccess(*model).setPasswordInput(QString(key + 1, u'x'));
    AppModelTestAccess(*model).setIsEditingPassword(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(viewModel.state().isEditingPassword);

    // Another typed password is still "a password was typed".
    AppModelTestAccess(*model).setPasswordInput(QStringLiteral("another"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ProfileEditorViewModelTest, AHostKeyAnswerAppliesOnlyToTheFingerprintShown) {
    ProfileEditorViewModel viewModel(*model);
    const QString shown = QStringLiteral("SHA256:shown");
    AppModelTestAccess(*model).setPendingHostKeyFingerprint(QStringLiteral("SHA256:newer"));
    viewModel.trustHostKey(shown);
    EXPECT_FALSE(model->profile().pinnedHostKeyFingerprint) << "a stale answer is dropped";
    viewModel.refuseHostKey(shown);
    EXPECT_EQ(model->pendingHostKeyFingerprint(), QStringLiteral("SHA256:newer"));

    AppModelTestAccess(*model).setPendingHostKeyFingerprint(shown);
    viewModel.trustHostKey(shown);
    EXPECT_EQ(model->profile().pinnedHostKeyFingerprint, shown);
    EXPECT_FALSE(model->pendingHostKeyFingerprint());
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
    EXPECT_EQ(viewModel.state().page, ProfilePage::exclusions);
    viewModel.changeProtocol(RemoteProtocol::ftp);
    EXPECT_EQ(model->profile().connectionProtocol, RemoteProtocol::ftp);
}

} // namespace
} // namespace vistrel
