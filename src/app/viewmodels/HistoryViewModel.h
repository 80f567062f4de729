#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "model/DeploymentRecord.h"

#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace vistrel {

class AppModel;

// The history section: which records the model holds, in order, whether the history may be
// cleared and is being cleared, the last clearing's failure, whether badges wait unseen, and
// the commands that clear the history and open the badges.
//
// The state holds the records' ids only, never the records: a hundred records may hold tens
// of mebibytes of file results. What a screen shows of a record is read from the model's
// list at the moment it is shown (`record`), found by its id.
class HistoryViewModel final : public ViewModel {
    Q_OBJECT
public:
    struct State {
        AppLanguage language = AppLanguage::french;
        std::vector<QUuid> recordIDs; // newest first
        bool isClearingHistory = false;
        std::optional<QString> historyClearError;
        bool canClearHistory = false;
        bool hasUnseenBadges = false;

        friend bool operator==(const State&, const State&) = default;
    };

    explicit HistoryViewModel(AppModel& model, QObject* parent = nullptr);
    ~HistoryViewModel() override;

    static State project(const AppModel& model);
    const State& state() const { return m_binding.state(); }

    // The record with `id` in the model's list as it is now, the one nearest to `near` when
    // several share the id; none once the list holds it no more. The pointer is good only
    // until the model's history changes (`historyReplaced`): read it, never keep it.
    // `foundAt` receives its place in the list.
    const DeploymentRecord* findRecord(const QUuid& id, qsizetype near,
                                       qsizetype* foundAt = nullptr) const;

    // Empties the history in a task of its own, which the caller does not wait on; refused
    // while the model would refuse it.
    void clearHistory();
    // Opens the badges sheet on the list of badges, none of them selected.
    void openBadges();

Q_SIGNALS:
    // The model's list was replaced, at once, before the state follows on the next turn:
    // what was read from the old list must be found again.
    void historyReplaced();

private:
    AppModel& m_model;
    ViewModelBinding<State> m_binding;
};

} // namespace vistrel
