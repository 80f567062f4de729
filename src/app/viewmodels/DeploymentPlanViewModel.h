#pragma once

#include "app/viewmodels/ChangeGroup.h"
#include "app/viewmodels/ListPage.h"
#include "app/viewmodels/ViewModelBinding.h"

#include <QHash>
#include <QStringList>
#include <QUuid>

#include <array>
#include <memory>
#include <optional>

class QAbstractItemModel;

namespace vistrel {

class AppModel;
class AutoDeploymentReportModel;
class ExcludedItemsModel;
class PacedPageModel;
class PageWindowModel;
class PlanGroupModel;

// The plan card of the deployment section: the plan by group and page, the protected and
// excluded items behind their switches, or the report of the last transfer in its place. It
// keeps the page state the card pages through (a page per group, the report's page, the two
// switches) and resets it as the plan it paged through is replaced: another profile empties
// the pages and closes the protected items, an analysis empties the pages, a report with other
// rows goes back to its first page. Each list is an item model showing one page.
class DeploymentPlanViewModel final : public ViewModel {
    Q_OBJECT
public:
    static constexpr qsizetype groupPageSize = 10;
    // Seconds between two updates of the report's page while a transfer runs.
    static constexpr double reportPace = 0.1;

    // What the card shows while no report stands in for the plan.
    enum class Placeholder {
        none,
        // No plan at all: "Aucun changement préparé".
        noPlan,
        // A plan without additions, modifications or deletions.
        nothingToTransfer,
    };

    struct Selection {
        qsizetype count = 0;
        qint64 bytes = 0;
        friend bool operator==(const Selection&, const Selection&) = default;
    };

    struct State {
        bool isLocalTarget = false;
        // A report is set, also once its list was emptied: it stands in for the plan.
        bool showsReport = false;
        // The clear-list button acts (the report has rows and no operation runs).
        bool canClearList = false;
        // Selected changes and the bytes they send; none while the report shows or without a
        // plan.
        std::optional<Selection> selection;
        Placeholder placeholder = Placeholder::noPlan;
        // The shown page of each list (modify, add, delete, protected, excluded), in the order
        // of allChangeGroups, and of the report.
        std::array<ListPageBounds, 5> groupPages{};
        ListPageBounds reportPage;
        bool showsProtectedChanges = false;
        bool showsExcludedItems = false;

        const ListPageBounds& page(ChangeGroup group) const {
            return groupPages[std::size_t(group)];
        }
        friend bool operator==(const State&, const State&) = default;
    };

    explicit DeploymentPlanViewModel(AppModel& model, QObject* parent = nullptr);
    ~DeploymentPlanViewModel() override;

    const State& state() const { return m_binding->state(); }

    // The page shown of each list, as item models.
    QAbstractItemModel* groupPage(ChangeGroup group) const;
    QAbstractItemModel* reportPage() const;
    // The whole lists the pages are cut from.
    PlanGroupModel* groupModel(ChangeGroup group) const;
    ExcludedItemsModel* excludedItemsModel() const { return m_excluded; }
    AutoDeploymentReportModel* reportModel() const { return m_report; }

    // The page state.
    qsizetype groupPageIndex(ChangeGroup group) const { return m_groupPages.value(group, 0); }
    qsizetype requestedPage() const { return m_requestedPage; }
    bool showsProtectedChanges() const { return m_showsProtectedChanges; }
    bool showsExcludedItems() const { return m_showsExcludedItems; }

    // Commands.
    void setGroupPage(ChangeGroup group, qsizetype page);
    void setRequestedPage(qsizetype page);
    void setShowsProtectedChanges(bool shown);
    void setShowsExcludedItems(bool shown);
    // Empties the report's list, keeping the report; refused while it cannot.
    void clearList();

Q_SIGNALS:
    void pageStateChanged();

private:
    State project() const;
    void followProfile();
    void followPhase();
    void followReport();
    void applyPages();
    PageWindowModel* window(ChangeGroup group) const;

    AppModel& m_model;
    std::array<PlanGroupModel*, 4> m_groups{};
    ExcludedItemsModel* m_excluded;
    AutoDeploymentReportModel* m_report;
    std::array<PageWindowModel*, 5> m_windows{};
    PacedPageModel* m_reportWindow;

    QHash<ChangeGroup, qsizetype> m_groupPages;
    qsizetype m_requestedPage = 0;
    bool m_showsProtectedChanges = false;
    bool m_showsExcludedItems = false;
    QUuid m_profileID;
    bool m_analyzing = false;
    // The paths of the report's rows (none without a report) when a page past the first was
    // asked for.
    std::optional<QStringList> m_pagedReportPaths;
    std::unique_ptr<ViewModelBinding<State>> m_binding;
};

} // namespace vistrel
