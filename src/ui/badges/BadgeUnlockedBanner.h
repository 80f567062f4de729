#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vistrel {

class BadgeBannerViewModel;
class BadgeImage;

// The banner that announces a badge just unlocked, shown while one is announced: the artwork,
// "Nouveau badge · <title>", what it rewards with its family and the count of earned badges,
// and three buttons: the sheet on its grid, the badge's card, and the close, each of which
// ends the announcement. It hides itself while nothing is announced, and a `ScreenSlot` that
// holds it follows.
class BadgeUnlockedBanner final : public QWidget {
    Q_OBJECT
public:
    explicit BadgeUnlockedBanner(BadgeBannerViewModel& viewModel, QWidget* parent = nullptr);

    QPushButton* showBadgesButton() const { return m_showBadges; }
    QPushButton* shareButton() const { return m_share; }
    QPushButton* closeButton() const { return m_close; }
    QLabel* headline() const { return m_headline; }
    QLabel* detail() const { return m_detail; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void recolour();

    BadgeBannerViewModel& m_viewModel;
    BadgeImage* m_image;
    QLabel* m_headline;
    QLabel* m_detail;
    QPushButton* m_showBadges;
    QPushButton* m_share;
    QPushButton* m_close;
};

} // namespace vistrel
