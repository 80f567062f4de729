#pragma once

#include "app/viewmodels/BadgesViewModel.h"
#include "ui/design/BrandButtonStyle.h"

class QLabel;
class QProgressBar;

namespace vistrel {

class BadgeImage;
class BadgePill;
struct BadgeCellTexts;

// One badge of the sheet: its artwork, title and either the day it was earned or what it still
// asks for, with a bar for a badge that counts towards a target. An earned badge opens its
// card; a locked one is disabled. A new badge (earned, not yet seen) carries a pill. The whole
// tile takes the pointer, Tab, Space and Return.
class BadgeCell final : public BrandButtonStyle {
    Q_OBJECT
public:
    BadgeCell(Badge badge, bool featured, QWidget* parent = nullptr);

    Badge badge() const { return m_badge; }
    bool isFeatured() const { return m_featured; }
    bool isNew() const { return m_new; }
    void show(const BadgesViewModel::Cell& cell, const BadgeCellTexts& texts);

    BadgeImage* image() const { return m_image; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* detailLabel() const { return m_detail; }
    QProgressBar* progressBar() const { return m_bar; }
    QLabel* progressLabel() const { return m_progress; }
    QWidget* pill() const;

    // The words wrap: the cell takes the width the sheet gives it, each cell of a row alike,
    // and the height its words need at that width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void recolour();

    Badge m_badge;
    bool m_featured;
    bool m_new = false;
    BadgeImage* m_image;
    BadgePill* m_pill;
    QLabel* m_title;
    QLabel* m_detail;
    QProgressBar* m_bar;
    QLabel* m_progress;
};

} // namespace vistrel
