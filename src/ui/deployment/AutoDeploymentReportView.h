#pragma once

#include <QWidget>

namespace vistrel {

class ChangePaginationBar;
class ContentUnavailableView;
class DeploymentPlanViewModel;
class PlanListView;

// The report of the last transfer in place of the plan: its files thirty a page, running and
// waiting ones first, finished ones newest first, with the compact pager from the 31st row; once
// the list was emptied, "Liste effacée" and where the details remain.
class AutoDeploymentReportView final : public QWidget {
    Q_OBJECT
public:
    explicit AutoDeploymentReportView(DeploymentPlanViewModel& plan, QWidget* parent = nullptr);

    PlanListView* list() const { return m_list; }
    ChangePaginationBar* pager() const { return m_pager; }
    ContentUnavailableView* emptyState() const { return m_empty; }

    void refresh();

private:
    DeploymentPlanViewModel& m_plan;
    ContentUnavailableView* m_empty;
    PlanListView* m_list;
    ChangePaginationBar* m_pager;
};

} // namespace vistrel
