#include "app/viewmodels/ProfileEditorViewModel.h"

#include "app/AppModel.h"

namespace vistrel {

ProfileEditorViewModel::ProfileEditorViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding([&model] { return project(model); }, [this] { Q_EMIT changed(); }) {
    m_binding.watch(&model, &AppModel::appLanguageChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::selectedProfilePageChanged,
                    &AppModel::profileChanged, &AppModel::profileNameDraftChanged,
                    &AppModel::passwordCredentialStateChanged, &AppModel::rememberPasswordChanged,
                    &AppModel::passwordInputChanged, &AppModel::isEditingPasswordChanged,
                    &AppModel::pendingHostKeyFingerprintChanged, &AppModel::connectionStateChanged,
                    &AppModel::phaseChanged, &AppModel::isSavingChangesChanged,
                    &AppModel::archiveOperationInProgressChanged,
                    &AppModel::isPreparingAppFilesChanged, &AppModel::isTerminatingChanged);
}

ProfileEditorViewModel::~ProfileEditorViewModel() = default;

ProfileEditorViewModel::State ProfileEditorViewModel::project(const AppModel& model) {
    State state;
    state.language = model.appLanguage();
    state.profiles.reserve(model.profiles().size());
    for (const SyncProfile& profile : model.profiles())
        state.profiles.push_back({profile.id, profile.name});
    state.selectedProfileID = model.selectedProfileID();
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.page = model.selectedProfilePage();
    state.nameDraft = model.profileNameDraft();
    const SyncProfile& profile = model.profile();
    state.protocol = profile.connectionProtocol;
    state.host = profile.host;
    state.port = profile.port;
    state.username = profile.username;
    state.remoteRoot = profile.remoteRoot;
    state.sourcePath = profile.sourcePath;
    state.targetPath = profile.targetPath;
    state.passwordState = model.passwordCredentialState();
    state.rememberPassword = model.rememberPassword();
    state.hasTypedPassword = !model.passwordInput().isEmpty();
    state.isEditingPassword = model.isEditingPassword();
    state.pinnedHostKeyFingerprint = profile.pinnedHostKeyFingerprint;
    state.pendingHostKeyFingerprint = model.pendingHostKeyFingerprint();
    state.connectionState = model.connectionState();
    state.connectionTestTitle = model.connectionTestTitle();
    state.canEdit = model.canEditProfiles();
    state.isBusy = model.phase().isBusy();
    return state;
}

void ProfileEditorViewModel::selectProfile(const QUuid& id) {
    m_model.selectProfile(id);
}

void ProfileEditorViewModel::selectPage(ProfilePage page) {
    m_model.selectProfilePage(page);
}

void ProfileEditorViewModel::changeProtocol(RemoteProtocol protocol) {
    m_model.changeProtocol(protocol);
}

void ProfileEditorViewModel::testConnection() {
    m_model.testConnection(true);
}

void ProfileEditorViewModel::trustHostKey(const QString& shownFingerprint) {
    if (m_model.pendingHostKeyFingerprint() == shownFingerprint)
        m_model.trustPendingHostKey();
}

void ProfileEditorViewModel::refuseHostKey(const QString& shownFingerprint) {
    if (m_model.pendingHostKeyFingerprint() == shownFingerprint)
        m_model.refusePendingHostKey();
}

void ProfileEditorViewModel::forgetHostKey() {
    m_model.forgetHostKey();
}

} // namespace vistrel
