#pragma once

#include "model/DisplaySettings.h"
#include "model/ManualTransferRow.h"

#include <QString>

#include <vector>

namespace vistrel {

// What the transfer queue shows of its rows and how high its list stands, from plain values.
namespace manualQueue {

// The header's counters. A tally follows the queue one row at a time: a row's old value goes
// out (sign −1) and its new one comes in (+1), so a change never recounts the queue.
struct Tally {
    int toTransfer = 0;
    int toDelete = 0;
    int sent = 0;
    int deleted = 0;
    int deletionRows = 0;
    int skipped = 0;
    int rowsWithSkips = 0;
    int failed = 0;

    void add(const ManualTransferRow& row, int sign = 1);
    static Tally of(const std::vector<ManualTransferRow>& rows);

    bool showsToDelete() const { return toDelete > 0; }
    bool showsDeleted() const { return deletionRows > 0; }
    bool showsSkipped() const { return rowsWithSkips > 0; }

    friend bool operator==(const Tally&, const Tally&) = default;
};

enum class Tone { secondary, red, green, blue };
Tone rowTone(const ManualTransferRow& row);
// A key.
QString statusText(const ManualTransferRow& row);
// The row's percentage, rounded half away from zero.
qint64 percent(double fraction);
// Where the rule of a skipped item is changed, a key; empty without a reason.
QString skipReasonLine(const std::optional<ManualSkipReason>& reason);
// The kind icon's tooltip, a key.
QString kindText(const ManualTransferRow& row);
// Whether the row stands at the height every plain row shares: one listing skipped items or
// showing a message may stand higher.
bool standsAtCommonHeight(const ManualTransferRow& row);

// The deletion line's folder, a key.
QString deletionFolder(bool isLocalTarget, ManualPaneSide from);
// The transfer line's route (two keys) and the destination as shown.
struct TransferLine {
    QString origin;
    QString destination;
    QString path;

    friend bool operator==(const TransferLine&, const TransferLine&) = default;
};
TransferLine transferLine(const ManualTransferRow& row, bool isLocalTarget);

// 64 points at the text scale: the floor of a row and the keyboard's step.
double rowFloor(double scale);
// Page Up and Page Down: four row floors.
double pageStep(double scale);
// The list is never lower than two rows: the first two heights in display order (0: not
// measured yet), each at least the floor, an empty slot the floor, and 12 between them.
double transferQueueMinimumHeight(const std::vector<double>& heights, double scale);
// The height the list shows: the user's choice, no lower than the minimum and no higher
// than the content (nor the minimum).
double shownHeight(double chosen, double minimum, double content);
// A drag from `start` by `translation` points.
double draggedHeight(double start, double translation, double minimum, double content);
// One step of the keyboard or of a screen reader from `shown`: +1 up, −1 down.
double adjustedHeight(double shown, int direction, double step, double minimum, double content);

} // namespace manualQueue

} // namespace vistrel
