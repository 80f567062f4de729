#pragma once

#include "ui/shell/StatusIndicator.h"

#include <QObject>

#include <optional>

class QMenu;

namespace vistrel {

class AppController;
class StatusViewModel;
class StatusPanel;
class TrayIcon;

// Keeps the tray icon in step with the model: the rest picture, or the ring of the running
// analysis or transfer (changed only when its kind or percentage changes, however often the
// model publishes); the tooltip naming the profile and the state of the work; the menu of
// its context press; the panel of its primary press. Where the desktop has no tray, nothing
// is shown and the application does not keep running with its window closed, until a tray
// appears.
class StatusItem final : public QObject {
    Q_OBJECT
public:
    StatusItem(StatusViewModel& status, AppController& controller, TrayIcon& tray);
    ~StatusItem() override;

    StatusPanel* panel() const { return m_panel; }
    QMenu* menu() const { return m_menu; }
    const std::optional<StatusIndicator>& shownIndicator() const { return m_shown; }

    void refresh();

private:
    void rebuildMenu();
    void followTray();

    StatusViewModel& m_viewModel;
    AppController& m_controller;
    TrayIcon& m_tray;
    StatusPanel* m_panel;
    QMenu* m_menu;
    std::optional<StatusIndicator> m_shown;
    bool m_iconSet = false;
};

} // namespace vistrel
