#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "model/ConnectionState.h"
#include "model/RemoteProtocol.h"

#include <QString>

namespace vistrel {

class AppModel;

// The title area shared by the deployment screen, the profile editor and the manual screen:
// the profile in use and the state of the connection to its destination, with the button
// that tests it.
class ConnectionStatusViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        bool hasSelectedProfile = false;
        QString profileName;
        RemoteProtocol protocol = RemoteProtocol::sftp;
        ConnectionState connectionState;
        // A connection test, an analysis, a transfer or a stop runs.
        bool isBusy = false;
        // The test may start now: the button is enabled from the same rule the model refuses by.
        bool canTestConnection = false;
        // The test button's label, a key: the local target is checked, a server tested.
        QString testTitle;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit ConnectionStatusViewModel(AppModel& model, QObject* parent = nullptr);
    ~ConnectionStatusViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // The user's own test: the keyring may ask to be unlocked. Refused while the button is
    // disabled.
    void testConnection();

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
