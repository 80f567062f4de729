#pragma once

#include "core/LocalizedText.h"
#include "model/DisplaySettings.h"
#include "model/EntryRefusal.h"
#include "model/ManualTransferRecords.h"
#include "model/SyncProfile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vistrel {

class AppModel;
class ManualDeploymentModel;

// The rules the manual screen draws by, worked out from plain values so each can be checked
// on its own: the panes' height, the lock of every control that starts work, the full path of
// a pane's folder, the toolbar's enabling, the empty pane's words, the excluded-items button
// and the help.
namespace manualScreen {

// What the screen's height leaves the panes' tables: 220 points until the content is 550
// high, then the content less 330, up to 24 + 279 points at the text size's scale.
double paneSpace(double contentHeight, AppTextSize textSize);
// The splitter's share, kept within 0.25…1; a share that is not a number counts as 0.25.
double clampedFraction(double fraction);
double tableAreaHeight(double contentHeight, AppTextSize textSize, double fraction);
// The share after a drag of the splitter by `translation` points, from `start`.
double draggedFraction(double start, double translation, double contentHeight,
                       AppTextSize textSize);
// One step of the grip's increase (+1) or decrease (−1): 0.05, within 0.25…1.
double steppedFraction(double fraction, int direction);
// The grip's value as screen readers hear it: the whole percentage, "%lld %".
qint64 gripPercent(double fraction);

// What keeps every control that starts work disabled, in the order it is checked.
struct LockInputs {
    bool manualBusy = false;
    bool inspectingDeletion = false;
    bool deletionPending = false;
    bool openingFile = false;
    bool comparing = false;
    bool phaseBusy = false;
};
bool isInteractionLocked(const LockInputs& inputs);
LockInputs lockInputs(const AppModel& model, const ManualDeploymentModel& manual);

// The folder a pane shows, written out in full from the profile's base folder: the source
// folder, the local target folder or the server's remote root.
QString fullPath(const QString& directory, ManualPaneSide side, const SyncProfile& profile);

// What a pane's toolbar may do now.
struct PaneFacts {
    bool hasSelection = false;
    bool isLoading = false;
    bool isUnavailable = false;
    bool isLocked = false;
    bool isConnectionTrusted = false;
};
struct PaneButtons {
    bool refresh = false;
    bool newFolder = false;
    bool remove = false;
    bool transfer = false;

    friend bool operator==(const PaneButtons&, const PaneButtons&) = default;
};
PaneButtons paneButtons(const PaneFacts& facts);

// What an empty pane says, a key, and whether it draws the plug (a server out of reach)
// rather than the folder; the icon's tooltip is a key too.
struct EmptyState {
    QString text;
    QString iconTooltip;
    bool showsConnection = false;

    friend bool operator==(const EmptyState&, const EmptyState&) = default;
};
struct EmptyFacts {
    bool isLoading = false;
    bool isUnavailable = false;
    // Not listed yet, and held until the operation under way ends.
    bool awaitsOperation = false;
    bool isLocalProfile = false;
    int excludedCount = 0;
    bool revealsExcluded = false;
};
EmptyState emptyState(const EmptyFacts& facts);
// The remote pane's words while its destination cannot be listed.
QString unavailableText(bool isLocalProfile);

// The footer's button that shows or hides the pane's excluded items: none while the pane
// loads or has none. Texts are keys; the title takes the count as its "%d".
struct ExcludedButton {
    QString title;
    QString tooltip;
    // "eye" while the items are shown, "eye.slash" while hidden.
    QString symbol;
    int count = 0;

    friend bool operator==(const ExcludedButton&, const ExcludedButton&) = default;
};
std::optional<ExcludedButton> excludedButton(int count, bool revealed, bool isLoading);

// The footer's note on the entries of the pane's folder it cannot show (a link, a special file,
// a name that is not UTF-8 or holds a control character), worded in `language`: how many, and
// for each, up to `skippedNoteLines`, why. None while the pane loads or shows everything.
struct SkippedNote {
    QString title;
    QString details;

    friend bool operator==(const SkippedNote&, const SkippedNote&) = default;
};
inline constexpr int skippedNoteLines = 20;
std::optional<SkippedNote>
skippedNote(const std::vector<SkippedEntry>& skipped, bool isLoading, AppLanguage language,
            const TranslationTables& tables = TranslationTables::bundled());

// The help's six paragraphs (keys), worded for the transfer settings of the moment.
QStringList helpParagraphs(bool doubleClickTransfers, bool preserveRelativePaths);

// The note an excluded row of `side` shows, a key: what the profile's exclusions mean there.
QString excludedRowNote(ManualPaneSide side, const SyncProfile& profile);

// Ascending by Unicode code points, not by the user's language: the order the panes hand
// paths on in.
bool codePointLess(const QString& a, const QString& b);
QStringList codePointSorted(QStringList paths);

} // namespace manualScreen

} // namespace vistrel
