#pragma once

#include "ui/design/DesignColor.h"

#include <QLocale>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vistrel {

class Card;
class DeploymentMetricTile;
class DeploymentStateBadge;
class DeploymentViewModel;
class DigitLabel;
class MiddleElidedText;
class FittingRow;
class MetricGrid;

// The card under the folders that tells how far the work has come: the bar and its
// percentage (green while it follows an analysis, blue for a transfer), the analysis's
// counters, the badge of the operation under way and "Analyser", four tiles (to transfer,
// succeeded, failed, elapsed; in one row from 710 points of content, else two by two), and
// once a transfer has ended the last file, the speed and the time left.
class DeploymentProgressCard final : public QWidget {
    Q_OBJECT
public:
    explicit DeploymentProgressCard(DeploymentViewModel& viewModel, QWidget* parent = nullptr);

    QProgressBar* progressBar() const { return m_bar; }
    DigitLabel* percent() const { return m_percent; }
    QLabel* counters() const { return m_counters; }
    DeploymentStateBadge* badge() const { return m_badge; }
    QPushButton* analyzeButton() const { return m_analyze; }
    const std::array<DeploymentMetricTile*, 4>& tiles() const { return m_tiles; }
    int tileColumns() const;
    int contentWidth() const;
    QWidget* finishedRow() const { return m_finishedRow; }
    QLabel* lastItem() const;
    DigitLabel* speed() const { return m_speed; }
    DigitLabel* remainingTime() const { return m_remaining; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();

    DeploymentViewModel& m_viewModel;
    Card* m_card;
    QWidget* m_content;
    QLabel* m_stateTitle;
    DigitLabel* m_percent;
    QProgressBar* m_bar;
    QLabel* m_counters;
    DeploymentStateBadge* m_badge;
    QPushButton* m_analyze;
    MetricGrid* m_grid;
    std::array<DeploymentMetricTile*, 4> m_tiles;
    QWidget* m_finishedRow;
    MiddleElidedText* m_lastItem;
    DigitLabel* m_speed;
    DigitLabel* m_remaining;
};

} // namespace vistrel
