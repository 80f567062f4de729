#include "app/viewmodels/DeploymentPlanViewModel.h"

#include "app/AppModel.h"
#include "app/viewmodels/AutoDeploymentReportModel.h"
#include "app/viewmodels/ExcludedItemsModel.h"
#include "app/viewmodels/PacedPageModel.h"
#include "app/viewmodels/PageWindowModel.h"
#include "app/viewmodels/PlanGroupModel.h"
#include "app/viewmodels/PlanListRoles.h"

namespace vistrel {

namespace {

constexpr std::array<ChangeGroup, 4> planGroups{ChangeGroup::modify, ChangeGroup::add,
                                                ChangeGroup::delete_, ChangeGroup::protected_};

// The paths of the report's rows in row order; none without a report.
std::optional<QStringList> reportPaths(const AppModel& model) {
    const std::optional<AutoDeploymentReport>& report = model.autoDeploymentReport();
    if (!report)
        return std::nullopt;
    QStringList paths;
    paths.reserve(qsizetype(report->rows.size()));
    for (const AutoDeploymentReport::Row& row : report->rows)
        paths.append(row.change.relativePath);
    return paths;
}

} // namespace

DeploymentPlanViewModel::DeploymentPlanViewModel(AppModel& model, QObject* parent)
    : ViewModel(parent)
    , m_model(model)
    , m_excluded(new ExcludedItemsModel(model, this))
    , m_report(new AutoDeploymentReportModel(model, this))
    // The report changes with every file of a transfer: its page follows at most every tenth
    // of a second.
    , m_reportWindow(new PacedPageModel(AutoDeploymentReportModel::pageSize, RowIdentityRole,
                                        model.clock(), reportPace, this))
    , m_profileID(model.profile().id)
    , m_analyzing(model.phase().kind() == AppPhase::Kind::analyzing) {
    for (std::size_t i = 0; i < planGroups.size(); ++i) {
        m_groups[i] = new PlanGroupModel(model, planGroups[i], this);
        m_windows[i] = new PageWindowModel(groupPageSize, this);
        m_windows[i]->setSourceModel(m_groups[i]);
    }
    m_windows[std::size_t(ChangeGroup::excluded)] = new PageWindowModel(groupPageSize, this);
    m_windows[std::size_t(ChangeGroup::excluded)]->setSourceModel(m_excluded);
    m_reportWindow->setSourceModel(m_report);

    // Connected after the item models, so a reset of the pages comes once the lists have
    // taken the change.
    connect(&model, &AppModel::profileChanged, this, &DeploymentPlanViewModel::followProfile);
    connect(&model, &AppModel::phaseChanged, this, &DeploymentPlanViewModel::followPhase);
    connect(&model, &AppModel::autoDeploymentReportReplaced, this,
            &DeploymentPlanViewModel::followReport);

    m_binding = std::make_unique<ViewModelBinding<State>>(*this, [this] { return project(); });
    // Not the report's every change: a row's event changes nothing the card projects but the
    // report's page, which its page model announces at its pace.
    m_binding->watch(&model, &AppModel::changesChanged, &AppModel::excludedItemsChanged,
                     &AppModel::autoDeploymentReportReplaced, &AppModel::phaseChanged,
                     &AppModel::isTerminatingChanged, &AppModel::profileChanged);
    m_binding->watch(this, &DeploymentPlanViewModel::pageStateChanged);
    m_binding->watch(m_reportWindow, &PacedPageModel::boundsChanged);
}

DeploymentPlanViewModel::~DeploymentPlanViewModel() = default;

PageWindowModel* DeploymentPlanViewModel::window(ChangeGroup group) const {
    return m_windows[std::size_t(group)];
}

QAbstractItemModel* DeploymentPlanViewModel::groupPage(ChangeGroup group) const {
    return window(group);
}

QAbstractItemModel* DeploymentPlanViewModel::reportPage() const {
    return m_reportWindow;
}

PlanGroupModel* DeploymentPlanViewModel::groupModel(ChangeGroup group) const {
    if (group == ChangeGroup::excluded)
        return nullptr;
    return m_groups[std::size_t(group)];
}

// The projection reads what the lists already hold: counts and pages, never the plan itself,
// so a burst of transfer events costs a few reads per turn.
DeploymentPlanViewModel::State DeploymentPlanViewModel::project() const {
    State state;
    state.isLocalTarget = m_model.profile().connectionProtocol == RemoteProtocol::local;
    state.showsReport = m_model.autoDeploymentReport().has_value();
    state.canClearList = m_model.hasAutoDeploymentReport();
    const IndexedPlan& plan = m_model.plan();
    if (!state.showsReport && !plan.empty())
        state.selection = Selection{plan.selectedPendingCount(), plan.selectedUploadBytes()};
    const qsizetype mutations =
        m_groups[0]->rowCount() + m_groups[1]->rowCount() + m_groups[2]->rowCount();
    if (plan.empty())
        state.placeholder = Placeholder::noPlan;
    else if (mutations == 0)
        state.placeholder = Placeholder::nothingToTransfer;
    else
        state.placeholder = Placeholder::none;
    for (const ChangeGroup group : allChangeGroups)
        state.groupPages[std::size_t(group)] = window(group)->bounds();
    state.reportPage = m_reportWindow->bounds();
    state.showsProtectedChanges = m_showsProtectedChanges;
    state.showsExcludedItems = m_showsExcludedItems;
    return state;
}

void DeploymentPlanViewModel::applyPages() {
    for (const ChangeGroup group : allChangeGroups)
        window(group)->setRequestedPage(m_groupPages.value(group, 0));
    m_reportWindow->setRequestedPage(m_requestedPage);
    Q_EMIT pageStateChanged();
}

void DeploymentPlanViewModel::followProfile() {
    const QUuid id = m_model.profile().id;
    if (id == m_profileID)
        return;
    m_profileID = id;
    m_requestedPage = 0;
    m_groupPages.clear();
    m_showsProtectedChanges = false;
    applyPages();
}

void DeploymentPlanViewModel::followPhase() {
    const bool analyzing = m_model.phase().kind() == AppPhase::Kind::analyzing;
    const bool started = analyzing && !m_analyzing;
    m_analyzing = analyzing;
    if (!started)
        return;
    m_requestedPage = 0;
    m_groupPages.clear();
    applyPages();
}

void DeploymentPlanViewModel::followReport() {
    // A row that only changed state keeps the page; other rows, or no report, do not. The
    // first page has nothing to keep: a transfer's start, which sets tens of thousands of
    // rows, compares nothing.
    if (m_requestedPage == 0 || reportPaths(m_model) == m_pagedReportPaths)
        return;
    m_requestedPage = 0;
    applyPages();
}

void DeploymentPlanViewModel::setGroupPage(ChangeGroup group, qsizetype page) {
    if (m_groupPages.value(group, 0) == page && m_groupPages.contains(group))
        return;
    m_groupPages.insert(group, page);
    applyPages();
}

void DeploymentPlanViewModel::setRequestedPage(qsizetype page) {
    if (page == m_requestedPage)
        return;
    if (m_requestedPage == 0)
        m_pagedReportPaths = reportPaths(m_model);
    m_requestedPage = page;
    applyPages();
}

void DeploymentPlanViewModel::setShowsProtectedChanges(bool shown) {
    if (shown == m_showsProtectedChanges)
        return;
    m_showsProtectedChanges = shown;
    Q_EMIT pageStateChanged();
}

void DeploymentPlanViewModel::setShowsExcludedItems(bool shown) {
    if (shown == m_showsExcludedItems)
        return;
    m_showsExcludedItems = shown;
    Q_EMIT pageStateChanged();
}

void DeploymentPlanViewModel::clearList() {
    m_model.clearAutoDeploymentReportList();
}

} // namespace vistrel
