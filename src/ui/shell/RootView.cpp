#include "ui/shell/RootView.h"

#include "app/viewmodels/HistoryViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/LocalizedText.h"
#include "ui/deployment/DeploymentView.h"
#include "ui/design/DesignColor.h"
#include "ui/design/FlushLayout.h"
#include "ui/design/GlyphPainting.h"
#include "ui/design/HoverNativeButtonStyle.h"
#include "ui/history/HistoryPage.h"
#include "ui/manual/ManualDeploymentView.h"
#include "ui/profiles/ProfileView.h"
#include "ui/settings/SaveChangesButton.h"
#include "ui/settings/SettingsView.h"
#include "ui/shell/AppController.h"
#include "ui/shell/GlobalShortcut.h"
#include "ui/shell/RootLayout.h"
#include "ui/shell/Sidebar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace vistrel {

RootView::RootView(ShellViewModel& shell, AppController& controller,
                   const ViewModelFactory& viewModels, QWidget* parent)
    : QWidget(parent)
    , m_shell(shell)
    , m_controller(controller)
    , m_viewModels(viewModels)
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_sidebar(new Sidebar(shell, controller))
    , m_detail(new QWidget)
    , m_topBand(new QWidget)
    , m_showSidebar(new QPushButton(m_topBand))
    , m_detailLayout(new QVBoxLayout(m_detail)) {
    setObjectName(QStringLiteral("root"));
    flushColumn(this, 0)->addWidget(m_splitter);

    m_splitter->setObjectName(QStringLiteral("split"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_detail);
    m_splitter->setCollapsible(0, true);
    m_splitter->setCollapsible(1, false);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({rootLayout::sidebarIdealWidth, 10'000});

    m_detail->setObjectName(QStringLiteral("detail"));
    m_detail->setMinimumWidth(rootLayout::detailMinimumWidth);
    m_detail->setAutoFillBackground(true);
    m_detailLayout->setContentsMargins(0, 0, 0, 0);
    m_detailLayout->setSpacing(0);
    m_topBand->setObjectName(QStringLiteral("topBand"));
    auto* band = new QHBoxLayout(m_topBand);
    band->setContentsMargins(12, 0, 12, 0);
    m_showSidebar->setObjectName(QStringLiteral("showSidebar"));
    setNativeButtonVariant(m_showSidebar, NativeButtonVariant::textOnly);
    m_showSidebar->setIcon(
        symbolIcon(Symbol::chevronRight, designColor(DesignColor::brandBlue, false)));
    band->addWidget(m_showSidebar);
    band->addStretch();
    m_detailLayout->addWidget(m_topBand);
    connect(m_showSidebar, &QPushButton::clicked, this, &RootView::showSidebar);
    // The band depends on where the section column lies, known only once laid out.
    m_detail->installEventFilter(this);

    showSection();
    retranslate();
    followActivity();
    followGeometry();
    connect(m_splitter, &QSplitter::splitterMoved, this, &RootView::followGeometry);
    // Each step compares with what it shows, so one state change redoes only what changed.
    connect(&m_shell, &ShellViewModel::changed, this, [this] {
        showSection();
        retranslate();
        followActivity();
    });
}

bool RootView::sidebarCollapsed() const {
    return m_splitter->sizes().value(0) == 0;
}

void RootView::showSidebar() {
    const int total = m_splitter->width();
    m_splitter->setSizes({rootLayout::sidebarIdealWidth, total - rootLayout::sidebarIdealWidth});
    followGeometry();
}

void RootView::showSection() {
    // A section left behind is discarded; it starts afresh when chosen again.
    const AppSection section = m_shell.state().selectedSection;
    const QString name = rawValue(section);
    if (m_page != nullptr && m_page->objectName() == name)
        return;
    delete m_page;
    m_page = nullptr;
    switch (section) {
    case AppSection::deployment: {
        auto* deployment = new DeploymentView(m_viewModels, m_detail);
        placeSaveChangesButton(*deployment, m_viewModels);
        m_page = deployment;
        break;
    }
    case AppSection::settings: {
        auto* settings = new SettingsView(m_viewModels, m_detail);
        const auto followDesktop = [this, settings] {
            settings->setDesktop({m_controller.trayAvailable(), GlobalShortcut::reachesDesktop()});
        };
        followDesktop();
        connect(&m_controller, &AppController::trayAvailabilityChanged, settings, followDesktop);
        m_page = settings;
        break;
    }
    case AppSection::profiles:
        m_page = new ProfileView(m_viewModels, m_detail);
        break;
    case AppSection::manualDeployment:
        m_page = new ManualDeploymentView(m_viewModels, {}, m_detail);
        break;
    case AppSection::history: {
        auto* history = m_viewModels.history(nullptr);
        m_page = new HistoryPage(*history, m_detail);
        history->setParent(m_page);
        break;
    }
    }
    // Every section has its screen; a new one gets its case above.
    Q_ASSERT(m_page != nullptr);
    m_page->setObjectName(name);
    m_detailLayout->addWidget(m_page, 1);
}

void RootView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool RootView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_detail && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        followGeometry();
    return QWidget::eventFilter(watched, event);
}

void RootView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followGeometry();
}

void RootView::retranslate() {
    const QString text =
        localizedText(Fr::text("Afficher la barre latérale"), m_shell.state().language);
    m_showSidebar->setToolTip(text);
    m_showSidebar->setAccessibleName(text);
}

void RootView::followActivity() {
    m_splitter->setEnabled(!m_shell.state().isInteractionLocked);
}

void RootView::followGeometry() {
    if (!m_keeperScheduled) {
        m_keeperScheduled = true;
        // The window as it is before its content asks for more room: Qt may grow it at once,
        // to the right and past the screen's edge, before the pass below runs.
        m_frameBeforeWidening = window() != this ? window()->geometry() : QRect();
        QTimer::singleShot(0, this, &RootView::keepWindowWideEnough);
    }
    const bool collapsed = sidebarCollapsed();
    const int minimum = rootLayout::minimumWidth(collapsed, collapsed ? 0 : m_sidebar->width());
    // No height of its own: the window's minimum (480) holds the menu bar as well, and the
    // content takes what is left, the sidebar's list giving way first.
    setMinimumWidth(minimum);
    const std::optional<int> bandHeight =
        rootLayout::topBandHeight(m_detail->mapTo(this, QPoint(0, 0)).x(), 0);
    m_topBand->setVisible(bandHeight.has_value());
    // The band holds the button, so it never gets thinner than it.
    if (bandHeight)
        m_topBand->setFixedHeight(std::max(*bandHeight, m_showSidebar->sizeHint().height()));
}

void RootView::keepWindowWideEnough() {
    m_keeperScheduled = false;
    QWidget* window = this->window();
    if (window == this || !window->isVisible())
        return;
    const QScreen* screen = window->screen();
    const QRect frame = window->geometry();
    // What the window adds around the view; nothing while the view is still wider than the
    // window (laid out at its new minimum, which the window has not taken yet).
    const int extra = std::max(0, window->width() - width());
    // Grown by Qt alone, in place, from a frame too narrow for the content: widened from that
    // frame instead, so the window slides left rather than leave the screen.
    const QRect before = m_frameBeforeWidening;
    const bool grewInPlace = before.isValid() && frame.topLeft() == before.topLeft() &&
                             frame.width() > before.width() &&
                             before.width() - extra < minimumWidth();
    const QRect widened = rootLayout::widenedFrame(
        grewInPlace ? before : frame, extra, minimumWidth(),
        screen != nullptr ? screen->availableGeometry() : QRect(), window->isFullScreen());
    if (widened != frame)
        window->setGeometry(widened);
}

} // namespace vistrel
