#pragma once

#include "app/viewmodels/ViewModelBinding.h"
#include "core/AppLanguage.h"
#include "core/Date.h"
#include "model/Badge.h"

#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace vistrel {

class BadgesModel;
class Clock;
class TaskHandle;

// The badges sheet: the nineteen cells, the card of the badge chosen among the earned ones,
// stepping between earned badges, the export of a card as a PNG and the bookkeeping of the
// new badges the sheet has shown.
class BadgesViewModel final : public ViewModel {
    Q_OBJECT
public:
    // What one cell shows.
    struct Cell {
        Badge badge = Badge::firstDeployment;
        std::optional<Date> unlockedAt;
        // Earned and not yet seen in the sheet.
        bool isNew = false;
        // (current, target) of a badge that counts towards a target.
        std::optional<std::pair<qint64, qint64>> progress;
        // For a loyalty badge after a first deployment: the day it can be earned from.
        std::optional<Date> earnableFrom;

        bool isEarned() const { return unlockedAt.has_value(); }
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    struct State {
        AppLanguage language = AppLanguage::french;
        // In display order: `keysToTheCastle` first (the featured cell), then the families.
        std::array<Cell, 19> cells;
        int unlockedCount = 0;
        // The card shown: a selected badge that has an unlock date; else the grid.
        std::optional<Badge> card;
        std::optional<Date> cardDate;
        std::optional<Badge> previous;
        std::optional<Badge> next;
        bool isExporting = false;
        // Why the last export failed, a French key; cleared when the card changes.
        std::optional<QString> exportMessage;

        const Cell& cell(Badge badge) const;
        friend bool operator==(const State&, const State&) = default;
    };

    // The sheet's height for a screen whose free height is `available` (none without a
    // screen): 720 at most, 480 at least, 120 below the free height in between.
    static int sheetHeight(std::optional<int> available);
    // The scale of the 540-point card in a sheet `sheetHeight` high: (H − 170) / 540, held
    // to 0.4…0.85.
    static double cardScale(int sheetHeight);
    // The first new badge in display order, which the sheet reveals when it opens.
    static std::optional<Badge> firstNewBadge(const State& state);

    explicit BadgesViewModel(BadgesModel& model, QObject* parent = nullptr);
    ~BadgesViewModel() override;

    static State project(const BadgesModel& model);
    const State& state() const;

    const std::shared_ptr<Clock>& clock() const { return m_clock; }

    // An earned badge's card; a locked one does nothing.
    void openCard(Badge badge);
    // Back to the grid.
    void showGrid();
    // The earned badge before (−1) or after (+1) the shown card; nothing at either end.
    void showNeighbour(int offset);
    void close();
    // A new badge came into view in the sheet, or its card was shown.
    void noteShown(Badge badge);
    // Saves `card`, drawn by the screen, as a PNG where the user chooses: the name proposed
    // in the Pictures folder, PNG only. The encoding and the write run on the workers, so a
    // slow mount never holds the window; a cancelled dialog says nothing. A null image is
    // refused at once as an image that could not be made. Returns the task of the export, none
    // when nothing was started.
    std::shared_ptr<TaskHandle> saveCard(Badge badge, QImage card);
    // Shares `card`, drawn by the screen: its PNG is written, on the workers, into the private
    // folder "Vistrel-badges" of the user's runtime folder (mode 0700, the file 0600, a file of
    // the same name replaced), then `shareReady` asks the screen to offer the ways to pass it
    // on. A failure says "L’image n’a pas pu être créée.". Returns the task of the writing.
    std::shared_ptr<TaskHandle> shareCard(Badge badge, QImage card);
    // The ways to pass on the card last written for sharing, while that card is still shown:
    // its picture onto the clipboard, a new e-mail with the file attached (a failure to reach
    // any mail application is told), the file in the file manager.
    void copySharedCard();
    std::shared_ptr<TaskHandle> emailSharedCard();
    void showSharedCard();
    // The file the last share wrote; none before.
    std::optional<QString> sharedCardFile() const;
    // The folder shares are written into: "Vistrel-badges" in the user's runtime folder
    // ($XDG_RUNTIME_DIR), none without one.
    static QString sharingFolder();

Q_SIGNALS:
    // The card shown was written for sharing: the screen offers the ways to pass it on.
    void shareReady();

private:
    struct SharedCard {
        Badge badge = Badge::firstDeployment;
        QString file;
        QImage image;
        QByteArray png;
    };

    void setExport(bool running, std::optional<QString> message);
    // The card last shared while it is the one shown.
    const SharedCard* shownSharedCard() const;

    BadgesModel& m_model;
    std::shared_ptr<Clock> m_clock;
    bool m_isExporting = false;
    std::optional<QString> m_exportMessage;
    std::optional<Badge> m_messageCard;
    std::optional<SharedCard> m_shared;
    ViewModelBinding<State> m_binding;
    // Answers of an export that outlived this object are dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace vistrel
