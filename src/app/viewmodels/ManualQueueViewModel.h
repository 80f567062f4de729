#pragma once

#include "app/viewmodels/ManualQueueModel.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"
#include "model/ManualTransferSettings.h"

namespace vistrel {

class AppModel;
class ManualDeploymentModel;

// The transfer queue card: its rows (a list model by ranges), whether the clear and stop
// buttons apply, and how folders and routes are drawn for the profile.
class ManualQueueViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        bool isBusy = false;
        bool hasFinishedRows = false;
        bool isLocalTarget = false;
        ManualFolderColor folderColor = ManualFolderColor::macOSBlue;
        AppTextSize textSize = AppTextSize::standard;
        AppLanguage language = AppLanguage::french;

        friend bool operator==(const State&, const State&) = default;
    };

    // A run's row changes show together at most this often, in seconds of the model's clock:
    // a frame at thirty a second, where each change shown costs the window a layout and a
    // repaint.
    static constexpr double rowPace = 1.0 / 30;

    explicit ManualQueueViewModel(AppModel& model, QObject* parent = nullptr);
    ~ManualQueueViewModel() override;

    static State project(const AppModel& model, const ManualDeploymentModel& manual);
    const State& state() const { return m_binding.state(); }
    ManualQueueModel& rows() const { return *m_rows; }

    // "Vider la liste des transferts terminés"; the model keeps what still runs.
    void clearFinishedRows();
    // "Arrêter l’opération".
    void stop();

private:
    AppModel& m_model;
    ManualDeploymentModel& m_manual;
    ManualQueueModel* m_rows;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
