/*
 * Projects the edited profile into a source column and a target column, each a title, a symbol
 * name and a path or a key that stands in for it. The binding runs the projection again after the
 * signals watched in the constructor, so whatever project() reads needs a matching watch there.
 * The column builders depend on a profile alone, which lets code without a view model call them.
 */
#include "app/viewmodels/DeploymentPathsViewModel.h"

#include "app/AppModel.h"
#include "app/SettingsFeatureModel.h"

namespace vistrel {

DeploymentPathsViewModel::DeploymentPathsViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_clock(model.clock())
    , m_binding(*this, [&model] { return project(model); }) {
    m_binding.watch(&model, &AppModel::profilesChanged, &AppModel::selectedProfileIDChanged,
                    &AppModel::profileChanged, &AppModel::phaseChanged);
    // The folder colour lives in the settings model, so AppModel's own signals would not bring a
    // change of it here.
    m_binding.watch(&model.settings(), &SettingsFeatureModel::manualTransferSettingsChanged);
}

DeploymentPathsViewModel::~DeploymentPathsViewModel() = default;

DeploymentPathsViewModel::Column
DeploymentPathsViewModel::sourceColumn(const SyncProfile& profile) {
    const QString symbol = QStringLiteral("folder.fill");
    // With a server, an empty source path is shown as it is; the key for a missing folder belongs
    // to local targets.
    if (profile.connectionProtocol != RemoteProtocol::local)
        return {Fr::text("Dossier local"), symbol, ShownText::verbatim(profile.sourcePath)};
    return {Fr::text("Dossier local source"), symbol,
            profile.sourcePath.isEmpty()
                ? ShownText::key(Fr::text("Aucun dossier local source sélectionné"))
                : ShownText::verbatim(profile.sourcePath)};
}

DeploymentPathsViewModel::Column
DeploymentPathsViewModel::targetColumn(const SyncProfile& profile) {
    // The remote root is shown in its normalized form, while a local target path is shown as the
    // profile holds it.
    if (profile.connectionProtocol != RemoteProtocol::local)
        return {Fr::text("Dossier distant"), QStringLiteral("network"),
                ShownText::verbatim(profile.normalizedRemoteRoot())};
    return {Fr::text("Dossier local cible"), QStringLiteral("folder.target"),
            profile.targetPath.isEmpty()
                ? ShownText::key(Fr::text("Aucun dossier local cible sélectionné"))
                : ShownText::verbatim(profile.targetPath)};
}

DeploymentPathsViewModel::State DeploymentPathsViewModel::project(const AppModel& model) {
    State state;
    state.hasSelectedProfile = model.hasSelectedProfile();
    state.source = sourceColumn(model.profile());
    state.target = targetColumn(model.profile());
    state.folderColor = model.settings().manualTransferSettings().folderColor;
    state.isBusy = model.phase().isBusy();
    return state;
}

} // namespace vistrel
