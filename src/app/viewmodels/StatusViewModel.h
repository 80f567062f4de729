#pragma once

#include "app/AppNavigation.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/AnalysisProgress.h"
#include "model/AppPhase.h"
#include "model/ConnectionState.h"
#include "model/RemoteProtocol.h"
#include "model/TransferProgress.h"

#include <QString>

namespace vistrel {

class AppModel;

// The state of the work as the tray icon, its menu and its panel show it: the profile, the
// connection, the progress of the analysis or the transfer, and the one command that starts,
// confirms or stops it. Apart from ShellViewModel because it changes many times a second.
class StatusViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        AppLanguage language = AppLanguage::french;
        bool hasSelectedProfile = false;
        QString profileName;
        RemoteProtocol protocol = RemoteProtocol::sftp;
        ConnectionState connectionState;
        AppPhase phase;
        bool showsAnalysisProgress = false;
        AnalysisProgress analysisProgress;
        TransferProgress progress;
        bool combinedTransfer = true;
        bool canTransfer = false;
        // The French key of the analyse-and-transfer command, and whether it may run.
        QString transferCommandTitle;
        bool transferCommandEnabled = false;
        bool keepRunningWhenWindowClosed = true;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit StatusViewModel(AppModel& model, QObject* parent = nullptr);
    ~StatusViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // Each returns true when the command left a choice or a confirmation waiting in the main
    // window, which the caller then shows on the deployment section.
    bool analyzeAndTransfer();
    bool confirmTransfer();
    void stop();
    void showDeployment();

private:
    bool waitsInMainWindow() const;

    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
