/*
 * Projects the app model, its history and its badges into a state of plain values, which the
 * binding holds and the watched signals concern. The records stay in the history model, where
 * findRecord() searches for them by id. A change of the history therefore goes two ways: to the
 * binding for the state, and straight on as historyReplaced for those who must find their record
 * again. The commands act on the models and leave the state to follow.
 */
#include "app/viewmodels/HistoryViewModel.h"

#include "app/AppModel.h"
#include "app/BadgesModel.h"
#include "app/DeploymentHistoryModel.h"
#include "core/TaskHandle.h"

#include <QPointer>

#include <algorithm>

namespace vistrel {

HistoryViewModel::HistoryViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_binding(*this, [&model] { return project(model); }) {
    // The phase and the quit are read by canClearHistory.
    m_binding.watch(&model, &AppModel::appLanguageChanged, &AppModel::phaseChanged,
                    &AppModel::isTerminatingChanged);
    m_binding.watch(&model.deploymentHistory(), &DeploymentHistoryModel::historyChanged,
                    &DeploymentHistoryModel::isClearingHistoryChanged,
                    &DeploymentHistoryModel::historyClearErrorChanged);
    m_binding.watch(&model.badges(), &BadgesModel::unseenBadgesChanged);
    connect(&model.deploymentHistory(), &DeploymentHistoryModel::historyChanged, this,
            &HistoryViewModel::historyReplaced);
}

HistoryViewModel::~HistoryViewModel() = default;

HistoryViewModel::State HistoryViewModel::project(const AppModel& model) {
    State state;
    state.language = model.appLanguage();
    const DeploymentHistoryModel& history = model.deploymentHistory();
    state.recordIDs.reserve(history.history().size());
    // Keeps the model's order, so an index into recordIDs is also a good first guess for
    // findRecord().
    for (const DeploymentRecord& record : history.history())
        state.recordIDs.push_back(record.id);
    state.isClearingHistory = history.isClearingHistory();
    state.historyClearError = history.historyClearError();
    state.canClearHistory = history.canClearHistory();
    state.hasUnseenBadges = !model.badges().unseenBadges().isEmpty();
    return state;
}

const DeploymentRecord* HistoryViewModel::findRecord(const QUuid& id, qsizetype near,
                                                     qsizetype* foundAt) const {
    const std::vector<DeploymentRecord>& records = m_model.deploymentHistory().history();
    const qsizetype count = qsizetype(records.size());
    if (count == 0)
        return nullptr;
    // The caller's place may come from a longer, earlier list. The clamp needs count to be at
    // least 1, which the return above ensures.
    near = std::clamp<qsizetype>(near, 0, count - 1);
    // Where the shown list and the model's agree, the first look finds it; a recording moves
    // every record one place on, the second.
    for (qsizetype distance = 0; distance < count; ++distance) {
        // Searches outward from near, the later place first: with near = 2 and 5 records it tries
        // 2, 3, 1, 4, 0. Places beyond either end are skipped, and no record is further away than
        // count - 1, so each one is reached.
        for (const qsizetype at : {near + distance, near - distance}) {
            if (at >= 0 && at < count && records[std::size_t(at)].id == id) {
                if (foundAt != nullptr)
                    *foundAt = at;
                return &records[std::size_t(at)];
            }
            // At distance 0 both places are the same, so one look is enough.
            if (distance == 0)
                break;
        }
    }
    return nullptr;
}

void HistoryViewModel::clearHistory() {
    if (!m_model.deploymentHistory().canClearHistory())
        return;
    // The task may run after the history model is destroyed; the QPointer then reads as null and
    // the body ends without touching it.
    QPointer<DeploymentHistoryModel> model(&m_model.deploymentHistory());
    // The captured pointer lives in the closure, not in the coroutine's frame, so the closure must
    // last for as long as the body reads it.
    auto body = [model](std::stop_token) -> QCoro::Task<void> {
        if (!model)
            co_return;
        auto clearing = model->clearHistory(true);
        co_await clearing;
    };
    TaskHandle::start(std::move(body));
}

void HistoryViewModel::openBadges() {
    m_model.badges().openBadge(std::nullopt);
}

} // namespace vistrel
