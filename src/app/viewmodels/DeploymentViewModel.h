#pragma once

#include "app/viewmodels/DeploymentFrame.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "core/Clock.h"
#include "model/AnalysisProgress.h"
#include "model/AppPhase.h"
#include "model/ConnectionState.h"
#include "model/TransferProgress.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace vistrel {

class AppModel;
class DeploymentPlanViewModel;
class RemoteConflictsModel;

// The deployment section: the phase and progress of the analysis or transfer, the status
// line, the confirmation the transfer waits for, and the commands that start, confirm and
// stop the work. The plan's rows and the transfer report are item models of their own.
//
// What changes with every file (the progress, the tiles, the finished-transfer row) is
// projected at most every `progressRedrawInterval` seconds on the model's clock, from the
// latest values; everything else at the next turn. While an elapsed time runs, the state is
// projected again every `elapsedTickInterval` seconds, so the clock on screen moves with no
// other change.
class DeploymentViewModel final : public ViewModel {
    Q_OBJECT
public:
    static constexpr double progressRedrawInterval = 0.1;
    static constexpr double elapsedTickInterval = 1.0;

    struct State {
        AppLanguage language = AppLanguage::french;
        bool hasSelectedProfile = false;
        // The destination is a local target folder, which the texts name instead of a server.
        bool isLocalTarget = false;
        AppPhase phase;
        ConnectionState connectionState;
        bool showsAnalysisProgress = false;
        AnalysisProgress analysisProgress;
        TransferProgress progress;
        QString statusDetail;
        bool combinedTransfer = true;
        bool showsTransferConfirmation = false;
        bool hasConflicts = false;
        // "Appliquer à tous les éléments": nothing runs and the application is not quitting.
        bool canSettleAllConflicts = false;
        bool canAnalyze = false;
        bool canTransfer = false;
        // An operation or the manual deployment is running: the stop command applies.
        bool isBusy = false;
        bool isTerminating = false;

        // The frame: summary line, state and progress card, action bar.
        AnalysisSummary summary;
        // The error texts the screen shows (trimmed, none empty), in the order of their list;
        // the summary is left out when it would repeat one of them.
        QStringList errorMessages;
        bool showsSummary = true;
        // Of the bar: the analysis while its progress shows, else the transfer.
        double fraction = 0;
        std::optional<ShownText> analysisCounts;
        std::optional<QString> stateBadgeTitle;
        bool stateBadgeIsAnalysis = false;
        // "Analyser", offered beside the badge when the main action also transfers.
        bool showsAnalyzeButton = false;
        QString analyzeHelp;
        // The tiles' figures, and the two times the elapsed tile adds up (in seconds; none
        // while unknown).
        QString filesToTransfer;
        QString successfulFiles;
        QString failedFiles;
        std::optional<double> analysisSeconds;
        std::optional<double> transferSeconds;
        // One of the times is still running, so the tile moves by the clock alone.
        bool elapsedAdvances = false;
        std::optional<FinishedTransfer> finishedTransfer;
        ActionBar actionBar;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit DeploymentViewModel(AppModel& model, QObject* parent = nullptr);
    ~DeploymentViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }
    // The plan card's view model: the plan by group and page, or the transfer report.
    DeploymentPlanViewModel& plan() const { return *m_plan; }
    // The changes that wait for a remote-change choice, for the card that offers it.
    RemoteConflictsModel& conflicts() const { return *m_conflicts; }

    // The main action: an analysis that chains the transfer, the conflicts of a pending plan
    // to settle, or the transfer of a pending plan (through its confirmation when the profile
    // asks for one). Refused while the work may not start.
    void analyzeOrTransfer();
    void stop();
    // The confirmation sheet's "transfer" and "cancel".
    void confirmTransfer();
    void cancelTransfer();

    // The frame's commands, each refused quietly when its button is disabled.
    // "Analyser" and "Nouvelle analyse": an analysis that shows its plan and transfers nothing.
    void analyze();
    // The primary button: stops the running analysis or transfer, else the main action.
    void performPrimaryAction();
    // "Lancer le transfert": at once when the profile asks no confirmation, else the sheet.
    void requestTransfer();
    void testConnection();
    // A remote-change choice: `replaceWithLocal` sends the local version over the one the
    // destination changed, otherwise the destination's version stays and the change is left
    // out of the transfer. The model ignores it while an operation runs.
    void settleConflict(const QString& relativePath, bool replaceWithLocal);
    // The same choice for every conflicting change, also those the card does not list.
    void settleAllConflicts(bool replaceWithLocal);
    // The no-profile card's "Créer un profil": the Profiles section, then the first profile
    // there (the section opens also when the profile cannot be created).
    void createProfileInProfiles();

private:
    void paceAfter(const State& projected);
    void progressMoved();
    void followProgress(bool follows);

    AppModel& m_model;
    std::shared_ptr<Clock> m_clock;
    Date m_lastProjection;
    std::unique_ptr<ClockTimer> m_progressPace;
    std::unique_ptr<ClockTimer> m_elapsedTick;
    // To the progress signals, while a move would change what the next projection shows.
    std::array<QMetaObject::Connection, 2> m_progressConnections;
    ViewModelBinding<State> m_binding;
    DeploymentPlanViewModel* m_plan;
    RemoteConflictsModel* m_conflicts;
};

} // namespace vistrel
