#pragma once

#include "model/IndexedPlan.h"

#include <QAbstractListModel>

#include <cstdint>
#include <functional>
#include <vector>

namespace vistrel {

class AppModel;

// The changes of the model's plan that one rule picks, in plan order: a row is a position in
// the model's plan, never a copy of its change. It follows the plan by rows: a change edited
// in place is one dataChanged on its row while the rule still picks it, and leaves the list
// (or joins it) when the edit changes the rule's answer; a new plan is the removal of the old
// rows and the insertion of the new. So a view keeps its place, and a list of some of a plan
// of 100,000 changes costs a look-up per announced position.
class PlanPositionsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using Rule = std::function<bool(const SyncChange&)>;

    PlanPositionsModel(AppModel& model, Rule picks, QObject* parent = nullptr);

    // The plan position of each row.
    const std::vector<std::uint32_t>& positions() const { return m_positions; }

    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    // The change a valid row of this list stands for; none for an index of another model or
    // past the end.
    const SyncChange* changeAt(const QModelIndex& index) const;

    AppModel& m_model;

private:
    void removeRanges(const std::vector<PlanRange>& ranges);
    void insertRange(qsizetype first, qsizetype last);
    void update(const std::vector<qsizetype>& positions);
    // The row of a plan position, -1 when the list holds none there.
    qsizetype rowOf(qsizetype position) const;

    Rule m_picks;
    std::vector<std::uint32_t> m_positions;
};

} // namespace vistrel
