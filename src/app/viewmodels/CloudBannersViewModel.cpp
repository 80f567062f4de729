/*
 * Projects the state of the cloud sync and of the application model into one State for the
 * banners, and turns their buttons into calls on those models. The constructor hands project to
 * the binding and lists the signals that concern what it reads. Each command tests the guard
 * before it touches the model, and the two folder choosers also need their flag in the bound
 * state.
 */
#include "app/viewmodels/CloudBannersViewModel.h"

#include "app/AppModel.h"
#include "core/TaskHandle.h"

namespace vistrel {

CloudBannersViewModel::CloudBannersViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_guard(&model)
    , m_binding(*this, [&model] { return project(model); }) {
    // A value that project reads needs its change signal among these watches; without it a banner
    // could go on showing the old value.
    m_binding.watch(&model.cloudSync(), &CloudSyncModel::cloudRestoreChanged,
                    &CloudSyncModel::cloudSyncNoticeChanged,
                    &CloudSyncModel::cloudSyncStateChanged);
    m_binding.watch(&model, &AppModel::appFilesRecoveredChanged, &AppModel::appFilesRootPathChanged,
                    &AppModel::profileChanged, &AppModel::profilesChanged,
                    &AppModel::selectedProfileIDChanged, &AppModel::passwordCredentialStateChanged,
                    &AppModel::phaseChanged);
    // What may keep the application folder where it is.
    m_binding.watch(&model, &AppModel::isPreparingAppFilesChanged,
                    &AppModel::isSavingChangesChanged, &AppModel::isTerminatingChanged,
                    &AppModel::isResettingConfigurationChanged, &AppModel::isClearingHistoryChanged,
                    &AppModel::manualDeploymentBusyChanged,
                    &AppModel::configurationNeedsSavingChanged,
                    &AppModel::settingsNeedSavingChanged, &AppModel::passwordInputChanged,
                    &AppModel::rememberPasswordChanged, &AppModel::isLoadingConfigurationChanged);
    m_binding.watch(&model.archives(), &ArchivesFeatureModel::backupInProgressChanged,
                    &ArchivesFeatureModel::archiveOperationInProgressChanged);
}

CloudBannersViewModel::State CloudBannersViewModel::project(const AppModel& model) {
    State state;
    const CloudSyncModel& sync = model.cloudSync();
    const std::optional<CloudRestorePresentation>& restore = sync.cloudRestore();
    // False as well when there is no restore at all, which is what makes it valid to dereference
    // `restore` under this flag below.
    const bool restored = restore && restore->kind == CloudRestorePresentation::Kind::restored;
    // With a restore of another kind present, the recovered folder stays unannounced; with none,
    // or a restored one, appFilesRecovered alone decides.
    state.showsAppFolderRecovered = model.appFilesRecovered() && (!restore || restored);
    state.recoveredFolderName = syncScreen::recoveredFolderName(model.appFilesRootPath());
    state.canChooseAppFilesFolder = model.canChangeAppFilesLocation();

    state.restore = restore;
    if (restored) {
        // The rows come first because the test for showing the box takes them as input. For any
        // other kind both fields keep their defaults: no rows, box hidden.
        state.restoreRows = syncScreen::restoreRows(*restore, model.profiles(), model.profile(),
                                                    model.passwordCredentialState());
        state.showsRestored = syncScreen::showsRestoredBanner(*restore, state.restoreRows);
    }

    const SyncProfile& edited = model.profile();
    state.showsFinish = sync.showsCloudProfileFinishBanner();
    // The selection is tested first, so the edited profile is not reported as unfinished when no
    // profile is selected.
    state.editedNeedsFinishing = model.hasSelectedProfile() && sync.profileNeedsFinishing(edited);
    state.editedIsLocal = edited.connectionProtocol == RemoteProtocol::local;
    state.editedID = edited.id;
    state.showsNoLocalFolder = sync.showsNoLocalFolderBanner();
    state.canChooseSourceFolder = !model.phase().isBusy();
    state.notice = sync.cloudSyncNotice();
    return state;
}

// m_model is a reference and cannot tell that its object is gone; the QPointer becomes null when
// the model is destroyed, and the command then does nothing.
void CloudBannersViewModel::finishProfile(const QUuid& id) {
    if (m_guard)
        m_model.cloudSync().openProfileToFinish(id);
}

// Checks the same flag the button is given, and answers a refusal with a null handle, which the
// caller must expect.
std::shared_ptr<TaskHandle> CloudBannersViewModel::chooseSourceFolder() {
    if (!m_guard || !state().canChooseSourceFolder)
        return nullptr;
    return m_model.chooseSourceFolder();
}

std::shared_ptr<TaskHandle> CloudBannersViewModel::chooseAppFilesFolder() {
    if (!m_guard || !state().canChooseAppFilesFolder)
        return nullptr;
    return m_model.chooseAppFilesFolder();
}

void CloudBannersViewModel::retryRestore() {
    if (m_guard)
        m_model.cloudSync().retryCloudRestore();
}

void CloudBannersViewModel::dismissRestore() {
    if (m_guard)
        m_model.cloudSync().dismissCloudRestore();
}

void CloudBannersViewModel::showNoticeChange() {
    if (m_guard)
        m_model.cloudSync().showCloudSyncNoticeChange();
}

void CloudBannersViewModel::dismissNotice() {
    if (m_guard)
        m_model.cloudSync().dismissCloudSyncNotice();
}

} // namespace vistrel
