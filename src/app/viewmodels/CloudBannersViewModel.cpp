#include "app/viewmodels/CloudBannersViewModel.h"

#include "app/AppModel.h"
#include "core/TaskHandle.h"

namespace vistrel {

CloudBannersViewModel::CloudBannersViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_guard(&model)
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(&model, &AppModel::appFilesRecoveredChanged, &AppModel::appFilesRootPathChanged,
                    &AppModel::cloudRestoreChanged, &AppModel::cloudSyncNoticeChanged,
                    &AppModel::cloudSyncStateChanged, &AppModel::profileChanged,
                    &AppModel::profilesChanged, &AppModel::selectedProfileIDChanged,
                    &AppModel::passwordCredentialStateChanged, &AppModel::phaseChanged);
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
    const std::optional<CloudRestorePresentation>& restore = model.cloudRestore();
    const bool restored = restore && restore->kind == CloudRestorePresentation::Kind::restored;
    state.showsAppFolderRecovered = model.appFilesRecovered() && (!restore || restored);
    state.recoveredFolderName = syncScreen::recoveredFolderName(model.appFilesRootPath());
    state.canChooseAppFilesFolder = model.canChangeAppFilesLocation();

    state.restore = restore;
    if (restored) {
        state.restoreRows = syncScreen::restoreRows(*restore, model.profiles(), model.profile(),
                                                    model.passwordCredentialState());
        state.showsRestored = syncScreen::showsRestoredBanner(*restore, state.restoreRows);
    }

    const SyncProfile& edited = model.profile();
    state.showsFinish = model.showsCloudProfileFinishBanner();
    state.editedNeedsFinishing = model.hasSelectedProfile() && model.profileNeedsFinishing(edited);
    state.editedIsLocal = edited.connectionProtocol == RemoteProtocol::local;
    state.editedID = edited.id;
    state.showsNoLocalFolder = model.showsNoLocalFolderBanner();
    state.canChooseSourceFolder = !model.phase().isBusy();
    state.notice = model.cloudSyncNotice();
    return state;
}

void CloudBannersViewModel::finishProfile(const QUuid& id) {
    if (m_guard)
        m_model.openProfileToFinish(id);
}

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
        m_model.retryCloudRestore();
}

void CloudBannersViewModel::dismissRestore() {
    if (m_guard)
        m_model.dismissCloudRestore();
}

void CloudBannersViewModel::showNoticeChange() {
    if (m_guard)
        m_model.showCloudSyncNoticeChange();
}

void CloudBannersViewModel::dismissNotice() {
    if (m_guard)
        m_model.dismissCloudSyncNotice();
}

} // namespace vistrel
