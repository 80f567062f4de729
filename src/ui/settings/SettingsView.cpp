/*
 * Assembles the settings screen: a header with the title, the save button and the error banners, a
 * tab bar, and a scroll area that holds all four pages. A click on a tab goes to the view model,
 * and follow() then shows the page that the state names, so the tab bar and the pages cannot
 * disagree. The view also answers two requests from its pages: it runs the notification change as
 * an asynchronous task and opens the reset sheet.
 */
#include "ui/settings/SettingsView.h"

#include "app/viewmodels/ManualTransferSettingsViewModel.h"
#include "app/viewmodels/SaveChangesViewModel.h"
#include "app/viewmodels/ViewModelFactory.h"
#include "core/LocalizedText.h"
#include "core/TaskHandle.h"
#include "ui/archives/ConfigurationArchivePage.h"
#include "ui/archives/ConfigurationResetSheet.h"
#include "ui/deployment/ScreenSlot.h"
#include "ui/design/DesignEnvironment.h"
#include "ui/design/FittingTabBar.h"
#include "ui/design/FlushLayout.h"
#include "ui/profiles/ProfileEditorParts.h"
#include "ui/profiles/ProfileWidgets.h"
#include "ui/settings/GeneralSettingsPage.h"
#include "ui/settings/ManualTransferSettingsView.h"
#include "ui/settings/SaveChangesButton.h"
#include "ui/settings/SettingsCards.h"
#include "ui/settings/SettingsPages.h"
#include "ui/settings/SettingsTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Turns a tab's index into its page. The order has to match settingsTabs(), the values of
// SettingsPage and the array in follow(): quickAccess is third here, so its value must be 2.
constexpr SettingsPage allPages[] = {SettingsPage::general, SettingsPage::deployment,
                                     SettingsPage::quickAccess, SettingsPage::data};

std::vector<FittingTabBar::Tab> settingsTabs() {
    return {{Fr::text("Général"), Symbol::gearshape},
            {Fr::text("Déploiement"), Symbol::arrowLeftArrowRight},
            {Fr::text("Accès rapide"), Symbol::bolt},
            {Fr::text("Données"), Symbol::externaldrive}};
}

// The way back from a page to its tab, which relies on the enumerators being numbered in tab
// order.
int indexOf(SettingsPage page) {
    return int(page);
}

} // namespace

