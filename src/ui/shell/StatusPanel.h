#pragma once

#include <QRect>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vistrel {

class AppController;
class StatusViewModel;
class StatusPill;

// The panel the tray icon opens: the profile, the connection, the work's progress and the
// buttons to open the main window, start or stop a deployment and quit. A frameless,
// always-on-top tool window placed from the pointer; it closes on Escape, on a press
// anywhere outside it and when it loses the focus to another window.
class StatusPanel final : public QWidget {
    Q_OBJECT
public:
    StatusPanel(StatusViewModel& status, AppController& controller);
    ~StatusPanel() override;

    // Where a panel of `size` opens for a press at `pointer`: centred on it, below it when
    // the tray is in the upper half of the screen, above it otherwise, never closer than 8
    // pixels to an edge of `available`.
    static QRect placement(QPoint pointer, QSize size, const QRect& available);

    void showAt(QPoint pointer);
    void toggleAt(QPoint pointer);

    QPushButton* actionButton() const { return m_action; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void act();

    StatusViewModel& m_viewModel;
    AppController& m_controller;
    QLabel* m_profile;
    StatusPill* m_pill;
    QLabel* m_percent;
    QProgressBar* m_bar;
    QLabel* m_status;
    QPushButton* m_open;
    QPushButton* m_action;
    QPushButton* m_quit;
};

} // namespace vistrel
