#pragma once

#include "app/viewmodels/BadgesViewModel.h"

#include <QDialog>
#include <QUuid>

#include <map>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVariantAnimation;

namespace vistrel {

class BadgeCardDetail;
class BadgeCell;
class ClockTimer;
class HighlightFlash;

// The sheet of the nineteen badges: the final badge on top, one row per family, and the card
// of an earned badge in place of the grid once one is chosen. When it opens on new badges it
// waits a moment, brings the first one to the middle and makes every new badge flash (still,
// under reduced motion); a new badge counts as seen once its cell comes into view or its card
// shows, and loses its mark when the sheet closes. Window-modal, opened with open().
class BadgesSheet final : public QDialog {
    Q_OBJECT
public:
    // The pause before the reveal, on the model's clock.
    static constexpr double revealDelay = 0.35;

    explicit BadgesSheet(BadgesViewModel& viewModel, QWidget* parent = nullptr);
    ~BadgesSheet() override;

    BadgesViewModel& viewModel() const { return m_viewModel; }
    BadgeCell* cell(Badge badge) const;
    HighlightFlash* flash(Badge badge) const;
    QScrollArea* scrollArea() const { return m_scroll; }
    BadgeCardDetail* detail() const { return m_detail; }
    QWidget* gridPage() const { return m_grid; }
    QPushButton* closeButton() const { return m_close; }
    bool showsCard() const;
    // The scroll of the reveal, while it runs.
    QVariantAnimation* revealAnimation() const { return m_revealScroll; }
    const std::optional<QUuid>& flashTrigger() const { return m_flash; }

    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void follow();
    void retranslate();
    void fitToScreen();
    void startReveal();
    void reveal(Badge badge);
    void noteVisibleCells();
    void setFlash(std::optional<QUuid> flash);

    BadgesViewModel& m_viewModel;
    QStackedWidget* m_pages;
    QWidget* m_grid;
    QLabel* m_title;
    QLabel* m_count;
    QScrollArea* m_scroll;
    std::map<Badge, BadgeCell*> m_cells;
    std::map<Badge, HighlightFlash*> m_flashes;
    std::map<int, QLabel*> m_familyTitles;
    QLabel* m_note;
    QPushButton* m_close;
    BadgeCardDetail* m_detail;
    bool m_built = false;
    bool m_revealed = false;
    std::optional<QUuid> m_flash;
    std::unique_ptr<ClockTimer> m_revealWait;
    QVariantAnimation* m_revealScroll = nullptr;
    std::optional<Badge> m_cardShown;
};

} // namespace vistrel
