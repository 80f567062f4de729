#pragma once

#include "app/viewmodels/ChangeGroup.h"

#include <QWidget>

#include <array>

class QLabel;
class QVBoxLayout;

namespace vistrel {

class AutoDeploymentReportView;
class BrandButtonStyle;
class ContentUnavailableView;
class DeploymentPlanViewModel;
class ExcludedItemsSection;
class ListPageBar;
class PlanListView;
class Switch;

// One group of the plan: "À modifier (25)", the page's rows, and a page bar from two pages on.
class PlanGroupSection final : public QWidget {
    Q_OBJECT
public:
    PlanGroupSection(DeploymentPlanViewModel& plan, ChangeGroup group, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    PlanListView* list() const { return m_list; }
    ListPageBar* pageBar() const { return m_pageBar; }
    // Only for the protected items: the switch that lists them.
    Switch* toggle() const { return m_switch; }

    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    DeploymentPlanViewModel& m_plan;
    ChangeGroup m_group;
    QLabel* m_title;
    Switch* m_switch = nullptr;
    PlanListView* m_list;
    ListPageBar* m_pageBar;
};

// The last card of the deployment section: what the last analysis found, group by group and a
// page at a time, with the count and size of what is selected; the protected items behind a
// switch; the excluded items; or, after a transfer, its report in place of the plan, with the
// button that empties the report's list.
class PlanCard final : public QWidget {
    Q_OBJECT
public:
    explicit PlanCard(DeploymentPlanViewModel& plan, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    // The summary as shown, in the wide or the narrow header.
    QString selectionSummary() const;
    bool isHeaderNarrow() const { return m_narrow; }
    BrandButtonStyle* clearButton() const { return m_clear; }
    PlanGroupSection* section(ChangeGroup group) const;
    ExcludedItemsSection* excludedSection() const { return m_excluded; }
    AutoDeploymentReportView* reportView() const { return m_report; }
    ContentUnavailableView* placeholder() const { return m_placeholder; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void fitHeader();

    DeploymentPlanViewModel& m_plan;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_wideSummary;
    QLabel* m_narrowSummary;
    BrandButtonStyle* m_clear;
    QLabel* m_clearIcon;
    ContentUnavailableView* m_placeholder;
    std::array<PlanGroupSection*, 4> m_sections{};
    ExcludedItemsSection* m_excluded;
    AutoDeploymentReportView* m_report;
    bool m_narrow = false;
};

} // namespace vistrel
