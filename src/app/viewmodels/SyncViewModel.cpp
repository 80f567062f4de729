#include "app/viewmodels/SyncViewModel.h"

#include "app/AppModel.h"

#include <algorithm>

namespace vistrel {

SyncViewModel::SyncViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_guard(&model)
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(&model, &AppModel::cloudSyncStateChanged, &AppModel::cloudSyncActivityChanged,
                    &AppModel::cloudSyncActivationChanged, &AppModel::cloudSyncAccountChanged,
                    &AppModel::isSettingUpCloudAccountChanged, &AppModel::cloudAccountErrorChanged,
                    &AppModel::phaseChanged, &AppModel::isTerminatingChanged,
                    &AppModel::isResettingConfigurationChanged, &AppModel::profilesChanged);
    m_binding.watch(&model.archives(), &ArchivesFeatureModel::archiveEncryptionEnabledChanged);
    // What makes a change unsaved; the end of a save also stores the password drafts and
    // deletions it carried, which nothing else announces.
    m_binding.watch(&model, &AppModel::profileChanged, &AppModel::selectedProfileIDChanged,
                    &AppModel::configurationNeedsSavingChanged,
                    &AppModel::settingsNeedSavingChanged, &AppModel::passwordInputChanged,
                    &AppModel::rememberPasswordChanged, &AppModel::lastStoredPasswordChanged,
                    &AppModel::isSavingChangesChanged);
}

SyncViewModel::State SyncViewModel::project(const AppModel& model) {
    State state;
    const CloudSyncState& sync = model.cloudSyncState();
    state.syncEnabled = sync.isEnabled;
    state.activity = model.cloudSyncActivity();
    const bool syncing = state.activity.kind == CloudSyncActivity::Kind::syncing;
    state.controlsBlocked = syncing || model.phase().isBusy() || model.hasUnsavedChanges();
    state.statusShown = state.activity.kind != CloudSyncActivity::Kind::idle || sync.isEnabled;
    state.account = model.cloudSyncAccount();
    state.isSettingUpAccount = model.isSettingUpCloudAccount();
    state.switchEnabled = !state.controlsBlocked && state.account && model.cloudTransport() &&
                          !state.isSettingUpAccount;
    state.syncNowEnabled = !state.controlsBlocked && sync.isEnabled && !state.isSettingUpAccount;
    state.accountError = model.cloudAccountError();
    state.canChangeAccount = model.canChangeCloudAccount() && !syncing;
    state.profileCount = int(model.profiles().size());
    state.lastSuccessAt = sync.lastSuccessAt;
    state.hasLocalProfile =
        std::any_of(model.profiles().cbegin(), model.profiles().cend(), [](const SyncProfile& p) {
            return p.connectionProtocol == RemoteProtocol::local;
        });
    state.activation = model.cloudSyncActivation();
    state.backupPromised = model.archives().archiveEncryptionEnabled();
    return state;
}

Date SyncViewModel::now() const {
    return m_guard ? m_model.clock()->now() : Date{};
}

void SyncViewModel::setSyncEnabled(bool enabled) {
    if (!m_guard || !state().switchEnabled)
        return;
    m_model.setCloudSyncEnabled(enabled);
}

void SyncViewModel::syncNow() {
    if (!m_guard || !state().syncNowEnabled)
        return;
    m_model.syncCloudNow();
}

void SyncViewModel::activate(const QUuid& request, CloudSyncFirstChoice choice) {
    if (!m_guard || !m_model.cloudSyncActivation() || m_model.cloudSyncActivation()->id != request)
        return;
    m_model.activateCloudSync(choice);
}

void SyncViewModel::dismissActivation(const QUuid& request) {
    if (!m_guard || !m_model.cloudSyncActivation() || m_model.cloudSyncActivation()->id != request)
        return;
    m_model.activateCloudSync(std::nullopt);
}

QCoro::Task<bool> SyncViewModel::setUpAccount(QString address, QString user, QString password,
                                              QString passphrase) {
    if (!m_guard)
        co_return false;
    co_return co_await m_model.setUpCloudAccount(std::move(address), std::move(user),
                                                 std::move(password), std::move(passphrase));
}

QCoro::Task<bool> SyncViewModel::removeAccount() {
    if (!m_guard)
        co_return false;
    co_return co_await m_model.removeCloudAccount();
}

void SyncViewModel::clearAccountError() {
    if (m_guard)
        m_model.clearCloudAccountError();
}

} // namespace vistrel
