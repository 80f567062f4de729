#pragma once

#include "app/viewmodels/ShownText.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/Clock.h"
#include "model/ManualTransferSettings.h"
#include "model/SyncProfile.h"

#include <QString>

#include <memory>

namespace vistrel {

class AppModel;

// The two folders of the edited profile as its path columns show them: the local source and
// the local target folder, or the local folder and the remote folder of a server. Shared by
// the deployment screen, the profile's folders page and the manual screen.
class DeploymentPathsViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct Column {
        // A key.
        QString title;
        // A published symbol name, or "folder.target" for the target-folder icon.
        QString symbol;
        // The path as the profile holds it, or the key that says none is chosen.
        ShownText fullPath;

        friend bool operator==(const Column&, const Column&) = default;
    };

    struct State {
        bool hasSelectedProfile = false;
        Column source;
        Column target;
        // Folder icons follow the colour the user chose for folders.
        ManualFolderColor folderColor = ManualFolderColor::macOSBlue;
        bool isBusy = false;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit DeploymentPathsViewModel(AppModel& model, QObject* parent = nullptr);
    ~DeploymentPathsViewModel() override;

    static State project(const AppModel& model);
    // The columns of a profile, worked out from it alone.
    static Column sourceColumn(const SyncProfile& profile);
    static Column targetColumn(const SyncProfile& profile);
    const State& state() const { return m_binding.state(); }
    // The model's clock, which the columns' waits (a double tap, the fold) run on.
    const std::shared_ptr<Clock>& clock() const { return m_clock; }

private:
    std::shared_ptr<Clock> m_clock;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
