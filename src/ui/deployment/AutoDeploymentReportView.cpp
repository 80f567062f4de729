/*
 * Shows one page of the transfer report as a list with a pager, or a notice when the report has no
 * rows. The list reads its rows from the plan's report page, while refresh() sets what is visible
 * and the pager's numbers from the state. A page chosen in the pager goes to the plan as a
 * request; the pager's own numbers change at the next refresh().
 */
#include "ui/deployment/AutoDeploymentReportView.h"

#include "app/viewmodels/DeploymentPlanViewModel.h"
#include "app/viewmodels/PlanListRoles.h"
#include "model/AutoDeploymentReport.h"
#include "ui/deployment/ContentUnavailableView.h"
#include "ui/deployment/PlanListView.h"
#include "ui/deployment/PlanRowTexts.h"
#include "ui/deployment/ReportRowDelegate.h"
#include "ui/design/ChangePaginationBar.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/ValueFormatters.h"

#include <QVBoxLayout>

namespace vistrel {

AutoDeploymentReportView::AutoDeploymentReportView(DeploymentPlanViewModel& plan, QWidget* parent)
    : QWidget(parent)
    , m_plan(plan)
    , m_empty(new ContentUnavailableView(175))
    , m_list(new PlanListView)
    , m_pager(new ChangePaginationBar) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_empty->setContent(Symbol::checkmarkCircle, Fr::text("Liste effacée"),
                        Fr::text("Le détail des transferts reste disponible dans Historique."));
    layout->addWidget(m_empty);
    m_list->setItemDelegate(new ReportRowDelegate(m_list));
    // Words a row as one sentence: state, path, then size and message, the last two only when the
    // model gives a valid value, so that no empty part leaves a stray comma.
    m_list->setPage(plan.reportPage(), [this](const QModelIndex& index) {
        const auto state = AutoDeploymentReport::State(index.data(ReportStateRole).toInt());
        QString reading = environmentText(this, reportStateTitleKey(state)) + QStringLiteral(", ") +
                          index.data(RelativePathRole).toString();
        const QVariant size = index.data(SizeRole);
        if (size.isValid())
            reading += QStringLiteral(", ") + formatByteCount(size.toLongLong(), this);
        const QVariant message = index.data(MessageRole);
        if (message.isValid())
            reading += QStringLiteral(", ") + message.toString();
        return reading;
    });
    layout->addWidget(m_list);
    layout->addWidget(m_pager);
    connect(m_pager, &ChangePaginationBar::select, this,
            [this](int page) { m_plan.setRequestedPage(page); });
    refresh();
}

// Not connected to the plan here: the owner calls it after a change of state. The total count, not
// the rows of the current page, decides between list and notice.
void AutoDeploymentReportView::refresh() {
    const DeploymentPlanViewModel::State& state = m_plan.state();
    const ListPageBounds& page = state.reportPage;
    const bool empty = page.totalCount == 0;
    m_empty->setVisible(empty);
    m_list->setVisible(!empty);
    m_list->setAccessibleName(environmentText(this, Fr::text("Détails des changements")));
    m_pager->setPage(int(page.index), int(page.pageCount));
    m_pager->setVisible(page.totalCount > 30);
}

} // namespace vistrel
