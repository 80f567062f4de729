#pragma once

#include "core/AppLanguage.h"
#include "model/DisplaySettings.h"

#include <QRect>
#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vistrel {

class AppController;
class DigitLabel;
class DividerLine;
class StatusViewModel;
class StatusPill;
class SymbolIcon;

// The panel the tray icon opens: the profile, the connection, the work's progress with its
// state, counts and time, the changes that wait for a choice, and the buttons to open the
// main window, start or stop a deployment and quit. A frameless, always-on-top tool window
// placed from the pointer, 400, 460 or 520 points wide by the text size; it closes on Escape,
// on a press anywhere outside it and when it loses the focus to another window.
class StatusPanel final : public QWidget {
    Q_OBJECT
public:
    StatusPanel(StatusViewModel& status, AppController& controller);
    ~StatusPanel() override;

    // Where a panel of `size` opens for a press at `pointer`: centred on it, below it when
    // the tray is in the upper half of the screen, above it otherwise, never closer than 8
    // pixels to an edge of `available`.
    static QRect placement(QPoint pointer, QSize size, const QRect& available);
    // The card's width at a text size: 400 points times the size's scale.
    static int cardWidth(AppTextSize size);

    void showAt(QPoint pointer);
    void toggleAt(QPoint pointer);

    QPushButton* actionButton() const { return m_action; }
    QPushButton* reviewButton() const { return m_review; }
    QWidget* remoteChangesRow() const { return m_remoteChanges; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followViewModel();
    void refresh();
    void fitToContent();
    void act();
    void openMainWindow();

    StatusViewModel& m_viewModel;
    AppController& m_controller;
    QLabel* m_profile;
    StatusPill* m_pill;
    DigitLabel* m_percent;
    QLabel* m_counts;
    QProgressBar* m_bar;
    QLabel* m_estimate;
    SymbolIcon* m_statusIcon;
    QLabel* m_status;
    QLabel* m_time;
    QWidget* m_remoteChanges;
    QLabel* m_remoteChangesText;
    QPushButton* m_review;
    DividerLine* m_remoteChangesDivider;
    QPushButton* m_open;
    QPushButton* m_action;
    DividerLine* m_quitDivider;
    QPushButton* m_quit;
    // Where the panel was opened from, to place it again as its content grows or shrinks.
    std::optional<QPoint> m_pointer;
    // What the panel last took from the view model, so that the language and text size a
    // window is given otherwise (the picture harness) stay until the setting changes.
    std::optional<AppLanguage> m_language;
    std::optional<AppTextSize> m_textSize;
};

} // namespace vistrel
