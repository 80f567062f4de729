#pragma once

#include "app/ManualDeletionPromptKey.h"
#include "app/viewmodels/ManualSheetRules.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"
#include "model/FileSnapshot.h"
#include "model/ManualTransferRecords.h"
#include "model/SyncProfile.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class ManualDeploymentModel;

// What the manual screen's sheets show and do: the executable file's question, the new
// folder and the rename, the deletion's inspection bar and confirmation, the transfer's
// confirmation. Each answer calls one operation of the model, and only while the request it
// answers is still the one pending.
class ManualSheetsViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        AppLanguage language = AppLanguage::french;
        AppTextSize textSize = AppTextSize::standard;
        SyncProfile profile{QUuid(), QString()};
        bool isLocalTarget = false;
        bool isInspectingDeletion = false;
        std::optional<ExecutableOpeningRequest> executableOpening;
        std::optional<ManualDeletionRequest> pendingDeletion;
        std::optional<ManualTransferRequest> pendingTransfer;
        // The pending deletion's buttons act.
        bool mayConfirmDeletion = false;
        QString localDirectory;
        QString remoteDirectory;
        std::vector<FileSnapshot> localEntries;
        std::vector<FileSnapshot> remoteEntries;

        const std::vector<FileSnapshot>& entries(ManualPaneSide side) const {
            return side == ManualPaneSide::local ? localEntries : remoteEntries;
        }

        friend bool operator==(const State&, const State&) = default;
    };

    explicit ManualSheetsViewModel(AppModel& model, QObject* parent = nullptr);
    ~ManualSheetsViewModel() override;

    static State project(const AppModel& model, const ManualDeploymentModel& manual);
    const State& state() const { return m_binding.state(); }
    // Projects now: a sheet opened this turn reads the request that opened it.
    void refresh() { m_binding.refresh(); }

    // A path of a pane written in full from the profile's folder of that side.
    QString fullPath(const QString& relative, ManualPaneSide side,
                     const std::optional<SyncProfile>& profile = std::nullopt) const;
    // A text of the deletion's bar and sheet, in the application's language.
    QString deletionText(ManualDeletionPromptKey key) const;
    // The same text in a given language: a sheet words it in its own, which follows a live switch.
    static QString deletionText(AppLanguage language, ManualDeletionPromptKey key);
    // The place the panes show now, which a rename is asked under.
    QString contextIdentity() const;

    void confirmExecutableOpening(const QUuid& id);
    void createFolder(const QString& name, ManualPaneSide side);
    void rename(const QString& path, const QString& name, ManualPaneSide side,
                const QString& openedUnder);
    void cancelDeletion();
    // Read at the moment of the press, not as last projected.
    bool mayConfirmDeletion(const QUuid& id) const;
    void confirmDeletion(const QUuid& id, ManualDeletionMode mode);
    void confirmTransfer(const QUuid& id);
    void dismissTransfer(const QUuid& id);

private:
    AppModel& m_model;
    ManualDeploymentModel& m_manual;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
