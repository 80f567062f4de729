#pragma once

#include "app/AppNavigation.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "core/Clock.h"
#include "model/AnalysisProgress.h"
#include "model/AppPhase.h"
#include "model/ConnectionState.h"
#include "model/DisplaySettings.h"
#include "model/RemoteProtocol.h"
#include "model/TransferProgress.h"

#include <QString>

#include <memory>

namespace vistrel {

class AppModel;

// The state of the work as the tray icon, its menu and its panel show it: the profile, the
// connection, the progress of the analysis or the transfer, and the one command that starts,
// confirms or stops it. Apart from ShellViewModel because it changes many times a second.
// While a running analysis shows, the state is projected again every second, so its elapsed
// time moves while nothing else does.
class StatusViewModel final : public ViewModel {
    Q_OBJECT
public:
    static constexpr double elapsedTickInterval = 1.0;

    // The one button at the right of the panel's action row.
    enum class PanelAction {
        // While an operation runs.
        stop,
        // The analyse-and-transfer command, when the combined transfer is on.
        analyzeAndTransfer,
        // Otherwise: the transfer of the analysed plan.
        transfer,
    };

    struct State {
        AppLanguage language = AppLanguage::french;
        AppTextSize textSize = AppTextSize::standard;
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
        // Remote changes (or changes in a local target folder) wait for the user's choice.
        bool hasConflicts = false;
        bool isLocalTarget = false;

        // The panel's progress block: the analysis's while it shows, else the transfer's.
        double fraction = 0;
        // The items counted by the analysis ("15"), or the files done of the transfer
        // ("12/40").
        QString countsText;
        // A French key: the state of the work in one line.
        QString statusTitle;
        // The analysis's elapsed time ("00:05"), or the transfer's remaining time or "-".
        QString timeValue;
        // The value is an elapsed time, worded "Écoulé : <value>".
        bool timeIsElapsed = false;

        PanelAction action = PanelAction::analyzeAndTransfer;
        // A French key.
        QString actionTitle;
        bool actionEnabled = false;
        // A French key said as the button's tooltip; empty for none.
        QString actionHelp;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit StatusViewModel(AppModel& model, QObject* parent = nullptr);
    ~StatusViewModel() override;

    // The state at the model's clock's present.
    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // The French key of the state of an analysis whose progress shows, by the phase.
    static QString analysisStateTitle(const AppPhase& phase);
    // The French key of the state of the work: a choice waiting first, then the analysis
    // whose progress shows, then the phase.
    static QString statusTitle(const AppPhase& phase, bool showsAnalysisProgress,
                               bool hasConflicts);

    // Each returns true when the command left a choice or a confirmation waiting in the main
    // window, which the caller then shows on the deployment section.
    bool analyzeAndTransfer();
    bool confirmTransfer();
    void stop();
    void showDeployment();

private:
    void tickAfter(const State& projected);
    bool waitsInMainWindow() const;

    AppModel& m_model;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<ClockTimer> m_elapsedTick;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
