#pragma once

#include "ui/manual/ManualQueueGrip.h"

#include <QListView>
#include <QWidget>

#include <array>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace vistrel {

class ManualActionButton;
class ManualQueueDelegate;
class ManualQueueViewModel;

// The transfer queue card under the panes: the title, the counters by outcome, the clear and
// stop buttons, the rows in display order, and the handle that sets the list's height. The
// list is never lower than two rows and never higher than its rows; the height the user chose
// is kept and comes back once enough rows do.
class ManualQueuePanel final : public QWidget {
    Q_OBJECT
public:
    explicit ManualQueuePanel(ManualQueueViewModel& viewModel, QWidget* parent = nullptr);

    QListView* list() const { return m_list; }
    ManualQueueGrip* grip() const { return m_grip; }
    double minimumListHeight() const;
    // The rows' height, summed only until it passes `limit`.
    double contentHeight(double limit) const;
    double shownListHeight() const;
    double chosenHeight() const { return m_chosen; }
    bool isNarrowHeader() const { return m_narrow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Counter {
        QWidget* box = nullptr;
        QLabel* number = nullptr;
        QLabel* label = nullptr;
    };
    void follow();
    void followCounts();
    void followUniformRows();
    void followHeight();
    void followHeader();
    void retranslate();
    int rowHeight(int row) const;
    // The keyboard's and the readers' step: a row's floor at the text size.
    double gripStep() const;
    void stepHeight(int direction, double step);

    ManualQueueViewModel& m_viewModel;
    ManualQueueDelegate* m_delegate;
    QLabel* m_title;
    QWidget* m_counts;
    std::array<Counter, 6> m_counters;
    QToolButton* m_clear;
    ManualActionButton* m_stop;
    QBoxLayout* m_headerColumn;
    QHBoxLayout* m_firstLine;
    QListView* m_list;
    QLabel* m_empty;
    ManualQueueGrip* m_grip;
    double m_chosen = 0;
    std::optional<double> m_dragStart;
    // The height readers were last told.
    double m_announced = -1;
    bool m_narrow = false;
};

} // namespace vistrel