// The banners and the pages dereference m_viewModel while they are initialised, so that member has
// to be declared before them in the class.
SettingsView::SettingsView(const ViewModelFactory& viewModels, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModels.settings(this))
    , m_title(textLabel(AppFont::fixed(28, QFont::Bold, FontDesign::rounded)))
    , m_save(new SaveChangesButton(*viewModels.saveChanges(this), Fr::text("Enregistrer"),
                                   [] { return true; }))
    , m_banners(new SettingsErrorBanners(*m_viewModel))
    , m_tabs(new FittingTabBar(Fr::text("Réglages"), settingsTabs()))
    , m_scroll(new QScrollArea)
    , m_general(new GeneralSettingsPage(*m_viewModel))
    , m_deployment(new DeploymentSettingsPage(*m_viewModel))
    , m_quickAccess(new QuickAccessSettingsPage(*m_viewModel))
    , m_data(new DataSettingsPage(*m_viewModel, viewModels)) {
    setObjectName(QStringLiteral("settingsView"));
    auto* manualTransfers =
        new ManualTransferSettingsView(*viewModels.manualTransferSettings(this));
    // The name looked up below is the one RemoteEditingSettingsCard gives its switch. If it
    // changed there, findChild() would return null and the Tab order would silently stay as built.
    m_deployment->manualTransferSettingsSlot()->slotLayout()->addWidget(manualTransfers);
    // Made after the page, the section would come last in its Tab order; it comes first on it.
    if (auto* below = m_deployment->findChild<QWidget*>(QStringLiteral("automaticUploadSwitch")))
        QWidget::setTabOrder(manualTransfers->openFolderButton(), below);
    auto* column = flushColumn(this, 0);

    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("settingsHeader"));
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(24, 8, 24, 0);
    headerColumn->setSpacing(16);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(16);
    m_title->setObjectName(QStringLiteral("settingsTitle"));
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_save, 0, Qt::AlignVCenter);
    headerColumn->addLayout(titleRow);
    headerColumn->addWidget(m_banners);
    column->addWidget(header);

    auto* tabs = new QWidget;
    tabs->setObjectName(QStringLiteral("settingsTabBarBox"));
    auto* tabRow = new QVBoxLayout(tabs);
    // The same margin that fittingTabTitles() takes off the screen's width on each side, so the
    // measure agrees with the layout.
    tabRow->setContentsMargins(tabBarMargin, 14, tabBarMargin, 0);
    tabRow->addWidget(m_tabs);
    column->addWidget(tabs);
    tabs->raise();
    // Only tells the model; the page changes when the model's signal brings follow().
    connect(m_tabs, &FittingTabBar::tabClicked, this,
            [this](int index) { m_viewModel->selectPage(allPages[index]); });
    column->addWidget(dividerLine());

    m_scroll->setObjectName(QStringLiteral("settingsScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar always there, the content keeps its width when a short page replaces a long
    // one.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("settingsContent"));
    auto* pages = new QVBoxLayout(content);
    pages->setContentsMargins(24, 8, 24, 24);
    pages->setSpacing(18);
    // All pages share one column; the hidden ones take no room in it, so the selected page stands
    // at the top.
    for (QWidget* page :
         std::initializer_list<QWidget*>{m_general, m_deployment, m_quickAccess, m_data})
        pages->addWidget(page);
    // Takes the height that a short page leaves, so that its cards are not spread apart.
    pages->addStretch(1);
    m_scroll->setWidget(content);
    column->addWidget(m_scroll, 1);

    connect(m_general, &GeneralSettingsPage::notificationsFlipped, this,
            &SettingsView::updateNotifications);
    connect(m_data, &DataSettingsPage::resetRequested, this, &SettingsView::openResetSheet);
    connect(m_viewModel, &ViewModel::changed, this, &SettingsView::follow);
    // Neither the title nor the choice of page is set before these two calls.
    retranslate();
    follow();
}

SettingsView::~SettingsView() = default;

void SettingsView::setDesktop(const SettingsDesktop& desktop) {
    m_viewModel->setDesktop(desktop);
}

// Tests isHidden() and not isVisible(), which would be false for all the pages while the view
// itself is not on screen.
QWidget* SettingsView::shownPage() const {
    for (QWidget* page :
         std::initializer_list<QWidget*>{m_general, m_deployment, m_quickAccess, m_data}) {
        if (!page->isHidden())
            return page;
    }
    return nullptr;
}

// Selects the tab and shows its page from the same index, leaving the other three pages hidden.
void SettingsView::follow() {
    const SettingsViewModel::State& state = m_viewModel->state();
    const int selected = indexOf(state.page);
    m_tabs->setSelectedIndex(selected);
    QWidget* const shown[] = {m_general, m_deployment, m_quickAccess, m_data};
    for (int index = 0; index < 4; ++index)
        shown[index]->setVisible(index == selected);
    // Every control of every page, the tabs and the save button with them.
    setEnabled(!state.isResetting);
}

// Words the title only; the pages and cards word their own texts when the change of language
// reaches them.
void SettingsView::retranslate() {
    m_title->setText(environmentText(this, Fr::text("Réglages")));
}

// Runs one change at a time: a flip that arrives while another is under way is dropped. The flag
// and the page's updating state are set together before the task and cleared together after it.
void SettingsView::updateNotifications(bool enabled) {
    if (m_isUpdatingNotifications)
        return;
    // Both pointers turn null if their object is deleted, which can happen while the task waits;
    // the body tests each before using it.
    const QPointer<SettingsView> self(this);
    const QPointer<SettingsViewModel> viewModel(m_viewModel);
    // The captures live in the closure and not in the coroutine's frame, so the closure itself is
    // moved into start() rather than called here.
    auto body = [self, viewModel, enabled](std::stop_token) -> QCoro::Task<void> {
        if (!viewModel)
            co_return;
        auto updating = viewModel->updateNotifications(enabled);
        co_await updating;
        // The section may have been left meanwhile: the root view deletes it.
        if (!self)
            co_return;
        // Reached only if the view still exists; from here on another flip is accepted.
        self->m_isUpdatingNotifications = false;
        self->m_general->setUpdatingNotifications(false);
    };
    // Set before the work starts: an answer that comes at once ends it inside start().
    m_isUpdatingNotifications = true;
    m_general->setUpdatingNotifications(true);
    m_notificationUpdate = TaskHandle::start(std::move(body));
}

// Does nothing while m_resetSheet is set, so a second request cannot stack another sheet, or when
// the model no longer allows a reset.
void SettingsView::openResetSheet() {
    if (m_resetSheet || !m_viewModel->mayOpenResetSheet())
        return;
    // Works on the archive page's own view model, so the sheet and that page share one state.
    auto* sheet = new ConfigurationResetSheet(m_data->archivePage()->viewModel(), window());
    // The window is its parent and would otherwise keep each closed sheet until the window itself
    // goes.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_resetSheet = sheet;
    sheet->open();
}

void SettingsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace vistrel
