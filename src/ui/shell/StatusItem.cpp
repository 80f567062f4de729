#include "ui/shell/StatusItem.h"

#include "app/AppModel.h"
#include "core/LocalizedText.h"
#include "ui/design/DesignColor.h"
#include "ui/design/GlyphPainting.h"
#include "ui/shell/AppController.h"
#include "ui/shell/AppMenus.h"
#include "ui/shell/ModelRefresh.h"
#include "ui/shell/StatusPanel.h"
#include "ui/shell/TrayIcon.h"

#include <QMenu>
#include <QTimer>

namespace vistrel {

StatusItem::StatusItem(AppModel& model, AppController& controller, TrayIcon& tray)
    : QObject(&controller)
    , m_model(model)
    , m_controller(controller)
    , m_tray(tray)
    , m_panel(new StatusPanel(model, controller))
    , m_menu(new QMenu) {
    m_controller.setTrayAvailable(m_tray.isAvailable());
    m_tray.setContextMenu(m_menu);
    connect(&m_tray, &TrayIcon::pressed, m_panel, &StatusPanel::toggleAt);
    // The menu is built as it opens, from the model as it stands then.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_panel->close();
        rebuildMenu();
    });
    refreshAfterModelChanges(m_model, this, [this] { refresh(); });
    rebuildMenu();
    refresh();
    if (m_tray.isAvailable())
        m_tray.show();
}

StatusItem::~StatusItem() {
    delete m_panel;
    delete m_menu;
}

void StatusItem::refresh() {
    const std::optional<StatusIndicator> wanted =
        wantedIndicator(m_model.phase(), m_model.showsAnalysisProgress(),
                        m_model.analysisProgress(), m_model.progress(), m_shown);
    // A new picture only when it changes: the model publishes many times a second.
    if (!m_iconSet || wanted != m_shown) {
        m_iconSet = true;
        m_shown = wanted;
        m_tray.setIcon(indicatorIcon(wanted));
    }
    // No text fits beside a tray icon: the percentage lives in the ring and the tooltip.
    m_tray.setToolTip(QStringLiteral("Vistrel · ") + m_model.profile().name + u'\n' +
                      statusSummary(m_model));
}

void StatusItem::rebuildMenu() {
    m_menu->clear();
    const AppLanguage language = m_model.appLanguage();
    const auto localized = [language](const QString& french) {
        return localizedText(french, language);
    };
    const QColor tint = designColor(DesignColor::brandBlue, false);
    QAction* profile = m_menu->addAction(m_model.hasSelectedProfile()
                                             ? m_model.profile().name
                                             : localized(Fr::text("Aucun profil enregistré")));
    profile->setEnabled(false);
    if (m_model.phase().isBusy() || m_model.progress().totalFiles > 0) {
        QAction* status =
            m_menu->addAction(symbolIcon(Symbol::chartBarFill, tint), statusSummary(m_model));
        status->setEnabled(false);
    }
    m_menu->addSeparator();
    QAction* command = m_menu->addAction(localized(AppMenus::transferCommandTitle(m_model)));
    command->setEnabled(AppMenus::transferCommandEnabled(m_model));
    connect(command, &QAction::triggered, this, [this] {
        m_model.analyzeAndTransfer();
        if (!m_model.conflictingChanges().empty() || m_model.showTransferConfirmation()) {
            m_model.setSelectedSection(AppModel::Section::deployment);
            m_controller.showMainWindow();
        }
    });
    if (m_model.phase().isBusy()) {
        QAction* stop = m_menu->addAction(symbolIcon(Symbol::stopCircleFill, tint),
                                          localized(Fr::text("Arrêter")));
        connect(stop, &QAction::triggered, this, [this] {
            if (m_model.phase().isBusy())
                m_model.stopOperation();
        });
    }
    QAction* open = m_menu->addAction(symbolIcon(Symbol::macwindow, tint),
                                      localized(Fr::text("Ouvrir Vistrel")));
    connect(open, &QAction::triggered, this, [this] {
        m_model.setSelectedSection(AppModel::Section::deployment);
        m_controller.showMainWindow();
    });
    if (AppController::keepsRunningWhenWindowClosed(m_model.keepRunningWhenWindowClosed(),
                                                    m_controller.trayAvailable())) {
        m_menu->addSeparator();
        QAction* quit = m_menu->addAction(symbolIcon(Symbol::power, tint),
                                          localized(Fr::text("Quitter Vistrel")));
        connect(quit, &QAction::triggered, &m_controller,
                [this] { QTimer::singleShot(0, &m_controller, &AppController::requestQuit); });
    }
}

} // namespace vistrel
