/*
 * Answers the questions the queue's list and header ask of one row (which counters it touches, its
 * colour, wording, route and whether its height is plain) and works out how high the list may
 * stand. Nothing is kept between calls except in a Tally, which the caller holds and updates
 * through add. Wordings come back as French keys, still to be translated. The height functions
 * share one rule: the minimum beats the content, so a list with little in it still stands at its
 * minimum.
 */
#include "app/viewmodels/ManualQueueRules.h"

#include "app/viewmodels/ManualSheetRules.h"
#include "core/LocalizedText.h"

#include <algorithm>
#include <cmath>

namespace vistrel::manualQueue {

namespace {

using State = ManualTransferRow::State;

bool isDeletion(const ManualTransferRow& row) {
    return row.operation == ManualTransferOperation::delete_;
}

} // namespace

// Taking a row out works only if `row` is the very value that was added before: with a state or
// skip count changed in between, the subtraction lands on other counters and the totals drift. A
// deletion enters deletionRows whatever its state, so a cancelled one still counts there.
void Tally::add(const ManualTransferRow& row, int sign) {
    const bool active = ManualTransferRow::isActive(row.state);
    if (isDeletion(row)) {
        deletionRows += sign;
        if (active)
            toDelete += sign;
        else if (row.state == State::succeeded)
            deleted += sign;
    } else if (active) {
        toTransfer += sign;
    } else if (row.state == State::succeeded) {
        sent += sign;
    }
    // Outside the chain above, so failed transfers and failed deletions share one counter.
    if (row.state == State::failed)
        failed += sign;
    // A skipped row stands for at least one item: with skippedItems 0 it adds 1, with 4 it adds 4.
    // A row in another state counts its skipped items too, so a transfer that succeeded with 2
    // skipped adds 1 to sent, 2 to skipped and 1 to rowsWithSkips.
    if (row.state == State::skipped) {
        skipped += sign * std::max(row.skippedItems, 1);
        rowsWithSkips += sign;
    } else if (row.skippedItems >= 1) {
        skipped += sign * row.skippedItems;
        rowsWithSkips += sign;
    }
}

Tally Tally::of(const std::vector<ManualTransferRow>& rows) {
    Tally tally;
    for (const ManualTransferRow& row : rows)
        tally.add(row);
    return tally;
}

bool standsAtCommonHeight(const ManualTransferRow& row) {
    return row.skippedItems < 1 && !row.message;
}

Tone rowTone(const ManualTransferRow& row) {
    if (row.state == State::cancelled || row.state == State::skipped)
        return Tone::secondary;
    // The state's colour, whatever the action: a finished deletion is a success.
    if (row.state == State::failed)
        return Tone::red;
    if (row.state == State::succeeded)
        return Tone::green;
    // Queued and transferring rows are what remains.
    return Tone::blue;
}

QString statusText(const ManualTransferRow& row) {
    switch (row.state) {
    case State::queued:
        return Fr::text("En attente");
    case State::transferring:
        return isDeletion(row) ? Fr::text("Suppression en cours") : Fr::text("En cours");
    case State::succeeded:
        return Fr::text("Terminé");
    case State::failed:
        return Fr::text("Échec");
    case State::cancelled:
        return Fr::text("Annulé");
    case State::skipped:
        break;
    }
    // Reached by skipped rows alone, the other states having returned; without a reason the
    // wording stays general.
    if (!row.skipReason)
        return Fr::text("Protégé ou exclu · ignoré");
    switch (*row.skipReason) {
    case ManualSkipReason::session:
        return Fr::text("Protégé pour cette session · ignoré");
    case ManualSkipReason::profile:
        return Fr::text("Protégé par le profil · ignoré");
    case ManualSkipReason::excluded:
        return Fr::text("Exclu · ignoré");
    }
    return {};
}

qint64 percent(double fraction) {
    // Clamped before rounding, so 1.2 gives 100 and -0.1 gives 0. 0.125 gives 13, and 0.996
    // already gives 100.
    return std::llround(std::clamp(fraction, 0.0, 1.0) * 100.0);
}

QString skipReasonLine(const std::optional<ManualSkipReason>& reason) {
    if (!reason)
        return {};
    switch (*reason) {
    case ManualSkipReason::session:
        return Fr::text("À modifier dans Profils > Cette session.");
    case ManualSkipReason::profile:
        return Fr::text("À modifier dans Profils > Protections.");
    case ManualSkipReason::excluded:
        return Fr::text("À modifier dans Profils > Exclusions.");
    }
    return {};
}

QString kindText(const ManualTransferRow& row) {
    if (isDeletion(row))
        return Fr::text("Suppression");
    return row.isDirectory ? Fr::text("Dossier") : Fr::text("Fichier");
}

QString deletionFolder(bool isLocalTarget, ManualPaneSide from) {
    return manualSheets::deletionSideLabel(isLocalTarget, from);
}

TransferLine transferLine(const ManualTransferRow& row, bool isLocalTarget) {
    if (isLocalTarget) {
        const auto label = [](ManualTransferEndpoint endpoint) {
            switch (endpoint) {
            case ManualTransferEndpoint::source:
                return Fr::text("Source");
            case ManualTransferEndpoint::target:
                return Fr::text("Cible");
            case ManualTransferEndpoint::finder:
                return Fr::text("Gestionnaire de fichiers");
            case ManualTransferEndpoint::workspace:
                return Fr::text("Espace de travail");
            }
            return QString();
        };
        // With a local target both ends are on this side, so the route names the row's endpoints
        // and the path is shown as it stands.
        return {label(row.origin), label(row.destination), row.destinationPath};
    }
    const QString local = Fr::text("Local");
    const QString remote = Fr::text("Distant");
    const bool fromLocal = row.from == ManualPaneSide::local;
    // The side the row comes from settles both ends. The slash is put in front whatever the path,
    // so an empty one shows as "/".
    return {fromLocal ? local : remote, fromLocal ? remote : local,
            QString(u'/' + row.destinationPath)};
}

double rowFloor(double scale) {
    return 64.0 * scale;
}

double pageStep(double scale) {
    return 4 * rowFloor(scale);
}

double transferQueueMinimumHeight(const std::vector<double>& heights, double scale) {
    const double floor = rowFloor(scale);
    const std::size_t kept = std::min<std::size_t>(heights.size(), 2);
    // Empty slots are paid for first, then each measured row. At scale 1, no rows give 12 + 128 =
    // 140, and heights 0 and 90 give 12 + 64 + 90 = 166. The 12 does not grow with the scale.
    double sum = 12.0 + double(2 - kept) * floor;
    for (std::size_t i = 0; i < kept; ++i)
        sum += std::max(floor, heights[i]);
    return sum;
}

double shownHeight(double chosen, double minimum, double content) {
    // With a minimum of 140, a choice of 300 over content of 220 gives 220; over content of 100 it
    // gives 140.
    return std::min(std::max(chosen, minimum), std::max(content, minimum));
}

double draggedHeight(double start, double translation, double minimum, double content) {
    return std::min(std::max(minimum, start + translation), std::max(content, minimum));
}

// Only the sign of `direction` counts, and each way checks its own bound. From 200 by 64, with
// minimum 140 and content 230, up gives 230 and down gives 140. Zero returns `shown` untouched,
// even outside the bounds.
double adjustedHeight(double shown, int direction, double step, double minimum, double content) {
    if (direction > 0)
        return std::min(shown + step, std::max(content, minimum));
    if (direction < 0)
        return std::max(shown - step, minimum);
    return shown;
}

} // namespace vistrel::manualQueue
