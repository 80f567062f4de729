#pragma once

#include "ui/design/ListRowDelegate.h"

#include <QWidget>

class QLabel;

namespace vistrel {

class DeploymentPlanViewModel;
class ListPageBar;
class PlanListView;
class Switch;

// Paints an excluded item: the "nosign" symbol, the "EXCLU" badge, the path (a folder's with
// a trailing "/") cut in the middle, and the group of the rule that excluded it.
class ExcludedItemDelegate final : public ListRowDelegate {
    Q_OBJECT
public:
    explicit ExcludedItemDelegate(QAbstractItemView* list);

protected:
    int rowHeight(const QModelIndex& index) const override;
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const override;
};

// The items the last analysis left out: their number and a switch that shows them, ten a
// page, with a page bar when there are more. The switch and the page belong to the plan's view
// model, so they outlast a redraw.
class ExcludedItemsSection final : public QWidget {
    Q_OBJECT
public:
    explicit ExcludedItemsSection(DeploymentPlanViewModel& plan, QWidget* parent = nullptr);

    QLabel* title() const { return m_title; }
    Switch* toggle() const { return m_switch; }
    PlanListView* list() const { return m_list; }
    ListPageBar* pageBar() const { return m_pageBar; }

    // Shows the view model's state.
    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    DeploymentPlanViewModel& m_plan;
    QLabel* m_title;
    Switch* m_switch;
    PlanListView* m_list;
    ListPageBar* m_pageBar;
};

} // namespace vistrel
