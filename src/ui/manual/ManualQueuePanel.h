#pragma once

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

// The bottom handle of the queue: drag it, or press Up and Down, to make the list lower or
// higher within what the rows allow.
class ManualQueueGrip final : public QWidget {
    Q_OBJECT
public:
    explicit ManualQueueGrip(QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(100, 24); }

Q_SIGNALS:
    void dragged(double translation);
    void dragEnded();
    void stepped(int direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    double m_pressY = 0;
};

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
    void followHeight();
    void followHeader();
    void retranslate();
    int rowHeight(int row) const;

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
    bool m_narrow = false;
};

} // namespace vistrel
