#pragma once

#include "model/Badge.h"
#include "ui/badges/BadgeShareCard.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace vistrel {

class BadgeNavigationButton;
class BadgesViewModel;

// The page of the badges sheet that shows one earned badge: its card, large, with the earned
// badges before and after it one button or arrow key away, the card shared or saved as an
// image and the sheet's close. Escape closes the whole sheet (the sheet's own key). Sharing
// writes the image first, then opens the menu of the ways to pass it on under "Partager…":
// the clipboard, an e-mail, the file manager.
class BadgeCardDetail final : public QWidget {
    Q_OBJECT
public:
    explicit BadgeCardDetail(BadgesViewModel& viewModel, QWidget* parent = nullptr);

    // The card's scale on screen, which the sheet works out from its height.
    void setCardScale(double scale);

    QPushButton* backButton() const { return m_back; }
    BadgeNavigationButton* previousButton() const { return m_previous; }
    BadgeNavigationButton* nextButton() const { return m_next; }
    QPushButton* shareButton() const { return m_share; }
    QMenu* shareMenu() const { return m_shareMenu; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* closeButton() const { return m_close; }
    QLabel* message() const { return m_message; }
    BadgeShareCard* card() const { return m_card; }

Q_SIGNALS:
    void closeRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void recolour();
    void save();
    void share();
    // The card was written for sharing: its menu opens under "Partager…" while the page shows.
    void offerShare();
    BadgeCardContent exportedContent() const;

    BadgesViewModel& m_viewModel;
    QPushButton* m_back;
    QLabel* m_count;
    BadgeNavigationButton* m_previous;
    BadgeShareCard* m_card;
    BadgeNavigationButton* m_next;
    QPushButton* m_share;
    QMenu* m_shareMenu;
    QAction* m_copyImage;
    QAction* m_email;
    QAction* m_showFile;
    QPushButton* m_save;
    QLabel* m_message;
    QPushButton* m_close;
};

} // namespace vistrel
