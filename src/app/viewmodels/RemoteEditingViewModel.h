#pragma once

#include "app/viewmodels/RemoteEditingCardRules.h"
#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "editing/RemoteEditingSession.h"

#include <QSet>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

class AppModel;
class ManualDeploymentModel;

// The remote editing card: the tracked server files and what may be done with each. Every
// command names its session by id and does nothing once the model no longer tracks it.
class RemoteEditingViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        std::vector<RemoteEditingSession> sessions;
        std::optional<QUuid> comparingID;
        bool isBusy = false;
        bool isOpeningFile = false;
        bool isComparing = false;
        QSet<QUuid> finishingIDs;
        bool automaticSending = false;
        AppLanguage language = AppLanguage::french;

        editingCard::RowFacts facts(const RemoteEditingSession& session) const;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit RemoteEditingViewModel(AppModel& model, QObject* parent = nullptr);
    ~RemoteEditingViewModel() override;

    static State project(const AppModel& model, const ManualDeploymentModel& manual);
    const State& state() const { return m_binding.state(); }
    bool isTracked(const QUuid& id) const;

    void send(const QUuid& id, bool replacesComparedVersion);
    void reopen(const QUuid& id);
    void compare(const QUuid& id);
    void finish(const QUuid& id);
    void sendAndFinish(const QUuid& id);
    void reveal(const QUuid& id);
    // The local copy's path, for the clipboard; none once the session is gone.
    std::optional<QString> localPath(const QUuid& id) const;
    // "Tout terminer": true when unsent changes need the user's answer first; otherwise
    // every file is finished at once.
    bool finishAll();
    void finishAllWithoutSending();
    void sendAndFinishAll();
    // "Réglages": the settings on their deployment page.
    void openSettings();

private:
    AppModel& m_model;
    ManualDeploymentModel& m_manual;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
