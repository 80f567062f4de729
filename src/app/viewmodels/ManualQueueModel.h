#pragma once

#include "app/viewmodels/ManualQueueRules.h"
#include "core/AppLanguage.h"
#include "core/Date.h"
#include "model/ManualTransferRow.h"

#include <QAbstractListModel>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class Clock;
class ClockTimer;
class ManualDeploymentModel;

// The transfer queue in display order (transferring, queued, then the finished rows, last
// finished first) as a list model that changes by ranges: a new list is compared by row id
// (rows removed, inserted and moved), changed rows give their dataChanged and, where their
// places change, moves of contiguous blocks. The header's counters follow each changed row;
// nothing is recounted.
//
// A run changes a row several times per file, hundreds of times a second, and each change the
// list shows costs the window a layout and a repaint. With a clock, row changes are therefore
// taken in together: a change after a quiet spell shows on the next turn of the event loop,
// with whatever else that turn brought, and later ones at most every `pace` seconds. A new
// list shows at once, and so does everything still waiting when the model stops being busy
// (a run's end). Whenever the list is updated it shows exactly the order and counters that
// following each change at once would have given.
//
// The rows are kept once, in queue order, as last shown; the display order is a list of their
// places in it, so a row that moves shifts integers, not rows, and a run of ten thousand files
// stays linear.
//
// A row's failure message is kept as words and worded here in the interface language, so a
// change of language words every shown message again, without a new event.
class ManualQueueModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { rowIDRole = Qt::UserRole + 1, messageRole };

    // Without a clock every row change shows at once.
    explicit ManualQueueModel(const ManualDeploymentModel& manual,
                              std::shared_ptr<Clock> clock = nullptr, double pace = 0,
                              QObject* parent = nullptr);
    ~ManualQueueModel() override;

    // Straight from the row: a view's layout asks every row's index.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A row with a message opens it in a read-only editor, so it can be selected.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const ManualTransferRow& rowAt(int row) const {
        return m_rows[std::size_t(m_order[std::size_t(row)])];
    }
    // The failure message of a shown row in the interface language; none for a row without.
    std::optional<QString> message(int row) const;
    // Words the messages in `language` from now on; the rows holding one announce a change,
    // and so does the list, since their heights follow their words.
    void setLanguage(AppLanguage language);
    AppLanguage language() const { return m_language; }
    std::vector<ManualTransferRow> shownRows() const;
    const manualQueue::Tally& tally() const { return m_tally; }
    // Whether every row shown stands at the common height, so a view may lay them out as one.
    bool hasUniformRows() const { return m_tallRows == 0; }
    // Whether row changes wait for the next update.
    bool isBehind() const { return !m_waiting.empty(); }
    // Shows the row changes that wait, now.
    void catchUp();

Q_SIGNALS:
    void tallyChanged();
    // Once after each change of the rows shown, its range signals all sent.
    void rowsUpdated();

private:
    // Whether the row at place `a` is shown before the one at `b`.
    bool before(int a, int b) const;
    void count(const ManualTransferRow& row, int sign);
    void rowDidChange(int queueIndex);
    void scheduleUpdate();
    void followRows();
    void applyRowChanges();
    // Brings the display order to `target` (places in `m_rows`, every place shown among them)
    // by moves of contiguous blocks and insertions of runs of places not shown yet.
    void arrange(const std::vector<int>& target);
    // One dataChanged for each run of consecutive rows among `rows` (display rows).
    void announceChanged(std::vector<int> rows);

    const ManualDeploymentModel& m_manual;
    std::shared_ptr<Clock> m_clock;
    double m_pace;
    AppLanguage m_language = AppLanguage::french;
    // The rows as last shown, in queue order, and the display order as places in it.
    std::vector<ManualTransferRow> m_rows;
    std::vector<int> m_order;
    manualQueue::Tally m_tally;
    // Rows shown that may stand higher than the common height.
    int m_tallRows = 0;
    // Queue places announced changed since the last update.
    std::vector<int> m_waiting;
    std::optional<Date> m_lastUpdate;
    std::unique_ptr<ClockTimer> m_wake;
    bool m_turnPending = false;
};

} // namespace vistrel
