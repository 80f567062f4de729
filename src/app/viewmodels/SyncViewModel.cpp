/*
 * Turns the application model's cloud sync state into one value for the screen and passes the
 * screen's commands back to that model. The constructor lists the signals that mark the value
 * stale, and the binding then runs `project` again on the next turn of the event loop. Commands
 * test the guard first and then forward to the model without touching the held state, so what they
 * change shows only after a later projection.
 */
#include "app/viewmodels/SyncViewModel.h"

#include "app/AppModel.h"

#include <algorithm>

namespace vistrel {

// The binding projects once during its own construction, so `model` must already answer everything
// `project` reads. The lambda uses the model without testing the guard, because the binding stops
// projecting once a watched source is destroyed.
SyncViewModel::SyncViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_guard(&model)
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(
        &model.cloudSync(), &CloudSyncModel::cloudSyncStateChanged,
        &CloudSyncModel::cloudSyncActivityChanged, &CloudSyncModel::cloudSyncActivationChanged,
        &CloudSyncModel::cloudSyncAccountChanged, &CloudSyncModel::isSettingUpCloudAccountChanged,
        &CloudSyncModel::cloudAccountErrorChanged);
    m_binding.watch(&model, &AppModel::phaseChanged, &AppModel::isTerminatingChanged,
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
    const CloudSyncModel& cloud = model.cloudSync();
    const CloudSyncState& sync = cloud.cloudSyncState();
    state.syncEnabled = sync.isEnabled;
    state.activity = cloud.cloudSyncActivity();
    const bool syncing = state.activity.kind == CloudSyncActivity::Kind::syncing;
    // For example, unsaved changes with no sync running make this true, which turns off both
    // `switchEnabled` and `syncNowEnabled` below.
    state.controlsBlocked = syncing || model.phase().isBusy() || model.hasUnsavedChanges();
    state.statusShown = state.activity.kind != CloudSyncActivity::Kind::idle || sync.isEnabled;
    state.account = cloud.cloudSyncAccount();
    state.isSettingUpAccount = cloud.isSettingUpCloudAccount();
    // Does not ask for `sync.isEnabled`, since the switch has to work in both directions;
    // `syncNowEnabled` does ask for it.
    state.switchEnabled = !state.controlsBlocked && state.account && cloud.cloudTransport() &&
                          !state.isSettingUpAccount;
    state.syncNowEnabled = !state.controlsBlocked && sync.isEnabled && !state.isSettingUpAccount;
    state.accountError = cloud.cloudAccountError();
    state.canChangeAccount = cloud.canChangeCloudAccount() && !syncing;
    state.profileCount = int(model.profiles().size());
    state.lastSuccessAt = sync.lastSuccessAt;
    state.hasLocalProfile =
        std::any_of(model.profiles().cbegin(), model.profiles().cend(), [](const SyncProfile& p) {
            return p.connectionProtocol == RemoteProtocol::local;
        });
    state.activation = cloud.cloudSyncActivation();
    state.backupPromised = model.archives().archiveEncryptionEnabled();
    return state;
}

// `m_model` is a plain reference, so the guard decides whether it may be read; once the model is
// gone, a default `Date` is returned.
Date SyncViewModel::now() const {
    return m_guard ? m_model.clock()->now() : Date{};
}

void SyncViewModel::setSyncEnabled(bool enabled) {
    if (!m_guard || !state().switchEnabled)
        return;
    m_model.cloudSync().setCloudSyncEnabled(enabled);
}

void SyncViewModel::syncNow() {
    if (!m_guard || !state().syncNowEnabled)
        return;
    m_model.cloudSync().syncCloudNow();
}

// Compares with the request pending in the model now, not the one in the held state, which may lag
// by a turn. If a sheet opened for one request answers after another has replaced it, the ids
// differ and nothing is called.
void SyncViewModel::activate(const QUuid& request, CloudSyncFirstChoice choice) {
    if (!m_guard || !m_model.cloudSync().cloudSyncActivation() ||
        m_model.cloudSync().cloudSyncActivation()->id != request)
        return;
    m_model.cloudSync().activateCloudSync(choice);
}

// Goes through the same model call as `activate`, with an empty choice standing for the dismissal.
void SyncViewModel::dismissActivation(const QUuid& request) {
    if (!m_guard || !m_model.cloudSync().cloudSyncActivation() ||
        m_model.cloudSync().cloudSyncActivation()->id != request)
        return;
    m_model.cloudSync().activateCloudSync(std::nullopt);
}

// The strings are taken by value because a coroutine may outlive its caller's arguments. The guard
// is tested only before the await, as nothing of this object is read after it.
QCoro::Task<bool> SyncViewModel::setUpAccount(QString address, QString user, QString password,
                                              QString passphrase) {
    if (!m_guard)
        co_return false;
    co_return co_await m_model.cloudSync().setUpCloudAccount(
        std::move(address), std::move(user), std::move(password), std::move(passphrase));
}

QCoro::Task<bool> SyncViewModel::removeAccount() {
    if (!m_guard)
        co_return false;
    co_return co_await m_model.cloudSync().removeCloudAccount();
}

void SyncViewModel::clearAccountError() {
    if (m_guard)
        m_model.cloudSync().clearCloudAccountError();
}

} // namespace vistrel
