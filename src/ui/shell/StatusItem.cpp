/*
 * Ties the tray icon to the view model and the controller. Each change of the model runs refresh,
 * which updates the picture and the tooltip but leaves the menu alone; the menu is rebuilt when it
 * opens, and its entries call back into the model and the controller. The tray's availability goes
 * the other way, to the controller, and later decides whether the menu offers to quit.
 */
#include "ui/shell/StatusItem.h"

#include "app/viewmodels/StatusViewModel.h"
#include "core/LocalizedText.h"
#include "ui/design/DesignColor.h"
#include "ui/design/GlyphPainting.h"
#include "ui/shell/AppController.h"
#include "ui/shell/StatusPanel.h"
#include "ui/shell/TrayIcon.h"

#include <QMenu>
#include <QTimer>

namespace vistrel {

// The controller is the QObject parent, while the panel and the menu have none and are deleted in
// the destructor. The model, the controller and the tray are held by reference and must outlive
// this object.
StatusItem::StatusItem(StatusViewModel& status, AppController& controller, TrayIcon& tray)
    : QObject(&controller)
    , m_viewModel(status)
    , m_controller(controller)
    , m_tray(tray)
    , m_panel(new StatusPanel(status, controller))
    , m_menu(new QMenu) {
    m_tray.setContextMenu(m_menu);
    connect(&m_tray, &TrayIcon::pressed, m_panel, &StatusPanel::toggleAt);
    // The menu is built as it opens, from the state as it stands then.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_panel->close();
        rebuildMenu();
    });
    connect(&m_viewModel, &StatusViewModel::changed, this, &StatusItem::refresh);
    rebuildMenu();
    // Runs before followTray, so the tray has its picture and tooltip by the time it is shown.
    refresh();
    // A tray that appears later (a panel started after the application) is taken up then.
    connect(&m_tray, &TrayIcon::availabilityChanged, this, &StatusItem::followTray);
    followTray();
}

void StatusItem::followTray() {
    m_controller.setTrayAvailable(m_tray.isAvailable());
    if (m_tray.isAvailable())
        m_tray.show();
}

StatusItem::~StatusItem() {
    delete m_panel;
    delete m_menu;
}

void StatusItem::refresh() {
    const StatusViewModel::State& state = m_viewModel.state();
    // m_shown goes in as the indicator now on screen, which lets a stop keep its ring, and is
    // replaced only after the comparison below.
    const std::optional<StatusIndicator> wanted = wantedIndicator(
        state.phase, state.showsAnalysisProgress, state.analysisProgress, state.progress, m_shown);
    // A new picture only when it changes: the model publishes many times a second.
    if (!m_iconSet || wanted != m_shown) {
        // On a first call with no work running, wanted and m_shown are both empty and so equal;
        // without this flag the rest picture would not be set.
        m_iconSet = true;
        m_shown = wanted;
        m_tray.setIcon(indicatorIcon(wanted));
    }
    // No text fits beside a tray icon: the percentage lives in the ring and the tooltip.
    m_tray.setToolTip(QStringLiteral("Vistrel · ") + state.profileName + u'\n' +
                      statusSummary(state));
}

void StatusItem::rebuildMenu() {
    // Also deletes the actions the menu owns, and their connections with them, so handlers do not
    // pile up from one opening to the next.
    m_menu->clear();
    const StatusViewModel::State& state = m_viewModel.state();
    const AppLanguage language = state.language;
    const auto localized = [language](const QString& french) {
        return localizedText(french, language);
    };
    const QColor tint = designColor(DesignColor::brandBlue, false);
    QAction* profile = m_menu->addAction(state.hasSelectedProfile
                                             ? state.profileName
                                             : localized(Fr::text("Aucun profil enregistré")));
    profile->setEnabled(false);
    // The progress line also stays outside a run, for as long as the model's progress still counts
    // files.
    if (state.phase.isBusy() || state.progress.totalFiles > 0) {
        QAction* status =
            m_menu->addAction(symbolIcon(Symbol::chartBarFill, tint), statusSummary(state));
        status->setEnabled(false);
    }
    m_menu->addSeparator();
    QAction* command = m_menu->addAction(localized(state.transferCommandTitle));
    command->setEnabled(state.transferCommandEnabled);
    connect(command, &QAction::triggered, this, [this] {
        // A true result brings up the main window on the deployment view, as in StatusPanel::act;
        // otherwise the command leaves the windows as they are.
        if (m_viewModel.analyzeAndTransfer()) {
            m_viewModel.showDeployment();
            m_controller.showMainWindow();
        }
    });
    if (state.phase.isBusy()) {
        QAction* stop = m_menu->addAction(symbolIcon(Symbol::stopCircleFill, tint),
                                          localized(Fr::text("Arrêter")));
        connect(stop, &QAction::triggered, this, [this] { m_viewModel.stop(); });
    }
    QAction* open = m_menu->addAction(symbolIcon(Symbol::macwindow, tint),
                                      localized(Fr::text("Ouvrir Vistrel")));
    connect(open, &QAction::triggered, this, [this] {
        m_viewModel.showDeployment();
        m_controller.showMainWindow();
    });
    if (AppController::keepsRunningWhenWindowClosed(state.keepRunningWhenWindowClosed,
                                                    m_controller.trayAvailable())) {
        m_menu->addSeparator();
        QAction* quit = m_menu->addAction(symbolIcon(Symbol::power, tint),
                                          localized(Fr::text("Quitter Vistrel")));
        // The zero timer puts the quit request off until control is back in the event loop, so it
        // does not run inside the menu's own signal.
        connect(quit, &QAction::triggered, &m_controller,
                [this] { QTimer::singleShot(0, &m_controller, &AppController::requestQuit); });
    }
}

} // namespace vistrel
